// The X.509 objects for the length of a test, and the pieces that their inputs share.
#pragma once

#include "tests/support/files.h"
#include "tests/support/pool.h"
#include "x509/certificate.h"
#include "x509/crl.h"
#include "x509/extension_decoders.h"
#include "x509/extension_encoders.h"

template <typename Object, auto create, auto destroy>
class TestObject {
 public:
  TestObject() { EXPECT_EQ(create(&object_), Nolix_OK); }
  TestObject(const TestObject&) = delete;
  ~TestObject() { EXPECT_EQ(destroy(object_), Nolix_OK); }

  operator Object*() const { return object_; }

 private:
  Object* object_ = nullptr;
};

// Both kinds decode a copy of the input that is gone when they return, so a value that points into it shows.
template <typename ToBeSigned, auto create, auto destroy, auto decodeBER>
struct TestSigned : TestObject<SignedObject<ToBeSigned>, create, destroy>, Signed<ToBeSigned> {
  uint32_t decode(Bytes input) {
    const Nolix_ByteString view = cursorOver(input);
    return decodeBER(*this, &view, &this->tbs, &this->signatureAlgorithm, &this->signature);
  }
};

using Certificate = TestSigned<Nolix_TBSCertificate, Nolix_X509_CertObjectCreate, Nolix_X509_CertObjectDestroy,
                               Nolix_X509_CertObjectDecodeBER>;
using Crl = TestSigned<Nolix_TBSCertList, Nolix_X509_CRLObjectCreate, Nolix_X509_CRLObjectDestroy,
                       Nolix_X509_CRLObjectDecodeBER>;

struct Extensions : TestObject<Nolix_X509_ExtObject, Nolix_X509_ExtObjectCreate, Nolix_X509_ExtObjectDestroy> {
  Nolix_Extension* head = nullptr;

  uint32_t decode(Bytes input, decltype(Nolix_X509_ExtObjectDecodeBER) decoder = Nolix_X509_ExtObjectDecodeBER) {
    const Nolix_ByteString view = cursorOver(input);
    return decoder(*this, &view, &head);
  }

  int count() const {
    int number = -1;
    EXPECT_EQ(Nolix_X509_ExtObjectCalExtensions(*this, &number), 0);
    return number;
  }

  Bytes encoded(const Nolix_Extension* list = nullptr) const {
    Nolix_ByteString out{};
    EXPECT_EQ(Nolix_X509_ExtObjectEncodeDER(*this, list, &out), 0);
    return bytesOf(out);
  }
};

inline Bytes octetsOf(const Nolix_BitString& bits) { return {bits.data, bits.data + (bits.bitLength + 7) / 8}; }

inline const Bytes kAlgorithm = sequence({oid({1, 2, 840, 113549, 1, 1, 11}), hex("05 00")});
inline const Bytes kIssuer = sequence({setOf({sequence({oid({2, 5, 4, 3}), hex("13 02 43 41")})})});
inline const Bytes kUTCTime = element(0x17, {ascii("491231235959Z")});
inline const Bytes kGeneralizedTime = element(0x18, {ascii("20500101000000Z")});
inline const Bytes kSignature = hex("03 03 00 5A A5");

inline Bytes signedOver(std::initializer_list<Bytes> toBeSigned) {
  return sequence({sequence(toBeSigned), kAlgorithm, kSignature});
}

// Decodes an extension as one kind, and adds the value to the object's list again.
template <typename Value, typename Add>
uint32_t addAgain(Nolix_Result (*decodeValue)(Nolix_X509_ExtObject*, const Nolix_Extension*, Value*), Add add,
                  Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  Value value;
  NOLIX_TRY(decodeValue(object, &extension, &value));
  if constexpr (requires { add(object, &value); }) {
    return add(object, &value);
  } else {
    return add(object, extension.critical, &value);
  }
}

template <auto decodeValue, auto add>
uint32_t asKind(Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  return addAgain(decodeValue, add, object, extension);
}

// The same through whichever typed decoder takes the extension; 32 when none does.
inline uint32_t addThroughItsKind(Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  for (const auto kind : {
           asKind<Nolix_X509_ExtObjectDecodeAuthorityKeyIdentifierDER, Nolix_X509_ExtObjectAddAuthorityKeyIdentifier>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectKeyIdentifierDER, Nolix_X509_ExtObjectAddSubjectKeyIdentifier>,
           asKind<Nolix_X509_ExtObjectDecodeKeyUsageDER, Nolix_X509_ExtObjectAddKeyUsage>,
           asKind<Nolix_X509_ExtObjectDecodeExtKeyUsageDER, Nolix_X509_ExtObjectAddExtKeyUsage>,
           asKind<Nolix_X509_ExtObjectDecodePrivateKeyUsagePeriodDER, Nolix_X509_ExtObjectAddPrivateKeyUsagePeriod>,
           asKind<Nolix_X509_ExtObjectDecodeCertificatePoliciesDER, Nolix_X509_ExtObjectAddCertificatePolicies>,
           asKind<Nolix_X509_ExtObjectDecodePolicyMappingsDER, Nolix_X509_ExtObjectAddPolicyMappings>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectAltNameDER, Nolix_X509_ExtObjectAddSubjectAltName>,
           asKind<Nolix_X509_ExtObjectDecodeIssuerAltNameDER, Nolix_X509_ExtObjectAddIssuerAltName>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectDirectoryAttributesDER,
                  Nolix_X509_ExtObjectAddSubjectDirectoryAttributes>,
           asKind<Nolix_X509_ExtObjectDecodeBasicConstraintsDER, Nolix_X509_ExtObjectAddBasicConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeNameConstraintsDER, Nolix_X509_ExtObjectAddNameConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeNameConstraints1DER, Nolix_X509_ExtObjectAddNameConstraints1>,
           asKind<Nolix_X509_ExtObjectDecodePolicyConstraintsDER, Nolix_X509_ExtObjectAddPolicyConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeInhibitAnyPolicyDER, Nolix_X509_ExtObjectAddInhibitAnyPolicy>,
           asKind<Nolix_X509_ExtObjectDecodeCRLDistributionPointsDER, Nolix_X509_ExtObjectAddCRLDistributionPoints>,
           asKind<Nolix_X509_ExtObjectDecodeFreshestCRLDER, Nolix_X509_ExtObjectAddFreshestCRL>,
       }) {
    if (const uint32_t status = kind(object, extension); status != 32) return status;
  }
  return 32;
}

// The certificates inside the corpus's tokens, and those beside them.
inline std::vector<Bytes> corpusCertificates() {
  std::vector<Bytes> certificates;
  for (const std::string& name : corpusFiles("tokens", ".cer")) certificates.push_back(corpusFile(name));
  for (const std::string& name : corpusFiles("tokens", ".tst")) {
    const TestPool pool;
    const Bytes token = corpusFile(name);
    Nolix_ByteString input = cursorOver(token), contentInfo{}, signedData{}, skipped;
    EXPECT_EQ(Nolix_ASN1_DecodeSequenceBER(pool, &input, &contentInfo), 0) << name;
    EXPECT_EQ(Nolix_ASN1_DecodeAnyBER(pool, &contentInfo, &skipped), 0) << name;
    EXPECT_EQ(Nolix_ASN1_DecodeExplicitSequenceBER(pool, 0, &contentInfo, &signedData), 0) << name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Nolix_ASN1_DecodeAnyBER(pool, &signedData, &skipped), 0) << name;
    Nolix_ByteStringList* choice = nullptr;
    Nolix_PKIX_DecodeImplicitSequenceOfAnyBER(pool, 0, &signedData, &choice);
    for (; choice; choice = choice->next) {
      if (choice->element.data[0] == 0x30) certificates.push_back(bytesOf(choice->element));
    }
  }
  EXPECT_GE(certificates.size(), 20u);
  return certificates;
}

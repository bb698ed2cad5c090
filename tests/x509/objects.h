// The X.509 objects for the length of a test, and the pieces that their inputs share.
#pragma once

#include "tests/support/extension_kinds.h"
#include "tests/support/files.h"
#include "tests/support/pool.h"
#include "x509/certificate.h"
#include "x509/crl.h"

// Owns one object from construction to destruction and checks that both steps work. The two
// functions are template arguments, so each kind of object becomes a type of its own.
template <typename Object, auto create, auto destroy>
class TestObject {
 public:
  // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does not
  // allow.
  TestObject() { EXPECT_EQ(create(&object_), Nolix_OK); }
  // A copy would destroy the same object a second time.
  TestObject(const TestObject&) = delete;
  ~TestObject() { EXPECT_EQ(destroy(object_), Nolix_OK); }

  // Gives a pointer to a non-const object even from a const wrapper, so a test can declare the
  // wrapper const and still call functions that change the object.
  operator Object*() const { return object_; }

 private:
  Object* object_ = nullptr;
};

// Both kinds decode a copy of the input that is gone when they return, so a value that points into it shows.
template <typename ToBeSigned, auto create, auto destroy, auto decodeBER>
struct TestSigned : TestObject<SignedObject<ToBeSigned>, create, destroy>, Signed<ToBeSigned> {
  // The results go into the fields inherited from Signed, which tests then read directly. They are
  // overwritten by the next decode.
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
  // Written by the decoder, and the way for tests to reach the nodes themselves and not copies of
  // them.
  Nolix_Extension* head = nullptr;

  uint32_t decode(Bytes input, decltype(Nolix_X509_ExtObjectDecodeBER) decoder = Nolix_X509_ExtObjectDecodeBER) {
    const Nolix_ByteString view = cursorOver(input);
    return decoder(*this, &view, &head);
  }

  int count() const {
    // Starts at -1, so a call that wrote nothing could not pass for an empty list.
    int number = -1;
    EXPECT_EQ(Nolix_X509_ExtObjectCalExtensions(*this, &number), 0);
    return number;
  }

  // With no argument the encoder gets a null pointer and writes the object's own list.
  Bytes encoded(const Nolix_Extension* list = nullptr) const {
    Nolix_ByteString out{};
    EXPECT_EQ(Nolix_X509_ExtObjectEncodeDER(*this, list, &out), 0);
    return bytesOf(out);
  }
};

// Rounds up to whole octets: 4 bits give (4 + 7) / 8 = 1, and 0 bits give 0.
inline Bytes octetsOf(const Nolix_BitString& bits) { return {bits.data, bits.data + (bits.bitLength + 7) / 8}; }

inline const Bytes kAlgorithm = sequence({oid({1, 2, 840, 113549, 1, 1, 11}), hex("05 00")});
inline const Bytes kIssuer = sequence({setOf({sequence({oid({2, 5, 4, 3}), hex("13 02 43 41")})})});
// 49 means 2049, the last year X.509 writes as UTCTime. The constant below is 2050, the first that
// needs GeneralizedTime.
inline const Bytes kUTCTime = element(0x17, {ascii("491231235959Z")});
inline const Bytes kGeneralizedTime = element(0x18, {ascii("20500101000000Z")});
inline const Bytes kSignature = hex("03 03 00 5A A5");

// The signature is a fixed pair of octets and not computed, so the result suits tests of structure
// but not of verification.
inline Bytes signedOver(std::initializer_list<Bytes> toBeSigned) {
  return sequence({sequence(toBeSigned), kAlgorithm, kSignature});
}

// The certificates inside the corpus's tokens, and those beside them.
inline std::vector<Bytes> corpusCertificates() {
  std::vector<Bytes> certificates;
  for (const std::string& name : corpusFiles("tokens", ".cer")) certificates.push_back(corpusFile(name));
  for (const std::string& name : corpusFiles("tokens", ".tst")) {
    // One pool per token. The octets are copied into the result before the pool goes.
    const TestPool pool;
    const Bytes token = corpusFile(name);
    Nolix_ByteString input = cursorOver(token), contentInfo{}, signedData{}, skipped;
    EXPECT_EQ(Nolix_ASN1_DecodeSequenceBER(pool, &input, &contentInfo), 0) << name;
    // Skips the content type to reach the SignedData under [0]. The loop below then skips its
    // version, digest algorithms and encapsulated content, which stand before the certificates.
    EXPECT_EQ(Nolix_ASN1_DecodeAnyBER(pool, &contentInfo, &skipped), 0) << name;
    EXPECT_EQ(Nolix_ASN1_DecodeExplicitSequenceBER(pool, 0, &contentInfo, &signedData), 0) << name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Nolix_ASN1_DecodeAnyBER(pool, &signedData, &skipped), 0) << name;
    Nolix_ByteStringList* choice = nullptr;
    // The certificates are optional in SignedData. The list starts as null, so a token from which
    // none is read adds nothing.
    Nolix_PKIX_DecodeImplicitSequenceOfAnyBER(pool, 0, &signedData, &choice);
    for (; choice; choice = choice->next) {
      // A plain certificate is a SEQUENCE, tag 30. The other choices allowed here carry context
      // tags and are left out.
      if (choice->element.data[0] == 0x30) certificates.push_back(bytesOf(choice->element));
    }
  }
  EXPECT_GE(certificates.size(), 20u);
  return certificates;
}

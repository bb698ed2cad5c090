/*
 * Checks that an element which the library's readers do not take is either refused or written in a
 * form that loads again. Each family brings a handle type, a load and an encode export and a start
 * value, and `into` joins these with a function that hands the element in. An attempt loads the
 * start value and encodes it, hands the element in, encodes again and loads the result into a
 * fresh handle. The test runs a table of such attempts and accepts the row's code or success.
 */
#include <functional>
#include <optional>
#include <type_traits>

#include "tests/velkor/cert_id_families.h"
#include "tests/velkor/cms_handles.h"

namespace {

using namespace cms;

// An element in the high-tag-number form (X.690 section 8.1.2.4), which no reader of the library takes.
const Bytes kForeign = hex("1F 01 00");

const Oid kSha256{2, 16, 840, 1, 101, 3, 4, 2, 1};
// A messageDigest attribute (1.2.840.113549.1.9.4) with a one-octet OCTET STRING as its value.
// Start values further down are built from it at startup, so it has to be defined ahead of them.
const Bytes kDigest = attribute(pkcs9(4), hex("04 01 0D"));

// The handle of a family, as its encoder takes it.
template <typename Object>
Object* objectOf(int (*encode)(Object*, VelkorValue**, int*));
// `objectOf` needs no body, as it is named only inside decltype: the compiler deduces Object from
// the first parameter of the family's encoder. SignedDataFamily thus gives VelkorSignedDataObject
// without stating the type itself.
template <typename Family>
using ObjectOf = std::remove_pointer_t<decltype(objectOf(Family::encode))>;

// Each family with the encoding of a complete value to start from; one whose value is the element alone starts empty.

struct SignedDataFamily {
  using Handle = SignedData;
  static constexpr auto load = VelkorSignedDataObjectSetEncodedData;
  static constexpr auto encode = VelkorSignedDataObjectGetEncodedData;
  // Version 1, one digest algorithm, a content type without content and an empty SET of
  // SignerInfos. Certificates and CRLs are absent, so the rows that add one bring in the field
  // itself.
  static inline const Bytes start =
      inContentInfo(sequence({hex("02 01 01"), setOf({sha256()}), sequence({idData()}), setOf({})}));
};

struct SignerInfoFamily {
  using Handle = SignerInfo;
  static constexpr auto load = VelkorSignerInfoObjectSetEncodedData;
  static constexpr auto encode = VelkorSignerInfoObjectGetEncodedData;
  static inline const Bytes start = signerInfo(kDigest);
};

// The signature covers the signed attributes as a DER SET, whose contents a SignerInfo holds under the tag [0].
int loadSignedAttrs(VelkorSignerInfoObject* handle, const VelkorValue* set, int* error) {
  constexpr uint8_t kLongForm = 0x80;  // and the number of length octets that follow (X.690 section 8.1.3.5)
  const Bytes whole = bytesOf(*set);
  // Counts the octets between the tag and the contents. A second octet of 12 is itself the length,
  // so this is 1 and the contents start at index 2; after 82 two more octets follow, which gives 1
  // + 2 = 3 and a start at index 4. The tag is taken to be one octet, as that of a SET is, and
  // `at` throws if there is no second octet.
  const size_t lengthOctets = (whole.at(1) & kLongForm) ? 1 + (whole[1] & ~kLongForm) : 1;
  const Bytes contents(whole.begin() + 1 + lengthOctets, whole.end());
  // The encoder of SignedAttrsFamily gives the attributes alone, while this export loads a whole
  // SignerInfo, so the contents are wrapped in one again to be read back.
  return VelkorSignerInfoObjectSetEncodedData(handle, Value(signerInfo(contents)), error);
}

struct SignedAttrsFamily : SignerInfoFamily {
  static constexpr auto load = loadSignedAttrs;
  static constexpr auto encode = VelkorSignerInfoObjectGetEncodeSignedAttrs;
  static inline const Bytes start = setOf({kDigest});
};

struct SigningCertificateFamily {
  using Handle = TestHandle<VelkorSigningCertificateObject, VelkorSigningCertificateObjectCreate,
                            VelkorSigningCertificateObjectDestroy>;
  static constexpr auto load = VelkorSigningCertificateObjectSetEncodedData;
  static constexpr auto encode = VelkorSigningCertificateObjectGetEncodedData;
  static inline const Bytes start = sequence({sequence({hex("30 03 04 01 BB")})});
};

struct SignaturePolicyFamily {
  using Handle = TestHandle<VelkorSignaturePolicyIdentifierObject, VelkorSignaturePolicyIdentifierObjectCreate,
                            VelkorSignaturePolicyIdentifierObjectDestroy>;
  static constexpr auto load = VelkorSignaturePolicyIdentifierObjectSetEncodedData;
  static constexpr auto encode = VelkorSignaturePolicyIdentifierObjectGetEncodedData;
  // Policy 1.2.3 with the hash AA BB and no qualifiers. The load in `into` must accept this,
  // although a real SHA-1 digest has 20 octets.
  static inline const Bytes start = sequence({oid({1, 2, 3}), sequence({sha1(), hex("04 02 AA BB")})});
};

struct GeneralNameFamily {
  using Handle = TestHandle<VelkorGeneralNameObject, VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy>;
  static constexpr auto load = VelkorGeneralNameObjectSetEncodedData;
  static constexpr auto encode = VelkorGeneralNameObjectGetEncodedData;
  // Being empty, it makes `into` skip the first load and encoding, so the element goes into a
  // handle that holds nothing yet.
  static inline const Bytes start{};
};

// A member of a class template is initialised in no set order with the other globals, so it is spelt out here.
template <typename Ids>
struct CertIDFamily : Ids {
  static inline const Bytes start =
      sequence({hex("04 02 AA BB"), sequence({sequence({hex("82 01 61")}), hex("02 01 05")})});
};

using Attempt = std::function<int(const Bytes& element)>;

// Hands the element to a complete handle of the family and answers what the family's encoder then answers, or the
// refusal of the export that took it. What is written must load again, and an encoding handed out before must stay
// as it was. A row that makes a new handle points `handle` at it.
template <typename Family>
Attempt into(int (*handIn)(ObjectOf<Family>*& handle, const Bytes& element)) {
  return [handIn](const Bytes& element) {
    const typename Family::Handle handle;
    VelkorValue earlier{};
    if (!Family::start.empty()) {
      EXPECT_EQ(call(Family::load, handle, Value(Family::start)), kDone);
      earlier = get(Family::encode, handle);
    }
    // `earlier` only points at octets that the library handed out, so they are copied now. The
    // comparison at the end reads through the old pointer and notices if a later call changed
    // them.
    const Bytes before = bytesOf(earlier);
    // A separate pointer, because a row may redirect it to a new handle, while `handle` keeps the
    // original, whose first encoding is still compared at the end.
    ObjectOf<Family>* holder = handle;
    int answer = handIn(holder, element);
    std::optional<typename Family::Handle> made;
    if (holder != handle) made.emplace(holder);
    VelkorValue* written = nullptr;
    // A refusal from `handIn` is passed on as it is; otherwise the encoder's answer takes its
    // place. The caller thus sees the code of the first step that failed.
    if (answer == kDone) answer = call(Family::encode, holder, &written);
    if (answer == kDone) {
      // A fresh handle, so that nothing left over from the start value can help the load.
      const typename Family::Handle again;
      EXPECT_EQ(call(Family::load, again, written), kDone) << "wrote " << bytesOf(*written);
    }
    EXPECT_EQ(bytesOf(earlier), before);
    return answer;
  };
}

// The result borrows the arcs of kSha256 and the octets of `parameters`, so `parameters` must live
// until the export has been called.
VelkorAlgorithmIdentifier withParameters(const Bytes& parameters) {
  return {kSha256.record.count, kSha256.record.arcs, 1, static_cast<int>(parameters.size()),
          const_cast<uint8_t*>(parameters.data())};
}

int addCertificate(VelkorSignedDataObject* handle, int choice, const Bytes& element) {
  const VelkorCertificateChoices certificate{choice, static_cast<int>(element.size()),
                                             const_cast<uint8_t*>(element.data())};
  return call(VelkorSignedDataObjectAddCertificate, handle, &certificate);
}

// The handle comes by reference only to match the signature that `into` expects. `serial` is gone
// once this returns, which is before `into` encodes, so the row relies on the export having taken
// a copy.
int setIssuer(VelkorSignerInfoObject*& handle, const Bytes& name) {
  const Bytes serial = hex("05");
  const VelkorSignerIdentifier sid{1, static_cast<int>(name.size()), const_cast<uint8_t*>(name.data()), 1,
                                   const_cast<uint8_t*>(serial.data())};
  return call(VelkorSignerInfoObjectSetSid, handle, &sid);
}

template <typename Ids>
Attempt issuerOf() {
  return into<CertIDFamily<Ids>>(
      [](auto& handle, const Bytes& name) { return call(Ids::addIssuer, handle, Value(name)); });
}

template <typename Ids>
Attempt hashAlgorithmOf() {
  return into<CertIDFamily<Ids>>([](auto& handle, const Bytes& parameters) {
    const VelkorAlgorithmIdentifier algorithm = withParameters(parameters);
    return call(Ids::setAlgorithm, handle, &algorithm);
  });
}

TEST(ForeignElements, NoFamilyWritesWhatItCannotReadBack) {
  using cert_id::ESSCertID;
  using cert_id::ESSCertIDV2;
  using cert_id::OtherCertID;
  // The rows marked "loaded" hand the element in within a complete encoding and so expect a code
  // of the loader.
  const struct {
    const char* way;
    int refusal;  // what velkor.h gives, where the element is refused, for one that has no encoding or is no element
    Attempt run;
  } rows[] = {
      {"SignedData digest algorithm parameters", 0x21000302,
       into<SignedDataFamily>([](auto& handle, const Bytes& parameters) {
         const VelkorAlgorithmIdentifier algorithm = withParameters(parameters);
         return call(VelkorSignedDataObjectAddDigestAlgorithm, handle, &algorithm);
       })},
      {"SignedData certificate", 0x21000302,
       into<SignedDataFamily>([](auto& handle, const Bytes& cert) { return addCertificate(handle, 1, cert); })},
      {"SignedData v2AttrCert, retagged [2]", 0x21000302,
       into<SignedDataFamily>([](auto& handle, const Bytes& cert) { return addCertificate(handle, 4, cert); })},
      {"SignedData CRL", 0x21000302, into<SignedDataFamily>([](auto& handle, const Bytes& crl) {
         return call(VelkorSignedDataObjectAddCRL, handle, Value(crl));
       })},
      {"SignedData SignerInfo", 0x21000302, into<SignedDataFamily>([](auto& handle, const Bytes& signer) {
         return call(VelkorSignedDataObjectAddSignerInfo, handle, Value(signer));
       })},
      {"SignedData copy with other SignerInfos", 0x21000302,
       into<SignedDataFamily>([](auto& handle, const Bytes& signer) {
         const VelkorValueList signers = viewOf<VelkorValueList>(signer);
         // Names the original, because the export writes the handle of the copy over `handle`.
         // `into` then finds that `holder` differs from its own handle and encodes the copy.
         VelkorSignedDataObject* source = handle;
         return call(VelkorSignedDataObjectExtSetSignerInfos, source, &signers, &handle);
       })},
      {"SignerInfo issuer of the sid", 0x21010302, into<SignerInfoFamily>(setIssuer)},
      {"SignerInfo digest algorithm parameters", 0x21010302,
       into<SignerInfoFamily>([](auto& handle, const Bytes& parameters) {
         const VelkorAlgorithmIdentifier algorithm = withParameters(parameters);
         return call(VelkorSignerInfoObjectSetDigestAlgorithm, handle, &algorithm);
       })},
      {"SignerInfo signature algorithm parameters", 0x21010302,
       into<SignerInfoFamily>([](auto& handle, const Bytes& parameters) {
         const VelkorAlgorithmIdentifier algorithm = withParameters(parameters);
         return call(VelkorSignerInfoObjectSetSignatureAlgorithm, handle, &algorithm);
       })},
      {"SignerInfo signed attribute value", 0x21010302, into<SignerInfoFamily>([](auto& handle, const Bytes& value) {
         return call(VelkorSignerInfoObjectAddSignedAttr, handle, Attribute({1, 2, 3}, value));
       })},
      {"SignerInfo signed attribute value, as the signature covers it", 0x21010402,
       into<SignedAttrsFamily>([](auto& handle, const Bytes& value) {
         // The call is that of the row before; the encoder of the family differs, and with it the
         // code, 0x21010402 instead of 0x21010302.
         return call(VelkorSignerInfoObjectAddSignedAttr, handle, Attribute({1, 2, 3}, value));
       })},
      {"SignerInfo unsigned attribute value", 0x21010302, into<SignerInfoFamily>([](auto& handle, const Bytes& value) {
         return call(VelkorSignerInfoObjectAddUnsignedAttr, handle, Attribute({1, 2, 3}, value));
       })},
      {"SignerInfo copy with other unsigned attributes", 0x21010302,
       into<SignerInfoFamily>([](auto& handle, const Bytes& value) {
         VelkorSignerInfoObject* source = handle;
         return call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, Attribute({1, 2, 3}, value), &handle);
       })},
      {"SigningCertificate certificate identifier", 0x210F0300,
       into<SigningCertificateFamily>([](auto& handle, const Bytes& id) {
         return call(VelkorSigningCertificateObjectAddESSCertId, handle, Value(id));
       })},
      {"SigningCertificate policy, loaded", 0x210F0405,
       into<SigningCertificateFamily>([](auto& handle, const Bytes& policy) {
         // The start value with a SEQUENCE of policies behind the certificates: 30 0C, then 30 05
         // 30 03 04 01 BB, then 30 03 1F 01 00. The lengths all fit, so only the element can cause
         // a refusal.
         const Bytes value = sequence({sequence({hex("30 03 04 01 BB")}), sequence({policy})});
         return call(VelkorSigningCertificateObjectSetEncodedData, handle, Value(value));
       })},
      {"ESSCertID issuer", 0x210F0300, issuerOf<ESSCertID>()},
      {"ESSCertIDV2 issuer", 0x210F0300, issuerOf<ESSCertIDV2>()},
      {"OtherCertID issuer", 0x210F0300, issuerOf<OtherCertID>()},
      {"ESSCertIDV2 hash algorithm parameters", 0x21041301, hashAlgorithmOf<ESSCertIDV2>()},
      {"OtherCertID hash algorithm parameters", 0x210B0301, hashAlgorithmOf<OtherCertID>()},
      {"SignaturePolicyIdentifier hash algorithm parameters", 0x21050303,
       into<SignaturePolicyFamily>([](auto& handle, const Bytes& parameters) {
         return call(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual, handle, Value(parameters));
       })},
      {"SignaturePolicyIdentifier qualifier", 0x21050C04,
       into<SignaturePolicyFamily>([](auto& handle, const Bytes& qualifier) {
         return call(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, Oid{1, 2, 5},
                     Value(qualifier));
       })},
      {"GeneralName x400Address", 0x21060302, into<GeneralNameFamily>([](auto& handle, const Bytes& address) {
         return call(VelkorGeneralNameObjectSetGeneralName, handle, 4, Value(address));
       })},
      {"GeneralName directoryName", 0x21060302, into<GeneralNameFamily>([](auto& handle, const Bytes& name) {
         return call(VelkorGeneralNameObjectSetGeneralName, handle, 5, Value(name));
       })},
      {"GeneralName otherName value, loaded", 0x21060202, into<GeneralNameFamily>([](auto& handle, const Bytes& value) {
         // Gives A0 09, then 06 02 2A 03 for the type 1.2.3, then A0 03 1F 01 00 for the value in
         // its own [0].
         const Bytes otherName = element(0xA0, {oid({1, 2, 3}), element(0xA0, {value})});
         return call(VelkorGeneralNameObjectSetEncodedData, handle, Value(otherName));
       })},
  };
  for (const auto& [way, refusal, run] : rows) {
    SCOPED_TRACE(way);
    const int answer = run(kForeign);
    // Success is enough here, since `into` has by then checked that the written value loads again.
    // Any other code fails the row, so a refusal for an unrelated reason does not pass.
    EXPECT_TRUE(answer == refusal || answer == kDone) << std::hex << answer;
  }
}

}  // namespace

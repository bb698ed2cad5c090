// SignerInfo loaded, read, changed, copied and encoded while the heap runs out at one allocation after the other.
#include <functional>

#include "tests/support/files.h"
#include "tests/velkor/cms_handles.h"
#include "tests/velkor/memory_steps.h"

namespace {

// What each export answers when the memory runs out.
const memory::Row kSignerInfo[] = {
    MEMORY_ROW(VelkorSignerInfoObjectCreate, 0x21010000),
    MEMORY_ROW(VelkorSignerInfoObjectDestroy),
    MEMORY_ROW(VelkorSignerInfoObjectSetEncodedData, 0x21010202),
    MEMORY_ROW(VelkorSignerInfoObjectGetEncodedData, 0x21010302, 0x21010303),
    MEMORY_ROW(VelkorSignerInfoObjectGetEncodeSignedAttrs, 0x21010402, 0x21010403),
    MEMORY_ROW(VelkorSignerInfoObjectGetVersion),
    MEMORY_ROW(VelkorSignerInfoObjectGetSid, 0x21010603),
    MEMORY_ROW(VelkorSignerInfoObjectCalSignedAttrs),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignedAttr, 0x21010804),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignature, 0x21010903),
    MEMORY_ROW(VelkorSignerInfoObjectCalUnsignedAttrs),
    MEMORY_ROW(VelkorSignerInfoObjectGetUnsignedAttr, 0x21010B04),
    MEMORY_ROW(VelkorSignerInfoObjectGetSigningTime),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignaturePolicyIdentifier),
    MEMORY_ROW(VelkorSignerInfoObjectGetSigningCertificate),
    MEMORY_ROW(VelkorSignerInfoObjectGetSigningCertificateV2),
    MEMORY_ROW(VelkorSignerInfoObjectExtSetUnsignedAttrs, 0x21010000, 0x21010F00, 0x21010F02),
    MEMORY_ROW(VelkorSignerInfoObjectExtCopy, 0x21011002, 0x21011003),
    MEMORY_ROW(VelkorSignerInfoObjectGetMessageDigest),
    MEMORY_ROW(VelkorSignerInfoObjectGetDigestAlgorithm, 0x21011203),
    MEMORY_ROW(VelkorSignerInfoObjectGetUnsignedAttrs),
    MEMORY_ROW(VelkorSignerInfoObjectAddUnsignedAttr, 0x21011402, 0x21011403),
    MEMORY_ROW(VelkorSignerInfoObjectSetVersion, 0x21011502),
    MEMORY_ROW(VelkorSignerInfoObjectSetSid, 0x21011602, 0x21011603),
    MEMORY_ROW(VelkorSignerInfoObjectSetDigestAlgorithm, 0x21011702, 0x21011703),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignedAttrs),
    MEMORY_ROW(VelkorSignerInfoObjectSetSignatureAlgorithm, 0x21011902, 0x21011903),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignatureAlgorithm, 0x21011A03),
    MEMORY_ROW(VelkorSignerInfoObjectSetSignature, 0x21011B02, 0x21011B03),
    MEMORY_ROW(VelkorSignerInfoObjectAddSignedAttr, 0x21011C02, 0x21011C03),
    MEMORY_ROW(VelkorSignerInfoObjectGetContentType),
    MEMORY_ROW(VelkorSignerInfoObjectGetOtherSigningCertificate),
    MEMORY_ROW(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, 0x21011F00, 0x21011F02, 0x21011F04),
    MEMORY_ROW(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, 0x21011F00, 0x21011F02, 0x21011F04),
    MEMORY_ROW(VelkorSignerInfoObjectGetSignatureTimeStampToken),
};

// The first SignerInfo of the token.
Bytes signerOfToken() {
  // The return value is built before the local handle is destroyed, so the octets are read while
  // the SignedData still lives and the caller gets its own copy.
  const Value token(fixture("token.tst"));
  const cms::SignedData handle;
  VelkorValue* signer = nullptr;
  EXPECT_EQ(call(VelkorSignedDataObjectSetEncodedData, handle, token), kDone);
  EXPECT_EQ(call(VelkorSignedDataObjectGetSignerInfo, handle, 0, &signer), kDone);
  return bytesOf(*signer);
}

// The attribute type id-aa `number`.
Arcs idAA(uint32_t number) { return {1, 2, 840, 113549, 1, 9, 16, 2, number}; }

// The records below hold raw pointers into the byte and arc vectors declared above them. Members
// are initialised in the order of declaration, so the vectors must stay ahead of the records that
// point at them. A copied object would still point into the one it came from, hence one instance
// is made and passed by reference.
struct SignerInfoFields {
  Arcs sha256 = {2, 16, 840, 1, 101, 3, 4, 2, 1};
  Arcs rsa = {1, 2, 840, 113549, 1, 1, 11};
  Bytes issuer = sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x13, {ascii("Time-Stamping Root")})})})});
  Bytes serial = hex("01 02 03");
  Bytes signature = Bytes(64, 0x5A);
  // Choice 1 names the signer by issuer and serial number, so both pairs of length and data are
  // filled.
  VelkorSignerIdentifier sid{1, static_cast<int>(issuer.size()), issuer.data(), static_cast<int>(serial.size()),
                             serial.data()};
  // Only the count of arcs, here 9, and the arcs are given. The remaining members become zero,
  // which leaves the algorithm without parameters.
  VelkorAlgorithmIdentifier digest{static_cast<int>(sha256.size()), sha256.data()};
  VelkorAlgorithmIdentifier signing{static_cast<int>(rsa.size()), rsa.data()};
  VelkorValue signatureValue = viewOf<VelkorValue>(signature);
  // The three nested SEQUENCEs are the attribute value, its list of certificate identifiers and
  // one identifier, which holds nothing but a hash of 32 octets.
  cms::Attribute signingCertificate{idAA(47), sequence({sequence({sequence({element(0x04, {Bytes(32, 0x11)})})})})};
  cms::Attribute unsignedAttr{idAA(14), sequence({})};
};

// The fields that buildSignerInfo sets one by one.
constexpr int kSetters = 7;

// A SignerInfo built field by field, with the field numbered `first` set on the fresh handle before the others.
void buildSignerInfo(memory::Steps& steps, const SignerInfoFields& fields, int first) {
  // Each run starts from a fresh handle, because the setter that comes first has to meet an object
  // in which no other field has been stored yet.
  VelkorSignerInfoObject* handle = memory::created(steps, VelkorSignerInfoObjectCreate);
  // The size is fixed by kSetters. An entry too many would not compile, but one too few would
  // leave an empty function that throws when the loop calls it, so the constant and the list have
  // to change together.
  const std::function<void()> setters[kSetters] = {
      [&] { steps(VelkorSignerInfoObjectSetVersion, handle, 1); },
      [&] { steps(VelkorSignerInfoObjectSetSid, handle, &fields.sid); },
      [&] { steps(VelkorSignerInfoObjectSetDigestAlgorithm, handle, &fields.digest); },
      [&] { steps(VelkorSignerInfoObjectAddSignedAttr, handle, &fields.signingCertificate.record); },
      [&] { steps(VelkorSignerInfoObjectSetSignatureAlgorithm, handle, &fields.signing); },
      [&] { steps(VelkorSignerInfoObjectSetSignature, handle, &fields.signatureValue); },
      [&] { steps(VelkorSignerInfoObjectAddUnsignedAttr, handle, &fields.unsignedAttr.record); },
  };
  // Goes round the list from `first`: with first = 5 the order is 5, 6, 0, 1, 2, 3, 4. Every
  // setter still runs once, which the encoding below needs, since an object that lacks a field is
  // refused there.
  for (int i = 0; i < kSetters; ++i) setters[(first + i) % kSetters]();
  VelkorValue* encoding = nullptr;
  steps(VelkorSignerInfoObjectGetEncodedData, handle, &encoding);
  steps.keep(encoding);
  steps(VelkorSignerInfoObjectDestroy, handle);
}

// Reads each field, the records more often than a chunk of the pool holds, and each attribute by its type.
void readSignerInfo(memory::Steps& steps, VelkorSignerInfoObject* handle) {
  // Count and list are overwritten from call to call and never compared. Only the answers to a
  // shortage matter here; signer_info_test.cpp checks the values.
  int count = 0;
  VelkorAttribute* list = nullptr;
  steps(VelkorSignerInfoObjectGetVersion, handle, &count);
  steps(VelkorSignerInfoObjectCalSignedAttrs, handle, &count);
  steps(VelkorSignerInfoObjectCalUnsignedAttrs, handle, &count);
  steps(VelkorSignerInfoObjectGetSignedAttrs, handle, &list);
  steps(VelkorSignerInfoObjectGetUnsignedAttrs, handle, &list);
  // A single call could be served from room that the pool already has. Repeating the getters
  // beyond one chunk makes the pool allocate again, so that their own shortage gets its turn.
  for (int i = 0; i < memory::kBeyondAChunk; ++i) {
    VelkorSignerIdentifier* sid = nullptr;
    VelkorAttribute *signedAttr = nullptr, *unsignedAttr = nullptr;
    VelkorValue* signature = nullptr;
    VelkorAlgorithmIdentifier *digest = nullptr, *signing = nullptr;
    steps(VelkorSignerInfoObjectGetSid, handle, &sid);
    // Index 0 is already past the end of an empty list, so the caller has to add an unsigned
    // attribute before it reads.
    steps(VelkorSignerInfoObjectGetSignedAttr, handle, 0, &signedAttr);
    steps(VelkorSignerInfoObjectGetUnsignedAttr, handle, 0, &unsignedAttr);
    steps(VelkorSignerInfoObjectGetSignature, handle, &signature);
    steps(VelkorSignerInfoObjectGetDigestAlgorithm, handle, &digest);
    steps(VelkorSignerInfoObjectGetSignatureAlgorithm, handle, &signing);
    steps.keep(signature);
  }
  // These eight getters share one signature and can be driven by one loop. They look an attribute
  // up by its type instead of its index.
  int (*const byType[])(VelkorSignerInfoObject*, VelkorValueList**, int*) = {
      VelkorSignerInfoObjectGetContentType,
      VelkorSignerInfoObjectGetMessageDigest,
      VelkorSignerInfoObjectGetSigningTime,
      VelkorSignerInfoObjectGetSigningCertificate,
      VelkorSignerInfoObjectGetSigningCertificateV2,
      VelkorSignerInfoObjectGetSignaturePolicyIdentifier,
      VelkorSignerInfoObjectGetOtherSigningCertificate,
      VelkorSignerInfoObjectGetSignatureTimeStampToken,
  };
  for (auto* getter : byType) {
    // Declared anew in each round, so that a getter which answers without writing leaves null for
    // keep and not the list of the getter before it.
    VelkorValueList* values = nullptr;
    steps(getter, handle, &values);
    steps.keep(values);
  }
}

// Takes a SignerInfo through its whole life in one body. With Retry the body uses each result
// without asking whether the step succeeded, unlike the Stop test below, which has to ask. The
// inputs are built outside the lambda, so they are shared by its runs and their allocations are no
// part of the steps.
TEST(SignerInfoMemory, EachCallFailsAsTheStepThatRanShort) {
  const Value signer(signerOfToken());
  // A signature time-stamp, the four kinds of validation data, and an archive time-stamp: an archive input.
  const cms::Attribute validation[] = {{idAA(14), fixture("token.tst")}, {idAA(21), sequence({})},
                                       {idAA(22), sequence({})},         {idAA(23), sequence({})},
                                       {idAA(24), sequence({})},         {idAA(27), sequence({})}};
  const SignerInfoFields fields;
  memory::expectEveryShortage(kSignerInfo, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    VelkorSignerInfoObject* handle = memory::created(steps, VelkorSignerInfoObjectCreate);
    steps(VelkorSignerInfoObjectSetEncodedData, handle, signer);
    for (const cms::Attribute& attribute : validation) {
      steps(VelkorSignerInfoObjectAddUnsignedAttr, handle, &attribute.record);
    }
    readSignerInfo(steps, handle);
    VelkorValue *signedAttrs = nullptr, *encoding = nullptr, *next = nullptr, *first = nullptr;
    steps(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &signedAttrs);
    steps.keep(signedAttrs);
    steps(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, handle, &next);
    steps.keep(next);
    // The index tells how many archive time-stamps the input covers, going by
    // signer_info_test.cpp, where kStamps as index covers all kStamps of them. So 0 asks for the
    // input of the first one.
    steps(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, handle, 0, &first);
    steps.keep(first);
    steps(VelkorSignerInfoObjectGetEncodedData, handle, &encoding);
    steps.keep(encoding);

    VelkorSignerInfoObject* copy = memory::created(steps, VelkorSignerInfoObjectCreate);
    // The target comes first and the source second. The variable `encoding` can be used again
    // below because its former record has already gone to keep.
    steps(VelkorSignerInfoObjectExtCopy, copy, handle);
    steps(VelkorSignerInfoObjectGetEncodedData, copy, &encoding);
    steps.keep(encoding);
    VelkorSignerInfoObject* replaced = nullptr;
    // This makes a third object and hands it out through `replaced`; it does not change `copy`.
    // The new object therefore needs a Destroy of its own.
    steps(VelkorSignerInfoObjectExtSetUnsignedAttrs, copy, &validation[0].record, &replaced);
    steps(VelkorSignerInfoObjectGetEncodedData, replaced, &encoding);
    steps.keep(encoding);
    steps(VelkorSignerInfoObjectDestroy, replaced);
    steps(VelkorSignerInfoObjectDestroy, copy);
    steps(VelkorSignerInfoObjectDestroy, handle);
    // Seven orders, so each setter is the first on a fresh handle once. With creation, encoding
    // and destruction that makes 7 * 10 = 70 more steps.
    for (int order = 0; order < kSetters; ++order) buildSignerInfo(steps, fields, order);
  });
}

// Here the run is given up at the shortage, so a later step may not have produced anything.
// Results are used only behind a check of their step, and withHandle gets both the create and the
// destroy call so that the handles are released on the way out.
TEST(SignerInfoMemory, ARunLeftOffAtAShortageLeavesNothingBehind) {
  const Value signer(signerOfToken());
  const cms::Attribute timeStamp{idAA(14), fixture("token.tst")};
  memory::expectEveryShortage(kSignerInfo, memory::AfterFailure::Stop, [&](memory::Steps& steps) {
    memory::withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* handle) {
      VelkorValue *signedAttributes = nullptr, *encoding = nullptr, *archived = nullptr;
      VelkorValueList* certificate = nullptr;
      steps(VelkorSignerInfoObjectSetEncodedData, handle, signer);
      steps(VelkorSignerInfoObjectAddUnsignedAttr, handle, &timeStamp.record);
      if (steps(VelkorSignerInfoObjectGetSigningCertificateV2, handle, &certificate)) steps.keep(certificate);
      if (steps(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle, &signedAttributes)) steps.keep(signedAttributes);
      if (steps(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp, handle, &archived)) steps.keep(archived);
      if (steps(VelkorSignerInfoObjectGetEncodedData, handle, &encoding)) steps.keep(encoding);
      memory::withHandle(steps, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy, [&](auto* copy) {
        VelkorSignerInfoObject* replaced = nullptr;
        steps(VelkorSignerInfoObjectExtCopy, copy, handle);
        // Without a new object there is nothing to encode or destroy, so the inner body ends here;
        // `copy` and `handle` are left to withHandle.
        if (!steps(VelkorSignerInfoObjectExtSetUnsignedAttrs, copy, &timeStamp.record, &replaced)) return;
        if (steps(VelkorSignerInfoObjectGetEncodedData, replaced, &encoding)) steps.keep(encoding);
        int error = 0;
        // Called directly and not through steps, so that the object is released even if the
        // encoding just before ran short and the run has stopped.
        EXPECT_EQ(VelkorSignerInfoObjectDestroy(replaced, &error), kDone);
      });
    });
  });
}

// GetSignature is not among them: a record of a few octets comes from the pool's own room.
TEST(SignerInfoMemory, AGetterOfAFieldNotSetReportsTheShortageFirst) {
  // On a fresh handle the field is missing and, in the test, the memory too. The first code is
  // that of the shortage, the second that of the missing field: 0x21010603 and 0x21010602 for
  // GetSid. That the shortage wins means the room for the record is sought before the field is
  // looked at.
  TestHandle<VelkorSignerInfoObject, VelkorSignerInfoObjectCreate, VelkorSignerInfoObjectDestroy> fresh;
  memory::expectShortageFirst(VelkorSignerInfoObjectGetSid, fresh, 0x21010603, 0x21010602);
  memory::expectShortageFirst(VelkorSignerInfoObjectGetDigestAlgorithm, fresh, 0x21011203, 0x21011202);
  memory::expectShortageFirst(VelkorSignerInfoObjectGetSignatureAlgorithm, fresh, 0x21011A03, 0x21011A02);
}

}  // namespace

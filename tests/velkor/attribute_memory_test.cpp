// The attributes of one value, the signing certificate and the signature policy built, loaded and encoded while the
// heap runs out at one allocation after the other.
#include "tests/velkor/memory_steps.h"

namespace {

// What each export answers when the memory runs out.
const memory::Row kContentType[] = {
    MEMORY_ROW(VelkorContentTypeObjectCreate, 0x21080000),
    MEMORY_ROW(VelkorContentTypeObjectSetEncodedData, 0x21080202),
    MEMORY_ROW(VelkorContentTypeObjectGetEncodedData, 0x21080303),
    MEMORY_ROW(VelkorContentTypeObjectSetContentType, 0x21080402),
    MEMORY_ROW(VelkorContentTypeObjectGetContentType, 0x21080503),
};

// In these codes 09 is the module and the next two digits are the method: 00 creates, 02 loads, 03
// encodes, 04 sets and 05 gets. The last two tell the failures of one method apart. The table
// above follows the same pattern with module 08.
const memory::Row kMessageDigest[] = {
    MEMORY_ROW(VelkorMessageDigestObjectCreate, 0x21090000),
    MEMORY_ROW(VelkorMessageDigestObjectSetEncodedData, 0x21090202),
    MEMORY_ROW(VelkorMessageDigestObjectGetEncodedData, 0x21090303),
    MEMORY_ROW(VelkorMessageDigestObjectSetMessageDigest, 0x21090402),
    MEMORY_ROW(VelkorMessageDigestObjectGetMessageDigest, 0x21090503),
};

// Loading can run short at two places and so has two codes. The row of the last getter names none,
// so no shortage is expected of it.
const memory::Row kSigningTime[] = {
    MEMORY_ROW(VelkorSigningTimeObjectCreate, 0x21020000),
    MEMORY_ROW(VelkorSigningTimeObjectSetEncodedData, 0x21020202, 0x21020203),
    MEMORY_ROW(VelkorSigningTimeObjectGetEncodedData, 0x21020303),
    MEMORY_ROW(VelkorSigningTimeObjectSetSigningTime, 0x21020403),
    MEMORY_ROW(VelkorSigningTimeObjectGetSigningTime),
};

// Codes of module 0F come from the item list that the export used.
const memory::Row kSigningCertificate[] = {
    MEMORY_ROW(VelkorSigningCertificateObjectCreate, 0x21030000),
    MEMORY_ROW(VelkorSigningCertificateObjectSetEncodedData, 0x21030203, 0x210F0202),
    MEMORY_ROW(VelkorSigningCertificateObjectGetEncodedData, 0x210F0302, 0x21030300),
    MEMORY_ROW(VelkorSigningCertificateObjectAddESSCertId, 0x210F0202),
    MEMORY_ROW(VelkorSigningCertificateObjectGetESSCertId),
};

// Adding a qualifier can fail in the export itself, 21050C03, or in the item list, 210F0202. The
// getter of a qualifier hands out two records and has two codes. Marking the policy as implied has
// no code, so it is not expected to run short.
const memory::Row kSignaturePolicyIdentifier[] = {
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectCreate, 0x21050000),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetEncodedData, 0x21050202, 0x21050203, 0x210F0202),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetEncodedData, 0x210F0302, 0x21050304),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetSigPolicyID, 0x21050402),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetSigPolicyID, 0x21050502),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetAlgorithmID, 0x21050602),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetAlgorithmID, 0x21050702),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual, 0x21050802),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual, 0x21050902),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetHashValue, 0x21050A02),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetHashValue, 0x21050B02),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, 0x21050C03, 0x210F0202),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo, 0x21050D03, 0x21050D04),
    MEMORY_ROW(VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied),
};

// Each block pairs a table with a lambda that plays the whole life of a handle: create, set,
// encode, load, read, destroy. The lambda is played again as the shortage moves from one
// allocation to the next, so it keeps its result pointers inside and starts from nothing each
// time. The arguments are built once, outside the lambdas.
TEST(AttributeMemory, ASingleValueFailsAsTheStepThatRanShort) {
  // Long enough that the arcs, the encoding and the characters come from the heap, not from a slot of the pool.
  const Oid type{1, 2, 840, 113549, 1, 9, 16, 2, 47, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const Value digest(memory::kDigest);
  // The nine digits of the fraction bring the text to 25 characters; without point and fraction it
  // would have 15.
  const Value time(ascii("20301231235959.123456789Z"));
  memory::expectEveryShortage(kContentType, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy, VelkorContentTypeObjectSetEncodedData,
        VelkorContentTypeObjectGetEncodedData,
        [&](auto* handle) { steps(VelkorContentTypeObjectSetContentType, handle, type); },
        [&](auto* handle) {
          VelkorObjectIdentifier* arcs = nullptr;
          // The result is kept only after a call that succeeded, since a failed one has nothing to
          // hand out.
          if (steps.often(VelkorContentTypeObjectGetContentType, handle, &arcs)) steps.keep(arcs);
        });
  });
  memory::expectEveryShortage(kMessageDigest, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy,
        VelkorMessageDigestObjectSetEncodedData, VelkorMessageDigestObjectGetEncodedData,
        [&](auto* handle) { steps(VelkorMessageDigestObjectSetMessageDigest, handle, digest); },
        [&](auto* handle) {
          VelkorValue* octets = nullptr;
          if (steps.often(VelkorMessageDigestObjectGetMessageDigest, handle, &octets)) steps.keep(octets);
        });
  });
  memory::expectEveryShortage(kSigningTime, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy, VelkorSigningTimeObjectSetEncodedData,
        VelkorSigningTimeObjectGetEncodedData,
        [&](auto* handle) { steps(VelkorSigningTimeObjectSetSigningTime, handle, 2, time); },
        [&](auto* handle) {
          // Type and text come out of one call, but only the text is a record to keep.
          VelkorValue* text = nullptr;
          int timeType = 0;
          // A plain step, unlike the getters above that go through often(): the table lists no
          // code for this export.
          if (steps(VelkorSigningTimeObjectGetSigningTime, handle, &timeType, &text)) steps.keep(text);
        });
  });
}

// Each value that is set when the heap refuses is too long for a slot of the pool, so its copy needs the heap.
TEST(AttributeMemory, ASetterShortOfMemoryLeavesTheHandleAsItsFamilySays) {
  // 25 arcs of four octets each make 100 octets to copy.
  const Oid type{1, 2, 840, 113549, 1, 9, 16, 2, 47, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // earlierTime has only 13 characters, but it is set while the heap still gives memory, so its
  // length does not matter.
  const Value digest(memory::kDigest), earlierTime(ascii("240101120000Z")), time(ascii("20301231235959.123456789Z"));

  // ContentType and MessageDigest are not set while they copy.
  const TestHandle<VelkorContentTypeObject, VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy> contentType;
  // The handle is filled first, so that the shortage below has something to lose. Without this the
  // getter would refuse in either case and the test would prove nothing.
  ASSERT_EQ(call(VelkorContentTypeObjectSetContentType, contentType, type), kDone);
  EXPECT_EQ(memory::shortOfMemory(VelkorContentTypeObjectSetContentType, contentType, type), 0x21080402);
  // 0502 says that nothing is set; the getter's own shortage would be 0503, as in the table. The
  // earlier value is gone although the setter failed, so a caller has to set it again before
  // reading or encoding.
  EXPECT_EQ(ask(VelkorContentTypeObjectGetContentType, contentType), 0x21080502);
  const TestHandle<VelkorMessageDigestObject, VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy>
      messageDigest;
  ASSERT_EQ(call(VelkorMessageDigestObjectSetMessageDigest, messageDigest, digest), kDone);
  EXPECT_EQ(memory::shortOfMemory(VelkorMessageDigestObjectSetMessageDigest, messageDigest, digest), 0x21090402);
  // The same value was set twice, so a copy left over from the first call would make this getter
  // succeed.
  EXPECT_EQ(ask(VelkorMessageDigestObjectGetMessageDigest, messageDigest), 0x21090502);

  // SigningTime keeps its earlier type and text.
  const TestHandle<VelkorSigningTimeObject, VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy> signingTime;
  // Type 1 goes with the short form with a two-digit year and type 2 with the long form. The
  // failing call changes both, so a handle that took over only one of them is noticed below.
  ASSERT_EQ(call(VelkorSigningTimeObjectSetSigningTime, signingTime, 1, earlierTime), kDone);
  EXPECT_EQ(memory::shortOfMemory(VelkorSigningTimeObjectSetSigningTime, signingTime, 2, time), 0x21020403);
  // 0 is neither of the two types used here, so the value checked below must come from the getter.
  int heldType = 0;
  VelkorValue* heldText = nullptr;
  // ASSERT and not EXPECT, because heldText is dereferenced below and would still be null after a
  // failure.
  ASSERT_EQ(call(VelkorSigningTimeObjectGetSigningTime, signingTime, &heldType, &heldText), kDone);
  EXPECT_EQ(heldType, 1);
  EXPECT_EQ(bytesOf(*heldText), earlierTime.bytes);
}

// Has a lambda of its own kind: the handle is filled by a load and two additions, so that
// shortages also strike while the item list already holds something.
TEST(AttributeMemory, TheSigningCertificateFailsAsTheStepThatRanShort) {
  // An identifier with a hash alone: 04 20 heads the 32 octets of the digest, and 30 22 covers
  // those and their two header octets, 34 in all.
  const Value identifier(join({hex("30 22 04 20"), memory::kDigest}));
  // The outer 17 octets are a list of 7 with one identifier, whose hash is the single octet AA,
  // and a list of 10 with one policy, 1.2.3.4.5.
  const Value withPolicies(hex("30 11 30 05 30 03 04 01 AA 30 08 30 06 06 04 2A 03 04 05"));
  memory::expectEveryShortage(kSigningCertificate, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorSigningCertificateObjectCreate, VelkorSigningCertificateObjectDestroy,
        VelkorSigningCertificateObjectSetEncodedData, VelkorSigningCertificateObjectGetEncodedData,
        [&](auto* handle) {
          // The policies can only come in by a load here, as the table has no export that sets
          // them. The load comes first and the additions follow, so the encoding has to carry
          // both.
          steps(VelkorSigningCertificateObjectSetEncodedData, handle, withPolicies);
          steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
          steps(VelkorSigningCertificateObjectAddESSCertId, handle, identifier);
        },
        [&](auto* handle) {
          VelkorValueList* node = nullptr;
          // A plain step again, since the row of this getter is empty.
          if (steps(VelkorSigningCertificateObjectGetESSCertId, handle, 1, &node)) steps.keep(node);
        });
  });
}

// Each field set, then the policy implied.
TEST(AttributeMemory, TheSignaturePolicyFailsAsTheStepThatRanShort) {
  // The digest algorithm is the usual identifier of SHA-256, in keeping with the 32 octets of the
  // hash below.
  const Oid policy{1, 2, 3, 4, 5, 6, 7}, sha256{2, 16, 840, 1, 101, 3, 4, 2, 1},
      spuri{1, 2, 840, 113549, 1, 9, 16, 5, 1};
  // Both encodings are whole elements whose length octet has to match: 1E stands for the 30 octets
  // of 33, and 08 for the eight characters of the IA5String.
  const Value hash(memory::kDigest), parameters(join({hex("04 1E"), Bytes(30, 0x33)})),
      uri(join({hex("16 08"), ascii("http://x")}));
  // Two rounds run in one lambda. Each passes create and destroy, so the implied policy gets a
  // handle of its own and does not meet the fields set in the first round.
  memory::expectEveryShortage(kSignaturePolicyIdentifier, memory::AfterFailure::Retry, [&](memory::Steps& steps) {
    memory::setLoadAndEncode(
        steps, VelkorSignaturePolicyIdentifierObjectCreate, VelkorSignaturePolicyIdentifierObjectDestroy,
        VelkorSignaturePolicyIdentifierObjectSetEncodedData, VelkorSignaturePolicyIdentifierObjectGetEncodedData,
        [&](auto* handle) {
          steps(VelkorSignaturePolicyIdentifierObjectSetSigPolicyID, handle, policy);
          steps(VelkorSignaturePolicyIdentifierObjectSetAlgorithmID, handle, sha256);
          steps(VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual, handle, parameters);
          steps(VelkorSignaturePolicyIdentifierObjectSetHashValue, handle, hash);
          // Added twice, so that a shortage can also hit the second entry and the reader has an
          // index 1 to ask for.
          steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
          steps(VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo, handle, spuri, uri);
        },
        [&](auto* handle) {
          VelkorObjectIdentifier *id = nullptr, *policyId = nullptr, *algorithm = nullptr;
          VelkorValue *qualifier = nullptr, *algorithmParameters = nullptr, *hashValue = nullptr;
          // One success hands out two records, and each must be kept on its own.
          if (steps.often(VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo, handle, 1, &id, &qualifier)) {
            steps.keep(id);
            steps.keep(qualifier);
          }
          if (steps.often(VelkorSignaturePolicyIdentifierObjectGetSigPolicyID, handle, &policyId)) {
            steps.keep(policyId);
          }
          if (steps.often(VelkorSignaturePolicyIdentifierObjectGetAlgorithmID, handle, &algorithm)) {
            steps.keep(algorithm);
          }
          if (steps.often(VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual, handle, &algorithmParameters)) {
            steps.keep(algorithmParameters);
          }
          if (steps.often(VelkorSignaturePolicyIdentifierObjectGetHashValue, handle, &hashValue)) {
            steps.keep(hashValue);
          }
        });
    // An implied policy is a bare NULL in the standard, without identifier, hash or qualifiers, so
    // the reader has nothing to fetch.
    memory::setLoadAndEncode(
        steps, VelkorSignaturePolicyIdentifierObjectCreate, VelkorSignaturePolicyIdentifierObjectDestroy,
        VelkorSignaturePolicyIdentifierObjectSetEncodedData, VelkorSignaturePolicyIdentifierObjectGetEncodedData,
        [&](auto* handle) { steps(VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied, handle); }, [](auto*) {});
  });
}

}  // namespace

/*
 * Checks the SignerInfo calls by their answers and by the octets they write. Most tests load or
 * build an object, change it, and compare its encoding with one put together by hand, so a wrong
 * order, a lost field or a leftover shows up as a difference in the octets. Failures are compared
 * by their exact code, often followed by another encoding to prove that the object is unchanged.
 * Tests share only constant attributes and two small helpers; each creates its own handles.
 */
#include <chrono>

#include "tests/velkor/cms_handles.h"

namespace {

using namespace cms;

// Both attributes encode to 30 10 and 16 octets that first differ in the last arc of the type, 4
// against 5, so the digest sorts before the time. The values are mere tokens: 17 01 30 is a
// UTCTime of a single character, which loading accepts.
const Bytes kDigest = attribute(pkcs9(4), hex("04 01 0D"));
const Bytes kTime = attribute(pkcs9(5), hex("17 01 30"));

Bytes encodingOf(VelkorSignerInfoObject* handle) { return bytesOf(get(VelkorSignerInfoObjectGetEncodedData, handle)); }

// Returns the code instead of expecting success, so that failing loads can be tested too. The
// temporary Value is gone when the call ends, so later reads also show that the object does not
// lean on the caller's input.
int load(VelkorSignerInfoObject* handle, const Bytes& input) {
  return call(VelkorSignerInfoObjectSetEncodedData, handle, Value(input));
}

TEST(SignerInfo, IsBuiltFromCopiesOfItsFields) {
  const SignerInfo handle;
  {
    // The inputs live only in this block. The encoding compared after it can be right only if the
    // setters copied what the pointers led to.
    const Oid digestType{2, 16, 840, 1, 101, 3, 4, 2, 1}, signatureType{1, 2, 840, 113549, 1, 1, 1};
    // The serial has one zero octet too many. It is written as 02 02 00 80: the first zero goes,
    // the second stays because 80 alone would be a negative INTEGER.
    Bytes issuer = hex("30 00"), serial = hex("00 00 80"), null = hex("05 00");
    const VelkorSignerIdentifier sid{1, 2, issuer.data(), 3, serial.data()};
    const VelkorAlgorithmIdentifier digest = algorithmOf(digestType);
    const VelkorAlgorithmIdentifier signature{7, signatureType.record.arcs, 1, 2, null.data()};
    ASSERT_EQ(call(VelkorSignerInfoObjectSetVersion, handle, 1), kDone);
    ASSERT_EQ(call(VelkorSignerInfoObjectSetSid, handle, &sid), kDone);
    ASSERT_EQ(call(VelkorSignerInfoObjectSetDigestAlgorithm, handle, &digest), kDone);
    ASSERT_EQ(call(VelkorSignerInfoObjectSetSignatureAlgorithm, handle, &signature), kDone);
    // Everything but the signature is set at this point, so this is the answer for a single
    // missing field.
    EXPECT_EQ(ask(VelkorSignerInfoObjectGetEncodedData, handle), 0x21010302);
    ASSERT_EQ(call(VelkorSignerInfoObjectSetSignature, handle, Value(hex("51"))), kDone);
  }
  const Bytes start = join({hex("02 01 01 30 06 30 00 02 02 00 80"), sha256()});
  const Bytes end = join({rsa(), hex("04 01 51")});
  EXPECT_EQ(encodingOf(handle), sequence({start, end}));
  Attribute time({1, 2, 840, 113549, 1, 9, 5}, hex("17 01 30"));
  ASSERT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, handle, time), kDone);
  ASSERT_EQ(call(VelkorSignerInfoObjectAddUnsignedAttr, handle, time), kDone);
  // Changes the caller's attribute after both additions. The encoding below must still show arc 5
  // and the octet 30 in both lists.
  time.type.back() = 4;
  time.bytes.back() = 0x31;
  EXPECT_EQ(encodingOf(handle), sequence({start, element(0xA0, {kTime}), end, element(0xA1, {kTime})}));
  // The digest is added after the time but must be written before it, as signed attributes are
  // sorted.
  ASSERT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, handle, Attribute({1, 2, 840, 113549, 1, 9, 4}, hex("04 01 0D"))),
            kDone);
  EXPECT_EQ(encodingOf(handle), sequence({start, element(0xA0, {kDigest, kTime}), end, element(0xA1, {kTime})}));
  // The setter takes 5 without complaint; the refusal comes only when the object is to be encoded.
  ASSERT_EQ(call(VelkorSignerInfoObjectSetVersion, handle, 5), kDone);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetEncodedData, handle), 0x21010302);
}

TEST(SignerInfo, SortsOnlyTheSignedAttributesAndOnlyWhenWriting) {
  const SignerInfo handle;
  // Order goes by the encoded octets, length included: digest and time start with 30 10, while the
  // attribute with two values starts with 30 11 and comes last. Inside it the values are sorted as
  // well, 04 00 before 05 00.
  const Bytes received = join({attribute(pkcs9(7), hex("05 00 04 00")), kTime, kDigest});
  const Bytes sorted = join({kDigest, kTime, attribute(pkcs9(7), hex("04 00 05 00"))});
  ASSERT_EQ(load(handle, signerInfo(received, received)), kDone);
  // On its own the list is written as a SET OF, the form that CMS hashes for the signature,
  // whereas inside the SignerInfo the same list carries the tag A0.
  EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle)), setOf({sorted}));
  EXPECT_EQ(encodingOf(handle), signerInfo(sorted, received));

  EXPECT_EQ(numberFrom(VelkorSignerInfoObjectGetVersion, handle), 3);
  // Choice 2 is the key identifier, which needs only the first pair of length and data.
  const VelkorSignerIdentifier sid = get(VelkorSignerInfoObjectGetSid, handle);
  EXPECT_EQ(sid.choice, 2);
  EXPECT_EQ(Bytes(sid.data1, sid.data1 + sid.length1), hex("4B"));
  EXPECT_EQ(get(VelkorSignerInfoObjectGetDigestAlgorithm, handle).count, 9);
  EXPECT_EQ(get(VelkorSignerInfoObjectGetSignatureAlgorithm, handle).parametersLength, 2);
  EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetSignature, handle)), hex("51 52"));
  EXPECT_EQ(numberFrom(VelkorSignerInfoObjectCalSignedAttrs, handle), 3);
  EXPECT_EQ(numberFrom(VelkorSignerInfoObjectCalUnsignedAttrs, handle), 3);
  // Both encodings have been made by now, yet the digest is still at index 2, where it was
  // received. Sorting must not touch the stored list, or indices that a caller holds would change
  // their meaning.
  EXPECT_EQ(arcsOf(itemAt(VelkorSignerInfoObjectGetSignedAttr, handle, 2)).back(), 4U);
  EXPECT_EQ(bytesOf(*itemAt(VelkorSignerInfoObjectGetUnsignedAttr, handle, 0).values->next), hex("04 00"));
  EXPECT_EQ(arcsOf(*get(VelkorSignerInfoObjectGetSignedAttrs, handle).next).back(), 5U);
  EXPECT_EQ(arcsOf(get(VelkorSignerInfoObjectGetUnsignedAttrs, handle)).back(), 7U);
}

TEST(SignerInfo, LoadsBerAndWritesDer) {
  const SignerInfo handle;
  // The outer SEQUENCE, the key identifier, the signed attributes and the signature all have the
  // indefinite length 80 and end with 00 00. The signature also comes in two pieces, 51 and 52,
  // which must be joined to one value of two octets.
  const Bytes received = join({hex("30 80 02 01 03 A0 80 04 01 4B 00 00"), sha256(), hex("A0 80"), kDigest,
                               hex("00 00"), rsa(), hex("24 80 04 01 51 04 01 52 00 00 00 00")});
  ASSERT_EQ(load(handle, received), kDone);
  EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetSignature, handle)), hex("51 52"));
  EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle)), setOf({kDigest}));
  EXPECT_EQ(encodingOf(handle), signerInfo(kDigest));
}

TEST(SignerInfo, FindsAnAttributeThatIsThereOnceWithAValue) {
  // One row for each getter by type. The expected code is the base plus an offset: the base
  // 0x21010E10 gives 0x21010E13 for an attribute without a value and 0x21010E14 for one that is
  // there twice. The time-stamp token is the exception, being unsigned and using offset 2 for the
  // missing value.
  const struct {
    decltype(&VelkorSignerInfoObjectGetContentType) getter;
    Bytes type;
    int base;
    int noValue = 3;
    bool isSigned = true;
  } cases[] = {
      {VelkorSignerInfoObjectGetContentType, pkcs9(3), 0x21011D00},
      {VelkorSignerInfoObjectGetMessageDigest, pkcs9(4), 0x21011100},
      {VelkorSignerInfoObjectGetSigningTime, pkcs9(5), 0x21010C00},
      {VelkorSignerInfoObjectGetSigningCertificate, idAA(12), 0x21010E00},
      {VelkorSignerInfoObjectGetSignaturePolicyIdentifier, idAA(15), 0x21010D00},
      {VelkorSignerInfoObjectGetOtherSigningCertificate, idAA(19), 0x21011E00},
      {VelkorSignerInfoObjectGetSigningCertificateV2, idAA(47), 0x21010E10},
      {VelkorSignerInfoObjectGetSignatureTimeStampToken, idAA(14), 0x21012000, 2, false},
  };
  const SignerInfo handle;
  const Bytes other = attribute(pkcs9(16), hex("05 00"));
  for (const auto& row : cases) {
    SCOPED_TRACE(row.type);
    // Puts the first argument in the list that the getter searches and the second in the other
    // one, then returns the getter's answer.
    const auto answer = [&](const Bytes& searched, const Bytes& rest) {
      EXPECT_EQ(load(handle, row.isSigned ? signerInfo(searched, rest) : signerInfo(rest, searched)), kDone);
      return ask(row.getter, handle);
    };
    const Bytes wanted = attribute(row.type, hex("04 01 02 04 01 01"));
    EXPECT_EQ(refusals(row.getter, handle), handleFirst(row.base));
    // The wanted attribute is present, but in the list that the getter must not search.
    EXPECT_EQ(answer(other, wanted), kNotThere);
    EXPECT_EQ(answer(attribute(row.type, {}), {}), row.base + row.noValue);
    // The first occurrence has no value and the second has one. The answer is that of a repeated
    // type, so the search goes through to the end before it judges the values.
    EXPECT_EQ(answer(join({attribute(row.type, {}), other, wanted}), {}), row.base + 4);
    // The same type in the other list does not count as a repetition. The values 02 and 01 must
    // then come back as received, not sorted.
    ASSERT_EQ(answer(join({other, wanted, other}), wanted), kDone);
    EXPECT_EQ(bytesOf(get(row.getter, handle)), hex("04 01 02"));
    EXPECT_EQ(bytesOf(*get(row.getter, handle).next), hex("04 01 01"));
  }
}

TEST(SignerInfo, LoadsItsOwnCountersignatureAfterFailedLoads) {
  const SignerInfo handle, empty;
  const Bytes outer = signerInfo(kDigest, attribute(pkcs9(6), signerInfo({})));
  ASSERT_EQ(load(handle, outer), kDone);
  // This pointer is taken before the two failing calls and used after them, so they must leave the
  // present records alone as well as the encoding.
  const VelkorValueList* values = get(VelkorSignerInfoObjectGetUnsignedAttrs, handle).values;
  EXPECT_EQ(load(handle, signerInfo(kTime, hex("05 00"))), 0x21010202);
  EXPECT_EQ(call(VelkorSignerInfoObjectExtCopy, handle, empty), 0x21011002);
  EXPECT_EQ(encodingOf(handle), outer);

  // The input belongs to the very object being loaded, so a load that let go of the old content
  // before it had read the new would read freed memory. The cast relies on a list node starting
  // with the same members as a VelkorValue.
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, reinterpret_cast<const VelkorValue*>(values)), kDone);
  EXPECT_EQ(encodingOf(handle), signerInfo({}));
  // A missing list is counted as 0, while the calls that return the list itself answer kNotThere.
  EXPECT_EQ(numberFrom(VelkorSignerInfoObjectCalSignedAttrs, handle), 0);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetSignedAttrs, handle), kNotThere);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle), kNotThere);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetUnsignedAttrs, handle), kNotThere);
}

TEST(SignerInfo, ExtCopyReplacesEverythingOrNothing) {
  const SignerInfo target, source;
  ASSERT_EQ(load(target, signerInfo(kTime, kTime)), kDone);
  ASSERT_EQ(load(source, signerInfo(kDigest)), kDone);
  // Copying an object onto itself has to succeed and keep its content.
  ASSERT_EQ(call(VelkorSignerInfoObjectExtCopy, target, target), kDone);
  ASSERT_EQ(call(VelkorSignerInfoObjectExtCopy, target, source), kDone);
  // A NULL in place of the issuer's name gets past the setter and stops the copy instead, with
  // 0x21011003, where an empty source gives 0x21011002.
  Bytes noName = hex("05 00");
  const VelkorSignerIdentifier sid{1, 2, noName.data(), 1, noName.data()};
  ASSERT_EQ(call(VelkorSignerInfoObjectSetSid, source, &sid), kDone);
  EXPECT_EQ(call(VelkorSignerInfoObjectExtCopy, target, source), 0x21011003);
  EXPECT_EQ(call(VelkorSignerInfoObjectExtCopy, nullptr, nullptr), 0x21011000);
  EXPECT_EQ(call(VelkorSignerInfoObjectExtCopy, target, nullptr), 0x21011001);
  // The copy made from the source's earlier state is still there after the three refusals.
  EXPECT_EQ(encodingOf(target), signerInfo(kDigest));
}

TEST(SignerInfo, ACopyWithOtherUnsignedAttributesOutlivesItsSource) {
  // Declared outside the block because the new object must stay usable after its source has been
  // destroyed.
  VelkorSignerInfoObject* made = nullptr;
  {
    const SignerInfo source;
    Attribute first({1, 2, 840, 113549, 1, 9, 5}, hex("17 01 30")),
        second({1, 2, 840, 113549, 1, 9, 4}, hex("04 01 0D"));
    first.record.next = &second.record;
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, first, &made), 0x21010F00);
    ASSERT_EQ(load(source, signerInfo(attribute(pkcs9(3), {}))), kDone);
    // The source loads although its signed attribute has no value, but no copy can be made of it.
    // The answer is the same as for an empty source.
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, first, &made), 0x21010F00);
    ASSERT_EQ(load(source, signerInfo(join({kDigest, kTime}), attribute(pkcs9(6), hex("05 00")))), kDone);
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, nullptr, nullptr, &made), 0x21010F00);
    // Null attributes are reported before a null place for the result. The code 0x21010F00 serves
    // for a null source, a null result and a source that cannot be copied.
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, nullptr, nullptr), 0x21010F01);
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, first, nullptr), 0x21010F00);
    // The fault is in the second attribute, so the whole chain has to be checked before an object
    // is handed out; `made` must still be null.
    second.record.values = nullptr;
    EXPECT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, first, &made), 0x21010F01);
    EXPECT_EQ(made, nullptr);
    second.record.values = &second.value;
    ASSERT_EQ(call(VelkorSignerInfoObjectExtSetUnsignedAttrs, source, first, &made), kDone);
  }
  // The signed attributes come from the source. The unsigned ones are those of the chain in its
  // own order, time before digest, and the source's former one is gone.
  EXPECT_EQ(encodingOf(SignerInfo(made)), signerInfo(join({kDigest, kTime}), join({kTime, kDigest})));
}

TEST(SignerInfo, ReportsBadArgumentsInOrder) {
  const SignerInfo handle;
  EXPECT_EQ(call(VelkorSignerInfoObjectCreate, nullptr), 0x21010000);
  EXPECT_EQ(call(VelkorSignerInfoObjectDestroy, nullptr), 0x21010100);
  EXPECT_EQ(refusals(VelkorSignerInfoObjectSetEncodedData, handle), handleFirst(0x21010200));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetEncodedData, handle), handleFirst(0x21010300));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle), handleFirst(0x21010400));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetVersion, handle), handleFirst(0x21010500));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetSid, handle), handleFirst(0x21010600));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectCalSignedAttrs, handle), handleFirst(0x21010700));
  // The two getters by index do not number their refusals alike: where this one has 01 and 03 in
  // the last place, the one for unsigned attributes below has 02 and 01.
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetSignedAttr, handle),
            (Codes{0x21010800, 0x21010801, 0x21010800, 0x21010803, 0x21010803}));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetSignature, handle), handleFirst(0x21010900));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectCalUnsignedAttrs, handle), handleFirst(0x21010A00));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetUnsignedAttr, handle),
            (Codes{0x21010B00, 0x21010B02, 0x21010B00, 0x21010B01, 0x21010B01}));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetDigestAlgorithm, handle), handleFirst(0x21011200));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetUnsignedAttrs, handle), handleFirst(0x21011300));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectAddUnsignedAttr, handle), handleFirst(0x21011400));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectSetSid, handle), argumentFirst(0x21011600));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectSetDigestAlgorithm, handle), argumentFirst(0x21011700));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetSignedAttrs, handle), handleFirst(0x21011800));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectSetSignatureAlgorithm, handle), argumentFirst(0x21011900));
  // Follows the pattern of the field setters, unlike the other getters in this test.
  EXPECT_EQ(refusals(VelkorSignerInfoObjectGetSignatureAlgorithm, handle), argumentFirst(0x21011A00));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectSetSignature, handle), argumentFirst(0x21011B00));
  EXPECT_EQ(refusals(VelkorSignerInfoObjectAddSignedAttr, handle), handleFirst(0x21011C00));
  EXPECT_EQ(call(VelkorSignerInfoObjectSetVersion, nullptr, 0), 0x21011500);
  EXPECT_EQ(call(VelkorSignerInfoObjectSetVersion, handle, 0), 0x21011501);
  // The refused version 0 must not have been stored, so the field still counts as not set. The
  // fields asked for below answer with 02 at the end in the same way.
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetVersion, handle), 0x21010502);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetSid, handle), 0x21010602);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetSignature, handle), 0x21010902);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetDigestAlgorithm, handle), 0x21011202);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetSignatureAlgorithm, handle), 0x21011A02);
}

TEST(SignerInfo, RefusesIncompleteRecords) {
  const SignerInfo handle;
  uint8_t octet = 0x30;
  uint32_t arc = 1;
  // An unknown choice, an issuer without a serial number, and a key identifier of negative length.
  for (const auto& bad :
       {VelkorSignerIdentifier{3, 1, &octet, 1, &octet}, {1, 1, &octet, 0, &octet}, {2, -1, &octet}}) {
    EXPECT_EQ(call(VelkorSignerInfoObjectSetSid, handle, &bad), 0x21011601);
  }
  // The node `spoilt` is readable itself but leads to one that claims an octet and has no data, so
  // a check of the first value alone would miss it.
  VelkorValueList unreadable{1, nullptr}, readable{1, &octet}, spoilt{1, &octet, &unreadable};
  for (const auto& bad : {VelkorAttribute{0, &arc, &readable}, {1, &arc, nullptr}, {1, &arc, &spoilt}}) {
    EXPECT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, handle, &bad), 0x21011C01);
    EXPECT_EQ(call(VelkorSignerInfoObjectAddUnsignedAttr, handle, &bad), 0x21011401);
  }
  // No arcs, a null pointer to the arcs, then parameters that are announced but have no length or
  // no data.
  for (const auto& bad :
       {VelkorAlgorithmIdentifier{0, &arc}, {1, nullptr}, {1, &arc, 1, 0, &octet}, {1, &arc, 1, 1, nullptr}}) {
    EXPECT_EQ(call(VelkorSignerInfoObjectSetDigestAlgorithm, handle, &bad), 0x21011701);
    EXPECT_EQ(call(VelkorSignerInfoObjectSetSignatureAlgorithm, handle, &bad), 0x21011901);
  }
  EXPECT_EQ(call(VelkorSignerInfoObjectSetSignature, handle, Value({})), 0x21011B01);
  // The value has an indefinite length, which DER does not allow. Adding it succeeds, and only the
  // encoding is refused.
  ASSERT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, handle, Attribute({1, 2}, hex("30 80 00 00"))), kDone);
  EXPECT_EQ(ask(VelkorSignerInfoObjectGetEncodeSignedAttrs, handle), 0x21010402);
}

// A stranger decides how many attributes there are. Were any step to walk the list from its head again for each
// attribute, this would take some 10^9 steps.
TEST(SignerInfo, WorkGrowsInStepWithTheAttributes) {
  constexpr int kStamps = 1 << 16;
  const auto started = std::chrono::steady_clock::now();
  const SignerInfo built, loaded;
  ASSERT_EQ(load(built, signerInfo(kDigest)), kDone);
  // What an archive time-stamp covers is put together by hand: the signed attributes, the octets
  // of the signature without a header, then type and values of each unsigned attribute without the
  // SEQUENCE around them.
  Bytes input = join({kDigest, hex("51 52")});
  for (const uint32_t number : {14, 21, 22, 23, 24}) {
    const Attribute part({1, 2, 840, 113549, 1, 9, 16, 2, number}, hex("05 00"));
    ASSERT_EQ(call(VelkorSignerInfoObjectAddUnsignedAttr, built, part), kDone);
    input = join({input, idAA(number), hex("31 02 05 00")});
  }
  const Attribute stamp({1, 2, 840, 113549, 1, 9, 16, 2, 27}, hex("04 01 41"));
  const Bytes stampContents = join({idAA(27), hex("31 03 04 01 41")});
  for (int i = 0; i < kStamps; ++i) {
    ASSERT_EQ(call(VelkorSignerInfoObjectAddUnsignedAttr, built, stamp), kDone);
    input.insert(input.end(), stampContents.begin(), stampContents.end());
  }
  // The second object gets its list by loading, the first by single additions, so both ways of
  // building it are measured.
  ASSERT_EQ(load(loaded, encodingOf(built)), kDone);
  for (VelkorSignerInfoObject* handle : std::initializer_list<VelkorSignerInfoObject*>{built, loaded}) {
    EXPECT_EQ(numberFrom(VelkorSignerInfoObjectCalUnsignedAttrs, handle), kStamps + 5);
    for (int i = 0; i < kStamps + 5; ++i) {
      VelkorAttribute* attribute = nullptr;
      ASSERT_EQ(call(VelkorSignerInfoObjectGetUnsignedAttr, handle, i, &attribute), kDone);
      // The first five are the time-stamp and the validation data; from index 5 on there are only
      // archive time-stamps, whose ninth arc is 27.
      if (i >= 5) {
        ASSERT_EQ(attribute->arcs[8], 27U);
      }
    }
    EXPECT_EQ(bytesOf(get(VelkorSignerInfoObjectGetSignatureTimeStampToken, handle)), hex("05 00"));
    // The stamps count from 0 to kStamps - 1, so kStamps asks for the input of one that would come
    // next, covering all 65536. At 13 + 5 = 18 octets each they make up more than a million
    // octets.
    const VelkorValue joined = itemAt(VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify, handle, kStamps);
    EXPECT_TRUE(bytesOf(joined) == input);
  }
  // The limit covers building, loading and reading. A steady clock keeps a change of the system
  // time out of the measurement.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace

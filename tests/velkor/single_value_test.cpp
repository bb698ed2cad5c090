/*
 * Puts three objects, each holding one value, through loading an encoding, setting a plain value,
 * and reading back either form. Every test creates its own handle, and what goes in through one
 * setter is read through both getters, so the two forms must agree. A refused load must leave the
 * earlier value in place. The status codes are part of what is checked: they differ by object and
 * by function, and where several arguments are bad they show which is tested first.
 */
#include "tests/support/velkor_calls.h"

namespace {

using ContentType = TestHandle<VelkorContentTypeObject, VelkorContentTypeObjectCreate, VelkorContentTypeObjectDestroy>;
using MessageDigest =
    TestHandle<VelkorMessageDigestObject, VelkorMessageDigestObjectCreate, VelkorMessageDigestObjectDestroy>;
using SigningTime = TestHandle<VelkorSigningTimeObject, VelkorSigningTimeObjectCreate, VelkorSigningTimeObjectDestroy>;

TEST(ContentType, LoadsAndWritesBackAndSurvivesAFailedLoad) {
  const ContentType handle;
  // The first octet after the header joins two arcs: 2A is 42 = 40 * 1 + 2. The next ones carry
  // seven bits each: 86 48 is 6 * 128 + 72 = 840, and 86 F7 0D is 113549.
  const Bytes data = hex("06 09 2A 86 48 86 F7 0D 01 07 01");
  // The FF behind the element is accepted but not kept, as the last comparison of this test shows.
  ASSERT_EQ(call(VelkorContentTypeObjectSetEncodedData, handle, Value(join({data, hex("FF")}))), kDone);
  // In order: no input, the wrong tag, an arc whose last octet 86 still announces another, and a
  // length of 1 in the long form 81 01 where DER demands the short one.
  for (const char* bad : {"", "04 01 2A", "06 02 2A 86", "06 81 01 2A"}) {
    EXPECT_EQ(call(VelkorContentTypeObjectSetEncodedData, handle, Value(hex(bad))), 0x21080202) << bad;
  }
  EXPECT_EQ(arcsOf(get(VelkorContentTypeObjectGetContentType, handle)), (Arcs{1, 2, 840, 113549, 1, 7, 1}));
  EXPECT_EQ(bytesOf(get(VelkorContentTypeObjectGetEncodedData, handle)), data);
}

TEST(ContentType, KeepsButDoesNotEncodeArcsThatWouldNotReadBack) {
  const ContentType handle;
  // No arcs and one arc cannot fill the first octet, which joins two. A root of 3 does not exist.
  // 1.40 would give 40 + 40 = 80, which reads back as 2.0. With 2.4294967216 the sum 80 +
  // 0xFFFFFFB0 is 2^32, one more than 32 bits hold.
  for (const Oid& arcs : {Oid{}, Oid{1}, Oid{3, 1}, Oid{1, 40}, Oid{2, 0xFFFFFFB0}}) {
    ASSERT_EQ(call(VelkorContentTypeObjectSetContentType, handle, arcs), kDone);
    EXPECT_EQ(arcsOf(get(VelkorContentTypeObjectGetContentType, handle)), arcs.arcs);
    EXPECT_EQ(ask(VelkorContentTypeObjectGetEncodedData, handle), 0x21080301);
  }
}

TEST(ContentType, ReportsBadArgumentsInOrder) {
  const ContentType handle;
  // Announces two arcs but has no array, unlike the empty identifier above, which the setter
  // accepts.
  const VelkorObjectIdentifier withoutArcs{2, nullptr};
  EXPECT_EQ(call(VelkorContentTypeObjectCreate, nullptr), 0x21080000);
  EXPECT_EQ(call(VelkorContentTypeObjectDestroy, nullptr), 0x21080100);
  expectArgumentCodes(VelkorContentTypeObjectSetEncodedData, handle, 0x21080200);
  expectArgumentCodes(VelkorContentTypeObjectGetEncodedData, handle, 0x21080300);
  // Needs a handle on which nothing was set. The code differs from the 0x21080301 given for arcs
  // that are held but cannot be encoded. The refused setter calls below store nothing either, so
  // the last getter still finds no value.
  EXPECT_EQ(ask(VelkorContentTypeObjectGetEncodedData, handle), 0x21080302);
  EXPECT_EQ(call(VelkorContentTypeObjectSetContentType, nullptr, nullptr), 0x21080400);
  EXPECT_EQ(call(VelkorContentTypeObjectSetContentType, handle, &withoutArcs), 0x21080401);
  expectArgumentCodes(VelkorContentTypeObjectGetContentType, handle, 0x21080500);
  EXPECT_EQ(ask(VelkorContentTypeObjectGetContentType, handle), 0x21080502);
}

TEST(MessageDigest, HoldsCopiesThatOutliveLaterValues) {
  const MessageDigest handle;
  ASSERT_EQ(call(VelkorMessageDigestObjectSetEncodedData, handle, Value(hex("04 03 01 02 03 FF"))), kDone);
  // 24 is the constructed form of an OCTET STRING, which BER allows and DER does not. The refusal
  // must keep 01 02 03 for the reads that follow.
  EXPECT_EQ(call(VelkorMessageDigestObjectSetEncodedData, handle, Value(hex("24 03 04 01 09"))), 0x21090202);
  // Both records are copied here, so they keep their old pointer and length while the handle moves
  // on. The comparisons at the end fail if a later set frees or overwrites the octets behind them.
  const VelkorValue loaded = get(VelkorMessageDigestObjectGetMessageDigest, handle);
  const VelkorValue encoded = get(VelkorMessageDigestObjectGetEncodedData, handle);
  // An empty digest is a value and not a missing one: it encodes as 04 00.
  ASSERT_EQ(call(VelkorMessageDigestObjectSetMessageDigest, handle, Value({})), kDone);
  EXPECT_EQ(bytesOf(get(VelkorMessageDigestObjectGetEncodedData, handle)), hex("04 00"));
  EXPECT_EQ(bytesOf(loaded), hex("01 02 03"));
  EXPECT_EQ(bytesOf(encoded), hex("04 03 01 02 03"));
}

TEST(MessageDigest, NeverReadsARecordThatCannotBeRead) {
  const MessageDigest handle;
  uint8_t octet = 0x04;
  // A negative length with a good pointer, then a positive length with no data. Both count as bad
  // arguments (0x21090201) and not as a malformed encoding (0x21090202).
  for (const VelkorValue unreadable : {VelkorValue{-1, &octet}, VelkorValue{2, nullptr}}) {
    EXPECT_EQ(call(VelkorMessageDigestObjectSetEncodedData, handle, &unreadable), 0x21090201);
    EXPECT_EQ(call(VelkorMessageDigestObjectSetMessageDigest, handle, &unreadable), 0x21090401);
  }
}

TEST(SigningTime, LoadsEitherTypeAndSurvivesAFailedLoad) {
  const SigningTime handle;
  const struct {
    int type;
    uint8_t tag;
    const char* text;
  } cases[] = {{1, 0x17, "240101120000Z"}, {2, 0x18, "20240101120000Z"}};
  const VelkorValue* first = nullptr;  // the handle's own record, which shows the later value too
  for (const auto& [type, tag, text] : cases) {
    const Bytes der = element(tag, {ascii(text)});
    ASSERT_EQ(call(VelkorSigningTimeObjectSetEncodedData, handle, Value(der)), kDone);
    // An INTEGER, and below it a UTCTime that announces five octets but has one. Both come after a
    // good load, so the getters must still give this round's value.
    EXPECT_EQ(call(VelkorSigningTimeObjectSetEncodedData, handle, Value(hex("02 01 05"))), 0x21020202);
    EXPECT_EQ(call(VelkorSigningTimeObjectSetEncodedData, handle, Value(hex("17 05 30"))), 0x21020202);
    int heldType = 0;
    VelkorValue* heldText = nullptr;
    ASSERT_EQ(call(VelkorSigningTimeObjectGetSigningTime, handle, &heldType, &heldText), kDone);
    EXPECT_EQ(heldType, type);
    EXPECT_EQ(bytesOf(*heldText), ascii(text));
    if (!first) first = heldText;
    EXPECT_EQ(bytesOf(*first), ascii(text));
    EXPECT_EQ(bytesOf(get(VelkorSigningTimeObjectGetEncodedData, handle)), der);
  }
}

TEST(SigningTime, ChecksTheTextAgainstItsTypeWhenEncoding) {
  const SigningTime handle;
  // The setter takes the text unchecked and the encoder judges it by type: the offset +0900 is
  // refused for type 2 but accepted for type 1.
  ASSERT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 2, Value(ascii("20240101120000+0900"))), kDone);
  EXPECT_EQ(ask(VelkorSigningTimeObjectGetEncodedData, handle), 0x21020302);
  ASSERT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 1, Value(ascii("240101120000+0900"))), kDone);
  EXPECT_EQ(ask(VelkorSigningTimeObjectGetEncodedData, handle), kDone);
}

TEST(SigningTime, ReportsBadArgumentsInOrder) {
  const SigningTime handle;
  int type = 0;
  VelkorValue* text = nullptr;
  const VelkorValue unreadable{-1, nullptr};
  EXPECT_EQ(call(VelkorSigningTimeObjectSetEncodedData, nullptr, nullptr), 0x21020200);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetEncodedData, handle, nullptr), 0x21020201);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetEncodedData, handle, &unreadable), 0x21020201);
  // No value is held yet either, so this also shows that the missing output argument is reported
  // before the missing value.
  EXPECT_EQ(call(VelkorSigningTimeObjectGetEncodedData, handle, nullptr), 0x21020301);
  EXPECT_EQ(ask(VelkorSigningTimeObjectGetEncodedData, handle), 0x21020300);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetSigningTime, nullptr, 3, nullptr), 0x21020400);
  // The type is checked before the text, although its code is the higher one: type 3 with no text
  // gives 0x21020402, and only a valid type lets 0x21020401 through.
  EXPECT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 3, nullptr), 0x21020402);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 1, nullptr), 0x21020401);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 1, &unreadable), 0x21020401);
  EXPECT_EQ(call(VelkorSigningTimeObjectSetSigningTime, handle, 3, &unreadable), 0x21020402);
  EXPECT_EQ(call(VelkorSigningTimeObjectGetSigningTime, handle, nullptr, nullptr), 0x21020502);
  EXPECT_EQ(call(VelkorSigningTimeObjectGetSigningTime, handle, &type, nullptr), 0x21020501);
  // With all arguments good, the empty handle is finally reported, which also proves that the
  // refused setters above stored nothing.
  EXPECT_EQ(call(VelkorSigningTimeObjectGetSigningTime, handle, &type, &text), 0x21020500);
}

}  // namespace

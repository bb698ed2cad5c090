/*
 * Feeds encoded TSTInfo structures to the library's message object and checks what it hands out,
 * or why it refuses them. Fields holds a valid encoding of the components; a test replaces some of
 * them, contentsOf and encode put them together, and Object loads the result into a fresh handle.
 * refusalOf reduces a load to its detail number, which drives the tables of accepted and refused
 * input. A handle takes one successful load, so each table row gets an Object of its own.
 */
#include <climits>

#include "prandel.h"
#include "tests/support/bytes.h"
#include "tests/support/error_record.h"

namespace {

// The kinds of prandel.h.
constexpr int kWrongState = 5;  // no TSTInfo yet, or one already
constexpr int kBadArgument = 7;
constexpr int kNoInput = 8;
constexpr int kNoTSTInfo = 0x2000000;

// The details of kNoTSTInfo.
constexpr uint32_t kNoSequence = 0x82100001;
constexpr uint32_t kMalformed = 0x82100002;
// Elements remain after the expected ones were read. Wrong order ends here too, because an
// optional component that comes too late is no longer looked for.
constexpr uint32_t kLeftOver = 0x83100001;
// A required element is absent, or one with another tag stands in its place.
constexpr uint32_t kMissing = 0x83100002;

const Bytes kSha256 = oid({2, 16, 840, 1, 101, 3, 4, 2, 1});
const Bytes kHash = repeat(hex("C3"), 32);

// 0x18 is the tag of GeneralizedTime. The text goes in unchecked, so that impossible times can be
// built as well.
Bytes timeOf(std::string_view text) { return element(0x18, {ascii(text)}); }

// Each member is whole elements.
struct Fields {
  // The defaults make a valid TSTInfo. An empty member leaves its component out altogether.
  Bytes version = hex("02 01 01");
  Bytes policy = oid({2, 999, 1});
  Bytes imprint = sequence({sequence({kSha256, hex("05 00")}), element(0x04, {kHash})});
  Bytes serialNumber = hex("02 01 2A");
  Bytes genTime = timeOf("20300102030405Z");
  Bytes rest;
};

Bytes contentsOf(const Fields& fields) {
  return join({fields.version, fields.policy, fields.imprint, fields.serialNumber, fields.genTime, fields.rest});
}

// The outer length is computed from the contents, so a changed component stays the one thing wrong
// with the encoding.
Bytes encode(const Fields& fields) { return sequence({contentsOf(fields)}); }

// Accuracy, ordering, nonce, tsa and extensions.
const Bytes kEveryOption =
    hex("30 0A 02 01 01 80 02 03 E7 81 01 01  01 01 FF  02 02 12 34"
        "A0 10 A4 0E 30 0C 31 0A 30 08 06 03 55 04 03 0C 01 41"
        "A1 14 30 07 06 02 2A 03 04 01 00 30 09 06 02 2A 04 01 01 FF 04 00");

// Owns one handle from creation to destruction. It cannot be copied, since a copy would destroy
// the same handle again.
class Object {
 public:
  // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
  // constructor does not allow.
  Object() { EXPECT_EQ(attempt(PrandelTSTInfoMsgObjectCreate, &handle_), kQuietSuccess); }
  Object(const Object&) = delete;
  ~Object() { EXPECT_EQ(attempt(PrandelTSTInfoMsgObjectDestroy, handle_), kQuietSuccess); }

  operator PrandelHandle() const { return handle_; }

  // The octets are gone when this returns.
  Outcome load(Bytes der) const {  // NOLINT(performance-unnecessary-value-param)
    // The view points into the by-value parameter, which dies with the call. A getter that still
    // relied on these octets would read freed memory.
    const auto value = viewOf<VelkorValue>(der);
    return attempt(PrandelTSTInfoMsgObjectSetPduDER, handle_, &value);
  }

 private:
  PrandelHandle handle_ = 0;
};

// The detail that the octets are refused with, or 0.
uint32_t refusalOf(const Bytes& der) {
  // The temporary object is destroyed at the end of this statement, so a refused load is also
  // followed by a checked destruction.
  const Outcome outcome = Object().load(der);
  if (outcome == kQuietSuccess) return 0;
  EXPECT_EQ(kindOf(outcome), kNoTSTInfo);
  return outcome.detail;
}

TEST(TSTInfo, HandsOutItsOwnCopyOfEachField) {
  const Object object;
  // The ten digits of the fraction must come back unshortened, and every optional component is
  // present behind genTime.
  ASSERT_EQ(object.load(encode({.genTime = timeOf("20300102030405.1234567890Z"), .rest = kEveryOption})),
            kQuietSuccess);

  char* genTime = nullptr;
  EXPECT_EQ(attempt(PrandelTSTInfoMsgObjectGetGenTime, object, &genTime), kQuietSuccess);
  EXPECT_STREQ(genTime, "20300102030405.1234567890Z");

  // The imprint is reached through a handle of its own, which the test does not destroy; it is
  // used while the TSTInfo object is alive.
  PrandelHandle imprint = 0;
  VelkorObjectIdentifier algorithm{};
  VelkorValue* hash = nullptr;
  ASSERT_EQ(attempt(PrandelTSTInfoMsgObjectGetMessageImprint, object, &imprint), kQuietSuccess);
  ASSERT_EQ(attempt(PrandelMessageImprintMsgObjectGetAlgorithmID, imprint, &algorithm.count, &algorithm.arcs),
            kQuietSuccess);
  ASSERT_EQ(attempt(PrandelMessageImprintMsgObjectGetHashedMessage, imprint, &hash), kQuietSuccess);
  EXPECT_EQ(arcsOf(algorithm), (Arcs{2, 16, 840, 1, 101, 3, 4, 2, 1}));
  EXPECT_EQ(bytesOf(*hash), kHash);
}

// A version beyond the range of int is clamped to the nearer end and not truncated: 01 00 00 00 01
// is 4294967297, whose low 32 bits would read as 1, but INT_MAX comes out.
TEST(TSTInfo, HandsOutAnyVersion) {
  const std::pair<const char*, int> cases[] = {
      {"02 01 01", 1},
      {"02 01 00", 0},
      {"02 01 FF", -1},
      {"02 04 12 34 56 78", 0x12345678},
      {"02 05 01 00 00 00 01", INT_MAX},
      {"02 05 FE 00 00 00 01", INT_MIN},
  };
  for (const auto& [encoding, expected] : cases) {
    const Object object;
    // No case expects 99, so a getter that leaves its output untouched is noticed.
    int version = 99;
    EXPECT_EQ(object.load(encode({.version = hex(encoding)})), kQuietSuccess) << encoding;
    EXPECT_EQ(attempt(PrandelTSTInfoMsgObjectGetVersion, object, &version), kQuietSuccess);
    EXPECT_EQ(version, expected);
  }
}

TEST(TSTInfo, AcceptsWhatAuthoritiesWrite) {
  // The policy under 2.25 begins with 0x69, which is 105 = 2 * 80 + 25; the next arc carries 3 in
  // its first octet and 18 groups of 7 bits behind it, which makes 128 bits, too many for any
  // ordinary integer. Serial number and nonce may have superfluous leading zeros, although the
  // version may not. Millis and micros may be 0.
  const std::pair<const char*, Fields> cases[] = {
      {"no optional component", {}},
      {"a policy under 2.25", {.policy = element(0x06, {hex("69 83"), repeat(hex("80"), 17), hex("01")})}},
      {"no parameters", {.imprint = sequence({sequence({kSha256}), element(0x04, {kHash})})}},
      {"a long serial number", {.serialNumber = element(0x02, {repeat(hex("7F"), 200)})}},
      {"a padded serial number", {.serialNumber = hex("02 03 00 00 01")}},
      {"an empty accuracy", {.rest = hex("30 00")}},
      {"an accuracy of zero", {.rest = hex("30 09 02 01 00 80 01 00 81 01 00")}},
      {"micros alone", {.rest = hex("30 03 81 01 05")}},
      {"ordering FALSE", {.rest = hex("01 01 00")}},
      {"a long negative nonce", {.rest = element(0x02, {repeat(hex("9A"), 64)})}},
      {"a padded nonce", {.rest = hex("02 03 00 00 01")}},
      {"a URI as the name", {.rest = hex("A0 03 86 01 41")}},
      {"critical FALSE", {.rest = hex("A1 0B 30 09 06 02 2A 03 01 01 00 04 00")}},
      {"no extension in the list", {.rest = hex("A1 00")}},
  };
  for (const auto& [why, fields] : cases) EXPECT_EQ(refusalOf(encode(fields)), 0U) << why;
}

TEST(TSTInfo, RefusesAMalformedComponent) {
  // Each pass wraps one more SEQUENCE around the empty one, which gives 65 levels. The decoder
  // must refuse such depth with an ordinary error.
  Bytes deepName = hex("30 00");
  for (int i = 0; i < 64; ++i) deepName = sequence({deepName});
  // The detail tells where reading stopped. A UTCTime or a hash in segments has the wrong tag, so
  // the expected element counts as missing. Micros before millis leaves the millis over, as the
  // nonce before ordering leaves the ordering over. In the overrun, 31 05 announces five octets
  // where none follow, although the lengths around it are right; so the inside of the name has to
  // be walked as well.
  const std::tuple<const char*, Fields, uint32_t> cases[] = {
      {"no version", {.version = {}}, kMissing},
      {"a padded version", {.version = hex("02 02 00 01")}, kMalformed},
      {"no policy", {.policy = {}}, kMissing},
      {"an empty policy", {.policy = hex("06 00")}, kMalformed},
      {"an unfinished arc", {.policy = hex("06 02 2A 81")}, kMalformed},
      {"a padded arc", {.policy = hex("06 03 2A 80 01")}, kMalformed},
      {"no imprint", {.imprint = {}}, kMissing},
      {"no algorithm", {.imprint = hex("30 05 30 00 04 01 00")}, kMissing},
      {"no hash", {.imprint = sequence({sequence({kSha256})})}, kMissing},
      {"two parameters", {.imprint = sequence({sequence({kSha256, hex("05 00 05 00")}), hex("04 00")})}, kLeftOver},
      {"two hashes", {.imprint = sequence({sequence({kSha256}), hex("04 00 04 00")})}, kLeftOver},
      {"a hash in segments", {.imprint = sequence({sequence({kSha256}), hex("24 03 04 01 00")})}, kMissing},
      {"no serial number", {.serialNumber = {}}, kMissing},
      {"an empty serial number", {.serialNumber = hex("02 00")}, kMalformed},
      {"a padded length", {.serialNumber = hex("02 81 01 2A")}, kMalformed},
      {"a UTCTime", {.genTime = element(0x17, {ascii("300102030405Z")})}, kMissing},
      {"1000 millis", {.rest = hex("30 04 80 02 03 E8")}, kMalformed},
      {"negative micros", {.rest = hex("30 03 81 01 FF")}, kMalformed},
      {"micros before millis", {.rest = hex("30 06 81 01 01 80 01 01")}, kLeftOver},
      {"a long BOOLEAN", {.rest = hex("01 02 FF FF")}, kMalformed},
      {"the nonce before ordering", {.rest = hex("02 01 01 01 01 FF")}, kLeftOver},
      {"an empty name", {.rest = hex("A0 00")}, kMalformed},
      {"no GeneralName", {.rest = hex("A0 02 30 00")}, kMalformed},
      {"two names", {.rest = hex("A0 04 82 00 82 00")}, kLeftOver},
      {"an overrun inside the name", {.rest = hex("A0 06 A4 04 30 02 31 05")}, kMalformed},
      {"a name nested too deep", {.rest = element(0xA0, {element(0xA4, {deepName})})}, kMalformed},
      {"no Extension", {.rest = hex("A1 02 05 00")}, kMissing},
      {"no extnValue", {.rest = hex("A1 06 30 04 06 02 2A 03")}, kMissing},
      {"two extnValues", {.rest = hex("A1 0A 30 08 06 02 2A 03 04 00 04 00")}, kLeftOver},
      {"an unknown component", {.rest = hex("A2 00")}, kLeftOver},
  };
  for (const auto& [why, fields, detail] : cases) EXPECT_EQ(refusalOf(encode(fields)), detail) << why;
}

TEST(TSTInfo, IsExactlyOneDerSequence) {
  // All three variants hold the same valid contents, so the refusal comes from the wrapping alone:
  // a SET, an indefinite length, and one octet behind the end.
  const Bytes contents = contentsOf({.rest = kEveryOption});
  EXPECT_EQ(refusalOf(setOf({contents})), kNoSequence);
  EXPECT_EQ(refusalOf(indefinite(0x30, {contents})), kMalformed);
  EXPECT_EQ(refusalOf(join({sequence({contents}), hex("00")})), kLeftOver);

  // It may end behind genTime, and behind each of the four optional components that are not the last.
  int complete = 0;
  // Every proper prefix gets a fitting outer length, so a cut passes only between whole elements.
  // The full contents are not tried here; with them the count would be 6.
  for (auto end = contents.begin(); end != contents.end(); ++end) {
    complete += refusalOf(sequence({Bytes(contents.begin(), end)})) == 0;
  }
  EXPECT_EQ(complete, 5);
}

TEST(TSTInfo, GenTimeIsARealMomentInOneForm) {
  // Trailing zeros in the fraction are accepted. 2000 is a leap year because 400 divides it, while
  // 2100 below is not. Second 60 passes at 23:59 but is refused at 03:04.
  for (const char* text : {"20300102030405.5Z", "20300102030405.500Z", "20300102030405.0Z", "20240229000000Z",
                           "20000229000000Z", "20161231235960Z"}) {
    EXPECT_EQ(refusalOf(encode({.genTime = timeOf(text)})), 0U) << text;
  }
  // Each text breaks one rule, such as a missing second, a missing Z, an offset in place of Z, a
  // point without digits, or a day that the month does not have.
  for (const char* text :
       {"", "Z", "203001020304Z", "20300102030405", "203001020304055", "20300102030405+0900", "20300102030405.Z",
        "20300102030405,5Z", "20300102030405.5xZ", "2030010203040 Z", "20301302030405Z", "20300431030405Z",
        "20230229000000Z", "21000229000000Z", "20300102240000Z", "20300102036005Z", "20300102030460Z"}) {
    EXPECT_EQ(refusalOf(encode({.genTime = timeOf(text)})), kMalformed) << text;
  }
}

TEST(TSTInfo, LoadsOnceAndOnlyWhole) {
  const Object object;
  int version = 99;
  // The unknown component comes last, behind a good version. Had the refused load kept what it
  // read up to there, the getter would succeed in the next step.
  EXPECT_EQ(kindOf(object.load(encode({.rest = hex("A2 00")}))), kNoTSTInfo);
  EXPECT_EQ(kindOf(attempt(PrandelTSTInfoMsgObjectGetVersion, object, &version)), kWrongState);
  EXPECT_EQ(version, 99);
  // The refusal left the object empty, so it can still be loaded. The version is 2 here to tell it
  // from the 1 of the second load, which must change nothing.
  EXPECT_EQ(object.load(encode({.version = hex("02 01 02")})), kQuietSuccess);
  EXPECT_EQ(kindOf(object.load(encode({}))), kWrongState);
  EXPECT_EQ(attempt(PrandelTSTInfoMsgObjectGetVersion, object, &version), kQuietSuccess);
  EXPECT_EQ(version, 2);
}

TEST(TSTInfo, RefusesMissingArguments) {
  const Object object;
  uint8_t octet = 0x30;
  // A zero length, a negative length and a null pointer all count as no input, which is a
  // different kind from a bad handle or output pointer.
  for (const VelkorValue& input : {VelkorValue{0, &octet}, VelkorValue{-1, &octet}, VelkorValue{1, nullptr}}) {
    EXPECT_EQ(kindOf(attempt(PrandelTSTInfoMsgObjectSetPduDER, object, &input)), kNoInput);
  }
  EXPECT_EQ(kindOf(attempt(PrandelTSTInfoMsgObjectSetPduDER, object, nullptr)), kNoInput);

  PrandelHandle imprint = 0;
  // The object has to be loaded first, or the getters could fail for its state before their
  // arguments matter.
  ASSERT_EQ(object.load(encode({})), kQuietSuccess);
  ASSERT_EQ(attempt(PrandelTSTInfoMsgObjectGetMessageImprint, object, &imprint), kQuietSuccess);
  int number;
  uint32_t* arcs;
  VelkorValue* hash;
  // A handle of 0 outranks the input: with both absent, SetPduDER reports the bad argument and not
  // the missing input.
  const Outcome outcomes[] = {
      attempt(PrandelTSTInfoMsgObjectCreate, nullptr),
      attempt(PrandelTSTInfoMsgObjectDestroy, 0),
      attempt(PrandelTSTInfoMsgObjectSetPduDER, 0, nullptr),
      attempt(PrandelTSTInfoMsgObjectGetVersion, 0, &number),
      attempt(PrandelTSTInfoMsgObjectGetGenTime, object, nullptr),
      attempt(PrandelMessageImprintMsgObjectGetAlgorithmID, 0, &number, &arcs),
      attempt(PrandelMessageImprintMsgObjectGetAlgorithmID, imprint, nullptr, &arcs),
      attempt(PrandelMessageImprintMsgObjectGetAlgorithmID, imprint, &number, nullptr),
      attempt(PrandelMessageImprintMsgObjectGetHashedMessage, 0, &hash),
      attempt(PrandelMessageImprintMsgObjectGetHashedMessage, imprint, nullptr),
  };
  // The pointer difference is the index of the failing call in the table.
  for (const Outcome& outcome : outcomes) EXPECT_EQ(kindOf(outcome), kBadArgument) << &outcome - outcomes;
}

}  // namespace

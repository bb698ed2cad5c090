/*
 * Checks the octets that two exports join as the input of an archive time-stamp, and the codes
 * they give when they cannot. A case is a string of letters: attributesOf() makes unsigned
 * attributes of it and signerWith() a whole SignerInfo, which is loaded into a handle, while
 * inputWith() builds the expected octets from a second string. Values and signed attributes go in
 * out of DER order and are expected in it, so a match shows that the export sorted them.
 */
#include "tests/velkor/cms_handles.h"

namespace {

using namespace cms;

constexpr auto forVerify = VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify;
constexpr auto forNext = VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp;

// Both encodings are equally long and first differ in the last arc, 4 against 5, so DER order puts
// the digest before the time.
const Bytes kDigest = attribute(pkcs9(4), hex("04 01 0D"));
const Bytes kTime = attribute(pkcs9(5), hex("17 01 30"));

// An attribute is written as one character. S is a signature time-stamp and A and B are archive time-stamps; in lower
// case they are of the second kind. 1 to 4 are the references and values, and x does not count.
Bytes typeOf(char name) {
  switch (name) {
    case 'S': return idAA(14);
    case 'A':
    case 'B': return idAA(27);
    case 's': return oid({1, 2, 392, 200011, 61, 1, 3, 1, 1});
    case 'a':
    case 'b': return oid({1, 2, 392, 200011, 61, 1, 3, 1, 2});
    case 'x': return idAA(25);
    // The digit counts on from 20, so '1' gives 21 and '4' gives 24.
    default: return idAA(20 + name - '0');
  }
}

// The letter is the content, 04 01 41 for 'A', so A and B differ although they share a type.
Bytes valueOf(char name) { return element(0x04, {Bytes(1, name)}); }

// The values of each attribute, and the signed attributes, come out of DER order.
Bytes attributesOf(std::string_view names) {
  Bytes attributes;
  for (const char name : names) {
    attributes = join({attributes, attribute(typeOf(name), join({hex("05 00"), valueOf(name)}))});
  }
  return attributes;
}

Bytes signerWith(std::string_view names, const Bytes& more = {}) {
  return signerInfo(join({kTime, kDigest}), join({attributesOf(names), more}));
}

// Type and value set follow each other without a SEQUENCE around them, in the order of the letters
// given.
Bytes inputWith(std::string_view names) {
  Bytes input = join({kDigest, kTime, hex("51 52")});
  for (const char name : names) input = join({input, typeOf(name), setOf({valueOf(name), hex("05 00")})});
  return input;
}

TEST(ArchiveInput, JoinsACompleteSetAndTheEarlierStamps) {
  const struct {
    const char* attributes;
    // How many archive time-stamps to take, in stored order; -1 takes them all. BS12A34 holds two,
    // so 1 takes B, 2 takes B and A, and 3 joins nothing.
    int index;
    const char* joined;
  } cases[] = {
      {"S1234", -1, "S1234"},  {"S1234", 0, "S1234"},    {"S1234", 1, nullptr},      {"4x1S32", -1, "S1234"},
      {"BS12A34", 0, "S1234"}, {"BS12A34", 1, "S1234B"}, {"BS12A34", 2, "S1234BA"},  {"BS12A34", -1, "S1234BA"},
      {"BS12A34", 3, nullptr}, {"s1234ab", 1, "s1234a"}, {"s1234ab", -1, "s1234ab"}, {"S1234a", -1, nullptr},
      {"S1234a", 0, "S1234"},  {"s1234A", 1, nullptr},   {"S1234Aa", 0, nullptr},    {"S1234s", -1, nullptr},
      {"SS1234", -1, nullptr}, {"1234", -1, nullptr},    {"S234", -1, nullptr},      {"S123", -1, nullptr},
      {"S11234", -1, nullptr}, {"", -1, nullptr},
  };
  const SignerInfo handle;
  for (const auto& [attributes, index, joined] : cases) {
    SCOPED_TRACE(testing::Message() << attributes << " at " << index);
    ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerWith(attributes))), kDone);
    // Starts as a pointer that is not null, so a null afterwards was written by the export.
    VelkorValue stale{};
    VelkorValue* input = &stale;
    ASSERT_EQ(call(forVerify, handle, index, &input), kDone);
    ASSERT_EQ(input != nullptr, joined != nullptr);
    if (joined) {
      EXPECT_EQ(bytesOf(*input), inputWith(joined));
    }
  }
}

TEST(ArchiveInput, OutlivesAReload) {
  const SignerInfo handle;
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerWith("S1234A"))), kDone);
  // get() copies the record but not the octets it points at, so the comparison below reads the
  // memory handed out before the reload.
  const VelkorValue input = get(forNext, handle);
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerInfo({}))), kDone);
  EXPECT_EQ(bytesOf(input), inputWith("S1234A"));
}

TEST(ArchiveInput, FailsForWhatItCannotEncode) {
  const SignerInfo handle;
  VelkorValue* input = nullptr;
  EXPECT_EQ(refusals(forNext, handle), handleFirst(0x21011F00));
  EXPECT_EQ(call(forVerify, nullptr, -2, nullptr), 0x21011F00);
  EXPECT_EQ(call(forVerify, handle, -2, nullptr), 0x21011F01);
  // Three faults at once show the order of the checks: handle, then output, then index.
  EXPECT_EQ(call(forVerify, handle, -2, &input), 0x21011F03);
  EXPECT_EQ(ask(forNext, handle), 0x21011F02);
  ASSERT_EQ(call(VelkorSignerInfoObjectAddSignedAttr, handle, Attribute({1, 2}, hex("05 00"))), kDone);
  EXPECT_EQ(ask(forNext, handle), 0x21011F02) << "no signature";
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerInfo({}, attributesOf("S1234")))), kDone);
  EXPECT_EQ(ask(forNext, handle), 0x21011F02) << "no signed attributes";

  // 30 80 opens an indefinite length, which BER allows and DER does not.
  const Bytes stampInBer = attribute(typeOf('A'), hex("30 80 00 00"));
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerWith("S1234", stampInBer))), kDone);
  EXPECT_EQ(ask(forNext, handle), 0x21011F02);
  // Index 0 takes no archive time-stamp, so the BER one does no harm.
  EXPECT_EQ(bytesOf(itemAt(forVerify, handle, 0)), inputWith("S1234"));

  // Signature time-stamps of both kinds end the walk before it reaches the stamp.
  ASSERT_EQ(call(VelkorSignerInfoObjectSetEncodedData, handle, Value(signerWith("Ss1234", stampInBer))), kDone);
  VelkorValue stale{};
  input = &stale;
  ASSERT_EQ(call(forNext, handle, &input), kDone);
  EXPECT_EQ(input, nullptr);
}

}  // namespace

/*
 * Converts hexadecimal serial numbers into octets and checks the codes for bad arguments and bad
 * digits.
 */
#include "tests/support/velkor_calls.h"

namespace {

TEST(SerialNumberText, BecomesBigEndianOctetsWithNothingAddedOrDropped) {
  const struct {
    const char* text;
    const char* octets;
  } cases[] = {
      {"", ""}, {"1", "01"}, {"abc", "0A BC"}, {"00FF", "00 FF"}, {"DEADbeef90", "DE AD BE EF 90"},
  };
  // An odd number of digits gets a zero in front, so "abc" becomes 0A BC, while leading zeros in
  // "00FF" stay.
  for (const auto& [text, octets] : cases) {
    VelkorValue* value = nullptr;
    ASSERT_EQ(call(VelkorUtilChangeSerialNumber, text, &value), kDone) << text;
    EXPECT_EQ(bytesOf(*value), hex(octets));
    EXPECT_EQ(VelkorUtilFreeVelkorValue(value), 1);
  }
}

TEST(SerialNumberText, RefusalsHandOutNothing) {
  VelkorValue* value = nullptr;
  EXPECT_EQ(call(VelkorUtilChangeSerialNumber, nullptr, nullptr), 0x210A0000);
  // The missing output is reported before the bad digit is looked at.
  EXPECT_EQ(call(VelkorUtilChangeSerialNumber, "g", nullptr), 0x210A0001);
  for (const char* text : {" 12", "12g", "0x1", "1\xC1"}) {
    EXPECT_EQ(call(VelkorUtilChangeSerialNumber, text, &value), 0x210A0002) << text;
  }
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(VelkorUtilFreeVelkorValue(nullptr), 1);
}

}  // namespace

/*
 * Tests equality of octet strings, object identifiers, bit strings and plain numbers. The tables
 * pair two values with the expected result and a reason that is printed on failure. Malformed
 * operands, with a negative length or with a count but no data, are expected to differ even from
 * themselves, so a match also says that both sides were well formed.
 */
#include "asn1/compare.h"

#include <gtest/gtest.h>

namespace {

// The arrays differ only in their third octet, so a length of 2 must hide the difference and a
// length of 3 must show it.
TEST(Comparison, OctetsAndArcsMatchOnlyInCountAndContents) {
  uint8_t a[] = {1, 2, 0};
  uint8_t b[] = {1, 2, 3};
  const struct {
    const char* why;
    Nolix_ByteString x, y;
    Nolix_Result expected;
  } octets[] = {
      {"the counted octets agree", {2, a}, {2, b}, Nolix_OK},
      {"empty, one without data", {0, a}, {0, nullptr}, Nolix_OK},
      {"last octet differs", {3, a}, {3, b}, Nolix_ErrDifferent},
      {"lengths differ", {2, a}, {3, a}, Nolix_ErrDifferent},
      {"no data", {1, nullptr}, {1, nullptr}, Nolix_ErrDifferent},
      {"negative length", {-1, a}, {-1, a}, Nolix_ErrDifferent},
  };
  for (const auto& [why, x, y, expected] : octets) EXPECT_EQ(Nolix_ASN1_CompareBigInteger(&x, &y), expected) << why;

  const uint32_t arcs[] = {1, 2, 840, 1};
  EXPECT_TRUE(equal({3, arcs}, objectIdentifier<1, 2, 840>));
  EXPECT_FALSE(equal({4, arcs}, objectIdentifier<1, 2, 840>));
  // The third arc differs from 840 only in its highest octet. A comparison that took the number of
  // arcs for a number of octets, or that looked at the low octets alone, would call these equal.
  EXPECT_FALSE(equal({3, arcs}, objectIdentifier<1, 2, 840 + (1 << 24)>));
}

// F0 and F7 differ in their low three bits. With 13 bits, five of the second octet count and those
// three are unused, so the strings match. With 14 bits the sixth bit counts, which is 0 in F0 and
// 1 in F7.
TEST(Comparison, OnlyTheBitsOfAStringCount) {
  uint8_t a[] = {0xAA, 0xF0};
  uint8_t b[] = {0xAA, 0xF7};
  uint8_t c[] = {0xAB, 0xF0};
  const struct {
    const char* why;
    Nolix_BitString x, y;
    Nolix_Result expected;
  } cases[] = {
      {"unused bits differ", {13, a}, {13, b}, Nolix_OK},
      {"empty, one without data", {0, nullptr}, {0, b}, Nolix_OK},
      {"last bit differs", {14, a}, {14, b}, Nolix_ErrDifferent},
      {"a whole octet differs", {16, a}, {16, c}, Nolix_ErrDifferent},
      {"the low bits of a whole last octet differ", {16, a}, {16, b}, Nolix_ErrDifferent},
      {"lengths differ", {12, a}, {13, a}, Nolix_ErrDifferent},
      {"second without data", {1, a}, {1, nullptr}, Nolix_ErrDifferent},
      {"first without data", {1, nullptr}, {1, a}, Nolix_ErrDifferent},
      {"negative length", {-1, a}, {-1, a}, Nolix_ErrDifferent},
  };
  for (const auto& [why, x, y, expected] : cases) EXPECT_EQ(Nolix_ASN1_CompareBitString(&x, &y), expected) << why;
}

TEST(Comparison, NumbersAreComparedByValueSoTwoTruesMayDiffer) {
  const uint8_t yes = 0x01, alsoYes = 0xFF, no = 0;
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&alsoYes, &alsoYes), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&yes, &alsoYes), Nolix_ErrDifferent);
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&no, &yes), Nolix_ErrDifferent);
  // Two variables hold -1, so that comparing the addresses instead of the numbers would fail.
  const int a = -1, b = -1, c = 1;
  EXPECT_EQ(Nolix_ASN1_CompareInteger(&a, &b), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_CompareInteger(&a, &c), Nolix_ErrDifferent);
}

}  // namespace

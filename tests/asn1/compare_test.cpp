#include "asn1/compare.h"

#include <gtest/gtest.h>

namespace {

TEST(Comparison, OctetsAndArcs) {
  uint8_t a[] = {1, 2, 0};
  uint8_t b[] = {1, 2, 3};
  const auto same = [](Nolix_ByteString x, Nolix_ByteString y) {
    return Nolix_ASN1_CompareBigInteger(&x, &y) == Nolix_OK;
  };
  EXPECT_TRUE(same({2, a}, {2, b}));
  EXPECT_TRUE(same({0, a}, {0, nullptr}));
  EXPECT_FALSE(same({3, a}, {3, b}));
  EXPECT_FALSE(same({2, a}, {3, a}));
  EXPECT_FALSE(same({1, nullptr}, {1, nullptr}));
  EXPECT_FALSE(same({-1, a}, {-1, a}));

  const uint32_t arcs[] = {1, 2, 840, 1};
  EXPECT_TRUE(equal({3, arcs}, objectIdentifier<1, 2, 840>));
  EXPECT_FALSE(equal({4, arcs}, objectIdentifier<1, 2, 840>));
  EXPECT_FALSE(equal({3, arcs}, objectIdentifier<1, 2, 840 + (1 << 24)>));
}

TEST(Comparison, OnlyTheBitsOfAStringCount) {
  uint8_t a[] = {0xAA, 0xF0};
  uint8_t b[] = {0xAA, 0xF7};
  uint8_t c[] = {0xAB, 0xF0};
  const auto compare = [](Nolix_BitString x, Nolix_BitString y) { return Nolix_ASN1_CompareBitString(&x, &y); };
  EXPECT_EQ(compare({13, a}, {13, b}), Nolix_OK);
  EXPECT_EQ(compare({0, nullptr}, {0, b}), Nolix_OK);
  EXPECT_EQ(compare({14, a}, {14, b}), Nolix_ErrDifferent);
  EXPECT_EQ(compare({16, a}, {16, c}), Nolix_ErrDifferent);
  EXPECT_EQ(compare({12, a}, {13, a}), Nolix_ErrDifferent);
  EXPECT_EQ(compare({1, a}, {1, nullptr}), Nolix_ErrDifferent);
  EXPECT_EQ(compare({1, nullptr}, {1, a}), Nolix_ErrDifferent);
  EXPECT_EQ(compare({-1, a}, {-1, a}), Nolix_ErrDifferent);
}

TEST(Comparison, NumbersAreTheSameOrNot) {
  const uint8_t yes = 0x01, alsoYes = 0xFF, no = 0;
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&alsoYes, &alsoYes), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&yes, &alsoYes), Nolix_ErrDifferent);
  EXPECT_EQ(Nolix_ASN1_CompareBoolean(&no, &yes), Nolix_ErrDifferent);
  const int a = -1, b = -1, c = 1;
  EXPECT_EQ(Nolix_ASN1_CompareInteger(&a, &b), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_CompareInteger(&a, &c), Nolix_ErrDifferent);
}

}  // namespace

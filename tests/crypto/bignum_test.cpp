/*
 * Checks the big numbers and their conversions against fixed results, most of them compared as
 * hexadecimal text, where a negative zero or a leading zero word would show. Functions with two
 * operands take the right-hand one first: the difference is second minus first, and the divisor
 * comes before the dividend. Failures are told apart by status: -1 for a size that cannot be had,
 * -2 for a zero divisor, -3 for a negative number where a word remainder is wanted, -4 for a
 * result that does not fit and -5 for malformed input. Several cases also require a refused
 * conversion to leave its output alone.
 */
#include <climits>

#include "crypto/bignum/conversion.h"
#include "tests/crypto/big.h"
#include "tests/support/bytes.h"

namespace {

TEST(BigNumber, GrowthKeepsABlockThatIsLargeEnoughAndRefusesAnImpossibleOne) {
  Big x("300000002");
  const uint32_t* block = x.magnitude.words;
  // The first argument is the index of the highest word, not a count. The number has two words, so
  // 0 and 1 both fit the block it has, and asking for less does not shrink it.
  EXPECT_EQ(Nolix_BN_MagGrow(0, &x.magnitude), block);
  EXPECT_EQ(Nolix_BN_MagGrow(1, &x.magnitude), block);
  EXPECT_EQ(x.text(), "300000002");

  // A highest index of UINT32_MAX means 2^32 words, a count that is 0 in 32 bits.
  EXPECT_EQ(Nolix_BN_MagGrow(UINT32_MAX, &x.magnitude), nullptr);
  // The number must still be usable after the refused growth.
  EXPECT_EQ(Nolix_BN_SetInt(-5, x), 0);
  // The result would need 2^32 + 1 bits. The failed shift leaves x without a block, although
  // SetInt had just given it one.
  EXPECT_EQ(Nolix_BN_ShiftLeft(Big("2"), x, UINT32_MAX), -1);
  EXPECT_EQ(x.magnitude.words, nullptr);
}

TEST(BigNumber, TakesTheSecondOperandMinusTheFirstAndNeverLeavesANegativeZero) {
  const struct {
    Big x, y;
    int order;
    const char *sum, *difference, *product;
  } cases[] = {
      {"5", "2", -1, "7", "-3", "A"},
      {"-5", "2", 1, "-3", "7", "-A"},
      {"-5", "-5", 0, "-A", "0", "19"},
      {"5", "-5", -1, "0", "-A", "-19"},
      {"-2", "-5", -1, "-7", "-3", "A"},
      {"0", "-7", -1, "-7", "-7", "0"},
      {"1", "FFFFFFFFFFFFFFFF", 1, "10000000000000000", "FFFFFFFFFFFFFFFE", "FFFFFFFFFFFFFFFF"},
      {"10000000000000000", "1", -1, "10000000000000001", "-FFFFFFFFFFFFFFFF", "10000000000000000"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", 0, "1FFFFFFFFFFFFFFFE", "0", "FFFFFFFFFFFFFFFE0000000000000001"},
  };
  for (const auto& [x, y, order, sum, difference, product] : cases) {
    SCOPED_TRACE(x.text() + ", " + y.text());
    // The order is that of y against x: for 5 and 2 it is -1, because 2 is the smaller, and the
    // difference is 2 - 5 = -3.
    EXPECT_EQ(Nolix_BN_Compare(x, y), order);
    EXPECT_EQ(resultOf(Nolix_BN_Add, x, y), sum);
    EXPECT_EQ(resultOf(Nolix_BN_Sub, x, y), difference);
    EXPECT_EQ(resultOf(Nolix_BN_Mul, x, y), product);
  }
  Big zero("0"), one("1");
  Nolix_BN_Negate(zero);
  Nolix_BN_Negate(one);
  // The two texts joined: 0, which negation must leave unsigned, and -1.
  EXPECT_EQ(zero.text() + one.text(), "0-1");
  Nolix_BN_Abs(one);
  EXPECT_EQ(one.text(), "1");
}

TEST(BigNumber, DivisionTruncatesTowardZero) {
  const struct {
    const char* why;
    Big d, x;
    const char *quotient, *remainder;
  } cases[] = {
      {"negative dividend", "2", "-7", "-3", "-1"},
      {"negative divisor", "-2", "7", "-3", "1"},
      {"no remainder", "-2", "-8", "4", "0"},
      {"shorter dividend", "100000000", "-7", "0", "-7"},
      {"add-back", "800000000000000000000001", "1000000000000000000000001", "1", "800000000000000000000000"},
      {"add-back, divisor not normalised", "10000000000000001", "30000000000000002", "2", "10000000000000000"},
      {"equal top words", "80000000FFFFFFFF", "80000000FFFFFFFE00000000", "FFFFFFFF", "7FFFFFFFFFFFFFFF"},
      {"two corrections", "80000000FFFFFFFF", "7FFFFFFF0000000000000000", "FFFFFFFC", "4FFFFFFFC"},
  };
  // The remainder takes the sign of the dividend: -7 = 2 * -3 - 1. The long cases aim at quotient
  // estimates made from leading words. In the first add-back case the estimate is 2, yet twice the
  // divisor is 2^96 + 2 and the dividend only 2^96 + 1, so the quotient is 1. In the last case
  // 7FFFFFFF00000000 / 80000000 gives FFFFFFFE, two more than the true FFFFFFFC.
  for (const auto& [why, d, x, quotient, remainder] : cases) {
    Big q;
    EXPECT_EQ(resultOf(Nolix_BN_DivMod, d, x, &q), remainder) << why;
    EXPECT_EQ(q.text(), quotient) << why;
    EXPECT_EQ(resultOf(Nolix_BN_Mod, d, x), remainder) << why;
  }
  Big q, r;
  EXPECT_EQ(Nolix_BN_DivMod(Big("0"), Big("7"), q, r), -2);
  EXPECT_EQ(Nolix_BN_Mod(Big("0"), Big("7"), r), -2);
}

TEST(BigNumber, BitsAreThoseOfTheMagnitude) {
  // The sign of x takes no part in And, Or and Xor: C and A give 8, E and 6 in the low word, and
  // the results are positive.
  const Big x("-F0000000C"), y("A");
  EXPECT_EQ(resultOf(Nolix_BN_And, x, y), "8");
  EXPECT_EQ(resultOf(Nolix_BN_Or, x, y), "F0000000E");
  EXPECT_EQ(resultOf(Nolix_BN_Xor, y, x), "F00000006");
  // The top words cancel, so the result must shrink to one word.
  EXPECT_EQ(resultOf(Nolix_BN_Xor, x, Big("F00000000")), "C");
  EXPECT_EQ(resultOf(Nolix_BN_ShiftLeft1, Big("-80000001")), "-100000002");
  // Shifting right drops the bit from the magnitude and so rounds toward zero; rounding down would
  // give -80000002.
  EXPECT_EQ(resultOf(Nolix_BN_ShiftRight1, Big("-100000003")), "-80000001");
  EXPECT_EQ(resultOf(Nolix_BN_ShiftRight1, Big("-1")), "0");
  EXPECT_EQ(Nolix_BN_BitLength(x), 36u);
  EXPECT_EQ(Nolix_BN_BitLength(Big("0")), 0u);
  EXPECT_EQ(Nolix_BN_TestBit(x, 35), 1);
  // Bit 67 has the same place within its word as bit 35, which is set, but its word lies above the
  // top one and must read as zero.
  EXPECT_EQ(Nolix_BN_TestBit(x, 67), 0);
}

TEST(BigNumber, AnIntOrAWordTakesPartLikeANumber) {
  const Big x("-100000003");
  // INT_MIN is the int whose magnitude, 80000000, is not an int itself.
  EXPECT_EQ(resultOf(Nolix_BN_SetInt, INT_MIN), "-80000000");
  EXPECT_EQ(resultOf(Nolix_BN_AddInt, INT_MIN, x), "-180000003");
  EXPECT_EQ(resultOf(Nolix_BN_SubInt, INT_MIN, x), "-80000003");
  EXPECT_EQ(resultOf(Nolix_BN_MulInt, -2, x), "200000006");
  // Bits of the magnitudes again: 6 and 3 share only the 2.
  EXPECT_EQ(resultOf(Nolix_BN_AndInt, -6, x), "2");
  EXPECT_EQ(resultOf(Nolix_BN_OrInt, -6, x), "100000007");
  EXPECT_EQ(resultOf(Nolix_BN_XorInt, -6, x), "100000005");
  EXPECT_EQ(Nolix_BN_CompareInt(-4, Big("-3")), 1);

  EXPECT_EQ(resultOf(Nolix_BN_SetWord, UINT32_MAX), "FFFFFFFF");
  // -100000003 + FFFFFFFF = -4, so the upper word vanishes.
  EXPECT_EQ(resultOf(Nolix_BN_AddWord, UINT32_MAX, x), "-4");
  EXPECT_EQ(resultOf(Nolix_BN_SubWord, 5, Big("3")), "-2");
  EXPECT_EQ(resultOf(Nolix_BN_MulWord, 0, x), "0");
  EXPECT_EQ(resultOf(Nolix_BN_AndWord, 0xFFFFFFFA, x), "2");
  EXPECT_EQ(resultOf(Nolix_BN_OrWord, 0xFFFFFFFA, x), "1FFFFFFFB");
  EXPECT_EQ(resultOf(Nolix_BN_XorWord, 0xFFFFFFFA, x), "1FFFFFFF9");
  EXPECT_EQ(Nolix_BN_CompareWord(0, x), -1);

  Big out;
  // -3 * 2^63 crosses into a third word. A shifted zero, by contrast, must stay a single word.
  EXPECT_EQ(Nolix_BN_SetIntShifted(-3, out, 63), 0);
  EXPECT_EQ(out.text(), "-18000000000000000");
  EXPECT_EQ(Nolix_BN_SetWordShifted(0, out, 64), 0);
  EXPECT_EQ(out.text(), "0");
}

TEST(BigNumber, DividesByAnIntOrAWord) {
  const Big negative("-100000003"), positive("100000003");
  Big q;
  int signedRest = 0;
  // -100000003 = 2 * -80000000 - 3, so the rest is negative like the dividend.
  EXPECT_EQ(Nolix_BN_DivModInt(INT_MIN, negative, q, &signedRest), 0);
  EXPECT_EQ(q.text(), "2");
  EXPECT_EQ(signedRest, -3);
  // The divisor's sign does not reach the rest: 4294967299 modulo 10 is 9.
  EXPECT_EQ(Nolix_BN_ModInt(-10, positive, &signedRest), 0);
  EXPECT_EQ(signedRest, 9);
  EXPECT_EQ(Nolix_BN_ModInt(0, positive, &signedRest), -2);

  uint32_t rest = 0;
  EXPECT_EQ(Nolix_BN_DivModWord(2, positive, q, &rest), 0);
  EXPECT_EQ(q.text(), "80000001");
  // 1FFFFFFFD - FFFFFFFF leaves FFFFFFFE, a rest too large for a signed int.
  EXPECT_EQ(Nolix_BN_ModWord(UINT32_MAX, Big("1FFFFFFFD"), &rest), 0);
  EXPECT_EQ(rest, 0xFFFFFFFE);
  // The number is negative as well, but the zero divisor decides the status.
  EXPECT_EQ(Nolix_BN_DivModWord(0, negative, q, &rest), -2);
  EXPECT_EQ(Nolix_BN_ModWord(2, negative, &rest), -3);
}

TEST(BigNumber, TheWordKernelsRunInPlace) {
  // Three words from the start, because the kernels below write into the block as it is.
  Big x("100000000000000000000000");
  Nolix_BigMagnitude* a = &x.magnitude;
  // 2 * 2^63 is 2^64, with its only set bit in the third word. Subtracting 1 borrows through both
  // lower words and drops the third; adding 3 carries back into it.
  Nolix_BN_MagSetWordShifted(2, a, 63);
  Nolix_BN_MagSubWord(1, a, a);
  EXPECT_EQ(x.text(), "FFFFFFFFFFFFFFFF");
  Nolix_BN_MagAddWord(3, a, a);
  EXPECT_EQ(x.text(), "10000000000000002");
  EXPECT_EQ(Nolix_BN_MagCompareWord(UINT32_MAX, a), 1);
}

TEST(BigNumber, TheOneBitShiftsMoveTheTopWord) {
  const struct {
    Big a;
    const char *left, *right;
  } cases[] = {
      {"0", "0", "0"},
      {"1", "2", "0"},
      {"80000000", "100000000", "40000000"},
      {"100000001", "200000002", "80000000"},
      {"FFFFFFFF00000000", "1FFFFFFFE00000000", "7FFFFFFF80000000"},
  };
  for (const auto& [a, left, right] : cases) {
    Big out;
    // Room for one more word than the operand has, since 80000000 doubles to 100000000.
    Nolix_BN_MagGrow(a.magnitude.top + 1, &out.magnitude);
    Nolix_BN_MagShiftLeft1(&a.magnitude, &out.magnitude);
    EXPECT_EQ(out.text(), left) << a.text();
    // The output still holds the doubled number, so a longer result from before must not leave its
    // top word behind.
    Nolix_BN_MagShiftRight1(&a.magnitude, &out.magnitude);
    EXPECT_EQ(out.text(), right) << a.text();
  }
}

TEST(BigNumberConversion, CIntegersFitUpToTheirLimits) {
  // Only the low 16 bits count: 1FFFF gives FFFF, and 18000 gives 8000, which as a signed short is
  // -8000.
  EXPECT_EQ(resultOf(Nolix_BN_FromUShort, 0x1FFFF), "FFFF");
  EXPECT_EQ(resultOf(Nolix_BN_FromShort, 0x18000), "-8000");
  EXPECT_EQ(resultOf(Nolix_BN_FromUInt, UINT32_MAX), "FFFFFFFF");
  EXPECT_EQ(resultOf(Nolix_BN_FromULong, UINT32_MAX), "FFFFFFFF");
  EXPECT_EQ(resultOf(Nolix_BN_FromInt, INT_MIN), "-80000000");
  EXPECT_EQ(resultOf(Nolix_BN_FromLong, -1), "-1");
  // The low word comes first, then the high one.
  EXPECT_EQ(resultOf(Nolix_BN_FromUInt64, 1, 0x80000000), "8000000000000001");
  EXPECT_EQ(resultOf(Nolix_BN_FromInt64, 0, 0x80000000), "-8000000000000000");
  EXPECT_EQ(resultOf(Nolix_BN_FromInt64, UINT32_MAX, UINT32_MAX), "-1");

  // Converts the last value that fits and then the first that does not, into the same output. T is
  // deduced from the function alone, so expected can be a braced list, with two words for the
  // 64-bit types.
  const auto expectLimit = []<typename T>(int (*convert)(const Nolix_BigNumber*, T*), const Big& limit,
                                          const Big& beyond, std::vector<std::type_identity_t<T>> expected) {
    // Filled with 7 so that a conversion which writes nothing cannot pass for one that wrote 0.
    std::vector<T> out(expected.size(), 7);
    EXPECT_EQ(convert(limit, out.data()), 0) << limit.text();
    EXPECT_EQ(convert(beyond, out.data()), -4) << beyond.text();
    EXPECT_EQ(out, expected);
  };
  expectLimit(Nolix_BN_ToUShort, "FFFF", "10000", {0xFFFF});
  expectLimit(Nolix_BN_ToUInt, "0", "-1", {0});
  expectLimit(Nolix_BN_ToULong, "FFFFFFFF", "100000000", {UINT32_MAX});
  expectLimit(Nolix_BN_ToUInt64, "FFFFFFFFFFFFFFFE", "10000000000000000", {0xFFFFFFFE, UINT32_MAX});
  // The negative range reaches one further: -8000 fits where 8000 does not.
  expectLimit(Nolix_BN_ToShort, "-8000", "8000", {-32768});
  expectLimit(Nolix_BN_ToInt, "7FFFFFFF", "80000000", {INT_MAX});
  expectLimit(Nolix_BN_ToLong, "-80000000", "-80000001", {INT_MIN});
  expectLimit(Nolix_BN_ToInt64, "-8000000000000000", "8000000000000000", {0, 0x80000000});
}

TEST(BigNumberConversion, ReadingTextSkipsWhatIsNoDigit) {
  const struct {
    const char* text;
    uint32_t radix;
    const char* value;
  } cases[] = {
      {"-0", 10, "0"},       {"", 10, "0"},          {"1x\xB2-2", 10, "C"},
      {"+z", 36, "23"},      {"-1021", 2, "-5"},     {"zzzzzZZZZZzzzz", 36, "14CE6B167F30FFFFFFF"},
      {"1", 1, "status -5"}, {"1", 37, "status -5"}, {"18446744073709551616", 10, "10000000000000000"},
  };
  // A sign counts only at the front: 1x\xB2-2 reads as 12. What is a digit depends on the radix,
  // so -1021 in radix 2 is -101, or -5. Letters count in either case, and fourteen of the largest
  // digit make 36^14 - 1. Text without digits is 0.
  for (const auto& [text, radix, value] : cases) {
    // Puts the output last, where resultOf passes it.
    const auto read = [](const char* t, uint32_t r, Big& x) { return Nolix_BN_FromString(t, x, r); };
    EXPECT_EQ(resultOf(read, text, radix), value) << text;
  }
  char digits[] = "-12";
  // The length includes the terminator, so -12 needs 4. Lengths 0, 1 and 3 end before it; the last
  // record has the right length but radix 1.
  Big x("5");
  for (const Nolix_BN_Text malformed :
       {Nolix_BN_Text{10, digits, 0}, {10, digits, 1}, {10, digits, 3}, {1, digits, 4}}) {
    EXPECT_EQ(Nolix_BN_FromRadixText(&malformed, x), -5) << malformed.length;
    EXPECT_EQ(x.text(), "5");
  }
}

TEST(BigNumberConversion, WritesTextOnlyWhereAllOfItFits) {
  const struct {
    Big x;
    uint32_t radix;
    std::string text;
  } cases[] = {{"-FF", 16, "-FF"}, {"0", 2, "0"}, {"24", 36, "10"}, {"10000000000000000", 10, "18446744073709551616"}};
  for (const auto& [x, radix, text] : cases) {
    std::string buffer(text.size() + 1, '#');
    // One short: the text would fit, but not its terminator.
    Nolix_BN_Text record{radix, buffer.data(), static_cast<uint32_t>(text.size())};
    EXPECT_EQ(Nolix_BN_ToRadixText(x, &record), -4);
    // Nothing may be written, not even the part that has room.
    EXPECT_EQ(buffer, std::string(text.size() + 1, '#'));
    ++record.length;
    EXPECT_EQ(Nolix_BN_ToRadixText(x, &record), 0);
    EXPECT_EQ(buffer, text + '\0');
    record.radix = 37;
    EXPECT_EQ(Nolix_BN_ToRadixText(x, &record), -5);
  }
}

TEST(BigNumberConversion, OctetsLoseTheirLeadingZeros) {
  const struct {
    const char* octets;
    int sign;
    const char *value, *written;
  } cases[] = {
      {"00 00 00 00 00 01 00", 0, "100", "01 00"},
      {"00 00", 1, "0", "00"},
      {"81 02 03 04", 1, "-81020304", "81 02 03 04"},
      {"01 02 03 04 05 06 07 08 09", 0, "10203040506070809", "01 02 03 04 05 06 07 08 09"},
  };
  for (const auto& [octets, sign, value, written] : cases) {
    // The output gets the size of the shortest form: seven octets with the value 100 come back as
    // two, while zero still takes one.
    Bytes input = hex(octets), output(hex(written).size());
    const auto inputSize = static_cast<uint32_t>(input.size()), outputSize = static_cast<uint32_t>(output.size());
    const Nolix_BN_Octets source{inputSize, input.data(), sign, inputSize};
    EXPECT_EQ(resultOf(Nolix_BN_FromOctets, &source), value);

    // 99 and 9 are values no successful call would leave here, so they show that the refused call
    // touches neither field.
    Nolix_BN_Octets target{99, output.data(), 9, outputSize - 1};
    EXPECT_EQ(Nolix_BN_ToOctets(Big(value), &target), -4);
    EXPECT_EQ(target.length, 99u);
    EXPECT_EQ(target.sign, 9);
    ++target.capacity;
    EXPECT_EQ(Nolix_BN_ToOctets(Big(value), &target), 0);
    EXPECT_EQ(bytesOf(target), hex(written));
    EXPECT_EQ(target.sign, value[0] == '-');
  }
  uint8_t data[2] = {1, 2};
  Big x("5");
  // In turn: no octets at all, a length above the capacity, and a sign that is neither 0 nor 1.
  for (const Nolix_BN_Octets malformed : {Nolix_BN_Octets{0, data, 0, 2}, {2, data, 0, 1}, {2, data, 2, 2}}) {
    EXPECT_EQ(Nolix_BN_FromOctets(&malformed, x), -5);
    EXPECT_EQ(x.text(), "5");
  }
}

}  // namespace

/*
 * Checks modular arithmetic on big numbers: sums, differences and products, three ways of
 * exponentiation, Montgomery reduction, Euclid's algorithm and Jacobi symbols. Numbers are written
 * in hexadecimal. Most results pass through resultOf, which gives either the number as text or
 * "status" with the code, so one string comparison covers success and refusal. The exponentiations
 * are held against known powers and then against each other on random operands.
 */
#include "crypto/bignum/modular.h"

#include "crypto/bignum/number_theory.h"
#include "tests/crypto/big.h"

namespace {

// Calls an operation as (a, b, out, m), with the window size behind for the exponentiations that
// take one.
template <typename Operation, typename... Window>
std::string modular(Operation operation, const Big& a, const Big& b, const Big& m, Window... window) {
  return resultOf([&](Big& out) { return operation(a, b, out, m, window...); });
}

TEST(Modular, WrapsAroundTheModulusAndRefusesOperandsOutsideIt) {
  // A sum equal to the modulus has to become 0: 4 + 3 = 7.
  EXPECT_EQ(modular(Nolix_BN_ModAdd, "4", "3", "7"), "0");
  // The first operand is taken from the second: 3 - 5 = -2, which is 5 modulo 7.
  EXPECT_EQ(modular(Nolix_BN_ModSub, "5", "3", "7"), "5");
  // 0 - 1 modulo 2^96, where the borrow runs through the whole number.
  EXPECT_EQ(modular(Nolix_BN_ModSub, "1", "0", "1000000000000000000000000"), "FFFFFFFFFFFFFFFFFFFFFFFF");
  EXPECT_EQ(modular(Nolix_BN_ModMul, "5", "3", "7"), "1");
  // Operands must lie from 0 to m - 1 and m must be positive; nothing is reduced beforehand.
  for (const auto operation : {Nolix_BN_ModAdd, Nolix_BN_ModSub, Nolix_BN_ModMul}) {
    EXPECT_EQ(modular(operation, "7", "1", "7"), "status -3");
    EXPECT_EQ(modular(operation, "1", "-1", "7"), "status -3");
    EXPECT_EQ(modular(operation, "1", "1", "-7"), "status -3");
    EXPECT_EQ(modular(operation, "0", "0", "0"), "status -3");
  }
}

// The edges have fixed answers: 0^0 is 1, anything modulo 1 is 0, and a base equal to the modulus
// is refused, not reduced.
TEST(Exponentiation, AllThreeGiveKnownPowers) {
  const struct {
    Big b, e, m;
    const char* power;
  } cases[] = {
      {"4", "D", "1F1", "1BD"},  // 4^13 = 445 (mod 497)
      {"0", "0", "7", "1"},
      {"5", "1", "7", "5"},
      {"5", "2", "7", "4"},
      {"0", "5", "1", "0"},
      {"3", "2", "9", "0"},
      // 2^127 - 1 is prime, and 2^(127 k + 3) is 8 there.
      {"123456789ABCDEF", "7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFE", "7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "1"},
      {"2", "7F00000003", "7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "8"},
      {"7", "2", "7", "status -3"},
      {"-1", "2", "7", "status -3"},
      {"1", "-2", "7", "status -3"},
      {"1", "2", "-7", "status -3"},
  };
  for (const auto& [b, e, m, power] : cases) {
    SCOPED_TRACE(b.text() + " ^ " + e.text());
    EXPECT_EQ(modular(Nolix_BN_ModExpBinary, b, e, m), power);
    EXPECT_EQ(modular(Nolix_BN_ModExpWindow, b, e, m, 5), power);
    EXPECT_EQ(modular(Nolix_BN_ModExpMont, b, e, m, 5), power);
  }
  // 3^5 = 243, which is 3 modulo 10. Montgomery's method needs a modulus without a common factor
  // with its power of two, so an even one is refused.
  EXPECT_EQ(modular(Nolix_BN_ModExpWindow, "3", "5", "A", 5), "3");
  EXPECT_EQ(modular(Nolix_BN_ModExpMont, "3", "5", "A", 5), "status -3");
  // An even modulus is reduced by division, and in 64-bit limbs this square needs the add-back step. From Python.
  const Big evenModulus("80000000000000000000000000000002FFFFFFFFFFFFFFFE");
  const Big base("7FFFFFFFFFFFFFFF8000000000000000D7539417A2605A03");
  const char* const square = "28AC6BE85D9FA5FE2928057B417A5B73C1A20B17F7678421";
  EXPECT_EQ(modular(Nolix_BN_ModExpWindow, base, "2", evenModulus, 5), square);
  EXPECT_EQ(modular(Nolix_BN_ModExpBinary, base, "2", evenModulus), square);
  // Windows go from 1 to 8. Sizes 0 and 9 are refused even with the exponent 0, where no window
  // would be needed.
  EXPECT_EQ(modular(Nolix_BN_ModExpWindow, "3", "0", "7", 0), "status -3");
  EXPECT_EQ(modular(Nolix_BN_ModExpMont, "3", "0", "7", 9), "status -3");
}

TEST(Exponentiation, EveryWindowAgreesWithSquareAndMultiply) {
  // The fixed seed gives the same operands in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (uint32_t i = 0; i < 400; ++i) {
    const Big m(randomWords(random, 1 + i % 25)), e(randomWords(random, 1 + i % 2));
    Big b;
    // The modulus comes first here. Reducing the random number makes it a valid base, as the
    // exponentiations refuse one that isn't below m. A modulus that can't be used is skipped.
    if (Nolix_BN_Mod(m, Big(randomWords(random, 25)), b) != 0) continue;
    ASSERT_EQ(modular(Nolix_BN_ModExpWindow, b, e, m, 1 + random() % 8), modular(Nolix_BN_ModExpBinary, b, e, m))
        << b.text() << " ^ " << e.text() << " mod " << m.text();
  }
}

TEST(MontgomeryReduction, DividesByR) {
  // Modulo m = 2^64 - 1, R is 1 and so is -1 / m mod 2^32.
  const Big m("FFFFFFFFFFFFFFFF");
  const struct {
    Big t;
    const char* reduced;
  } cases[] = {{"5", "5"}, {"FFFFFFFFFFFFFFFF", "0"}, {"FFFFFFFFFFFFFFFEFFFFFFFFFFFFFFFE", "FFFFFFFFFFFFFFFD"}};
  for (const auto& [value, reduced] : cases) {
    // The four words hold a value twice as long as m. Old content in t and out must not show in
    // the result.
    Big t(Words(4, 0xAAAAAAAA)), out(Words(2, 1), true);
    Nolix_BN_Copy(value, t);
    // As R is 1 modulo m, the result is t modulo m. The value m itself must come out as 0, and the
    // last one is twice m - 1, which leaves m - 2.
    Nolix_BN_MontgomeryReduce(t, out, m, 1);
    EXPECT_EQ(out.text(), reduced);
  }
}

TEST(Euclid, FindsInversesAndTellsWhereThereIsNone) {
  const struct {
    Big a, m;
    // Stays null where the numbers have a common factor and no inverse exists; the answer is then
    // the factor, as with 6 and 4.
    const char *gcd, *inverse = nullptr;
  } cases[] = {
      {"3", "7", "1", "5"},    {"A", "7", "1", "5"},    {"2", "7", "1", "4"},
      {"1", "7", "1", "1"},    {"5", "1", "1", "0"},    {"6", "4", "2"},
      {"7", "7", "status -2"}, {"0", "7", "status -3"}, {"3", "-7", "status -3"},
  };
  // Unlike the sums and products, a may exceed m: A is 10, or 3 modulo 7, and 3 x 5 = 15 leaves 1.
  for (const auto& [a, m, gcd, inverse] : cases) {
    Big found;
    EXPECT_EQ(resultOf(Nolix_BN_ModInverse, a, m, &found), gcd);
    EXPECT_TRUE(!inverse || found.text() == inverse) << a.text() << " mod " << m.text();
  }
  EXPECT_EQ(resultOf(Nolix_BN_Gcd, Big("2E"), Big("F0")), "2");
  EXPECT_EQ(resultOf(Nolix_BN_Gcd, Big("0"), Big("F0")), "status -3");
  EXPECT_EQ(resultOf(Nolix_BN_Gcd, Big("2E"), Big("-F0")), "status -3");
}

TEST(Euclid, GivesTheCoefficientsInTheOrderOfTheOperands) {
  const auto extended = [](const Big& a, const Big& b) {
    Big x, y, g;
    const int status = Nolix_BN_ExtendedGcd(a, b, x, y, g);
    return status == 0 ? x.text() + " " + y.text() + " " + g.text() : std::to_string(status);
  };
  // -9 x 240 + 47 x 46 = 2. Swapping the operands swaps the coefficients.
  EXPECT_EQ(extended("F0", "2E"), "-9 2F 2");
  EXPECT_EQ(extended("2E", "F0"), "2F -9 2");
  EXPECT_EQ(extended("3", "C"), "1 0 3");
  EXPECT_EQ(extended("3", "0"), "-2");
  EXPECT_EQ(extended("0", "5"), "-2");
  EXPECT_EQ(extended("-3", "5"), "-3");
  EXPECT_EQ(extended("3", "-5"), "-3");
}

TEST(Jacobi, GivesKnownSymbolsAndZeroForZeroOverOne) {
  const struct {
    int a, n, symbol;
  } cases[] = {
      {4, 5, 1}, {5, 9, 1}, {7, 11, -1}, {3, 9, 0}, {0, 1, 0}, {0, 7, 0}, {1, 1, 1}, {12, 5, -1}, {-1, 7, -1},
  };
  // The upper number may be negative or above n: 12 over 5 is 2 over 5, so -1. For 0 over 1 the
  // usual convention is 1, but the answer fixed here is 0.
  for (const auto& [a, n, symbol] : cases) EXPECT_EQ(Nolix_BN_Jacobi(a, n), symbol) << a << " | " << n;
}

}  // namespace

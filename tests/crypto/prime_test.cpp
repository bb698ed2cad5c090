/*
 * Checks the table of small primes, the two primality tests and the search that uses them. The
 * tests run on every odd number below 40000 against trial division, and the numbers that fool them
 * must be the known pseudoprimes. The searches run on prepared random octets, so the candidates
 * and the place where each search ends can be worked out by hand. Bounds and results are octet
 * strings with the highest octet first.
 */
#include "crypto/bignum/prime.h"

#include <numeric>

#include "crypto/bignum/primality.h"
#include "tests/crypto/big.h"
#include "tests/crypto/test_random.h"
#include "tests/support/bytes.h"

namespace {

// The prime, or the status where none is found.
int64_t search(TestRandom source, const char* low, const char* high, const Nolix_PrimeParameters& params) {
  const Bytes from = hex(low), to = hex(high);
  // Four octets more than the upper bound, the same excess as in a draw.
  Bytes out(to.size() + 4);
  const int count =
      Nolix_BN_GeneratePrime(&source, from.size(), from.data(), to.size(), to.data(), out.data(), &params);
  // Zero means that no prime was found and negative numbers are errors. A prime is positive, so
  // one return value can carry all three.
  if (count <= 0) return count;
  return std::accumulate(out.begin(), out.begin() + count, int64_t{}, [](int64_t x, uint8_t y) { return x << 8 | y; });
}

bool isOddPrime(int64_t n) {
  for (int64_t d = 3; d * d <= n; d += 2) {
    if (n % d == 0) return false;
  }
  return n > 1 && n % 2 == 1;
}

TEST(SmallPrimes, AreTheFirstOddPrimes) {
  EXPECT_EQ(Nolix_SmallPrimes.front(), 3u);
  EXPECT_EQ(Nolix_SmallPrimes.back(), 84047u);
  // The sum finds a changed entry between the two ends.
  EXPECT_EQ(std::accumulate(Nolix_SmallPrimes.begin(), Nolix_SmallPrimes.end(), 0u), 325674160u);
}

TEST(Primality, EachTestIsFooledByItsOwnPseudoprimesOnly) {
  Words foolMillerRabin, foolLucas;
  for (uint32_t n = 3; n < 40000; n += 2) {
    bool millerRabin = false, lucas = false;
    ASSERT_EQ(millerRabinTest(Big(Words{n}), Big("2"), &millerRabin), 0);
    ASSERT_EQ(lucasTest(Big(Words{n}), &lucas), 0);
    // The comparison works both ways, so a rejected prime would land in the list too.
    if (millerRabin != isOddPrime(n)) foolMillerRabin.push_back(n);
    if (lucas != isOddPrime(n)) foolLucas.push_back(n);
  }
  // With the fixed base 2, 2047 = 23 x 89 passes. No number is in both lists, so below 40000 the
  // two tests together are exact.
  EXPECT_EQ(foolMillerRabin, (Words{2047, 3277, 4033, 4681, 8321, 15841, 29341}));  // OEIS A001262
  // OEIS A217120, the Lucas pseudoprimes of Selfridge's D; a D on the way that shares a factor with n rejects it.
  EXPECT_EQ(foolLucas, (Words{323,   377,   1159,  1829,  3827,  5459,  5777,  9071,  9179,  10877, 11419,
                              11663, 13919, 14839, 16109, 16211, 18407, 18971, 19043, 22499, 23407, 24569,
                              25199, 25877, 26069, 27323, 32759, 34943, 35207, 39059, 39203, 39689}));

  bool passed = false;
  EXPECT_EQ(lucasTest(Big("7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"), &passed), 0);
  EXPECT_TRUE(passed);
  // No D has the Jacobi symbol -1 for a square, so without a check for squares the search for D
  // would run on until it met the huge factor.
  EXPECT_EQ(lucasTest(Big("3FFFFFFFFFFFFFFC000000000000001"), &passed), 0);  // (2^61 - 1)^2
  EXPECT_FALSE(passed);
}

TEST(PrimeSearch, CountsUpwardFromOneDrawAndStaysInItsRange) {
  // The first draw, four octets longer than the upper bound, is the distance from the lower bound.
  const struct {
    const char *why, *draw, *low, *high;
    // In order: the count of small primes to divide by, the Miller-Rabin rounds, the Lucas switch,
    // the search mode and the limit of candidates.
    Nolix_PrimeParameters params;
    int64_t result;
  } cases[] = {
      {"a table entry needs no test", "00 00 00 00 00", "02", "03", {10, 0, 0, 0, 1}, 3},
      {"one is no prime", "00 00 00 00 00", "00", "09", {0, 5, 1, 0, 9}, 3},
      {"the screen alone", "00 00 00 00 00", "72", "FF", {4, 0, 0, 2, 7}, 127},
      {"one candidate too few", "00 00 00 00 00", "72", "FF", {4, 0, 0, 0, 6}, 0},
      {"Miller-Rabin alone", "00 00 00 00 00", "72", "FF", {0, 9, 0, 0, 7}, 127},
      {"Lucas alone, past 121", "00 00 00 00 00", "72", "FF", {0, 0, 2, 0, 7}, 127},
      {"Lucas alone, past 5 x 7 x 37", "00 00 00 00 00 00", "05 0F", "05 FF", {0, 0, 1, 0, 2}, 1297},
      {"restart at the lower bound", "00 00 00 00 0A", "70", "7E", {9, 9, 0, 0, 9}, 113},
      {"no prime in the range", "", "72", "7E", {9, 9, 0, 0, 99}, 0},
      {"across 2^32", "00 00 00 00 00 00 00 00 00", "FF FF FF FC", "01 00 00 01 00", {8192, 0, 0, 0, 99}, 0x10000000F},
      {"each candidate drawn", "00 00 00 00 00 00 00 00 00 11", "72", "FF", {9, 0, 0, 1, 2}, 131},
      {"equal bounds", "", "05", "00 05", {1, 1, 0, 0, 1}, -3},
      {"empty bound", "", "", "05", {1, 1, 0, 0, 1}, -105},
      {"too many small primes", "", "02", "05", {8193, 1, 0, 0, 1}, -2},
      {"unknown Lucas switch", "", "02", "05", {1, 1, 3, 0, 1}, -2},
      {"unknown mode", "", "02", "05", {1, 1, 0, 3, 1}, -2},
  };
  for (const auto& [why, draw, low, high, params, result] : cases) {
    // From 72, which is 114, the odd candidates are 115, 117, 119, 121, 123, 125 and 127. The
    // prime is the seventh, so a limit of 6 gives 0. In the restart case 112 + 10 leads to 123 and
    // 125, then past the bound 126 and back to 113.
    EXPECT_EQ(search(TestRandom(hex(draw)), low, high, params), result) << why;
  }
}

TEST(PrimeSearch, GivesUpOnASourceThatIsOfNoUse) {
  const Nolix_PrimeParameters params{0, 1, 0, 0, 1};
  // A draw has five octets, and a distance of 1 is already too high for these bounds. After 99
  // such draws the hundredth may still succeed, but a hundred bad ones end the search.
  EXPECT_EQ(search(TestRandom(join({repeat(hex("00 00 00 00 01"), 99), Bytes(5)})), "03", "04", params), 3);
  EXPECT_EQ(search(TestRandom(repeat(hex("00 00 00 00 01"), 100)), "03", "04", params), -4) << "every draw is too high";
  // Five octets give the distance 0, and the other hundred are spent on bases.
  EXPECT_EQ(search(TestRandom(Bytes(105)), "03", "04", params), -4) << "every base is zero";
  TestRandom digest;
  digest.type = 0x010000;
  EXPECT_EQ(search(digest, "03", "04", params), -1);
  // Bounds and parameters are wrong as well, so -1 shows that the source is checked before them.
  EXPECT_EQ(search(digest, "04", "03", {kSmallPrimeCount + 1, 1, 3, 3, 1}), -1) << "the source is asked about first";
}

}  // namespace

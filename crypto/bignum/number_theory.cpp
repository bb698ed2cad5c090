/*
 * Runs one Euclidean loop for all three divisor functions, and computes the Jacobi symbol on plain
 * 32-bit words. The loop tracks the coefficient of its second operand alone. Nolix_BN_ModInverse
 * therefore passes the modulus first, and Nolix_BN_ExtendedGcd gets the other coefficient from a
 * division afterwards. Signs and zeros are refused before the loop, which divides by its second
 * operand at once.
 */
#include "crypto/bignum/number_theory.h"

#include <bit>
#include <utility>

namespace {

// g = gcd(a, b) for positive operands and, unless it is null, the coefficient with b * coefficient = g (mod a).
int euclid(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* g, Nolix_BigNumber* coefficient) {
  Nolix_BigNumber dividend{}, quotient{}, rest{}, previous{}, product{}, next{};
  const auto release = freeOnExit(&dividend, &quotient, &rest, &previous, &product, &next);
  NOLIX_TRY(Nolix_BN_Copy(a, &dividend));
  NOLIX_TRY(Nolix_BN_Copy(b, g));
  if (coefficient) {
    NOLIX_TRY(Nolix_BN_SetWord(0, &previous));
    NOLIX_TRY(Nolix_BN_SetWord(1, coefficient));
  }
  // Modulo a, b * previous = dividend and b * coefficient = g.
  for (;;) {
    NOLIX_TRY(Nolix_BN_DivMod(g, &dividend, &quotient, &rest));
    if (isZero(&rest)) return Nolix_OK;
    // The numbers rotate without copying: the divisor becomes the dividend, the remainder becomes
    // the divisor, and the old dividend lands in rest, where the next division overwrites it.
    std::swap(dividend, *g);
    std::swap(*g, rest);
    if (!coefficient) continue;
    NOLIX_TRY(Nolix_BN_Mul(&quotient, coefficient, &product));
    // next = previous - quotient * coefficient. For a = 7 and b = 3 the first quotient is 2, so
    // next = 0 - 2 * 1 = -2, and 3 * -2 = -6 is 1 modulo 7.
    NOLIX_TRY(Nolix_BN_Sub(&product, &previous, &next));
    std::swap(previous, *coefficient);
    std::swap(*coefficient, next);
  }
}

// (2 | n) is -1 for n = 3 or 5 (mod 8), and (-1 | n) for n = 3 (mod 4).
constexpr bool twoIsNonResidue(uint32_t n) { return ((n >> 1 ^ n >> 2) & 1) != 0; }
constexpr bool minusOneIsNonResidue(uint32_t n) { return (n >> 1 & 1) != 0; }

}  // namespace

int Nolix_BN_Gcd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out) {
  if (!isPositive(a) || !isPositive(b)) return Nolix_BN_ErrRange;
  return euclid(a, b, out, nullptr);
}

// Success does not mean that an inverse exists. With a common factor the answer is still Nolix_OK
// and a * inv = g (mod m), so the caller has to check that g is 1.
int Nolix_BN_ModInverse(const Nolix_BigNumber* a, const Nolix_BigNumber* m, Nolix_BigNumber* inv, Nolix_BigNumber* g) {
  if (!isPositive(a) || !isPositive(m)) return Nolix_BN_ErrRange;
  if (Nolix_BN_Compare(a, m) == 0) return Nolix_BN_ErrDivideByZero;
  Nolix_BigNumber coefficient{};
  const auto release = freeOnExit(&coefficient);
  NOLIX_TRY(euclid(m, a, g, &coefficient));
  // The coefficient is smaller than m in magnitude, so one addition is enough: for a = 3 and m =
  // 7, -2 becomes 5, and 3 * 5 = 15 is 1 modulo 7.
  return coefficient.sign ? Nolix_BN_Add(&coefficient, m, inv) : Nolix_BN_Copy(&coefficient, inv);
}

int Nolix_BN_ExtendedGcd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* x, Nolix_BigNumber* y,
                         Nolix_BigNumber* g) {
  if (isZero(a) || isZero(b)) return Nolix_BN_ErrDivideByZero;
  if (a->sign || b->sign) return Nolix_BN_ErrRange;
  Nolix_BigNumber product{}, difference{}, rest{};
  const auto release = freeOnExit(&product, &difference, &rest);
  NOLIX_TRY(euclid(a, b, g, y));
  NOLIX_TRY(Nolix_BN_Mul(b, y, &product));
  // This is g - b * y, a multiple of a, so the division leaves no remainder. For a = 7 and b = 3
  // it is 1 + 6 = 7, and x = 1.
  NOLIX_TRY(Nolix_BN_Sub(&product, g, &difference));
  return Nolix_BN_DivMod(a, &difference, x, &rest);
}

int Nolix_BN_Jacobi(int a, int n) {
  // Negating as unsigned gives 2^31 for the lowest int, where negating the int would overflow.
  uint32_t upper = a < 0 ? -static_cast<uint32_t>(a) : a;
  uint32_t lower = n;
  int symbol = a < 0 && minusOneIsNonResidue(lower) ? -1 : 1;
  while (upper != 0) {
    const int twos = std::countr_zero(upper);
    upper >>= twos;
    // Twos cancel in pairs, so only an odd number of them can change the symbol.
    if (twos % 2 != 0 && twoIsNonResidue(lower)) symbol = -symbol;
    if (upper == 1) return symbol;
    // Quadratic reciprocity.
    if (minusOneIsNonResidue(upper) && minusOneIsNonResidue(lower)) symbol = -symbol;
    std::swap(upper, lower);
    // lower is above 1 here, since an upper of 1 has returned already. For (7 | 15) both are 3
    // modulo 4, so the symbol turns to -1, and 15 % 7 = 1 ends the next pass with it.
    upper %= lower;
  }
  return 0;
}

#include "crypto/bignum/primality.h"

#include <utility>

#include "crypto/bignum/modular.h"
#include "crypto/bignum/number_theory.h"

namespace {

// Newton's iteration falls from above to the floor of the root, where the quotient is no longer below it.
int testSquare(const Nolix_BigNumber* n, bool* square) {
  Nolix_BigNumber root{}, quotient{}, rest{}, sum{};
  const auto release = freeOnExit(&root, &quotient, &rest, &sum);
  NOLIX_TRY(Nolix_BN_SetWordShifted(1, &root, Nolix_BN_BitLength(n) / 2 + 1));
  for (;;) {
    NOLIX_TRY(Nolix_BN_DivMod(&root, n, &quotient, &rest));
    if (Nolix_BN_Compare(&root, &quotient) >= 0) break;
    NOLIX_TRY(Nolix_BN_Add(&root, &quotient, &sum));
    NOLIX_TRY(Nolix_BN_ShiftRight1(&sum, &root));
  }
  *square = Nolix_BN_Compare(&root, &quotient) == 0 && isZero(&rest);
  return Nolix_OK;
}

// The first D of 5, -7, 9, -11, ... with (D | n) = -1, which a square does not have. As D = 1 (mod 4), that symbol is
// (n | |D|). A symbol of 0 on the way shows a factor that |D| shares with n; when |D| is below n, n is composite and
// the answer is 0 (FIPS 186-4, C.3.3).
int findDiscriminant(const Nolix_BigNumber* n) {
  constexpr int kFirst = 5;
  for (int c = kFirst, sign = 1;; c += 2, sign = -sign) {
    const int symbol = Nolix_BN_Jacobi(static_cast<int>(Nolix_BN_MagModWord(c, &n->magnitude)), c);
    if (symbol == -1) return sign * c;
    if (symbol == 0 && Nolix_BN_MagCompareWord(c, &n->magnitude) > 0) return 0;
  }
}

// out = (factor * a + b) / 2 mod n, as a value between -n and n. The output may be an operand.
int halveSum(int factor, const Nolix_BigNumber* a, const Nolix_BigNumber* b, const Nolix_BigNumber* n,
             Nolix_BigNumber* out) {
  Nolix_BigNumber sum{}, term{};
  const auto release = freeOnExit(&sum, &term);
  NOLIX_TRY(Nolix_BN_MulInt(factor, a, &term));
  NOLIX_TRY(Nolix_BN_Add(&term, b, &sum));
  if (isOdd(&sum)) {
    std::swap(sum, term);
    NOLIX_TRY(Nolix_BN_Add(&term, n, &sum));
  }
  NOLIX_TRY(Nolix_BN_ShiftRight1(&sum, &term));
  return Nolix_BN_Mod(n, &term, out);
}

}  // namespace

int millerRabinTest(const Nolix_BigNumber* candidate, const Nolix_BigNumber* base, bool* passed) {
  Nolix_BigNumber minusOne{}, oddPart{}, power{}, square{};
  const auto release = freeOnExit(&minusOne, &oddPart, &power, &square);
  NOLIX_TRY(Nolix_BN_SubWord(1, candidate, &minusOne));
  uint32_t twos = 1;
  while (!Nolix_BN_TestBit(&minusOne, twos)) ++twos;
  NOLIX_TRY(Nolix_BN_ShiftRight(&minusOne, &oddPart, twos));

  NOLIX_TRY(Nolix_BN_ModExpWindow(base, &oddPart, &power, candidate, kExponentWindow));
  *passed = Nolix_BN_CompareWord(1, &power) == 0 || Nolix_BN_Compare(&minusOne, &power) == 0;
  for (uint32_t i = 1; i < twos && !*passed; ++i) {
    NOLIX_TRY(Nolix_BN_ModSqr(&power, &square, candidate));
    std::swap(power, square);
    *passed = Nolix_BN_Compare(&minusOne, &power) == 0;
  }
  return Nolix_OK;
}

int lucasTest(const Nolix_BigNumber* candidate, bool* passed) {
  *passed = false;
  bool square;
  NOLIX_TRY(testSquare(candidate, &square));
  if (square) return Nolix_OK;
  const int discriminant = findDiscriminant(candidate);
  if (discriminant == 0) return Nolix_OK;

  Nolix_BigNumber index{}, u{}, v{}, uu{}, uv{}, vv{};
  const auto release = freeOnExit(&index, &u, &v, &uu, &uv, &vv);
  NOLIX_TRY(Nolix_BN_AddWord(1, candidate, &index));
  NOLIX_TRY(Nolix_BN_SetWord(1, &u));
  NOLIX_TRY(Nolix_BN_SetWord(1, &v));
  // u and v are the terms whose index is the bits of candidate + 1 above `bit`.
  for (uint32_t bit = Nolix_BN_BitLength(&index) - 1; bit-- > 0;) {
    NOLIX_TRY(Nolix_BN_Sqr(&u, &uu));
    NOLIX_TRY(Nolix_BN_Mul(&u, &v, &uv));
    NOLIX_TRY(Nolix_BN_Sqr(&v, &vv));
    NOLIX_TRY(halveSum(discriminant, &uu, &vv, candidate, &v));
    if (Nolix_BN_TestBit(&index, bit)) {
      NOLIX_TRY(halveSum(1, &uv, &v, candidate, &u));
      NOLIX_TRY(halveSum(discriminant, &uv, &v, candidate, &v));
    } else {
      NOLIX_TRY(Nolix_BN_Mod(candidate, &uv, &u));
    }
  }
  *passed = isZero(&u);
  return Nolix_OK;
}

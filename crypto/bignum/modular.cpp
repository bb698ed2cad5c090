/*
 * Adds, subtracts and multiplies modulo m: operands are checked first, a sum or difference is
 * corrected by m at most once, and a product is divided by m or, in Montgomery form, reduced
 * without division.
 */
#include "crypto/bignum/modular.h"

#include <algorithm>

#include "crypto/bignum/limbs.h"

int Nolix_BN_ModAdd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out,
                    const Nolix_BigNumber* m) {
  NOLIX_TRY(checkResidue(a, m));
  NOLIX_TRY(checkResidue(b, m));
  NOLIX_TRY(Nolix_BN_Add(a, b, out));
  // Operands below m sum to less than 2 * m, so one subtraction is enough: modulo 7, 5 + 6 = 11
  // becomes 4.
  if (Nolix_BN_Compare(m, out) >= 0) Nolix_BN_MagSub(&m->magnitude, &out->magnitude, &out->magnitude);
  return Nolix_OK;
}

int Nolix_BN_ModSub(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out,
                    const Nolix_BigNumber* m) {
  NOLIX_TRY(checkResidue(a, m));
  NOLIX_TRY(checkResidue(b, m));
  NOLIX_TRY(grow(out, m->magnitude.top + 1));
  NOLIX_TRY(Nolix_BN_Sub(a, b, out));
  // The magnitude is taken from m: modulo 7, -3 becomes 7 - 3 = 4.
  if (out->sign) Nolix_BN_MagSub(&out->magnitude, &m->magnitude, &out->magnitude);
  return settleSign(out, false);
}

int Nolix_BN_ModMul(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out,
                    const Nolix_BigNumber* m) {
  NOLIX_TRY(checkResidue(a, m));
  NOLIX_TRY(checkResidue(b, m));
  Nolix_BigNumber product{};
  const auto release = freeOnExit(&product);
  NOLIX_TRY(a == b ? Nolix_BN_Sqr(a, &product) : Nolix_BN_Mul(a, b, &product));
  return Nolix_BN_Mod(m, &product, out);
}

int Nolix_BN_ModSqr(const Nolix_BigNumber* a, Nolix_BigNumber* out, const Nolix_BigNumber* m) {
  return Nolix_BN_ModMul(a, a, out, m);
}

void Nolix_BN_MontgomeryReduce(Nolix_BigNumber* t, Nolix_BigNumber* out, const Nolix_BigNumber* m, uint32_t mInv) {
  const uint32_t count = m->magnitude.top + 1;
  uint32_t* const words = t->magnitude.words;
  // The reduction reads 2 * count words, so t needs that room and stale words above its top must
  // be 0. It overwrites the lower half, so t's value is lost.
  std::fill(words + t->magnitude.top + 1, words + 2 * count, 0);
  montgomeryReduce(words, m->magnitude.words, count, mInv, out->magnitude.words);
  trim(&out->magnitude, m->magnitude.top);
  settleSign(out, false);
}

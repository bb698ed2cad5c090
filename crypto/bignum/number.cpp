/*
 * Does signed arithmetic on top of the magnitude kernels, choosing operand order, room and sign
 * for them. An operation that fills a separate output first grows it, then runs the kernel, then
 * calls settleSign. That last step has to follow the kernel, because it looks at the finished
 * magnitude to keep zero from becoming negative. A top is the index of the highest word in use,
 * not a count, so each room asked for is an index too. When grow fails, the operation ends before
 * the kernel runs.
 */
#include "crypto/bignum/number.h"

#include <bit>
#include <utility>

namespace {

// y + |x|, or y - |x|.
int addSigned(const Nolix_BigNumber* x, bool xNegative, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  const bool yNegative = y->sign != 0;
  // The comparison looks at |y| - |x|, so of two equal magnitudes y counts as the larger. With
  // opposite signs they then subtract to zero, and settleSign drops the sign.
  const bool yIsLarger = Nolix_BN_MagCompare(&x->magnitude, &y->magnitude) >= 0;
  const Nolix_BigMagnitude* smaller = &(yIsLarger ? x : y)->magnitude;
  const Nolix_BigMagnitude* larger = &(yIsLarger ? y : x)->magnitude;
  // A carry out of the addition can need one word above the longer operand.
  NOLIX_TRY(grow(out, larger->top + 1));
  if (xNegative == yNegative) {
    Nolix_BN_MagAdd(smaller, larger, &out->magnitude);
  } else {
    Nolix_BN_MagSub(smaller, larger, &out->magnitude);
  }
  // The larger magnitude decides the sign. For Nolix_BN_Sub with x = 5 and y = 3, x takes part as
  // -5, the kernel writes 5 - 3 = 2, and the result is -2.
  return settleSign(out, yIsLarger ? yNegative : xNegative);
}

// The result has as many words as the operand with more of them, or for AND as the one with fewer.
template <auto kKernel>
int bitwise(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  // From here x has no more words than y, which the choice of room below relies on. The three
  // operations are symmetric, so the swap does not change the result.
  if (x->magnitude.top > y->magnitude.top) std::swap(x, y);
  NOLIX_TRY(grow(out, (kKernel == Nolix_BN_MagAnd ? x : y)->magnitude.top));
  kKernel(&x->magnitude, &y->magnitude, &out->magnitude);
  return settleSign(out, false);
}

}  // namespace

void Nolix_BN_Init(Nolix_BigNumber* x) { *x = {}; }

void Nolix_BN_Free(Nolix_BigNumber* x) {
  x->sign = 0;
  Nolix_BN_MagFree(&x->magnitude);
}

int Nolix_BN_Copy(const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  NOLIX_TRY(grow(out, x->magnitude.top));
  Nolix_BN_MagCopy(&x->magnitude, &out->magnitude);
  return settleSign(out, x->sign);
}

int Nolix_BN_Compare(const Nolix_BigNumber* x, const Nolix_BigNumber* y) {
  if (x->sign != y->sign) return x->sign ? 1 : -1;
  const int order = Nolix_BN_MagCompare(&x->magnitude, &y->magnitude);
  // Of two negative numbers the one with the larger magnitude is the lower: for x = -5 and y = -3
  // the magnitudes give a negative order, and the answer is positive.
  return x->sign ? -order : order;
}

void Nolix_BN_Abs(Nolix_BigNumber* x) { x->sign = 0; }
// settleSign keeps zero without a sign; a negative zero would compare as unequal to zero.
void Nolix_BN_Negate(Nolix_BigNumber* x) { settleSign(x, !x->sign); }

int Nolix_BN_Add(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  return addSigned(x, x->sign, y, out);
}

int Nolix_BN_Sub(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  return addSigned(x, !x->sign, y, out);
}

int Nolix_BN_Mul(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  // x.top + 1 words times y.top + 1 words fill at most x.top + y.top + 2 words, and this is the
  // index of the last one.
  NOLIX_TRY(grow(out, x->magnitude.top + y->magnitude.top + 1));
  Nolix_BN_MagMul(&x->magnitude, &y->magnitude, &out->magnitude);
  return settleSign(out, x->sign != y->sign);
}

int Nolix_BN_Sqr(const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  NOLIX_TRY(grow(out, 2 * x->magnitude.top + 1));
  Nolix_BN_MagSqr(&x->magnitude, &out->magnitude);
  return settleSign(out, false);
}

int Nolix_BN_DivMod(const Nolix_BigNumber* d, const Nolix_BigNumber* x, Nolix_BigNumber* q, Nolix_BigNumber* r) {
  if (isZero(d)) return Nolix_BN_ErrDivideByZero;
  NOLIX_TRY(grow(q, topAbove(&x->magnitude, d->magnitude.top)));
  NOLIX_TRY(grow(r, x->magnitude.top + 1));
  Nolix_BN_MagDivMod(&d->magnitude, &x->magnitude, &q->magnitude, &r->magnitude);
  // For d = 2 and x = -7 the magnitudes are 3 and 1, which become -3 and -1: 2 * -3 - 1 = -7.
  settleSign(q, x->sign != d->sign);
  return settleSign(r, x->sign);
}

int Nolix_BN_Mod(const Nolix_BigNumber* m, const Nolix_BigNumber* x, Nolix_BigNumber* r) {
  if (isZero(m)) return Nolix_BN_ErrDivideByZero;
  NOLIX_TRY(grow(r, x->magnitude.top + 1));
  Nolix_BN_MagMod(&m->magnitude, &x->magnitude, &r->magnitude);
  // The result can be negative: x = -7 and m = 5 give -2, not 3. A caller that needs a residue
  // from 0 up has to add m.
  return settleSign(r, x->sign);
}

int Nolix_BN_And(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  return bitwise<Nolix_BN_MagAnd>(x, y, out);
}

int Nolix_BN_Or(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  return bitwise<Nolix_BN_MagOr>(x, y, out);
}

int Nolix_BN_Xor(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out) {
  return bitwise<Nolix_BN_MagXor>(x, y, out);
}

int Nolix_BN_ShiftLeft(const Nolix_BigNumber* x, Nolix_BigNumber* out, uint32_t n) {
  // Whole words of the shift move the number up by n / kWordBits, and the remaining bits can spill
  // into one more word.
  NOLIX_TRY(grow(out, x->magnitude.top + n / kWordBits + 1));
  Nolix_BN_MagShiftLeft(&x->magnitude, &out->magnitude, n);
  return settleSign(out, x->sign);
}

int Nolix_BN_ShiftRight(const Nolix_BigNumber* x, Nolix_BigNumber* out, uint32_t n) {
  NOLIX_TRY(grow(out, topAbove(&x->magnitude, n / kWordBits)));
  Nolix_BN_MagShiftRight(&x->magnitude, &out->magnitude, n);
  // Only the magnitude is shifted, so a negative value is rounded toward zero: -3 shifted by one
  // gives -1, and -1 gives a zero without a sign.
  return settleSign(out, x->sign);
}

int Nolix_BN_ShiftLeft1(const Nolix_BigNumber* x, Nolix_BigNumber* out) { return Nolix_BN_ShiftLeft(x, out, 1); }
int Nolix_BN_ShiftRight1(const Nolix_BigNumber* x, Nolix_BigNumber* out) { return Nolix_BN_ShiftRight(x, out, 1); }

uint32_t Nolix_BN_BitLength(const Nolix_BigNumber* x) {
  const Nolix_BigMagnitude& a = x->magnitude;
  // Correct only while top is the highest nonzero word. 2^32 has top 1 and a top word of 1, which
  // gives 32 + 1 = 33; zero gives 0.
  return kWordBits * a.top + std::bit_width(a.words[a.top]);
}

int Nolix_BN_TestBit(const Nolix_BigNumber* x, uint32_t i) {
  const Nolix_BigMagnitude& a = x->magnitude;
  // The range is tested first so that no word above top is read; bits up there count as 0.
  return i / kWordBits <= a.top && (a.words[i / kWordBits] >> i % kWordBits & 1) != 0;
}

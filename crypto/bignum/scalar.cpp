// The operations whose first operand is an int or a word: it takes part as a number of one word on the stack.
#include <type_traits>

#include "crypto/bignum/number.h"

namespace {

// 64 bits hold an int and a word alike: the lowest int gets the magnitude 2^31, and a word keeps
// its full range without turning negative. The number refers to a local word, so it is valid only
// during the call, is passed as const and is not freed.
template <auto kOperation, typename... Arguments>
int withScalar(int64_t scalar, Arguments... arguments) {
  auto word = static_cast<uint32_t>(scalar < 0 ? -scalar : scalar);
  // With a top of 0 the one word is the whole magnitude, and a scalar of zero gets no sign.
  const Nolix_BigNumber number{scalar < 0, {0, &word, 0}};
  return kOperation(&number, arguments...);
}

// The quotient may be null. The remainder is below the divisor, so it fits the divisor's type.
template <typename Scalar>
int divideByScalar(const Nolix_BigNumber* d, const Nolix_BigNumber* x, Nolix_BigNumber* q, Scalar* rem) {
  if (isZero(d)) return Nolix_BN_ErrDivideByZero;
  // The remainder takes the sign of x, which an unsigned type cannot hold. This is refused before
  // anything is written.
  if (std::is_unsigned_v<Scalar> && x->sign) return Nolix_BN_ErrRange;
  // withScalar builds the divisor from one word, so this is all of |d|.
  const uint32_t w = d->magnitude.words[0];
  // Dividing by a whole number never makes the quotient longer than x.
  if (q) NOLIX_TRY(grow(q, x->magnitude.top));
  // int64_t holds any 32-bit remainder and also its negative.
  const int64_t rest = q ? Nolix_BN_MagDivWord(w, &x->magnitude, &q->magnitude) : Nolix_BN_MagModWord(w, &x->magnitude);
  *rem = static_cast<Scalar>(x->sign ? -rest : rest);
  // For -7 divided by 2 the kernel gives 3 and 1, which become -3 and -1.
  return q ? settleSign(q, x->sign != d->sign) : Nolix_OK;
}

}  // namespace

// Copying gives x a word of its own, as the one on the stack ends with the call.
int Nolix_BN_SetInt(int a, Nolix_BigNumber* x) { return withScalar<Nolix_BN_Copy>(a, x); }

int Nolix_BN_SetIntShifted(int a, Nolix_BigNumber* out, uint32_t n) {
  // a * 2^n with the sign of a: -3 and n = 4 give -48.
  return withScalar<Nolix_BN_ShiftLeft>(a, out, n);
}

// Positive when x is above a, since the scalar is the first operand.
int Nolix_BN_CompareInt(int a, const Nolix_BigNumber* x) { return withScalar<Nolix_BN_Compare>(a, x); }

int Nolix_BN_AddInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Add>(a, x, out);
}

int Nolix_BN_SubInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  // x - a, not a - x: a = 5 and x = 3 give -2.
  return withScalar<Nolix_BN_Sub>(a, x, out);
}

int Nolix_BN_MulInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Mul>(a, x, out);
}

int Nolix_BN_DivModInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* q, int* rem) {
  return withScalar<divideByScalar<int>>(a, x, q, rem);
}

int Nolix_BN_ModInt(int a, const Nolix_BigNumber* x, int* rem) {
  // The null quotient selects the remainder alone, and nothing is allocated.
  return withScalar<divideByScalar<int>>(a, x, nullptr, rem);
}

int Nolix_BN_AndInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  // Works on the bits of |a|, not on two's complement: a = -1 and x = 6 give 1 & 6 = 0, not 6.
  return withScalar<Nolix_BN_And>(a, x, out);
}

int Nolix_BN_OrInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) { return withScalar<Nolix_BN_Or>(a, x, out); }

int Nolix_BN_XorInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Xor>(a, x, out);
}

// w widens without a sign, so 4294967295 stays what it is instead of becoming -1.
int Nolix_BN_SetWord(uint32_t w, Nolix_BigNumber* x) { return withScalar<Nolix_BN_Copy>(w, x); }

int Nolix_BN_SetWordShifted(uint32_t w, Nolix_BigNumber* out, uint32_t n) {
  return withScalar<Nolix_BN_ShiftLeft>(w, out, n);
}

int Nolix_BN_CompareWord(uint32_t w, const Nolix_BigNumber* x) { return withScalar<Nolix_BN_Compare>(w, x); }

int Nolix_BN_AddWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Add>(w, x, out);
}

int Nolix_BN_SubWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  // x - w, which may be negative: w = 1 and x = 0 give -1.
  return withScalar<Nolix_BN_Sub>(w, x, out);
}

int Nolix_BN_MulWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Mul>(w, x, out);
}

int Nolix_BN_DivModWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* q, uint32_t* rem) {
  return withScalar<divideByScalar<uint32_t>>(w, x, q, rem);
}

int Nolix_BN_ModWord(uint32_t w, const Nolix_BigNumber* x, uint32_t* rem) {
  return withScalar<divideByScalar<uint32_t>>(w, x, nullptr, rem);
}

int Nolix_BN_AndWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  // AND is sized by its shorter operand, so one word of room is enough however long x is.
  return withScalar<Nolix_BN_And>(w, x, out);
}

int Nolix_BN_OrWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  // The higher words of x carry over and its sign is dropped: w = 1 and x = -4 give 5.
  return withScalar<Nolix_BN_Or>(w, x, out);
}

int Nolix_BN_XorWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out) {
  return withScalar<Nolix_BN_Xor>(w, x, out);
}

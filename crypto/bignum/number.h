// Signed integers of any size, on the C heap.
//
// An operation answers 0 or one of the codes below, and its output is none of its inputs. Every comparison and every
// subtraction computes the second operand minus the first, and the divisor comes first.
#pragma once

#include <cstdint>

#include "asn1/defer.h"
#include "asn1/result.h"
#include "crypto/bignum/magnitude.h"

inline constexpr int Nolix_BN_ErrNoMemory = -1;  // the output then holds no block
inline constexpr int Nolix_BN_ErrDivideByZero = -2;
inline constexpr int Nolix_BN_ErrRange = -3;
inline constexpr int Nolix_BN_ErrNoRoom = -4;
inline constexpr int Nolix_BN_ErrMalformed = -5;

// A status of the arithmetic as a layer with codes of its own passes it on: a failure e becomes e - 100.
inline constexpr int kPassedOnOffset = -100;
constexpr int passedOn(int status) { return status < 0 ? status + kPassedOnOffset : status; }

// A record that is initialised with {} is as Nolix_BN_Init leaves it: fit to be an output or to be freed.
struct Nolix_BigNumber {
  int sign;  // 1 for a negative value; zero is never negative
  Nolix_BigMagnitude magnitude;
};

void Nolix_BN_Init(Nolix_BigNumber* x);

// Zeroes the words and releases them. The number can be written again.
void Nolix_BN_Free(Nolix_BigNumber* x);

// The guard that frees local numbers:  Nolix_BigNumber a{}, b{};  const auto release = freeOnExit(&a, &b);
template <typename... Numbers>
[[nodiscard]] auto freeOnExit(Numbers*... numbers) {
  return Defer{[=] { (Nolix_BN_Free(numbers), ...); }};
}

constexpr bool isZero(const Nolix_BigNumber* x) { return isZero(&x->magnitude); }
constexpr bool isOdd(const Nolix_BigNumber* x) { return (x->magnitude.words[0] & 1) != 0; }
constexpr bool isPositive(const Nolix_BigNumber* x) { return x->sign == 0 && !isZero(x); }

// Nolix_BN_MagGrow with a status.
inline int grow(Nolix_BigNumber* x, uint32_t top) {
  return Nolix_BN_MagGrow(top, &x->magnitude) ? Nolix_OK : Nolix_BN_ErrNoMemory;
}

// The last step of an operation, once the magnitude is written.
constexpr int settleSign(Nolix_BigNumber* x, bool negative) {
  x->sign = negative && !isZero(x);
  return Nolix_OK;
}

int Nolix_BN_Copy(const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_Compare(const Nolix_BigNumber* x, const Nolix_BigNumber* y);
void Nolix_BN_Abs(Nolix_BigNumber* x);
void Nolix_BN_Negate(Nolix_BigNumber* x);

int Nolix_BN_Add(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_Sub(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_Mul(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_Sqr(const Nolix_BigNumber* x, Nolix_BigNumber* out);

// The quotient is truncated toward zero, so the remainder has the sign of x.
int Nolix_BN_DivMod(const Nolix_BigNumber* d, const Nolix_BigNumber* x, Nolix_BigNumber* q, Nolix_BigNumber* r);
int Nolix_BN_Mod(const Nolix_BigNumber* m, const Nolix_BigNumber* x, Nolix_BigNumber* r);

// Bits are those of the magnitude. A shift keeps the sign; AND, OR and XOR give a result that is not negative.
int Nolix_BN_And(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_Or(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_Xor(const Nolix_BigNumber* x, const Nolix_BigNumber* y, Nolix_BigNumber* out);
int Nolix_BN_ShiftLeft(const Nolix_BigNumber* x, Nolix_BigNumber* out, uint32_t n);
int Nolix_BN_ShiftRight(const Nolix_BigNumber* x, Nolix_BigNumber* out, uint32_t n);
int Nolix_BN_ShiftLeft1(const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_ShiftRight1(const Nolix_BigNumber* x, Nolix_BigNumber* out);
uint32_t Nolix_BN_BitLength(const Nolix_BigNumber* x);
int Nolix_BN_TestBit(const Nolix_BigNumber* x, uint32_t i);

// The same with an int as the first operand.
int Nolix_BN_SetInt(int a, Nolix_BigNumber* x);
int Nolix_BN_SetIntShifted(int a, Nolix_BigNumber* out, uint32_t n);
int Nolix_BN_CompareInt(int a, const Nolix_BigNumber* x);
int Nolix_BN_AddInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_SubInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_MulInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_DivModInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* q, int* rem);
int Nolix_BN_ModInt(int a, const Nolix_BigNumber* x, int* rem);
int Nolix_BN_AndInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_OrInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_XorInt(int a, const Nolix_BigNumber* x, Nolix_BigNumber* out);

// The same with an unsigned word. The two divisions answer -3 for a negative x.
int Nolix_BN_SetWord(uint32_t w, Nolix_BigNumber* x);
int Nolix_BN_SetWordShifted(uint32_t w, Nolix_BigNumber* out, uint32_t n);
int Nolix_BN_CompareWord(uint32_t w, const Nolix_BigNumber* x);
int Nolix_BN_AddWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_SubWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_MulWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_DivModWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* q, uint32_t* rem);
int Nolix_BN_ModWord(uint32_t w, const Nolix_BigNumber* x, uint32_t* rem);
int Nolix_BN_AndWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_OrWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);
int Nolix_BN_XorWord(uint32_t w, const Nolix_BigNumber* x, Nolix_BigNumber* out);

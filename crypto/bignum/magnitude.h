// Unsigned integers in 32-bit words, and the kernels that all the arithmetic is built on.
//
// A kernel never allocates and never fails: its caller has grown the output to the room that is named here (a highest
// word index), and the output is none of the inputs unless the kernel may run in place. Inputs and results are in
// normal form. Comparisons and subtractions compute the second operand minus the first, and the divisor comes first.
#pragma once

#include <cstdint>

inline constexpr uint32_t kWordBits = 32;

// In normal form words[top] is not 0, unless the value is zero, whose top is 0.
struct Nolix_BigMagnitude {
  uint32_t top;
  uint32_t* words;  // least significant first, in a heap block of capacity + 1; null before the first growth
  uint32_t capacity;
};

void Nolix_BN_MagInit(Nolix_BigMagnitude* a);

// Zeroes the block and releases it.
void Nolix_BN_MagFree(Nolix_BigMagnitude* a);

// Makes room for the words 0..n and sets top to n. A block that is large enough stays as it is; otherwise the value is
// lost. Answers the block, or null when the heap is exhausted, and then the magnitude holds none.
uint32_t* Nolix_BN_MagGrow(uint32_t n, Nolix_BigMagnitude* a);

constexpr bool isZero(const Nolix_BigMagnitude* a) { return a->top == 0 && a->words[0] == 0; }

// The top of what is left of a magnitude without its lowest words.
constexpr uint32_t topAbove(const Nolix_BigMagnitude* a, uint32_t words) { return a->top > words ? a->top - words : 0; }

// Brings a magnitude whose words 0..top are written into normal form.
constexpr void trim(Nolix_BigMagnitude* a, uint32_t top) {
  while (top > 0 && a->words[top] == 0) --top;
  a->top = top;
}

void Nolix_BN_MagCopy(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);
int Nolix_BN_MagCompare(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b);

// `a` has no more words than `b`. Room: b.top + 1. May run in place.
void Nolix_BN_MagAdd(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);

// b - a, where a <= b. Room: b.top. Answers the new top. May run in place.
uint32_t Nolix_BN_MagSub(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);

// Room: a.top + b.top + 1.
void Nolix_BN_MagMul(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);
void Nolix_BN_MagSqr(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);

// `d` is not zero. Room: x.top - d.top (at least 0) for the quotient, x.top + 1 for the remainder.
void Nolix_BN_MagDivMod(const Nolix_BigMagnitude* d, const Nolix_BigMagnitude* x, Nolix_BigMagnitude* q,
                        Nolix_BigMagnitude* r);
void Nolix_BN_MagMod(const Nolix_BigMagnitude* m, const Nolix_BigMagnitude* x, Nolix_BigMagnitude* r);

// `a` has no more words than `b`. Room: a.top for AND, b.top for the others.
void Nolix_BN_MagAnd(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);
void Nolix_BN_MagOr(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);
void Nolix_BN_MagXor(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out);

// Room: a.top + n / 32 + 1 to the left, a.top - n / 32 (at least 0) to the right.
void Nolix_BN_MagShiftLeft(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out, uint32_t n);
void Nolix_BN_MagShiftRight(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out, uint32_t n);
void Nolix_BN_MagShiftLeft1(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);
void Nolix_BN_MagShiftRight1(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);

// The same with one word as the first operand. All of them may run in place; the two divisions answer a mod w.
void Nolix_BN_MagSetWord(uint32_t w, Nolix_BigMagnitude* a);
void Nolix_BN_MagSetWordShifted(uint32_t w, Nolix_BigMagnitude* a, uint32_t n);
int Nolix_BN_MagCompareWord(uint32_t w, const Nolix_BigMagnitude* a);
void Nolix_BN_MagAddWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);
void Nolix_BN_MagSubWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);
void Nolix_BN_MagMulWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out);
uint32_t Nolix_BN_MagDivWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* q);
uint32_t Nolix_BN_MagModWord(uint32_t w, const Nolix_BigMagnitude* a);

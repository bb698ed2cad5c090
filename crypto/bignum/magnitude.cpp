/*
 * Stores unsigned big numbers and does their arithmetic word by word. A kernel writes its words
 * into a block grown beforehand, and trim then drops leading zero words and sets the top. The
 * loops over whole arrays come from limbs.h at 32 bits, and several one-word variants wrap their
 * word in a magnitude and run the general kernel.
 */
#include "crypto/bignum/magnitude.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "crypto/bignum/limbs.h"
#include "crypto/wipe.h"

namespace {

// Up to here a length in bits fits a word, and no sum of two tops wraps.
constexpr uint32_t kLargestTop = UINT32_MAX / kWordBits - 1;

size_t blockSize(uint32_t capacity) { return (size_t{capacity} + 1) * sizeof(uint32_t); }

// Ends a result of the words 0..top, with one word more if something was carried out of them.
void finish(Nolix_BigMagnitude* out, uint32_t top, uint32_t carry) {
  if (carry != 0) out->words[++top] = carry;
  trim(out, top);
}

// The words 0..top of the result, where those beyond a's are b's.
template <typename Operation>
void combine(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out, uint32_t top,
             Operation operation) {
  for (uint32_t i = 0; i <= top; ++i) out->words[i] = operation(i <= a->top ? a->words[i] : 0, b->words[i]);
  trim(out, top);
}

// Long division from the top word down. The rest stays below w, so each partial quotient fits a
// word: 2^32 / 3 gives 0 rest 1, then 1431655765 rest 1. Each word is read before its quotient is
// stored, so the quotient may overwrite a.
uint32_t divideByWord(uint32_t w, const Nolix_BigMagnitude* a, uint32_t* quotient) {
  uint32_t rest = 0;
  for (uint32_t i = a->top + 1; i-- > 0;) {
    const uint64_t head = joinLimbs(rest, a->words[i]);
    if (quotient) quotient[i] = static_cast<uint32_t>(head / w);
    rest = static_cast<uint32_t>(head % w);
  }
  return rest;
}

// The copy of x in r is reduced in place, using one spare word above x's top. An x with fewer
// words than d is already the remainder, and the quotient stays unwritten.
void divide(const Nolix_BigMagnitude* d, const Nolix_BigMagnitude* x, uint32_t* quotient, Nolix_BigMagnitude* r) {
  Nolix_BN_MagCopy(x, r);
  if (x->top < d->top) return;
  divideLimbs(d->words, d->top + 1, r->words, x->top + 1, quotient);
  trim(r, d->top);
}

}  // namespace

void Nolix_BN_MagInit(Nolix_BigMagnitude* a) { *a = {}; }

void Nolix_BN_MagFree(Nolix_BigMagnitude* a) {
  if (!a->words) return;
  // The words above the top may still hold part of an earlier value.
  wipe(a->words, blockSize(a->capacity));
  std::free(a->words);
  Nolix_BN_MagInit(a);
}

uint32_t* Nolix_BN_MagGrow(uint32_t n, Nolix_BigMagnitude* a) {
  if (!a->words || a->capacity < n) {
    // The old block goes before the size is checked, so an n beyond kLargestTop loses the value
    // too.
    Nolix_BN_MagFree(a);
    if (n > kLargestTop) return nullptr;
    a->words = static_cast<uint32_t*>(std::malloc(blockSize(n)));
    if (!a->words) return nullptr;
    a->capacity = n;
  }
  // The top may now cover stale or unwritten words; normal form returns only once a kernel has set
  // its result.
  a->top = n;
  return a->words;
}

void Nolix_BN_MagCopy(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  std::copy_n(a->words, a->top + 1, out->words);
  out->top = a->top;
}

int Nolix_BN_MagCompare(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b) {
  // This holds only in normal form: a leading zero word would make a smaller value look larger.
  if (a->top != b->top) return a->top < b->top ? 1 : -1;
  return compareLimbs(a->words, b->words, a->top + 1);
}

void Nolix_BN_MagAdd(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  uint32_t carry = addLimbs(a->words, b->words, out->words, a->top + 1);
  // The carry runs on through the words only b has: 1 + {0xffffffff, 0xffffffff} leaves two zero
  // words, and finish stores 1 in words[2].
  for (uint32_t i = a->top + 1; i <= b->top; ++i) carry = __builtin_add_overflow(b->words[i], carry, &out->words[i]);
  finish(out, b->top, carry);
}

uint32_t Nolix_BN_MagSub(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  auto borrow = subtractMultiple<uint32_t>(1, a->words, b->words, out->words, a->top + 1);
  // The borrow out of the last word is dropped, hence the condition a <= b.
  for (uint32_t i = a->top + 1; i <= b->top; ++i) borrow = __builtin_sub_overflow(b->words[i], borrow, &out->words[i]);
  trim(out, b->top);
  return out->top;
}

void Nolix_BN_MagMul(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  multiplyLimbs(a->words, a->top + 1, b->words, b->top + 1, out->words);
  trim(out, a->top + b->top + 1);
}

void Nolix_BN_MagSqr(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  squareLimbs(a->words, a->top + 1, out->words);
  trim(out, 2 * a->top + 1);
}

void Nolix_BN_MagDivMod(const Nolix_BigMagnitude* d, const Nolix_BigMagnitude* x, Nolix_BigMagnitude* q,
                        Nolix_BigMagnitude* r) {
  // Since divide writes no quotient when x has fewer words than d, the 0 must be there first; trim
  // then starts at word 0.
  Nolix_BN_MagSetWord(0, q);
  divide(d, x, q->words, r);
  trim(q, topAbove(x, d->top));
}

void Nolix_BN_MagMod(const Nolix_BigMagnitude* m, const Nolix_BigMagnitude* x, Nolix_BigMagnitude* r) {
  divide(m, x, nullptr, r);
}

void Nolix_BN_MagAnd(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  combine(a, b, out, a->top, std::bit_and<uint32_t>{});
}

void Nolix_BN_MagOr(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  combine(a, b, out, b->top, std::bit_or<uint32_t>{});
}

void Nolix_BN_MagXor(const Nolix_BigMagnitude* a, const Nolix_BigMagnitude* b, Nolix_BigMagnitude* out) {
  combine(a, b, out, b->top, std::bit_xor<uint32_t>{});
}

// Works upward and still needs a's word i - 1 for word i, so out must not be a. For 0x80000001 and
// n = 33, skipped and shift are both 1: the words are {0, 2}, and the carry of 1 becomes words[2].
void Nolix_BN_MagShiftLeft(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out, uint32_t n) {
  if (isZero(a)) return Nolix_BN_MagSetWord(0, out);
  const uint32_t skipped = n / kWordBits;
  const int shift = static_cast<int>(n % kWordBits);
  std::fill_n(out->words, skipped, 0);
  for (uint32_t i = 0; i <= a->top; ++i) out->words[skipped + i] = shiftedLimb(a->words, i, shift);
  finish(out, skipped + a->top, highLimb<uint32_t>(uint64_t{a->words[a->top]} << shift));
}

void Nolix_BN_MagShiftRight(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out, uint32_t n) {
  const uint32_t skipped = n / kWordBits;
  // Gives the result when n skips every word and the loop does not run. It would destroy an input
  // sharing the block.
  out->words[0] = 0;
  for (uint32_t i = skipped; i <= a->top; ++i) {
    // The next higher word supplies the bits that move down: {2, 1} shifted by 1 gives 0x80000001
    // and then 0, which trim drops.
    const uint64_t pair = joinLimbs(i < a->top ? a->words[i + 1] : 0, a->words[i]);
    out->words[i - skipped] = static_cast<uint32_t>(pair >> n % kWordBits);
  }
  trim(out, topAbove(a, skipped));
}

void Nolix_BN_MagShiftLeft1(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) { Nolix_BN_MagShiftLeft(a, out, 1); }

void Nolix_BN_MagShiftRight1(const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  Nolix_BN_MagShiftRight(a, out, 1);
}

void Nolix_BN_MagSetWord(uint32_t w, Nolix_BigMagnitude* a) {
  a->words[0] = w;
  a->top = 0;
}

void Nolix_BN_MagSetWordShifted(uint32_t w, Nolix_BigMagnitude* a, uint32_t n) {
  // A view of the parameter itself, with no heap block behind it, so it must never reach
  // Nolix_BN_MagGrow or Nolix_BN_MagFree.
  const Nolix_BigMagnitude word{0, &w, 0};
  Nolix_BN_MagShiftLeft(&word, a, n);
}

int Nolix_BN_MagCompareWord(uint32_t w, const Nolix_BigMagnitude* a) {
  const Nolix_BigMagnitude word{0, &w, 0};
  return Nolix_BN_MagCompare(&word, a);
}

void Nolix_BN_MagAddWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  const Nolix_BigMagnitude word{0, &w, 0};
  Nolix_BN_MagAdd(&word, a, out);
}

void Nolix_BN_MagSubWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  const Nolix_BigMagnitude word{0, &w, 0};
  Nolix_BN_MagSub(&word, a, out);
}

void Nolix_BN_MagMulWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* out) {
  uint32_t carry = 0;
  for (uint32_t i = 0; i <= a->top; ++i) {
    // At most (2^32 - 1)^2 + 2^32 - 1 = 2^64 - 2^32, so 64 bits hold it.
    const uint64_t product = uint64_t{w} * a->words[i] + carry;
    out->words[i] = static_cast<uint32_t>(product);
    carry = highLimb<uint32_t>(product);
  }
  finish(out, a->top, carry);
}

uint32_t Nolix_BN_MagDivWord(uint32_t w, const Nolix_BigMagnitude* a, Nolix_BigMagnitude* q) {
  const uint32_t rest = divideByWord(w, a, q->words);
  // The quotient's top word is 0 whenever a's top word is below w.
  trim(q, a->top);
  return rest;
}

uint32_t Nolix_BN_MagModWord(uint32_t w, const Nolix_BigMagnitude* a) { return divideByWord(w, a, nullptr); }

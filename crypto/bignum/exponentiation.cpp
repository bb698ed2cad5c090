// Powers modulo m. The sliding window works in the widest limbs, all in one heap block, and reduces by Montgomery's
// method wherever the modulus is odd: that is faster than dividing even for the 17 steps of e = 65537.
#include <algorithm>
#include <cstdlib>

#include "crypto/bignum/limbs.h"
#include "crypto/bignum/modular.h"
#include "crypto/wipe.h"

namespace {

using Limb = WidestLimb;

constexpr uint32_t kWordsPerLimb = kLimbBits<Limb> / kWordBits;
constexpr uint32_t kLargestWindow = 8;

// A residue x is held as x * R mod m in `count` limbs, where R is B^count for an odd modulus and 1 for an even one.
struct Ring {
  size_t count;
  const Limb* modulus;
  Limb inverse;   // -1 / m mod B, or 0 where there is none
  Limb* product;  // room for 2 * count + 1 limbs
};

// Newton's iteration doubles the number of correct bits, and an odd number is its own inverse modulo 8.
Limb negatedInverse(Limb m) {
  if (m % 2 == 0) return 0;
  Limb inverse = m;
  while (inverse * m != 1) inverse *= 2 - inverse * m;
  return -inverse;
}

void widen(const Nolix_BigNumber* x, Limb* out, size_t count) {
  std::fill_n(out, count, 0);
  for (uint32_t i = 0; i <= x->magnitude.top; ++i) {
    out[i / kWordsPerLimb] |= Limb{x->magnitude.words[i]} << i % kWordsPerLimb * kWordBits;
  }
}

int narrow(const Limb* limbs, uint32_t top, Nolix_BigNumber* out) {
  NOLIX_TRY(grow(out, top));
  for (uint32_t i = 0; i <= top; ++i) {
    out->magnitude.words[i] = static_cast<uint32_t>(limbs[i / kWordsPerLimb] >> i % kWordsPerLimb * kWordBits);
  }
  trim(&out->magnitude, top);
  return settleSign(out, false);
}

void takeRemainder(const Ring& ring, Limb* out) {
  divideLimbs<Limb>(ring.modulus, ring.count, ring.product, 2 * ring.count, nullptr);
  std::copy_n(ring.product, ring.count, out);
}

void enter(const Ring& ring, const Nolix_BigNumber* x, Limb* out) {
  if (ring.inverse == 0) return widen(x, out, ring.count);
  std::fill_n(ring.product, ring.count, 0);
  widen(x, ring.product + ring.count, ring.count);
  takeRemainder(ring, out);
}

// out = a * b / R mod m. The output may be an operand.
void multiply(const Ring& ring, const Limb* a, const Limb* b, Limb* out) {
  if (a == b) {
    squareLimbs(a, ring.count, ring.product);
  } else {
    multiplyLimbs(a, ring.count, b, ring.count, ring.product);
  }
  if (ring.inverse == 0) return takeRemainder(ring, out);
  montgomeryReduce(ring.product, ring.modulus, ring.count, ring.inverse, out);
}

// Cuts the bits of e above bit 0, from the top down, into single zeros and odd digits of at most `window` bits, and
// hands over each with its width.
template <typename Visitor>
void forEachWindow(const Nolix_BigNumber* e, uint32_t window, Visitor visit) {
  for (uint32_t high = Nolix_BN_BitLength(e) - 1; high > 0;) {
    uint32_t width = Nolix_BN_TestBit(e, high) ? std::min(window, high) : 1;
    while (width > 1 && !Nolix_BN_TestBit(e, high + 1 - width)) --width;
    uint32_t digit = 0;
    for (uint32_t i = 0; i < width; ++i) digit = 2 * digit + Nolix_BN_TestBit(e, high--);
    visit(digit, width);
  }
}

// power = b^e for e > 1. The table has room for the odd powers b, b^3, ... that the digits of e call for.
void raiseToPower(const Ring& ring, const Nolix_BigNumber* b, const Nolix_BigNumber* e, uint32_t window, Limb* table,
                  size_t entries, Limb* power) {
  const size_t count = ring.count;
  enter(ring, b, table);
  if (entries > 1) multiply(ring, table, table, power);
  for (size_t i = 1; i < entries; ++i) multiply(ring, table + (i - 1) * count, power, table + i * count);

  bool started = false;
  forEachWindow(e, window, [&](uint32_t digit, uint32_t width) {
    const Limb* const entry = table + digit / 2 * count;
    if (started) {
      for (uint32_t i = 0; i < width; ++i) multiply(ring, power, power, power);
      if (digit != 0) multiply(ring, power, entry, power);
    } else {
      std::copy_n(entry, count, power);
      started = true;
    }
  });

  // The factor for bit 0 is taken without its R, so the same step takes the R out of the result.
  Limb* const factor = table;
  if (isOdd(e)) {
    widen(b, factor, count);
  } else {
    std::fill_n(factor, count, 0);
    factor[0] = 1;
  }
  multiply(ring, power, power, power);
  multiply(ring, power, factor, power);
}

int checkOperands(const Nolix_BigNumber* b, const Nolix_BigNumber* e, const Nolix_BigNumber* m) {
  return e->sign ? Nolix_BN_ErrRange : checkResidue(b, m);
}

}  // namespace

int Nolix_BN_ModExpBinary(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                          const Nolix_BigNumber* m) {
  NOLIX_TRY(checkOperands(b, e, m));
  Nolix_BigNumber square{}, product{};
  const auto release = freeOnExit(&square, &product);
  NOLIX_TRY(Nolix_BN_Copy(b, &square));
  NOLIX_TRY(Nolix_BN_SetWord(1, out));
  for (uint32_t i = 0, length = Nolix_BN_BitLength(e); i < length; ++i) {
    if (Nolix_BN_TestBit(e, i)) {
      NOLIX_TRY(Nolix_BN_Mul(out, &square, &product));
      NOLIX_TRY(Nolix_BN_Mod(m, &product, out));
    }
    NOLIX_TRY(Nolix_BN_Sqr(&square, &product));
    NOLIX_TRY(Nolix_BN_Mod(m, &product, &square));
  }
  return Nolix_OK;
}

int Nolix_BN_ModExpWindow(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                          const Nolix_BigNumber* m, uint32_t window) {
  NOLIX_TRY(checkOperands(b, e, m));
  if (window < 1 || window > kLargestWindow) return Nolix_BN_ErrRange;
  if (isZero(e)) return Nolix_BN_SetWord(1, out);
  if (Nolix_BN_CompareWord(1, e) == 0) return Nolix_BN_Copy(b, out);

  size_t entries = 1;
  forEachWindow(e, window, [&](uint32_t digit, uint32_t) { entries = std::max<size_t>(entries, digit / 2 + 1); });

  // The block holds the table, the power, the modulus and, in three rows, the product.
  constexpr size_t kOtherRows = 5;
  const size_t count = m->magnitude.top / kWordsPerLimb + 1;
  const size_t rowSize = count * sizeof(Limb);
  auto* const table = static_cast<Limb*>(std::calloc(entries + kOtherRows, rowSize));
  if (!table) return Nolix_BN_ErrNoMemory;
  Defer release{[&] {
    wipe(table, (entries + kOtherRows) * rowSize);
    std::free(table);
  }};
  Limb* const power = table + entries * count;
  Limb* const modulus = power + count;
  widen(m, modulus, count);

  raiseToPower({count, modulus, negatedInverse(modulus[0]), modulus + count}, b, e, window, table, entries, power);
  return narrow(power, m->magnitude.top, out);
}

int Nolix_BN_ModExpMont(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                        const Nolix_BigNumber* m, uint32_t window) {
  return isOdd(m) ? Nolix_BN_ModExpWindow(b, e, out, m, window) : Nolix_BN_ErrRange;
}

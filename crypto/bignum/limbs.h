// The loops of the arithmetic, over arrays of limbs with the least significant first. They serve two widths: the
// 32-bit words of a magnitude, and the widest limb whose product the compiler has, in which powers are computed.
// B stands for 2^kLimbBits.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#ifdef __SIZEOF_INT128__
using WidestLimb = uint64_t;
using WidestProduct = __uint128_t;
#else
using WidestLimb = uint32_t;
using WidestProduct = uint64_t;
#endif

template <typename Limb>
using DoubleLimb = std::conditional_t<std::is_same_v<Limb, uint32_t>, uint64_t, WidestProduct>;

template <typename Limb>
inline constexpr int kLimbBits = std::numeric_limits<Limb>::digits;

template <typename Limb>
constexpr DoubleLimb<Limb> joinLimbs(Limb high, Limb low) {
  return DoubleLimb<Limb>{high} << kLimbBits<Limb> | low;
}

template <typename Limb>
constexpr Limb highLimb(DoubleLimb<Limb> value) {
  return static_cast<Limb>(value >> kLimbBits<Limb>);
}

// Limb i of a * 2^shift, for a shift below the width of a limb. Limbs below index 0 are zero.
template <typename Limb>
constexpr Limb shiftedLimb(const Limb* a, ptrdiff_t i, int shift) {
  return i < 0 ? 0 : highLimb<Limb>(joinLimbs<Limb>(a[i], i > 0 ? a[i - 1] : 0) << shift);
}

// The sign of b - a.
template <typename Limb>
int compareLimbs(const Limb* a, const Limb* b, size_t count) {
  for (size_t i = count; i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? 1 : -1;
  }
  return 0;
}

// out = a + b; answers the carry.
template <typename Limb>
Limb addLimbs(const Limb* a, const Limb* b, Limb* out, size_t count) {
  Limb carry = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto sum = DoubleLimb<Limb>{a[i]} + b[i] + carry;
    out[i] = static_cast<Limb>(sum);
    carry = highLimb<Limb>(sum);
  }
  return carry;
}

// out = b - factor * a; answers what is borrowed from the limb above.
template <typename Limb>
Limb subtractMultiple(Limb factor, const Limb* a, const Limb* b, Limb* out, size_t count) {
  Limb borrow = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto product = DoubleLimb<Limb>{factor} * a[i];
    Limb rest;
    const Limb high = highLimb<Limb>(product) + __builtin_sub_overflow(b[i], static_cast<Limb>(product), &rest);
    borrow = high + __builtin_sub_overflow(rest, borrow, &out[i]);
  }
  return borrow;
}

// A product is summed column by column, in three limbs.
template <typename Limb>
struct Column {
  DoubleLimb<Limb> low;
  Limb high;
};

template <typename Limb>
void addTo(Column<Limb>& sum, DoubleLimb<Limb> value) {
  sum.high += __builtin_add_overflow(sum.low, value, &sum.low);
}

// Adds up[0] * down[-1] + up[1] * down[-2] + ..., `count` products in all. Nearly all the time of a power is spent
// here, in runs so short that a call or a branch for each product would show.
template <typename Limb>
[[gnu::always_inline]] inline void addProducts(Column<Limb>& sum, const Limb* up, const Limb* down, size_t count) {
  constexpr int kStride = 4;
  const auto add = [&](int products) {
    for (int i = 0; i < products; ++i) addTo(sum, DoubleLimb<Limb>{*up++} * *--down);
  };
  if (count & 1) add(1);
  if (count & 2) add(2);
  for (count /= kStride; count > 0; --count) add(kStride);
}

// Answers the finished limb, and leaves the carry into the next column.
template <typename Limb>
Limb closeColumn(Column<Limb>& sum) {
  const auto finished = static_cast<Limb>(sum.low);
  sum = {joinLimbs(sum.high, highLimb<Limb>(sum.low)), 0};
  return finished;
}

// out = a * b, in aCount + bCount limbs.
template <typename Limb>
void multiplyLimbs(const Limb* a, size_t aCount, const Limb* b, size_t bCount, Limb* out) {
  Column<Limb> sum{};
  for (size_t k = 0; k < aCount + bCount - 1; ++k) {
    const size_t first = k < bCount ? 0 : k - bCount + 1;
    addProducts(sum, a + first, b + (k + 1 - first), std::min(k + 1, aCount) - first);
    out[k] = closeColumn(sum);
  }
  out[aCount + bCount - 1] = closeColumn(sum);
}

// out = a * a, in 2 * count limbs. Each product of two different limbs is computed once and doubled.
template <typename Limb>
void squareLimbs(const Limb* a, size_t count, Limb* out) {
  Column<Limb> sum{};
  for (size_t k = 0; k < 2 * count - 1; ++k) {
    const size_t first = k < count ? 0 : k - count + 1;
    Column<Limb> half{};
    addProducts(half, a + first, a + (k + 1 - first), (k + 1) / 2 - first);
    sum.high += 2 * half.high;
    addTo(sum, half.low);
    addTo(sum, half.low);
    if (k % 2 == 0) addTo(sum, DoubleLimb<Limb>{a[k / 2]} * a[k / 2]);
    out[k] = closeColumn(sum);
  }
  out[2 * count - 1] = closeColumn(sum);
}

// out = t / B^count mod m, for a t of 2 * count limbs that is below m * B^count; inverse = -1 / m mod B.
// The limbs of the multiple of m that clears the lower half of t take the place of that half.
template <typename Limb>
void montgomeryReduce(Limb* t, const Limb* m, size_t count, Limb inverse, Limb* out) {
  Column<Limb> sum{};
  for (size_t k = 0; k < count; ++k) {
    addTo(sum, t[k]);
    addProducts(sum, t, m + k + 1, k);
    t[k] = static_cast<Limb>(sum.low) * inverse;
    addTo(sum, DoubleLimb<Limb>{t[k]} * m[0]);
    closeColumn(sum);
  }
  for (size_t k = 0; k < count; ++k) {
    addTo(sum, t[count + k]);
    addProducts(sum, t + k + 1, m + count, count - 1 - k);
    out[k] = closeColumn(sum);
  }
  // The value is below 2 * m.
  if (sum.low != 0 || compareLimbs(m, out, count) >= 0) subtractMultiple<Limb>(1, m, out, out, count);
}

// Step D3 below: the quotient of three limbs by two, of which d1 has its top bit set, but at most B - 1.
template <typename Limb>
Limb estimateQuotient(Limb x2, Limb x1, Limb x0, Limb d1, Limb d0) {
  constexpr Limb kMax = std::numeric_limits<Limb>::max();
  const auto head = joinLimbs(x2, x1);
  Limb guess = x2 < d1 ? static_cast<Limb>(head / d1) : kMax;
  auto rest = head - DoubleLimb<Limb>{guess} * d1;
  for (; rest <= kMax && DoubleLimb<Limb>{guess} * d0 > joinLimbs(static_cast<Limb>(rest), x0); rest += d1) --guess;
  return guess;
}

// Algorithm D of Knuth, The Art of Computer Programming, 4.3.1. Only the limbs that the estimate looks at are
// normalised, so the divisor is never written.
//
// The top limb of d is not 0, xCount is at least dCount, and x has room for one limb more. The remainder is left in
// its first dCount limbs. The quotient, unless it is null, gets xCount - dCount + 1.
template <typename Limb>
void divideLimbs(const Limb* d, size_t dCount, Limb* x, size_t xCount, Limb* quotient) {
  const auto n = static_cast<ptrdiff_t>(dCount);
  const int shift = std::countl_zero(d[n - 1]);
  const Limb d1 = shiftedLimb(d, n - 1, shift);
  const Limb d0 = shiftedLimb(d, n - 2, shift);
  x[xCount] = 0;
  for (auto j = static_cast<ptrdiff_t>(xCount - dCount); j >= 0; --j) {
    // The limbs j..j+n of x are below d * B, and the guess is right or one too large.
    Limb guess = estimateQuotient(shiftedLimb(x, j + n, shift), shiftedLimb(x, j + n - 1, shift),
                                  shiftedLimb(x, j + n - 2, shift), d1, d0);
    if (subtractMultiple(guess, d, x + j, x + j, dCount) > x[j + n]) {
      addLimbs(d, x + j, x + j, dCount);
      --guess;
    }
    if (quotient) quotient[j] = guess;
  }
}

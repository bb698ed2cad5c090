// Each constant is the start of the fractional part of a prime's square or cube root. The compiler works them out.
#include "crypto/digest/sha2_constants.h"

#include <limits>
#include <utility>

namespace {

constexpr int kSquare = 2;
constexpr int kCube = 3;

constexpr int kLimbBits = 32;
constexpr int kFractionLimbs = 2;
constexpr int kFractionBits = kFractionLimbs * kLimbBits;
constexpr int kWholeBits = 4;  // every root needed is below 16
constexpr int kRootLimbs = kFractionLimbs + 1;

// Fixed-point numbers, least significant limb first. Compilers evaluate a plain array much faster than std::array.
struct Root {
  uint32_t limbs[kRootLimbs];
};
struct Power {
  uint32_t limbs[kCube * kRootLimbs];
};

constexpr uint32_t prime(size_t index) {
  for (uint32_t candidate = 2;; ++candidate) {
    uint32_t divisor = 2;
    while (candidate % divisor != 0) ++divisor;
    if (divisor == candidate && index-- == 0) return candidate;
  }
}

constexpr uint32_t wholePartOfPower(const Root& root, int degree) {
  Power power{{1}};
  for (int factors = 0; factors < degree; ++factors) {
    Power product{};
    for (int i = 0; i <= factors * kFractionLimbs; ++i) {
      uint64_t carry = 0;
      for (int j = 0; j < kRootLimbs; ++j, carry >>= kLimbBits) {
        carry += uint64_t{power.limbs[i]} * root.limbs[j] + product.limbs[i + j];
        product.limbs[i + j] = static_cast<uint32_t>(carry);
      }
      product.limbs[i + kRootLimbs] = static_cast<uint32_t>(carry);
    }
    power = product;
  }
  return power.limbs[degree * kFractionLimbs];
}

// From the top down, a bit of the root stays set unless it lifts the power to the radicand.
constexpr uint64_t fractionOfRoot(uint32_t radicand, int degree) {
  Root root{};
  for (int bit = kFractionBits + kWholeBits - 1; bit >= 0; --bit) {
    Root larger = root;
    larger.limbs[bit / kLimbBits] |= uint32_t{1} << bit % kLimbBits;
    if (wholePartOfPower(larger, degree) < radicand) root = larger;
  }
  return uint64_t{root.limbs[1]} << kLimbBits | root.limbs[0];
}

// A variable for each, because compilers limit the steps that one constant may take.
template <int degree, size_t index>
constexpr uint64_t kFraction = fractionOfRoot(prime(index), degree);

template <typename Word, int degree, size_t first, size_t... index>
constexpr auto leadingWords(std::index_sequence<index...>) {
  constexpr int kDropped = kFractionBits - std::numeric_limits<Word>::digits;
  return std::array{static_cast<Word>(kFraction<degree, first + index> >> kDropped)...};
}

// For `count` primes in a row, from the one with the index `first`.
template <typename Word, size_t count, int degree, size_t first = 0>
constexpr auto kFractions = leadingWords<Word, degree, first>(std::make_index_sequence<count>());

}  // namespace

constexpr std::array<uint32_t, kSHA256Rounds> kSHA256RoundConstants = kFractions<uint32_t, kSHA256Rounds, kCube>;
constexpr std::array<uint64_t, kSHA512Rounds> kSHA512RoundConstants = kFractions<uint64_t, kSHA512Rounds, kCube>;

constexpr std::array<uint32_t, kSHA2StateWords> kSHA256Initial = kFractions<uint32_t, kSHA2StateWords, kSquare>;
constexpr std::array<uint64_t, kSHA2StateWords> kSHA512Initial = kFractions<uint64_t, kSHA2StateWords, kSquare>;
constexpr std::array<uint64_t, kSHA2StateWords> kSHA384Initial =
    kFractions<uint64_t, kSHA2StateWords, kSquare, kSHA2StateWords>;

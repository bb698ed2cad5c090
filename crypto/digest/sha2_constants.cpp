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

// A fixed-point number, least significant limb first.
using Root = std::array<uint32_t, kFractionLimbs + 1>;

constexpr uint32_t prime(size_t index) {
  for (uint32_t candidate = 2;; ++candidate) {
    uint32_t divisor = 2;
    while (candidate % divisor != 0) ++divisor;
    if (divisor == candidate && index-- == 0) return candidate;
  }
}

constexpr uint32_t wholePartOfPower(const Root& root, int degree) {
  std::array<uint32_t, kCube * kFractionLimbs + 2> power{1};
  for (int factors = 0; factors < degree; ++factors) {
    decltype(power) product{};
    for (int i = 0; i <= factors * kFractionLimbs; ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < root.size(); ++j, carry >>= kLimbBits) {
        carry += uint64_t{power[i]} * root[j] + product[i + j];
        product[i + j] = static_cast<uint32_t>(carry);
      }
      product[i + root.size()] = static_cast<uint32_t>(carry);
    }
    power = product;
  }
  return power[degree * kFractionLimbs];
}

// From the top down, a bit of the root stays set unless it lifts the power to the radicand.
constexpr uint64_t fractionOfRoot(uint32_t radicand, int degree) {
  Root root{};
  for (int bit = kFractionBits + kWholeBits - 1; bit >= 0; --bit) {
    Root larger = root;
    larger[bit / kLimbBits] |= uint32_t{1} << bit % kLimbBits;
    if (wholePartOfPower(larger, degree) < radicand) root = larger;
  }
  return uint64_t{root[1]} << kLimbBits | root[0];
}

// A variable for each, because compilers limit the steps that one constant may take.
template <int degree, size_t index>
constexpr uint64_t kFraction = fractionOfRoot(prime(index), degree);

template <typename Word, size_t count, int degree, size_t first = 0>
constexpr auto kFractions = []<size_t... index>(std::index_sequence<index...>) {
  return std::array{
      static_cast<Word>(kFraction<degree, first + index> >> (kFractionBits - std::numeric_limits<Word>::digits))...};
}
(std::make_index_sequence<count>());

}  // namespace

constexpr std::array<uint32_t, kSHA256Rounds> kSHA256RoundConstants = kFractions<uint32_t, kSHA256Rounds, kCube>;
constexpr std::array<uint64_t, kSHA512Rounds> kSHA512RoundConstants = kFractions<uint64_t, kSHA512Rounds, kCube>;

constexpr std::array<uint32_t, kSHA2StateWords> kSHA256Initial = kFractions<uint32_t, kSHA2StateWords, kSquare>;
constexpr std::array<uint64_t, kSHA2StateWords> kSHA512Initial = kFractions<uint64_t, kSHA2StateWords, kSquare>;
constexpr std::array<uint64_t, kSHA2StateWords> kSHA384Initial =
    kFractions<uint64_t, kSHA2StateWords, kSquare, kSHA2StateWords>;

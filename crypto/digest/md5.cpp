// RFC 1321, 3.4.
#include <utility>

#include "crypto/digest/blocks.h"

namespace {

constexpr size_t kStateWords = 4;
constexpr int kSteps = 64;
using State = std::array<uint32_t, kStateWords>;

// sin(1) or cos(1), by the power series that begins with the first or the zeroth power.
constexpr double seriesAtOne(int firstPower) {
  double sum = 0;
  for (double term = 1, power = firstPower; sum + term != sum; power += 2) {
    sum += term;
    term /= -(power + 1) * (power + 2);
  }
  return sum;
}

// T[i] is the integer part of 2^32 * |sin(i)|, and sin(i + 1) = 2 cos(1) sin(i) - sin(i - 1).
constexpr auto kSines = [] {
  constexpr double kScale = 0x1p32;
  std::array<uint32_t, kSteps> table{};
  double previous = 0;
  double sine = seriesAtOne(1);
  for (uint32_t& entry : table) {
    entry = static_cast<uint32_t>(kScale * (sine < 0 ? -sine : sine));
    previous = std::exchange(sine, 2 * seriesAtOne(0) * sine - previous);
  }
  return table;
}();

// Sixteen steps, which take the block's words from `firstWord` on, `stride` apart.
struct Round {
  int firstWord;
  int stride;
  int rotations[kStateWords];
};

constexpr Round kRounds[] = {
    {0, 1, {7, 12, 17, 22}},
    {1, 5, {5, 9, 14, 20}},
    {5, 3, {4, 11, 16, 23}},
    {0, 7, {6, 10, 15, 21}},
};

// The functions F, G, H and I.
constexpr uint32_t combine(int round, uint32_t x, uint32_t y, uint32_t z) {
  switch (round) {
    case 0: return choose(x, y, z);
    case 1: return choose(z, x, y);
    case 2: return x ^ y ^ z;
    default: return y ^ (x | ~z);
  }
}

State rounds(State state, const uint8_t* block) {
  auto [a, b, c, d] = state;
#pragma GCC unroll 64
  for (int step = 0; step < kSteps; ++step) {
    const int number = step / kWordsPerBlock;
    const Round& round = kRounds[number];
    const auto word =
        loadWord<std::endian::little, uint32_t>(block, (round.firstWord + round.stride * step) % kWordsPerBlock);
    const uint32_t sum = a + word + kSines[step] + combine(number, b, c, d);
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, round.rotations[step % kStateWords]);
  }
  return {a, b, c, d};
}

}  // namespace

void Nolix_MD5_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  chainBlocks<std::endian::little, uint32_t, kStateWords, rounds>(data, state, blocks);
}

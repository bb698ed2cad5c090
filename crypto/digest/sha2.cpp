// FIPS 180-4, 6.2.2 and 6.4.2: the same rounds on words of 32 and of 64 bits.
#include "crypto/digest/blocks.h"
#include "crypto/digest/sha2_constants.h"
#include "crypto/digest/sha_instructions.h"

namespace {

template <typename Word>
using State = std::array<Word, kSHA2StateWords>;

// The distances in the four functions of 4.1.2 and 4.1.3. All are rotations, but the last of a small sigma is a shift.
struct Distances {
  int first, second, third;
};

// Holds all that separates the 32-bit from the 64-bit rounds. The two instances are passed as
// template arguments by reference, so they must keep static storage.
template <typename Word>
struct Variant {
  Distances bigSigma0, bigSigma1, smallSigma0, smallSigma1;
  const Word* constants;
  size_t rounds;
};

constexpr Variant<uint32_t> kSHA256{{2, 13, 22},  {6, 11, 25}, {7, 18, 3}, {17, 19, 10}, kSHA256RoundConstants.data(),
                                    kSHA256Rounds};
constexpr Variant<uint64_t> kSHA512{{28, 34, 39}, {14, 18, 41}, {1, 8, 7}, {19, 61, 6}, kSHA512RoundConstants.data(),
                                    kSHA512Rounds};

template <typename Word>
Word bigSigma(Word x, Distances by) {
  return std::rotr(x, by.first) ^ std::rotr(x, by.second) ^ std::rotr(x, by.third);
}

template <typename Word>
Word smallSigma(Word x, Distances by) {
  // Two rotations in a row add up, so the outer one serves both terms: for distances 7 and 18, x
  // is rotated by 11, combined with x, and rotated by 7.
  return std::rotr(std::rotr(x, by.second - by.first) ^ x, by.first) ^ x >> by.third;
}

// The word of the message schedule that replaces word i of a ring holding the sixteen before it.
template <typename Word, const Variant<Word>& variant>
Word scheduled(const Word* ring, int i) {
  constexpr int kSigma1Lag = 2, kPlainLag = 7, kSigma0Lag = 15;
  // Adding 16 first keeps the index from going negative: for i = 0, a lag of 15 gives slot 1 and a
  // lag of 2 gives slot 14.
  const auto back = [&](int lag) { return ring[(i + kWordsPerBlock - lag) % kWordsPerBlock]; };
  return ring[i] + smallSigma(back(kSigma0Lag), variant.smallSigma0) + back(kPlainLag) +
         smallSigma(back(kSigma1Lag), variant.smallSigma1);
}

template <typename Word, const Variant<Word>& variant>
State<Word> rounds(State<Word> state, const uint8_t* block) {
  auto [a, b, c, d, e, f, g, h] = state;
  Word ring[kWordsPerBlock];
  // Each pass does sixteen rounds, so the number of rounds must be a multiple of 16. The first
  // pass loads the block into the ring; later ones replace its words in place.
  for (size_t done = 0; done < variant.rounds; done += kWordsPerBlock) {
#pragma GCC unroll 16
    for (int i = 0; i < kWordsPerBlock; ++i) {
      ring[i] = done == 0 ? loadWord<std::endian::big, Word>(block, i) : scheduled<Word, variant>(ring, i);
      const Word t1 = h + variant.constants[done + i] + ring[i] + choose(e, f, g) + bigSigma(e, variant.bigSigma1);
      const Word t2 = majority(a, b, c) + bigSigma(a, variant.bigSigma0);
      // The assignments run from h to a, so that each variable is read before it is overwritten;
      // t1 and t2 already hold what the old values gave.
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
  }
  return {a, b, c, d, e, f, g, h};
}

}  // namespace

void portableSHA256Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  chainBlocks<std::endian::big, uint32_t, kSHA2StateWords, rounds<uint32_t, kSHA256>>(data, state, blocks);
}

void Nolix_SHA256_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  const SHAInstructions* instructions = shaInstructionsFor(blocks);
  (instructions ? instructions->sha256 : portableSHA256Blocks)(data, state, blocks);
}

// SHA-384 differs from SHA-512 only in its starting state and in the length of its digest, so the
// block function is shared.
void Nolix_SHA384_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  Nolix_SHA512_Block(data, state, blocks);
}

// Goes straight to the portable rounds, without the instruction lookup that the 32-bit function
// makes.
void Nolix_SHA512_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  chainBlocks<std::endian::big, uint64_t, kSHA2StateWords, rounds<uint64_t, kSHA512>>(data, state, blocks);
}

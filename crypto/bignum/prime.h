// The search for a random probable prime.
#pragma once

#include <array>
#include <cstdint>

#include "crypto/random_source.h"

// The first odd primes: 3, 5, 7, ..., 84047.
inline constexpr uint32_t kSmallPrimeCount = 8192;
extern const std::array<uint32_t, kSmallPrimeCount> Nolix_SmallPrimes;

struct Nolix_PrimeParameters {
  uint32_t smallPrimeCount;  // how many of Nolix_SmallPrimes screen a candidate
  uint32_t millerRabinRounds;
  uint32_t lucasTest;       // 0 skips it, 1 and 2 run it
  uint32_t searchMode;      // 1 draws every candidate, 0 and 2 count upward from one draw
  uint32_t candidateLimit;  // how many candidates are examined at most
};

inline constexpr int Nolix_Prime_ErrSource = -1;
inline constexpr int Nolix_Prime_ErrParameter = -2;
inline constexpr int Nolix_Prime_ErrBounds = -3;  // low is not below high
inline constexpr int Nolix_Prime_ErrDraws = -4;   // a hundred draws in a row were of no use

// The random octets pass through the output, which needs this much room beyond the length of the upper bound.
inline constexpr uint32_t kPrimeDrawExcess = 4;

// Writes a probable prime from low to high as big-endian octets and answers their number, or 0 when the candidates
// hold none. A failure is one of the codes above, or one of the arithmetic that is passed on.
int Nolix_BN_GeneratePrime(Nolix_RandomSource* random, uint32_t lowLength, const uint8_t* low, uint32_t highLength,
                           const uint8_t* high, uint8_t* out, const Nolix_PrimeParameters* params);

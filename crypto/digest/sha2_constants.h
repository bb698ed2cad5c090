// FIPS 180-4, 4.2.2, 4.2.3 and 5.3.3 to 5.3.5.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t kSHA2StateWords = 8;
inline constexpr size_t kSHA256Rounds = 64;
inline constexpr size_t kSHA512Rounds = 80;

extern const std::array<uint32_t, kSHA256Rounds> kSHA256RoundConstants;
extern const std::array<uint64_t, kSHA512Rounds> kSHA512RoundConstants;

// SHA-256 and SHA-512 start from the square roots of the same eight primes, cut to 32 and to 64
// bits.
extern const std::array<uint32_t, kSHA2StateWords> kSHA256Initial;
// Taken from the next eight primes, the ninth to the sixteenth.
extern const std::array<uint64_t, kSHA2StateWords> kSHA384Initial;
extern const std::array<uint64_t, kSHA2StateWords> kSHA512Initial;

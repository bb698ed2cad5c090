// Facts of the content octets (X.690 section 8) that the readers and the writers share.
#pragma once

#include <cstdint>

inline constexpr uint8_t kTrueOctet = 0xFF;
inline constexpr uint8_t kSignBit = 0x80;

constexpr bool isNegative(uint8_t firstOctet) { return (firstOctet & kSignBit) != 0; }

// The first of two INTEGER octets is redundant when it only repeats the sign of the second.
constexpr bool isRedundantSign(uint8_t first, uint8_t second) { return first == (isNegative(second) ? UINT8_MAX : 0); }

// A sub-identifier is written in groups of seven bits, and the first one holds two arcs: 40 * first + second.
inline constexpr int kBitsPerGroup = 7;
inline constexpr uint8_t kMoreGroupsBit = 0x80;
inline constexpr uint32_t kArcsPerRoot = 40;
inline constexpr uint32_t kLastRoot = 2;
inline constexpr int kFewestArcs = 2;

constexpr bool hasValidRoot(int count, const uint32_t* arcs) {
  return count >= kFewestArcs && arcs && (arcs[0] == kLastRoot || (arcs[0] < kLastRoot && arcs[1] < kArcsPerRoot));
}

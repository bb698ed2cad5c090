// Where random octets come from. The caller supplies it, as the head of a record of its own if it has state.
#pragma once

#include <cstdint>

// An object that the caller supplies begins with a type word, whose bits 16 to 23 say what kind it is.
inline constexpr int kObjectKindShift = 16;
constexpr uint8_t objectKind(uint32_t type) { return static_cast<uint8_t>(type >> kObjectKindShift); }

inline constexpr uint8_t kRandomSourceKind = 3;

struct Nolix_RandomSource {
  uint32_t type;
  uint32_t reserved;
  void (*generate)(Nolix_RandomSource* source, uint32_t count, uint8_t* out);
};

constexpr bool isRandomSource(const Nolix_RandomSource* source) {
  return source && objectKind(source->type) == kRandomSourceKind;
}

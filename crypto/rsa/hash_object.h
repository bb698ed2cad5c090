// The digest that an encoding works with. The caller supplies it, as the head of a record of its own with the state.
#pragma once

#include <cstdint>

#include "crypto/digest/digest.h"
#include "crypto/random_source.h"

inline constexpr uint8_t kHashObjectKind = 1;

// Finish and Whole write the digest.
enum class HashMode { Add = 0, Start = 1, Finish = 2, Whole = 3 };

struct Nolix_HashObject {
  uint32_t type;
  uint32_t reserved;
  uint32_t (*digestLength)();
  void (*digest)(Nolix_HashObject* object, uint32_t length, const uint8_t* data, uint8_t* out, HashMode mode);
};

// The encodings hold a digest on the stack and step through a mask by its length, so that must be 1 to 64 octets.
inline bool isHashObject(const Nolix_HashObject* object) {
  if (!object || objectKind(object->type) != kHashObjectKind) return false;
  const uint32_t length = object->digestLength();
  return length > 0 && length <= kMaxDigestLength;
}

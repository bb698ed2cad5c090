#pragma once

#include <random>
#include <utility>

#include "crypto/random_source.h"
#include "tests/support/bytes.h"

// Hands out its script, and then the same pseudo-random octets on every run.
struct TestRandom : Nolix_RandomSource {
  explicit TestRandom(Bytes octets = {}) : Nolix_RandomSource{0x00030000, 0, draw}, script(std::move(octets)) {}

  static void draw(Nolix_RandomSource* source, uint32_t count, uint8_t* out) {
    auto* self = static_cast<TestRandom*>(source);
    for (; count > 0; --count) *out++ = self->used < self->script.size() ? self->script[self->used++] : self->engine();
  }

  Bytes script;
  size_t used = 0;
  std::mt19937 engine{1};
};

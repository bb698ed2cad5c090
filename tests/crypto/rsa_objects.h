// What a caller of the RSA engine supplies: a key context, a digest object and a source of random octets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "crypto/rsa/hash_object.h"
#include "crypto/rsa/key.h"
#include "crypto/rsa/primitives.h"
#include "tests/crypto/digest_families.h"
#include "tests/crypto/test_random.h"

// The octets that an operation wrote, by its answer.
inline Bytes firstOf(const Bytes& buffer, int answer) {
  // The buffer comes by reference, so an operation called in the argument list has already written
  // to it when it is read here, whichever argument is evaluated first. A negative answer fails the
  // test and yields no octets.
  EXPECT_GE(answer, 0);
  return {buffer.begin(), buffer.begin() + std::max(answer, 0)};
}

class TestKey {
 public:
  explicit TestKey(uint32_t bits) : context_(Nolix_RSA_KeyInit(nullptr, bits)) {}
  // A copy would hold the same context, and both destructors would destroy it.
  TestKey(const TestKey&) = delete;
  ~TestKey() { EXPECT_EQ(Nolix_RSA_KeyDestroy(context_), 0); }

  operator Nolix_RSA_KeyContext*() const { return context_; }

  void set(uint32_t slot, const Bytes& value) {
    EXPECT_EQ(Nolix_RSA_KeySetComponent(context_, value.size(), value.data(), slot), 0);
  }

  Bytes get(uint32_t slot) const {
    Bytes out(slotLength(context_));
    return firstOf(out, Nolix_RSA_KeyGetComponent(context_, out.data(), slot));
  }

  // The function type decays to a pointer, so the private operation fits here as well as the
  // public one.
  Bytes apply(decltype(Nolix_RSA_PublicOperation) operation, const Bytes& in) const {
    Bytes out(slotLength(context_));
    return firstOf(out, operation(context_, in.size(), in.data(), out.data()));
  }

 private:
  Nolix_RSA_KeyContext* context_;
};

template <size_t index>
struct TestHash : Nolix_HashObject {
  // The index is a template argument, so the lambda needs no capture and converts to a plain
  // function pointer.
  TestHash() : Nolix_HashObject{0x00010000, 0, [] { return kDigestFamilies[index].length; }, feed} {}

  static void feed(Nolix_HashObject* object, uint32_t length, const uint8_t* data, uint8_t* out, HashMode mode) {
    Bytes& message = static_cast<TestHash*>(object)->collected;
    // Start and Whole drop what an earlier digest collected. Only Finish and Whole write to out.
    if (mode == HashMode::Start || mode == HashMode::Whole) message.clear();
    message.insert(message.end(), data, data + length);
    if (mode == HashMode::Finish || mode == HashMode::Whole)
      std::ranges::copy(digestOf(kDigestFamilies[index], message), out);
  }

  Bytes collected;
};

using TestSHA1 = TestHash<2>;
using TestSHA256 = TestHash<3>;

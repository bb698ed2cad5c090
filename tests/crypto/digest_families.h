// The six digests by name, for tests that go through all of them.
#pragma once

#include <stdexcept>
#include <string_view>

#include "crypto/digest/digest.h"
#include "tests/support/bytes.h"

// One row lets a test loop over digests whose context types differ, since the functions take the
// context as untyped memory. hash and finish share a signature, as both take message octets and
// write a digest.
struct DigestFamily {
  const char* name;
  // The signature verification gets the digest as the address of this number.
  int code;
  uint32_t blockSize;
  uint32_t length;
  // Octets of context memory, which both size functions have to report exactly.
  int contextSize;
  HashFunction hash;
  int (*init)(void*);
  int (*update)(void*, const uint8_t*, uint32_t);
  HashFunction finish;
  int (*singleSize)(int*);
  int (*multiPartSize)(int*);
};

inline constexpr DigestFamily kDigestFamilies[] = {
    {"md2", 4, 16, 16, 64, Nolix_MD2_Hash, Nolix_MD2_HashInit, Nolix_MD2_HashUpdate, Nolix_MD2_HashFinal,
     Nolix_MD2_HashGetHandleSizeSingle, Nolix_MD2_HashGetHandleSize},
    {"md5", 5, 64, 16, 32, Nolix_MD5_Hash, Nolix_MD5_HashInit, Nolix_MD5_HashUpdate, Nolix_MD5_HashFinal,
     Nolix_MD5_HashGetHandleSizeSingle, Nolix_MD5_HashGetHandleSize},
    {"sha1", 6, 64, 20, 32, Nolix_SHA1_Hash, Nolix_SHA1_HashInit, Nolix_SHA1_HashUpdate, Nolix_SHA1_HashFinal,
     Nolix_SHA1_HashGetHandleSizeSingle, Nolix_SHA1_HashGetHandleSize},
    {"sha256", 64, 64, 32, 40, Nolix_SHA256_Hash, Nolix_SHA256_HashInit, Nolix_SHA256_HashUpdate,
     Nolix_SHA256_HashFinal, Nolix_SHA256_HashGetHandleSizeSingle, Nolix_SHA256_HashGetHandleSize},
    {"sha384", 65, 128, 48, 80, Nolix_SHA384_Hash, Nolix_SHA384_HashInit, Nolix_SHA384_HashUpdate,
     Nolix_SHA384_HashFinal, Nolix_SHA384_HashGetHandleSizeSingle, Nolix_SHA384_HashGetHandleSize},
    {"sha512", 66, 128, 64, 80, Nolix_SHA512_Hash, Nolix_SHA512_HashInit, Nolix_SHA512_HashUpdate,
     Nolix_SHA512_HashFinal, Nolix_SHA512_HashGetHandleSizeSingle, Nolix_SHA512_HashGetHandleSize},
};

// Compares the text, not the pointers. An unknown name throws, so a misspelt one fails the test.
// The reference stays valid, as the table is static.
inline const DigestFamily& digestFamily(std::string_view name) {
  for (const DigestFamily& family : kDigestFamilies) {
    if (family.name == name) return family;
  }
  throw std::invalid_argument("no such digest");
}

inline Bytes digestOf(const DigestFamily& family, const Bytes& message) {
  // The context starts as 0xEE octets, so a hash function that counted on zeroed memory would give
  // a wrong digest.
  Bytes context(family.contextSize, 0xEE), digest(family.length);
  family.hash(context.data(), message.data(), message.size(), digest.data());
  return digest;
}

// Octets that count 0, 1, ... 250, 0, ..., so that no two blocks are alike.
inline Bytes pattern(size_t length) {
  Bytes octets(length);
  // 251 is prime, so 64-octet blocks begin with 0, 64, 128, 192, 5 and so on, and a first octet
  // returns only after 251 blocks.
  for (size_t i = 0; i < length; ++i) octets[i] = i % 251;
  return octets;
}

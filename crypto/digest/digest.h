// MD2 (RFC 1319), MD5 (RFC 1321), SHA-1, SHA-256, SHA-384 and SHA-512 (FIPS 180-4).
//
// A context is the caller's memory, of the size that the algorithm reports and of any alignment. Nothing here
// allocates or fails: every function answers 0.
#pragma once

#include <cstdint>

struct DigestSizes {
  uint32_t block;
  uint32_t digest;
  int context;
};

inline constexpr DigestSizes kMD2Sizes{16, 16, 64};
inline constexpr DigestSizes kMD5Sizes{64, 16, 32};
inline constexpr DigestSizes kSHA1Sizes{64, 20, 32};
inline constexpr DigestSizes kSHA256Sizes{64, 32, 40};
inline constexpr DigestSizes kSHA384Sizes{128, 48, 80};
inline constexpr DigestSizes kSHA512Sizes{128, 64, 80};

inline constexpr uint32_t kMaxDigestLength = kSHA512Sizes.digest;
inline constexpr int kMaxDigestContextSize = kSHA512Sizes.context;

// The counts are of octets. A state is kept in its digest's byte order, so the digest is the start of it.
#pragma pack(push, 1)
struct Nolix_MD2_Context {
  uint8_t state[48];
  uint8_t checksum[16];
};

template <typename Word, uint32_t stateSize>
struct CountingContext {
  Word countHigh;
  Word countLow;
  uint8_t state[stateSize];
};
#pragma pack(pop)

using Nolix_MD5_Context = CountingContext<uint32_t, kMD5Sizes.digest>;
using Nolix_SHA1_Context = CountingContext<uint32_t, kSHA1Sizes.digest>;
using Nolix_SHA256_Context = CountingContext<uint32_t, kSHA256Sizes.digest>;
using Nolix_SHA512_Context = CountingContext<uint64_t, kSHA512Sizes.digest>;  // and SHA-384's

// The digest of a whole message. The context needs no Init.
using HashFunction = int (*)(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_MD2_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_MD5_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA1_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA256_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA384_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA512_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);

int Nolix_MD2_HashInit(void* context);
int Nolix_MD5_HashInit(void* context);
int Nolix_SHA1_HashInit(void* context);
int Nolix_SHA256_HashInit(void* context);
int Nolix_SHA384_HashInit(void* context);
int Nolix_SHA512_HashInit(void* context);

// Takes whole blocks. A context keeps no partial block: octets behind the last whole one are counted, never hashed.
int Nolix_MD2_HashUpdate(void* context, const uint8_t* data, uint32_t length);
int Nolix_MD5_HashUpdate(void* context, const uint8_t* data, uint32_t length);
int Nolix_SHA1_HashUpdate(void* context, const uint8_t* data, uint32_t length);
int Nolix_SHA256_HashUpdate(void* context, const uint8_t* data, uint32_t length);
int Nolix_SHA384_HashUpdate(void* context, const uint8_t* data, uint32_t length);
int Nolix_SHA512_HashUpdate(void* context, const uint8_t* data, uint32_t length);

// Takes the rest of the message, of any length.
int Nolix_MD2_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_MD5_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA1_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA256_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA384_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);
int Nolix_SHA512_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest);

// The size of the context for Hash.
int Nolix_MD2_HashGetHandleSizeSingle(int* size);
int Nolix_MD5_HashGetHandleSizeSingle(int* size);
int Nolix_SHA1_HashGetHandleSizeSingle(int* size);
int Nolix_SHA256_HashGetHandleSizeSingle(int* size);
int Nolix_SHA384_HashGetHandleSizeSingle(int* size);
int Nolix_SHA512_HashGetHandleSizeSingle(int* size);

// The size of the context for Init, Update and Final.
int Nolix_MD2_HashGetHandleSize(int* size);
int Nolix_MD5_HashGetHandleSize(int* size);
int Nolix_SHA1_HashGetHandleSize(int* size);
int Nolix_SHA256_HashGetHandleSize(int* size);
int Nolix_SHA384_HashGetHandleSize(int* size);
int Nolix_SHA512_HashGetHandleSize(int* size);

// The steps of the SHA-2 family, by variant.
enum class SHA2Variant { SHA256 = 1, SHA384 = 2, SHA512 = 3 };

int Nolix_SHA2_Init(void* context, SHA2Variant variant);
int Nolix_SHA2_Update(void* context, SHA2Variant variant, const uint8_t* data, uint32_t length);

// Pads the last `length` octets of the message, fewer than a block, and writes the digest.
int Nolix_SHA256_FinalBlocks(void* context, SHA2Variant variant, const uint8_t* rest, uint32_t length, uint8_t* digest);
int Nolix_SHA512_FinalBlocks(void* context, SHA2Variant variant, const uint8_t* rest, uint32_t length, uint8_t* digest);

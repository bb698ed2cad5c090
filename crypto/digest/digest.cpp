/*
 * Runs six message digests through one set of templates: a constant table per algorithm gives the
 * sizes, the block function and the starting state, and the public functions at the end pick a
 * table or its sizes. A message goes through init, then any updates on whole blocks, then finish,
 * which sends the remaining whole blocks through update and the leftover to finalBlocks for
 * padding; hash joins init and finish. All progress is in the caller's context. After finish its
 * state has absorbed the padding, so it needs init before the next message.
 */
#include "crypto/digest/digest.h"

#include <limits>

#include "asn1/values.h"
#include "crypto/digest/blocks.h"
#include "crypto/digest/octets.h"
#include "crypto/digest/sha2_constants.h"

namespace {

using enum std::endian;

// What one digest differs from another in.
template <typename Context, std::endian order, typename Word>
struct Algorithm {
  DigestSizes sizes;
  BlockFunction hashBlocks;
  const Word* initialState;
};

constexpr uint32_t kMD2Initial[sizeof(Nolix_MD2_Context::state) / sizeof(uint32_t)] = {};
// MD5 starts from the first four of these.
constexpr uint32_t kSHA1Initial[] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

// The byte order serves init alone here, where the starting words are all zero; MD2 has its own
// overloads of count and finalBlocks.
constexpr Algorithm<Nolix_MD2_Context, little, uint32_t> kMD2{kMD2Sizes, Nolix_MD2_Block, kMD2Initial};
constexpr Algorithm<Nolix_MD5_Context, little, uint32_t> kMD5{kMD5Sizes, Nolix_MD5_Block, kSHA1Initial};
constexpr Algorithm<Nolix_SHA1_Context, big, uint32_t> kSHA1{kSHA1Sizes, Nolix_SHA1_Block, kSHA1Initial};
constexpr Algorithm<Nolix_SHA256_Context, big, uint32_t> kSHA256{kSHA256Sizes, Nolix_SHA256_Block,
                                                                 kSHA256Initial.data()};
constexpr Algorithm<Nolix_SHA512_Context, big, uint64_t> kSHA384{kSHA384Sizes, Nolix_SHA384_Block,
                                                                 kSHA384Initial.data()};
constexpr Algorithm<Nolix_SHA512_Context, big, uint64_t> kSHA512{kSHA512Sizes, Nolix_SHA512_Block,
                                                                 kSHA512Initial.data()};

// A context fits the size that is reported for it, in memory of any alignment, on every platform.
template <typename Context, std::endian order, typename Word>
constexpr bool fitsItsSize(const Algorithm<Context, order, Word>& algorithm) {
  // SHA-1's context, for example, takes 4 + 4 + 20 = 28 octets of the 32 reported. The alignment
  // of 1 comes from the packing in the header and lets the casts from void* below work at any
  // address.
  return sizeof(Context) <= static_cast<size_t>(algorithm.sizes.context) && alignof(Context) == 1;
}
static_assert(fitsItsSize(kMD2) && fitsItsSize(kMD5) && fitsItsSize(kSHA1) && fitsItsSize(kSHA256) &&
              fitsItsSize(kSHA384) && fitsItsSize(kSHA512));

// Every variant but SHA384 gets the SHA-512 table, so a caller that may hold SHA256 has to branch
// off before this.
const auto& wideVariant(SHA2Variant variant) { return variant == SHA2Variant::SHA384 ? kSHA384 : kSHA512; }

// MD2's padding holds no message length, so its context has no count. Being no template, this
// overload wins over the one below.
void count(Nolix_MD2_Context* /*context*/, uint32_t /*length*/) {}

template <typename Context>
void count(Context* context, uint32_t length) {
  context->countLow += length;
  // A sum smaller than what was added has wrapped, so one is carried: 0xFFFFFFF0 + 0x20 leaves
  // 0x10 in a 32-bit low word.
  if (context->countLow < length) ++context->countHigh;
}

template <typename Context, std::endian order, typename Word>
int init(const Algorithm<Context, order, Word>& algorithm, void* memory) {
  auto* context = static_cast<Context*>(memory);
  *context = {};
  // The bound follows the size of the state, not of the table: MD5's 16 octets take four words and
  // leave the fifth unread.
  for (size_t i = 0; i < sizeof context->state / sizeof(Word); ++i) {
    storeWord<order>(context->state, i, algorithm.initialState[i]);
  }
  return 0;
}

template <typename Context, std::endian order, typename Word>
int update(const Algorithm<Context, order, Word>& algorithm, void* memory, const uint8_t* data, uint32_t length) {
  auto* context = static_cast<Context*>(memory);
  count(context, length);
  // The division drops a partial block: 100 octets in blocks of 64 hash one block, though the
  // count has grown by 100.
  algorithm.hashBlocks(data, context->state, length / algorithm.sizes.block);
  return 0;
}

// RFC 1319, 3.1 and 3.2: the padding, then the checksum as one more block.
int finalBlocks(const decltype(kMD2)& algorithm, void* memory, const uint8_t* rest, uint32_t length, uint8_t* digest) {
  auto* context = static_cast<Nolix_MD2_Context*>(memory);
  uint8_t block[kMD2Sizes.block];
  Nolix_MemCopy(block, rest, length);
  // Never empty, as length is below 16: 5 leftover octets are followed by eleven octets of value
  // 11, and an empty rest becomes a whole block of 16s.
  Nolix_HashPadFill(PadMode::Count, kMD2Sizes.block - length, block + length);
  algorithm.hashBlocks(block, context->state, 1);
  // Read only now, because the checksum has to cover the padded block too. Hashing it changes the
  // checksum once more, which no longer affects the digest.
  Nolix_MemCopy(block, context->checksum, sizeof block);
  algorithm.hashBlocks(block, context->state, 1);
  Nolix_MemCopy(digest, context->state, algorithm.sizes.digest);
  return 0;
}

// RFC 1321, 3.1 and 3.2; FIPS 180-4, 5.1: a one bit, zeros, and the number of message bits in two words.
template <typename Context, std::endian order, typename Word>
int finalBlocks(const Algorithm<Context, order, Word>& algorithm, void* memory, const uint8_t* rest, uint32_t length,
                uint8_t* digest) {
  constexpr uint32_t kBlockSize = kWordsPerBlock * sizeof(Word);
  constexpr uint32_t kCountSize = 2 * sizeof(Word);
  constexpr int kOctetsToBits = std::countr_zero(unsigned{kBitsPerOctet});

  auto* context = static_cast<Context*>(memory);
  // The leftover has not passed through update, so it is counted here, before the bit count is
  // taken.
  count(context, length);
  const Word bitsLow = context->countLow << kOctetsToBits;
  // The three bits shifted out of the low word move into the high one: 0x20000000 octets in a
  // 32-bit count give a low word of 0 and a high word of 1.
  const Word bitsHigh =
      context->countHigh << kOctetsToBits | context->countLow >> (std::numeric_limits<Word>::digits - kOctetsToBits);

  uint8_t tail[2 * kBlockSize];
  // The 0x80 octet and the count must fit behind the leftover, which has to be shorter than a
  // block. With 64-octet blocks, 55 + 1 + 8 fills one block exactly, while 56 needs a second and
  // moves the count to offset 120.
  const uint32_t blocks = length < kBlockSize - kCountSize ? 1 : 2;
  const uint32_t countOffset = blocks * kBlockSize - kCountSize;
  Nolix_MemCopy(tail, rest, length);
  Nolix_HashPadFill(PadMode::OneBitThenZeros, countOffset - length, tail + length);
  // The two words form one number in the digest's byte order: high word first for the SHA family,
  // low word first for MD5.
  storeWord<order>(tail + countOffset, 0, order == big ? bitsHigh : bitsLow);
  storeWord<order>(tail + countOffset, 1, order == big ? bitsLow : bitsHigh);
  algorithm.hashBlocks(tail, context->state, blocks);
  // The state is already in output order, so a shorter digest is a plain prefix: SHA-384 copies 48
  // of 64 octets.
  Nolix_MemCopy(digest, context->state, algorithm.sizes.digest);
  return 0;
}

// Splits 200 octets in blocks of 64 into 192 for update and 8 for finalBlocks, so each octet is
// counted once. An empty message skips update but still gets its padding; its data may be null, as
// Nolix_MemCopy accepts that with a count of 0.
int finish(const auto& algorithm, void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  const uint32_t rest = length % algorithm.sizes.block;
  if (length > rest) update(algorithm, context, data, length - rest);
  return finalBlocks(algorithm, context, data + (length - rest), rest, digest);
}

int hash(const auto& algorithm, void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  init(algorithm, context);
  return finish(algorithm, context, data, length, digest);
}

int reportSize(const DigestSizes& sizes, int* size) {
  *size = sizes.context;
  return 0;
}

}  // namespace

int Nolix_SHA2_Init(void* context, SHA2Variant variant) {
  // The choice is between two calls and not two tables, because the 32-bit and 64-bit tables
  // differ in type.
  return variant == SHA2Variant::SHA256 ? init(kSHA256, context) : init(wideVariant(variant), context);
}

int Nolix_SHA2_Update(void* context, SHA2Variant variant, const uint8_t* data, uint32_t length) {
  return variant == SHA2Variant::SHA256 ? update(kSHA256, context, data, length)
                                        : update(wideVariant(variant), context, data, length);
}

int Nolix_SHA256_FinalBlocks(void* context, SHA2Variant /*variant*/, const uint8_t* rest, uint32_t length,
                             uint8_t* digest) {
  return finalBlocks(kSHA256, context, rest, length, digest);
}

// The variant only decides how much of the state is copied out, 48 or 64 octets; padding and
// rounds are the same for both.
int Nolix_SHA512_FinalBlocks(void* context, SHA2Variant variant, const uint8_t* rest, uint32_t length,
                             uint8_t* digest) {
  return finalBlocks(wideVariant(variant), context, rest, length, digest);
}

int Nolix_MD2_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kMD2, context, data, length, digest);
}
int Nolix_MD5_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kMD5, context, data, length, digest);
}
int Nolix_SHA1_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kSHA1, context, data, length, digest);
}
int Nolix_SHA256_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kSHA256, context, data, length, digest);
}
int Nolix_SHA384_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kSHA384, context, data, length, digest);
}
int Nolix_SHA512_Hash(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return hash(kSHA512, context, data, length, digest);
}

int Nolix_MD2_HashInit(void* context) { return init(kMD2, context); }
int Nolix_MD5_HashInit(void* context) { return init(kMD5, context); }
int Nolix_SHA1_HashInit(void* context) { return init(kSHA1, context); }
int Nolix_SHA256_HashInit(void* context) { return init(kSHA256, context); }
int Nolix_SHA384_HashInit(void* context) { return init(kSHA384, context); }
int Nolix_SHA512_HashInit(void* context) { return init(kSHA512, context); }

int Nolix_MD2_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kMD2, context, data, length);
}
int Nolix_MD5_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kMD5, context, data, length);
}
int Nolix_SHA1_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kSHA1, context, data, length);
}
int Nolix_SHA256_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kSHA256, context, data, length);
}
int Nolix_SHA384_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kSHA384, context, data, length);
}
int Nolix_SHA512_HashUpdate(void* context, const uint8_t* data, uint32_t length) {
  return update(kSHA512, context, data, length);
}

int Nolix_MD2_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kMD2, context, data, length, digest);
}
int Nolix_MD5_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kMD5, context, data, length, digest);
}
int Nolix_SHA1_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kSHA1, context, data, length, digest);
}
int Nolix_SHA256_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kSHA256, context, data, length, digest);
}
int Nolix_SHA384_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kSHA384, context, data, length, digest);
}
int Nolix_SHA512_HashFinal(void* context, const uint8_t* data, uint32_t length, uint8_t* digest) {
  return finish(kSHA512, context, data, length, digest);
}

int Nolix_MD2_HashGetHandleSizeSingle(int* size) { return reportSize(kMD2Sizes, size); }
int Nolix_MD5_HashGetHandleSizeSingle(int* size) { return reportSize(kMD5Sizes, size); }
int Nolix_SHA1_HashGetHandleSizeSingle(int* size) { return reportSize(kSHA1Sizes, size); }
int Nolix_SHA256_HashGetHandleSizeSingle(int* size) { return reportSize(kSHA256Sizes, size); }
int Nolix_SHA384_HashGetHandleSizeSingle(int* size) { return reportSize(kSHA384Sizes, size); }
int Nolix_SHA512_HashGetHandleSizeSingle(int* size) { return reportSize(kSHA512Sizes, size); }

// These answer from the same constants as the Single functions above, so memory of one size serves
// both ways of hashing.
int Nolix_MD2_HashGetHandleSize(int* size) { return reportSize(kMD2Sizes, size); }
int Nolix_MD5_HashGetHandleSize(int* size) { return reportSize(kMD5Sizes, size); }
int Nolix_SHA1_HashGetHandleSize(int* size) { return reportSize(kSHA1Sizes, size); }
int Nolix_SHA256_HashGetHandleSize(int* size) { return reportSize(kSHA256Sizes, size); }
int Nolix_SHA384_HashGetHandleSize(int* size) { return reportSize(kSHA384Sizes, size); }
int Nolix_SHA512_HashGetHandleSize(int* size) { return reportSize(kSHA512Sizes, size); }

// An RSA key as one flat block, so that it can live in a caller's work area.
#pragma once

#include <cstdint>

#include "asn1/values.h"
#include "crypto/bignum/number.h"
#include "crypto/bignum/prime.h"
#include "crypto/rsa/status.h"

inline constexpr uint32_t kKeyMagic = 0x02040100;
inline constexpr uint32_t kKeyAllocatedMark = 1;  // in the magic of a context on the C heap
inline constexpr uint32_t kMinKeyBits = 64;

// The header. A slot for each component follows it: big-endian, as long as the modulus, all zeros when absent.
struct Nolix_RSA_KeyContext {
  uint32_t magic;
  uint32_t bits;
  uint32_t smallPrimeCount;
  uint32_t millerRabinRounds;
  uint16_t lucasTest;
  uint16_t searchMode;
  uint32_t candidateLimit;
};
static_assert(sizeof(Nolix_RSA_KeyContext) == 24);

enum KeySlot : uint32_t { SlotN, SlotE, SlotD, SlotP, SlotQ, SlotDP, SlotDQ, SlotQInv, SlotCount };
enum KeyParameter : uint32_t { SmallPrimeCount, MillerRabinRounds, LucasTest, SearchMode, CandidateLimit };

// -2 below 64 bits, or for a size that no int holds.
int Nolix_RSA_KeyGetSize(uint32_t bits);

// An empty key in `memory`, which is aligned for 32-bit access, or on the C heap if that is null. Null on failure.
Nolix_RSA_KeyContext* Nolix_RSA_KeyInit(void* memory, uint32_t bits);

// Zeroes the context, and releases it if it is on the heap.
int Nolix_RSA_KeyDestroy(Nolix_RSA_KeyContext* context);

// The destination takes on the source's bit count. -2 if it is smaller than the source.
int Nolix_RSA_KeyCopy(const Nolix_RSA_KeyContext* source, Nolix_RSA_KeyContext* destination);

int Nolix_RSA_KeyGetBits(const Nolix_RSA_KeyContext* context);

// The index is a KeySlot. The getter writes no leading zero octet, but at least one octet, and answers their number.
int Nolix_RSA_KeySetComponent(Nolix_RSA_KeyContext* context, uint32_t count, const uint8_t* octets, uint32_t index);
int Nolix_RSA_KeyGetComponent(const Nolix_RSA_KeyContext* context, uint8_t* out, uint32_t index);

// The index is a KeyParameter, one of the Nolix_PrimeParameters that key generation searches with.
int Nolix_RSA_KeySetParameter(Nolix_RSA_KeyContext* context, uint32_t value, uint32_t index);
int Nolix_RSA_KeyGetParameter(const Nolix_RSA_KeyContext* context, uint32_t* out, uint32_t index);

constexpr bool isKey(const Nolix_RSA_KeyContext* context) {
  return context && (context->magic & ~kKeyAllocatedMark) == kKeyMagic;
}

constexpr uint32_t slotLength(const Nolix_RSA_KeyContext* context) {
  return octetsForBits(static_cast<int>(context->bits));
}

inline uint8_t* slotOf(Nolix_RSA_KeyContext* context, uint32_t index) {
  return reinterpret_cast<uint8_t*>(context + 1) + index * slotLength(context);
}

inline const uint8_t* slotOf(const Nolix_RSA_KeyContext* context, uint32_t index) {
  return slotOf(const_cast<Nolix_RSA_KeyContext*>(context), index);
}

// A component as a number, and back. These two answer with the codes of the arithmetic.
int readComponent(const Nolix_RSA_KeyContext* context, KeySlot slot, Nolix_BigNumber* out);
int writeComponent(Nolix_RSA_KeyContext* context, KeySlot slot, const Nolix_BigNumber* value);

// 0 for an absent component.
uint32_t componentBits(const Nolix_RSA_KeyContext* context, uint32_t index);

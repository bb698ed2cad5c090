/*
 * Creates, copies, reads, changes and destroys an RSA key held in one block of memory. The bit
 * count in the header fixes the length of every slot and so the size of the block, which is why
 * creation, copying and wiping all ask Nolix_RSA_KeyGetSize. Components go in and out as octets or
 * as big numbers, and both ways in end in the same padding to the slot's length. The public
 * functions check the magic first, so a context must have been through Nolix_RSA_KeyInit.
 */
#include "crypto/rsa/key.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "crypto/bignum/conversion.h"
#include "crypto/rsa/integer_octets.h"
#include "crypto/wipe.h"

namespace {

constexpr uint32_t kHeaderSize = sizeof(Nolix_RSA_KeyContext);
// The largest size whose block still fits an int: (2147483647 - 24) / 8 gives 268435452 octets a
// slot, so 2147483616 bits.
constexpr uint32_t kMaxKeyBits = (INT_MAX - kHeaderSize) / SlotCount * kBitsPerOctet;

constexpr uint32_t kInitialSmallPrimeCount = 1024;
constexpr uint64_t kCandidatesPerBit = 5;

// The larger a random candidate is, the less likely it passes a round without being prime.
constexpr struct {
  uint32_t upToBits;
  uint32_t rounds;
} kMillerRabinRounds[] = {{512, 17}, {684, 12}, {768, 11}, {820, 10}, {1024, 8}, {1366, 6}, {1536, 5}, {2048, 4}};
constexpr uint32_t kFewestRounds = 3;

// A key takes only the first two of the settings that the prime search knows for its Lucas test and its mode.
constexpr uint32_t kLargestKeySwitch = 1;

uint32_t roundsFor(uint32_t bits) {
  for (const auto& [upToBits, rounds] : kMillerRabinRounds) {
    // An odd bit count is looked up as the even one below it, so 513 bits still get 17 rounds.
    if ((bits & ~1U) <= upToBits) return rounds;
  }
  return kFewestRounds;
}

// Hands the field of a KeyParameter, and the largest value that it takes, to `use`.
template <typename Context, typename Use>
int withParameter(Context* context, uint32_t index, Use use) {
  switch (index) {
    case SmallPrimeCount: return use(&context->smallPrimeCount, kSmallPrimeCount);
    case MillerRabinRounds: return use(&context->millerRabinRounds, UINT32_MAX);
    case LucasTest: return use(&context->lucasTest, kLargestKeySwitch);
    case SearchMode: return use(&context->searchMode, kLargestKeySwitch);
    case CandidateLimit: return use(&context->candidateLimit, UINT32_MAX);
    default: return Nolix_RSA_ErrRange;
  }
}

}  // namespace

int Nolix_RSA_KeyGetSize(uint32_t bits) {
  if (bits < kMinKeyBits || bits > kMaxKeyBits) return Nolix_RSA_ErrRange;
  return static_cast<int>(kHeaderSize + SlotCount * octetsForBits(static_cast<int>(bits)));
}

Nolix_RSA_KeyContext* Nolix_RSA_KeyInit(void* memory, uint32_t bits) {
  const int size = Nolix_RSA_KeyGetSize(bits);
  if (size < 0) return nullptr;
  // Either way the block starts as zeros, which makes every component absent and leaves the Lucas
  // test and the search mode at 0.
  auto* context = static_cast<Nolix_RSA_KeyContext*>(memory ? std::memset(memory, 0, size) : std::calloc(1, size));
  if (!context) return nullptr;
  context->magic = memory ? kKeyMagic : kKeyMagic | kKeyAllocatedMark;
  context->bits = bits;
  context->smallPrimeCount = kInitialSmallPrimeCount;
  context->millerRabinRounds = roundsFor(bits);
  // The product is formed in 64 bits, since five times a large bit count exceeds 32. A key of 1024
  // bits gets 5120.
  context->candidateLimit = static_cast<uint32_t>(std::min<uint64_t>(kCandidatesPerBit * bits, UINT32_MAX));
  return context;
}

int Nolix_RSA_KeyDestroy(Nolix_RSA_KeyContext* context) {
  if (!isKey(context)) return Nolix_RSA_ErrObject;
  // Read before the wipe, which clears the magic along with the rest.
  const bool allocated = (context->magic & kKeyAllocatedMark) != 0;
  wipe(context, Nolix_RSA_KeyGetSize(context->bits));
  if (allocated) std::free(context);
  return Nolix_OK;
}

int Nolix_RSA_KeyCopy(const Nolix_RSA_KeyContext* source, Nolix_RSA_KeyContext* destination) {
  if (!isKey(source) || !isKey(destination)) return Nolix_RSA_ErrObject;
  const int size = Nolix_RSA_KeyGetSize(source->bits);
  const int room = Nolix_RSA_KeyGetSize(destination->bits);
  if (room < size) return Nolix_RSA_ErrRange;
  // Its mark tells whether this very block is on the heap, so the source's magic must not replace
  // it.
  const uint32_t magic = destination->magic;
  std::memmove(destination, source, size);
  destination->magic = magic;
  // From now on the context does not know of this part, so Destroy would leave the former key's octets in it.
  wipe(slotOf(destination, SlotCount), room - size);
  return Nolix_OK;
}

int Nolix_RSA_KeyGetBits(const Nolix_RSA_KeyContext* context) {
  return isKey(context) ? static_cast<int>(context->bits) : Nolix_RSA_ErrObject;
}

int Nolix_RSA_KeySetComponent(Nolix_RSA_KeyContext* context, uint32_t count, const uint8_t* octets, uint32_t index) {
  if (!isKey(context)) return Nolix_RSA_ErrObject;
  const uint32_t length = slotLength(context);
  if (index >= SlotCount || count > length) return Nolix_RSA_ErrRange;
  // The count was checked above, so it fits. A count of zero fills the slot with zeros, which
  // makes the component absent.
  return Nolix_RSA_AlignOctets(octets, count, slotOf(context, index), &length);
}

int Nolix_RSA_KeyGetComponent(const Nolix_RSA_KeyContext* context, uint8_t* out, uint32_t index) {
  if (!isKey(context)) return Nolix_RSA_ErrObject;
  if (index >= SlotCount) return Nolix_RSA_ErrRange;
  // `out` may need room for a whole slot. An absent component comes out as one zero octet, with
  // the answer 1.
  uint32_t count;
  Nolix_RSA_StripLeadingZeros(slotOf(context, index), slotLength(context), out, &count);
  return static_cast<int>(count);
}

int Nolix_RSA_KeySetParameter(Nolix_RSA_KeyContext* context, uint32_t value, uint32_t index) {
  if (!isKey(context)) return Nolix_RSA_ErrObject;
  return withParameter(context, index, [value]<typename Field>(Field* field, uint32_t most) {
    // Checked before the cast, which would cut 65536 to 0 in a 16-bit field.
    if (value > most) return Nolix_RSA_ErrRange;
    *field = static_cast<Field>(value);
    return Nolix_OK;
  });
}

int Nolix_RSA_KeyGetParameter(const Nolix_RSA_KeyContext* context, uint32_t* out, uint32_t index) {
  if (!isKey(context)) return Nolix_RSA_ErrObject;
  return withParameter(context, index, [out](const auto* field, uint32_t /*most*/) {
    *out = *field;
    return Nolix_OK;
  });
}

int readComponent(const Nolix_RSA_KeyContext* context, KeySlot slot, Nolix_BigNumber* out) {
  return readUnsigned(slotOf(context, slot), slotLength(context), out);
}

int writeComponent(Nolix_RSA_KeyContext* context, KeySlot slot, const Nolix_BigNumber* value) {
  // The number lands at the front of the slot. The setter then moves it to the end of the same
  // slot and puts zeros in front.
  const int count = writeUnsigned(value, slotOf(context, slot), slotLength(context));
  return count < 0 ? count : Nolix_RSA_KeySetComponent(context, count, slotOf(context, slot), slot);
}

uint32_t componentBits(const Nolix_RSA_KeyContext* context, uint32_t index) {
  return significantBits(slotOf(context, index), slotLength(context));
}

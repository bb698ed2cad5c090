// RFC 1319, 3.2 and 3.4.
#include "crypto/digest/blocks.h"
#include "crypto/digest/digest.h"

namespace {

constexpr int kBlockSize = kMD2Sizes.block;
constexpr int kRounds = 18;

// The permutation that the RFC builds from the digits of pi.
constexpr uint8_t kSubstitution[256] = {
    41,  46,  67,  201, 162, 216, 124, 1,   61,  54,  84,  161, 236, 240, 6,   19,  98,  167, 5,   243, 192, 199,
    115, 140, 152, 147, 43,  217, 188, 76,  130, 202, 30,  155, 87,  60,  253, 212, 224, 22,  103, 66,  111, 24,
    138, 23,  229, 18,  190, 78,  196, 214, 218, 158, 222, 73,  160, 251, 245, 142, 187, 47,  238, 122, 169, 104,
    121, 145, 21,  178, 7,   63,  148, 194, 16,  137, 11,  34,  95,  33,  128, 127, 93,  154, 90,  144, 50,  39,
    53,  62,  204, 231, 191, 247, 151, 3,   255, 25,  48,  179, 72,  165, 181, 209, 215, 94,  146, 42,  172, 86,
    170, 198, 79,  184, 56,  210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4,   241, 69,  157, 112, 89,
    100, 113, 135, 32,  134, 91,  207, 101, 230, 45,  168, 2,   27,  96,  37,  173, 174, 176, 185, 246, 28,  70,
    97,  105, 52,  64,  126, 15,  85,  71,  163, 35,  221, 81,  175, 58,  195, 92,  249, 206, 186, 197, 234, 38,
    44,  83,  13,  110, 133, 40,  132, 9,   211, 223, 205, 244, 65,  129, 77,  82,  106, 220, 55,  200, 108, 193,
    171, 250, 36,  225, 123, 8,   12,  189, 177, 74,  120, 136, 149, 139, 227, 99,  232, 109, 233, 203, 213, 254,
    59,  0,   29,  57,  242, 239, 183, 14,  102, 88,  208, 228, 166, 119, 114, 248, 235, 117, 75,  10,  49,  68,
    80,  180, 143, 237, 31,  26,  219, 153, 141, 51,  159, 17,  131, 20};

// Works on three runs of 16 octets: the chained state, the block, and the exclusive or of the two.
// Only the first run carries over to the next block; the other two are refilled here each time.
void mix(const uint8_t* block, Nolix_MD2_Context* context) {
  for (int i = 0; i < kBlockSize; ++i) {
    context->state[kBlockSize + i] = block[i];
    context->state[2 * kBlockSize + i] = block[i] ^ context->state[i];
  }
  uint8_t last = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Each octet is changed by a table entry that the octet just changed before it selects, so the
    // order of the walk matters and the steps can't run in parallel.
    for (uint8_t& octet : context->state) last = octet ^= kSubstitution[last];
    // The cast wraps the sum at 256, which keeps it a valid index into the table. The value
    // carries over into the next round.
    last = static_cast<uint8_t>(last + round);
  }
}

// The RFC's prose assigns to the checksum; its errata and its test vectors combine by exclusive or.
void addToChecksum(const uint8_t* block, uint8_t* checksum) {
  // Starting from the last octet of the previous checksum chains the blocks together; for the
  // first block it is the 0 that init left.
  uint8_t last = checksum[kBlockSize - 1];
  for (int i = 0; i < kBlockSize; ++i) last = checksum[i] ^= kSubstitution[block[i] ^ last];
}

}  // namespace

// The state pointer must be the start of a whole context, since the checksum behind the state is
// updated as well.
void Nolix_MD2_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  auto* context = reinterpret_cast<Nolix_MD2_Context*>(state);
  for (; blocks > 0; --blocks, data += kBlockSize) {
    mix(data, context);
    addToChecksum(data, context->checksum);
  }
}

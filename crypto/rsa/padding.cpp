/*
 * Writes and reads the padded octet strings that surround a message or digest in RSA, working
 * inside the caller's buffer. An encoder first has a layout step check that the parts fit and fix
 * where they lie, then fills them in place. PSS and OAEP keep these places as pointers into `em`
 * and mask last, once the parts to be covered stand there. The way back takes the masks off before
 * it judges what they covered.
 */
#include "crypto/rsa/padding.h"

#include <algorithm>
#include <climits>
#include <span>

#include "asn1/values.h"
#include "crypto/digest/octets.h"

namespace {

// Sums of lengths are taken in 64 bits, where they cannot wrap.
int checkRoom(uint32_t emLength, uint64_t needed) { return emLength >= needed ? Nolix_OK : Nolix_RSA_ErrRange; }

// The message that runs from behind `separator` to `end`, and its length.
int takeMessage(const uint8_t* separator, const uint8_t* end, uint8_t* out) {
  // The separator is not counted: at index 205 of 256 octets it leaves a message of 50. In the
  // last octet it leaves 0, a valid empty message.
  const auto length = static_cast<size_t>(end - separator) - 1;
  if (length > INT_MAX) return Nolix_RSA_ErrRange;
  std::copy(separator + 1, end, out);
  return static_cast<int>(length);
}

// EM = 00 || block type || PS || 00 || payload

constexpr uint8_t kSignatureBlock = 1;
constexpr uint8_t kEncryptionBlock = 2;
constexpr uint32_t kBlockHeadLength = 2;
constexpr uint32_t kMinPadding = 8;
// Two octets of head, at least eight of padding and the separator make 11, so an `em` of 256
// octets takes a payload of at most 245.
constexpr uint32_t kBlockOverhead = kBlockHeadLength + kMinPadding + 1;
// A random octet is zero once in 256 draws, so this many redraws without success point to the
// source and not to chance.
constexpr int kDrawsPerOctet = 12;

// Writes the three fixed octets and hands out PS.
int frameBlock(uint8_t type, uint64_t payloadLength, uint32_t emLength, uint8_t* em, std::span<uint8_t>* padding) {
  NOLIX_TRY(checkRoom(emLength, payloadLength + kBlockOverhead));
  // Cannot wrap after the check above. With 256 octets and a payload of 51 the separator is at
  // 204, and PS fills 2 to 203.
  uint8_t* separator = em + (emLength - payloadLength - 1);
  em[0] = 0;
  em[1] = type;
  *separator = 0;
  *padding = {em + kBlockHeadLength, separator};
  return Nolix_OK;
}

// Leaves `gap` octets free behind t.
int padForSignature(uint32_t tLength, const uint8_t* t, uint32_t gap, uint32_t emLength, uint8_t* em) {
  std::span<uint8_t> padding;
  // The gap counts as payload, so the padding ends before t. A prefix of 19 and a gap of 32 in 256
  // octets put t at 205 and the gap at 224.
  NOLIX_TRY(frameBlock(kSignatureBlock, uint64_t{tLength} + gap, emLength, em, &padding));
  std::fill(padding.begin(), padding.end(), uint8_t{UINT8_MAX});
  Nolix_MemCopy(em + (emLength - gap - tLength), t, tLength);
  return Nolix_OK;
}

}  // namespace

int Nolix_RSA_PadType1(uint32_t tLength, const uint8_t* t, uint32_t emLength, uint8_t* em) {
  return padForSignature(tLength, t, 0, emLength, em);
}

int Nolix_RSA_PadType1Hash(Nolix_HashObject* hash, uint32_t prefixLength, const uint8_t* prefix, uint32_t dataLength,
                           const uint8_t* data, uint32_t emLength, uint8_t* em) {
  if (!isHashObject(hash)) return Nolix_RSA_ErrObject;
  const uint32_t hLength = hash->digestLength();
  // Goes first because it checks the room; the digest is then written straight into the gap.
  NOLIX_TRY(padForSignature(prefixLength, prefix, hLength, emLength, em));
  hash->digest(hash, dataLength, data, em + (emLength - hLength), HashMode::Whole);
  return Nolix_OK;
}

int Nolix_RSA_PadType2(Nolix_RandomSource* random, uint32_t mLength, const uint8_t* m, uint32_t emLength, uint8_t* em) {
  if (!isRandomSource(random)) return Nolix_RSA_ErrObject;
  std::span<uint8_t> padding;
  NOLIX_TRY(frameBlock(kEncryptionBlock, mLength, emLength, em, &padding));
  random->generate(random, static_cast<uint32_t>(padding.size()), padding.data());
  // Unpadding takes the first zero for the separator, so a zero left in PS would cut the message
  // in the wrong place. Each one is redrawn alone; if that fails, `em` is framed but m is not yet
  // in it.
  for (uint8_t& octet : padding) {
    for (int draws = 0; octet == 0; ++draws) {
      if (draws == kDrawsPerOctet) return Nolix_RSA_ErrRandom;
      random->generate(random, 1, &octet);
    }
  }
  Nolix_MemCopy(em + (emLength - mLength), m, mLength);
  return Nolix_OK;
}

int Nolix_RSA_UnpadType2(uint32_t emLength, const uint8_t* em, uint8_t* out) {
  NOLIX_TRY(checkRoom(emLength, kBlockOverhead));
  if (em[0] != 0 || em[1] != kEncryptionBlock) return Nolix_RSA_ErrInconsistent;
  const uint8_t* padding = em + kBlockHeadLength;
  const uint8_t* end = em + emLength;
  const uint8_t* separator = std::find(padding, end, 0);
  // Reaching `end` means that no zero was found, and a separator before index 10 means fewer than
  // eight octets of padding. Later zeros belong to the message.
  if (separator == end || separator < padding + kMinPadding) return Nolix_RSA_ErrInconsistent;
  return takeMessage(separator, end, out);
}

// EMSA-PSS: EM = masked (00 ... 00 || 01 || salt) || H || BC

namespace {

constexpr uint8_t kSeparator = 0x01;
constexpr uint8_t kTrailer = 0xBC;
constexpr uint8_t kEightZeros[8] = {};

// DB is the first dbLength octets of `em`: the zeros, the separator and the salt. H follows it,
// and the trailer is h[hLength].
struct PSSLayout {
  uint32_t zeros;
  uint8_t* salt;
  uint32_t dbLength;
  uint8_t* h;
  uint32_t hLength;
  uint8_t firstOctetMask;  // the bits of em[0] that belong to the emBits
};

int layOutPSS(const Nolix_HashObject* hash, const Nolix_HashObject* mgfHash, uint32_t sLength, uint32_t emBits,
              uint8_t* em, PSSLayout* out) {
  if (!isHashObject(hash) || !isHashObject(mgfHash)) return Nolix_RSA_ErrObject;
  // A bit count of 2047 gives 255 whole octets and 7 odd bits, hence an `em` of 256 octets and a
  // mask of 7F for the first.
  const int oddBits = static_cast<int>(emBits % kBitsPerOctet);
  const uint32_t emLength = emBits / kBitsPerOctet + octetsForBits(oddBits);
  out->hLength = hash->digestLength();
  NOLIX_TRY(checkRoom(emLength, uint64_t{sLength} + out->hLength + sizeof kSeparator + sizeof kTrailer));
  // After the room check no subtraction here wraps, and an exact fit leaves zeros at 0. For 256
  // octets with digest and salt of 32 each, dbLength is 223, zeros 190, and the salt starts at
  // 191.
  out->dbLength = emLength - out->hLength - 1;
  out->zeros = out->dbLength - sLength - 1;
  out->h = em + out->dbLength;
  out->salt = out->h - sLength;
  out->firstOctetMask = static_cast<uint8_t>(UINT8_MAX >> unusedBits(oddBits));
  return Nolix_OK;
}

// Makes H from one message in three parts, whose order must stay. `mHash` must hold a full digest
// of this hash.
void hashWithSalt(Nolix_HashObject* hash, const uint8_t* mHash, const uint8_t* salt, uint32_t sLength, uint8_t* out) {
  hash->digest(hash, sizeof kEightZeros, kEightZeros, out, HashMode::Start);
  hash->digest(hash, hash->digestLength(), mHash, out, HashMode::Add);
  hash->digest(hash, sLength, salt, out, HashMode::Finish);
}

// Exclusive or with the same mask undoes itself, so this serves both encoding and verification. H
// is the seed and must be final before the call.
int toggleMask(Nolix_HashObject* mgfHash, const PSSLayout& layout, uint8_t* em) {
  NOLIX_TRY(Nolix_RSA_MGF1(mgfHash, layout.hLength, layout.h, layout.dbLength, em));
  // The mask fills whole octets; without this the encoded number could be longer than emBits.
  em[0] &= layout.firstOctetMask;
  return Nolix_OK;
}

// Checks the object itself, because the digest is needed before layOutPSS makes its own check.
int hashMessage(Nolix_HashObject* hash, uint32_t mLength, const uint8_t* m, uint8_t* mHash) {
  if (!isHashObject(hash)) return Nolix_RSA_ErrObject;
  hash->digest(hash, mLength, m, mHash, HashMode::Whole);
  return Nolix_OK;
}

const uint8_t* skipZeros(const uint8_t* first, const uint8_t* end) {
  return std::find_if(first, end, [](uint8_t octet) { return octet != 0; });
}

}  // namespace

int Nolix_RSA_PSSEncode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random, uint32_t sLength,
                        uint32_t mLength, const uint8_t* m, uint32_t emBits, uint8_t* em) {
  uint8_t mHash[kMaxDigestLength];
  NOLIX_TRY(hashMessage(hash, mLength, m, mHash));
  return Nolix_RSA_PSSEncodeDigest(hash, mgfHash, random, sLength, mHash, emBits, em);
}

int Nolix_RSA_PSSEncodeDigest(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random,
                              uint32_t sLength, const uint8_t* mHash, uint32_t emBits, uint8_t* em) {
  if (!isRandomSource(random)) return Nolix_RSA_ErrObject;
  PSSLayout layout;
  NOLIX_TRY(layOutPSS(hash, mgfHash, sLength, emBits, em, &layout));
  Nolix_MemSet(em, 0, layout.zeros);
  em[layout.zeros] = kSeparator;
  // The salt is hashed from its place in `em`, so it has to be drawn before H is made and masked
  // only after that.
  random->generate(random, sLength, layout.salt);
  hashWithSalt(hash, mHash, layout.salt, sLength, layout.h);
  layout.h[layout.hLength] = kTrailer;
  return toggleMask(mgfHash, layout, em);
}

int Nolix_RSA_PSSVerify(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t sLength, uint32_t mLength,
                        const uint8_t* m, uint32_t emBits, uint8_t* em) {
  uint8_t mHash[kMaxDigestLength];
  NOLIX_TRY(hashMessage(hash, mLength, m, mHash));
  return Nolix_RSA_PSSVerifyDigest(hash, mgfHash, sLength, mHash, emBits, em);
}

int Nolix_RSA_PSSVerifyDigest(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t sLength, const uint8_t* mHash,
                              uint32_t emBits, uint8_t* em) {
  PSSLayout layout;
  NOLIX_TRY(layOutPSS(hash, mgfHash, sLength, emBits, em, &layout));
  // The top bits have to be tested now, since toggleMask clears them. A failure here leaves `em`
  // unchanged.
  if (layout.h[layout.hLength] != kTrailer || em[0] > layout.firstOctetMask) return Nolix_RSA_ErrInconsistent;
  NOLIX_TRY(toggleMask(mgfHash, layout, em));
  const uint8_t* separator = em + layout.zeros;
  // The separator must stand exactly where sLength puts it, so a signature made with a longer or
  // shorter salt fails.
  if (skipZeros(em, separator) != separator || *separator != kSeparator) return Nolix_RSA_ErrInconsistent;
  uint8_t expected[kMaxDigestLength];
  hashWithSalt(hash, mHash, layout.salt, sLength, expected);
  return Nolix_MemCompare(expected, layout.h, layout.hLength) == 0 ? Nolix_OK : Nolix_RSA_ErrInconsistent;
}

// EME-OAEP: EM = 00 || masked seed || masked (lHash || 00 ... 00 || 01 || M)

namespace {

struct OAEPLayout {
  uint8_t* seed;
  uint32_t hLength;
  uint8_t* db;
  uint32_t dbLength;
};

int layOutOAEP(const Nolix_HashObject* hash, const Nolix_HashObject* mgfHash, uint32_t mLength, uint32_t emLength,
               uint8_t* em, OAEPLayout* out) {
  if (!isHashObject(hash) || !isHashObject(mgfHash)) return Nolix_RSA_ErrObject;
  const uint32_t hLength = hash->digestLength();
  const uint32_t dbOffset = 1 + hLength;
  // The hash of the label takes room too: 256 octets with a digest of 32 hold at most 190 octets
  // of message, with db at 33 and 223 long.
  NOLIX_TRY(checkRoom(emLength, uint64_t{mLength} + dbOffset + hLength + sizeof kSeparator));
  *out = {em + 1, hLength, em + dbOffset, emLength - dbOffset};
  return Nolix_OK;
}

}  // namespace

int Nolix_RSA_OAEPEncode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random,
                         uint32_t labelLength, const uint8_t* label, uint32_t mLength, const uint8_t* m,
                         uint32_t emLength, uint8_t* em) {
  if (!isRandomSource(random)) return Nolix_RSA_ErrObject;
  OAEPLayout layout;
  NOLIX_TRY(layOutOAEP(hash, mgfHash, mLength, emLength, em, &layout));
  const auto [seed, hLength, db, dbLength] = layout;
  const uint32_t separator = emLength - mLength - 1;
  // Covers em[0] and the zeros before the separator; seed and label hash then overwrite their
  // parts. The room check keeps the separator behind both.
  Nolix_MemSet(em, 0, separator);
  random->generate(random, hLength, seed);
  hash->digest(hash, labelLength, label, db, HashMode::Whole);
  em[separator] = kSeparator;
  Nolix_MemCopy(em + separator + 1, m, mLength);
  // The clear seed masks db, then the masked db masks the seed. Decoding runs the two in reverse,
  // because it needs the seed back before it can open db.
  NOLIX_TRY(Nolix_RSA_MGF1(mgfHash, hLength, seed, dbLength, db));
  return Nolix_RSA_MGF1(mgfHash, dbLength, db, hLength, seed);
}

int Nolix_RSA_OAEPDecode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t labelLength, const uint8_t* label,
                         uint32_t emLength, uint8_t* em, uint8_t* out) {
  OAEPLayout layout;
  // The message length is still unknown, so 0 asks only for the shortest possible `em`, two
  // digests and two octets.
  NOLIX_TRY(layOutOAEP(hash, mgfHash, 0, emLength, em, &layout));
  const auto [seed, hLength, db, dbLength] = layout;
  NOLIX_TRY(Nolix_RSA_MGF1(mgfHash, dbLength, db, hLength, seed));
  NOLIX_TRY(Nolix_RSA_MGF1(mgfHash, hLength, seed, dbLength, db));

  // No early exit: telling a bad first octet from a bad label lets an attacker decrypt (RFC 8017, 7.1.2, note).
  uint8_t lHash[kMaxDigestLength];
  hash->digest(hash, labelLength, label, lHash, HashMode::Whole);
  int flaws = em[0];
  for (uint32_t i = 0; i < hLength; ++i) flaws |= db[i] ^ lHash[i];
  const uint8_t* end = em + emLength;
  const uint8_t* separator = skipZeros(db + hLength, end);
  // The test against `end` comes first because db may hold only zeros behind the label hash, and
  // then there is no octet to read.
  flaws |= separator == end || *separator != kSeparator;
  return flaws == 0 ? takeMessage(separator, end, out) : Nolix_RSA_ErrInconsistent;
}

int Nolix_RSA_MGF1(Nolix_HashObject* hash, uint32_t seedLength, const uint8_t* seed, uint32_t maskLength,
                   uint8_t* out) {
  if (!isHashObject(hash)) return Nolix_RSA_ErrObject;
  const uint32_t hLength = hash->digestLength();
  uint8_t block[kMaxDigestLength];
  // Each round hashes the seed with the next counter. For 223 octets and a digest of 32 there are
  // seven rounds, the last using 31 octets. As the seed is read anew each time, `out` must not
  // overlap it.
  for (uint32_t counter = 0; maskLength > 0; ++counter) {
    uint8_t counterOctets[sizeof counter];
    storeWord<std::endian::big>(counterOctets, 0, counter);
    hash->digest(hash, seedLength, seed, block, HashMode::Start);
    hash->digest(hash, sizeof counterOctets, counterOctets, block, HashMode::Finish);
    const uint32_t count = std::min(hLength, maskLength);
    for (uint32_t i = 0; i < count; ++i) *out++ ^= block[i];
    maskLength -= count;
  }
  return Nolix_OK;
}

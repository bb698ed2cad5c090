/*
 * Verifies RSASSA-PKCS1-v1_5 signatures in one call or piece by piece, in memory that the caller
 * provides. The caller asks for the size first, then either verifies at once or calls Init, Update
 * as often as needed, and Final. Both ways end in finishAndVerify, which completes the digest,
 * builds the expected encoded message and compares it with the signature raised to the public
 * exponent. The key is needed only at that end, and its context lives in the work area just for
 * the one operation.
 */
#include "crypto/rsa/verify.h"

#include <bit>
#include <climits>

#include "asn1/defer.h"
#include "crypto/digest/octets.h"
#include "crypto/rsa/digest_info.h"
#include "crypto/rsa/key.h"
#include "crypto/rsa/padding.h"
#include "crypto/rsa/primitives.h"

namespace {

// A token brings its own key. Within these limits no key keeps the verifier busy for long.
constexpr int kMaxModulusBits = 16384;
// Up to this size an exponent may have any length that the key context takes. A modulus of 4096
// bits with an exponent of 65 bits is refused.
constexpr uint32_t kMaxModulusBitsForAnyExponent = 3072;
constexpr uint32_t kMaxExponentBits = 64;

// The one-shot work area: the digest's work, three integers of the modulus length, and the key context.
struct WorkArea {
  uint8_t* digestContext;
  uint8_t* digestInfo;
  uint8_t* encoded;
  uint8_t* signature;
  uint8_t* recovered;
  uint8_t* keyContext;
};
// Counts encoded, signature and recovered; it has to change together with layOut, or the reported
// size no longer fits.
constexpr int kIntegerRegions = 3;

// The multi-part work area is this record with a one-shot work area behind it. One digest serves both forms of the
// DigestInfo, so the size reported, which callers rely on, is more than is used.
struct MultiPartState {
  DigestType type;
};
constexpr int kReportedStates = 3;
constexpr int kReportedStateHead = 8;

// Keeps the regions behind the integers at multiples of four from the first one: 256 stays 256,
// and 257 becomes 260.
uint32_t roundUpToWord(uint32_t length) {
  constexpr uint32_t kWordSize = sizeof(uint32_t);
  return (length + kWordSize - 1) / kWordSize * kWordSize;
}

// Only computes pointers and checks nothing. The memory must have been sized by reportSize for the
// same digest and a modulus at least this long.
WorkArea layOut(void* work, const SignatureDigest& algorithm, uint32_t modulusLength) {
  const uint32_t integerSize = roundUpToWord(modulusLength);
  WorkArea area;
  area.digestContext = static_cast<uint8_t*>(work);
  area.digestInfo = area.digestContext + algorithm.sizes.context;
  // The DigestInfo lies inside the digest's own work size, behind the context, so the integers
  // start after both.
  area.encoded = area.digestContext + algorithm.workSize;
  area.signature = area.encoded + integerSize;
  area.recovered = area.signature + integerSize;
  area.keyContext = area.recovered + integerSize;
  return area;
}

Nolix_Result findDigest(DigestType type, const SignatureDigest** out) {
  *out = findSignatureDigest(type);
  return validIf(*out != nullptr);
}

Nolix_Result reportSize(int code, int modulusBits, bool multiPart, int* size) {
  const int keySize = Nolix_RSA_KeyGetSize(modulusBits);
  if (keySize < 0) return Nolix_ErrUnusableKey;
  const SignatureDigest* algorithm;
  NOLIX_TRY(findDigest(Nolix_RSA_DigestTypeFromCode(code), &algorithm));
  // The multi-part report exceeds the need by three heads of 8 octets and the work of two more
  // digests.
  const int digestSize =
      multiPart ? int{sizeof(MultiPartState)} + kReportedStates * (kReportedStateHead + algorithm->workSize)
                : algorithm->workSize;
  // Summed in 64 bits, so that a total beyond int is noticed and not wrapped. For 2048 bits the
  // integers take 3 * 256 = 768 octets.
  const int64_t total = digestSize + int64_t{kIntegerRegions} * roundUpToWord(octetsForBits(modulusBits)) + keySize;
  if (total > INT_MAX) return Nolix_ErrUnusableKey;
  *size = static_cast<int>(total);
  return Nolix_OK;
}

// RFC 8017 section 3.1: the public exponent of an RSA key is odd and at least 3. With 1 a signature would be its own
// message. Zero is left to the engine, which finds the key unusable.
bool mayBeRSAExponent(const Nolix_RSAKey* key) {
  constexpr uint8_t kOddBit = 0x01;
  const uint32_t bits = significantBits(key->exponent, key->exponentLength);
  // The zero test comes first and also covers an exponent of no octets, which has no last one to
  // read. 3 has two bits and is odd, so it passes; 1 and 4 do not.
  return bits == 0 || (bits > 1 && (key->exponent[key->exponentLength - 1] & kOddBit));
}

Nolix_Result loadComponent(Nolix_RSA_KeyContext* context, const uint8_t* octets, int length, KeySlot slot) {
  return validIf(Nolix_RSA_KeySetComponent(context, length, octets, slot) == Nolix_OK);
}

Nolix_Result resultOfEngineFailure(int status) {
  // Has to precede the next test, which would also catch this code among the arithmetic failures.
  if (status == passedOn(Nolix_BN_ErrNoMemory)) return Nolix_ErrNoMemory;
  return status == Nolix_RSA_ErrRange || status <= kPassedOnOffset ? Nolix_ErrIntegerRange : Nolix_ErrUnusableKey;
}

// recoverMessage reads as many octets of the signature as the modulus has, so this must succeed
// before it. Leading zeros of a signature count and may not be left out.
Nolix_Result checkSignatureLength(const Nolix_RSAKey* key, uint32_t signatureLength) {
  return int64_t{signatureLength} == key->modulusLength ? Nolix_OK : Nolix_ErrBadSignature;
}

// Too little room is the only failure that the padding can report here. A DigestInfo of 51 octets
// needs a modulus of at least 62.
Nolix_Result encodeMessage(const WorkArea& area, uint32_t digestInfoLength, uint32_t modulusLength) {
  const int status = Nolix_RSA_PadType1(digestInfoLength, area.digestInfo, modulusLength, area.encoded);
  return status == Nolix_OK ? Nolix_OK : Nolix_ErrModulusTooShort;
}

// s^e mod n, at the length of the modulus.
Nolix_Result recoverMessage(const WorkArea& area, const Nolix_RSAKey* key, const uint8_t* signature) {
  const uint32_t modulusLength = key->modulusLength;
  uint32_t sLength;
  uint32_t length;
  Nolix_RSA_StripLeadingZeros(signature, modulusLength, area.signature, &sLength);
  NOLIX_TRY(Nolix_RSA_RawPublicOperation(area.keyContext, key, area.signature, sLength, area.recovered, &length));
  // The operation drops leading zeros, and a proper encoded message begins with one: for a modulus
  // of 256 octets 255 come back. They are brought to full length in place before the comparison.
  return Nolix_RSA_AlignOctets(area.recovered, length, area.recovered, &modulusLength);
}

// The expected message is encoded and compared whole; nothing of the recovered one is parsed.
Nolix_Result finishAndVerify(void* work, const SignatureDigest& algorithm, const Nolix_RSAKey* key, const uint8_t* data,
                             uint32_t length, const uint8_t* signature) {
  const uint32_t k = key->modulusLength;
  const WorkArea area = layOut(work, algorithm, k);
  uint8_t digest[kMaxDigestLength];
  algorithm.finish(area.digestContext, data, length, digest);
  NOLIX_TRY(encodeMessage(area, Nolix_RSA_BuildDigestInfo(algorithm, digest, area.digestInfo), k));

  const Nolix_Result recovery = recoverMessage(area, key, signature);
  // A signature that is zero or not below the modulus arrives as a range error, which speaks
  // against the signature and not the key.
  NOLIX_TRY(recovery == Nolix_ErrIntegerRange ? Nolix_ErrBadSignature : recovery);
  if (Nolix_MemCompare(area.encoded, area.recovered, k) == 0) return Nolix_OK;

  // Some digests have a second DigestInfo, without the algorithm parameters. The digest and the
  // recovered message are kept for it, and only the expected encoding is built again.
  if (algorithm.prefixNoParams.empty()) return Nolix_ErrBadSignature;
  NOLIX_TRY(encodeMessage(area, Nolix_RSA_BuildDigestInfoNoParams(algorithm, digest, area.digestInfo), k));
  return Nolix_MemCompare(area.encoded, area.recovered, k) == 0 ? Nolix_OK : Nolix_ErrBadSignature;
}

}  // namespace

Nolix_Result Nolix_RSA_RawPublicOperation(void* keyMemory, const Nolix_RSAKey* key, const uint8_t* s, uint32_t sLength,
                                          uint8_t* out, uint32_t* outLength) {
  NOLIX_TRY(validIf(key->modulusLength > 0));
  // Requires the check above, as it reads the first octet. With 256 octets that begin with 5A, one
  // leading zero bit leaves 2047.
  const int64_t bits = int64_t{key->modulusLength} * kBitsPerOctet - std::countl_zero(key->modulus[0]);
  if (bits > kMaxModulusBits) return Nolix_ErrUnusableKey;
  Nolix_RSA_KeyContext* context = Nolix_RSA_KeyInit(keyMemory, static_cast<uint32_t>(bits));
  if (!context) return Nolix_ErrUnusableKey;
  // From here on every return, failure or not, destroys the context.
  Defer destroy{[&] { Nolix_RSA_KeyDestroy(context); }};

  // A modulus that begins with a zero octet is longer than the slots of its bit count.
  NOLIX_TRY(loadComponent(context, key->modulus, key->modulusLength, SlotN));
  NOLIX_TRY(loadComponent(context, key->exponent, key->exponentLength, SlotE));
  // Both exponent rules are applied before the costly operation starts.
  NOLIX_TRY(validIf(bits <= kMaxModulusBitsForAnyExponent ||
                    significantBits(key->exponent, key->exponentLength) <= kMaxExponentBits));
  NOLIX_TRY(validIf(mayBeRSAExponent(key)));

  const int length = Nolix_RSA_PublicOperation(context, sLength, s, out);
  if (length < 0) return resultOfEngineFailure(length);
  *outLength = length;
  return Nolix_OK;
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle(const int* code, int modulusBits, int* size) {
  return reportSize(*code, modulusBits, /*multiPart=*/false, size);
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(void* work, const int* code, const Nolix_RSAKey* key,
                                                const uint8_t* data, uint32_t dataLength, const uint8_t* signature,
                                                uint32_t signatureLength) {
  // Comes first, so that a wrong length costs no hashing.
  NOLIX_TRY(checkSignatureLength(key, signatureLength));
  const SignatureDigest* algorithm;
  NOLIX_TRY(findDigest(Nolix_RSA_DigestTypeFromCode(*code), &algorithm));
  algorithm->init(work);
  return finishAndVerify(work, *algorithm, key, data, dataLength, signature);
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSize(const int* code, int modulusBits, int* size) {
  return reportSize(*code, modulusBits, /*multiPart=*/true, size);
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYInit(void* work, const int* code) {
  auto* state = static_cast<MultiPartState*>(work);
  // The type is stored even if it has no digest; Update and Final look it up again and then fail
  // in the same way.
  state->type = Nolix_RSA_DigestTypeFromCode(*code);
  const SignatureDigest* algorithm;
  NOLIX_TRY(findDigest(state->type, &algorithm));
  // The digest's work begins right behind the record, and Update and Final must use the same
  // place.
  return algorithm->init(state + 1);
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYUpdate(void* work, const uint8_t* data, uint32_t length) {
  auto* state = static_cast<MultiPartState*>(work);
  const SignatureDigest* algorithm;
  NOLIX_TRY(findDigest(state->type, &algorithm));
  return algorithm->update(state + 1, data, length);
}

Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYFinal(void* work, const Nolix_RSAKey* key, const uint8_t* data,
                                                     uint32_t length, const uint8_t* signature,
                                                     uint32_t signatureLength) {
  NOLIX_TRY(checkSignatureLength(key, signatureLength));
  auto* state = static_cast<MultiPartState*>(work);
  const SignatureDigest* algorithm;
  NOLIX_TRY(findDigest(state->type, &algorithm));
  // `data` is the last piece of the message and is hashed before the digest is closed, so it must
  // not have gone through Update already.
  return finishAndVerify(state + 1, *algorithm, key, data, length, signature);
}

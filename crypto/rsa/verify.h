// RSASSA-PKCS1-v1_5 verification (RFC 8017, 8.2.2) in a work area of the caller's, aligned for 32-bit access.
//
// With SHA-1 and SHA-2 a DigestInfo verifies both with NULL parameters and with none.
#pragma once

#include <cstdint>

#include "asn1/result.h"
#include "crypto/rsa/integer_octets.h"

// The digest codes.
inline constexpr int kDigestCodeMD2 = 4;
inline constexpr int kDigestCodeMD5 = 5;
inline constexpr int kDigestCodeSHA1 = 6;
inline constexpr int kDigestCodeSHA256 = 64;
inline constexpr int kDigestCodeSHA384 = 65;
inline constexpr int kDigestCodeSHA512 = 66;

// Beside these a verification answers Nolix_OK for a valid signature, Nolix_ErrNoMemory, and Nolix_ErrInvalid for an
// unknown digest code, a modulus that begins with a zero octet, or an exponent that is 1, even but not zero, longer
// than the modulus, or of more than 64 bits beside a modulus of more than 3072.
inline constexpr Nolix_Result Nolix_ErrUnusableKey = 6;       // n or e is zero, or n is not of 64 to 16384 bits
inline constexpr Nolix_Result Nolix_ErrModulusTooShort = 98;  // for the padded DigestInfo
inline constexpr Nolix_Result Nolix_ErrBadSignature = 192;

// Big-endian octets.
struct Nolix_RSAKey {
  const uint8_t* modulus;
  int modulusLength;
  const uint8_t* exponent;
  int exponentLength;
};

// The size of the work area, where `modulusBits` is at least eight times the modulus length. Nolix_ErrUnusableKey
// below 64 bits, or for a size that no int holds.
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle(const int* code, int modulusBits, int* size);
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(void* work, const int* code, const Nolix_RSAKey* key,
                                                const uint8_t* data, uint32_t dataLength, const uint8_t* signature,
                                                uint32_t signatureLength);

// The same for a message in parts. Update takes whole blocks of the digest, and Final whatever is left.
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSize(const int* code, int modulusBits, int* size);
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYInit(void* work, const int* code);
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYUpdate(void* work, const uint8_t* data, uint32_t length);
Nolix_Result Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYFinal(void* work, const Nolix_RSAKey* key, const uint8_t* data,
                                                     uint32_t length, const uint8_t* signature,
                                                     uint32_t signatureLength);

// RSAVP1 (RFC 8017, 5.2.2) through a key context in `keyMemory`, which it leaves zeroed. It answers as a verification
// does, but Nolix_ErrIntegerRange for an `s` that is zero or not below n.
Nolix_Result Nolix_RSA_RawPublicOperation(void* keyMemory, const Nolix_RSAKey* key, const uint8_t* s, uint32_t sLength,
                                          uint8_t* out, uint32_t* outLength);

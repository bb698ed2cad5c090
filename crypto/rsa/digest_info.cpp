/*
 * Finds the digest algorithm behind a signature and writes the DigestInfo that goes around its
 * digest. One constant table carries it all: a row ties a numeric code and a type to the encoded
 * prefixes, the sizes and the hash functions. A caller turns a code into a type, the type into a
 * row, and hands that row to one of the two builders. The rows are static, so a pointer to one
 * stays valid and is not released.
 */
#include "crypto/rsa/digest_info.h"

#include <algorithm>

#include "crypto/rsa/verify.h"

namespace {

// DigestInfo ::= SEQUENCE { digestAlgorithm AlgorithmIdentifier, digest OCTET STRING }
//
// All of it but the digest is fixed, so it is held as encoded. RFC 8017, 9.2, note 1 lists the forms with NULL.
constexpr uint8_t kMD2Prefix[] = {0x30, 0x20, 0x30, 0x0C, 0x06, 0x08, 0x2A, 0x86, 0x48,
                                  0x86, 0xF7, 0x0D, 0x02, 0x02, 0x05, 0x00, 0x04, 0x10};
constexpr uint8_t kMD5Prefix[] = {0x30, 0x20, 0x30, 0x0C, 0x06, 0x08, 0x2A, 0x86, 0x48,
                                  0x86, 0xF7, 0x0D, 0x02, 0x05, 0x05, 0x00, 0x04, 0x10};
// The lengths are those of the finished structure, so the outer one counts the digest to come: 2 +
// 9 octets of algorithm and 2 + 20 of digest make 33, which is 0x21.
constexpr uint8_t kSHA1Prefix[] = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2B, 0x0E,
                                   0x03, 0x02, 0x1A, 0x05, 0x00, 0x04, 0x14};
constexpr uint8_t kSHA256Prefix[] = {0x30, 0x31, 0x30, 0x0D, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                     0x65, 0x03, 0x04, 0x02, 0x01, 0x05, 0x00, 0x04, 0x20};
constexpr uint8_t kSHA384Prefix[] = {0x30, 0x41, 0x30, 0x0D, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                     0x65, 0x03, 0x04, 0x02, 0x02, 0x05, 0x00, 0x04, 0x30};
constexpr uint8_t kSHA512Prefix[] = {0x30, 0x51, 0x30, 0x0D, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                     0x65, 0x03, 0x04, 0x02, 0x03, 0x05, 0x00, 0x04, 0x40};

// Without the two octets of NULL both SEQUENCE lengths fall by two, here from 0x21 to 0x1F and
// from 0x09 to 0x07.
constexpr uint8_t kSHA1PrefixNoParams[] = {0x30, 0x1F, 0x30, 0x07, 0x06, 0x05, 0x2B,
                                           0x0E, 0x03, 0x02, 0x1A, 0x04, 0x14};
constexpr uint8_t kSHA256PrefixNoParams[] = {0x30, 0x2F, 0x30, 0x0B, 0x06, 0x09, 0x60, 0x86, 0x48,
                                             0x01, 0x65, 0x03, 0x04, 0x02, 0x01, 0x04, 0x20};
constexpr uint8_t kSHA384PrefixNoParams[] = {0x30, 0x3F, 0x30, 0x0B, 0x06, 0x09, 0x60, 0x86, 0x48,
                                             0x01, 0x65, 0x03, 0x04, 0x02, 0x02, 0x04, 0x30};
constexpr uint8_t kSHA512PrefixNoParams[] = {0x30, 0x4F, 0x30, 0x0B, 0x06, 0x09, 0x60, 0x86, 0x48,
                                             0x01, 0x65, 0x03, 0x04, 0x02, 0x03, 0x04, 0x40};

// MD2 and MD5 are accepted only with NULL parameters.
constexpr std::span<const uint8_t> kNotAccepted{};

constexpr SignatureDigest kDigests[] = {
    {kDigestCodeMD2, DigestType::MD2, kMD2Prefix, kNotAccepted, kMD2Sizes, 100, Nolix_MD2_HashInit,
     Nolix_MD2_HashUpdate, Nolix_MD2_HashFinal},
    {kDigestCodeMD5, DigestType::MD5, kMD5Prefix, kNotAccepted, kMD5Sizes, 68, Nolix_MD5_HashInit, Nolix_MD5_HashUpdate,
     Nolix_MD5_HashFinal},
    {kDigestCodeSHA1, DigestType::SHA1, kSHA1Prefix, kSHA1PrefixNoParams, kSHA1Sizes, 68, Nolix_SHA1_HashInit,
     Nolix_SHA1_HashUpdate, Nolix_SHA1_HashFinal},
    {kDigestCodeSHA256, DigestType::SHA256, kSHA256Prefix, kSHA256PrefixNoParams, kSHA256Sizes, 92,
     Nolix_SHA256_HashInit, Nolix_SHA256_HashUpdate, Nolix_SHA256_HashFinal},
    {kDigestCodeSHA384, DigestType::SHA384, kSHA384Prefix, kSHA384PrefixNoParams, kSHA384Sizes, 152,
     Nolix_SHA384_HashInit, Nolix_SHA384_HashUpdate, Nolix_SHA384_HashFinal},
    {kDigestCodeSHA512, DigestType::SHA512, kSHA512Prefix, kSHA512PrefixNoParams, kSHA512Sizes, 168,
     Nolix_SHA512_HashInit, Nolix_SHA512_HashUpdate, Nolix_SHA512_HashFinal},
};

// The form without parameters is shorter, so a work area that holds the context, the longer prefix
// and the digest has room for either form.
static_assert(std::all_of(std::begin(kDigests), std::end(kDigests), [](const SignatureDigest& row) {
  return row.sizes.context + row.prefix.size() + row.sizes.digest <= static_cast<size_t>(row.workSize);
}));

// Writes prefix.size() + digestLength octets, for SHA-256 with NULL 19 + 32 = 51, and `out` must
// have that room.
uint32_t build(std::span<const uint8_t> prefix, const uint8_t* digest, uint32_t digestLength, uint8_t* out) {
  const uint8_t* end = std::copy_n(digest, digestLength, std::copy(prefix.begin(), prefix.end(), out));
  return static_cast<uint32_t>(end - out);
}

}  // namespace

DigestType Nolix_RSA_DigestTypeFromCode(int code) {
  for (const SignatureDigest& row : kDigests) {
    if (row.code == code) return row.type;
  }
  return DigestType::Unknown;
}

// No row has the type Unknown, so the answer to an unknown code leads to null here.
const SignatureDigest* findSignatureDigest(DigestType type) {
  for (const SignatureDigest& row : kDigests) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

uint32_t Nolix_RSA_BuildDigestInfo(const SignatureDigest& algorithm, const uint8_t* digest, uint8_t* out) {
  return build(algorithm.prefix, digest, algorithm.sizes.digest, out);
}

// For MD2 and MD5 this prefix is empty and the output would be the bare digest, so check
// prefixNoParams before the call.
uint32_t Nolix_RSA_BuildDigestInfoNoParams(const SignatureDigest& algorithm, const uint8_t* digest, uint8_t* out) {
  return build(algorithm.prefixNoParams, digest, algorithm.sizes.digest, out);
}

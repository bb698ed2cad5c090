// The hash algorithms that a token may name.
#pragma once

#include "crypto/digest/digest.h"
#include "crypto/rsa/verify.h"
#include "quorvane/report.h"

// It takes no memory from a pool, so a search by digest cannot overlook an entry for lack of any.
struct HashValue {
  int length;
  uint8_t octets[kMaxDigestLength];
};

bool equal(HashValue hash, const Nolix_ByteString& octets);

bool utilHashMD2(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
bool utilHashMD5(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
bool utilHashSHA1(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
bool utilHashSHA256(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
bool utilHashSHA384(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
bool utilHashSHA512(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);

struct HashAlgorithm {
  Nolix_ObjectIdentifier id;
  Nolix_ObjectIdentifier withRSAEncryption;
  int length;
  int digestCode;  // as the RSA verification names it
  bool (*hash)(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error);
};

template <uint32_t arc>
inline constexpr auto kRSADSIDigest = objectIdentifier<1, 2, 840, 113549, 2, arc>;
template <uint32_t arc>
inline constexpr auto kNISTHash = objectIdentifier<2, 16, 840, 1, 101, 3, 4, 2, arc>;
template <uint32_t arc>
inline constexpr auto kPKCS1 = objectIdentifier<1, 2, 840, 113549, 1, 1, arc>;
inline constexpr auto kIdSHA1 = objectIdentifier<1, 3, 14, 3, 2, 26>;

// RFC 8017, A.2.4
inline constexpr HashAlgorithm kHashMD2{kRSADSIDigest<2>, kPKCS1<2>, kMD2Sizes.digest, kDigestCodeMD2, utilHashMD2};
inline constexpr HashAlgorithm kHashMD5{kRSADSIDigest<5>, kPKCS1<4>, kMD5Sizes.digest, kDigestCodeMD5, utilHashMD5};
inline constexpr HashAlgorithm kHashSHA1{kIdSHA1, kPKCS1<5>, kSHA1Sizes.digest, kDigestCodeSHA1, utilHashSHA1};
inline constexpr HashAlgorithm kHashSHA256{kNISTHash<1>, kPKCS1<11>, kSHA256Sizes.digest, kDigestCodeSHA256,
                                           utilHashSHA256};
inline constexpr HashAlgorithm kHashSHA384{kNISTHash<2>, kPKCS1<12>, kSHA384Sizes.digest, kDigestCodeSHA384,
                                           utilHashSHA384};
inline constexpr HashAlgorithm kHashSHA512{kNISTHash<3>, kPKCS1<13>, kSHA512Sizes.digest, kDigestCodeSHA512,
                                           utilHashSHA512};

// The algorithm that has this identifier in the given member; null when there is none.
const HashAlgorithm* findHashAlgorithm(const Nolix_ObjectIdentifier& id,
                                       Nolix_ObjectIdentifier HashAlgorithm::*member = &HashAlgorithm::id);

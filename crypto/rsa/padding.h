// The message encodings of PKCS #1 (RFC 8017). `em` is the encoded message.
//
// Each answers -1 for an object of the wrong kind and -2 for an `em` that is too short, before it writes anything.
// Those that take an `em` apart answer -3 if it is inconsistent.
#pragma once

#include <cstdint>

#include "crypto/random_source.h"
#include "crypto/rsa/hash_object.h"
#include "crypto/rsa/status.h"

// EMSA-PKCS1-v1_5 (9.2): 00 01 FF ... FF 00 t, where the second makes t of the prefix and the digest of the data.
int Nolix_RSA_PadType1(uint32_t tLength, const uint8_t* t, uint32_t emLength, uint8_t* em);
int Nolix_RSA_PadType1Hash(Nolix_HashObject* hash, uint32_t prefixLength, const uint8_t* prefix, uint32_t dataLength,
                           const uint8_t* data, uint32_t emLength, uint8_t* em);

// EME-PKCS1-v1_5 (7.2): 00 02, random octets that are not zero, 00 m. The second answers the length of m.
int Nolix_RSA_PadType2(Nolix_RandomSource* random, uint32_t mLength, const uint8_t* m, uint32_t emLength, uint8_t* em);
int Nolix_RSA_UnpadType2(uint32_t emLength, const uint8_t* em, uint8_t* out);

// EMSA-PSS (9.1) with a salt of `sLength` octets, of a message or of its digest. Verification unmasks `em` in place.
int Nolix_RSA_PSSEncode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random, uint32_t sLength,
                        uint32_t mLength, const uint8_t* m, uint32_t emBits, uint8_t* em);
int Nolix_RSA_PSSEncodeDigest(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random,
                              uint32_t sLength, const uint8_t* mHash, uint32_t emBits, uint8_t* em);
int Nolix_RSA_PSSVerify(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t sLength, uint32_t mLength,
                        const uint8_t* m, uint32_t emBits, uint8_t* em);
int Nolix_RSA_PSSVerifyDigest(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t sLength, const uint8_t* mHash,
                              uint32_t emBits, uint8_t* em);

// EME-OAEP (7.1). Decoding unmasks `em` in place and answers the length of the message.
int Nolix_RSA_OAEPEncode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, Nolix_RandomSource* random,
                         uint32_t labelLength, const uint8_t* label, uint32_t mLength, const uint8_t* m,
                         uint32_t emLength, uint8_t* em);
int Nolix_RSA_OAEPDecode(Nolix_HashObject* hash, Nolix_HashObject* mgfHash, uint32_t labelLength, const uint8_t* label,
                         uint32_t emLength, uint8_t* em, uint8_t* out);

// Combines `out` with the mask that MGF1 (B.2.1) makes of the seed, by exclusive or.
int Nolix_RSA_MGF1(Nolix_HashObject* hash, uint32_t seedLength, const uint8_t* seed, uint32_t maskLength, uint8_t* out);

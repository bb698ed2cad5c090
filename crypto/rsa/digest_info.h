// The digests that a signature can be made with, and the DigestInfo that names one (RFC 8017, 9.2).
#pragma once

#include <cstdint>
#include <span>

#include "crypto/digest/digest.h"

enum class DigestType : int {
  Unknown = 0,
  MD2 = 0x200,
  MD5 = 0x210,
  SHA1 = 0x220,
  SHA256 = 0x250,
  SHA384 = 0x260,
  SHA512 = 0x270,
};

struct SignatureDigest {
  int code;
  DigestType type;
  std::span<const uint8_t> prefix;          // the DigestInfo up to the digest
  std::span<const uint8_t> prefixNoParams;  // empty where that form is not accepted
  DigestSizes sizes;
  int workSize;  // room for the context and the DigestInfo, a multiple of four
  int (*init)(void* context);
  int (*update)(void* context, const uint8_t* data, uint32_t length);
  HashFunction finish;
};

DigestType Nolix_RSA_DigestTypeFromCode(int code);

// Null for an unknown type.
const SignatureDigest* findSignatureDigest(DigestType type);

// Both write the DigestInfo around a digest and answer its length: with NULL parameters, and with none.
uint32_t Nolix_RSA_BuildDigestInfo(const SignatureDigest& algorithm, const uint8_t* digest, uint8_t* out);
uint32_t Nolix_RSA_BuildDigestInfoNoParams(const SignatureDigest& algorithm, const uint8_t* digest, uint8_t* out);

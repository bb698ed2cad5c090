// The TSTInfo of RFC 3161 section 2.4.2. Every component is examined, and those that a verifier needs are kept.
#pragma once

#include "asn1/pool.h"
#include "asn1/values.h"

struct MessageImprint {
  Nolix_ObjectIdentifier hashAlgorithm;
  Nolix_ByteString hashedMessage;
};

struct TSTInfo {
  int version;  // INT_MAX or INT_MIN when it does not fit
  MessageImprint messageImprint;
  char* genTime;  // ends in a NUL
};

// The input must be one TSTInfo and nothing else. What is kept is copied into the pool.
Nolix_Result decodeTSTInfo(Nolix_Pool* pool, Nolix_ByteString input, TSTInfo* out);

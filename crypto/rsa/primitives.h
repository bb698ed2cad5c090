// The RSA primitives (RFC 8017, 5.1 and 5.2) on big-endian octets.
//
// The output needs room for a slot of the key. Both write no leading zero octet and answer the length; -3 without the
// components that they need, and -2 for an input that is zero or not below the modulus. Neither runs in constant time.
#pragma once

#include <cstdint>

#include "crypto/rsa/key.h"

int Nolix_RSA_PublicOperation(const Nolix_RSA_KeyContext* context, uint32_t inLength, const uint8_t* in, uint8_t* out);

// By the Chinese Remainder Theorem if the key has all five components for it, else with n and d.
int Nolix_RSA_PrivateOperation(const Nolix_RSA_KeyContext* context, uint32_t inLength, const uint8_t* in, uint8_t* out);

// Unsigned integers as big-endian octets, without leading zeros or at a fixed length (RFC 8017, 4.1).
#pragma once

#include <cstdint>

#include "asn1/result.h"

inline constexpr Nolix_Result Nolix_ErrIntegerRange = 32;

// Keeps the last octet even if it is zero.
void Nolix_RSA_StripLeadingZeros(const uint8_t* octets, uint32_t length, uint8_t* out, uint32_t* outLength);

// Fills *outLength octets, with zeros in front. The two may overlap. Nolix_ErrIntegerRange if the octets are more.
Nolix_Result Nolix_RSA_AlignOctets(const uint8_t* octets, uint32_t length, uint8_t* out, const uint32_t* outLength);

// The bit length of the integer, for fewer than 2^29 octets.
uint32_t significantBits(const uint8_t* octets, uint32_t length);

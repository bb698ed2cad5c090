/*
 * Strips, pads and measures big-endian integers; stripping and measuring share one count of the
 * leading zeros.
 */
#include "crypto/rsa/integer_octets.h"

#include <bit>
#include <cstring>

#include "asn1/values.h"
#include "crypto/digest/octets.h"

namespace {

// Stops before the last octet, so zero keeps one octet.
uint32_t redundantZeros(const uint8_t* octets, uint32_t length) {
  uint32_t zeros = 0;
  while (zeros + 1 < length && octets[zeros] == 0) ++zeros;
  return zeros;
}

}  // namespace

void Nolix_RSA_StripLeadingZeros(const uint8_t* octets, uint32_t length, uint8_t* out, uint32_t* outLength) {
  const uint32_t zeros = redundantZeros(octets, length);
  *outLength = length - zeros;
  Nolix_MemCopy(out, octets + zeros, *outLength);
}

Nolix_Result Nolix_RSA_AlignOctets(const uint8_t* octets, uint32_t length, uint8_t* out, const uint32_t* outLength) {
  if (length > *outLength) return Nolix_ErrIntegerRange;
  const uint32_t zeros = *outLength - length;
  // The move comes first, because in an overlap the zeros could overwrite octets not yet moved.
  if (length > 0) std::memmove(out + zeros, octets, length);
  Nolix_MemSet(out, 0, zeros);
  return Nolix_OK;
}

uint32_t significantBits(const uint8_t* octets, uint32_t length) {
  if (length == 0) return 0;
  const uint32_t zeros = redundantZeros(octets, length);
  // For 00 05 this is 1 * 8 - 5 = 3, and for a single 00 it is 8 - 8 = 0.
  return (length - zeros) * kBitsPerOctet - std::countl_zero(octets[zeros]);
}

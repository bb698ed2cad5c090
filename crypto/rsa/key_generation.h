// New RSA keys.
#pragma once

#include <cstdint>

#include "crypto/random_source.h"
#include "crypto/rsa/key.h"

// Fills the context with a key of exactly its bit count. A public exponent that it holds is kept, and is -3 unless it
// is odd and shorter than the modulus; otherwise one is drawn. -105 if a prime search fails, -11 after a hundred pairs
// of primes that do not suit. A failure leaves in the slots what was written until then.
int Nolix_RSA_GenerateKey(Nolix_RSA_KeyContext* context, Nolix_RandomSource* random);

// The number of `bits` bits that begins with the 56 bits of the square root of two, rounded up, as big-endian octets.
void Nolix_RSA_PrimeRootTwoBound(uint32_t bits, uint8_t* out);

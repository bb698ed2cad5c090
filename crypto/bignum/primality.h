// The two tests for a probable prime. The candidate is odd and above 1.
#pragma once

#include "crypto/bignum/number.h"

// One round of Miller-Rabin (FIPS 186-4, C.3.1), for a base from 1 to candidate - 1.
int millerRabinTest(const Nolix_BigNumber* candidate, const Nolix_BigNumber* base, bool* passed);

// FIPS 186-4, C.3.3.
int lucasTest(const Nolix_BigNumber* candidate, bool* passed);

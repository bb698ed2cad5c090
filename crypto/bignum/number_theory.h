// Euclid's algorithm in its three forms, and the Jacobi symbol.
#pragma once

#include "crypto/bignum/number.h"

// -3 unless both operands are positive.
int Nolix_BN_Gcd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out);

// g = gcd(a, m), and where that is 1, inv = 1 / a mod m. -3 unless both are positive, -2 when they are equal.
int Nolix_BN_ModInverse(const Nolix_BigNumber* a, const Nolix_BigNumber* m, Nolix_BigNumber* inv, Nolix_BigNumber* g);

// a * x + b * y = g = gcd(a, b). -2 when an operand is zero, -3 when one is negative.
int Nolix_BN_ExtendedGcd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* x, Nolix_BigNumber* y,
                         Nolix_BigNumber* g);

// (a | n) for an odd positive n.
int Nolix_BN_Jacobi(int a, int n);

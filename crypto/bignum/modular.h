// Arithmetic modulo m. A negative argument, or an operand that is not below m, is -3.
#pragma once

#include <cstdint>

#include "crypto/bignum/number.h"

inline int checkResidue(const Nolix_BigNumber* a, const Nolix_BigNumber* m) {
  return a->sign == 0 && Nolix_BN_Compare(a, m) > 0 ? Nolix_OK : Nolix_BN_ErrRange;
}

int Nolix_BN_ModAdd(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out, const Nolix_BigNumber* m);
int Nolix_BN_ModSub(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out,
                    const Nolix_BigNumber* m);  // b - a
int Nolix_BN_ModMul(const Nolix_BigNumber* a, const Nolix_BigNumber* b, Nolix_BigNumber* out, const Nolix_BigNumber* m);
int Nolix_BN_ModSqr(const Nolix_BigNumber* a, Nolix_BigNumber* out, const Nolix_BigNumber* m);

// The window that every caller passes; 1 to 8 are allowed.
inline constexpr uint32_t kExponentWindow = 5;

// b^e mod m, and 1 for an exponent of zero. Their time depends on the operands. The last answers -3 for an even m.
int Nolix_BN_ModExpBinary(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                          const Nolix_BigNumber* m);
int Nolix_BN_ModExpWindow(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                          const Nolix_BigNumber* m, uint32_t window);
int Nolix_BN_ModExpMont(const Nolix_BigNumber* b, const Nolix_BigNumber* e, Nolix_BigNumber* out,
                        const Nolix_BigNumber* m, uint32_t window);

// A kernel: t / R mod m for t < m * R, where R = 2^(32 * (m.top + 1)) and mInv = -1 / m mod 2^32. It uses up t, which
// needs room for 2 * m.top + 1; the output needs room for m.top.
void Nolix_BN_MontgomeryReduce(Nolix_BigNumber* t, Nolix_BigNumber* out, const Nolix_BigNumber* m, uint32_t mInv);

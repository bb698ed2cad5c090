/*
 * Raises a number to one of a key's exponents, from octets to octets. Both entry points go through
 * apply, which checks the key, reads the input, runs the primitive it is given and writes the
 * result. The private one chooses its primitive by the components that the key holds.
 */
#include "crypto/rsa/primitives.h"

#include "crypto/bignum/conversion.h"
#include "crypto/bignum/modular.h"

namespace {

using Primitive = int (*)(const Nolix_RSA_KeyContext* key, const Nolix_BigNumber* c, Nolix_BigNumber* m);

int checkInput(const Nolix_BigNumber* c, const Nolix_BigNumber* modulus) {
  return !isZero(c) && Nolix_BN_Compare(c, modulus) > 0 ? Nolix_OK : Nolix_RSA_ErrRange;
}

// An exponent slot as template parameter gives the public and the plain private operation the same
// signature, so that apply can take either.
template <KeySlot exponentSlot>
int power(const Nolix_RSA_KeyContext* key, const Nolix_BigNumber* c, Nolix_BigNumber* m) {
  Nolix_BigNumber n{}, exponent{};
  const auto release = freeOnExit(&n, &exponent);
  NOLIX_TRY_BN(readComponent(key, SlotN, &n));
  NOLIX_TRY_BN(readComponent(key, exponentSlot, &exponent));
  if (isZero(&n) || isZero(&exponent)) return Nolix_RSA_ErrKey;
  NOLIX_TRY(checkInput(c, &n));
  return passedOn(Nolix_BN_ModExpWindow(c, &exponent, m, &n, kExponentWindow));
}

// The input can be as long as both primes together, so it is reduced first; the exponentiation
// then works at the size of one prime.
int powerModPrime(const Nolix_RSA_KeyContext* key, const Nolix_BigNumber* c, KeySlot exponentSlot,
                  const Nolix_BigNumber* prime, Nolix_BigNumber* out) {
  Nolix_BigNumber residue{}, exponent{};
  const auto release = freeOnExit(&residue, &exponent);
  NOLIX_TRY_BN(readComponent(key, exponentSlot, &exponent));
  NOLIX_TRY_BN(Nolix_BN_Mod(prime, c, &residue));
  return passedOn(Nolix_BN_ModExpMont(&residue, &exponent, out, prime, kExponentWindow));
}

// RFC 8017, 5.1.2, step 2.b: m = m2 + q * ((m1 - m2) * qInv mod p).
int powerByRemainders(const Nolix_RSA_KeyContext* key, const Nolix_BigNumber* c, Nolix_BigNumber* m) {
  Nolix_BigNumber p{}, q{}, qInv{}, product{}, m1{}, m2{}, m2ModP{}, difference{}, h{};
  const auto release = freeOnExit(&p, &q, &qInv, &product, &m1, &m2, &m2ModP, &difference, &h);
  NOLIX_TRY_BN(readComponent(key, SlotP, &p));
  NOLIX_TRY_BN(readComponent(key, SlotQ, &q));
  NOLIX_TRY_BN(readComponent(key, SlotQInv, &qInv));
  NOLIX_TRY_BN(Nolix_BN_Mul(&p, &q, &product));
  // The range is checked against p * q, as this path never reads n.
  NOLIX_TRY(checkInput(c, &product));

  NOLIX_TRY(powerModPrime(key, c, SlotDP, &p, &m1));
  NOLIX_TRY(powerModPrime(key, c, SlotDQ, &q, &m2));
  // m2 is only below q, which may be the larger prime, while the subtraction works modulo p.
  NOLIX_TRY_BN(Nolix_BN_Mod(&p, &m2, &m2ModP));
  NOLIX_TRY_BN(Nolix_BN_ModSub(&m2ModP, &m1, &difference, &p));
  NOLIX_TRY_BN(Nolix_BN_ModMul(&difference, &qInv, &h, &p));
  NOLIX_TRY_BN(Nolix_BN_Mul(&h, &q, &product));
  // No reduction is needed: h is at most p - 1 and m2 at most q - 1, so the sum stays below p * q.
  return passedOn(Nolix_BN_Add(&m2, &product, m));
}

// A single empty slot from SlotP to SlotQInv is enough to fall back to d. The loop relies on these
// slots being numbered in a row.
int privatePower(const Nolix_RSA_KeyContext* key, const Nolix_BigNumber* c, Nolix_BigNumber* m) {
  for (uint32_t slot = SlotP; slot <= SlotQInv; ++slot) {
    if (componentBits(key, slot) == 0) return power<SlotD>(key, c, m);
  }
  return powerByRemainders(key, c, m);
}

int apply(Primitive primitive, const Nolix_RSA_KeyContext* key, uint32_t inLength, const uint8_t* in, uint8_t* out) {
  if (!isKey(key)) return Nolix_RSA_ErrObject;
  Nolix_BigNumber c{}, m{};
  const auto release = freeOnExit(&c, &m);
  NOLIX_TRY_BN(readUnsigned(in, inLength, &c));
  NOLIX_TRY(primitive(key, &c, &m));
  return passedOn(writeUnsigned(&m, out, slotLength(key)));
}

}  // namespace

int Nolix_RSA_PublicOperation(const Nolix_RSA_KeyContext* context, uint32_t inLength, const uint8_t* in, uint8_t* out) {
  return apply(power<SlotE>, context, inLength, in, out);
}

int Nolix_RSA_PrivateOperation(const Nolix_RSA_KeyContext* context, uint32_t inLength, const uint8_t* in,
                               uint8_t* out) {
  return apply(privatePower, context, inLength, in, out);
}

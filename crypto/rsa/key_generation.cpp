/*
 * Generates an RSA key into a context that already has its size and search parameters. The
 * exponent and the bounds for the primes are settled once; then attempts follow, each drawing two
 * primes and deriving the other components from them, until one is not rejected. An exponent that
 * the caller has set is kept, and a random one is drawn only if its slot is zero. The key's own
 * slots double as the work space of the search, which dictates when results may be written.
 */
#include "crypto/rsa/key_generation.h"

#include <iterator>

#include "crypto/bignum/conversion.h"
#include "crypto/bignum/number_theory.h"
#include "crypto/digest/octets.h"

namespace {

constexpr int kMaxAttempts = 100;
constexpr int kRejected = 1;  // the attempt, not the generation

// Until the primes are found, these two slots hold the bounds of the search.
constexpr KeySlot kLowerBoundSlot = SlotDP;
constexpr KeySlot kUpperBoundSlot = SlotDQ;

constexpr uint8_t kRootTwo[] = {0xB5, 0x04, 0xF3, 0x33, 0xF9, 0xDE, 0x68};

struct Factor {
  Nolix_BigNumber prime;
  Nolix_BigNumber lessOne;
};

// Rounded up, so a key of 1025 bits has primes of 513.
int primeBits(const Nolix_RSA_KeyContext* key) { return static_cast<int>((key->bits + 1) / 2); }

int settleExponent(Nolix_RSA_KeyContext* key, Nolix_RandomSource* random) {
  uint8_t* e = slotOf(key, SlotE);
  const uint32_t length = slotLength(key);
  if (componentBits(key, SlotE) == 0) {
    random->generate(random, length, e);
    // Keeps e below 2^(bits - 1): for 1024 bits the mask is 0xFF >> 1 = 0x7F.
    e[0] &= static_cast<uint8_t>(UINT8_MAX >> (unusedBits(static_cast<int>(key->bits)) + 1));
    // p - 1 and q - 1 are even, so an even e would have no inverse.
    e[length - 1] |= 1;
  }
  return (e[length - 1] & 1) != 0 && componentBits(key, SlotE) < key->bits ? Nolix_OK : Nolix_RSA_ErrKey;
}

// Two primes of b bits give a product of 2b bits when both lie above sqrt(2) * 2^(b - 1), and of 2b - 1 when below.
void writePrimeBounds(Nolix_RSA_KeyContext* key) {
  const int bits = primeBits(key);
  uint8_t* lower = slotOf(key, kLowerBoundSlot);
  uint8_t* upper = slotOf(key, kUpperBoundSlot);
  if (key->bits % 2 != 0) {
    Nolix_MemSet(lower, 0, octetsForBits(bits));
    lower[0] = bitMask(unusedBits(bits));
    Nolix_RSA_PrimeRootTwoBound(bits, upper);
  } else {
    Nolix_RSA_PrimeRootTwoBound(bits, lower);
    Nolix_MemSet(upper, UINT8_MAX, octetsForBits(bits));
    upper[0] = static_cast<uint8_t>(UINT8_MAX >> unusedBits(bits));
  }
}

int findFactor(Nolix_RSA_KeyContext* key, Nolix_RandomSource* random, KeySlot slot, const Nolix_BigNumber* e,
               Factor* out) {
  static_assert(kMinKeyBits / 2 / kBitsPerOctet >= kPrimeDrawExcess, "a slot has room for the search's draws");
  const Nolix_PrimeParameters parameters{key->smallPrimeCount, key->millerRabinRounds, key->lucasTest, key->searchMode,
                                         key->candidateLimit};
  const uint32_t length = octetsForBits(primeBits(key));
  const int found = Nolix_BN_GeneratePrime(random, length, slotOf(key, kLowerBoundSlot), length,
                                           slotOf(key, kUpperBoundSlot), slotOf(key, slot), &parameters);
  // Whatever stopped the search, the same code is reported.
  if (found <= 0) return passedOn(Nolix_BN_ErrMalformed);

  Nolix_BigNumber gcd{};
  const auto release = freeOnExit(&gcd);
  NOLIX_TRY_BN(readUnsigned(slotOf(key, slot), found, &out->prime));
  NOLIX_TRY_BN(Nolix_BN_SubWord(1, &out->prime, &out->lessOne));
  // The private exponent exists only if e shares no factor with p - 1 or q - 1.
  NOLIX_TRY_BN(Nolix_BN_Gcd(e, &out->lessOne, &gcd));
  return Nolix_BN_CompareWord(1, &gcd) == 0 ? Nolix_OK : kRejected;
}

int writePrivateComponents(Nolix_RSA_KeyContext* key, const Nolix_BigNumber* e, const Factor& p, const Factor& q) {
  Nolix_BigNumber phi{}, d{}, dP{}, dQ{}, qInv{}, gcd{};
  const auto release = freeOnExit(&phi, &d, &dP, &dQ, &qInv, &gcd);
  // With p = 11, q = 5 and e = 3, phi is 40, d is 27, dP is 27 mod 10 = 7, dQ is 27 mod 4 = 3, and
  // qInv is 9, as 5 * 9 = 45 leaves 1 modulo 11.
  NOLIX_TRY_BN(Nolix_BN_Mul(&p.lessOne, &q.lessOne, &phi));
  NOLIX_TRY_BN(Nolix_BN_ModInverse(e, &phi, &d, &gcd));
  NOLIX_TRY_BN(Nolix_BN_Mod(&p.lessOne, &d, &dP));
  NOLIX_TRY_BN(Nolix_BN_Mod(&q.lessOne, &d, &dQ));
  NOLIX_TRY_BN(Nolix_BN_ModInverse(&q.prime, &p.prime, &qInv, &gcd));

  NOLIX_TRY_BN(writeComponent(key, SlotD, &d));
  NOLIX_TRY_BN(writeComponent(key, SlotDP, &dP));
  NOLIX_TRY_BN(writeComponent(key, SlotDQ, &dQ));
  return passedOn(writeComponent(key, SlotQInv, &qInv));
}

int attemptKey(Nolix_RSA_KeyContext* key, Nolix_RandomSource* random) {
  Nolix_BigNumber e{}, n{};
  Factor p{}, q{};
  const auto release = freeOnExit(&e, &n, &p.prime, &p.lessOne, &q.prime, &q.lessOne);
  NOLIX_TRY_BN(readComponent(key, SlotE, &e));
  NOLIX_TRY(findFactor(key, random, SlotP, &e, &p));
  NOLIX_TRY(findFactor(key, random, SlotQ, &e, &q));
  NOLIX_TRY_BN(Nolix_BN_Mul(&p.prime, &q.prime, &n));
  // Has to come before the writes below, since those to DP and DQ destroy the bounds that another
  // attempt reads. Equal primes are refused because (p - 1)(q - 1) is phi only for distinct ones.
  if (Nolix_BN_BitLength(&n) != key->bits || Nolix_BN_Compare(&p.prime, &q.prime) == 0) return kRejected;

  // The search left the prime at the front of its slot; this pads it to the slot's full length.
  NOLIX_TRY_BN(writeComponent(key, SlotP, &p.prime));
  NOLIX_TRY_BN(writeComponent(key, SlotQ, &q.prime));
  NOLIX_TRY_BN(writeComponent(key, SlotN, &n));
  return writePrivateComponents(key, &e, p, q);
}

}  // namespace

int Nolix_RSA_GenerateKey(Nolix_RSA_KeyContext* context, Nolix_RandomSource* random) {
  if (!isKey(context) || !isRandomSource(random)) return Nolix_RSA_ErrObject;
  NOLIX_TRY(settleExponent(context, random));
  writePrimeBounds(context);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (const int status = attemptKey(context, random); status != kRejected) return status;
  }
  return Nolix_RSA_ErrGaveUp;
}

void Nolix_RSA_PrimeRootTwoBound(uint32_t bits, uint8_t* out) {
  const int length = octetsForBits(static_cast<int>(bits));
  const int shift = unusedBits(static_cast<int>(bits));
  uint16_t window = 0;
  for (int i = 0; i < length; ++i) {
    // Two neighbouring octets make one of the output. For 513 bits the shift is 7, so 0x00B5 gives
    // 0x01 and 0xB504 then gives 0x6A. Past the end of the table zeros move in.
    window = static_cast<uint16_t>(window << kBitsPerOctet | (i < std::ssize(kRootTwo) ? kRootTwo[i] : 0));
    out[i] = static_cast<uint8_t>(window >> shift);
  }
}

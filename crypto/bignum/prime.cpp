/*
 * Searches a range for a random probable prime. A number drawn from the range is made odd,
 * screened by small primes, and then put through the Miller-Rabin rounds and, if asked for, the
 * Lucas test. Later candidates are fresh draws or steps of 2 from the last start, and one Search
 * record carries the state between them. A run keeps the residues of its start, so a step can be
 * screened without dividing the large number again. The bounds must be read and the range measured
 * before the first draw.
 */
#include "crypto/bignum/prime.h"

#include <utility>

#include "crypto/bignum/conversion.h"
#include "crypto/bignum/primality.h"

// The sieve of Eratosthenes over the odd numbers: entry i stands for 2 * i + 1.
constexpr std::array<uint32_t, kSmallPrimeCount> Nolix_SmallPrimes = [] {
  // The last prime of the table. The flags end at its entry, because the loop stops once count
  // reaches kSmallPrimeCount.
  constexpr uint32_t kLargest = 84047;
  bool composite[kLargest / 2 + 1] = {};
  std::array<uint32_t, kSmallPrimeCount> primes{};
  for (uint32_t i = 1, count = 0; count < kSmallPrimeCount; ++i) {
    if (composite[i]) continue;
    const uint32_t prime = primes[count++] = 2 * i + 1;
    // Smaller multiples have a smaller prime factor and are marked already, so marking starts at
    // the square. A step of prime entries is 2 * prime in value: 3 marks entries 4, 7 and 10,
    // which are 9, 15 and 21. The square of a prime above 65535 does not fit 32 bits.
    for (uint64_t j = uint64_t{prime} * prime / 2; j <= kLargest / 2; j += prime) composite[j] = true;
  }
  return primes;
}();

namespace {

constexpr uint32_t kLargestSwitch = 2;
constexpr uint32_t kDrawEveryCandidate = 1;
constexpr int kDrawLimit = 100;

// The functions below pass the failures of the arithmetic on at once, as the search has codes of its own.
struct Search {
  Nolix_RandomSource* random;
  const Nolix_PrimeParameters* params;
  // The caller's output buffer, which each draw overwrites.
  uint8_t* scratch;
  Nolix_BigNumber low, high, rangeSize;
  Nolix_BigNumber start, candidate;
  uint64_t distance;  // candidate - start

  // The start modulo the first small primes, as far as a candidate has needed them.
  Nolix_BigNumber residues;
  // Entries below this index are filled, without gaps. It must return to 0 whenever start changes.
  uint32_t residueCount;
};

enum class Screening { Composite, Prime, Undecided };

// Reads random octets as one number and reduces it to 0 up to bound - 1. The scratch buffer must
// have room for all the octets.
int drawBelow(Search& search, const Nolix_BigNumber* bound, uint32_t octets, Nolix_BigNumber* out) {
  Nolix_BigNumber drawn{};
  const auto release = freeOnExit(&drawn);
  search.random->generate(search.random, octets, search.scratch);
  NOLIX_TRY(passedOn(readUnsigned(search.scratch, octets, &drawn)));
  return passedOn(Nolix_BN_Mod(bound, &drawn, out));
}

// Starts a run of candidates at the first odd number from `from`.
int startRun(Search& search, const Nolix_BigNumber* from) {
  search.distance = 0;
  search.residueCount = 0;
  NOLIX_TRY(passedOn(Nolix_BN_OrWord(1, from, &search.start)));
  return passedOn(Nolix_BN_Copy(&search.start, &search.candidate));
}

// The upper bound is enough: a run starts at low or above and only counts upward.
bool isInRange(const Search& search) { return Nolix_BN_Compare(&search.candidate, &search.high) >= 0; }

int drawCandidate(Search& search) {
  Nolix_BigNumber offset{}, drawn{};
  const auto release = freeOnExit(&offset, &drawn);
  for (int i = 0; i < kDrawLimit; ++i) {
    // The extra octets make the drawn number far larger than the range, so that the remainders are
    // spread almost evenly.
    NOLIX_TRY(drawBelow(search, &search.rangeSize, octetLength(&search.high) + kPrimeDrawExcess, &offset));
    NOLIX_TRY(passedOn(Nolix_BN_Add(&offset, &search.low, &drawn)));
    NOLIX_TRY(startRun(search, &drawn));
    // Making the number odd can carry it past high: from 10 to 20, an offset of 10 gives 20 and
    // then 21, which is drawn again.
    if (isInRange(search)) return Nolix_OK;
  }
  return Nolix_Prime_ErrDraws;
}

int stepCandidate(Search& search) {
  Nolix_BigNumber next{};
  const auto release = freeOnExit(&next);
  NOLIX_TRY(passedOn(Nolix_BN_AddWord(2, &search.candidate, &next)));
  std::swap(search.candidate, next);
  search.distance += 2;
  // Past high, the run starts over at low. As low is below high, the first odd number is at most
  // low + 1 and needs no check of its own.
  return isInRange(search) ? Nolix_OK : startRun(search, &search.low);
}

Screening screen(Search& search) {
  // No prime divides 1, so it would get through the loop, yet the later tests need a candidate
  // above 1.
  if (Nolix_BN_CompareWord(1, &search.candidate) == 0) return Screening::Composite;
  uint32_t* const residues = search.residues.magnitude.words;
  for (uint32_t i = 0; i < search.params->smallPrimeCount; ++i) {
    const uint32_t prime = Nolix_SmallPrimes[i];
    // Each residue is computed when a candidate first gets this far, so a start that falls to 3
    // costs one division.
    if (i == search.residueCount) residues[search.residueCount++] = Nolix_BN_MagModWord(prime, &search.start.magnitude);
    // For a start of 101, the residue modulo 3 is 2; at distance 4, 2 + 4 = 6 shows that 105 is a
    // multiple of 3.
    if ((residues[i] + search.distance) % prime != 0) continue;
    // A range of small numbers can contain the dividing prime itself.
    return Nolix_BN_CompareWord(prime, &search.candidate) == 0 ? Screening::Prime : Screening::Composite;
  }
  return Screening::Undecided;
}

int drawBase(Search& search, Nolix_BigNumber* base) {
  for (int i = 0; i < kDrawLimit; ++i) {
    NOLIX_TRY(drawBelow(search, &search.candidate, octetLength(&search.candidate), base));
    // Zero is no base for millerRabinTest; what is left is 1 to candidate - 1.
    if (!isZero(base)) return Nolix_OK;
  }
  return Nolix_Prime_ErrDraws;
}

int examine(Search& search, bool* prime) {
  const Screening screening = screen(search);
  *prime = screening != Screening::Composite;
  if (screening != Screening::Undecided) return Nolix_OK;

  Nolix_BigNumber base{};
  const auto release = freeOnExit(&base);
  // The first failed round ends the loop and also skips the Lucas test below.
  for (uint32_t round = 0; *prime && round < search.params->millerRabinRounds; ++round) {
    NOLIX_TRY(drawBase(search, &base));
    NOLIX_TRY(passedOn(millerRabinTest(&search.candidate, &base, prime)));
  }
  return *prime && search.params->lucasTest != 0 ? passedOn(lucasTest(&search.candidate, prime)) : Nolix_OK;
}

int measureRange(Search& search) {
  Nolix_BigNumber difference{};
  const auto release = freeOnExit(&difference);
  NOLIX_TRY(passedOn(Nolix_BN_Sub(&search.low, &search.high, &difference)));
  // Equal bounds are refused too.
  if (!isPositive(&difference)) return Nolix_Prime_ErrBounds;
  // Both ends belong to the range: 10 to 20 holds 11 numbers.
  return passedOn(Nolix_BN_AddWord(1, &difference, &search.rangeSize));
}

}  // namespace

int Nolix_BN_GeneratePrime(Nolix_RandomSource* random, uint32_t lowLength, const uint8_t* low, uint32_t highLength,
                           const uint8_t* high, uint8_t* out, const Nolix_PrimeParameters* params) {
  if (!isRandomSource(random)) return Nolix_Prime_ErrSource;
  if (params->smallPrimeCount > kSmallPrimeCount || params->lucasTest > kLargestSwitch ||
      params->searchMode > kLargestSwitch) {
    return Nolix_Prime_ErrParameter;
  }
  Search search{};
  search.random = random;
  search.params = params;
  search.scratch = out;
  // Set up before the first allocation, so that each early return below frees what has been
  // allocated by then.
  const auto release =
      freeOnExit(&search.low, &search.high, &search.rangeSize, &search.start, &search.candidate, &search.residues);
  NOLIX_TRY(passedOn(readUnsigned(low, lowLength, &search.low)));
  NOLIX_TRY(passedOn(readUnsigned(high, highLength, &search.high)));
  NOLIX_TRY(measureRange(search));
  // Serves as a plain array of words; its sign and top are not kept up to date.
  NOLIX_TRY(passedOn(grow(&search.residues, params->smallPrimeCount)));

  for (uint32_t i = 0; i < params->candidateLimit; ++i) {
    // The first candidate is drawn in every mode, since a step needs a start.
    NOLIX_TRY(i == 0 || params->searchMode == kDrawEveryCandidate ? drawCandidate(search) : stepCandidate(search));
    bool prime;
    NOLIX_TRY(examine(search, &prime));
    // No draw follows, so the buffer can now take the result. After a 0 or a failure it may still
    // hold random octets.
    if (prime) return passedOn(writeUnsigned(&search.candidate, out, highLength));
  }
  return 0;
}

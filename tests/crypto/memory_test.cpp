// The arithmetic, the RSA primitives and the signature verification while one allocation after the other fails. A
// shortage is told as such wherever it strikes, and leaves nothing allocated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crypto/bignum/conversion.h"
#include "crypto/bignum/modular.h"
#include "crypto/bignum/prime.h"
#include "crypto/rsa/key_generation.h"
#include "crypto/rsa/verify.h"
#include "tests/crypto/big.h"
#include "tests/crypto/rsa_objects.h"
#include "tests/support/failing_heap.h"

namespace {

using Answers = std::vector<int>;

// Each call succeeds unhindered, and hindered it answers as it did or with `shortage`.
auto answersOr(int shortage) {
  // Both runs must give their answers in the same order and number, as they are compared by
  // position. The code is captured by value because the lambda outlives this call.
  return [shortage](const Answers& unhindered, const Answers& hindered) {
    for (size_t i = 0; i < unhindered.size(); ++i) {
      // A negative answer in the unhindered run fails the check, or calls that always fail would
      // pass. An unchanged hindered answer is fine, since the failing allocation may belong to
      // another call in the list.
      if (unhindered[i] < 0 || (hindered[i] != unhindered[i] && hindered[i] != shortage)) return false;
    }
    return true;
  };
}

TEST(BigNumberMemory, AShortageIsMinusOneWhereverItStrikes) {
  // The modulus is odd, which the Montgomery exponentiation requires.
  const Big b("123456789ABCDEF0123456789"), e("10001"), m("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF1");
  failEachAllocation(
      [&] {
        Big power, quotient, rest, number;
        char text[64];
        Nolix_BN_Text record{16, text, sizeof text};
        // Braces evaluate the calls from left to right, so each keeps its position from run to
        // run.
        return Answers{Nolix_BN_ModExpWindow(b, e, power, m, kExponentWindow),
                       Nolix_BN_ModExpMont(b, e, power, m, kExponentWindow), Nolix_BN_DivMod(b, m, quotient, rest),
                       Nolix_BN_FromString("-123456789012345678901234567890", number, 10),
                       Nolix_BN_ToRadixText(m, &record)};
      },
      answersOr(-1));
}

// Here -1 already means a refused random source, so a shortage has the code -101.
TEST(PrimeMemory, TheSearchPassesAShortageOnAsItsOwnCode) {
  const Bytes low = hex("80 00 00 00 00 00 00 00"), high = hex("FF FF FF FF FF FF FF FF");
  failEachAllocation(
      [&] {
        Answers answers;
        for (const uint32_t searchMode : {0u, 1u}) {
          // A fresh source for each mode and run, so that no run starts from the draws left by
          // another.
          TestRandom random;
          const Nolix_PrimeParameters params{64, 2, 1, searchMode, 1000};
          Bytes out(high.size() + kPrimeDrawExcess);
          answers.push_back(
              Nolix_BN_GeneratePrime(&random, low.size(), low.data(), high.size(), high.data(), out.data(), &params));
        }
        return answers;
      },
      answersOr(-101));
}

TEST(RSAMemory, ThePrimitivesPassAShortageOnAndTheVerificationAnswersTwo) {
  TestRandom random;
  TestKey key(512);
  key.set(SlotE, hex("01 00 01"));
  ASSERT_EQ(Nolix_RSA_GenerateKey(key, &random), 0);
  const Bytes n = key.get(SlotN), e = key.get(SlotE);
  const DigestFamily& family = digestFamily("sha256");
  const Bytes message = pattern(100);
  // The DER header that PKCS #1 puts before a SHA-256 digest: 19 octets, and 51 with the digest.
  const Bytes digestInfo =
      join({hex("30 31 30 0D 06 09 60 86 48 01 65 03 04 02 01 05 00 04 20"), digestOf(family, message)});
  // In 64 octets 64 - 51 - 3 = 10 octets of FF remain, above the minimum of 8 in PKCS #1, so a
  // 512-bit key is long enough.
  const Bytes em = join({hex("00 01"), Bytes(n.size() - digestInfo.size() - 3, 0xFF), hex("00"), digestInfo});
  const Bytes power = key.apply(Nolix_RSA_PrivateOperation, em);
  // The power comes without leading zeros, but a signature has the length of the modulus, so zeros
  // go in front.
  const Bytes signature = join({Bytes(n.size() - power.size(), 0), power});

  failEachAllocation(
      [&] {
        Bytes out(n.size());
        return Answers{Nolix_RSA_PublicOperation(key, signature.size(), signature.data(), out.data()),
                       Nolix_RSA_PrivateOperation(key, em.size(), em.data(), out.data())};
      },
      answersOr(-101));

  const Nolix_RSAKey record{n.data(), static_cast<int>(n.size()), e.data(), static_cast<int>(e.size())};
  int size = 0;
  // The work memory depends on the digest and the modulus. The key record gives its length in
  // octets, while this call wants bits.
  ASSERT_EQ(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle(&family.code, 8 * record.modulusLength, &size), 0);
  failEachAllocation(
      [&] {
        Bytes work(size);
        return Answers{Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY(work.data(), &family.code, &record, message.data(),
                                                          message.size(), signature.data(), signature.size())};
      },
      [](const Answers& unhindered, const Answers& hindered) {
        // The unhindered run has to answer exactly 0, where answersOr would take any answer that
        // isn't negative. A shortage must also have its own code, so that it isn't mistaken for a
        // bad signature.
        return unhindered == Answers{0} && (hindered == Answers{0} || hindered == Answers{Nolix_ErrNoMemory});
      });
}

}  // namespace

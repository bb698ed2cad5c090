// The exponentiation of the RSA public operation, with a key that is seen for the first time.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>

#include <algorithm>
#include <random>

#include "crypto/bignum/conversion.h"
#include "crypto/bignum/modular.h"
#include "crypto/rsa/key.h"
#include "crypto/rsa/verify.h"
#include "tests/support/bytes.h"

namespace {

// The time does not depend on whether the modulus is a product of two primes.
struct Operands {
  Bytes signature, exponent, modulus;
};

// The first octets keep the modulus at its full length and the signature below it.
constexpr uint8_t kFirstOfSignature = 0x7B;
constexpr uint8_t kFirstOfModulus = 0xC1;
constexpr uint8_t kOddLastOctet = 0x35;

Operands operands(size_t bits, const Bytes& exponent, uint8_t lastOctet = kOddLastOctet) {
  std::mt19937 random(1);
  Operands result{Bytes(bits / 8), exponent, Bytes(bits / 8)};
  std::generate(result.signature.begin(), result.signature.end(), std::ref(random));
  std::generate(result.modulus.begin(), result.modulus.end(), std::ref(random));
  result.signature.front() = kFirstOfSignature;
  result.modulus.front() = kFirstOfModulus;
  result.modulus.back() = lastOctet;
  return result;
}

const Bytes kExponent65537 = hex("01 00 01");

void ours(benchmark::State& state, const Operands& given) {
  Nolix_BigNumber s{}, e{}, n{}, out{};
  const auto release = freeOnExit(&s, &e, &n, &out);
  readUnsigned(given.signature.data(), given.signature.size(), &s);
  readUnsigned(given.exponent.data(), given.exponent.size(), &e);
  readUnsigned(given.modulus.data(), given.modulus.size(), &n);
  for (auto _ : state) {
    if (Nolix_BN_ModExpWindow(&s, &e, &out, &n, kExponentWindow) != 0) state.SkipWithError("no result");
  }
}

// The primitive as a verification runs it: the key goes into a fresh key context, and the octets in and out. It is
// set beside OpenSSL's bare exponentiation, so the conversions count against us.
void oursOnOctets(benchmark::State& state, const Operands& given) {
  const Nolix_RSAKey key{given.modulus.data(), static_cast<int>(given.modulus.size()), given.exponent.data(),
                         static_cast<int>(given.exponent.size())};
  Bytes keyMemory(Nolix_RSA_KeyGetSize(8 * given.modulus.size())), out(given.modulus.size());
  for (auto _ : state) {
    uint32_t length;
    if (Nolix_RSA_RawPublicOperation(keyMemory.data(), &key, given.signature.data(), given.signature.size(), out.data(),
                                     &length) != 0) {
      state.SkipWithError("no result");
    }
  }
}

void openssl(benchmark::State& state, const Operands& given) {
  const auto read = [](const Bytes& octets) { return BN_bin2bn(octets.data(), octets.size(), nullptr); };
  BIGNUM *s = read(given.signature), *e = read(given.exponent), *n = read(given.modulus), *out = BN_new();
  BN_CTX* context = BN_CTX_new();
  for (auto _ : state) {
    if (!BN_mod_exp_mont(out, s, e, n, context, nullptr)) state.SkipWithError("no result");
  }
  BN_CTX_free(context);
  for (BIGNUM* number : {s, e, n, out}) BN_free(number);
}

BENCHMARK_CAPTURE(ours, , operands(2048, kExponent65537))->Name("RsaPublic2048/ours");
BENCHMARK_CAPTURE(oursOnOctets, , operands(2048, kExponent65537))->Name("RsaPublic2048/oursOnOctets");
BENCHMARK_CAPTURE(openssl, , operands(2048, kExponent65537))->Name("RsaPublic2048/openssl");
BENCHMARK_CAPTURE(ours, , operands(4096, kExponent65537))->Name("RsaPublic4096/ours");
BENCHMARK_CAPTURE(oursOnOctets, , operands(4096, kExponent65537))->Name("RsaPublic4096/oursOnOctets");
BENCHMARK_CAPTURE(openssl, , operands(4096, kExponent65537))->Name("RsaPublic4096/openssl");

// The most work that a stranger's key can ask for.
BENCHMARK_CAPTURE(ours, , operands(16384, Bytes(8, 0xFF)))->Name("RsaLongestModulus/ours");
BENCHMARK_CAPTURE(ours, , operands(16384, Bytes(8, 0xFF), 0))->Name("RsaLongestEvenModulus/ours");
BENCHMARK_CAPTURE(ours, , operands(3072, Bytes(384, 0xFF)))->Name("RsaLongestExponent/ours");
BENCHMARK_CAPTURE(ours, , operands(3072, Bytes(384, 0xFF), 0))->Name("RsaLongestExponentEvenModulus/ours");

}  // namespace

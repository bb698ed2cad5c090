// The digests beside OpenSSL's: of a large document, and of an input the size of a certificate. Each side makes its
// context once, outside the timed loop, so that the short input measures the digest and not the set-up.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <vector>

#include "crypto/digest/digest.h"

namespace {

constexpr uint32_t kDocument = 64 << 20;
constexpr uint32_t kCertificate = 1500;
constexpr uint8_t kFill = 0xA5;

template <typename Hash>
void measure(benchmark::State& state, uint32_t length, Hash hash) {
  const std::vector<uint8_t> data(length, kFill);
  uint8_t digest[kMaxDigestLength];
  for (auto _ : state) {
    hash(data.data(), digest);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * length);
}

template <HashFunction hash, uint32_t length>
void ours(benchmark::State& state) {
  uint8_t context[kMaxDigestContextSize];
  measure(state, length, [&](const uint8_t* data, uint8_t* digest) { hash(context, data, length, digest); });
}

// The digest is fetched from the provider once, as EVP_Digest would fetch it again on every call.
template <const EVP_MD* algorithm(), uint32_t length>
void openssl(benchmark::State& state) {
  EVP_MD* digestType = EVP_MD_fetch(nullptr, EVP_MD_get0_name(algorithm()), nullptr);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  measure(state, length, [&](const uint8_t* data, uint8_t* digest) {
    if (!EVP_DigestInit_ex2(context, digestType, nullptr) || !EVP_DigestUpdate(context, data, length) ||
        !EVP_DigestFinal_ex(context, digest, nullptr)) {
      state.SkipWithError("no digest");
    }
  });
  EVP_MD_CTX_free(context);
  EVP_MD_free(digestType);
}

BENCHMARK(ours<Nolix_SHA1_Hash, kDocument>)->Name("Sha1Of64MiB/ours");
BENCHMARK(openssl<EVP_sha1, kDocument>)->Name("Sha1Of64MiB/openssl");
BENCHMARK(ours<Nolix_SHA256_Hash, kDocument>)->Name("Sha256Of64MiB/ours");
BENCHMARK(openssl<EVP_sha256, kDocument>)->Name("Sha256Of64MiB/openssl");
BENCHMARK(ours<Nolix_SHA512_Hash, kDocument>)->Name("Sha512Of64MiB/ours");
BENCHMARK(openssl<EVP_sha512, kDocument>)->Name("Sha512Of64MiB/openssl");

BENCHMARK(ours<Nolix_SHA1_Hash, kCertificate>)->Name("Sha1Of1500B/ours");
BENCHMARK(openssl<EVP_sha1, kCertificate>)->Name("Sha1Of1500B/openssl");
BENCHMARK(ours<Nolix_SHA256_Hash, kCertificate>)->Name("Sha256Of1500B/ours");
BENCHMARK(openssl<EVP_sha256, kCertificate>)->Name("Sha256Of1500B/openssl");
BENCHMARK(ours<Nolix_SHA512_Hash, kCertificate>)->Name("Sha512Of1500B/ours");
BENCHMARK(openssl<EVP_sha512, kCertificate>)->Name("Sha512Of1500B/openssl");

}  // namespace

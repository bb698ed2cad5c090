// Whole verifications of a time-stamp token, and a SignedData read and written back, beside OpenSSL on the same octets.
// Nothing is kept from one verifier to the next.
#include <benchmark/benchmark.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pkcs7.h>
#include <openssl/ts.h>
#include <openssl/x509.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "benchmarks/heap_peak.h"
#include "quorvane.h"
#include "tests/support/files.h"
#include "tests/support/token_builder.h"

namespace {

constexpr int kRevocationOff = 0;
constexpr int kThreads = 8;
// Shared out as 2400 / 8 = 300 for each thread. The division has to leave no remainder, or fewer
// would run than the benchmark's name says; the two numbers also stand in that name.
constexpr int kVerificationsOnThreads = 2400;

using Verify = bool (*)(const Bytes& token, const Bytes& document);

// Create, load, imprint, signature, TSTInfo and Destroy. Revocation is checked only where a CRL is given.
bool verifyWithCRL(const Bytes& token, const Bytes& document, const Bytes* crl) {
  const VelkorValue tokenValue = viewOf<VelkorValue>(token), data = viewOf<VelkorValue>(document);
  QuorvaneObject* verifier = nullptr;
  QuorvaneError error;
  QuorvaneVerifyResult signature{}, tstInfo{};
  // Starts at a value that does not pass, so that only a check that writes 0 here counts as a
  // match.
  int imprint = -1;
  // `done` says that each call so far has succeeded, and the first failure skips the calls after
  // it. What the checks found is kept apart, in `imprint` and the two statuses, and is judged at
  // the end.
  bool done =
      QuorvaneObjectCreate(&verifier, &error) && QuorvaneObjectSetTimeStampTokenPduDER(verifier, &tokenValue, &error);
  if (done && crl) {
    const VelkorValue crlValue = viewOf<VelkorValue>(*crl);
    done = QuorvaneObjectSetSignerCertificateRevocationListPduDER(verifier, &crlValue, &error);
  } else if (done) {
    done = QuorvaneObjectSetCRLVerify(verifier, kRevocationOff, &error);
  }
  done = done && QuorvaneObjectVerifyMessageImprint(verifier, &data, &imprint, &error) &&
         QuorvaneObjectVerifySignature(verifier, &signature, &error) &&
         QuorvaneObjectVerifyTSTInfo(verifier, &tstInfo, &error);
  // Also reached after a failed load, so that a verifier that was created is destroyed on every
  // path.
  if (verifier) QuorvaneObjectDestroy(verifier, &error);
  return done && imprint == 0 && signature.status == 0 && tstInfo.status == 0;
}

bool verifyOurs(const Bytes& token, const Bytes& document) { return verifyWithCRL(token, document, nullptr); }

// d2i_PKCS7, PKCS7_to_TS_TST_INFO, the imprint's digest and PKCS7_verify with PKCS7_NOVERIFY.
bool verifyOpenSSL(const Bytes& token, const Bytes& document) {
  // d2i_PKCS7 moves the pointer that it is given past what it has read, so it gets a copy.
  const unsigned char* in = token.data();
  PKCS7* p7 = d2i_PKCS7(nullptr, &in, static_cast<long>(token.size()));
  TS_TST_INFO* info = p7 ? PKCS7_to_TS_TST_INFO(p7) : nullptr;
  bool done = false;
  if (info) {
    // The imprint, and the expected digest taken from it below, belong to `info`, which therefore
    // is freed only after the comparison.
    TS_MSG_IMPRINT* imprint = TS_TST_INFO_get_msg_imprint(info);
    const EVP_MD* digest = EVP_get_digestbyobj(TS_MSG_IMPRINT_get_algo(imprint)->algorithm);
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const ASN1_OCTET_STRING* expected = TS_MSG_IMPRINT_get_msg(imprint);
    // The lengths are compared before the octets, so that std::equal does not run past a shorter
    // expected digest. PKCS7_NOVERIFY leaves out the signer's certificate chain but still checks
    // the signature; the content comes from the token itself, so no data is passed in.
    done = digest && EVP_Digest(document.data(), document.size(), hash, &length, digest, nullptr) &&
           static_cast<int>(length) == ASN1_STRING_length(expected) &&
           std::equal(hash, hash + length, ASN1_STRING_get0_data(expected)) &&
           PKCS7_verify(p7, nullptr, nullptr, nullptr, nullptr, PKCS7_NOVERIFY) == 1;
  }
  // Both free functions accept null, which covers a token that did not decode.
  TS_TST_INFO_free(info);
  PKCS7_free(p7);
  return done;
}

// The files are read before the loop, so that only the verification is timed.
void verification(benchmark::State& state, Verify verify, const char* tokenName) {
  const Bytes token = fixture(tokenName), document = fixture("document.txt");
  for (auto _ : state) {
    if (!verify(token, document)) state.SkipWithError("the token did not pass");
  }
}

BENCHMARK_CAPTURE(verification, , verifyOurs, "token.tst")->Name("Verification2048/ours");
BENCHMARK_CAPTURE(verification, , verifyOpenSSL, "token.tst")->Name("Verification2048/openssl");
BENCHMARK_CAPTURE(verification, , verifyOurs, "token-rsa4096.tst")->Name("Verification4096/ours");
BENCHMARK_CAPTURE(verification, , verifyOpenSSL, "token-rsa4096.tst")->Name("Verification4096/openssl");

// One iteration is the whole batch of 2400 verifications, with the starting and joining of its
// eight threads, so the time reported is that of the batch and not of one token.
void onThreads(benchmark::State& state, Verify verify) {
  const Bytes token = fixture("token.tst"), document = fixture("document.txt");
  for (auto _ : state) {
    std::vector<std::thread> threads;
    // Each thread adds only to its own element, so no lock is needed. The elements must stay
    // separate objects: a vector<bool> would pack them into shared words.
    std::vector<int> passed(kThreads);
    for (int t = 0; t < kThreads; ++t) {
      // `t` is captured by value because the loop goes on changing it. The rest is captured by
      // reference and outlives the threads, which are joined within the same iteration.
      threads.emplace_back([&, t] {
        for (int i = 0; i < kVerificationsOnThreads / kThreads; ++i) passed[t] += verify(token, document);
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (int count : passed) {
      if (count != kVerificationsOnThreads / kThreads) state.SkipWithError("a token did not pass");
    }
  }
}

// The thread that runs the benchmark mostly waits in join, so its CPU time would say little; real
// time covers the work of the others.
BENCHMARK_CAPTURE(onThreads, , verifyOurs)
    ->Name("Verifications2400On8Threads/ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onThreads, , verifyOpenSSL)
    ->Name("Verifications2400On8Threads/openssl")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The CRL of the token's issuer, with `entries` others revoked for keyCompromise.
Bytes largeCRL(long entries) {
  const Bytes signer = fixture("signer.cer");
  const unsigned char* in = signer.data();
  X509* certificate = d2i_X509(nullptr, &in, static_cast<long>(signer.size()));
  unsigned char* name = nullptr;
  // Given a null pointer, i2d_X509_NAME allocates the buffer itself, which is why it is copied and
  // then released with OPENSSL_free. The name belongs to the certificate, so the certificate is
  // freed after it is encoded.
  const int length = i2d_X509_NAME(X509_get_issuer_name(certificate), &name);
  const Bytes issuer(name, name + length);
  OPENSSL_free(name);
  X509_free(certificate);

  Bytes revoked;
  const Bytes reason = sequence({build::reasonCode(1)});
  for (long i = 0; i < entries; ++i) {
    // An INTEGER of four octets: 7F, which keeps it positive, and the low 24 bits of `i`. The last
    // of 500000 entries, 499999 or 07A11F, gets the serial 7F07A11F. The serials rise from entry
    // to entry and stay distinct up to 16777216 entries.
    const Bytes serial = {
        0x02, 0x04, 0x7F, static_cast<uint8_t>(i >> 16), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
    const Bytes entry = build::revocation({.serialNumber = serial, .extensions = reason});
    revoked.insert(revoked.end(), entry.begin(), entry.end());
  }
  return build::crl(revoked, issuer);
}

// A whole verification with revocation, beside OpenSSL's decoding of the CRL and look-up of the serial alone: what
// the CRL costs dominates both, and the rest of our verification counts against us.
void crlOurs(benchmark::State& state) {
  const Bytes token = fixture("token.tst"), document = fixture("document.txt"), crl = largeCRL(state.range(0));
  // The heap is measured in a run of its own before the timed loop, so that the counting does not
  // slow what is timed. The token, document and CRL were allocated earlier and are not in the
  // figure.
  state.counters["peak_heap"] = static_cast<double>(peakHeap([&] { verifyWithCRL(token, document, &crl); }));
  for (auto _ : state) {
    if (!verifyWithCRL(token, document, &crl)) state.SkipWithError("the token did not pass");
  }
}

void crlOpenSSL(benchmark::State& state) {
  const Bytes signer = fixture("signer.cer"), crl = largeCRL(state.range(0));
  const unsigned char* in = signer.data();
  X509* certificate = d2i_X509(nullptr, &in, static_cast<long>(signer.size()));
  // Points into the certificate, which for this reason is freed only after the loop.
  ASN1_INTEGER* serial = X509_get_serialNumber(certificate);
  // Decodes the CRL afresh on each call, so nothing that OpenSSL builds up for one look-up helps
  // the next. Success means that the signer's serial is not in the list.
  const auto lookUp = [&] {
    const unsigned char* octets = crl.data();
    X509_CRL* list = d2i_X509_CRL(nullptr, &octets, static_cast<long>(crl.size()));
    X509_REVOKED* entry = nullptr;
    const bool found = list && X509_CRL_get0_by_serial(list, &entry, serial) == 1;
    X509_CRL_free(list);
    return list && !found;
  };
  state.counters["peak_heap"] = static_cast<double>(peakHeap(lookUp));
  for (auto _ : state) {
    if (!lookUp()) state.SkipWithError("the CRL did not decode, or it names the signer");
  }
  X509_free(certificate);
}

// One inner list for each argument, and there is one argument. Each size doubles the one before,
// so linear work doubles its time from step to step and quadratic work takes four times as long.
const std::vector<std::vector<int64_t>> kCRLEntries = {{125000, 250000, 500000}};

BENCHMARK(crlOurs)->Name("CRLWithEntries/ours")->ArgsProduct(kCRLEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(crlOpenSSL)->Name("CRLWithEntries/openssl")->ArgsProduct(kCRLEntries)->Unit(benchmark::kMillisecond);

constexpr size_t kLargeDocument = 64 << 20;
constexpr uint8_t kFill = 0xA5;

// The imprint check of a large document, against the bare digest.
void imprintOurs(benchmark::State& state) {
  const Bytes document(kLargeDocument, kFill);
  // The token is built around the digest of this very document, so the check has to hash all 64
  // MiB and then find a match.
  const Bytes token =
      build::token({.eContent = build::tstInfo({.hashedMessage = build::digestOf(build::Digest::SHA256, document)})});
  const VelkorValue tokenValue = viewOf<VelkorValue>(token), data = viewOf<VelkorValue>(document);
  QuorvaneObject* verifier = nullptr;
  QuorvaneError error;
  if (!QuorvaneObjectCreate(&verifier, &error) ||
      !QuorvaneObjectSetTimeStampTokenPduDER(verifier, &tokenValue, &error)) {
    state.SkipWithError("no verifier");
  }
  for (auto _ : state) {
    // Set anew in each iteration, so that the 0 of an earlier one cannot pass for this one's
    // result.
    int imprint = -1;
    if (!QuorvaneObjectVerifyMessageImprint(verifier, &data, &imprint, &error) || imprint != 0) {
      state.SkipWithError("the document is not the one stamped");
    }
  }
  QuorvaneObjectDestroy(verifier, &error);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeDocument));
}

void imprintOpenSSL(benchmark::State& state) {
  const Bytes document(kLargeDocument, kFill);
  unsigned char hash[EVP_MAX_MD_SIZE];
  for (auto _ : state) {
    EVP_Digest(document.data(), document.size(), hash, nullptr, EVP_sha256(), nullptr);
    benchmark::DoNotOptimize(hash);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kLargeDocument));
}

BENCHMARK(imprintOurs)->Name("ImprintCheckOf64MiB/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(imprintOpenSSL)->Name("ImprintCheckOf64MiB/openssl")->Unit(benchmark::kMillisecond);

void signedDataOurs(benchmark::State& state) {
  const Bytes token = fixture("token.tst");
  const VelkorValue input = viewOf<VelkorValue>(token);
  for (auto _ : state) {
    VelkorSignedDataObject* handle = nullptr;
    VelkorValue* output = nullptr;
    int error = 0;
    // `output` is read only once every call before it has succeeded. The comparison is of lengths
    // and not of octets, to keep it out of the time.
    if (!VelkorSignedDataObjectCreate(&handle, &error) ||
        !VelkorSignedDataObjectSetEncodedData(handle, &input, &error) ||
        !VelkorSignedDataObjectGetEncodedData(handle, &output, &error) || output->length != input.length) {
      state.SkipWithError("not written back");
    }
    VelkorSignedDataObjectDestroy(handle, &error);
  }
}

void signedDataOpenSSL(benchmark::State& state) {
  const Bytes token = fixture("token.tst");
  for (auto _ : state) {
    const unsigned char* in = token.data();
    CMS_ContentInfo* content = d2i_CMS_ContentInfo(nullptr, &in, static_cast<long>(token.size()));
    unsigned char* out = nullptr;
    // With `out` null the encoder allocates the buffer. A failure gives a negative count, which
    // cannot equal the token's size, so the one comparison covers it.
    if (!content || i2d_CMS_ContentInfo(content, &out) != static_cast<int>(token.size())) {
      state.SkipWithError("not written back");
    }
    OPENSSL_free(out);
    CMS_ContentInfo_free(content);
  }
}

BENCHMARK(signedDataOurs)->Name("SignedDataReadAndWritten/ours");
BENCHMARK(signedDataOpenSSL)->Name("SignedDataReadAndWritten/openssl");

}  // namespace

// Verifiers on several threads at once share nothing.
#include <array>
#include <thread>

#include <gtest/gtest.h>

#include "quorvane.h"
#include "tests/support/files.h"

namespace {

constexpr int kThreads = 8;
constexpr int kVerificationsEach = 25;

// Counts the verifications that came out as they must: the token passes against the empty CRL and fails against the
// one that revokes its signer.
int verifyOnce(const Bytes& token, const Bytes& document, const Bytes& crl, bool revoked) {
  const VelkorValue tokenValue = viewOf<VelkorValue>(token), data = viewOf<VelkorValue>(document),
                    crlValue = viewOf<VelkorValue>(crl);
  QuorvaneObject* verifier = nullptr;
  QuorvaneError error;
  QuorvaneVerifyResult signature{}, tstInfo{};
  int imprint = -1;
  const bool answered = QuorvaneObjectCreate(&verifier, &error) &&
                        QuorvaneObjectSetTimeStampTokenPduDER(verifier, &tokenValue, &error) &&
                        QuorvaneObjectSetSignerCertificateRevocationListPduDER(verifier, &crlValue, &error) &&
                        QuorvaneObjectVerifyMessageImprint(verifier, &data, &imprint, &error) &&
                        QuorvaneObjectVerifySignature(verifier, &signature, &error) &&
                        QuorvaneObjectVerifyTSTInfoByForce(verifier, &tstInfo, &error);
  const bool destroyed = verifier && QuorvaneObjectDestroy(verifier, &error);
  const int expected = revoked ? -1 : 0;
  return answered && destroyed && imprint == 0 && signature.status == 0 && tstInfo.status == expected;
}

TEST(Threads, VerifiersShareNothing) {
  const Bytes token = fixture("token.tst"), document = fixture("document.txt");
  const Bytes crls[] = {fixture("empty.crl"), fixture("revoked.crl")};
  std::array<int, kThreads> passed{};
  std::array<std::thread, kThreads> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads[t] = std::thread([&, t] {
      for (int i = 0; i < kVerificationsEach; ++i) {
        const bool revoked = (t + i) % 2 == 1;
        passed[t] += verifyOnce(token, document, crls[revoked], revoked);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(passed[t], kVerificationsEach) << "thread " << t;
}

}  // namespace

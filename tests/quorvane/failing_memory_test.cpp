// Whole verifications while one allocation after the other fails.
#include <optional>
#include <vector>

#include "tests/quorvane/verifier.h"
#include "tests/support/failing_heap.h"
#include "tests/support/files.h"

namespace {

constexpr int kNoMemory = 1;
constexpr int kCalleeFailed = 0x2000000;
// The format tests of a certificate and a CRL cannot tell a failed decoder from one that ran out of memory.
constexpr int kNotACertificate = 0x20000;
constexpr int kNotACRL = 0x30000;

struct Inputs {
  Bytes token;
  Bytes crl;
  Bytes certificate{};  // empty: not set
  Bytes document = fixture("document.txt");
};

// The answer of each check, or nullopt where it failed for want of memory.
using Verdicts = std::vector<std::optional<std::string>>;

// Makes the verifier, gives it the inputs, and runs every check: one that fails must say that memory ran out, here or
// in a library that it called. What the checks answer is kept only once the inputs were taken.
Verdicts verify(const Inputs& inputs) {
  const auto ranOutOfMemory = [](int kind, int orElse = kNoMemory) {
    EXPECT_TRUE(kind == kNoMemory || kind == kCalleeFailed || kind == orElse) << std::hex << kind;
    return false;
  };
  const auto verdictOf = [&](const Check& check) -> std::optional<std::string> {
    if (check.outcome.answer == 1) return check.verdict();
    ranOutOfMemory(check.outcome.kind);
    return std::nullopt;
  };

  QuorvaneObject* object = nullptr;
  QuorvaneError error;
  if (!QuorvaneObjectCreate(&object, &error)) {
    ranOutOfMemory(error.kind);
    return {};
  }

  Verdicts verdicts;
  const auto give = [&](auto function, const Bytes& octets, int orElse = kNoMemory) {
    const auto value = viewOf<VelkorValue>(octets);
    return octets.empty() || function(object, &value, &error) || ranOutOfMemory(error.kind, orElse);
  };
  if (give(QuorvaneObjectSetTimeStampTokenPduDER, inputs.token) &&
      give(QuorvaneObjectSetSignerCertificateRevocationListPduDER, inputs.crl, kNotACRL) &&
      give(QuorvaneObjectSetSignerCertificatePduDER, inputs.certificate, kNotACertificate)) {
    Check imprint;
    const auto data = viewOf<VelkorValue>(inputs.document);
    imprint.outcome.answer = QuorvaneObjectVerifyMessageImprint(object, &data, &imprint.result.status, &error);
    imprint.outcome.kind = error.kind;
    verdicts.push_back(verdictOf(imprint));
    for (const auto check : {QuorvaneObjectVerifySignature, QuorvaneObjectVerifyTSTInfo,
                             QuorvaneObjectVerifyTSTInfoByForce, QuorvaneObjectVerifySignature}) {
      Check outcome;
      outcome.outcome.answer = check(object, &outcome.result, &error);
      outcome.outcome.kind = error.kind;
      verdicts.push_back(verdictOf(outcome));
    }
  }
  EXPECT_EQ(QuorvaneObjectDestroy(object, &error), 1);
  return verdicts;
}

// A hindered verification either stopped before the checks, or each check failed or answered as it did unhindered.
bool agrees(const Verdicts& unhindered, const Verdicts& hindered) {
  if (hindered.size() < unhindered.size()) return hindered.empty();
  for (size_t i = 0; i < unhindered.size(); ++i) {
    if (!unhindered[i] || (hindered[i] && hindered[i] != unhindered[i])) return false;
  }
  return true;
}

TEST(FailingMemory, ARevokedSignerNeverPasses) {
  const Inputs revoked{fixture("token.tst"), fixture("revoked.crl")};
  failEachAllocation([&] { return verify(revoked); }, agrees);
  const Inputs inToken{build::token({.crls = build::crl(build::revocation())}), build::crl(), {}, build::document()};
  failEachAllocation([&] { return verify(inToken); }, agrees);
}

TEST(FailingMemory, AGoodTokenPassesOrFailsForWantOfMemory) {
  const Inputs good{fixture("token.tst"), fixture("empty.crl")};
  failEachAllocation([&] { return verify(good); }, agrees);
  const Inputs sha1{fixture("token-sha1.tst"), fixture("empty.crl"), fixture("signer.cer")};
  failEachAllocation([&] { return verify(sha1); }, agrees);
}

}  // namespace

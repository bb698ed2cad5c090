// Whole verifications while one allocation after the other fails.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "quorvane/decoded.h"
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

  // Named by its key identifier, in the token and set.
  const Bytes keyIdentifier = hex("01 02 03 04");
  const Bytes signer = signerWithKeyIdentifier(keyIdentifier);
  const Bytes sid = build::sidOfKeyIdentifier(keyIdentifier);
  for (const Inputs& inputs :
       {Inputs{build::token({.signer = signer, .sid = sid}), build::crl(), {}, build::document()},
        Inputs{build::token({.signer = signer, .certificates = Bytes{}, .sid = sid}), build::crl(), signer,
               build::document()}}) {
    failEachAllocation([&] { return verify(inputs); }, agrees);
  }
}

TEST(FailingMemory, ARefusedFallbackLeavesTheEarlierOneInPlace) {
  const Bytes token = build::token({.certificates = Bytes{}});
  const Bytes other = build::certificate({.issuer = build::name("Other")});
  const Bytes revoked = build::crl(build::revocation());
  for (long victim = 1;; ++victim) {
    SCOPED_TRACE(victim);
    const Verifier verifier(token, build::crl(), build::certificate());
    failing_heap::arm(victim);
    const Outcome certificate = verifier.setCertificate(other);
    const Outcome crl = verifier.setCrl(revoked);
    const bool reached = failing_heap::disarm();
    EXPECT_TRUE(certificate == kQuietSuccess || kindOf(certificate) == kNoMemory ||
                kindOf(certificate) == kNotACertificate);
    EXPECT_TRUE(crl == kQuietSuccess || kindOf(crl) == kNoMemory || kindOf(crl) == kNotACRL);
    const char* expected = certificate.answer == 1 ? "-1 0x20" : crl.answer == 1 ? "-1 0x30000" : kPassed;
    EXPECT_EQ(verifier.findings().verdict(), expected);
    if (!reached || testing::Test::HasFailure()) return;
  }
}

// A check that ran out of memory while it searched the token's certificates leaves the search to the next one.
TEST(FailingMemory, ASearchCutShortIsMadeAgain) {
  const Bytes other = build::certificate({.serialNumber = hex("02 01 05")});
  const Bytes keyIdentifier = hex("01 02 03 04"), signer = signerWithKeyIdentifier(keyIdentifier);
  const Bytes tokens[] = {
      build::token({.certificates = join({other, build::certificate()})}),
      build::token(
          {.signer = signer,
           .certificates = join({signerWithKeyIdentifier(hex("05"), {.serialNumber = hex("02 01 05")}), signer}),
           .sid = build::sidOfKeyIdentifier(keyIdentifier)}),
  };
  for (const Bytes& token : tokens) {
    for (long victim = 1;; ++victim) {
      SCOPED_TRACE(victim);
      const Verifier verifier(token);
      failing_heap::arm(victim);
      const Check hindered = verifier.signature();
      const bool reached = failing_heap::disarm();
      const int kind = kindOf(hindered.outcome);
      EXPECT_TRUE(hindered.verdict() == kPassed || kind == kNoMemory || kind == kCalleeFailed) << std::hex << kind;
      EXPECT_EQ(verifier.signature().verdict(), kPassed);
      EXPECT_EQ(verifier.findings().verdict(), kPassed);
      if (!reached || testing::Test::HasFailure()) break;
    }
  }
}

// The texts of the failed calls of `check` on a verifier made by `make`, while one allocation after the other failed.
template <typename Make, typename Check>
std::set<std::string> textsWhileFailing(Make make, Check check) {
  std::set<std::string> texts;
  for (long victim = 1;; ++victim) {
    const auto verifier = make();
    QuorvaneError error;
    failing_heap::arm(victim);
    const int answer = check(*verifier, &error);
    if (!failing_heap::disarm()) return texts;
    if (answer == 0 && error.kind == kCalleeFailed) texts.insert(error.message);
  }
}

// Several call sites name one callee, each in its own words.
TEST(FailingMemory, EachCallSiteNamesItsCallee) {
  // Without extensions, so that all findings are collected up to the revocation.
  const Bytes token = build::token({.signer = build::certificate({.extensions = {}}), .crls = build::crl()});
  const auto texts = [&](decltype(&QuorvaneObjectVerifySignature) check) {
    return textsWhileFailing([&] { return std::make_unique<Verifier>(token); },
                             [&](const Verifier& verifier, QuorvaneError* error) {
                               QuorvaneVerifyResult result;
                               return check(verifier, &result, error);
                             });
  };
  const auto signature = texts(QuorvaneObjectVerifySignature);
  const auto tstInfo = texts(QuorvaneObjectVerifyTSTInfoByForce);
  const auto loading = textsWhileFailing([] { return std::make_unique<Verifier>(); },
                                         [&](const Verifier& verifier, QuorvaneError* error) {
                                           const auto value = viewOf<VelkorValue>(token);
                                           return QuorvaneObjectSetTimeStampTokenPduDER(verifier, &value, error);
                                         });
  const std::tuple<const std::set<std::string>&, const char*, bool> cases[] = {
      {loading, "ERROR at VelkorSignedDataObjectCreate()", true},
      {signature, "ERROR at Nolix_X509_CertObjectCreate()", true},
      {signature, "ERROR at Nolix_X509_CertObjectDecodeBER", true},
      {signature, "ERROR at Nolix_PKCS1_RSAPublicKeyObjectCreate()", true},
      {signature, "ERROR at VelkorSigningCertificateV2ObjectCreate()", true},
      {signature, "ERROR at Nolix_X509_CertObjectCreate", false},
      {tstInfo, "ERROR at Nolix_X509_CertObjectCreate", true},
      {tstInfo, "ERROR at Nolix_X509_CertObjectDecodeBER()", true},
      {tstInfo, "ERROR at Nolix_X509_ExtObjectCreate()", true},
      {tstInfo, "ERROR at Nolix_X509_CRLObjectCreate()", true},
      {tstInfo, "ERROR at Nolix_X509_CertObjectCreate()", false},
  };
  for (const auto& [seen, text, expected] : cases) EXPECT_EQ(seen.contains(text), expected) << text;

  // No export reaches this one with a certificate that is not yet decoded.
  const Bytes signer = build::certificate();
  DecodedCertificate certificate{};
  certificate.encoding = viewOf<Nolix_ByteString>(signer);
  Nolix_ByteString issuer, serialNumber;
  QuorvaneError error;
  failing_heap::arm(1);
  EXPECT_FALSE(utilGetIssuerAndSerialNumber(&certificate, &issuer, &serialNumber, &error));
  failing_heap::disarm();
  discard(certificate);
  EXPECT_STREQ(error.message, "Error at Nolix_X509_CertObjectCreate()");
}

}  // namespace

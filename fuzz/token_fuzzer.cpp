// The input is a token, a certificate and a CRL, each one element, and then the data. All go through every export of
// QuorvaneLib.
//
// A token names its certificate and its TSTInfo by digests, which no mutation keeps right. So a first element that is
// no token is taken for a TSTInfo, and a token is built that names it and the certificate and carries the CRL. The
// data, if there is any, is then the signature.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "fuzz/checks.h"
#include "fuzz/elements.h"
#include "quorvane.h"
#include "tests/support/token_builder.h"

namespace {

constexpr int kPassed = 0;
constexpr int kWarned = 1;
constexpr int kFailed = -1;

// The findings of the TSTInfo checks, field by field in the order in which they are made, and those of the signature.
constexpr struct {
  int field;
  std::initializer_list<int> failures, warnings;
} kTSTInfoFindings[] = {
    {0x1, {0x1}, {}},
    {0x30, {0x10, 0x20}, {}},
    {0x300, {0x100, 0x200, 0x300}, {}},
    {0x3000, {0x1000, 0x2000, 0x3000}, {}},
    {0x70000, {0x10000, 0x20000, 0x30000}, {0x40000, 0x50000, 0x60000}},
};
constexpr int kSignatureFindings[] = {0x100000, 0x200000, 0x300000};

bool succeeds(auto function, auto... arguments) {
  QuorvaneError error;
  std::memset(&error, -1, sizeof error);
  if (function(arguments..., &error) == 1) return true;
  require(error.kind > 0 && std::memchr(error.message, 0, sizeof error.message), "a failure is reported");
  return false;
}

// The octets are a copy that is gone afterwards, so a verifier that points into them shows.
bool give(auto function, QuorvaneObject* verifier, Bytes octets, auto... further) {
  const auto value = viewOf<VelkorValue>(octets);
  return succeeds(function, verifier, &value, further...);
}

bool isOneOf(int value, const auto& values) { return std::ranges::find(values, value) != std::ranges::end(values); }

std::optional<QuorvaneVerifyResult> resultOf(auto check, QuorvaneObject* verifier) {
  QuorvaneVerifyResult result;
  if (!succeeds(check, verifier, &result)) return std::nullopt;
  require((result.status == kPassed) == (result.detail == 0), "a finding, and nothing else, has a detail");
  return result;
}

// Each field holds one of its findings or none, and the status is the worst of them.
void requireTSTInfoFindings(const QuorvaneVerifyResult& result) {
  int rest = result.detail;
  int status = kPassed;
  for (const auto& [field, failures, warnings] : kTSTInfoFindings) {
    const int finding = rest & field;
    rest &= ~field;
    if (isOneOf(finding, failures)) status = kFailed;
    if (isOneOf(finding, warnings) && status == kPassed) status = kWarned;
    require(finding == 0 || isOneOf(finding, failures) || isOneOf(finding, warnings), "a field holds a finding");
  }
  require(rest == 0 && result.status == status, "a TSTInfo check reports its findings");
}

int firstFinding(int detail) {
  for (const auto& finding : kTSTInfoFindings) {
    if (detail & finding.field) return detail & finding.field;
  }
  return 0;
}

bool tstInfoPasses(QuorvaneObject* verifier) {
  const std::optional<QuorvaneVerifyResult> first = resultOf(QuorvaneObjectVerifyTSTInfo, verifier);
  const std::optional<QuorvaneVerifyResult> all = resultOf(QuorvaneObjectVerifyTSTInfoByForce, verifier);
  const bool passed = first && first->status != kFailed;
  require((all && all->status != kFailed) == passed, "both checks of the TSTInfo agree");
  for (const auto& result : {first, all}) {
    if (result) requireTSTInfoFindings(*result);
  }
  if (first && all) require(first->detail == firstFinding(all->detail), "the first check stops at the first finding");
  return passed;
}

void verifySignature(QuorvaneObject* verifier) {
  const std::optional<QuorvaneVerifyResult> result = resultOf(QuorvaneObjectVerifySignature, verifier);
  require(!result || result->status != kWarned, "a signature has no warning");
  require(!result || result->detail == 0 || isOneOf(result->detail, kSignatureFindings), "a signature has a finding");
}

bool giveToken(QuorvaneObject* verifier, const Bytes& first, const Bytes& certificate, const Bytes& crl,
               const Bytes& data) {
  if (give(QuorvaneObjectSetTimeStampTokenPduDER, verifier, first)) return true;
  build::Token fields{.eContent = first, .signer = certificate, .crls = crl};
  if (!data.empty()) fields.signature = data;
  return give(QuorvaneObjectSetTimeStampTokenPduDER, verifier, build::token(fields));
}

void verify(QuorvaneObject* verifier, const Bytes& first, const Bytes& certificate, const Bytes& crl,
            const Bytes& data) {
  give(QuorvaneObjectSetSignerCertificatePduDER, verifier, certificate);
  give(QuorvaneObjectSetSignerCertificateRevocationListPduDER, verifier, crl);
  if (!giveToken(verifier, first, certificate, crl, data)) return;
  const bool passedWithRevocation = tstInfoPasses(verifier);
  int imprint;
  if (give(QuorvaneObjectVerifyMessageImprint, verifier, data, &imprint)) {
    require(imprint == kPassed || imprint == kFailed, "an imprint is equal or not");
  }
  verifySignature(verifier);
  QuorvaneVerifyResult untouched{kWarned, kWarned};
  require(!succeeds(QuorvaneObjectVerifySignerCertificate, verifier, &untouched) && untouched.status == kWarned &&
              untouched.detail == kWarned,
          "no certificate is ever validated");
  require(succeeds(QuorvaneObjectSetCRLVerify, verifier, 0), "the revocation check is switched off");
  require(tstInfoPasses(verifier) || !passedWithRevocation, "the revocation check makes no token pass");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kElements = 3;
  std::vector<Bytes> pieces = splitElements({data, data + size});
  pieces.resize(std::max(pieces.size(), kElements));
  QuorvaneObject* verifier;
  require(succeeds(QuorvaneObjectCreate, &verifier), "a verifier is made");
  verify(verifier, pieces[0], pieces[1], pieces[2], joinElements({pieces.begin() + kElements, pieces.end()}));
  require(succeeds(QuorvaneObjectDestroy, verifier), "a verifier is destroyed");
  return 0;
}

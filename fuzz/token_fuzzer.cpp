// The input is a token, a certificate and a CRL, each one element, and then the data. All go through every export of
// QuorvaneLib.
//
// A token names its certificate and its TSTInfo by digests, which no mutation keeps right. So a first element that is
// no token is taken for a TSTInfo, and a token is built that names it and the certificate and carries the CRL. The
// data, if there is any, is then the signature.
#include <cstring>

#include "fuzz/checks.h"
#include "fuzz/elements.h"
#include "quorvane.h"
#include "tests/support/token_builder.h"

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = -1;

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

bool passes(auto check, QuorvaneObject* verifier) {
  QuorvaneVerifyResult result;
  if (!succeeds(check, verifier, &result)) return false;
  require((result.status == kPassed) == (result.detail == 0), "a finding, and nothing else, has a detail");
  return result.status != kFailed;
}

bool tstInfoPasses(QuorvaneObject* verifier) {
  const bool passed = passes(QuorvaneObjectVerifyTSTInfo, verifier);
  require(passes(QuorvaneObjectVerifyTSTInfoByForce, verifier) == passed, "both checks of the TSTInfo agree");
  return passed;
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
  give(QuorvaneObjectVerifyMessageImprint, verifier, data, &imprint);
  passes(QuorvaneObjectVerifySignature, verifier);
  require(!passes(QuorvaneObjectVerifySignerCertificate, verifier), "no certificate is ever validated");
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

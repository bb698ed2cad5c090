// Which Japanese text reaches the caller when. japanese_test.cpp answers for the texts themselves.
#include "quorvane/faults.h"
#include "tests/quorvane/verifier.h"

namespace {

// Takes a new verifier each time, because one that holds a token refuses the next.
Outcome loading(const build::Token& token) { return Verifier().setToken(build::token(token)); }

// The empty second argument is the CRL, which the signature check does without.
Outcome checkingSignature(const build::Token& token, const Bytes& certificate = {}) {
  return Verifier(build::token(token), {}, certificate).signature().outcome;
}

TEST(Messages, EachFailureHasItsOwnText) {
  using namespace fault;
  const Verifier empty;
  // One object serves three rows: it refuses a second token, its imprint names an unsupported
  // algorithm, and it has no CRL.
  const Verifier loaded(build::token({.eContent = build::tstInfo({.hashAlgorithm = sha224()})}), {});
  // A hash of one octet is too short for any digest, so its length is reported before its value
  // matters.
  const Bytes shortHash = build::signingCertificateV2(build::essValue(hex("00")));
  // The rows run from top to bottom and share empty and loaded, so a refused call must leave both
  // as they were. The first wrong eContentType has 7 arcs against the 9 of id-ct-TSTInfo, a fault
  // of length; the second has 9 and differs in the last. Likewise a certificate without extensions
  // has a hash of the right length but other octets, and the sid naming "Other" fails only after
  // the hash has matched.
  const std::pair<Outcome, Fault> cases[] = {
      {loaded.setToken(build::token()), kTokenAlreadySet},
      {empty.imprint().outcome, kNoToken},
      {empty.signature().outcome, kNoToken},
      {empty.findings().outcome, kNoToken},
      {attempt(QuorvaneObjectVerifySignature, empty, nullptr), kNoResult},
      {empty.imprint({}).outcome, kNoInput},
      {empty.setCertificate(hex("00")), kNotACertificate},
      {empty.setCrl(hex("00")), kNotACRL},
      {empty.run(QuorvaneObjectVerifySignerCertificate).outcome, kUnsupported},
      {loading({.eContentType = oid({1, 2, 840, 113549, 1, 7, 1})}), kContentTypeLength},
      {loading({.eContentType = oid({1, 2, 840, 113549, 1, 9, 16, 1, 5})}), kContentTypeArcs},
      {loaded.imprint().outcome, kImprintAlgorithm},
      {checkingSignature({.essAttributes = Bytes{}}), kNoSigningCertificate},
      {checkingSignature({.certificates = Bytes{}}), kNoCertificate},
      {checkingSignature({.essAttributes = shortHash}, build::certificate()), kCertificateHashLength},
      {checkingSignature({.certificates = Bytes{}}, build::certificate({.extensions = {}})), kCertificateHashOctets},
      {checkingSignature(
           {.certificates = Bytes{}, .sid = build::issuerAndSerialNumber({.issuer = build::name("Other")})},
           build::certificate()),
       kCertificateNotNamed},
      {Verifier(build::token({.signerInfos = Bytes{}})).findings().outcome, kSignerCount},
      {loaded.findings().outcome, kNoCRL},
  };
  for (const auto& row : cases) {
    // The row is kept whole beside its parts, since its address gives the index printed on
    // failure, counted from 0.
    const auto& [outcome, report] = row;
    EXPECT_EQ(outcome, failure(static_cast<int>(report.kind), report.message.octets)) << "row " << &row - cases;
  }
}

}  // namespace

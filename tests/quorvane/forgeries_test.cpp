// Inputs that anyone can make, and that no check may take for sound: a CRL that cannot speak for the signer's
// issuer, a revocation date that cannot be placed in UTC, and a key that is no RSA key.
#include "tests/quorvane/verifier.h"

namespace {

Bytes supersededAt(const Bytes& date) {
  return build::crl(build::revocation({.date = date, .extensions = because(4)}));
}

Bytes keyWithExponent(const char* exponent) { return build::rsaKey(build::kModulusLength, hex(exponent)); }

// With e = 1 a signature is its own encoded message.
build::Token signedWithExponentOne() {
  build::Token token{.signer = build::certificate({.publicKey = keyWithExponent("02 01 01")})};
  token.signature = build::encodedMessage(build::Digest::SHA256, build::signedAttributes(token));
  return token;
}

TEST(Forgeries, FailWhereTheGenuineArticlePasses) {
  using build::generalizedTime;
  using build::utcTime;
  const Bytes keyCompromise = build::crl(build::revocation({.extensions = because(1)}), printableRoot());
  const Outcome notRSA = calleeFailure(7, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY()");
  const Bytes evenKey = build::certificate({.publicKey = keyWithExponent("02 01 02")});
  const struct {
    const char* why;
    build::Token token;
    Bytes crl;  // the caller's
    Outcome signature;
    const char* verdicts;  // of the signature check, then of the TSTInfo checks
  } cases[] = {
      {"a CRL of another issuer, and the token's",
       {.crls = build::crl()},
       keyCompromise,
       kQuietSuccess,
       "0 0x0; error 0x90000"},
      {"a CRL of the issuer, and the token's of another",
       {.crls = build::crl({}, printableRoot())},
       supersededAt(utcTime("300102040405Z")),
       kQuietSuccess,
       "0 0x0; 1 0x50000"},
      // The default genTime is 20300102030405Z.
      {"revoked ahead of UTC", {}, supersededAt(utcTime("300102040405+0200")), kQuietSuccess, "0 0x0; -1 0x10000"},
      {"revoked behind UTC", {}, supersededAt(utcTime("300102040405-0200")), kQuietSuccess, "0 0x0; -1 0x10000"},
      {"revoked in no zone", {}, supersededAt(utcTime("300102040405")), kQuietSuccess, "0 0x0; -1 0x10000"},
      {"revoked in no zone, as GeneralizedTime",
       {},
       supersededAt(generalizedTime("20300102040405")),
       kQuietSuccess,
       "0 0x0; -1 0x10000"},
      {"revoked later, in UTC", {}, supersededAt(utcTime("300102040405Z")), kQuietSuccess, "0 0x0; 1 0x50000"},
      {"a public exponent of 1", signedWithExponentOne(), build::crl(), notRSA, "error 0x2000000; 0 0x0"},
      {"an even public exponent", {.signer = evenKey}, build::crl(), notRSA, "error 0x2000000; 0 0x0"},
  };
  for (const auto& [why, token, crl, signature, verdicts] : cases) {
    const Verifier verifier(build::token(token), crl);
    const Check check = verifier.signature();
    EXPECT_EQ(check.outcome, signature) << why;
    EXPECT_EQ(check.verdict() + "; " + verifier.findings().verdict(), verdicts) << why;
  }
}

}  // namespace

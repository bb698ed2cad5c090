// Inputs that anyone can make, and that no check may take for sound: a CRL that cannot speak for the signer's
// issuer, a revocation date that cannot be placed in UTC, and a key that is no RSA key.
#include "tests/quorvane/verifier.h"

namespace {

Bytes because(uint8_t reason) { return sequence({build::reasonCode(reason)}); }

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

TEST(Forgeries, FailTheCheckThatTheyAreMeantToPass) {
  using build::utcTime;
  // The certificate's issuer is "Root" as a UTF8String.
  const Bytes printableIssuer = sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x13, {ascii("Root")})})})});
  const Bytes keyCompromise = build::crl(build::revocation({.extensions = because(1)}), printableIssuer);
  const Outcome notAnRSAKey = calleeFailure(7, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY()");
  const struct {
    const char* why;
    build::Token token;
    Bytes crl;  // the caller's
    Outcome signature;
    const char* verdicts;  // of the signature check, then of the TSTInfo checks
  } cases[] = {
      {"a CRL of another issuer beside the token's",
       {.crls = build::crl()},
       keyCompromise,
       kQuietSuccess,
       "0 0x0; error 0x90000"},
      {"a CRL of the issuer beside the token's of another",
       {.crls = build::crl({}, printableIssuer)},
       build::crl(),
       kQuietSuccess,
       "0 0x0; 0 0x0"},
      // The default genTime is 20300102030405Z.
      {"a revocation date ahead of UTC",
       {},
       supersededAt(utcTime("300102040405+0200")),
       kQuietSuccess,
       "0 0x0; -1 0x10000"},
      {"a revocation date behind UTC",
       {},
       supersededAt(utcTime("300102040405-0200")),
       kQuietSuccess,
       "0 0x0; -1 0x10000"},
      {"a revocation date in no zone", {}, supersededAt(utcTime("300102040405")), kQuietSuccess, "0 0x0; -1 0x10000"},
      {"a later revocation date in UTC", {}, supersededAt(utcTime("300102040405Z")), kQuietSuccess, "0 0x0; 1 0x50000"},
      {"a public exponent of 1", signedWithExponentOne(), build::crl(), notAnRSAKey, "error 0x2000000; 0 0x0"},
      {"an even public exponent",
       {.signer = build::certificate({.publicKey = keyWithExponent("02 01 02")})},
       build::crl(),
       notAnRSAKey,
       "error 0x2000000; 0 0x0"},
  };
  for (const auto& [why, token, crl, signature, verdicts] : cases) {
    const Verifier verifier(build::token(token), crl);
    const Check check = verifier.signature();
    EXPECT_EQ(check.outcome, signature) << why;
    EXPECT_EQ(check.verdict() + "; " + verifier.findings().verdict(), verdicts) << why;
  }
}

}  // namespace

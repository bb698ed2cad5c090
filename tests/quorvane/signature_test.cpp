/*
 * Alters parts of a built token and checks what signature() makes of it. The results fall into
 * three groups: a negative verdict with an untouched error record, a negative verdict that leaves
 * a report because the content does not fit its messageDigest, and a failed call where a part
 * cannot be read or is not supported. Some cases have two faults; their outcome names the step
 * that is reached first and so fixes the order of the steps.
 */
#include "tests/quorvane/verifier.h"

namespace {

Check checkSignature(const build::Token& token) { return Verifier(build::token(token), {}).signature(); }

Bytes digestAttribute(const Bytes& hash) { return build::messageDigest(element(0x04, {hash})); }

// The signature has the modulus's length, so that only the key is at fault.
build::Token signedWithKey(size_t modulusLength, const char* exponent) {
  return {.signer = build::certificate({.publicKey = build::rsaKey(modulusLength, hex(exponent))}),
          .signature = repeat(hex("01"), modulusLength)};
}

TEST(Signature, VerifiesWithEachDigestHoweverItIsNamed) {
  for (const Digest digest : kAllDigests) {
    SCOPED_TRACE(static_cast<int>(digest));
    EXPECT_EQ(checkSignature({.digest = digest}).verdict(), kPassed);
    // rsaEncryption names no digest, so the verifier has to take it from digestAlgorithm.
    EXPECT_EQ(checkSignature({.digest = digest, .signatureAlgorithm = build::rsaEncryption()}).verdict(), kPassed);
    EXPECT_EQ(checkSignature({.signatureDigest = digest}).verdict(), kPassed);
  }
}

TEST(Signature, AFailedOneLeavesTheErrorRecordAlone) {
  // No signer and two signers share one code. An empty or short signature value is an ordinary
  // mismatch, not a failed call.
  const std::tuple<const char*, build::Token, const char*> cases[] = {
      {"no signer", {.signerInfos = Bytes{}}, "-1 0x100000"},
      {"two signers", {.signerInfos = repeat(build::signerInfo(), 2)}, "-1 0x100000"},
      {"another value", {.signature = repeat(hex("01"), build::kModulusLength)}, "-1 0x200000"},
      {"another length", {.signature = hex("01")}, "-1 0x200000"},
      {"no value", {.signature = Bytes{}}, "-1 0x200000"},
      {"another digest", {.signatureAlgorithm = build::rsaWith(Digest::SHA384)}, "-1 0x200000"},
      {"unsorted attributes", {.sortAttributes = false}, "-1 0x200000"},
  };
  for (const auto& [why, token, verdict] : cases) {
    const Check check = checkSignature(token);
    EXPECT_EQ(check.verdict(), verdict) << why;
    EXPECT_EQ(check.outcome, kQuietSuccess) << why;
  }
}

TEST(Signature, ContentThatWasNotSignedFailsAndLeavesAReport) {
  const Bytes hash = build::digestOf(Digest::SHA256, build::tstInfo());
  // The first token carries other content than its signer info was made for. In the others the
  // digest is one octet short, one too long, or empty, so the length must agree too. The last also
  // lacks the certificate's identifier, which alone would give error 0x70000: the digest is
  // compared before the signer is looked up.
  const build::Token cases[] = {
      {.eContent = build::tstInfo({.genTime = "20200102030405Z"}), .signerInfos = build::signerInfo()},
      {.digestAttributes = digestAttribute(Bytes(hash.begin(), hash.end() - 1))},
      {.digestAttributes = digestAttribute(join({hash, hex("00")}))},
      {.digestAttributes = digestAttribute({}), .essAttributes = Bytes{}},
  };
  for (const build::Token& token : cases) {
    const Check check = checkSignature(token);
    EXPECT_EQ(check.verdict(), "-1 0x300000") << &token - cases;
    EXPECT_EQ(check.outcome, (Outcome{1, 0x160000, 0, "Unmatch MessageDigest."}));
  }
}

TEST(Signature, WhatCannotBeCheckedFailsTheCall) {
  const Bytes pss = sequence({oid({1, 2, 840, 113549, 1, 1, 10})});
  const Bytes notRsa = build::certificate({.publicKey = hex("04 01 02")});
  // SHA-224 without an identifier reports the digest algorithm, so that is settled before the
  // lookup. A key that is not RSA together with PSS reports the key, so that is decoded before the
  // signature algorithm is judged. A modulus of 32 octets cannot hold a SHA-256 signature, which
  // needs 51 octets of DigestInfo and 11 of padding, 62 in all.
  const std::pair<build::Token, Outcome> cases[] = {
      {{.signerInfos = hex("30 00")}, calleeFailure(0x21010202, "ERROR at VelkorSignerInfoObjectSetEncodedData()")},
      {{.digestAlgorithm = sha224(), .digestAttributes = Bytes{}},
       calleeFailure(0, "ERROR at VelkorSignerInfoObjectGetMessageDigest()")},
      {{.otherAttributes = digestAttribute(hex("00"))},
       calleeFailure(0x21011104, "ERROR at VelkorSignerInfoObjectGetMessageDigest()")},
      {{.digestAttributes = build::messageDigest(hex("05 00"))},
       calleeFailure(0x21090202, "ERROR at VelkorMessageDigestObjectSetEncodedData()")},
      {{.digestAlgorithm = sha224(), .essAttributes = Bytes{}}, failure(0x3400, "Unsupported DigestAlgorithm.")},
      {{.signer = hex("30 00")}, calleeFailure(0x83100002, "ERROR at Nolix_X509_CertObjectDecodeBER")},
      {{.signer = notRsa, .signatureAlgorithm = pss},
       calleeFailure(0x82100001, "ERROR at Nolix_PKCS1_RSAPublicKeyObjectDecodeBER()")},
      {{.signatureAlgorithm = pss}, failure(0x3400, "Unsupported SignatureAlgorithm.")},
      {signedWithKey(7, "02 01 03"),
       calleeFailure(6, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle()")},
      {signedWithKey(32, "02 01 03"), calleeFailure(98, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY()")},
      {signedWithKey(128, "02 01 00"), calleeFailure(6, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY()")},
  };
  for (const auto& [token, expected] : cases) EXPECT_EQ(checkSignature(token).outcome, expected);
}

}  // namespace

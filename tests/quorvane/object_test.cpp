// The verifier's life, its inputs, and the order in which every export tests its arguments.
#include "tests/quorvane/verifier.h"

namespace {

// These four take the handle, the result and the error record. The imprint check also takes data,
// so the tests call it apart from them.
constexpr decltype(&QuorvaneObjectVerifySignature) kChecks[] = {
    QuorvaneObjectVerifySignature, QuorvaneObjectVerifyTSTInfo, QuorvaneObjectVerifyTSTInfoByForce,
    QuorvaneObjectVerifySignerCertificate};

constexpr decltype(&QuorvaneObjectSetTimeStampTokenPduDER) kSetters[] = {
    QuorvaneObjectSetTimeStampTokenPduDER, QuorvaneObjectSetSignerCertificatePduDER,
    QuorvaneObjectSetSignerCertificateRevocationListPduDER};

TEST(Arguments, TheErrorRecordComesFirstAndTheHandleNext) {
  // With no error record there is nowhere to report, so creation returns 0 and leaves the caller's
  // pointer alone.
  QuorvaneObject* untouched = nullptr;
  EXPECT_EQ(QuorvaneObjectCreate(&untouched, nullptr), 0);
  EXPECT_EQ(untouched, nullptr);

  // The octets are Shift-JIS, whatever the compiler and the locale.
  const Outcome noHandle = failure(
      7, "QuorvaneObject\x82\xCC\x8A\x69\x94\x5B\x97\xCC\x88\xE6\x82\xAA\x95\x73\x90\xB3\x82\xC5\x82\xB7\x81\x42");
  EXPECT_EQ(attempt(QuorvaneObjectCreate, nullptr), noHandle);
  EXPECT_EQ(attempt(QuorvaneObjectDestroy, nullptr), noHandle);
  EXPECT_EQ(attempt(QuorvaneObjectSetCRLVerify, nullptr, 1), noHandle);
  // Input and result are null here too, yet the handle is what gets reported.
  EXPECT_EQ(attempt(QuorvaneObjectVerifyMessageImprint, nullptr, nullptr, nullptr), noHandle);
  for (const auto setter : kSetters) EXPECT_EQ(attempt(setter, nullptr, nullptr), noHandle);
  for (const auto check : kChecks) EXPECT_EQ(attempt(check, nullptr, nullptr), noHandle);
}

TEST(Arguments, AMissingOrUnreadableInputComesBeforeAllElse) {
  // The verifier already holds a token, so the token setter has two reasons to refuse; the
  // expected 8 shows that the input is tested before the 5 for a token already set.
  const Verifier verifier(build::token());
  uint8_t octet = 0x30;
  // A length of 0 or less counts as missing even with a valid pointer, and so does a null pointer
  // with a positive length.
  const VelkorValue empty{0, &octet};
  const VelkorValue negative{-1, &octet};
  const VelkorValue withoutData{1, nullptr};
  // The cast gives the list one element type; a bare nullptr beside the addresses would not let
  // the compiler deduce it.
  for (const VelkorValue* input : {static_cast<const VelkorValue*>(nullptr), &empty, &negative, &withoutData}) {
    for (const auto setter : kSetters) EXPECT_EQ(kindOf(attempt(setter, verifier, input)), 8);
    // The result is null as well, so 8 rather than 6 puts the input before the result.
    EXPECT_EQ(kindOf(attempt(QuorvaneObjectVerifyMessageImprint, verifier, input, nullptr)), 8);
  }
}

TEST(Arguments, TheResultComesBeforeTheToken) {
  const Verifier verifier;
  const Bytes document = build::document();
  const auto data = viewOf<VelkorValue>(document);
  // Neither a result nor a token is present, and 6 rather than 5 is reported.
  EXPECT_EQ(kindOf(attempt(QuorvaneObjectVerifyMessageImprint, verifier, &data, nullptr)), 6);
  for (const auto check : kChecks) EXPECT_EQ(kindOf(attempt(check, verifier, nullptr)), 6);
}

TEST(Arguments, WithoutATokenOnlyTheSignatureCheckClearsItsResult) {
  const Verifier verifier;
  for (const Check& check : {verifier.imprint(), verifier.firstFinding(), verifier.allFindings()}) {
    EXPECT_EQ(check.verdict(), "error 0x5");
    EXPECT_EQ(check.result.status, Check::kUnwritten);
  }
  const Check signature = verifier.signature();
  EXPECT_EQ(signature.verdict(), "error 0x5");
  // The status and detail are zero although the call failed, so a caller must look at the error
  // before the result.
  EXPECT_EQ(signature.result.status, 0);
  EXPECT_EQ(signature.result.detail, 0);
}

TEST(SignerCertificateCheck, IsNotSupported) {
  const Check check = Verifier(build::token()).run(QuorvaneObjectVerifySignerCertificate);
  EXPECT_EQ(check.verdict(), "error 0x1000000");
  // Even with a token loaded, the call leaves the caller's result as it was.
  EXPECT_EQ(check.result.status, Check::kUnwritten);
}

TEST(Token, ARefusedOneLeavesTheVerifierEmpty) {
  const Bytes idData = oid({1, 2, 840, 113549, 1, 7, 1});
  // The refused inputs are a token with one octet after its end, a ContentInfo of plain data, a
  // token without eContent, and one whose eContent is an empty SEQUENCE. Each fails at a later
  // stage of reading than the one before.
  const std::pair<Bytes, Outcome> cases[] = {
      {join({build::token(), hex("00")}), calleeFailure(0x21000203, "ERROR at VelkorSignedDataObjectSetEncodedData()")},
      {sequence({idData, element(0xA0, {hex("04 00")})}),
       calleeFailure(0x21000205, "ERROR at VelkorSignedDataObjectSetEncodedData()")},
      {build::token({.eContent = {}}), calleeFailure(0, "ERROR at VelkorSignedDataObjectGetContents()")},
      {build::token({.eContent = hex("30 00")}),
       calleeFailure(0x83100002, "ERROR at PrandelTSTInfoMsgObjectSetPduDER()")},
  };
  const Verifier verifier;
  // One verifier takes every case. Had a refused token been kept, the next attempt would report
  // kind 5 instead.
  for (const auto& [token, expected] : cases) EXPECT_EQ(verifier.setToken(token), expected);
  for (const Bytes& type : {idData, oid({1, 2, 840, 113549, 1, 9, 16, 1, 5})}) {
    // These tokens have a wrong type and no eContent, and the type is what gets reported, so it is
    // tested first.
    EXPECT_EQ(kindOf(verifier.setToken(build::token({.eContentType = type, .eContent = {}}))), 0x100000);
  }
  EXPECT_EQ(verifier.signature().verdict(), "error 0x5");
  // After all those refusals a good token is still accepted, and the signature check then works on
  // it.
  EXPECT_EQ(verifier.setToken(build::token()), kQuietSuccess);
  EXPECT_EQ(verifier.signature().verdict(), kPassed);
}

TEST(Token, IsSetOnce) {
  const Verifier verifier(build::token());
  EXPECT_EQ(kindOf(verifier.setToken(build::token({.eContent = build::tstInfo({.version = 2})}))), 5);
  // This octet is no token at all, yet the answer is 5 and not a decoding error: the verifier
  // looks for an earlier token before it reads the new one.
  EXPECT_EQ(kindOf(verifier.setToken(hex("00"))), 5);
  EXPECT_EQ(verifier.findings().verdict(), kPassed);
}

TEST(Fallbacks, TheLastAcceptedOneCounts) {
  const Verifier verifier;
  // Both fallbacks go in before the token, and the token carries no certificate, so the checks
  // depend on what is set here. The first findings concern the certificate of another issuer; once
  // that is replaced, the revocation shows; once the CRL is replaced too, nothing remains.
  EXPECT_EQ(verifier.setCertificate(build::certificate({.issuer = build::name("Other")})), kQuietSuccess);
  EXPECT_EQ(verifier.setCrl(build::crl(build::revocation())), kQuietSuccess);
  EXPECT_EQ(verifier.setToken(build::token({.certificates = Bytes{}})), kQuietSuccess);
  EXPECT_EQ(verifier.findings().verdict(), "-1 0x20");
  EXPECT_EQ(verifier.setCertificate(build::certificate()), kQuietSuccess);
  EXPECT_EQ(verifier.findings().verdict(), "-1 0x30000");
  EXPECT_EQ(verifier.setCrl(build::crl()), kQuietSuccess);
  EXPECT_EQ(verifier.findings().verdict(), kPassed);

  EXPECT_EQ(kindOf(verifier.setCertificate(build::crl())), 0x20000);
  // This 0x30000 is the kind of an error, input that is no CRL. The 0x30000 in the verdict above
  // is a finding about revocation.
  EXPECT_EQ(kindOf(verifier.setCrl(build::certificate())), 0x30000);
  // The refused inputs did not displace the fallbacks accepted before them.
  EXPECT_EQ(verifier.findings().verdict(), kPassed);
}

TEST(Fallbacks, MayBeBer) {
  const auto withIndefiniteLength = [](const Bytes& der) {
    // Counts the octets of the DER length. A first octet of 0x45 is the whole length, so the
    // contents start at index 2. With 0x82 two more follow, which makes 1 + 2 = 3, and the
    // contents start at index 4.
    const int lengthOctets = der[1] < 0x80 ? 1 : 1 + (der[1] & 0x7F);
    return indefinite(0x30, {Bytes(der.begin() + 1 + lengthOctets, der.end())});
  };
  const Bytes signer = withIndefiniteLength(build::certificate());
  const Bytes crl = withIndefiniteLength(build::crl(build::revocation()));
  // The token is built for the same encoding that is set as the fallback, because a certificate's
  // hash changes with its length octets.
  const Verifier verifier(build::token({.signer = signer, .certificates = Bytes{}}), crl, signer);
  EXPECT_EQ(verifier.signature().verdict(), kPassed);
  // The revocation can only come from the CRL, so this verdict shows that its entries were read
  // and not merely accepted.
  EXPECT_EQ(verifier.findings().verdict(), "-1 0x30000");
}

}  // namespace

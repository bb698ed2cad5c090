// The TSTInfo checks up to the revocation, and how their findings add up in the two modes.
#include "tests/quorvane/verifier.h"

namespace {

using build::Critical;

Bytes codeSigning() { return oid({1, 3, 6, 1, 5, 5, 7, 3, 3}); }
// The first content octet, 07, says that seven bits are unused; 80 leaves bit 0, digitalSignature.
Bytes goodKeyUsage() { return build::keyUsage(hex("03 02 07 80")); }
Bytes goodPurpose() { return build::extKeyUsage(build::timeStamping()); }

// An argument may hold no extension or several in a row, since its octets are simply joined into
// the list.
Bytes signerWith(std::initializer_list<Bytes> extensions) {
  return build::certificate({.extensions = sequence(extensions)});
}

// A finding is no failure: the call still succeeds quietly, and the verdict gives the status and
// the detail in hex.
std::string verdictWith(std::initializer_list<Bytes> extensions) {
  const Check check = Verifier(build::token({.signer = signerWith(extensions)})).findings();
  EXPECT_EQ(check.outcome, kQuietSuccess);
  return check.verdict();
}

TEST(Findings, KeyUsageIsForSigningAndNothingElse) {
  // 0x200 means that neither signing bit is set, and 0x300 that another bit stands beside one. 05
  // A0 has five unused bits and A0 is 1010 0000, so bits 0 and 2 are set: 0x300. 05 20 has bit 2
  // alone, and the lack of a signing bit decides: 0x200. Bits without a name count as well: in 80
  // 00 01 the last one is bit 23.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"digitalSignature", "03 02 07 80", kPassed},
      {"nonRepudiation", "03 02 06 40", kPassed},
      {"both, and trailing zero bits", "03 03 00 C0 00", kPassed},
      {"no bit", "03 01 00", "-1 0x200"},
      {"keyEncipherment", "03 02 05 20", "-1 0x200"},
      {"digitalSignature and keyEncipherment", "03 02 05 A0", "-1 0x300"},
      {"digitalSignature and encipherOnly", "03 02 00 81", "-1 0x300"},
      {"nonRepudiation and decipherOnly", "03 03 07 40 80", "-1 0x300"},
      {"digitalSignature and a bit without a name", "03 04 00 80 00 01", "-1 0x300"},
  };
  for (const auto& [why, bits, verdict] : cases) {
    EXPECT_EQ(verdictWith({goodPurpose(), build::keyUsage(hex(bits))}), verdict) << why;
  }
  EXPECT_EQ(verdictWith({goodPurpose()}), "-1 0x100");
  // The first key usage decides, even if a good one follows. The extended key usage is searched
  // differently, as the next test shows.
  EXPECT_EQ(verdictWith({goodPurpose(), build::keyUsage(hex("03 02 05 20")), goodKeyUsage()}), "-1 0x200");
}

TEST(Findings, TimeStampingIsTheOnlyPurposeAndCritical) {
  // 0x1000 means that timeStamping was not found, 0x2000 that its extension is not critical, and
  // 0x3000 that an extension lists more than one purpose. The number of purposes is judged before
  // the critical flag, so two other purposes in a non-critical extension give 0x3000. A single
  // other purpose only moves the search on to the next extension.
  const std::tuple<const char*, Bytes, const char*> cases[] = {
      {"no extension", {}, "-1 0x1000"},
      {"another purpose", build::extKeyUsage(codeSigning()), "-1 0x1000"},
      {"critical left out", build::extKeyUsage(build::timeStamping(), Critical::Omitted), "-1 0x2000"},
      {"critical FALSE", build::extKeyUsage(build::timeStamping(), Critical::False), "-1 0x2000"},
      {"two purposes", build::extKeyUsage(join({build::timeStamping(), codeSigning()})), "-1 0x3000"},
      {"two other purposes", build::extKeyUsage(repeat(codeSigning(), 2), Critical::Omitted), "-1 0x3000"},
      {"in a second extension", join({build::extKeyUsage(codeSigning()), goodPurpose()}), kPassed},
      {"the first with it decides", join({build::extKeyUsage(build::timeStamping(), Critical::Omitted), goodPurpose()}),
       "-1 0x2000"},
      {"nothing behind it is read", join({goodPurpose(), build::extKeyUsage(repeat(codeSigning(), 2))}), kPassed},
  };
  for (const auto& [why, extensions, verdict] : cases) {
    EXPECT_EQ(verdictWith({goodKeyUsage(), extensions}), verdict) << why;
  }
}

TEST(Findings, OneModeStopsAtTheFirstAndTheOtherCollects) {
  const Bytes version2 = build::tstInfo({.version = 2});
  const Bytes bare = build::certificate({.extensions = {}});
  const Bytes encipherer = signerWith({build::keyUsage(hex("03 02 05 20")), goodPurpose()});
  const Bytes superseded = build::crl(build::revocation({.extensions = sequence({build::reasonCode(4)})}));
  // Collected details add up: 0x1 for the version, 0x100 for no key usage, 0x1000 for no
  // timeStamping and 0x30000 for the revocation make 0x31101. The superseded certificate
  // contributes 0x50000 instead. Stopping at the first gives the lowest part, as the checks run in
  // that order.
  const std::tuple<build::Token, const char*, const char*> cases[] = {
      {{.eContent = build::tstInfo({.version = 0})}, "-1 0x1", "-1 0x1"},
      {{.signer = bare}, "-1 0x100", "-1 0x1100"},
      {{.eContent = version2, .signer = bare, .crls = build::crl(build::revocation())}, "-1 0x1", "-1 0x31101"},
      {{.signer = signerWith({goodKeyUsage()}), .crls = superseded}, "-1 0x1000", "-1 0x51000"},
      {{.signer = encipherer, .crls = superseded}, "-1 0x200", "-1 0x50200"},
      {{.eContent = version2, .crls = superseded}, "-1 0x1", "-1 0x50001"},
      // Without a certificate nothing is left to examine.
      {{.eContent = version2, .crls = superseded, .essAttributes = Bytes{}}, "-1 0x1", "-1 0x11"},
      {{.eContent = version2, .certificates = Bytes{}, .crls = superseded}, "-1 0x1", "-1 0x21"},
  };
  for (const auto& [token, first, all] : cases) {
    // The caller's empty CRL lets the revocation check finish where the token brings none. The
    // caller's certificate does not stand in for the one taken out of the token, so 0x20 remains.
    const Verifier verifier(build::token(token), build::crl(), bare);
    EXPECT_EQ(verifier.firstFinding().verdict(), first) << all;
    EXPECT_EQ(verifier.allFindings().verdict(), all);
    EXPECT_EQ(verifier.allFindings().outcome, kQuietSuccess) << all;
  }
}

TEST(Findings, AFailureBehindAFindingIsMetOnlyWhenCollecting) {
  const Bytes version2 = build::tstInfo({.version = 2});
  const std::pair<build::Token, const char*> cases[] = {
      {{.eContent = version2, .signerInfos = Bytes{}}, "error 0x150000"},
      {{.eContent = version2, .signerInfos = repeat(build::signerInfo(), 2)}, "error 0x150000"},
      {{.eContent = version2}, "error 0x90000"},
  };
  for (const auto& [token, verdict] : cases) {
    // No CRL is set here, so the last case gets as far as the revocation and fails there, while
    // the first two fail earlier over having no signer or two.
    const Verifier verifier(build::token(token), {});
    EXPECT_EQ(verifier.firstFinding().verdict(), "-1 0x1");
    const Check all = verifier.allFindings();
    EXPECT_EQ(all.verdict(), verdict);
    // The version finding was already made when the failure came, yet it must not show through in
    // the result of a failed call.
    EXPECT_EQ(all.result.status, 0);
    EXPECT_EQ(all.result.detail, 0);
  }
}

TEST(Findings, AnUnreadableCertificateFailsTheCall) {
  // The message names the decoder that gave up, and the detail is the one that decoder reported.
  // In the third case the empty extension stands behind two good ones and still fails the call, so
  // the list is decoded past the extensions that the checks need. In the fourth, the 00 behind the
  // BIT STRING is left over.
  const std::pair<Bytes, Outcome> cases[] = {
      {hex("30 00"), calleeFailure(0x83100002, "ERROR at Nolix_X509_CertObjectDecodeBER()")},
      {build::certificate({.extensions = hex("05 00")}),
       calleeFailure(0x82100001, "ERROR at Nolix_X509_ExtObjectDecodeBER()")},
      {signerWith({goodKeyUsage(), goodPurpose(), hex("30 00")}),
       calleeFailure(0x83100002, "ERROR at Nolix_X509_ExtObjectDecodeBER()")},
      {signerWith({build::keyUsage(hex("03 02 07 80 00")), goodPurpose()}),
       calleeFailure(0x83100001, "ERROR at Nolix_X509_ExtObjectDecodeKeyUsageDER()")},
      {signerWith({goodKeyUsage(), build::extKeyUsage({})}),
       calleeFailure(0x83100002, "ERROR at Nolix_X509_ExtObjectDecodeExtKeyUsageDER()")},
  };
  for (const auto& [signer, expected] : cases) {
    EXPECT_EQ(Verifier(build::token({.signer = signer})).findings().outcome, expected);
  }
}

}  // namespace

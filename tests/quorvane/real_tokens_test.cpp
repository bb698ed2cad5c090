// Tokens that other software issued: the fixtures from `openssl ts`, and the corpus from real authorities.
#include "tests/quorvane/verifier.h"
#include "tests/support/files.h"

namespace {

TEST(Fixtures, PassEveryCheck) {
  const Bytes document = fixture("document.txt");
  // A case without a certificate of its own can pass only because the token carries its signer's.
  const std::pair<const char*, Bytes> cases[] = {
      {"token.tst", {}}, {"token-rsa4096.tst", {}}, {"token-sha1.tst", fixture("signer.cer")}};
  for (const auto& [name, certificate] : cases) {
    SCOPED_TRACE(name);
    const Verifier verifier(fixture(name), fixture("empty.crl"), certificate);
    EXPECT_EQ(verifier.imprint(document).verdict(), "0");
    EXPECT_EQ(verifier.imprint(join({document, ascii("\n")})).verdict(), "-1");
    EXPECT_EQ(verifier.signature().verdict(), kPassed);
    EXPECT_EQ(verifier.findings().verdict(), kPassed);
  }
}

TEST(Fixtures, FailWhenForgedOrRevoked) {
  Bytes token = fixture("token.tst");
  EXPECT_EQ(Verifier(token, fixture("revoked.crl")).findings().verdict(), "-1 0x10000");
  // The same CRL must leave this token alone, so the 0x10000 above comes from an entry for that
  // signer and not from the list as such.
  EXPECT_EQ(Verifier(fixture("token-rsa4096.tst"), fixture("revoked.crl")).findings().verdict(), kPassed);
  // Flipping one bit keeps all lengths, so the token still loads and the change shows as a wrong
  // signature value.
  token.back() ^= 1;
  EXPECT_EQ(Verifier(token).signature().verdict(), "-1 0x200000");
}

// The cells of a row of tokens.tsv, as the library has them.
std::vector<std::string> rowOf(const std::string& name) {
  const std::string stem = "tokens/" + name;
  const Verifier verifier;
  const Check load{verifier.setToken(corpusFile(stem + ".tst"))};
  // A token that does not load has no further results; the dashes fill the row to its six cells.
  if (load.outcome.answer != 1) return {name, load.verdict(), "-", "-", "-", "-"};
  if (corpusHas(stem + ".cer")) {
    EXPECT_EQ(verifier.setCertificate(corpusFile(stem + ".cer")), kQuietSuccess) << name;
  }
  const std::string imprint = corpusHas(stem + ".data") ? verifier.imprint(corpusFile(stem + ".data")).verdict() : "-";
  const std::string withRevocation = verifier.allFindings().verdict();
  // The switch stays off from here on, so withRevocation has to be taken first. The fifth cell is
  // without revocation, the sixth with it.
  verifier.setCrlVerify(0);
  return {name, "ok", imprint, verifier.signature().verdict(), verifier.allFindings().verdict(), withRevocation};
}

TEST(Corpus, EveryTokenGivesItsRow) {
  SKIP_WITHOUT_CORPUS();
  const auto rows = corpusTable("tokens.tsv");
  // Row 0 is skipped below, so a table without a second row would pass with nothing compared.
  ASSERT_GT(rows.size(), 1U);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rowOf(rows[i][0]), rows[i]);
}

}  // namespace

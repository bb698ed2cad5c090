/*
 * Builds tokens and CRLs in memory and checks what revocation does to the verdict of findings(). A
 * verdict is an answer and a code: -1 fails the token, 1 warns, and "error" stands for a call that
 * gave no answer. CRLs reach the verifier in two ways, inside the token and from the caller, and
 * the tests fix which list counts, which entry in it, and how its date and reason become the
 * answer. Reason 4 often serves as the probe, because it warns while the token is older than the
 * revocation, and a failure then points to the rule under test.
 */
#include "tests/quorvane/verifier.h"

namespace {

constexpr const char* kIssuedAfterwards = "-1 0x10000";
constexpr const char* kSuperseded = "1 0x50000";
constexpr const char* kNoCrl = "error 0x90000";

// The signer was revoked after it had issued the token.
Bytes crlWithReason(uint8_t reason) { return build::crl(build::revocation({.extensions = because(reason)})); }

// The entry has the signer's serial number and would revoke it; the issuer's name in lower case is
// what makes the list foreign.
Bytes foreignCrl() { return build::crl(build::revocation(), build::name("root")); }

Check checkWith(const Bytes& tokensCrls, const Bytes& callersCrl) {
  return Verifier(build::token({.crls = tokensCrls}), callersCrl).findings();
}

TEST(Revocation, TheReasonDecidesBetweenFailureAndWarning) {
  // An entry revoked on this very day gives 0x10000 further below, so the unchanged 0x30000 shows
  // that invalidityDate does not replace the revocation date.
  const Bytes invalidityDate = build::extension(24, build::generalizedTime("20200101000000Z"));
  // No reason and reason 0 share a code, reasons 3 to 5 warn, and the others fail. The octets 80
  // 00 00 00 make a value far outside the known reasons, which fails like reason 1. With two
  // reason codes the first counts: 5 before 1 still gives 0x60000.
  const std::pair<Bytes, const char*> cases[] = {
      {{}, "-1 0x30000"},
      {sequence({invalidityDate}), "-1 0x30000"},
      {because(0), "-1 0x30000"},
      {because(1), "-1 0x20000"},
      {because(2), "-1 0x20000"},
      {because(3), "1 0x40000"},
      {because(4), "1 0x50000"},
      {because(5), "1 0x60000"},
      {because(6), "-1 0x20000"},
      {sequence({build::extension(21, hex("0A 04 80 00 00 00"))}), "-1 0x20000"},
      {sequence({invalidityDate, build::reasonCode(5), build::reasonCode(1)}), "1 0x60000"},
  };
  for (const auto& [extensions, verdict] : cases) {
    const Check check = checkWith({}, build::crl(build::revocation({.extensions = extensions})));
    EXPECT_EQ(check.verdict(), verdict) << extensions;
    // Being revoked is an answer and not an error, so the error record has to stay untouched.
    EXPECT_EQ(check.outcome, kQuietSuccess);
  }
}

TEST(Revocation, ATokenNotOlderThanTheRevocationFailsWhateverTheReason) {
  using build::generalizedTime;
  using build::utcTime;
  // Equal times count as issued afterwards. Two-digit years split at 50: 49 becomes 2049, later
  // than the token, and 50 becomes 1950. The closing Z takes no part, or 20300102030405.5Z would
  // sort before 20300102030405Z, since a point precedes Z, and the token would seem older than the
  // revocation. A date that leaves nothing to compare counts as not later, so it fails the token.
  const std::tuple<const char*, Bytes, const char*> cases[] = {
      {"20300102030405Z", utcTime("300102030404Z"), kIssuedAfterwards},
      {"20300102030405Z", utcTime("300102030405Z"), kIssuedAfterwards},
      {"20300102030405Z", utcTime("300102030406Z"), kSuperseded},
      {"20300102030405Z", generalizedTime("20300102030405Z"), kIssuedAfterwards},
      {"20300102030405Z", generalizedTime("20300102030406Z"), kSuperseded},
      {"20300102030405Z", utcTime("491231235959Z"), kSuperseded},
      {"20300102030405Z", utcTime("500101000000Z"), kIssuedAfterwards},
      {"19980102030405Z", utcTime("990101000000Z"), kSuperseded},
      // The texts are compared as far as the shorter one goes.
      {"20300102030405.5Z", utcTime("300102030405Z"), kIssuedAfterwards},
      {"20300102030405.5Z", utcTime("300102030406Z"), kSuperseded},
      {"20300102030405Z", generalizedTime("20300102030405.5Z"), kIssuedAfterwards},
      {"20300102030405.25Z", generalizedTime("20300102030405.5Z"), kSuperseded},
      {"20300102030405Z", generalizedTime(""), kIssuedAfterwards},
      {"20300102030405Z", generalizedTime("Z"), kIssuedAfterwards},
      {"20300102030405Z", utcTime(""), kIssuedAfterwards},
      {"20300102030405Z", utcTime("4"), kIssuedAfterwards},
  };
  for (const auto& [genTime, date, verdict] : cases) {
    const Bytes token = build::token({.eContent = build::tstInfo({.genTime = genTime})});
    const Bytes crl = build::crl(build::revocation({.date = date, .extensions = because(4)}));
    EXPECT_EQ(Verifier(token, crl).findings().verdict(), verdict) << genTime << " against " << date;
  }
}

TEST(Revocation, TheFirstEntryWithExactlyTheSerialNumberCounts) {
  Bytes others;
  // The signer has 12 34. These are a prefix of it, a neighbour of the same length, and a number
  // that begins with it.
  for (const char* serialNumber : {"02 01 12", "02 02 12 35", "02 03 12 34 00"}) {
    others = join({others, build::revocation({.serialNumber = hex(serialNumber)})});
  }
  EXPECT_EQ(checkWith({}, build::crl(others)).verdict(), kPassed);
  // The second match has no reason and would give 0x30000, so the warning proves that the search
  // stops at the first.
  const Bytes twice = join({others, build::revocation({.extensions = because(4)}), build::revocation()});
  EXPECT_EQ(checkWith({}, build::crl(twice)).verdict(), kSuperseded);

  // As INTEGERs, 00 80 is 128 and 80 is -128, so the leading zero octet must not be dropped before
  // comparing.
  const Bytes token = build::token({.signer = build::certificate({.serialNumber = hex("02 02 00 80")})});
  const Bytes negative = build::crl(build::revocation({.serialNumber = hex("02 01 80")}));
  EXPECT_EQ(Verifier(token, negative).findings().verdict(), kPassed);
}

TEST(Revocation, OnlyACrlOfTheIssuerCounts) {
  const Bytes unreadable = hex("30 00");
  // A foreign list inside the token is passed over, but a foreign one from the caller fails the
  // call even beside a good one in the token. Names are compared as encoded, so another string
  // type makes another issuer. Of two fitting lists in the token the first counts, although the
  // second is worse.
  const std::tuple<const char*, Bytes, Bytes, const char*> cases[] = {
      {"none", {}, {}, kNoCrl},
      {"the token's is foreign", foreignCrl(), {}, kNoCrl},
      {"the caller's is foreign", {}, foreignCrl(), kNoCrl},
      {"the caller's spells the issuer in another string type", {}, build::crl({}, printableRoot()), kNoCrl},
      {"the token's is unreadable and the caller's foreign", unreadable, foreignCrl(), kNoCrl},
      {"the token's alone", build::crl(), {}, kPassed},
      {"the token's beside a foreign one", build::crl(), foreignCrl(), kNoCrl},
      {"the caller's beside useless ones", join({unreadable, foreignCrl()}), build::crl(), kPassed},
      {"the token's behind useless ones", join({unreadable, foreignCrl(), crlWithReason(4)}), {}, kSuperseded},
      {"the first of the token's two", join({crlWithReason(4), crlWithReason(1)}), {}, kSuperseded},
  };
  for (const auto& [why, tokens, callers, verdict] : cases) {
    EXPECT_EQ(checkWith(tokens, callers).verdict(), verdict) << why;
  }
}

// A token's CRLs are outside its signature: anyone can add one.
TEST(Revocation, OfTheTokensCrlAndTheCallersTheWorseCountsAndTheTokensOnATie) {
  enum Rank { Pass, Warning, Failure };
  const std::tuple<Bytes, Rank, const char*> crls[] = {
      {build::crl(), Pass, kPassed},
      {crlWithReason(3), Warning, "1 0x40000"},
      {crlWithReason(4), Warning, "1 0x50000"},
      {crlWithReason(5), Warning, "1 0x60000"},
      {build::crl(build::revocation({.date = build::utcTime("200101000000Z")})), Failure, kIssuedAfterwards},
      {crlWithReason(1), Failure, "-1 0x20000"},
      {crlWithReason(0), Failure, "-1 0x30000"},
  };
  for (const auto& [tokens, tokensRank, tokensVerdict] : crls) {
    const Verifier verifier(build::token({.crls = tokens}));
    for (const auto& [callers, callersRank, callersVerdict] : crls) {
      // This replaces the caller's CRL of the round before, while the token with its own list
      // stays loaded.
      ASSERT_EQ(verifier.setCrl(callers), kQuietSuccess);
      // Ranks are compared, not codes: with reason 3 in the token and 5 from the caller both warn,
      // so 0x40000 stays.
      EXPECT_EQ(verifier.findings().verdict(), callersRank > tokensRank ? callersVerdict : tokensVerdict)
          << "the token's " << tokensVerdict << ", the caller's " << callersVerdict;
    }
  }
}

TEST(Revocation, AnUnreadableEntryFailsTheCallEvenBesideAMilderCrl) {
  // The second case holds reason 4 as an INTEGER (02) where an ENUMERATED (0A) belongs.
  const std::pair<Bytes, Outcome> cases[] = {
      {sequence({hex("30 00")}), calleeFailure(0x83100002, "ERROR at Nolix_X509_ExtObjectDecodeBER()")},
      {sequence({build::extension(21, hex("02 01 04"))}),
       calleeFailure(0x82100001, "ERROR at Nolix_ASN1_DecodeEnumeratedDER()")},
  };
  for (const auto& [extensions, expected] : cases) {
    const Bytes crl = build::crl(build::revocation({.extensions = extensions}));
    // No list, a passing one and a warning one: on either side, the unreadable entry decides.
    for (const Bytes& other : {Bytes{}, build::crl(), crlWithReason(4)}) {
      EXPECT_EQ(checkWith(other, crl).outcome, expected);
      EXPECT_EQ(checkWith(crl, other).outcome, expected);
    }
  }
}

TEST(Revocation, RunsOnlyWhileItsSwitchIsExactlyOne) {
  const Verifier revoked(build::token(), crlWithReason(1));
  const Verifier withoutCrl(build::token(), {});
  // The 2 follows the 1 so that another non-zero value is seen to turn the check off again.
  for (const int value : {0, 1, 2, -1}) {
    revoked.setCrlVerify(value);
    withoutCrl.setCrlVerify(value);
    EXPECT_EQ(revoked.findings().verdict(), value == 1 ? "-1 0x20000" : kPassed) << value;
    EXPECT_EQ(withoutCrl.findings().verdict(), value == 1 ? kNoCrl : kPassed) << value;
    EXPECT_EQ(revoked.signature().verdict(), kPassed);
  }
}

}  // namespace

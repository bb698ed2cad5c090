// The verifier's routines, and the texts, that no export reaches.
#include <climits>

#include "quorvane/arcs.h"
#include "quorvane/revocation.h"
#include "quorvane/signer_lookup.h"
#include "tests/support/pool.h"
#include "tests/support/token_builder.h"

namespace {

using build::Digest;

// The contents of an element of fewer than 128 octets.
Bytes contentsOf(const Bytes& element) {
  // One tag octet and one length octet. From 128 octets on, DER spends more octets on the length,
  // and this would cut in the wrong place.
  constexpr int kHeaderLength = 2;
  return Bytes(element.begin() + kHeaderLength, element.end());
}

// The sid of the default signer, which points into the two members before it.
struct SignerIdentifier {
  static constexpr int kIssuerAndSerialNumber = 1;  // the choice

  SignerIdentifier() = default;
  // A copied sid would still point into the issuer and serial number of the object it was copied
  // from.
  SignerIdentifier(const SignerIdentifier&) = delete;

  // Members are initialised in the order of their declaration, so both buffers must stay above
  // sid, which takes their addresses and sizes.
  Bytes issuer = build::Certificate().issuer;
  Bytes serialNumber = contentsOf(build::Certificate().serialNumber);
  // The issuer goes in as a whole element, the serial number as its bare contents without tag and
  // length.
  VelkorSignerIdentifier sid{kIssuerAndSerialNumber, static_cast<int>(issuer.size()), issuer.data(),
                             static_cast<int>(serialNumber.size()), serialNumber.data()};
};

TEST(SearchInAnEncoding, FindsACertificateThatOutlivesTheToken) {
  const TestPool pool;
  // The two differ in the serial number, so their digests differ too.
  const Bytes wanted = build::certificate(), other = build::certificate({.serialNumber = hex("02 01 05")});
  const Bytes digest = build::digestOf(Digest::SHA384, wanted);
  const SignerIdentifier signer;
  const auto search = [&](const Bytes& certificates) {
    const Bytes token = build::token({.certificates = certificates});
    const auto value = viewOf<VelkorValue>(token);
    Nolix_ByteString found;
    QuorvaneError error;
    // The search returns true whether or not it finds the certificate; false is kept for input
    // that cannot be read. A caller has to look at found, which stays empty when nothing matches,
    // as the second expectation below shows.
    EXPECT_TRUE(
        utilFindCertificateByHashDER(pool, &value, {cursorOver(digest), &kHashSHA384}, signer.sid, &found, &error));
    return bytesOf(found);
  };
  // The wanted certificate stands second, so the search must go on past one that does not match.
  EXPECT_EQ(search(join({other, wanted})), wanted);
  EXPECT_EQ(search(other), Bytes{});
}

TEST(SearchInAnEncoding, FindsACRLThatOutlivesTheToken) {
  // The first element is an empty SEQUENCE, which is no CRL, and the second is a CRL of the
  // default issuer. The search has to pass over both to reach the one of "Other".
  const Bytes token = build::token({.crls = join({sequence({}), build::crl(), build::crl({}, build::name("Other"))})});
  const auto value = viewOf<VelkorValue>(token);
  const auto issuerFound = [&](const Bytes& issuer) {
    DecodedCRL found;
    QuorvaneError error;
    EXPECT_TRUE(utilFindCRLByIssuerDER(&value, cursorOver(issuer), &found, &error));
    // Runs after the return value has been built, so the issuer is copied out before the decoded
    // CRL is released.
    const Defer release{[&] { discard(found); }};
    return bytesOf(found.tbs.issuer);
  };
  EXPECT_EQ(issuerFound(build::name("Other")), build::name("Other"));
  EXPECT_EQ(issuerFound(build::name("Nobody")), Bytes{});
}

TEST(SearchInAnEncoding, ReportsWhatIsNoSignedData) {
  // A certificate is well-formed DER, so what fails is reading it as SignedData.
  const Bytes input = build::certificate();
  const auto value = viewOf<VelkorValue>(input);
  QuorvaneError errors[2];
  Nolix_ByteString certificate;
  DecodedCRL crl;
  // The digest here and the issuer below are empty, yet both calls report the encoding: the token
  // is read before anything is looked for.
  EXPECT_FALSE(utilFindCertificateByHashDER(TestPool(), &value, {{}, &kHashSHA1}, SignerIdentifier().sid, &certificate,
                                            &errors[0]));
  EXPECT_FALSE(utilFindCRLByIssuerDER(&value, {}, &crl, &errors[1]));
  for (const QuorvaneError& error : errors) {
    EXPECT_EQ(error.kind, 0x2000000);
    EXPECT_EQ(error.detail, 0x21000203);
    EXPECT_STREQ(error.message, "ERROR at VelkorSignedDataObjectSetEncodedData()");
  }
}

TEST(EqualLong, SaysHowTwoIdentifiersDiffer) {
  constexpr auto id = objectIdentifier<1, 2, 3>;
  const struct {
    // The first case has the same count of arcs as id, so only its null pointer sets it apart. The
    // second is one arc short, and the third differs in its last arc.
    Nolix_ObjectIdentifier other;
    const char* message;
  } cases[] = {
      {{3, nullptr}, "ERROR at utilEqualLong() long[] is NULL"},
      {objectIdentifier<1, 2>, "ERROR at utilEqualLong() Compare Length is not equal"},
      {objectIdentifier<1, 2, 4>, "ERROR at utilEqualLong() long[] is not equal"},
  };
  for (const auto& [other, message] : cases) {
    QuorvaneError error;
    EXPECT_FALSE(utilEqualLong(id, other, &error));
    EXPECT_STREQ(error.message, message);
  }
  // Without an error record even equal identifiers give false, so that false does not prove a
  // difference.
  EXPECT_FALSE(utilEqualLong(id, id, nullptr));
}

TEST(RevocationReport, EndsInTheReasonCodeInDecimal) {
  const std::string label = "\x8E\xB8\x8C\xF8\x97\x9D\x97\x52 = ";  // 失効理由
  // One digit, two digits, a minus sign, and both ends of int. INT_MIN is the longest text, with
  // 11 characters, and negating it would overflow.
  for (const int reason : {1, 10, -1, INT_MAX, INT_MIN}) {
    QuorvaneError error;
    reportWithNumber(&error, fault::kRevokedOther, reason);
    EXPECT_EQ(error.kind, 0xA0000);
    // The check is on the end of the message, so the number must replace the %d of the text and
    // nothing may follow it.
    EXPECT_TRUE(std::string(error.message).ends_with(label + std::to_string(reason))) << reason;
  }
}

}  // namespace

// Finding the signer's certificate by its hash and its sid, which the signature check and the TSTInfo checks both do.
#include <algorithm>

#include "tests/quorvane/verifier.h"

namespace {

// Fails the signature check and the key usage check, were it taken for the signer. The sid does not identify it.
Bytes stranger() {
  return build::certificate({.serialNumber = hex("02 01 05"), .publicKey = build::rsaKey(96), .extensions = {}});
}

// An ESSCertID has no field for a hash algorithm and is bound to SHA-1, so there is no digest to
// choose here.
Bytes essV1(const Bytes& certificate) {
  return build::signingCertificate(build::essValue(build::digestOf(Digest::SHA1, certificate)));
}

// The algorithm is written out for SHA-256 as well, although it is the default that an ESSCertIDv2
// may leave out.
Bytes essV2(Digest digest, const Bytes& certificate = build::certificate()) {
  return build::signingCertificateV2(build::essValue(build::digestOf(digest, certificate), build::algorithm(digest)));
}

// An ESSCertIDv2 that holds just the hash. Without an algorithm it means SHA-256, so the digest
// here must not be changed alone.
Bytes identifierOf(const Bytes& certificate) {
  return sequence({element(0x04, {build::digestOf(Digest::SHA256, certificate)})});
}

// The tags of the CertificateChoices that are not a certificate (RFC 5652 section 10.2.2).
constexpr uint8_t kExtendedCertificate = 0xA0, kV1AttrCert = 0xA1, kV2AttrCert = 0xA2;

// The same element under another identifier.
Bytes tagged(uint8_t identifier, Bytes element) {
  // Length and content stay as they are, so the result is still well-formed around the same
  // octets. This needs an element that is not empty and whose tag takes one octet. The parameter
  // is a copy, so the caller's certificate keeps its own tag.
  element[0] = identifier;
  return element;
}

// The default certificate, whose key is said to be for sha256WithRSAEncryption rather than for rsaEncryption.
Bytes keyNamedOtherwise() {
  // The first occurrence of the algorithm is overwritten in place. Both encodings have the same
  // length, so the lengths of the enclosing elements still hold. Given as the token's signer, the
  // changed certificate is also the one that the hash is taken from.
  Bytes certificate = build::certificate();
  const Bytes named = build::rsaEncryption(), other = build::rsaWith(Digest::SHA256);
  const auto at = std::search(certificate.begin(), certificate.end(), named.begin(), named.end());
  EXPECT_TRUE(at != certificate.end() && named.size() == other.size());
  // The expectation above does not end the function, so without this condition a failed search
  // would write past the end.
  if (at != certificate.end()) std::copy(other.begin(), other.end(), at);
  return certificate;
}

TEST(SignerLookup, FindsTheCertificateThatTheAttributeNames) {
  const Bytes signer = build::certificate();
  // The stranger's identifier stands second. Were it used instead of the first, the lookup would
  // end at a certificate that fails both checks.
  const Bytes twoIdentifiers = sequence({sequence({identifierOf(signer), identifierOf(stranger())})});
  // The stranger stands first, so taking the first certificate without comparing hashes would
  // fail.
  const Bytes both = join({stranger(), signer});
  // The older attribute wins when it is there once: in the case with both, the newer one names the
  // stranger. When it is there twice it is passed over and the newer one is used. A set
  // certificate is a fallback, so the stranger from the caller does no harm while the token has
  // its signer's, and the signer's from the caller helps when the token has none or only others.
  const std::tuple<const char*, build::Token, Bytes> cases[] = {
      {"the third of three",
       {.certificates = join({build::certificate({.serialNumber = hex("02 01 07"), .extensions = {}}), both})},
       {}},
      {"one whose key is said to be for another algorithm", {.signer = keyNamedOtherwise()}, {}},
      {"ESSCertID", {.essAttributes = essV1(signer)}, {}},
      {"ESSCertID before ESSCertIDv2",
       {.certificates = both, .essAttributes = join({essV1(signer), essV2(Digest::SHA256, stranger())})},
       {}},
      {"ESSCertIDv2 when the older attribute is there twice", {.otherAttributes = repeat(essV1(stranger()), 2)}, {}},
      {"the first identifier",
       {.certificates = both, .essAttributes = build::signingCertificateV2(twoIdentifiers)},
       {}},
      {"the token's before the caller's", {}, stranger()},
      {"the caller's when the token has none", {.certificates = Bytes{}}, signer},
      {"the caller's when the token has others", {.certificates = stranger()}, signer},
  };
  for (const auto& [why, token, fallback] : cases) {
    const Verifier verifier(build::token(token), build::crl(), fallback);
    EXPECT_EQ(verifier.signature().verdict(), kPassed) << why;
    EXPECT_EQ(verifier.findings().verdict(), kPassed) << why;
  }
}

TEST(SignerLookup, EachHashAlgorithmWorksAndOnlyTheSignatureCheckShowsThoseTriedBeforeIt) {
  // SHA-512 is tried first, as it alone leaves no trace. The identifiers of SHA-384 and SHA-256
  // have as many arcs as that of SHA-512 and differ in value. SHA-1, 1.3.14.3.2.26, has six arcs
  // against nine, so there the lengths already differ.
  const Outcome otherArcs{1, 0x2000000, 0, "ERROR at utilEqualLong() long[] is not equal"};
  const std::pair<Digest, Outcome> cases[] = {
      {Digest::SHA512, kQuietSuccess},
      {Digest::SHA384, otherArcs},
      {Digest::SHA256, otherArcs},
      {Digest::SHA1, {1, 0x2000000, 0, "ERROR at utilEqualLong() Compare Length is not equal"}},
  };
  for (const auto& [digest, expected] : cases) {
    const Verifier verifier(build::token({.essAttributes = essV2(digest)}));
    EXPECT_EQ(verifier.signature().verdict(), kPassed);
    // The call succeeded, with answer 1, but the record still holds the last failed comparison. A
    // caller must therefore go by the answer and not by the detail or the text.
    EXPECT_EQ(verifier.signature().outcome, expected);
    EXPECT_EQ(verifier.findings().verdict(), kPassed);
    EXPECT_EQ(verifier.findings().outcome, kQuietSuccess);
  }
}

TEST(SignerLookup, NoIdentifierIsAFindingButFailsTheSignatureCall) {
  // The octets 30 02 30 00 are an attribute value with an empty list of identifiers: it reads well
  // but names nothing. The older attribute twice leaves no detail, the newer one twice does.
  const std::tuple<const char*, Bytes, int> cases[] = {
      {"no attribute", {}, 0},
      {"the older attribute twice", repeat(essV1(build::certificate()), 2), 0},
      {"the newer attribute twice", repeat(essV2(Digest::SHA256), 2), 0x21010E14},
      {"no ESSCertID", build::signingCertificate(hex("30 02 30 00")), 0x21030702},
      {"no ESSCertIDv2", build::signingCertificateV2(hex("30 02 30 00")), 0x21030702},
  };
  for (const auto& [why, attributes, detail] : cases) {
    const Verifier verifier(build::token({.essAttributes = attributes}));
    EXPECT_EQ(verifier.signature().verdict(), "error 0x70000") << why;
    EXPECT_EQ(verifier.signature().outcome.detail, detail) << why;
    // The same lack that fails the signature call is an answer here, so the two calls must not be
    // expected to agree.
    EXPECT_EQ(verifier.findings().verdict(), "-1 0x10") << why;
  }
}

TEST(SignerLookup, TheCallersCertificateMustMatchToo) {
  const Bytes hash = build::digestOf(Digest::SHA256, build::certificate());
  // The hash without its last octet is a prefix of the right one, and the empty hash further down
  // is a prefix of any. Comparing just the octets that are there would accept both.
  const Bytes shortHash = build::signingCertificateV2(build::essValue(Bytes(hash.begin(), hash.end() - 1)));
  const std::pair<build::Token, Bytes> cases[] = {
      {{.certificates = Bytes{}}, stranger()},
      {{.essAttributes = shortHash}, build::certificate()},
      {{.essAttributes = build::signingCertificateV2(build::essValue({}))}, build::certificate()},
  };
  for (const auto& [token, fallback] : cases) {
    const Verifier verifier(build::token(token));
    // Nothing is set yet, so both calls fail for want of a certificate. In the last two cases the
    // token does contain the signer's, but the damaged hash does not name it.
    EXPECT_EQ(verifier.signature().verdict(), "error 0x80000");
    EXPECT_EQ(verifier.findings().verdict(), "error 0x80000");
    EXPECT_EQ(verifier.setCertificate(fallback), kQuietSuccess);
    // Setting a certificate that does not match changes the code, which tells a wrong certificate
    // from a missing one. The token need not be loaded again for the set certificate to count.
    EXPECT_EQ(verifier.signature().verdict(), "error 0xf0000");
    EXPECT_EQ(verifier.findings().verdict(), "-1 0x20");
  }
}

// RFC 5652 section 5.3: the sid names the signer certificate as well, and must name exactly the one that the hash
// names.
TEST(SignerLookup, TheSidMustNameTheCertificateThatTheHashNames) {
  // The two certificates differ in the serial number alone, so a sid with 02 01 07 names the other
  // one while the hash still names the signer's.
  const Bytes signer = build::certificate(), other = build::certificate({.serialNumber = hex("02 01 07")});
  // The sid in BER pieces is a constructed [0], A0, with the strings 01 02 and 03 04. It passes
  // because the pieces are joined to these four octets before they are compared. 01 02 03 05
  // differs in the last octet and is refused.
  const Bytes keyIdentifier = hex("01 02 03 04");
  const Bytes withKeyIdentifier = signerWithKeyIdentifier(keyIdentifier);
  const Bytes byKeyIdentifier = build::sidOfKeyIdentifier(keyIdentifier);
  const Bytes namesOther = build::issuerAndSerialNumber({.serialNumber = hex("02 01 07")});
  // Code 0x80000 means that the token yields no signer and none is set; 0xf0000 and -1 0x20 mean
  // that the set one does not fit. A certificate in the token with the right issuer and serial
  // number but another digest is no signer, yet it does not stand in the way of a set one that
  // fits.
  const struct {
    const char* why;
    build::Token token;
    Bytes fallback;
    const char* verdicts;  // of the signature check, then of the TSTInfo checks
  } cases[] = {
      {"another certificate of the token",
       {.certificates = join({other, signer}), .sid = namesOther},
       {},
       "error 0x80000; error 0x80000"},
      {"no certificate",
       {.sid = build::issuerAndSerialNumber({.serialNumber = hex("02 01 09")})},
       {},
       "error 0x80000; error 0x80000"},
      {"another issuer",
       {.sid = build::issuerAndSerialNumber({.issuer = build::name("Other")})},
       {},
       "error 0x80000; error 0x80000"},
      {"the issuer in another string type",
       {.sid = build::issuerAndSerialNumber({.issuer = printableRoot()})},
       {},
       "error 0x80000; error 0x80000"},
      {"another than the set certificate",
       {.certificates = Bytes{}, .sid = namesOther},
       signer,
       "error 0xf0000; -1 0x20"},
      {"one of another digest",
       {.certificates = build::certificate({.extensions = {}})},
       {},
       "error 0x80000; error 0x80000"},
      {"one of another digest, and the set one",
       {.certificates = build::certificate({.extensions = {}})},
       signer,
       "0 0x0; 0 0x0"},
      {"its key identifier", {.signer = withKeyIdentifier, .sid = byKeyIdentifier}, {}, "0 0x0; 0 0x0"},
      {"its key identifier in BER pieces",
       {.signer = withKeyIdentifier,
        .sid = element(0xA0, {element(0x04, {hex("01 02")}), element(0x04, {hex("03 04")})})},
       {},
       "0 0x0; 0 0x0"},
      {"another key identifier",
       {.signer = withKeyIdentifier, .sid = build::sidOfKeyIdentifier(hex("01 02 03 05"))},
       {},
       "error 0x80000; error 0x80000"},
      {"a key identifier that the certificate lacks", {.sid = byKeyIdentifier}, {}, "error 0x80000; error 0x80000"},
  };
  for (const auto& [why, token, fallback, verdicts] : cases) {
    const Verifier verifier(build::token(token), build::crl(), fallback);
    EXPECT_EQ(verifier.signature().verdict() + "; " + verifier.findings().verdict(), verdicts) << why;
  }
}

// A forger holds a key of its own and a copy of an authority's certificate. Its twin of that certificate has the
// authority's issuer and serial number, or its key identifier, and the forger's key, and the hash names it. CMS
// verifiers read a sid more or less loosely, so a token with two certificates that one of them could take for the
// sid's names no signer, and the signer's certificate must be set.
TEST(SignerLookup, ATokenNamesItsSignerOnlyWhereOneCertificateCouldBeTheSids) {
  // The twin is the default certificate, with the key that signs the tokens, and the authority's
  // has this other key. The signature would thus verify with the twin, and a refusal can only come
  // from the lookup.
  const Bytes key = build::rsaKey(96);
  const Bytes twin = build::certificate(), authority = build::certificate({.publicKey = key});
  // The sid and the twin agree in lower case, while the authority's certificate has the usual
  // spelling. An exact comparison sees one match, a verifier that ignores case sees two.
  const Bytes twinInLowerCase = build::certificate({.issuer = build::name("root")});
  const Bytes inLowerCase = build::issuerAndSerialNumber({.issuer = build::name("root")});
  // This shares nothing but the serial number with the sid. That is enough for a refusal, so the
  // issuer's name cannot clear a second certificate of suspicion.
  const Bytes otherIssuer = build::certificate({.issuer = build::name("Other"), .publicKey = key});
  const Bytes keyIdentifier = hex("01 02 03 04"), byKeyIdentifier = build::sidOfKeyIdentifier(keyIdentifier);
  const Bytes twinWithKeyIdentifier = signerWithKeyIdentifier(keyIdentifier);
  // The serial number differs from the twin's so that the key identifier is all that the two have
  // in common.
  const Bytes authorityWithKeyIdentifier =
      signerWithKeyIdentifier(keyIdentifier, {.serialNumber = hex("02 01 05"), .publicKey = key});
  const Bytes twinWithTwoKeyIdentifiers = build::certificate(
      {.extensions =
           sequence({build::subjectKeyIdentifier(keyIdentifier), build::subjectKeyIdentifier(keyIdentifier)})});
  // Certificates of another serial number with these extensions; without any, some name one by the SHA-1 digest of
  // its SubjectPublicKeyInfo or of its key.
  const auto withExtensions = [&](const Bytes& extensions) {
    return build::certificate({.serialNumber = hex("02 01 05"), .publicKey = key, .extensions = extensions});
  };
  const Bytes withoutExtension = withExtensions({});
  // This has to equal the SubjectPublicKeyInfo in the built certificate octet for octet, including
  // the 00 for no unused bits, or its digest would name nothing and the case would pass.
  const Bytes keyInfo = sequence({build::rsaEncryption(), element(0x03, {hex("00"), key})});
  // The first identifier is a harmless 05 and the second is the sid's. A lookup that reads the
  // first alone would miss the clash.
  const Bytes twoKeyIdentifiers =
      withExtensions(sequence({build::subjectKeyIdentifier(hex("05")), build::subjectKeyIdentifier(keyIdentifier)}));
  constexpr uint8_t kSubjectKeyIdentifierArc = 14;
  // The extension holds a SEQUENCE where an OCTET STRING belongs. Since its identifier cannot be
  // known, the certificate has to count as a possible match.
  const Bytes unreadableKeyIdentifier =
      withExtensions(sequence({build::extension(kSubjectKeyIdentifierArc, hex("30 00"))}));
  // The twin's issuer and serial number, but the serial number is an OCTET STRING.
  const Bytes undecodable = build::certificate({.serialNumber = hex("04 02 12 34"), .extensions = {}});
  // The signer is given apart from the certificates because the order of these is what many cases
  // are about, and the token may hold further ones.
  const auto tokenOf = [](const Bytes& signer, const Bytes& sid, std::initializer_list<Bytes> certificates) {
    return build::Token{.signer = signer, .certificates = join(certificates), .sid = sid};
  };
  // Signed by a twin whose key identifier is the SHA-1 digest of these octets, behind another certificate.
  const auto digestToken = [&](const Bytes& digested, const Bytes& other) {
    // The other certificate stands first and has the key that was digested. Without an extension
    // it may be named by that digest and the token is refused; with an extension that says 05 the
    // digest no longer applies and the token passes.
    const Bytes digest = build::digestOf(Digest::SHA1, digested), signer = signerWithKeyIdentifier(digest);
    return tokenOf(signer, build::sidOfKeyIdentifier(digest), {other, signer});
  };
  // Signed by the twin that its key identifier names.
  const auto keyIdentifierToken = [&](std::initializer_list<Bytes> certificates) {
    return tokenOf(twinWithKeyIdentifier, byKeyIdentifier, certificates);
  };
  // The code is the same as for a token without any signer, so an ambiguous token asks for a set
  // certificate just as an empty one does.
  constexpr const char* kRefused = "error 0x80000; error 0x80000";
  constexpr const char* kPasses = "0 0x0; 0 0x0";
  // An element with another tag than a certificate's is never the signer's, even if its octets
  // have the hash, but it does not bar a real certificate beside it. A certificate that does not
  // decode counts as a possible match, wherever it stands; if the hash names it, the call fails
  // with 0x2000000 instead. The same certificate twice is no ambiguity. Setting the signer's
  // certificate resolves one, as the case with the other issuer shows.
  const struct {
    const char* why;
    build::Token token;
    Bytes fallback;
    const char* verdicts;  // of the signature check, then of the TSTInfo checks
  } cases[] = {
      {"the twin as a v2AttrCert, then the authority's",
       {.certificates = join({tagged(kV2AttrCert, twin), authority})},
       {},
       kRefused},
      {"the twin as an extendedCertificate", {.certificates = tagged(kExtendedCertificate, twin)}, {}, kRefused},
      {"the twin as a v1AttrCert", {.certificates = tagged(kV1AttrCert, twin)}, {}, kRefused},
      {"the twin as a v2AttrCert", {.certificates = tagged(kV2AttrCert, twin)}, {}, kRefused},
      {"the signer's as an attribute certificate, then as a certificate",
       {.certificates = join({tagged(kV2AttrCert, twin), twin})},
       {},
       kPasses},
      {"the authority's, then the twin of a sid in lower case",
       tokenOf(twinInLowerCase, inLowerCase, {authority, twinInLowerCase}),
       {},
       kRefused},
      {"the twin, then the authority's", {.certificates = join({twin, authority})}, {}, kRefused},
      {"the twin of a sid in lower case, then the authority's",
       tokenOf(twinInLowerCase, inLowerCase, {twinInLowerCase, authority}),
       {},
       kRefused},
      {"the twin by key identifier, then the authority's",
       keyIdentifierToken({twinWithKeyIdentifier, authorityWithKeyIdentifier}),
       {},
       kRefused},
      {"the authority's, then the twin by key identifier",
       keyIdentifierToken({authorityWithKeyIdentifier, twinWithKeyIdentifier}),
       {},
       kRefused},
      {"the signer's, then another issuer's with its serial number",
       {.certificates = join({twin, otherIssuer})},
       {},
       kRefused},
      {"the same, and the signer's set", {.certificates = join({twin, otherIssuer})}, twin, kPasses},
      {"its issuer with another serial number, then the signer's",
       {.certificates = join({build::certificate({.serialNumber = hex("02 01 07")}), twin})},
       {},
       kPasses},
      {"one named by the digest of its SubjectPublicKeyInfo, then the twin",
       digestToken(keyInfo, withoutExtension),
       {},
       kRefused},
      {"one named by the digest of its key, then the twin", digestToken(key, withoutExtension), {}, kRefused},
      {"one whose key digests to another identifier, then the signer's",
       keyIdentifierToken({withoutExtension, twinWithKeyIdentifier}),
       {},
       kPasses},
      {"one whose key digests to the identifier but that has another, then the signer's",
       digestToken(key, withExtensions(sequence({build::subjectKeyIdentifier(hex("05"))}))),
       {},
       kPasses},
      {"the twin with two subjectKeyIdentifier extensions, then the authority's",
       tokenOf(twinWithTwoKeyIdentifiers, byKeyIdentifier, {twinWithTwoKeyIdentifiers, authorityWithKeyIdentifier}),
       {},
       kRefused},
      {"the signer's, then one whose second subjectKeyIdentifier holds its key identifier",
       keyIdentifierToken({twinWithKeyIdentifier, twoKeyIdentifiers}),
       {},
       kRefused},
      {"one whose second subjectKeyIdentifier alone holds the key identifier",
       tokenOf(twoKeyIdentifiers, byKeyIdentifier, {twoKeyIdentifiers}),
       {},
       kRefused},
      {"the signer's, then one whose extensions do not read",
       keyIdentifierToken({twinWithKeyIdentifier, withExtensions(sequence({hex("05 00")}))}),
       {},
       kRefused},
      {"the signer's, then one whose subjectKeyIdentifier does not read",
       keyIdentifierToken({twinWithKeyIdentifier, unreadableKeyIdentifier}),
       {},
       kRefused},
      {"one that does not decode, then the signer's", {.certificates = join({undecodable, twin})}, {}, kRefused},
      {"the signer's, then one that does not decode and has the hash",
       {.certificates = join({twin, undecodable}), .essAttributes = essV2(Digest::SHA256, undecodable)},
       {},
       "error 0x2000000; error 0x2000000"},
      {"the signer's twice", {.certificates = join({twin, twin})}, {}, kPasses},
  };
  for (const auto& [why, token, fallback, verdicts] : cases) {
    const Verifier verifier(build::token(token), build::crl(), fallback);
    // Both calls are compared in one string, so a lookup rule changed for one of them alone shows
    // up here.
    EXPECT_EQ(verifier.signature().verdict() + "; " + verifier.findings().verdict(), verdicts) << why;
  }
}

TEST(SignerLookup, AnUnreadableAttributeFailsEveryCall) {
  // A list with one identifier that is itself empty. Unlike the empty list in the test of missing
  // identifiers, there is an entry to read, and it fails for want of a hash.
  const Bytes noHash = hex("30 04 30 02 30 00");
  // The value 30 00 lacks even the list, so it is unreadable rather than without an identifier.
  // The last two read well but name hash algorithms that are not supported for a certificate's
  // hash; MD5 is among them.
  const std::pair<Bytes, Outcome> cases[] = {
      {build::signingCertificate(hex("30 00")),
       calleeFailure(0x21030202, "ERROR at VelkorSigningCertificateObjectSetEncodedData()")},
      {build::signingCertificateV2(hex("30 00")),
       calleeFailure(0x21030202, "ERROR at VelkorSigningCertificateV2ObjectSetEncodedData()")},
      {build::signingCertificate(noHash), calleeFailure(0x21040202, "ERROR at VelkorESSCertIDObjectSetEncodedData()")},
      {build::signingCertificateV2(noHash),
       calleeFailure(0x21041202, "ERROR at VelkorESSCertIDV2ObjectSetEncodedData()")},
      {build::signingCertificateV2(build::essValue(hex("00"), sha224())),
       calleeFailure(0, "Unsupport/Invalid Hash Algorithm")},
      {essV2(Digest::MD5), calleeFailure(0, "Unsupport/Invalid Hash Algorithm")},
  };
  for (const auto& [attribute, expected] : cases) {
    const Verifier verifier(build::token({.essAttributes = attribute}));
    EXPECT_EQ(verifier.signature().outcome, expected);
    // An unreadable attribute is no finding: unlike a missing identifier, it fails this call with
    // the same outcome as the signature call.
    EXPECT_EQ(verifier.findings().outcome, expected);
  }
}

}  // namespace

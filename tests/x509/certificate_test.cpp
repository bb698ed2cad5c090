/*
 * Builds certificates from small DER pieces and checks decoding, the version rules and the
 * wrapping of a stored element. Most inputs start from the same required fields and change one
 * thing, so a failure points at one rule. A decode fills the caller's structure and also the
 * object's own state. The version check reads that state when it gets a null pointer, and
 * otherwise the structure it is given.
 */
#include "tests/x509/objects.h"

namespace {

// The leading 00 is needed: 81 alone has its top bit set and would be the negative number -127.
const Bytes kSerial = hex("02 02 00 81");
const Bytes kValidity = sequence({kUTCTime, kGeneralizedTime});
const Bytes kSubject = hex("30 00");
const Bytes kKey = sequence({sequence({oid({1, 3, 101, 112})}), hex("03 02 00 77")});
// The mandatory fields in the order the decoder expects. Constants at this level are initialised
// from top to bottom, so the pieces must stay above this line.
const Bytes kRequired = join({kSerial, kAlgorithm, kIssuer, kValidity, kSubject, kKey});
const Bytes kExtensions = sequence({sequence({oid({2, 5, 29, 19}), hex("04 02 30 00")})});

TEST(Certificate, EveryFieldIsReadFromDerAndFromBer) {
  // Implicitly tagged BIT STRINGs whose first content octet counts the unused bits. 04 10
  // therefore holds 8 - 4 = 4 bits, and 00 22 holds all 8.
  const Bytes uniqueIDs = hex("81 02 04 10  82 02 00 22");
  const Bytes der = signedOver({hex("A0 03 02 01 02"), kRequired, uniqueIDs, element(0xA3, {kExtensions})});
  // The same certificate with indefinite lengths, the version's length in the long form 81 01, and
  // the signature split into two segments, 5A and A5. It must decode to the same values as the
  // DER, so the segments have to be joined.
  const Bytes ber = indefinite(
      0x30, {indefinite(0x30, {hex("A0 80 02 81 01 02 00 00"), kRequired, uniqueIDs, indefinite(0xA3, {kExtensions})}),
             kAlgorithm, hex("23 80 03 02 00 5A 03 02 00 A5 00 00")});
  Certificate certificate;
  for (const Bytes& input : {der, ber}) {
    ASSERT_EQ(certificate.decode(input), 0u);
    const Nolix_TBSCertificate& tbs = certificate.tbs;
    EXPECT_TRUE(tbs.versionPresent && tbs.issuerUniqueIDPresent && tbs.subjectUniqueIDPresent && tbs.extensionsPresent);
    EXPECT_EQ(tbs.version, 2);
    EXPECT_EQ(bytesOf(tbs.serialNumber), hex("00 81"));
    EXPECT_EQ(arcsOf(tbs.signature.algorithm), (Arcs{1, 2, 840, 113549, 1, 1, 11}));
    // Names, extensions and parameters are given as whole elements with tag and length, whereas
    // the serial number above is only its content.
    EXPECT_EQ(bytesOf(tbs.issuer), kIssuer);
    EXPECT_EQ(bytesOf(tbs.validity.notAfter.text), ascii("20500101000000Z"));
    EXPECT_EQ(bytesOf(tbs.subject), kSubject);
    EXPECT_EQ(octetsOf(tbs.subjectPublicKeyInfo.subjectPublicKey), hex("77"));
    EXPECT_EQ(tbs.issuerUniqueID.bitLength, 4);
    EXPECT_EQ(octetsOf(tbs.subjectUniqueID), hex("22"));
    EXPECT_EQ(bytesOf(tbs.extensions), kExtensions);
    EXPECT_EQ(bytesOf(certificate.signatureAlgorithm.parameters), hex("05 00"));
    EXPECT_EQ(octetsOf(certificate.signature), hex("5A A5"));
  }
}

TEST(Certificate, ARefusedInputLeavesTheObjectEmpty) {
  const Bytes tbs = sequence({kRequired});
  // Within this table, a missing field gives 0x83100002 and surplus data 0x83100001, while a
  // malformed element gives 0x82100002. For example, 30 03 30 00 announces three octets but has
  // two, and the serial 02 02 00 01 has a 00 that the positive 01 does not need.
  const struct {
    const char* why;
    Bytes input;
    uint32_t code;
  } cases[] = {
      {"empty", {}, 0x82100001},
      {"no SEQUENCE", hex("31 00"), 0x82100001},
      {"cut short", hex("30 03 30 00"), 0x82100002},
      {"nothing to be signed", hex("30 00"), 0x83100002},
      {"no serial number", signedOver({kAlgorithm, kIssuer, kValidity, kSubject, kKey}), 0x83100002},
      {"no issuer", signedOver({kSerial, kAlgorithm}), 0x83100002},
      {"no key", signedOver({kSerial, kAlgorithm, kIssuer, kValidity, kSubject}), 0x83100002},
      {"no algorithm", sequence({tbs, kSignature}), 0x83100002},
      {"no signature", sequence({tbs, kAlgorithm}), 0x83100002},
      {"padded serial number", signedOver({hex("02 02 00 01")}), 0x82100002},
      {"version of another type", signedOver({hex("A0 02 05 00"), kRequired}), 0x82100002},
      {"empty [3]", signedOver({kRequired, hex("A3 00")}), 0x82100002},
      {"behind the extensions", signedOver({kRequired, element(0xA3, {kExtensions}), hex("05 00")}), 0x83100001},
      {"behind the signature", sequence({tbs, kAlgorithm, kSignature, hex("05 00")}), 0x83100001},
      {"behind the certificate", join({signedOver({kRequired}), hex("00")}), 0x83100001},
  };
  Certificate certificate;
  for (const auto& [why, input, code] : cases) {
    // A good certificate goes in before each bad one. Without it, the 7 below could come from an
    // object that was never filled, and would not show that the failure cleared it.
    ASSERT_EQ(certificate.decode(signedOver({kRequired})), 0u);
    EXPECT_EQ(Nolix_X509_CertObjectCheckVersion(certificate, nullptr), 0);
    EXPECT_EQ(certificate.decode(input), code) << why;
    EXPECT_EQ(Nolix_X509_CertObjectCheckVersion(certificate, nullptr), 7) << why;
  }
}

TEST(Certificate, OptionalFieldsNeedTheirVersion) {
  // The decoder accepts all these rows, and only the version check tells them apart. The unique
  // identifiers [1] and [2] pass with version 1 or 2, the extensions [3] only with 2. An absent
  // version counts as 0, and 3 is refused even without optional fields.
  const struct {
    const char* version;
    const char* fields;
    int code;
  } cases[] = {
      {"", "", 0},
      {"A0 03 02 01 FF", "", 0},
      {"A0 03 02 01 03", "", 7},
      {"", "81 01 00", 7},
      {"A0 03 02 01 00", "82 01 00", 7},
      {"A0 03 02 01 01", "81 01 00 82 01 00", 0},
      {"A0 03 02 01 01", "A3 02 30 00", 7},
      {"A0 03 02 01 02", "81 01 00 A3 02 30 00", 0},
      {"", "A3 02 30 00", 7},
  };
  Certificate certificate;
  Certificate other;
  for (const auto& [version, fields, code] : cases) {
    ASSERT_EQ(certificate.decode(signedOver({hex(version), kRequired, hex(fields)})), 0u);
    EXPECT_EQ(Nolix_X509_CertObjectCheckVersion(certificate, nullptr), code) << version << " / " << fields;
    // This object never decodes anything, so the result can only come from the structure passed
    // in.
    EXPECT_EQ(Nolix_X509_CertObjectCheckVersion(other, &certificate.tbs), code) << version << " / " << fields;
  }
}

TEST(Certificate, TheEncoderWrapsTheStoredElement) {
  Certificate certificate;
  ASSERT_EQ(certificate.decode(signedOver({kRequired})), 0u);
  Nolix_ByteString out{};
  const auto encode = [&] {
    return Nolix_X509_CertObjectEncodeBER(certificate, &certificate.signatureAlgorithm, &certificate.signature, &out);
  };
  // The parameter is destroyed on return, so the object has to keep its own copy of the element
  // for the encoder.
  const auto store = [&](Bytes toBeSigned) {
    const Nolix_ByteString view = cursorOver(toBeSigned);
    return Nolix_X509_CertObjectSetToBeSigned(certificate, &view);
  };
  // Decoding alone does not supply the element to wrap. It has to be stored first.
  EXPECT_EQ(encode(), 7);
  // The indefinite form must come out octet for octet, not converted to DER.
  for (const Bytes& tbs : {sequence({kRequired}), indefinite(0x30, {kRequired})}) {
    ASSERT_EQ(store(tbs), 0);
    // One octet follows the element, so it is refused, and the encoding below shows that the
    // element stored before is still there.
    EXPECT_EQ(store(hex("30 00 00")), 7);
    ASSERT_EQ(encode(), 0);
    EXPECT_EQ(bytesOf(out), sequence({tbs, kAlgorithm, kSignature}));
  }
}

}  // namespace

/*
 * Feeds small hand-written extension values through the typed decoders and encoders and compares
 * status codes, fields and octets. Most tables go through `extensionOf`, which wraps a value in a
 * list of one extension, and `rewrite`, which decodes that list and adds its extension to a
 * second, empty object through the typed functions of its kind. A status from `rewrite` may thus
 * come from the decoder or from the encoder. `Decoded` stops after decoding, for tests that look
 * at single fields, and the last test calls the encoders alone with values that no decoder would
 * produce.
 */
#include "tests/x509/objects.h"

namespace {

// The arc below 2.5.29, or 301 for 2.5.29.30.1.
Bytes extensionOf(uint32_t arc, bool critical, const Bytes& value) {
  // The inner SEQUENCE is the extension, the outer one the list. Arc 15, critical, with the value
  // 03 02 07 80 becomes 30 10 30 0E 06 03 55 1D 0F 01 01 FF 04 04 03 02 07 80.
  return sequence({sequence({arc == 301 ? oid({2, 5, 29, 30, 1}) : oid({2, 5, 29, arc}),
                             hex(critical ? "01 01 FF" : ""), element(0x04, {value})})});
}

// Decodes the value and adds it again, with an object that has not decoded anything.
uint32_t rewrite(const Bytes& input, Bytes* output = nullptr) {
  Extensions source;
  const Extensions target;
  EXPECT_EQ(source.decode(input), 0u);
  // `target` has decoded nothing, so what it encodes afterwards can only come from the typed value
  // and not from octets kept by `source`.
  const uint32_t status = addThroughItsKind(target, *source.head);
  if (output) *output = target.encoded();
  // The comparison yields 1 or 0: one extension after a success, and none left behind by a
  // failure.
  EXPECT_EQ(target.count(), status == 0);
  return status;
}

// Every call decodes a new list into the same object, so the tests look at one value before they
// ask for the next.
struct Decoded : Extensions {
  template <typename Value>
  Value as(Nolix_Result (*decodeValue)(Nolix_X509_ExtObject*, const Nolix_Extension*, Value*), uint32_t arc,
           const char* digits) {
    Value value{};
    // Marked critical, so that a component the decoder does not know would fail the call instead
    // of being passed over.
    EXPECT_EQ(decode(extensionOf(arc, true, hex(digits))), 0u);
    EXPECT_EQ(decodeValue(*this, head, &value), 0) << digits;
    return value;
  }
};

TEST(TypedExtensions, EveryKindIsWrittenAsItWasRead) {
  // The values are already in the form the encoders write, with sets sorted and defaults left out.
  // Key usage 03 03 00 80 00 shows that trailing zero bits are kept: all 16 bits come back, not
  // just the first.
  const struct {
    uint32_t arc;
    bool critical;
    const char* value;
  } cases[] = {
      {35, false, "30 00"},
      {35, false, "30 0F 80 01 AA A1 06 82 01 61 82 01 62 82 02 00 80"},
      {14, false, "04 02 AB CD"},
      {15, true, "03 02 06 C0"},
      {15, false, "03 03 00 80 00"},
      {37, true, "30 09 06 01 2A 06 01 29 06 01 2B"},
      {16, false, "30 06 80 01 31 81 01 32"},
      {16, false, "30 03 81 01 32"},
      {32, true, "30 19 30 03 06 01 2A 30 12 06 01 2B 30 0D 30 06 06 01 2C 16 01 61 30 03 06 01 2D"},
      {33, true, "30 10 30 06 06 01 2A 06 01 2B 30 06 06 01 2C 06 01 2D"},
      {17, true, "30 06 82 01 62 81 01 61"},
      {18, true, "30 04 A4 02 30 00"},
      {9, false, "30 15 30 0A 06 01 2A 31 05 02 01 05 05 00 30 07 06 01 2B 31 02 05 00"},
      {19, true, "30 00"},
      {19, true, "30 06 01 01 FF 02 01 FF"},
      {30, true, "30 19 A0 10 30 09 82 01 61 80 01 01 81 01 00 30 03 82 01 62 A1 05 30 03 82 01 63"},
      {301, true, "30 15 A1 05 30 03 82 01 63 A2 0C 80 02 07 80 A1 06 06 01 2A 06 01 2B"},
      {301, false, "30 02 A2 00"},
      {36, true, "30 07 80 01 00 81 02 00 80"},
      {54, true, "02 01 00"},
      {31, true, "30 17 30 13 A0 08 A0 06 86 01 61 86 01 62 81 02 05 60 A2 03 82 01 63 30 00"},
      {46, true, "30 14 30 12 A0 10 A1 0E 30 05 06 01 2A 05 00 30 05 06 01 2B 05 00"},
  };
  for (const auto& [arc, critical, value] : cases) {
    const Bytes input = extensionOf(arc, critical, hex(value));
    Bytes output;
    EXPECT_EQ(rewrite(input, &output), 0u) << value;
    EXPECT_EQ(output, input);
    // Only the two kinds that are a bare list of names let an octet behind the value pass. The
    // others refuse it even though the extension is not critical.
    const bool isNames = arc == 17 || arc == 18;
    EXPECT_EQ(rewrite(extensionOf(arc, false, join({hex(value), hex("00")}))), isNames ? 0 : 0x83100001) << value;
    // A NULL stands where the value's own type belongs, which every kind in the table refuses with
    // the same code.
    EXPECT_EQ(rewrite(extensionOf(arc, false, hex("05 00"))), 0x83100002) << arc;
  }
}

TEST(TypedExtensions, ComponentsLandInTheirOwnFields) {
  Decoded decoded;
  // Tag 80 is missing, A1 holds the issuer and 82 the serial number. The issuer comes back without
  // its A1 wrapper, the serial number as bare contents.
  const auto key = decoded.as(Nolix_X509_ExtObjectDecodeAuthorityKeyIdentifierDER, 35, "30 08 A1 03 82 01 61 82 01 07");
  EXPECT_TRUE(!key.keyIdentifierPresent && key.authorityCertIssuerPresent && key.authorityCertSerialNumberPresent);
  EXPECT_EQ(bytesOf(key.authorityCertIssuer.element), hex("82 01 61"));
  EXPECT_EQ(bytesOf(key.authorityCertSerialNumber), hex("07"));

  // Six of the eight bits are unused, which leaves two: 40 is 01000000, so the first is clear and
  // the second set.
  const auto usage = decoded.as(Nolix_X509_ExtObjectDecodeKeyUsageDER, 15, "03 02 06 40");
  EXPECT_EQ(usage.bitLength, 2);
  EXPECT_EQ(octetsOf(usage), hex("40"));

  // The single octet 2A is 42, or 40 * 1 + 2, and so stands for 1.2; 2B stands for 1.3.
  const auto purposes = decoded.as(Nolix_X509_ExtObjectDecodeExtKeyUsageDER, 37, "30 06 06 01 2A 06 01 2B");
  EXPECT_EQ(arcsOf(purposes.purpose), (Arcs{1, 2}));
  ASSERT_TRUE(purposes.next && !purposes.next->next);
  EXPECT_EQ(arcsOf(purposes.next->purpose), (Arcs{1, 3}));

  const auto period = decoded.as(Nolix_X509_ExtObjectDecodePrivateKeyUsagePeriodDER, 16, "30 03 81 01 32");
  EXPECT_TRUE(!period.notBeforePresent && period.notAfterPresent);

  const auto mapping = decoded.as(Nolix_X509_ExtObjectDecodePolicyMappingsDER, 33, "30 08 30 06 06 01 2A 06 01 2B");
  EXPECT_EQ(arcsOf(mapping.subjectDomainPolicy), (Arcs{1, 3}));

  // A1 selects the excluded subtrees. Behind the base 82 01 61 comes tag 81, the maximum, with no
  // tag 80 for a minimum before it.
  const auto names =
      decoded.as(Nolix_X509_ExtObjectDecodeNameConstraintsDER, 30, "30 0A A1 08 30 06 82 01 61 81 01 09");
  ASSERT_TRUE(!names.permittedSubtreesPresent && names.excludedSubtreesPresent);
  EXPECT_FALSE(names.excludedSubtrees->minimumPresent);
  EXPECT_EQ(names.excludedSubtrees->maximum, 9);

  const auto policy = decoded.as(Nolix_X509_ExtObjectDecodePolicyConstraintsDER, 36, "30 03 81 01 04");
  EXPECT_FALSE(policy.requireExplicitPolicyPresent);
  EXPECT_EQ(policy.inhibitPolicyMapping, 4);

  // A0 holds the point's name, and A1 inside it picks the name relative to the CRL issuer, which
  // is choice 2. Its one attribute has the type 2A, or 1.2.
  const auto point =
      decoded.as(Nolix_X509_ExtObjectDecodeFreshestCRLDER, 46, "30 0D 30 0B A0 09 A1 07 30 05 06 01 2A 05 00");
  EXPECT_EQ(static_cast<int>(point.distributionPoint.choice), 2);
  EXPECT_EQ(arcsOf(point.distributionPoint.nameRelativeToCRLIssuer.attribute.type), (Arcs{1, 2}));
}

TEST(TypedExtensions, AnotherKindIsRefusedWithNothingWritten) {
  Extensions extensions;
  // The value is a well-formed key usage under the identifier of another kind, so the refusal can
  // only be due to the identifier.
  ASSERT_EQ(extensions.decode(extensionOf(14, false, hex("03 02 07 80"))), 0u);
  // No decoder gives a length of -5, so finding it afterwards proves that the output was not
  // touched.
  Nolix_BitString usage{-5, nullptr};
  EXPECT_EQ(Nolix_X509_ExtObjectDecodeKeyUsageDER(extensions, extensions.head, &usage), 32);
  EXPECT_EQ(usage.bitLength, -5);
}

TEST(TypedExtensions, AnObjectWithoutAListStillTakesTheValues) {
  const Bytes value = hex("03 02 07 80");
  // Built by hand and in no object's list: the decoder has to work from the extension it is given,
  // not from what the object holds.
  const Nolix_Extension usage{identifierOf(ExtensionId::KeyUsage), 1, 1, cursorOver(value), nullptr};
  const Extensions fresh;
  Extensions failed;
  ASSERT_EQ(failed.decode(extensionOf(15, true, value)), 0u);
  // A SET instead of the SEQUENCE makes the second decoding fail after a good one, which is the
  // state that `failed` is meant to have.
  ASSERT_EQ(failed.decode(hex("31 00")), 0x82100001u);
  Nolix_X509_ExtObject* const objects[] = {fresh, failed};
  for (Nolix_X509_ExtObject* object : objects) {
    Nolix_BitString bits{};
    ASSERT_EQ(Nolix_X509_ExtObjectDecodeKeyUsageDER(object, &usage, &bits), 0);
    EXPECT_EQ(bits.bitLength, 1);
    EXPECT_EQ(octetsOf(bits), hex("80"));
  }
}

TEST(TypedExtensions, UnknownComponentsFailOnlyACriticalExtension) {
  // The unknown part sits at different depths. The three values for arc 32 have it inside a
  // policy, among the qualifiers of a policy, and behind the value of one qualifier.
  const struct {
    uint32_t arc;
    const char* value;
  } cases[] = {
      {35, "30 02 05 00"},
      {37, "30 06 06 01 2A 02 01 01"},
      {16, "30 02 05 00"},
      {32, "30 07 30 05 06 01 2A 05 00"},
      {32, "30 0E 30 0C 06 01 2A 30 07 30 03 06 01 2B 05 00"},
      {32, "30 10 30 0E 06 01 2A 30 09 30 07 06 01 2B 05 00 05 00"},
      {33, "30 0A 30 08 06 01 2A 06 01 2B 05 00"},
      {9, "30 09 30 05 06 01 2A 31 00 05 00"},
      {19, "30 02 05 00"},
      {30, "30 02 A2 00"},
      {30, "30 08 A0 06 30 04 82 00 05 00"},
      {301, "30 02 05 00"},
      {301, "30 04 A2 02 05 00"},
      {301, "30 09 A2 07 A1 05 06 01 2A 05 00"},
      {36, "30 02 05 00"},
      {31, "30 04 30 02 05 00"},
      {31, "30 0A 30 08 A0 06 A0 02 86 00 05 00"},
  };
  for (const auto& [arc, value] : cases) {
    // The same octets go in twice and only the critical flag differs, so the flag alone decides.
    EXPECT_EQ(rewrite(extensionOf(arc, false, hex(value))), 0u) << value;
    EXPECT_EQ(rewrite(extensionOf(arc, true, hex(value))), 0x83100001) << value;
  }
  const Bytes purposes = hex("30 06 06 01 2A 02 01 01");
  const Extensions object;
  // The extension says critical in both rounds, but that counts only when the field is marked as
  // present. With `criticalPresent` 0 the unknown component is passed over.
  for (const auto& [criticalPresent, code] : {std::pair{1, 0x83100001}, {0, 0}}) {
    const Nolix_Extension extension{identifierOf(ExtensionId::ExtKeyUsage), static_cast<uint8_t>(criticalPresent), 1,
                                    cursorOver(purposes), nullptr};
    Nolix_KeyPurposeIdList list{};
    EXPECT_EQ(static_cast<uint32_t>(Nolix_X509_ExtObjectDecodeExtKeyUsageDER(object, &extension, &list)), code);
  }
}

TEST(TypedExtensions, FaultyValuesAreRefusedEvenWhenNotCritical) {
  // An empty or missing part gives 0x83100002, malformed DER 0x82100002 and a negative number
  // 0x83100003. A NULL behind an attribute's values is refused here, while the test above accepts
  // one behind the whole attribute when not critical. In 02 01 FF 00 both the sign and the last
  // octet are wrong, and the sign is reported.
  const struct {
    const char* why;
    uint32_t arc;
    const char* value;
    uint32_t code;
  } cases[] = {
      {"no purpose", 37, "30 00", 0x83100002},
      {"no name", 17, "30 00", 0x83100002},
      {"no issuer name", 35, "30 02 A1 00", 0x83100002},
      {"no qualifier", 32, "30 07 30 05 06 01 2A 30 00", 0x83100002},
      {"second policy empty", 32, "30 07 30 03 06 01 2A 30 00", 0x83100002},
      {"half a mapping", 33, "30 05 30 03 06 01 2A", 0x83100002},
      {"no subtree", 30, "30 02 A1 00", 0x83100002},
      {"no base", 30, "30 04 A0 02 30 00", 0x83100002},
      {"no identifier", 301, "30 04 A2 02 A1 00", 0x83100002},
      {"no point name", 31, "30 04 30 02 A0 00", 0x83100002},
      {"no full name", 31, "30 06 30 04 A0 02 A0 00", 0x83100002},
      {"empty relative name", 31, "30 06 30 04 A0 02 A1 00", 32},
      {"behind an attribute's values", 9, "30 09 30 07 06 01 2A 31 00 05 00", 0x83100001},
      {"second purpose malformed", 37, "30 06 06 01 2A 06 01 80", 0x82100002},
      {"BER's TRUE", 19, "30 03 01 01 01", 0x82100002},
      {"unused bits set", 15, "03 02 07 81", 0x82100002},
      {"negative skip count", 36, "30 03 80 01 FF", 0x83100003},
      {"negative before left over", 54, "02 01 FF 00", 0x83100003},
      {"negative maximum", 30, "30 09 A0 07 30 05 82 00 81 01 FF", 0x83100003},
      {"issuer without serial number, to the adder", 35, "30 04 A1 02 82 00", 7},
  };
  for (const auto& [why, arc, value, code] : cases) {
    // The last row decodes without complaint. Its 7 comes from the encoder, which wants issuer and
    // serial number together.
    EXPECT_EQ(rewrite(extensionOf(arc, false, hex(value))), code) << why;
  }
}

TEST(TypedExtensions, DefaultsAreLeftOutAndSetsSorted) {
  // The decoders take these values although DER would not write them so. Dropping the minimum 80
  // 01 00 shortens every length around it by three: 09, 07 and 05 become 06, 04 and 02. Sets are
  // ordered by their encodings, so 04 00 goes before 05 00.
  const struct {
    uint32_t arc;
    const char* value;
    const char* der;
  } cases[] = {
      {19, "30 03 01 01 00", "30 00"},
      {30, "30 09 A0 07 30 05 82 00 80 01 00", "30 06 A0 04 30 02 82 00"},
      {9, "30 0B 30 09 06 01 2A 31 04 05 00 04 00", "30 0B 30 09 06 01 2A 31 04 04 00 05 00"},
      {31, "30 14 30 12 A0 10 A1 0E 30 05 06 01 2B 05 00 30 05 06 01 2A 05 00",
       "30 14 30 12 A0 10 A1 0E 30 05 06 01 2A 05 00 30 05 06 01 2B 05 00"},
  };
  for (const auto& [arc, value, der] : cases) {
    Bytes output;
    EXPECT_EQ(rewrite(extensionOf(arc, false, hex(value)), &output), 0u) << value;
    EXPECT_EQ(output, extensionOf(arc, false, hex(der)));
  }
}

TEST(TypedExtensions, EncodersRefuseWhatHasNoEncoding) {
  const Extensions object;
  const auto refuses = [&](auto encodeValue, const auto* value) {
    // The length starts at 1 so that the check for 0 shows the encoder cleared it.
    Nolix_ByteString out{1, nullptr};
    return encodeValue(object, value, &out) == 7 && out.length == 0;
  };
  const Bytes name = hex("82 00");
  // One list element may hold only one name, so two in a row are refused.
  const Bytes twoNames = hex("82 00 82 00");
  const int32_t negative = -1;
  const Nolix_PolicyConstraints negativeCount{0, 0, 1, -1};
  // Qualifiers are marked as present, but the list is null.
  const Nolix_PolicyInformation noQualifiers{objectIdentifier<1, 2>, 1, nullptr, nullptr};
  const Nolix_ByteStringList names{cursorOver(twoNames), nullptr};
  // The point's name is marked as present, but its choice is left at zero.
  const Nolix_DistributionPoint noChoice{1, {}, 0, {}, 0, {}, nullptr};
  Nolix_GeneralSubtree negativeMinimum{cursorOver(name), 1, -1, 0, 0, nullptr};
  // The cast is needed because a bare nullptr gives the lambda no type to deduce.
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeExtKeyUsageDER, static_cast<Nolix_KeyPurposeIdList*>(nullptr)));
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeInhibitAnyPolicyDER, &negative));
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodePolicyConstraintsDER, &negativeCount));
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeCertificatePoliciesDER, &noQualifiers));
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeSubjectAltNameDER, &names));
  EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeCRLDistributionPointsDER, &noChoice));
  // The first marks permitted subtrees as present without a list, the second has an excluded
  // subtree with the minimum -1.
  for (const auto& constraints : {Nolix_NameConstraints{1, nullptr, 0, nullptr}, {0, nullptr, 1, &negativeMinimum}}) {
    EXPECT_TRUE(refuses(Nolix_X509_ExtObjectEncodeNameConstraintsDER, &constraints));
  }
}

}  // namespace

#include "structures/pkix.h"

#include "tests/support/pool.h"

namespace {

// Decodes all of the input and hands the value to `use(pool, value)`; a list type is handed over as its head.
template <typename Value>
auto withDecoded(const Bytes& input, auto decodeValue, auto use) {
  const TestPool pool;
  Nolix_ByteString rest = cursorOver(input);
  Value value{};
  EXPECT_EQ(decodeValue(pool, &rest, &value), Nolix_OK);
  EXPECT_EQ(rest.length, 0);
  if constexpr (std::is_pointer_v<Value>) {
    return use(pool, value);
  } else {
    return use(pool, &value);
  }
}

// The size functions of the list types take a pool.
Nolix_Result sized(Nolix_Pool* pool, auto sizeValue, const auto* value, int* total, auto* plan) {
  if constexpr (requires { sizeValue(value, total, plan); }) {
    return sizeValue(value, total, plan);
  } else {
    return sizeValue(pool, value, total, plan);
  }
}

// Decodes the input and encodes the value again.
template <typename Value, typename Plan>
Bytes rewritten(const Bytes& input, auto decodeValue, auto sizeValue, auto encodeValue) {
  return withDecoded<Value>(input, decodeValue, [&](Nolix_Pool* pool, const auto* value) {
    Plan plan{};
    int total = 0;
    EXPECT_EQ(sized(pool, sizeValue, value, &total, &plan), Nolix_OK);
    return written(total, [&](Nolix_ByteString* cursor) { return encodeValue(value, &plan, cursor); });
  });
}

template <typename Value>
Nolix_Result statusOf(auto decodeValue, const Bytes& input) {
  const TestPool pool;
  Nolix_ByteString rest = cursorOver(input);
  Value value{};
  return decodeValue(pool, &rest, &value);
}

template <typename Value>
Nolix_Result statusOf(Nolix_Result (*decodeValue)(Nolix_Pool*, Nolix_ByteString*, Value*), const char* digits) {
  return statusOf<Value>(decodeValue, hex(digits));
}

// A type's members in both flavours, given a value with an element whose length octets only BER allows: the DER
// decoder and the DER size function refuse it, and the BER members write it back as it came.
template <typename Value, typename Plan, typename Size, typename Encode>
void expectFlavours(const char* type, const Bytes& input, auto decodeDER, auto decodeBER, Size sizeDER, Size sizeBER,
                    Encode encodeBER) {
  EXPECT_EQ(statusOf<Value>(decodeDER, input), Nolix_ErrMalformed) << type;
  EXPECT_EQ((rewritten<Value, Plan>(input, decodeBER, sizeBER, encodeBER)), input) << type;
  withDecoded<Value>(input, decodeBER, [&](Nolix_Pool* pool, const auto* value) {
    Plan plan{};
    int total = 0;
    EXPECT_EQ(sized(pool, sizeDER, value, &total, &plan), Nolix_ErrInvalid) << type;
    return 0;
  });
}

TEST(Pkix, FixedStructuresAreWrittenAsTheyWereRead) {
  for (const Bytes& algorithm :
       {sequence({oid({1, 2, 840, 113549, 1, 1, 11}), hex("05 00")}), sequence({oid({1, 3, 101, 112})})}) {
    const Bytes key = sequence({algorithm, hex("03 03 00 AB CD")});
    EXPECT_EQ((rewritten<Nolix_SubjectPublicKeyInfo, Nolix_PKIX_SubjectPublicKeyInfoPlan>(
                  key, Nolix_PKIX_DecodeSubjectPublicKeyInfoDER, Nolix_PKIX_SizeSubjectPublicKeyInfoDER,
                  Nolix_PKIX_EncodeSubjectPublicKeyInfoDER)),
              key);
  }
  const Bytes validity = sequence({element(0x18, {ascii("19490101000000Z")}), element(0x17, {ascii("490101000000Z")})});
  EXPECT_EQ((rewritten<Nolix_Validity, Nolix_PKIX_ValidityPlan>(
                validity, Nolix_PKIX_DecodeValidityBER, Nolix_PKIX_SizeValidityBER, Nolix_PKIX_EncodeValidityBER)),
            validity);
  withDecoded<Nolix_Validity>(validity, Nolix_PKIX_DecodeValidityDER, [](Nolix_Pool*, const Nolix_Validity* value) {
    EXPECT_EQ(static_cast<int>(value->notBefore.choice), 2);
    EXPECT_EQ(static_cast<int>(value->notAfter.choice), 1);
    return 0;
  });
}

TEST(Pkix, ParametersAreWrittenOnlyWhenMarkedPresentWithOne) {
  Arcs arcs = {1, 2, 840, 113549, 1, 1, 11};
  const Bytes algorithm = oid({1, 2, 840, 113549, 1, 1, 11});
  const Bytes parameters = hex("05 00");
  for (const uint8_t present : {0, 1, 2}) {
    const Nolix_AlgorithmIdentifier value{
        {static_cast<int>(arcs.size()), arcs.data()}, present, cursorOver(parameters)};
    Nolix_PKIX_AlgorithmIdentifierPlan plan{};
    int total = 0;
    ASSERT_EQ(Nolix_PKIX_SizeAlgorithmIdentifierDER(&value, &total, &plan), Nolix_OK);
    const Bytes expected = present == 1 ? sequence({algorithm, parameters}) : sequence({algorithm});
    EXPECT_EQ(written(total,
                      [&](Nolix_ByteString* cursor) {
                        return Nolix_PKIX_EncodeAlgorithmIdentifierDER(&value, &plan, cursor);
                      }),
              expected)
        << int{present};
  }
}

TEST(Pkix, DirectoryStringNumbersItsFiveAlternatives) {
  const TestPool pool;
  int choice = 0;
  for (const uint8_t identifier : {0x14, 0x13, 0x1E, 0x1C, 0x0C}) {
    const Bytes input = element(identifier, {ascii("name")});
    Nolix_ByteString rest = cursorOver(input);
    Nolix_DirectoryString value;
    ASSERT_EQ(Nolix_PKIX_DecodeDirectoryStringDER(pool, &rest, &value), Nolix_OK);
    EXPECT_EQ(static_cast<int>(value.choice), ++choice);
    EXPECT_EQ((rewritten<Nolix_DirectoryString, Nolix_ASN1_LengthPlan>(input, Nolix_PKIX_DecodeDirectoryStringBER,
                                                                       Nolix_PKIX_SizeDirectoryStringDER,
                                                                       Nolix_PKIX_EncodeDirectoryStringDER)),
              input);
  }
  for (const int outside : {0, 6, -1}) {
    const Nolix_DirectoryString value{static_cast<DirectoryStringChoice>(outside), {}};
    Nolix_ASN1_LengthPlan plan{};
    Nolix_ByteString cursor{};
    int total = 0;
    EXPECT_EQ(Nolix_PKIX_SizeDirectoryStringDER(&value, &total, &plan), Nolix_ErrInvalid);
    EXPECT_EQ(Nolix_PKIX_EncodeDirectoryStringDER(&value, &plan, &cursor), Nolix_ErrInvalid);
  }
}

TEST(Pkix, OnlyTheDerFlavourSortsASetOf) {
  const auto attribute = [](const char* values) { return sequence({oid({2, 5, 4, 3}), setOf({hex(values)})}); };
  const auto rewriteAttribute = [&](auto size, auto encode) {
    return rewritten<Nolix_Attribute, Nolix_PKIX_AttributePlan>(attribute("04 01 02 02 01 05"),
                                                                Nolix_PKIX_DecodeAttributeDER, size, encode);
  };
  EXPECT_EQ(rewriteAttribute(Nolix_PKIX_SizeAttributeDER, Nolix_PKIX_EncodeAttributeDER),
            attribute("02 01 05 04 01 02"));
  EXPECT_EQ(rewriteAttribute(Nolix_PKIX_SizeAttributeBER, Nolix_PKIX_EncodeAttributeBER),
            attribute("04 01 02 02 01 05"));

  const Bytes lower = sequence({oid({2, 5, 4, 3}), hex("13 01 41")});
  const Bytes higher = sequence({oid({2, 5, 4, 4}), hex("13 01 41")});
  const auto rewriteRDN = [&](auto encode) {
    return rewritten<Nolix_AttributeTypeAndValueNode*, Nolix_PKIX_RDNPlan>(
        indefinite(0xA1, {higher, lower}),
        [](Nolix_Pool* pool, auto... rest) {
          return Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameBER(pool, 1, rest...);
        },
        Nolix_PKIX_SizeRelativeDistinguishedNameDER, [&](auto... rest) { return encode(2, rest...); });
  };
  EXPECT_EQ(rewriteRDN(Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameDER), element(0xA2, {lower, higher}));
  EXPECT_EQ(rewriteRDN(Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameBER), element(0xA2, {higher, lower}));
}

TEST(Pkix, OnlyTheBerFlavourTakesAnElementWithABerHeader) {
  const Bytes input = sequence({hex("30 80 05 00 00 00 04 81 01 FF")});
  EXPECT_EQ((rewritten<Nolix_ByteStringList*, Nolix_PKIX_SequenceOfAnyPlan>(input, Nolix_PKIX_DecodeSequenceOfAnyBER,
                                                                            Nolix_PKIX_SizeSequenceOfAnyBER,
                                                                            Nolix_PKIX_EncodeSequenceOfAnyBER)),
            input);

  const TestPool pool;
  const Bytes padded = hex("04 81 01 FF");
  const Nolix_ByteStringList list{cursorOver(padded), nullptr};
  Nolix_PKIX_SequenceOfAnyPlan plan;
  int total = 0;
  EXPECT_EQ(Nolix_PKIX_SizeSequenceOfAnyDER(pool, &list, &total, &plan), Nolix_ErrInvalid);
}

TEST(Pkix, ASequenceOfAnyMovesBetweenImplicitAndExplicitTagging) {
  const auto rewrite = [](const char* input, auto decode, auto size, auto encode) {
    return rewritten<Nolix_ByteStringList*, Nolix_PKIX_SequenceOfAnyPlan>(
        hex(input), [&](Nolix_Pool* pool, auto... rest) { return decode(pool, 1, rest...); }, size,
        [&](auto... rest) { return encode(1, rest...); });
  };
  const char* implicit = "A1 05 05 00 02 01 01";
  const char* wrapped = "A1 07 30 05 05 00 02 01 01";
  EXPECT_EQ(rewrite(implicit, Nolix_PKIX_DecodeImplicitSequenceOfAnyDER, Nolix_PKIX_SizeExplicitSequenceOfAnyDER,
                    Nolix_PKIX_EncodeExplicitSequenceOfAnyDER),
            hex(wrapped));
  EXPECT_EQ(rewrite(wrapped, Nolix_PKIX_DecodeExplicitSequenceOfAnyDER, Nolix_PKIX_SizeSequenceOfAnyDER,
                    Nolix_PKIX_EncodeImplicitSequenceOfAnyDER),
            hex(implicit));
}

TEST(Pkix, EveryTypeHasItsTwoFlavours) {
  using List = Nolix_ByteStringList*;
  using RDN = Nolix_AttributeTypeAndValueNode*;
  const Bytes padded = hex("04 81 01 FF");
  const Bytes algorithm = sequence({oid({1, 2, 3}), padded});
  const Bytes pair = sequence({oid({2, 5, 4, 3}), padded});
  const auto tagged = [](auto member) { return [=](auto... arguments) { return member(1, arguments...); }; };
  const auto taggedDecoder = [](auto member) {
    return [=](Nolix_Pool* pool, auto... rest) { return member(pool, 1, rest...); };
  };

  expectFlavours<Nolix_AlgorithmIdentifier, Nolix_PKIX_AlgorithmIdentifierPlan>(
      "AlgorithmIdentifier", algorithm, Nolix_PKIX_DecodeAlgorithmIdentifierDER,
      Nolix_PKIX_DecodeAlgorithmIdentifierBER, Nolix_PKIX_SizeAlgorithmIdentifierDER,
      Nolix_PKIX_SizeAlgorithmIdentifierBER, Nolix_PKIX_EncodeAlgorithmIdentifierBER);
  expectFlavours<Nolix_SubjectPublicKeyInfo, Nolix_PKIX_SubjectPublicKeyInfoPlan>(
      "SubjectPublicKeyInfo", sequence({algorithm, hex("03 01 00")}), Nolix_PKIX_DecodeSubjectPublicKeyInfoDER,
      Nolix_PKIX_DecodeSubjectPublicKeyInfoBER, Nolix_PKIX_SizeSubjectPublicKeyInfoDER,
      Nolix_PKIX_SizeSubjectPublicKeyInfoBER, Nolix_PKIX_EncodeSubjectPublicKeyInfoBER);
  expectFlavours<Nolix_Attribute, Nolix_PKIX_AttributePlan>("Attribute", sequence({oid({2, 5, 4, 3}), setOf({padded})}),
                                                            Nolix_PKIX_DecodeAttributeDER,
                                                            Nolix_PKIX_DecodeAttributeBER, Nolix_PKIX_SizeAttributeDER,
                                                            Nolix_PKIX_SizeAttributeBER, Nolix_PKIX_EncodeAttributeBER);
  expectFlavours<Nolix_AttributeTypeAndValue, Nolix_PKIX_AttributeTypeAndValuePlan>(
      "AttributeTypeAndValue", pair, Nolix_PKIX_DecodeAttributeTypeAndValueDER,
      Nolix_PKIX_DecodeAttributeTypeAndValueBER, Nolix_PKIX_SizeAttributeTypeAndValueDER,
      Nolix_PKIX_SizeAttributeTypeAndValueBER, Nolix_PKIX_EncodeAttributeTypeAndValueBER);
  expectFlavours<RDN, Nolix_PKIX_RDNPlan>(
      "RelativeDistinguishedName", setOf({pair}), Nolix_PKIX_DecodeRelativeDistinguishedNameDER,
      Nolix_PKIX_DecodeRelativeDistinguishedNameBER, Nolix_PKIX_SizeRelativeDistinguishedNameDER,
      Nolix_PKIX_SizeRelativeDistinguishedNameBER, Nolix_PKIX_EncodeRelativeDistinguishedNameBER);
  expectFlavours<RDN, Nolix_PKIX_RDNPlan>(
      "[1] IMPLICIT RelativeDistinguishedName", element(0xA1, {pair}),
      taggedDecoder(Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameDER),
      taggedDecoder(Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameBER), Nolix_PKIX_SizeRelativeDistinguishedNameDER,
      Nolix_PKIX_SizeRelativeDistinguishedNameBER, tagged(Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameBER));
  expectFlavours<List, Nolix_PKIX_SequenceOfAnyPlan>(
      "SequenceOfAny", sequence({padded}), Nolix_PKIX_DecodeSequenceOfAnyDER, Nolix_PKIX_DecodeSequenceOfAnyBER,
      Nolix_PKIX_SizeSequenceOfAnyDER, Nolix_PKIX_SizeSequenceOfAnyBER, Nolix_PKIX_EncodeSequenceOfAnyBER);
  expectFlavours<List, Nolix_PKIX_SequenceOfAnyPlan>(
      "[1] IMPLICIT SequenceOfAny", element(0xA1, {padded}), taggedDecoder(Nolix_PKIX_DecodeImplicitSequenceOfAnyDER),
      taggedDecoder(Nolix_PKIX_DecodeImplicitSequenceOfAnyBER), Nolix_PKIX_SizeSequenceOfAnyDER,
      Nolix_PKIX_SizeSequenceOfAnyBER, tagged(Nolix_PKIX_EncodeImplicitSequenceOfAnyBER));
  expectFlavours<List, Nolix_PKIX_SequenceOfAnyPlan>(
      "[1] EXPLICIT SequenceOfAny", element(0xA1, {sequence({padded})}),
      taggedDecoder(Nolix_PKIX_DecodeExplicitSequenceOfAnyDER),
      taggedDecoder(Nolix_PKIX_DecodeExplicitSequenceOfAnyBER), Nolix_PKIX_SizeExplicitSequenceOfAnyDER,
      Nolix_PKIX_SizeExplicitSequenceOfAnyBER, tagged(Nolix_PKIX_EncodeExplicitSequenceOfAnyBER));
}

TEST(Pkix, RefusesToWriteWhatHasNoEncoding) {
  const TestPool pool;
  Bytes room(16);
  int total = 0;
  for (const int outside : {0, 3}) {
    const Nolix_Time time{static_cast<TimeChoice>(outside), {}};
    const Nolix_Validity validity{{TimeChoice::UTCTime, {}}, time};
    Nolix_PKIX_ValidityPlan plan{};
    EXPECT_EQ(Nolix_PKIX_SizeValidityDER(&validity, &total, &plan), Nolix_ErrInvalid) << outside;
    Nolix_ByteString cursor = cursorOver(room);
    EXPECT_EQ(Nolix_PKIX_EncodeValidityBER(&validity, &plan, &cursor), Nolix_ErrInvalid) << outside;
  }
  EXPECT_EQ(total, 0);

  Nolix_PKIX_RDNPlan plan{};
  ASSERT_EQ(Nolix_PKIX_SizeRelativeDistinguishedNameBER(pool, nullptr, &total, &plan), Nolix_OK);
  EXPECT_EQ(total, 2);
  for (const auto encode :
       {Nolix_PKIX_EncodeRelativeDistinguishedNameDER, Nolix_PKIX_EncodeRelativeDistinguishedNameBER}) {
    Nolix_ByteString cursor = cursorOver(room);
    EXPECT_EQ(encode(nullptr, &plan, &cursor), Nolix_ErrEmptySet);
    EXPECT_EQ(Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameDER(1, nullptr, &plan, &cursor), Nolix_ErrEmptySet);
  }
}

TEST(Pkix, DecodersTellAbsentFromMissingFromLeftOver) {
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAlgorithmIdentifierDER, "31 00"), Nolix_ErrAbsent);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAlgorithmIdentifierDER, "30 00"), Nolix_ErrMissing);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAlgorithmIdentifierDER, "30 07 06 01 2A 05 00 05 00"), Nolix_ErrLeftOver);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAlgorithmIdentifierDER, "30 05 06 01 2A 05 01"), Nolix_ErrMalformed);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeValidityDER, "30 04 17 00 05 00"), Nolix_ErrMissing);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeSubjectPublicKeyInfoDER, "30 03 03 01 00"), Nolix_ErrMissing);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAttributeDER, "30 03 06 01 2A"), Nolix_ErrMissing);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAttributeDER, "30 05 06 01 2A 31 00"), Nolix_OK);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAttributeDER, "30 07 06 01 2A 31 00 05 00"), Nolix_ErrLeftOver);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeAttributeTypeAndValueDER, "30 03 06 01 2A"), Nolix_ErrMissing);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeRelativeDistinguishedNameDER, "31 00"), Nolix_ErrEmptySet);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeRelativeDistinguishedNameDER, "31 09 30 05 06 01 2A 05 00 05 00"),
            Nolix_ErrLeftOver);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeRelativeDistinguishedNameDER, "31 02 05 00"), Nolix_ErrEmptySet);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeDirectoryStringDER, "16 01 41"), Nolix_ErrAbsent);
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeDirectoryStringDER, "14 02 41"), Nolix_ErrMalformed);

  // Once the outer header is read, the cursor stands behind the structure, whatever its components hold.
  const TestPool pool;
  const Bytes input = hex("30 03 06 01 2A 31 00 05 00");
  Nolix_ByteString rest = cursorOver(input);
  Nolix_Attribute attribute;
  EXPECT_EQ(Nolix_PKIX_DecodeAttributeBER(pool, &rest, &attribute), Nolix_ErrMissing);
  EXPECT_EQ(rest.length, 4);

  // Only the DER form of the [n] IMPLICIT SEQUENCE OF ANY empties the list when the element is not there.
  const Bytes other = hex("A2 00");
  for (const auto& [decode, emptied] : {std::pair{Nolix_PKIX_DecodeImplicitSequenceOfAnyDER, true},
                                        std::pair{Nolix_PKIX_DecodeImplicitSequenceOfAnyBER, false}}) {
    Nolix_ByteStringList kept{};
    Nolix_ByteStringList* head = &kept;
    rest = cursorOver(other);
    EXPECT_EQ(decode(pool, 1, &rest, &head), Nolix_ErrAbsent);
    EXPECT_EQ(head, emptied ? nullptr : &kept);
  }
}

}  // namespace

#include "structures/pkix.h"

#include "tests/support/pool.h"

namespace {

// Decodes the input and encodes the value again; the size functions of the list types take a pool.
template <typename Value, typename Plan>
Bytes rewritten(const Bytes& input, auto decodeValue, auto sizeValue, auto encodeValue) {
  const TestPool pool;
  Nolix_ByteString rest = cursorOver(input);
  Value value{};
  Plan plan{};
  int total = 0;
  EXPECT_EQ(decodeValue(pool, &rest, &value), Nolix_OK);
  EXPECT_EQ(rest.length, 0);
  const auto* argument = [&] {
    if constexpr (std::is_pointer_v<Value>) {
      return value;
    } else {
      return &value;
    }
  }();
  if constexpr (requires { sizeValue(argument, &total, &plan); }) {
    EXPECT_EQ(sizeValue(argument, &total, &plan), Nolix_OK);
  } else {
    EXPECT_EQ(sizeValue(pool, argument, &total, &plan), Nolix_OK);
  }
  return written(total, [&](Nolix_ByteString* cursor) { return encodeValue(argument, &plan, cursor); });
}

template <typename Value>
Nolix_Result statusOf(Nolix_Result (*decodeValue)(Nolix_Pool*, Nolix_ByteString*, Value*), const char* digits) {
  const TestPool pool;
  const Bytes input = hex(digits);
  Nolix_ByteString rest = cursorOver(input);
  Value value{};
  return decodeValue(pool, &rest, &value);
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

TEST(Pkix, TaggedSequenceOfAny) {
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
  EXPECT_EQ(statusOf(Nolix_PKIX_DecodeDirectoryStringDER, "16 01 41"), Nolix_ErrAbsent);
}

}  // namespace

#include "structures/name.h"

#include "tests/support/names.h"
#include "tests/support/pool.h"

namespace {

using Choice = DirectoryStringChoice;

class NameObject : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Nolix_X509_NameObjectCreate(&name), Nolix_OK); }
  void TearDown() override { EXPECT_EQ(Nolix_X509_NameObjectDestroy(name), Nolix_OK); }

  Nolix_Result load(const Bytes& input,
                    decltype(Nolix_X509_NameObjectDecodeDER) decodeIn = Nolix_X509_NameObjectDecodeDER) {
    return decodeIn(name, cursorOver(input), &head);
  }

  Bytes encoded(decltype(Nolix_X509_NameObjectEncodeDER) encodeIn = Nolix_X509_NameObjectEncodeDER,
                const Nolix_X509_NameEntry* list = nullptr) {
    Nolix_ByteString out{};
    EXPECT_EQ(encodeIn(name, list, &out), Nolix_OK);
    return bytesOf(out);
  }

  Nolix_X509_NameObject* name = nullptr;
  Nolix_X509_NameEntry* head = nullptr;
};

template <auto add>
Nolix_Result addTeletex(Nolix_X509_NameObject* name, const Nolix_ByteString* text) {
  const Nolix_DirectoryString value{Choice::Teletex, *text};
  return add(name, &value);
}

TEST_F(NameObject, EachAdderKeepsItsBoundAndReadsBackUnderItsCode) {
  const struct {
    Nolix_Result (*add)(Nolix_X509_NameObject*, const Nolix_ByteString*);
    Bytes type;
    uint32_t code;
    uint8_t tag;
    size_t longest;
    bool bounded = true;
  } cases[] = {
      {addTeletex<Nolix_X509_NameObjectAddCommonName>, oid({2, 5, 4, 3}), 0x04030000, 0x14, 64},
      {addTeletex<Nolix_X509_NameObjectAddSurname>, oid({2, 5, 4, 4}), 0x04040000, 0x14, 64},
      {Nolix_X509_NameObjectAddSerialNumber, oid({2, 5, 4, 5}), 0x04310000, 0x13, 64},
      {Nolix_X509_NameObjectAddCountryName, oid({2, 5, 4, 6}), 0x04060000, 0x13, 2},
      {addTeletex<Nolix_X509_NameObjectAddLocalityName>, oid({2, 5, 4, 7}), 0x04070000, 0x14, 128},
      {addTeletex<Nolix_X509_NameObjectAddStateOrProvinceName>, oid({2, 5, 4, 8}), 0x04080000, 0x14, 128},
      {addTeletex<Nolix_X509_NameObjectAddStreetAddress>, oid({2, 5, 4, 9}), 0x04090000, 0x14, 128},
      {addTeletex<Nolix_X509_NameObjectAddOrganizationName>, oid({2, 5, 4, 10}), 0x040A0000, 0x14, 64},
      {addTeletex<Nolix_X509_NameObjectAddOrganizationalUnitName>, oid({2, 5, 4, 11}), 0x040B0000, 0x14, 64},
      {addTeletex<Nolix_X509_NameObjectAddTitle>, oid({2, 5, 4, 12}), 0x040C0000, 0x14, 64},
      {addTeletex<Nolix_X509_NameObjectAddGivenName>, oid({2, 5, 4, 42}), 0x042A0000, 0x14, 32768},
      {addTeletex<Nolix_X509_NameObjectAddInitials>, oid({2, 5, 4, 43}), 0x042B0000, 0x14, 32768},
      {addTeletex<Nolix_X509_NameObjectAddGenerationQualifier>, oid({2, 5, 4, 44}), 0x042C0000, 0x14, 32768},
      {Nolix_X509_NameObjectAddDnQualifier, oid({2, 5, 4, 46}), 0x042E0000, 0x13, 70000, false},
      {addTeletex<Nolix_X509_NameObjectAddDmdName>, oid({2, 5, 4, 54}), 0x04320000, 0x14, 64},
      {addTeletex<Nolix_X509_NameObjectAddPseudonym>, oid({2, 5, 4, 65}), 0x04330000, 0x14, 128},
      {Nolix_X509_NameObjectAddEmailAddress, oid({1, 2, 840, 113549, 1, 9, 1}), 0x04400000, 0x16, 255},
  };
  for (const auto& [add, type, code, tag, longest, bounded] : cases) {
    SCOPED_TRACE(type);
    ASSERT_EQ(load(hex("30 00")), Nolix_OK);
    const Bytes text(longest, 'a');
    const Bytes longer(longest + 1, 'a');
    const Nolix_ByteString fits = cursorOver(text), tooLong = cursorOver(longer), withoutData{2, nullptr};
    EXPECT_EQ(add(name, &withoutData), 7);
    if (bounded) {
      EXPECT_EQ(add(name, &tooLong), 7);
    }
    ASSERT_EQ(add(name, &fits), Nolix_OK);
    EXPECT_EQ(encoded(), sequence({setOf({sequence({type, element(tag, {text})})})}));

    Nolix_AttributeTypeAndValue attribute;
    NameAttributeCode readCode;
    const void* value;
    ASSERT_EQ(Nolix_X509_NameObjectGetAttribute(name, 0, 0, &attribute), Nolix_OK);
    ASSERT_EQ(Nolix_X509_NameObjectDecodeAttributeValueDER(name, &attribute, &readCode, &value), Nolix_OK);
    EXPECT_EQ(static_cast<uint32_t>(readCode), code);
    EXPECT_EQ(bytesOf(octetsOfAttributeValue(readCode, value)), text);
    EXPECT_EQ(attribute.value.length, 0);
  }
}

TEST_F(NameObject, AppendsInOrderAndAllowsAnEmptyValueButNoShortCountry) {
  const Bytes letter = ascii("J"), null = hex("05 00");
  const Nolix_ByteString one = cursorOver(letter), empty{};
  const Nolix_AttributeTypeAndValue description{objectIdentifier<2, 5, 4, 13>, cursorOver(null)};
  EXPECT_EQ(Nolix_X509_NameObjectAddCountryName(name, &one), 7);
  EXPECT_EQ(name->valuePool, nullptr);
  EXPECT_EQ(Nolix_X509_NameObjectCheckNotEmpty(name, 0), 7);
  EXPECT_EQ(Nolix_X509_NameObjectCheckNotEmpty(name, 1), Nolix_OK);
  ASSERT_EQ(Nolix_X509_NameObjectAddAttribute(name, &description), Nolix_OK);
  ASSERT_EQ(Nolix_X509_NameObjectAddSerialNumber(name, &empty), Nolix_OK);
  EXPECT_EQ(Nolix_X509_NameObjectCheckNotEmpty(name, 0), Nolix_OK);
  EXPECT_EQ(encoded(), sequence({setOf({x520(13, null)}), setOf({x520(5, hex("13 00"))})}));
}

TEST(DirectoryStringLength, CountsCharactersAsEachAlternativeDoes) {
  const struct {
    Choice choice;
    const char* text;
    Nolix_Result withBoundTwo;
  } cases[] = {
      {Choice::Printable, "41 41", 0},
      {Choice::Printable, "41 41 41", 7},
      {Choice::BMP, "00 41 00 41", 0},
      {Choice::BMP, "00 41 00 41 00", 7},
      {Choice::Universal, "00000041 00000041", 0},
      {Choice::Universal, "00000041 00000041 00", 7},
      {Choice::UTF8, "C0 80 F8 80 80 80 80", 0},
      {Choice::UTF8, "FD BF BF BF BF BF FC 80 80 80 80 80", 0},
      {Choice::UTF8, "41 C3 A9 41", 7},
      {Choice::UTF8, "C3 28", 7},
      {Choice::UTF8, "80", 7},
      {Choice::UTF8, "E3 81", 7},
      {Choice::UTF8, "FE 80 80 80 80 80 80", 7},
      {Choice::None, "41", 7},
      {static_cast<Choice>(6), "41", 7},
  };
  for (const auto& [choice, text, expected] : cases) {
    const Bytes octets = hex(text);
    const Nolix_DirectoryString value{choice, cursorOver(octets)};
    EXPECT_EQ(Nolix_X509_CheckDirectoryStringLength(2, &value), expected) << text;
  }
}

TEST_F(NameObject, KeepsTheOrderOfAnRDNUnlessItWritesDER) {
  const Bytes a = commonName("a"), b = commonName("b");
  ASSERT_EQ(load(indefinite(0x30, {indefinite(0x31, {b, a}), setOf({a})}), Nolix_X509_NameObjectDecodeBER), Nolix_OK);
  EXPECT_EQ(encoded(), sequence({setOf({a, b}), setOf({a})}));
  EXPECT_EQ(encoded(Nolix_X509_NameObjectEncodeBER), sequence({setOf({b, a}), setOf({a})}));
  EXPECT_EQ(encoded(Nolix_X509_NameObjectEncodeDER, head->next), sequence({setOf({a})}));
  EXPECT_EQ(encoded(), sequence({setOf({a, b}), setOf({a})}));

  int count = 0;
  Nolix_AttributeTypeAndValue attribute;
  ASSERT_EQ(Nolix_X509_NameObjectCalAttributes(name, 0, &count), Nolix_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Nolix_X509_NameObjectCalAttributes(name, 2, &count), 7);
  for (const auto& [i, j] : {std::pair{0, 2}, {0, -1}, {1, 1}, {-1, 0}, {2, 0}}) {
    EXPECT_EQ(Nolix_X509_NameObjectGetAttribute(name, i, j, &attribute), 7) << i << ' ' << j;
  }
  ASSERT_EQ(Nolix_X509_NameObjectGetAttribute(name, 0, 1, &attribute), Nolix_OK);
  EXPECT_EQ(bytesOf(attribute.value), printable("a"));
}

TEST_F(NameObject, AFailedDecodeChangesNothing) {
  const Bytes held = sequence({setOf({commonName("held")})});
  const Bytes rdn = setOf({commonName("a")});
  ASSERT_EQ(load(held), Nolix_OK);
  const std::pair<Bytes, uint32_t> cases[] = {
      {{}, 0x83100002},
      {rdn, 0x83100002},
      {sequence({rdn, hex("31 00")}), 32},
      {sequence({rdn, hex("05 00")}), 0x83100001},
      {join({sequence({rdn}), hex("00")}), 0x83100001},
      {indefinite(0x30, {rdn}), 0x82100002},
  };
  for (const auto& [input, status] : cases) EXPECT_EQ(static_cast<uint32_t>(load(input)), status) << input;
  EXPECT_EQ(encoded(), held);
  EXPECT_EQ(encoded(Nolix_X509_NameObjectEncodeDER, head), held);
}

TEST_F(NameObject, DecodesAValueByItsType) {
  const Bytes segmented = hex("2C 06 04 01 4A 04 01 50");
  NameAttributeCode code;
  const void* value = nullptr;
  Nolix_AttributeTypeAndValue attribute{objectIdentifier<2, 5, 4, 6>, cursorOver(segmented)};
  EXPECT_EQ(Nolix_X509_NameObjectDecodeAttributeValueBER(name, &attribute, &code, &value), int(0x83100002));

  attribute.type = objectIdentifier<2, 5, 4, 13>;
  ASSERT_EQ(Nolix_X509_NameObjectDecodeAttributeValueDER(name, &attribute, &code, &value), Nolix_OK);
  EXPECT_EQ(static_cast<uint32_t>(code), 0xFFFFFFFF);
  EXPECT_EQ(value, &attribute.value);

  attribute.type = objectIdentifier<2, 5, 4, 3>;
  EXPECT_EQ(Nolix_X509_NameObjectDecodeAttributeValueDER(name, &attribute, &code, &value), int(0x83100002));
  ASSERT_EQ(Nolix_X509_NameObjectDecodeAttributeValueBER(name, &attribute, &code, &value), Nolix_OK);
  const auto& [choice, text] = *static_cast<const Nolix_DirectoryString*>(value);
  EXPECT_EQ(static_cast<int>(choice), 5);
  EXPECT_EQ(bytesOf(text), ascii("JP"));
}

TEST(NameNormalizer, RewritesInPlaceUnlessDERNeedsMoreRoom) {
  const Bytes padded = join({hex("30 81 0D 31 81 0A"), commonName("a")});
  Nolix_ByteString octets = cursorOver(padded);
  ASSERT_EQ(Nolix_X509_NameNormalizeDER(&octets), Nolix_OK);
  EXPECT_EQ(bytesOf(octets), sequence({setOf({commonName("a")})}));

  const Bytes tight = indefinite(0x30, {setOf({commonName(std::string(65536, 'a'))})});
  const Bytes copy(tight.begin(), tight.end());
  octets = cursorOver(copy);
  EXPECT_EQ(Nolix_X509_NameNormalizeDER(&octets), int(0x83100001));
  EXPECT_EQ(bytesOf(octets), tight);
}

}  // namespace

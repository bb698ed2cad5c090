#include "structures/general_name.h"

#include "tests/support/names.h"
#include "tests/support/pool.h"

namespace {

class GeneralNameObject : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Nolix_X509_GeneralNameObjectCreate(&object), Nolix_OK); }
  void TearDown() override { EXPECT_EQ(Nolix_X509_GeneralNameObjectDestroy(object), Nolix_OK); }

  Nolix_Result load(const char* digits) {
    return Nolix_X509_GeneralNameObjectDecodeDER(object, cursorOver(hex(digits)), &value);
  }

  Nolix_X509_GeneralNameObject* object = nullptr;
  Nolix_X509_GeneralName value{};
  Nolix_ByteString encoding{};
};

TEST_F(GeneralNameObject, WritesEveryAlternativeBackInBothFlavours) {
  const std::pair<int, const char*> cases[] = {
      {1, "A0 03 06 01 2A"},
      {1, "A0 07 06 01 2A A0 02 05 00"},
      {2, "81 01 FF"},
      {3, "82 00"},
      {4, "A3 02 30 00"},
      {5, "A4 02 30 00"},
      {6, "A5 05 A1 03 0C 01 62"},
      {6, "A5 0B A0 04 1E 02 00 61 A1 03 13 01 62"},
      {7, "86 01 61"},
      {8, "87 04 7F 00 00 01"},
      {9, "88 02 2A 03"},
  };
  for (const auto& [choice, digits] : cases) {
    ASSERT_EQ(load(digits), Nolix_OK) << digits;
    EXPECT_EQ(static_cast<int>(value.choice), choice);
    for (const auto encodeIn : {Nolix_X509_GeneralNameObjectEncodeDER, Nolix_X509_GeneralNameObjectEncodeBER}) {
      ASSERT_EQ(encodeIn(object, &value, &encoding), Nolix_OK) << digits;
      EXPECT_EQ(bytesOf(encoding), hex(digits));
    }
  }
}

TEST_F(GeneralNameObject, TellsWhyItRefusesAndKeepsItsValue) {
  ASSERT_EQ(load("A5 0A A0 03 13 01 61 A1 03 13 01 62"), Nolix_OK);
  const struct {
    const char* why;
    const char* digits;
    uint32_t status;
  } cases[] = {
      {"nothing", "", 0x83100002},
      {"no such tag", "89 01 00", 0x83100002},
      {"universal class", "02 01 00", 0x83100002},
      {"segments in DER", "A2 03 04 01 61", 0x83100002},
      {"no typeId", "A0 00", 0x83100002},
      {"untagged value", "A0 05 06 01 2A 05 00", 0x83100001},
      {"no partyName", "A5 05 A0 03 13 01 61", 0x83100002},
      {"nameAssigner an IA5String", "A5 0A A0 03 16 01 61 A1 03 13 01 62", 0x83100002},
      {"behind partyName", "A5 07 A1 03 13 01 62 05 00", 0x83100001},
      {"behind the whole", "87 04 7F 00 00 01 00", 0x83100001},
      {"cut short", "82 02 61", 0x82100002},
  };
  for (const auto& [why, digits, status] : cases) EXPECT_EQ(static_cast<uint32_t>(load(digits)), status) << why;
  EXPECT_EQ(bytesOf(value.ediPartyName.nameAssigner.text), ascii("a"));
  EXPECT_EQ(bytesOf(value.ediPartyName.partyName.text), ascii("b"));

  value.ediPartyName.partyName.choice = DirectoryStringChoice::None;
  for (const int choice : {6, 0, 10}) {
    value.choice = static_cast<GeneralNameChoice>(choice);
    EXPECT_EQ(Nolix_X509_GeneralNameObjectEncodeDER(object, &value, &encoding), 7) << choice;
  }
}

TEST_F(GeneralNameObject, OnlyTheDERFlavourSortsADirectoryName) {
  const Bytes unsorted = sequence({setOf({commonName("b"), commonName("a")})});
  const Bytes sorted = sequence({setOf({commonName("a"), commonName("b")})});
  ASSERT_EQ(Nolix_X509_GeneralNameObjectDecodeBER(object, cursorOver(indefinite(0xA4, {unsorted})), &value), Nolix_OK);
  ASSERT_EQ(Nolix_X509_GeneralNameObjectEncodeBER(object, &value, &encoding), Nolix_OK);
  EXPECT_EQ(bytesOf(encoding), element(0xA4, {unsorted}));
  ASSERT_EQ(Nolix_X509_GeneralNameObjectEncodeDER(object, &value, &encoding), Nolix_OK);
  EXPECT_EQ(bytesOf(encoding), element(0xA4, {sorted}));
  EXPECT_EQ(bytesOf(value.octets), sorted);
}

TEST(GeneralNameNormalizer, RewritesBERInPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"A2 80 04 01 61 04 01 62 00 00", "82 02 61 62"},
      {"83 02 05 00", "A3 02 05 00"},
      {"A4 80 30 80 00 00 00 00", "A4 02 30 00"},
      {"A5 80 A1 80 33 03 04 01 62 00 00 00 00", "A5 05 A1 03 13 01 62"},
  };
  for (const auto& [ber, der] : cases) {
    const Bytes buffer = hex(ber);
    Nolix_ByteString octets = cursorOver(buffer);
    ASSERT_EQ(Nolix_X509_GeneralNameNormalizeDER(&octets), Nolix_OK) << ber;
    EXPECT_EQ(bytesOf(octets), hex(der));
  }
}

}  // namespace

/*
 * Checks the extension list: strict and lenient decoding, conversion from BER to DER, access by
 * index, adding and encoding. The object owns the list. A decode replaces it, an add appends to
 * it, and the encoder writes either that list or one passed in. Two tests guard less visible
 * promises: work that grows linearly with the list, and input that may lie in the list being
 * replaced.
 */
#include <chrono>

#include "tests/x509/objects.h"

namespace {

// Identifier 1.2.3 with value AA and no critical flag. The one below is 1.2.4 with value BB and
// the flag TRUE.
const Bytes kPlain = hex("30 07 06 02 2A 03 04 01 AA");
const Bytes kCritical = hex("30 0A 06 02 2A 04 01 01 FF 04 01 BB");

TEST(Extensions, BerIsRefusedByTheDerDecoderAndRewrittenByTheConverter) {
  // In order: TRUE written as 01 and not FF, an OCTET STRING in constructed form, an indefinite
  // length with a FALSE that DER omits as the default, and an empty list with an octet behind it.
  // The converter repairs the first three and cuts the last one's extra octet off.
  const struct {
    Bytes ber, der;
    uint32_t code;
  } cases[] = {
      {sequence({hex("30 0A 06 02 2A 04 01 01 01 04 01 BB")}), sequence({kCritical}), 0x82100002},
      {sequence({hex("30 0B 06 02 2A 03 24 80 04 01 AA 00 00")}), sequence({kPlain}), 0x83100002},
      {indefinite(0x30, {hex("30 0A 06 02 2A 03 01 01 00 04 01 AA"), kCritical}), sequence({kPlain, kCritical}),
       0x82100002},
      {hex("30 80 00 00 FF"), hex("30 00"), 0x82100002},
  };
  for (const auto& [ber, der, code] : cases) {
    Extensions extensions;
    EXPECT_EQ(extensions.decode(ber, Nolix_X509_ExtObjectDecodeDER), code) << ber;
    EXPECT_EQ(extensions.decode(der, Nolix_X509_ExtObjectDecodeDER), 0u) << der;
    const Bytes buffer = ber;
    // The cursor is both input and output: afterwards it covers the converted list.
    Nolix_ByteString converted = cursorOver(buffer);
    EXPECT_EQ(Nolix_X509_ExtObjectConvertBERToDER(&converted), 0);
    EXPECT_EQ(bytesOf(converted), der);
  }
}

TEST(Extensions, TheConverterLeavesWhatDerWouldLengthen) {
  // 65536 octets of value make the outer content 65549 octets long. DER then needs the five-octet
  // header 30 83 01 00 0D, while the indefinite form spends four: 30 80 and the closing 00 00. The
  // result would be one octet longer than the input.
  const Bytes ber = indefinite(0x30, {sequence({oid({1, 2}), element(0x04, {Bytes(0x10000)})})});
  // A copy of its own, so that the comparison at the end would notice a change to the buffer.
  const Bytes buffer = ber;
  Nolix_ByteString converted = cursorOver(buffer);
  EXPECT_EQ(static_cast<uint32_t>(Nolix_X509_ExtObjectConvertBERToDER(&converted)), 0x83100001);
  EXPECT_TRUE(bytesOf(converted) == ber);
}

TEST(Extensions, ARefusedInputLeavesTheListEmpty) {
  const struct {
    const char* why;
    Bytes input;
    uint32_t code;
  } cases[] = {
      {"no SEQUENCE", hex("31 00"), 0x82100001},
      {"no extnID", sequence({kPlain, hex("30 02 04 00")}), 0x83100002},
      {"no extnValue", sequence({kPlain, hex("30 06 06 01 2A 01 01 FF")}), 0x83100002},
      {"long BOOLEAN", sequence({kPlain, hex("30 09 06 01 2A 01 02 FF FF 04 00")}), 0x82100002},
      {"behind extnValue", sequence({kPlain, hex("30 07 06 01 2A 04 00 05 00")}), 0x83100001},
      {"behind the last", sequence({kPlain, hex("05 00")}), 0x83100001},
  };
  Extensions extensions;
  for (const auto& [why, input, code] : cases) {
    // A good list goes in first, so a count of 0 afterwards shows that the failure removed it.
    // Most inputs also begin with a valid extension, which must not remain either.
    ASSERT_EQ(extensions.decode(sequence({kCritical})), 0u);
    EXPECT_EQ(extensions.decode(input), code) << why;
    EXPECT_EQ(extensions.count(), 0) << why;
    EXPECT_EQ(extensions.encoded(), hex("30 00")) << why;
  }
}

TEST(Extensions, AnIndexReachesDecodedAndAddedNodesInAnyOrder) {
  Extensions extensions;
  Nolix_Extension extension{};
  ASSERT_EQ(extensions.decode(sequence({kCritical, repeat(kPlain, 39)})), 0u);
  ASSERT_EQ(Nolix_X509_ExtObjectGetExtension(extensions, 0, &extension), 0);
  // The node handed out must not link to its 39 successors, or the encoder would write them all.
  EXPECT_EQ(extensions.encoded(&extension), sequence({kCritical}));
  // The argument is a node of the very list being extended. Only that node is appended, not those
  // linked behind it: 40 becomes 41.
  ASSERT_EQ(Nolix_X509_ExtObjectAddExtension(extensions, extensions.head), 0);
  EXPECT_EQ(extensions.count(), 41);
  EXPECT_EQ(extensions.encoded(), sequence({kCritical, repeat(kPlain, 39), kCritical}));
  // Forward to the added node at 40, back to the start, then into the middle, so a position
  // remembered from the previous call must not spoil a lower index. Only 0 and 40 are the critical
  // extension.
  for (const int index : {39, 40, 0, 17}) {
    ASSERT_EQ(Nolix_X509_ExtObjectGetExtension(extensions, index, &extension), 0);
    const bool critical = index % 40 == 0;
    EXPECT_EQ(arcsOf(extension.extnID), (Arcs{1, 2, critical ? 4u : 3u}));
    EXPECT_EQ(extension.criticalPresent, critical);
    EXPECT_EQ(extension.critical, critical);
    EXPECT_EQ(bytesOf(extension.extnValue), hex(critical ? "BB" : "AA"));
  }
  for (const int index : {-1, 41}) EXPECT_EQ(Nolix_X509_ExtObjectGetExtension(extensions, index, &extension), 7);
  const Bytes value = hex("AA");
  // One of the two fields for the critical flag is set and the other is not, and the encoder must
  // leave the BOOLEAN out.
  const Nolix_Extension unmarked{objectIdentifier<1, 2, 3>, 0, 1, cursorOver(value), nullptr};
  EXPECT_EQ(extensions.encoded(&unmarked), sequence({kPlain}));
}

// A certificate with an octet behind it is refused, but a list is not: both decoders stop at the
// end of the SEQUENCE.
TEST(Extensions, OctetsBehindTheListAreNotExamined) {
  const Bytes input = join({sequence({kPlain}), hex("05")});
  for (const auto decoder : {Nolix_X509_ExtObjectDecodeBER, Nolix_X509_ExtObjectDecodeDER}) {
    Extensions extensions;
    EXPECT_EQ(extensions.decode(input, decoder), 0u);
    EXPECT_EQ(extensions.count(), 1);
  }
}

// A stranger decides how long the list is. Were appending or a walk by rising index to start at the head each time,
// this many extensions would take some eight billion steps.
TEST(Extensions, WorkGrowsInStepWithTheList) {
  constexpr int kCount = 1 << 17;
  const auto start = std::chrono::steady_clock::now();
  const Extensions built;
  const Bytes value = hex("AA");
  const Bytes bits = hex("80");
  const Nolix_Extension plain{objectIdentifier<1, 2, 3>, 0, 0, cursorOver(value), nullptr};
  // One bit, held in the top of 80. It is written as 03 02 07 80, where 07 counts the unused bits.
  const Nolix_BitString usage{1, cursorOver(bits).data};
  for (int i = 0; i < kCount; i += 2) {
    ASSERT_EQ(Nolix_X509_ExtObjectAddExtension(built, &plain), 0);
    ASSERT_EQ(Nolix_X509_ExtObjectAddKeyUsage(built, 0, &usage), 0);
  }
  const Bytes encoding = built.encoded();
  EXPECT_EQ(encoding, sequence({repeat(join({kPlain, hex("30 0B 06 03 55 1D 0F 04 04 03 02 07 80")}), kCount / 2)}));

  Extensions loaded;
  ASSERT_EQ(loaded.decode(encoding), 0u);
  EXPECT_EQ(loaded.count(), kCount);
  Nolix_Extension extension{};
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(Nolix_X509_ExtObjectGetExtension(loaded, i, &extension), 0);
    ASSERT_EQ(extension.extnID.count, i % 2 ? 4 : 3);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(Extensions, TheInputMayLieInTheListThatItReplaces) {
  Extensions extensions;
  ASSERT_EQ(extensions.decode(sequence({sequence({oid({1, 2}), element(0x04, {sequence({kPlain, kCritical})})})})), 0u);
  // The input is the value of the first extension, in memory that belongs to the list about to be
  // replaced, and the output is the head itself. The old list must stay alive until the new one is
  // complete.
  ASSERT_EQ(Nolix_X509_ExtObjectDecodeDER(extensions, &extensions.head->extnValue, &extensions.head), 0);
  EXPECT_EQ(extensions.encoded(), sequence({kPlain, kCritical}));
}

}  // namespace

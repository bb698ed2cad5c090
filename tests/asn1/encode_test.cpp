/*
 * Tests encoding, which runs in two steps: a size function adds an element's octets to a running
 * total and fills a length plan, and the writer then uses that plan to put the element at the
 * cursor. The helpers follow the same order, sizing a value, making a buffer of the total and
 * writing into it. The round-trip helper takes its values from the decoders, so a change there can
 * fail tests here. SET OF has a fixture of its own, because its elements are collected in a pool
 * before they are written in sorted or collected order.
 */
#include "asn1/encode.h"

#include <algorithm>
#include <climits>
#include <random>

#include "asn1/decode.h"
#include "tests/support/pool.h"

namespace {

// Sizing must come first, since the writer relies on the plan it fills, and the total it gives is
// the room offered to the writer.
template <const auto& type>
Bytes encoded(ValueOf<type> value) {
  Nolix_ASN1_LengthPlan plan;
  int total = 0;
  EXPECT_EQ(size<type>(value, &total, &plan), Nolix_OK);
  return written(total, [&](Nolix_ByteString* cursor) { return encode<type>(value, &plan, cursor); });
}

template <const auto& type>
Bytes encodedOctets(const Bytes& octets) {
  const Nolix_ByteString value = cursorOver(octets);
  return encoded<type>(&value);
}

// Decodes an element in one tagging and writes it in all three, with exactly the room and with one octet less.
template <const auto& type>
void expectEveryTagging(const Bytes& universal, DecodedOf<type> decoded = {}) {
  SCOPED_TRACE(testing::PrintToString(universal));
  const TestPool pool;
  Bytes implicit = universal;
  // 9E is context tag 30 in primitive form, and the bit taken from the original identifier keeps
  // constructed elements constructed: 04 becomes 9E and 30 becomes BE.
  implicit[0] = (universal[0] & 0x20) | 0x9E;
  const Bytes wrapped = element(0xBE, {universal});
  const Bytes all = join({implicit, wrapped, universal});
  for (const Mode mode : {Mode::DER, Mode::BER}) {
    // All three taggings lie behind one another under one cursor, so each decoder must stop at the
    // end of its own element. The order of the calls has to match the order in which they were
    // joined.
    Nolix_ByteString input = cursorOver(all);
    ASSERT_EQ(decodeImplicit<type>(mode, pool, 30, &input, &decoded), Nolix_OK);
    ASSERT_EQ(decodeExplicit<type>(mode, pool, 30, &input, &decoded), Nolix_OK);
    ASSERT_EQ(decode<type>(mode, pool, &input, &decoded), Nolix_OK);
  }

  // Small types are passed to the encoder by value and larger ones by address. The lambda picks
  // the fitting form at compile time, and the address stays good because it refers to the
  // parameter of this function.
  const ValueOf<type> value = [&] {
    if constexpr (std::is_pointer_v<ValueOf<type>>) {
      return &decoded;
    } else {
      return decoded;
    }
  }();
  Nolix_ASN1_LengthPlan plan;
  int total = 0;
  // One explicit sizing serves all three writers. The plan's total is the element without its
  // wrapper, which also fits the implicit form, as that only exchanges the identifier octet. The
  // separate total includes the wrapper.
  ASSERT_EQ(sizeExplicit<type>(value, &total, &plan), Nolix_OK);
  const auto expectWritten = [](const Bytes& expected, int planned, auto write) {
    EXPECT_EQ(written(planned, write), expected);
    // With one octet too few the writer must refuse before it writes: the cursor keeps its full
    // length and the buffer its zeros.
    Bytes tooSmall(planned - 1);
    Nolix_ByteString cursor = cursorOver(tooSmall);
    EXPECT_EQ(write(&cursor), Nolix_ErrNoRoom);
    EXPECT_EQ(bytesOf(cursor), Bytes(planned - 1));
  };
  expectWritten(universal, plan.total, [&](auto* cursor) { return encode<type>(value, &plan, cursor); });
  expectWritten(implicit, plan.total, [&](auto* cursor) { return encodeImplicit<type>(30, value, &plan, cursor); });
  expectWritten(wrapped, total, [&](auto* cursor) { return encodeExplicit<type>(30, value, &plan, cursor); });
  // The cursor is null, so the tag number has to be refused before the cursor is used.
  EXPECT_EQ(encodeImplicit<type>(31, value, &plan, nullptr), Nolix_ErrInvalid);
  EXPECT_EQ(encodeExplicit<type>(31, value, &plan, nullptr), Nolix_ErrInvalid);
}

// A value without an encoding is refused by the size functions and the writers of every tagging, before any room.
template <const auto& type>
void expectNoEncoding(ValueOf<type> value) {
  // The plan is filled with plausible numbers, so the writers cannot notice the bad value by an
  // empty plan and have to look at the value itself.
  Nolix_ASN1_LengthPlan plan{3, 1, 1, 0, 5, 1, 0};
  int total = 0;
  EXPECT_EQ(size<type>(value, &total, &plan), Nolix_ErrInvalid);
  EXPECT_EQ(sizeExplicit<type>(value, &total, &plan), Nolix_ErrInvalid);
  EXPECT_EQ(total, 0);
  // There is no room at all, yet the expected answer is that the value is invalid, which fixes the
  // order of the two checks.
  Nolix_ByteString noRoom{};
  EXPECT_EQ(encode<type>(value, &plan, &noRoom), Nolix_ErrInvalid);
  EXPECT_EQ(encodeExplicit<type>(0, value, &plan, &noRoom), Nolix_ErrInvalid);
  EXPECT_EQ(encodeImplicit<type>(0, value, &plan, &noRoom), Nolix_ErrInvalid);
}

TEST(Encoding, EverySlotReadsAndWritesItsOwnTagInEveryTagging) {
  expectEveryTagging<slot::Boolean>(hex("01 01 FF"));
  expectEveryTagging<slot::Integer>(hex("02 02 FF 7F"));
  expectEveryTagging<slot::BigInteger>(hex("02 05 80 00 00 00 01"));
  expectEveryTagging<slot::UnsignedBigInteger>(hex("02 02 00 80"));
  expectEveryTagging<slot::BitString>(hex("03 03 04 FF 00"));
  // The bits 011 are filled to nine on decoding. Writing the same three bits again shows that the
  // trailing zeros are dropped.
  expectEveryTagging<slot::NamedBitString>(hex("03 02 05 60"), {9, nullptr});
  // With 126 octets the element is 128 long. Its own length still fits one octet, while the
  // wrapper around it already needs 81 80.
  expectEveryTagging<slot::OctetString>(element(0x04, {Bytes(126)}));
  expectEveryTagging<slot::ObjectIdentifier>(hex("06 06 2A 86 48 86 F7 0D"));
  expectEveryTagging<slot::Enumerated>(hex("0A 01 05"));
  expectEveryTagging<slot::UTF8String>(hex("0C 00"));
  expectEveryTagging<slot::NumericString>(hex("12 01 31"));
  expectEveryTagging<slot::PrintableString>(hex("13 01 31"));
  expectEveryTagging<slot::TeletexString>(hex("14 01 31"));
  expectEveryTagging<slot::VideotexString>(hex("15 01 31"));
  expectEveryTagging<slot::IA5String>(hex("16 01 31"));
  // A lone "1" is no valid time, but it passes in both directions: the decoders and writers handle
  // the tag and length of these strings and leave their characters to the separate checks.
  expectEveryTagging<slot::UTCTime>(hex("17 01 31"));
  expectEveryTagging<slot::GeneralizedTime>(hex("18 01 31"));
  expectEveryTagging<slot::GraphicString>(hex("19 01 31"));
  expectEveryTagging<slot::VisibleString>(hex("1A 01 31"));
  expectEveryTagging<slot::GeneralString>(hex("1B 01 31"));
  expectEveryTagging<slot::UniversalString>(hex("1C 01 31"));
  expectEveryTagging<slot::BMPString>(hex("1E 01 31"));
  expectEveryTagging<slot::Any>(hex("30 03 02 01 05"));
  expectEveryTagging<slot::Any>(hex("04 01 FF"));
}

TEST(Encoding, ABooleanIsAllOnesOrZero) {
  EXPECT_EQ(encoded<slot::Boolean>(0), hex("01 01 00"));
  EXPECT_EQ(encoded<slot::Boolean>(1), hex("01 01 FF"));
  EXPECT_EQ(encoded<slot::Boolean>(0x80), hex("01 01 FF"));
}

TEST(Encoding, ASequenceIsSizedAfterItsComponentsAndWrittenBeforeThem) {
  Nolix_ASN1_LengthPlan outer, plain, wrapped;
  int total = 0;
  // The totals add up: 2 octets for the first NULL and 4 for the wrapped one make contents of 6.
  // The SEQUENCE header raises that to 8 and its wrapper to 10. The plan for the plain NULL also
  // serves the implicit one, which has the same size.
  ASSERT_EQ(Nolix_ASN1_SizeNullDER(&total, &plain), Nolix_OK);
  ASSERT_EQ(Nolix_ASN1_SizeExplicitNullDER(&total, &wrapped), Nolix_OK);
  // The total goes in by value as the content length and is then raised by the two headers, so
  // using the same variable for both is fine.
  ASSERT_EQ(Nolix_ASN1_SizeExplicitConstructedDER(total, &total, &outer), Nolix_OK);
  const auto write = [&](Nolix_ByteString* cursor) {
    NOLIX_TRY(Nolix_ASN1_EncodeExplicitSequenceDER(0, &outer, cursor));
    NOLIX_TRY(Nolix_ASN1_EncodeImplicitNullDER(1, &plain, cursor));
    return Nolix_ASN1_EncodeExplicitNullDER(2, &wrapped, cursor);
  };
  EXPECT_EQ(written(total, write), hex("A0 08 30 06 81 00 A2 02 05 00"));

  // A header goes out only when the whole SEQUENCE fits behind it.
  Bytes tooSmall(total - 1);
  Nolix_ByteString cursor = cursorOver(tooSmall);
  EXPECT_EQ(Nolix_ASN1_EncodeExplicitSequenceDER(0, &outer, &cursor), Nolix_ErrNoRoom);
  cursor.length = outer.total - 1;
  EXPECT_EQ(Nolix_ASN1_EncodeSequenceDER(&outer, &cursor), Nolix_ErrNoRoom);
  EXPECT_EQ(bytesOf(cursor), Bytes(outer.total - 1));
  EXPECT_EQ(tooSmall, Bytes(total - 1));
}

// Both headers of an [n] EXPLICIT string, from identifiers that the caller gives.
TEST(Encoding, AnExplicitPrimitiveWrapsTheWholeElement) {
  const Bytes octets = hex("01 02 03");
  const Nolix_ByteString value = cursorOver(octets);
  Nolix_ASN1_LengthPlan plan;
  int total = 0;
  // Three octets of data make an inner element of 5 and a total of 7. The writer takes complete
  // identifier octets, so A0 already carries class, form and number.
  ASSERT_EQ(Nolix_ASN1_SizeExplicitPrimitive(&value, &total, &plan), Nolix_OK);
  const auto write = [&](auto* cursor) { return Nolix_ASN1_WriteExplicitPrimitive(0xA0, 0x04, &value, &plan, cursor); };
  EXPECT_EQ(written(total, write), hex("A0 05 04 03 01 02 03"));
}

TEST(Encoding, LengthsTakeTheFewestOctets) {
  const struct {
    int length;
    const char* header;
  } cases[] = {{127, "30 7F"},
               {128, "30 81 80"},
               {255, "30 81 FF"},
               {256, "30 82 01 00"},
               {65535, "30 82 FF FF"},
               {65536, "30 83 01 00 00"},
               {16777215, "30 83 FF FF FF"},
               {16777216, "30 84 01 00 00 00"}};
  for (const auto& expected : cases) {
    Nolix_ASN1_LengthPlan plan;
    int header = 0;
    // Only the identifier and length octets are added to the total, not the contents. For 256 that
    // is four, 30 82 01 00, and the length octets alone are one less. The writer accordingly needs
    // room for the header only.
    ASSERT_EQ(Nolix_ASN1_SizeConstructedDER(expected.length, &header, &plan), Nolix_OK);
    const auto write = [&](auto* cursor) {
      return Nolix_ASN1_WriteTagLength(0x30, expected.length, plan.lengthOctets, cursor);
    };
    EXPECT_EQ(written(header, write), hex(expected.header));
    int count = 0;
    EXPECT_EQ(Nolix_ASN1_SizeLengthOctets(expected.length, &count), Nolix_OK);
    EXPECT_EQ(count, header - 1) << expected.length;
  }
  Bytes room(8);
  // A length takes one to five octets: a single short one, or a leading octet with up to four
  // behind it. The counts on either side of that range are refused without moving the cursor.
  for (const int count : {0, 6}) {
    Nolix_ByteString cursor = cursorOver(room);
    EXPECT_EQ(Nolix_ASN1_WriteTagLength(0x30, 0, count, &cursor), Nolix_ErrInvalid) << count;
    EXPECT_EQ(bytesOf(cursor), Bytes(8)) << count;
  }
}

TEST(Encoding, NoTotalPassesIntMax) {
  const struct {
    int length, before;
    Nolix_Result universal, wrapped;
  } cases[] = {
      {INT_MAX - 12, 0, Nolix_OK, Nolix_OK},
      {INT_MAX - 6, 0, Nolix_OK, Nolix_ErrInvalid},
      {INT_MAX - 5, 0, Nolix_ErrInvalid, Nolix_ErrInvalid},
      {1, INT_MAX - 2, Nolix_ErrInvalid, Nolix_ErrInvalid},
      {-1, 0, Nolix_ErrInvalid, Nolix_ErrInvalid},
  };
  for (const auto& [length, before, universal, wrapped] : cases) {
    // No data stands behind the length, so sizing must work from the length alone.
    const Nolix_ByteString value{length, nullptr};
    Nolix_ASN1_LengthPlan plan;
    int total = before;
    EXPECT_EQ(Nolix_ASN1_SizeOctetStringDER(&value, &total, &plan), universal) << length;
    // A refused size must leave the running total as it was.
    EXPECT_TRUE(universal == Nolix_OK || total == before);
    total = before;
    EXPECT_EQ(Nolix_ASN1_SizeExplicitPrimitive(&value, &total, &plan), wrapped) << length;
  }
}

TEST(Encoding, IntegersAreMinimal) {
  const struct {
    int value;
    const char* contents;
  } numbers[] = {{0, "00"},
                 {127, "7F"},
                 {128, "00 80"},
                 {-128, "80"},
                 {-129, "FF 7F"},
                 {8388608, "00 80 00 00"},
                 {INT_MAX, "7F FF FF FF"},
                 {INT_MIN, "80 00 00 00"}};
  for (const auto& [value, contents] : numbers) {
    EXPECT_EQ(encoded<slot::Integer>(value), element(0x02, {hex(contents)}));
  }

  // The same octets are read as a signed and as an unsigned number. FF FF 80 is -128 when signed
  // and shrinks to 80; unsigned it is a large positive number and gains a leading zero to stay so.
  // Only leading octets may go: 00 05 00 keeps its last zero.
  const struct {
    const char *given, *asSigned, *asUnsigned;
  } octets[] = {{"00 00 01", "01", "01"},          {"00 00", "00", "00"},
                {"00 00 80", "00 80", "00 80"},    {"80", "80", "00 80"},
                {"FF FF 80", "80", "00 FF FF 80"}, {"FF 7F", "FF 7F", "00 FF 7F"},
                {"00 05 00", "05 00", "05 00"}};
  for (const auto& [given, asSigned, asUnsigned] : octets) {
    EXPECT_EQ(encodedOctets<slot::BigInteger>(hex(given)), element(0x02, {hex(asSigned)}));
    EXPECT_EQ(encodedOctets<slot::UnsignedBigInteger>(hex(given)), element(0x02, {hex(asUnsigned)}));
  }
  // No octets at all are no number, not zero, since an INTEGER needs at least one content octet.
  const Nolix_ByteString empty{};
  expectNoEncoding<slot::BigInteger>(&empty);
  expectNoEncoding<slot::UnsignedBigInteger>(&empty);
}

// The first octet of the contents counts the unused bits. Nine bits of 60 7F are 011000000,
// written as 07 60 00 with the leftover ones cleared. As named bits the trailing zeros go as well,
// which leaves 011, or 05 60. Sixteen zeros leave no named bits, hence the lone 00.
TEST(Encoding, BitStringsLoseUnusedBitsAndNamedOnesTrailingZeros) {
  const struct {
    int bits;
    const char *data, *plain, *named;
  } cases[] = {{0, "", "00", "00"},
               {12, "FF FF", "04 FF F0", "04 FF F0"},
               {9, "60 7F", "07 60 00", "05 60"},
               {16, "00 00", "00 00 00", "00"},
               {17, "01 00 00", "07 01 00 00", "00 01"}};
  for (const auto& [bits, data, plain, named] : cases) {
    Bytes octets = hex(data);
    const Nolix_BitString value{bits, octets.data()};
    EXPECT_EQ(encoded<slot::BitString>(&value), element(0x03, {hex(plain)}));
    EXPECT_EQ(encoded<slot::NamedBitString>(&value), element(0x03, {hex(named)}));
  }
}

TEST(Encoding, AnIdentifierIsWrittenOnlyIfItWouldReadBack) {
  EXPECT_EQ((encoded<slot::ObjectIdentifier>(&objectIdentifier<2, 999, 0, 128>)), hex("06 05 88 37 00 81 00"));
  EXPECT_EQ((encoded<slot::ObjectIdentifier>(&objectIdentifier<2, 4294967215>)), hex("06 05 8F FF FF FF 7F"));
  for (const Nolix_ObjectIdentifier& value : {Nolix_ObjectIdentifier{}, objectIdentifier<1>, objectIdentifier<3, 1>,
                                              objectIdentifier<1, 40>, objectIdentifier<2, 4294967216>}) {
    expectNoEncoding<slot::ObjectIdentifier>(&value);
  }
}

TEST(Encoding, APreEncodedValueIsExactlyOneElement) {
  const struct {
    const char* element;
    Nolix_Result inBer;
  } cases[] = {
      {"", Nolix_ErrInvalid},
      {"05 00 05 00", Nolix_ErrInvalid},
      {"30 80 02 01 05", Nolix_ErrInvalid},
      {"1F 01 00", Nolix_ErrInvalid},  // the high-tag-number form, which no reader takes
      {"BF 80 00 00", Nolix_ErrInvalid},
      {"30 80 02 01 05 00 00", Nolix_OK},
      {"04 81 01 FF", Nolix_OK},
  };
  // DER refuses every row. BER accepts just the last two, a closed indefinite length and a length
  // in more octets than needed. An accepted value adds its own length to the total and gets no
  // further header.
  for (const auto& [digits, inBer] : cases) {
    const Bytes octets = hex(digits);
    const Nolix_ByteString value = cursorOver(octets);
    Nolix_ASN1_LengthPlan plan;
    int total = 0;
    EXPECT_EQ(Nolix_ASN1_SizeAnyDER(&value, &total, &plan), Nolix_ErrInvalid) << digits;
    EXPECT_EQ(Nolix_ASN1_SizeAnyBER(&value, &total, &plan), inBer) << digits;
    EXPECT_EQ(total, inBer == Nolix_OK ? value.length : 0);
  }
  const Nolix_ByteString empty{};
  expectNoEncoding<slot::Any>(&empty);
}

// Each collect starts a new list and plans it for the plain and the wrapped form together, so a
// test can use the fixture for several sets in a row. The plan covers only the elements given to
// collect.
class SetOf : public testing::Test {
 protected:
  void collect(const std::vector<Bytes>& elements) {
    const int noScratch = 0;
    Nolix_ByteString scratch;
    ASSERT_EQ(Nolix_ASN1_ElementListCreate(pool_, &noScratch, &list_, &scratch), Nolix_OK);
    int contents = 0;
    for (const Bytes& octets : elements) {
      const Nolix_ByteString view = cursorOver(octets);
      ASSERT_EQ(Nolix_ASN1_ElementListAdd(pool_, &view, list_), Nolix_OK);
      contents += view.length;
    }
    // The sum of the elements goes in as the content length and is overwritten with the full
    // total, which is not needed afterwards because the plan holds both totals.
    ASSERT_EQ(Nolix_ASN1_SizeExplicitConstructedDER(contents, &contents, &plan_), Nolix_OK);
  }

  TestPool pool_;
  Nolix_ASN1_ElementList* list_ = nullptr;
  Nolix_ASN1_LengthPlan plan_{};
};

Bytes joined(const std::vector<Bytes>& parts) {
  Bytes whole;
  for (const Bytes& part : parts) whole.insert(whole.end(), part.begin(), part.end());
  return whole;
}

TEST_F(SetOf, IsWrittenSortedOrAsCollected) {
  // The fixed seed gives the same numbers on each run. Contents are at most two equal octets,
  // which allows only 513 different elements, so the set of 1000 is certain to contain duplicates,
  // and these must all be written.
  std::mt19937 random(1);
  for (const int count : {0, 1, 2, 3, 16, 17, 100, 1000}) {
    std::vector<Bytes> elements(count);
    for (Bytes& octets : elements) octets = element(0x04, {Bytes(random() % 3, static_cast<uint8_t>(random()))});
    collect(elements);
    std::vector<Bytes> ascending = elements;
    // Vectors of octets compare as unsigned numbers from the first octet on, which is the order
    // DER asks for.
    std::sort(ascending.begin(), ascending.end());

    EXPECT_EQ(written(plan_.total, [&](auto* cursor) { return Nolix_ASN1_EncodeSetOfDER(list_, &plan_, cursor); }),
              setOf({joined(ascending)}));
    EXPECT_EQ(written(plan_.outerTotal,
                      [&](auto* cursor) { return Nolix_ASN1_EncodeExplicitSetOfDER(3, list_, &plan_, cursor); }),
              element(0xA3, {setOf({joined(ascending)})}));
    // An implicit tag takes the place of the SET identifier, so the plain total is enough, whereas
    // the explicit form above needs the outer one.
    EXPECT_EQ(
        written(plan_.total, [&](auto* cursor) { return Nolix_ASN1_EncodeImplicitSetOfDER(2, list_, &plan_, cursor); }),
        element(0xA2, {joined(ascending)}));
    EXPECT_EQ(written(plan_.total, [&](auto* cursor) { return Nolix_ASN1_EncodeSetOfBER(list_, &plan_, cursor); }),
              setOf({joined(elements)}));
    EXPECT_EQ(
        written(plan_.total, [&](auto* cursor) { return Nolix_ASN1_EncodeImplicitSetOfBER(1, list_, &plan_, cursor); }),
        element(0xA1, {joined(elements)}));
  }
}

// A stranger's token decides how long a SET OF is. Elements that come in order are the worst case of a sort by an
// unbalanced tree, which would compare these some eight billion times.
TEST_F(SetOf, SortsALongSetInStepWithItsLength) {
  constexpr int kCount = 1 << 17;
  std::vector<Bytes> elements(kCount);
  for (int i = 0; i < kCount; ++i) {
    // The index is stored with its highest octet first, so counting upwards is also ascending
    // octet order, and the input itself serves as the expected result.
    elements[i] =
        element(0x04, {{static_cast<uint8_t>(i >> 16), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)}});
  }
  collect(elements);
  EXPECT_EQ(written(plan_.total, [&](auto* cursor) { return Nolix_ASN1_EncodeSetOfDER(list_, &plan_, cursor); }),
            setOf({joined(elements)}));
}

TEST_F(SetOf, RefusesAnEntryThatIsNoElementBeforeWritingAnything) {
  const std::vector<Bytes> elements{hex("05 00")};
  const Bytes oneOctet = hex("05");
  for (const Nolix_ByteString entry : {cursorOver(oneOctet), Nolix_ByteString{2, nullptr}}) {
    collect(elements);
    // The bad entry is added after planning, so the plan covers only 05 00 and its header, four
    // octets. One entry is too short to be an element, the other claims two octets but has no
    // data.
    ASSERT_EQ(Nolix_ASN1_ElementListAdd(pool_, &entry, list_), Nolix_OK);
    Bytes buffer(plan_.total);
    Nolix_ByteString cursor = cursorOver(buffer);
    EXPECT_EQ(Nolix_ASN1_EncodeSetOfDER(list_, &plan_, &cursor), Nolix_ErrInvalid);
    EXPECT_EQ(Nolix_ASN1_EncodeSetOfBER(list_, &plan_, &cursor), Nolix_ErrInvalid);
    EXPECT_EQ(bytesOf(cursor), Bytes(plan_.total));
    // With one octet less the answer changes to a lack of room, so the room is checked before the
    // entries are.
    --cursor.length;
    EXPECT_EQ(Nolix_ASN1_EncodeSetOfDER(list_, &plan_, &cursor), Nolix_ErrNoRoom);
    EXPECT_EQ(Nolix_ASN1_EncodeSetOfBER(list_, &plan_, &cursor), Nolix_ErrNoRoom);
  }
}

// The header announces the planned contents, so the sorted ones take that room whatever the entries add up to.
TEST_F(SetOf, SortedContentsTakeThePlannedRoom) {
  const std::vector<Bytes> elements{hex("04 01 02"), hex("02 01 05")};
  collect(elements);
  Nolix_ASN1_LengthPlan plan = plan_;
  // The two elements take 6 octets, but 8 are planned. The writer has to use up all 8, or whatever
  // is written next would land inside the length already announced. The element with tag 02 moves
  // to the front and the last two octets are zero.
  plan.contentLength = 8;
  Bytes buffer(plan.contentLength);
  Nolix_ByteString cursor = cursorOver(buffer);
  EXPECT_EQ(Nolix_ASN1_WriteSetOfSorted(list_, &plan, &cursor), Nolix_OK);
  EXPECT_EQ(cursor.length, 0);
  EXPECT_EQ(buffer, hex("02 01 05 04 01 02 00 00"));
}

}  // namespace

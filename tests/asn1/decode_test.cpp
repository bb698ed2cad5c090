/*
 * Feeds hexadecimal elements to the DER and BER decoders and checks status, value and cursor. Most
 * tests go through the fixture's run, which builds the cursor, calls the decoder with the pool and
 * verifies that the input was either consumed whole or left alone. Tests that need several
 * elements under one cursor, or a lower-level reader, build the cursor themselves. Two failures
 * are kept apart throughout: absent, when the element is not the one asked for, and malformed,
 * when its encoding is broken.
 */
#include "asn1/decode.h"

#include <climits>

#include "tests/support/pool.h"

namespace {

template <typename Value>
struct Outcome {
  Nolix_Result status;
  Value value;
};

// Decoded values may point into the input, so the fixture keeps the octets in a member until the
// next run replaces them. A test must therefore finish with such a value before it calls run
// again.
class Decoding : public testing::Test {
 protected:
  // A decoder consumes the whole input, or fails and leaves the cursor alone.
  template <typename Value>
  Outcome<Value> run(Nolix_Result (*decoder)(Nolix_Pool*, Nolix_ByteString*, Value*), Bytes input, Value value = {}) {
    // The value is passed in as well as out: named bit strings read their capacity from it, and
    // other tests preset it to see that the decoder really overwrites it.
    return check<Value>(std::move(input), value, [&](auto... rest) { return decoder(pool_, rest...); });
  }

  template <typename Value>
  Outcome<Value> run(Nolix_Result (*decoder)(Nolix_Pool*, uint8_t, Nolix_ByteString*, Value*), uint8_t n, Bytes input) {
    // This overload serves the tagged decoders, which take the tag number between the pool and the
    // cursor.
    return check<Value>(std::move(input), {}, [&](auto... rest) { return decoder(pool_, n, rest...); });
  }

  TestPool pool_;

 private:
  template <typename Value>
  Outcome<Value> check(Bytes input, Value value, auto decoder) {
    input_ = std::move(input);
    Nolix_ByteString cursor = cursorOver(input_);
    const Nolix_Result status = decoder(&cursor, &value);
    // On success nothing may remain, so an input with octets behind the element would fail here.
    // On failure all the octets must still be there, which lets a caller try another type at the
    // same place.
    EXPECT_EQ(bytesOf(cursor), status == Nolix_OK ? Bytes() : input_);
    return {status, value};
  }

  Bytes input_;
};

// Rounds up to whole octets, so 12 bits give two octets and 0 bits give none.
Bytes bitsOf(const Nolix_BitString& bits) { return {bits.data, bits.data + (bits.bitLength + 7) / 8}; }

TEST_F(Decoding, DerRefusesTheLengthsThatOnlyBerAllows) {
  const struct {
    const char* why;
    Bytes element;
  } cases[] = {
      {"long form below 128", hex("04 81 01 AA")},
      {"leading zero", join({hex("04 82 00 80"), Bytes(128)})},
      {"more than four length octets", hex("04 86 00 00 00 00 00 01 AA")},
      {"indefinite", hex("30 80 05 00 30 80 00 00 04 02 00 00 00 00")},
  };
  for (const auto& [why, element] : cases) {
    // The value is the whole element with its identifier, length and any end-of-contents, which is
    // why it is compared with the complete input.
    EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeAnyBER, element).value), element) << why;
    EXPECT_EQ(run(Nolix_ASN1_DecodeAnyDER, element).status, Nolix_ErrMalformed) << why;
  }
}

TEST(IndefiniteLength, IsMeasuredOnlyInBerAndOnlyWhereItStands) {
  const Bytes indefinite = hex("30 80 05 00 00 00");
  const Bytes definite = hex("30 02 05 00");
  uint32_t lengthOctets = 0, contentLength = 0;
  const auto scan = [&](Mode mode, const Bytes& element) {
    const Nolix_ByteString cursor = cursorOver(element);
    return Nolix_ASN1_ScanIndefiniteLength(mode, &cursor, &lengthOctets, &contentLength);
  };
  EXPECT_EQ(scan(Mode::DER, indefinite), Nolix_ErrMalformed);
  EXPECT_EQ(scan(Mode::BER, definite), Nolix_ErrMalformed);
  // The refused scans must not have touched their outputs, which still hold the initial zeros.
  EXPECT_EQ(lengthOctets + contentLength, 0U);
  EXPECT_EQ(scan(Mode::BER, indefinite), Nolix_OK);
  // The length octet is the single 80. The content length of 4 takes in the closing zeros: 05 00
  // and 00 00. With the identifier that makes the six octets of the element.
  EXPECT_EQ(lengthOctets, 1U);
  EXPECT_EQ(contentLength, 4U);
}

TEST_F(Decoding, NoModeReadsPastTheInput) {
  // Some lengths are aimed at the arithmetic. 7F FF FF FF is INT_MAX, so adding the header to it
  // would overflow an int. The five octets 01 00 00 00 01 would become 1 if cut to 32 bits, and
  // one octet does follow. Others lack an end-of-contents, as in 30 80 30 80 00 00, where the
  // zeros close only the inner element, or give a primitive element an indefinite length.
  for (const char* element : {"04", "04 02 AA", "04 82 01", "04 84 FF FF FF FF AA", "04 84 7F FF FF FF AA",
                              "04 85 01 00 00 00 01 AA", "04 FF", "04 80 04 01 41 00 00", "30 80", "30 80 02 01 05",
                              "30 80 02 01 05 00", "30 80 30 80 00 00", "30 80 04 80 00 00 00 00", "1F 01 00"}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeAnyBER, hex(element)).status, Nolix_ErrMalformed) << element;
    EXPECT_EQ(run(Nolix_ASN1_DecodeAnyDER, hex(element)).status, Nolix_ErrMalformed) << element;
  }
  // An input that has already ended is absent rather than malformed.
  EXPECT_EQ(run(Nolix_ASN1_DecodeAnyBER, {}).status, Nolix_ErrAbsent);
}

TEST_F(Decoding, NestingEndsAtSixtyFourLevels) {
  Bytes open = hex("04 01 41");
  Bytes definite = open;
  // Each pass wraps both elements in one more constructed level around the same primitive string.
  // Only the last two passes are checked: 64 levels are accepted and 65 refused, for indefinite
  // and definite lengths alike, so that input cannot drive the nesting without bound.
  for (int depth = 1; depth <= 65; ++depth) {
    open = indefinite(0x24, {open});
    definite = element(0x24, {definite});
    if (depth < 64) continue;
    const Nolix_Result expected = depth == 64 ? Nolix_OK : Nolix_ErrMalformed;
    EXPECT_EQ(run(Nolix_ASN1_DecodeAnyBER, open).status, expected);
    EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringBER, open).status, expected);
    EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringBER, definite).status, expected);
  }
}

TEST_F(Decoding, SequenceGivesItsComponentsWithoutEndOfContents) {
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeSequenceBER, hex("30 80 02 01 05 00 00")).value), hex("02 01 05"));
  // With a definite length, zeros inside the contents are ordinary contents and must not be cut
  // off as an end-of-contents.
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeSetDER, hex("31 02 00 00")).value), hex("00 00"));
  EXPECT_EQ(run(Nolix_ASN1_DecodeSequenceBER, hex("31 00")).status, Nolix_ErrAbsent);
}

// The reader wants exactly two octets, both zero, as all that is left. A third octet is refused
// too, and a refusal leaves the cursor where it was.
TEST(EndOfContents, AreTheTwoZerosThatEndTheInput) {
  const struct {
    const char* octets;
    Nolix_Result status;
  } cases[] = {{"00 00", Nolix_OK},
               {"", Nolix_ErrMalformed},
               {"00", Nolix_ErrMalformed},
               {"00 01", Nolix_ErrMalformed},
               {"00 00 00", Nolix_ErrMalformed}};
  for (const auto& [octets, status] : cases) {
    const Bytes input = hex(octets);
    Nolix_ByteString cursor = cursorOver(input);
    EXPECT_EQ(Nolix_ASN1_ReadEndOfContents(&cursor), status) << octets;
    EXPECT_EQ(cursor.length, status == Nolix_OK ? 0 : static_cast<int>(input.size())) << octets;
  }
}

TEST_F(Decoding, DerBooleansAreAllOnesOrZeroAndNullsAreEmpty) {
  EXPECT_EQ(run(Nolix_ASN1_DecodeBooleanDER, hex("01 01 FF")).value, 1);
  // BER takes any octet but zero as true, and the decoder hands out 1 for it rather than the octet
  // itself.
  EXPECT_EQ(run(Nolix_ASN1_DecodeBooleanBER, hex("01 01 02")).value, 1);
  // Starts from 1, since a decoder that forgot to store the false value would go unnoticed with
  // the default of zero.
  EXPECT_EQ(run(Nolix_ASN1_DecodeBooleanDER, hex("01 01 00"), uint8_t{1}).value, 0);
  EXPECT_EQ(run(Nolix_ASN1_DecodeBooleanDER, hex("01 01 01")).status, Nolix_ErrMalformed);
  EXPECT_EQ(run(Nolix_ASN1_DecodeBooleanBER, hex("01 02 FF FF")).status, Nolix_ErrMalformed);

  // One cursor runs through four elements: 05 00, then A1 02 05 00, then 82 00, then 05 01 00.
  // Each call must stop exactly at the end of its own element for the next to find its tag. The
  // last NULL has a content octet, which even BER does not allow.
  const Bytes nulls = hex("05 00 A1 02 05 00 82 00 05 01 00");
  Nolix_ByteString cursor = cursorOver(nulls);
  EXPECT_EQ(Nolix_ASN1_DecodeNullDER(pool_, &cursor), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_DecodeExplicitNullDER(pool_, 1, &cursor), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_DecodeImplicitNullBER(pool_, 2, &cursor), Nolix_OK);
  EXPECT_EQ(Nolix_ASN1_DecodeNullBER(pool_, &cursor), Nolix_ErrMalformed);
}

TEST_F(Decoding, IntegersAreMinimalInBothModes) {
  const struct {
    const char* contents;
    int value;
  } numbers[] = {
      {"00", 0}, {"FF", -1}, {"00 80", 128}, {"FF 7F", -129}, {"7F FF FF FF", INT_MAX}, {"80 00 00 00", INT_MIN}};
  for (const auto& [contents, value] : numbers) {
    // The outputs start at 7, a value that no row expects, so an untouched output shows up.
    EXPECT_EQ(run(Nolix_ASN1_DecodeIntegerDER, element(0x02, {hex(contents)}), 7).value, value);
    EXPECT_EQ(run(Nolix_ASN1_DecodeEnumeratedBER, element(0x0A, {hex(contents)}), 7).value, value);
    EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeBigIntegerDER, element(0x02, {hex(contents)})).value), hex(contents));
  }
  // These have no contents, or a first octet that only repeats the sign: in 00 7F and FF 80 the
  // first nine bits are equal, so the first octet could be dropped. In 00 80 it could not, because
  // 80 alone would be negative.
  for (const char* padded : {"02 00", "02 02 00 7F", "02 02 FF 80"}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeIntegerBER, hex(padded)).status, Nolix_ErrMalformed) << padded;
    EXPECT_EQ(run(Nolix_ASN1_DecodeBigIntegerBER, hex(padded)).status, Nolix_ErrMalformed) << padded;
  }
  // This is 2147483648, minimally encoded but one more than an int can hold.
  EXPECT_EQ(run(Nolix_ASN1_DecodeIntegerBER, hex("02 05 00 80 00 00 00")).status, Nolix_ErrMalformed);
  EXPECT_EQ(run(Nolix_ASN1_DecodeEnumeratedDER, hex("02 01 05")).status, Nolix_ErrAbsent);
  // The unsigned decoder drops the zero octet that only keeps the number positive, but leaves the
  // single 00 of the number zero. A negative number is refused.
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeUnsignedBigIntegerDER, hex("02 02 00 80")).value), hex("80"));
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeUnsignedBigIntegerDER, hex("02 01 00")).value), hex("00"));
  EXPECT_EQ(run(Nolix_ASN1_DecodeUnsignedBigIntegerBER, hex("02 01 80")).status, Nolix_ErrMalformed);
}

// The first subidentifier holds two arcs as 40 times the first plus the second, and everything
// from 80 up belongs to root 2. So 27 is 39 and gives 0.39, 28 is 40 and gives 1.0, and 81 00 is
// 128 and gives 2.48. Later groups carry seven bits per octet: 86 48 is 6 * 128 + 72, or 840.
TEST_F(Decoding, IdentifiersSplitTheirFirstSubidentifierAndRefuseBadGroups) {
  const struct {
    const char* contents;
    Arcs arcs;
  } cases[] = {{"27", {0, 39}}, {"28", {1, 0}},     {"2A 86 48", {1, 2, 840}},
               {"50", {2, 0}},  {"81 00", {2, 48}}, {"2A 81 80 00 8F FF FF FF 7F", {1, 2, 16384, 4294967295}}};
  for (const auto& [contents, arcs] : cases) {
    EXPECT_EQ(arcsOf(run(Nolix_ASN1_DecodeObjectIdentifierDER, element(0x06, {hex(contents)})).value), arcs);
  }
  const uint32_t blocks = pool_->blockCount;
  // Refused are empty contents, a last group without an end, a group padded with 80, and 90 80 80
  // 80 00, which is 2 to the power of 32 and one too many for an arc. The last case fails only
  // after thirty good octets, so room taken for many arcs would show in the block count below.
  for (const Bytes& contents :
       {hex(""), hex("2A 86"), hex("2A 80 01"), hex("2A 90 80 80 80 00"), join({repeat(hex("2A"), 30), hex("86")})}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeObjectIdentifierBER, element(0x06, {contents})).status, Nolix_ErrMalformed)
        << contents;
  }
  EXPECT_EQ(pool_->blockCount, blocks);
}

// Segments are joined bit by bit, not octet by octet. In the fourth row the first segment gives
// the four bits 1111 and the second gives 00001111; together they are F0 F0 with 12 bits. In the
// fifth row 101, seven ones and a final 1 make BF E0 with 11 bits. DER reports a constructed
// string as absent, because its identifier is not the primitive one.
TEST_F(Decoding, OnlyBerJoinsBitStringSegmentsOrLeavesUnusedBitsSet) {
  const struct {
    const char* element;
    int bits;
    const char* octets;
    Nolix_Result inDer;
  } cases[] = {
      {"03 01 00", 0, "", Nolix_OK},
      {"03 02 03 A8", 5, "A8", Nolix_OK},
      {"03 02 03 AC", 5, "AC", Nolix_ErrMalformed},
      {"23 80 03 02 04 FF 03 02 00 0F 00 00", 12, "F0 F0", Nolix_ErrAbsent},
      {"23 0E 03 02 05 A0 23 04 03 02 01 FE 03 02 07 80", 11, "BF E0", Nolix_ErrAbsent},
      {"23 0B 03 02 04 F0 03 01 00 03 02 00 0F", 12, "F0 F0", Nolix_ErrAbsent},
  };
  for (const auto& [element, bits, octets, inDer] : cases) {
    const auto [status, value] = run(Nolix_ASN1_DecodeBitStringBER, hex(element));
    ASSERT_EQ(status, Nolix_OK) << element;
    EXPECT_EQ(value.bitLength, bits);
    EXPECT_EQ(bitsOf(value), hex(octets));
    // This run replaces the stored input, so it has to come after the checks of the value.
    EXPECT_EQ(run(Nolix_ASN1_DecodeBitStringDER, hex(element)).status, inDer) << element;
  }
  // In order: no octet for the count of unused bits, an unused bit without any octet to hold it, a
  // count above 7, no segments, and a segment of another type.
  for (const char* element : {"03 00", "03 01 01", "03 02 08 FF", "23 00", "23 03 04 01 00"}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeBitStringBER, hex(element)).status, Nolix_ErrMalformed) << element;
  }
}

TEST_F(Decoding, ABitCountThatDoesNotFitAnIntIsMalformed) {
  uint8_t unusedBitsOctet = 0;
  // The contents are 2^28 + 1 octets, one of which counts the unused bits. The other 2^28 hold
  // 2^31 bits, one more than INT_MAX. Only a single octet really exists behind the pointer, so the
  // size has to be refused before the bits are looked at.
  const Nolix_ASN1_TLVHeader header{0x03, 0, 5, (1U << 28) + 1, &unusedBitsOctet};
  Nolix_BitString bits;
  EXPECT_EQ(Nolix_ASN1_CheckBitStringContents(Mode::BER, &header, &bits), Nolix_ErrMalformed);
}

TEST_F(Decoding, NamedBitsFillTheCallersCapacity) {
  // The bit length going in is the capacity, here nine bits, and the result is filled with zeros
  // to that length. One encoded bit therefore comes back as nine bits in 80 00.
  const Nolix_BitString nine{9, nullptr};
  const Nolix_BitString value = run(Nolix_ASN1_DecodeNamedBitStringDER, hex("03 02 07 80"), nine).value;
  EXPECT_EQ(value.bitLength, 9);
  EXPECT_EQ(bitsOf(value), hex("80 00"));
  // Six unused bits leave the two bits 10. DER refuses the trailing zero, whereas BER lets it
  // pass.
  EXPECT_EQ(run(Nolix_ASN1_DecodeNamedBitStringDER, hex("03 02 06 80"), nine).status, Nolix_ErrMalformed);
  EXPECT_EQ(run(Nolix_ASN1_DecodeNamedBitStringBER, hex("03 02 06 80"), nine).status, Nolix_OK);
  // The contents hold ten bits and the tenth is set, so they cannot fit into nine.
  EXPECT_EQ(run(Nolix_ASN1_DecodeNamedBitStringBER, hex("03 03 06 80 40"), nine).status, Nolix_ErrMalformed);

  const Nolix_BitString none = run(Nolix_ASN1_DecodeNamedBitStringDER, hex("03 01 00"), nine).value;
  EXPECT_EQ(none.bitLength, 9);
  EXPECT_EQ(bitsOf(none), hex("00 00"));
  // With a capacity of zero an empty string still decodes and has no data, while a single bit is
  // already too much.
  const Outcome<Nolix_BitString> noRoom = run(Nolix_ASN1_DecodeNamedBitStringDER, hex("03 01 00"), Nolix_BitString{});
  EXPECT_EQ(noRoom.status, Nolix_OK);
  EXPECT_EQ(noRoom.value.data, nullptr);
  EXPECT_EQ(run(Nolix_ASN1_DecodeNamedBitStringDER, hex("03 02 07 80"), Nolix_BitString{}).status, Nolix_ErrMalformed);
}

TEST_F(Decoding, StringSegmentsAreJoined) {
  // Whatever type the outer string has, its segments carry the OCTET STRING tag. The 13 content
  // octets are "AB", a nested indefinite string with "C", and an empty segment.
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeIA5StringBER, hex("36 0D 04 02 41 42 24 80 04 01 43 00 00 04 00")).value),
            ascii("ABC"));
  // An empty primitive string has no octets to point at; an empty joined one keeps the block it was joined in.
  uint8_t stale = 0;
  // The value starts with a stale pointer to prove that decoding an empty string clears it.
  EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringBER, hex("04 00"), {1, &stale}).value.data, nullptr);
  const Outcome<Nolix_ByteString> none = run(Nolix_ASN1_DecodeOctetStringBER, hex("24 80 00 00"));
  EXPECT_EQ(none.status, Nolix_OK);
  EXPECT_EQ(none.value.length, 0);
  EXPECT_NE(none.value.data, nullptr);
  EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringDER, hex("24 03 04 01 41")).status, Nolix_ErrAbsent);
  // These fail for having no segments, a segment of another type, an end-of-contents inside a
  // definite length, and a segment that runs past the outer element.
  for (const char* element : {"24 00", "24 03 16 01 41", "24 05 04 01 41 00 00", "24 03 04 02 41"}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringBER, hex(element)).status, Nolix_ErrMalformed) << element;
  }
  // Contents too long for a slot, so that a joining block kept after the failure would show.
  const Bytes octets = join({hex("24 80 04 20"), Bytes(32), hex("05 00 00 00")});
  const Bytes bits = join({hex("23 80 03 21 00"), Bytes(32), hex("04 00 00 00")});
  EXPECT_EQ(run(Nolix_ASN1_DecodeOctetStringBER, octets).status, Nolix_ErrMalformed);
  EXPECT_EQ(run(Nolix_ASN1_DecodeBitStringBER, bits).status, Nolix_ErrMalformed);
  EXPECT_EQ(pool_->blockCount, 0U);
}

TEST_F(Decoding, TheJoinersStopAtTheEndOfTheRoom) {
  const Bytes octets = hex("24 04 04 02 41 42");
  const Bytes bits = hex("23 05 03 03 07 FF 80");
  Bytes target(1);
  Nolix_ByteString cursor = cursorOver(octets);
  // The room counts octets for octet strings and bits for bit strings. Two octets do not fit into
  // a room of one, and below, the nine bits of FF 80 do not fit into a room of eight.
  Nolix_ASN1_JoinState join{1, target.data()};
  EXPECT_EQ(Nolix_ASN1_ReadConstructedOctetString(Mode::BER, pool_, &cursor, &join), Nolix_ErrMalformed);
  cursor = cursorOver(bits);
  join.room = 8;
  EXPECT_EQ(Nolix_ASN1_ReadConstructedBitString(Mode::BER, pool_, &cursor, &join), Nolix_ErrMalformed);
}

// A wrong outer tag means that the element is absent, since it may belong to something else. Once
// the outer tag matches, a wrong or missing inner element is malformed.
TEST_F(Decoding, AnExplicitTagHoldsOneElementOfTheInnerType) {
  const struct {
    const char* why;
    const char* element;
    Nolix_Result inDer, inBer;
  } cases[] = {
      {"plain", "A0 03 02 01 05", Nolix_OK, Nolix_OK},
      {"only the inner tag number counts", "A0 03 22 01 05", Nolix_OK, Nolix_OK},
      {"indefinite", "A0 80 02 01 05 00 00", Nolix_ErrMalformed, Nolix_OK},
      {"two octets behind the value", "A0 05 02 01 05 FF FF", Nolix_ErrMalformed, Nolix_OK},
      {"one octet behind the value", "A0 04 02 01 05 FF", Nolix_ErrMalformed, Nolix_ErrMalformed},
      {"a second element", "A0 80 02 01 05 05 00 00 00", Nolix_ErrMalformed, Nolix_ErrMalformed},
      {"another inner type", "A0 03 0A 01 05", Nolix_ErrMalformed, Nolix_ErrMalformed},
      {"empty", "A0 00", Nolix_ErrMalformed, Nolix_ErrMalformed},
      {"another tag", "A1 03 02 01 05", Nolix_ErrAbsent, Nolix_ErrAbsent},
  };
  for (const auto& [why, element, inDer, inBer] : cases) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeExplicitIntegerDER, 0, hex(element)).status, inDer) << why;
    EXPECT_EQ(run(Nolix_ASN1_DecodeExplicitIntegerBER, 0, hex(element)).status, inBer) << why;
  }
  // The result is the inner element alone, without the wrapper and its end-of-contents.
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeExplicitAnyBER, 0, hex("A0 80 04 01 41 00 00")).value), hex("04 01 41"));
  for (const char* element : {"A0 00", "A0 03 1F 01 00"}) {
    EXPECT_EQ(run(Nolix_ASN1_DecodeExplicitAnyDER, 0, hex(element)).status, Nolix_ErrMalformed) << element;
  }
  // Number 31 does not fit the one-octet identifier, where it marks the long form. The empty input
  // would otherwise be absent, so the result shows that the number is checked first.
  EXPECT_EQ(run(Nolix_ASN1_DecodeExplicitAnyDER, 31, {}).status, Nolix_ErrInvalid);
}

// The identifier keeps the constructed bit of the type it replaces. A1 is thus right for a
// segmented string but not for an INTEGER, which would be 81, and 80 does not do for a SEQUENCE,
// which needs A0. Number 30 gives BE, the highest identifier in this form.
TEST_F(Decoding, AnImplicitTagReplacesTheIdentifierAndKeepsItsForm) {
  const Bytes segments = hex("A1 06 04 01 41 04 01 42");
  EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeImplicitOctetStringBER, 1, segments).value), ascii("AB"));
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitOctetStringDER, 1, segments).status, Nolix_ErrAbsent);
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitIntegerBER, 1, hex("A1 01 05")).status, Nolix_ErrAbsent);
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitSequenceBER, 0, hex("80 00")).status, Nolix_ErrAbsent);
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitSequenceDER, 30, hex("BE 00")).status, Nolix_OK);
  // A value of any type may be primitive or constructed, so 82 and A2 both match, and the
  // identifier stays part of the result. C2 has the same number in another class and is absent.
  for (const char* element : {"82 01 00", "A2 00"}) {
    EXPECT_EQ(bytesOf(run(Nolix_ASN1_DecodeImplicitAnyDER, 2, hex(element)).value), hex(element));
  }
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitAnyBER, 2, hex("C2 00")).status, Nolix_ErrAbsent);
  EXPECT_EQ(run(Nolix_ASN1_DecodeImplicitAnyBER, 31, {}).status, Nolix_ErrInvalid);
}

}  // namespace

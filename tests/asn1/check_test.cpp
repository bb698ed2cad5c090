/*
 * Tries the ASN.1 value checks on accepted and refused samples. Most samples are short character
 * strings handed to one helper, which turns them into a cursor and compares the check's result
 * with the expected verdict. Identifiers, a negative length and the numbering of the time forms do
 * not fit that helper and are tested directly. The tests share no state.
 */
#include "asn1/check.h"

#include "tests/support/pool.h"

namespace {

// The octets are held in a local so that the view taken over them stays valid while the check
// runs. The sample is streamed into a failure, since the line number alone would not tell which
// one of a list went wrong.
void expectVerdicts(auto check, std::initializer_list<const char*> good, std::initializer_list<const char*> bad) {
  const auto verdict = [&](const char* characters) {
    const Bytes octets = ascii(characters);
    const Nolix_ByteString text = cursorOver(octets);
    return check(&text);
  };
  for (const char* text : good) EXPECT_EQ(verdict(text), Nolix_OK) << text;
  for (const char* text : bad) EXPECT_EQ(verdict(text), Nolix_ErrInvalid) << text;
}

TEST(Checks, UtcTimeHasFourLayouts) {
  // Refused samples sit just past a limit: +2359 passes, while +2400 and +0060 fail. The sign is
  // probed with '*', the character right before '+' in ASCII, and one sample has the letter O in
  // place of a zero.
  expectVerdicts(
      Nolix_ASN1_CheckUTCTime, {"0002291200Z", "991231235959Z", "2404301200+2359", "240101120000-0900"},
      {"", "0102291200Z", "2404311200Z", "2413011200Z", "2400011200Z", "2401001200Z", "2401012400Z", "2401011260Z",
       "240101120060Z", "2401011200+2400", "2401011200+0060", "240101120000", "24010112000Z", "2401011200ZZ",
       "2401011200X", "2401011200*0900", "2401011200+09", "240101120000+09000", "24O1011200Z"});
  // A colon directly follows '9' in ASCII, so "+0:00" catches a digit test whose upper bound is
  // one too high.
  expectVerdicts(Nolix_ASN1_CheckUTCTime, {"0402291200Z", "2401311200Z"},
                 {"0402301200Z", "2401321200Z", "2401011200+0:00"});
}

TEST(Checks, GeneralizedTimeIsEncodedInZuluOnly) {
  expectVerdicts(Nolix_ASN1_CheckGeneralizedTime,
                 {"20000229120000Z", "19000229120000Z", "202301011200Z", "20230101120000.5Z", "20230101120000.Z",
                  "202301011200Z??Z"},
                 {"", "20230101", "20230229120000Z", "20230101120000.50Z", "20230101120000,5Z", "20230101120000.5xZ",
                  "202301011200", "2023010112000Z", "20230101120000", "20230101120000+0900", "202301011200+0900",
                  "202301011200x"});
}

TEST(Checks, EveryFormOfGeneralizedTimeHasItsOwnCheck) {
  // The checks of forms with seconds take the encoding mode as well, because fractions differ: DER
  // refuses the trailing zero of ".50", while BER accepts ",50". Binding the mode here gives them
  // the one-argument shape that the helper calls.
  const auto in = [](Mode mode, auto check) { return [=](const Nolix_ByteString* text) { return check(mode, text); }; };
  expectVerdicts(Nolix_ASN1_CheckGeneralizedTimeLocalMinutes, {"202301011200", "202301011200??"},
                 {"20230101120", "202301011260"});
  expectVerdicts(in(Mode::DER, Nolix_ASN1_CheckGeneralizedTimeLocalSeconds), {"20230101120030", "20230101120000.05"},
                 {"2023010112000", "20230101120000.50"});
  expectVerdicts(in(Mode::BER, Nolix_ASN1_CheckGeneralizedTimeZuluSeconds), {"20230101120000,50Z"},
                 {"20230101120000", "20230101120000:5Z"});
  expectVerdicts(Nolix_ASN1_CheckGeneralizedTimeOffsetMinutes, {"202301011200-0930", "202301011200-0930??"},
                 {"202301011200+09", "202301011200"});
  expectVerdicts(in(Mode::DER, Nolix_ASN1_CheckGeneralizedTimeOffsetSeconds),
                 {"20230101120030+0900", "20230101120030.1-0900"},
                 {"20230101120030.10+0900", "20230101120030+09", "20230101120030+2400"});

  // The forms are numbered from 1 in the order of this list: local, Zulu and offset, each first
  // with minutes and then with seconds. "30.5" therefore gives 2 and "30.5-0900" gives 6.
  // Reordering the zones breaks the count.
  int expected = 0;
  for (const char* zone : {"", "30.5", "Z", "30Z", "+0900", "30.5-0900"}) {
    const Bytes octets = join({ascii("202301011200"), ascii(zone)});
    const Nolix_ByteString text = cursorOver(octets);
    int form = 0;
    EXPECT_EQ(Nolix_ASN1_GetGeneralizedTimeForm(&text, &form), Nolix_OK);
    EXPECT_EQ(form, ++expected);
  }
}

TEST(Checks, NumericStringsAllowSpacesAndAPreEncodedElementStandsAlone) {
  // Tab to carriage return, octets 9 to 13, count as spaces. Backspace is 8, just below that
  // range.
  expectVerdicts(Nolix_ASN1_CheckNumericString, {"", "12 34", "1\t\n\v\f\r2"}, {"12-34", "1\b", "\xB2"});
  const Nolix_ByteString negative{-1, nullptr};
  EXPECT_EQ(Nolix_ASN1_CheckNumericString(&negative), Nolix_ErrInvalid);
  expectVerdicts(Nolix_ASN1_CheckBigInteger, {"\x01"}, {""});
  // The escape \x01 ends before 'z', which is no hexadecimal digit, so the first sample is 04 01
  // 7A. Identifier DE has tag number 30 and passes; 1F and FF have 31 in the low five bits and
  // fail.
  expectVerdicts(Nolix_ASN1_CheckAny, {"\x04\x01z", "\xDE\x01z"},
                 {"", "\x04\x01zz", "\x04\x81\x01z", "\x1F\x01z", "\xFF\x01z"});
}

TEST(Checks, AnIdentifierNeedsTwoArcsUnderAKnownRoot) {
  // Under roots 0 and 1 the second arc ends at 39, so 0.39 passes and 1.40 fails, while 2.40 is
  // fine. The last refused value claims two arcs but has no array, which must be noticed before an
  // arc is read.
  for (const auto& good : {objectIdentifier<0, 39>, objectIdentifier<2, 40>}) {
    EXPECT_EQ(Nolix_ASN1_CheckObjectIdentifier(&good), Nolix_OK);
  }
  for (const auto& bad : {objectIdentifier<1>, objectIdentifier<1, 40>, objectIdentifier<3, 1>, {2, nullptr}}) {
    EXPECT_EQ(Nolix_ASN1_CheckObjectIdentifier(&bad), Nolix_ErrInvalid);
  }
}

}  // namespace

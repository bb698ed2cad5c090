/*
 * Tests a time in stages, from its length through date and minutes to the second and the fraction.
 * The length comes first because the later stages read digits at fixed offsets.
 */
#include "prandel/gen_time.h"

#include <algorithm>
#include <string_view>

#include "asn1/time_check.h"

namespace {

constexpr int kYearOfCenturyAt = sizeof "YY" - 1;
// `sizeof` counts the NUL, hence the `- 1`: "YYYYMMDD" takes 9, so the hour starts at 8.
constexpr int kHourAt = sizeof "YYYYMMDD" - 1;
constexpr int kSecondAt = sizeof "YYYYMMDDhhmm" - 1;
constexpr int kFractionAt = sizeof "YYYYMMDDhhmmss" - 1;

constexpr int kDecimalBase = 10;
constexpr int kCenturiesPerLeap = 4;

bool reads(const uint8_t* text, std::string_view expected) {
  return std::equal(expected.begin(), expected.end(), text);
}

int twoDigits(const uint8_t* text) { return (text[0] - '0') * kDecimalBase + (text[1] - '0'); }

// Nolix_ASN1_CheckDate grants a leap day to every fourth year, 2100 included.
bool isSkippedLeapDay(const uint8_t* text) {
  // For 21000229, 21 % 4 is 1, so the day is refused; for 20000229, 20 % 4 is 0 and it stands.
  return reads(text + kYearOfCenturyAt, "000229") && twoDigits(text) % kCenturiesPerLeap != 0;
}

bool hasRealSecond(const uint8_t* text) {
  if (Nolix_ASN1_CheckDigits(text + kSecondAt, kFractionAt - kSecondAt) != Nolix_OK) return false;
  const bool leapSecond = reads(text + kHourAt, "235960");
  return leapSecond || Nolix_ASN1_CheckSecond(twoDigits(text + kSecondAt)) == Nolix_OK;
}

bool isFraction(const uint8_t* text, int length) {
  return length > 1 && text[0] == '.' && Nolix_ASN1_CheckDigits(text + 1, length - 1) == Nolix_OK;
}

}  // namespace

bool isGenTime(const Nolix_ByteString& text) {
  // Without a fraction the length is 15, which gives 0; ".5" gives 2. A lone "." gives 1, which
  // `isFraction` refuses.
  const int fractionLength = text.length - kFractionAt - 1;
  return fractionLength >= 0 && Nolix_ASN1_CheckGeneralizedTimeZuluMinutes(&text) == Nolix_OK &&
         !isSkippedLeapDay(text.data) && hasRealSecond(text.data) &&
         (fractionLength == 0 || isFraction(text.data + kFractionAt, fractionLength));
}

#include "asn1/time_check.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFieldDigits = 2;
constexpr int kUTCYearDigits = 2;
constexpr int kFullYearDigits = 4;
constexpr int kMinutesLength = sizeof "YYYYMMDDhhmm" - 1;
constexpr int kOffsetLength = sizeof "+hhmm" - 1;

constexpr unsigned kDecimalBase = 10;
constexpr unsigned kHoursPerDay = 24;
constexpr unsigned kMinutesPerHour = 60;
constexpr unsigned kSecondsPerMinute = 60;
constexpr unsigned kFebruary = 2;
constexpr int kYearsPerLeap = 4;
constexpr uint8_t kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

char charAt(const Nolix_ByteString& text, int index) {
  return index >= 0 && index < text.length ? static_cast<char>(text.data[index]) : '\0';
}

Nolix_Result takeNumber(Nolix_ByteString* text, int digits, unsigned* out) {
  NOLIX_TRY(validIf(text->length >= digits));
  NOLIX_TRY(Nolix_ASN1_CheckDigits(text->data, digits));
  *out = 0;
  for (int i = 0; i < digits; ++i) *out = *out * kDecimalBase + (text->data[i] - '0');
  advance(text, digits);
  return Nolix_OK;
}

Nolix_Result takeField(Nolix_ByteString* text, Nolix_Result (*check)(unsigned)) {
  unsigned value;
  NOLIX_TRY(takeNumber(text, kFieldDigits, &value));
  return check(value);
}

// hhmm
Nolix_Result takeClock(Nolix_ByteString* text) {
  NOLIX_TRY(takeField(text, Nolix_ASN1_CheckHour));
  return takeField(text, Nolix_ASN1_CheckMinute);
}

// [YY]YYMMDDhhmm
Nolix_Result takeUpToMinutes(Nolix_ByteString* text, int yearDigits) {
  unsigned year;
  unsigned month;
  unsigned day;
  NOLIX_TRY(takeNumber(text, yearDigits, &year));
  NOLIX_TRY(takeNumber(text, kFieldDigits, &month));
  NOLIX_TRY(takeNumber(text, kFieldDigits, &day));
  NOLIX_TRY(Nolix_ASN1_CheckDate(static_cast<int>(year), month, day));
  return takeClock(text);
}

// +hhmm | -hhmm
Nolix_Result takeOffset(Nolix_ByteString* text) {
  NOLIX_TRY(Nolix_ASN1_CheckSign(charAt(*text, 0)));
  advance(text, 1);
  return takeClock(text);
}

// YYYYMMDDhhmmss[.fraction], up to the last `zoneLength` characters. A decimal mark may stand without digits.
Nolix_Result takeUpToZone(Mode mode, Nolix_ByteString* text, int zoneLength) {
  NOLIX_TRY(takeUpToMinutes(text, kFullYearDigits));
  NOLIX_TRY(takeField(text, Nolix_ASN1_CheckSecond));
  const int fraction = text->length - zoneLength;
  if (fraction <= 0) return validIf(fraction == 0);
  const char mark = charAt(*text, 0);
  NOLIX_TRY(
      validIf(mode == Mode::DER ? mark == '.' && charAt(*text, fraction - 1) != '0' : mark == '.' || mark == ','));
  NOLIX_TRY(Nolix_ASN1_CheckDigits(text->data + 1, fraction - 1));
  advance(text, fraction);
  return Nolix_OK;
}

Nolix_Result endsInZulu(const Nolix_ByteString& text) { return Nolix_ASN1_CheckZulu(charAt(text, text.length - 1)); }

}  // namespace

Nolix_Result Nolix_ASN1_CheckDigits(const uint8_t* text, unsigned count) {
  return validIf(std::all_of(text, text + count, isDigit));
}

Nolix_Result Nolix_ASN1_CheckZulu(char c) { return validIf(c == 'Z'); }
Nolix_Result Nolix_ASN1_CheckSign(char c) { return validIf(c == '+' || c == '-'); }
Nolix_Result Nolix_ASN1_CheckHour(unsigned hour) { return validIf(hour < kHoursPerDay); }
Nolix_Result Nolix_ASN1_CheckMinute(unsigned minute) { return validIf(minute < kMinutesPerHour); }
Nolix_Result Nolix_ASN1_CheckSecond(unsigned second) { return validIf(second < kSecondsPerMinute); }

// Every fourth year has a leap day, whatever its century.
Nolix_Result Nolix_ASN1_CheckDate(int year, unsigned month, unsigned day) {
  if (month < 1 || month > std::size(kDaysInMonth)) return Nolix_ErrInvalid;
  const unsigned leapDay = month == kFebruary && year % kYearsPerLeap == 0;
  return validIf(day >= 1 && day <= kDaysInMonth[month - 1] + leapDay);
}

Nolix_Result Nolix_ASN1_CheckUTCTime(const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  NOLIX_TRY(takeUpToMinutes(&rest, kUTCYearDigits));
  if (isDigit(charAt(rest, 0))) NOLIX_TRY(takeField(&rest, Nolix_ASN1_CheckSecond));
  return rest.length == kOffsetLength ? takeOffset(&rest) : validIf(rest.length == 1 && endsInZulu(rest) == Nolix_OK);
}

Nolix_Result Nolix_ASN1_GetGeneralizedTimeForm(const Nolix_ByteString* text, int* form) {
  const auto hasSignAt = [&](int index) { return Nolix_ASN1_CheckSign(charAt(*text, index)) == Nolix_OK; };
  const char behindMinutes = charAt(*text, kMinutesLength);
  if (text->length == kMinutesLength) {
    *form = LocalMinutes;
  } else if (behindMinutes == 'Z') {
    *form = ZuluMinutes;
  } else if (hasSignAt(kMinutesLength)) {
    *form = OffsetMinutes;
  } else if (!isDigit(behindMinutes)) {
    return Nolix_ErrInvalid;
  } else if (endsInZulu(*text) == Nolix_OK) {
    *form = ZuluSeconds;
  } else {
    *form = hasSignAt(text->length - kOffsetLength) ? OffsetSeconds : LocalSeconds;
  }
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTimeLocalMinutes(const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  return takeUpToMinutes(&rest, kFullYearDigits);
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTimeLocalSeconds(Mode mode, const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  return takeUpToZone(mode, &rest, 0);
}

// What stands between the minutes and the last character is not examined.
Nolix_Result Nolix_ASN1_CheckGeneralizedTimeZuluMinutes(const Nolix_ByteString* text) {
  NOLIX_TRY(Nolix_ASN1_CheckGeneralizedTimeLocalMinutes(text));
  return endsInZulu(*text);
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTimeZuluSeconds(Mode mode, const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  NOLIX_TRY(takeUpToZone(mode, &rest, 1));
  return endsInZulu(rest);
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTimeOffsetMinutes(const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  NOLIX_TRY(takeUpToMinutes(&rest, kFullYearDigits));
  return takeOffset(&rest);
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTimeOffsetSeconds(Mode mode, const Nolix_ByteString* text) {
  Nolix_ByteString rest = *text;
  NOLIX_TRY(takeUpToZone(mode, &rest, kOffsetLength));
  return takeOffset(&rest);
}

Nolix_Result Nolix_ASN1_CheckGeneralizedTime(const Nolix_ByteString* text) {
  int form;
  NOLIX_TRY(Nolix_ASN1_GetGeneralizedTimeForm(text, &form));
  if (form == ZuluMinutes) return Nolix_ASN1_CheckGeneralizedTimeZuluMinutes(text);
  return form == ZuluSeconds ? Nolix_ASN1_CheckGeneralizedTimeZuluSeconds(Mode::DER, text) : Nolix_ErrInvalid;
}

/*
 * Converts big numbers to and from machine integers, text in radix 2 to 36 and big-endian octets.
 * A magnitude is an array of 32-bit words, the least significant first, whose `top` is the index
 * of the highest word and not their count; the sign stands apart. Conversions into a number make
 * room with `grow`, fill the words and end in `settleSign`. Those out of a number check that the
 * result fits before they write it.
 */
#include "crypto/bignum/conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>

#include "asn1/values.h"
#include "crypto/bignum/limbs.h"
#include "crypto/digest/octets.h"

namespace {

constexpr uint32_t kWordOctets = sizeof(uint32_t);

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowerCaseDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr uint32_t kSmallestRadix = 2;
constexpr uint32_t kDigitsThatFitAWord = 6;  // 36^6 < 2^32

// UINT8_MAX marks a character that is no digit. It is above every radix, so one comparison with
// the radix turns away both such characters and digits too large for it.
constexpr auto kDigitValues = [] {
  std::array<uint8_t, UINT8_MAX + 1> values{};
  values.fill(UINT8_MAX);
  for (size_t i = 0; i < kDigits.size(); ++i) {
    values[kDigits[i]] = values[kLowerCaseDigits[i]] = static_cast<uint8_t>(i);
  }
  return values;
}();

int fromMagnitude(uint64_t magnitude, bool negative, Nolix_BigNumber* x) {
  // 1 is the highest index and so makes room for two words, which hold any 64-bit magnitude.
  NOLIX_TRY(grow(x, 1));
  x->magnitude.words[0] = static_cast<uint32_t>(magnitude);
  x->magnitude.words[1] = highLimb<uint32_t>(magnitude);
  trim(&x->magnitude, 1);
  return settleSign(x, negative);
}

int fromSigned(int64_t value, Nolix_BigNumber* x) {
  const auto bits = static_cast<uint64_t>(value);
  // Negating the unsigned form also works for the lowest int64_t, whose magnitude of 2^63 has no
  // positive int64_t. For -5 the bits are 2^64 - 5, and their negation is 5.
  return fromMagnitude(value < 0 ? -bits : bits, value < 0, x);
}

template <typename Integer>
int toInteger(const Nolix_BigNumber* x, Integer* out) {
  using Limits = std::numeric_limits<Integer>;
  const Nolix_BigMagnitude& a = x->magnitude;
  // An index above 1 means more than two words, which no 64-bit type can hold.
  if (a.top > 1) return Nolix_BN_ErrNoRoom;
  const uint64_t magnitude = joinLimbs(a.top == 1 ? a.words[1] : 0, a.words[0]);
  // The largest magnitude depends on the sign: for int16_t it is 32767, or 32768 below zero. An
  // unsigned type has 0 as its minimum, so every negative number but zero is refused.
  const uint64_t largest = x->sign ? -static_cast<uint64_t>(Limits::min()) : static_cast<uint64_t>(Limits::max());
  if (magnitude > largest) return Nolix_BN_ErrNoRoom;
  *out = static_cast<Integer>(x->sign ? -magnitude : magnitude);
  return Nolix_OK;
}

// The low word goes first. A negative value comes out in two's complement, so -1 fills both words
// with FFFFFFFF.
template <typename Integer>
int toWordPair(const Nolix_BigNumber* x, uint32_t out[2]) {
  Integer value;
  NOLIX_TRY(toInteger(x, &value));
  out[0] = static_cast<uint32_t>(value);
  out[1] = highLimb<uint32_t>(value);
  return Nolix_OK;
}

bool isRadix(uint32_t radix) { return radix >= kSmallestRadix && radix <= kDigits.size(); }

// Hands over the digits of |x|, the least significant first.
template <typename Visitor>
int forEachDigit(const Nolix_BigNumber* x, uint32_t radix, Nolix_BigNumber* rest, Visitor visit) {
  NOLIX_TRY(Nolix_BN_Copy(x, rest));
  // The body runs once before the test, so that zero still gives the digit 0.
  do {
    // The division leaves the quotient in `rest` and returns the remainder, which is the next
    // digit. In radix 10, 255 gives 5, 5 and 2.
    visit(kDigits[Nolix_BN_MagDivWord(radix, &rest->magnitude, &rest->magnitude)]);
  } while (!isZero(rest));
  return Nolix_OK;
}

}  // namespace

// Only the low 16 bits count, so 0x12345 becomes 0x2345. The unsigned types widen to int64_t
// without turning negative, which lets them share `fromSigned`.
int Nolix_BN_FromUShort(uint32_t value, Nolix_BigNumber* x) { return fromSigned(static_cast<uint16_t>(value), x); }
int Nolix_BN_FromUInt(uint32_t value, Nolix_BigNumber* x) { return fromSigned(value, x); }
int Nolix_BN_FromULong(uint32_t value, Nolix_BigNumber* x) { return fromSigned(value, x); }
int Nolix_BN_FromShort(int32_t value, Nolix_BigNumber* x) { return fromSigned(static_cast<int16_t>(value), x); }
int Nolix_BN_FromInt(int32_t value, Nolix_BigNumber* x) { return fromSigned(value, x); }
int Nolix_BN_FromLong(int32_t value, Nolix_BigNumber* x) { return fromSigned(value, x); }

int Nolix_BN_FromUInt64(uint32_t low, uint32_t high, Nolix_BigNumber* x) {
  return fromMagnitude(joinLimbs(high, low), false, x);
}

int Nolix_BN_FromInt64(uint32_t low, uint32_t high, Nolix_BigNumber* x) {
  return fromSigned(static_cast<int64_t>(joinLimbs(high, low)), x);
}

int Nolix_BN_ToUShort(const Nolix_BigNumber* x, uint16_t* out) { return toInteger(x, out); }
int Nolix_BN_ToUInt(const Nolix_BigNumber* x, uint32_t* out) { return toInteger(x, out); }
int Nolix_BN_ToULong(const Nolix_BigNumber* x, uint32_t* out) { return toInteger(x, out); }
int Nolix_BN_ToUInt64(const Nolix_BigNumber* x, uint32_t out[2]) { return toWordPair<uint64_t>(x, out); }
int Nolix_BN_ToShort(const Nolix_BigNumber* x, int16_t* out) { return toInteger(x, out); }
int Nolix_BN_ToInt(const Nolix_BigNumber* x, int32_t* out) { return toInteger(x, out); }
int Nolix_BN_ToLong(const Nolix_BigNumber* x, int32_t* out) { return toInteger(x, out); }
int Nolix_BN_ToInt64(const Nolix_BigNumber* x, uint32_t out[2]) { return toWordPair<int64_t>(x, out); }

int Nolix_BN_FromRadixText(const Nolix_BN_Text* text, Nolix_BigNumber* x) {
  if (!isRadix(text->radix)) return Nolix_BN_ErrMalformed;
  const char* const start = text->text;
  const auto length = static_cast<uint32_t>(std::find(start, start + text->length, '\0') - start);
  // The length counts the terminator, so a text without one inside it is refused and nothing
  // beyond it is read.
  if (length == text->length) return Nolix_BN_ErrMalformed;

  // Six digits fit a word even in radix 36, so this index always suffices: 13 digits give 2, and
  // three words have room for 18.
  NOLIX_TRY(grow(x, length / kDigitsThatFitAWord));
  Nolix_BigMagnitude* value = &x->magnitude;
  Nolix_BN_MagSetWord(0, value);
  for (const char character : std::string_view(start, length)) {
    const uint32_t digit = kDigitValues[static_cast<uint8_t>(character)];
    // Characters that are no digit of the radix are passed over: in radix 10, "1 000" reads as
    // 1000. The minus sign is skipped here too and counts only as the first character.
    if (digit >= text->radix) continue;
    Nolix_BN_MagMulWord(text->radix, value, value);
    Nolix_BN_MagAddWord(digit, value, value);
  }
  return settleSign(x, start[0] == '-');
}

int Nolix_BN_FromString(const char* text, Nolix_BigNumber* x, uint32_t radix) {
  // The cast only fits the record's field, as the reader does not write to the text. The length
  // includes the terminator that it looks for.
  const Nolix_BN_Text record{radix, const_cast<char*>(text), static_cast<uint32_t>(std::strlen(text) + 1)};
  return Nolix_BN_FromRadixText(&record, x);
}

// Works in two passes, since the digits come out last one first: the first counts them, the second
// fills them in from the end. -255 in radix 16 counts 3 for "-FF" and needs a capacity of 4 with
// the terminator.
int Nolix_BN_ToRadixText(const Nolix_BigNumber* x, Nolix_BN_Text* text) {
  if (!isRadix(text->radix)) return Nolix_BN_ErrMalformed;
  Nolix_BigNumber rest{};
  const auto release = freeOnExit(&rest);
  uint32_t length = x->sign ? 1 : 0;
  NOLIX_TRY(forEachDigit(x, text->radix, &rest, [&](char) { ++length; }));
  if (length >= text->length) return Nolix_BN_ErrNoRoom;

  if (x->sign) text->text[0] = '-';
  text->text[length] = '\0';
  return forEachDigit(x, text->radix, &rest, [&](char digit) { text->text[--length] = digit; });
}

uint32_t octetLength(const Nolix_BigNumber* x) {
  const Nolix_BigMagnitude& a = x->magnitude;
  // The 1 makes zero count as one octet and changes no other length. With `top` at 1 and a high
  // word of 0x1FF, this gives 4 + 2 = 6.
  return kWordOctets * a.top + octetsForBits(static_cast<int>(std::bit_width(a.words[a.top] | 1)));
}

int readUnsigned(const uint8_t* data, uint32_t length, Nolix_BigNumber* x) {
  if (length == 0) return Nolix_BN_ErrMalformed;
  const uint8_t* const end = data + length;
  // The search stops short of the last octet, so that an input of zeros alone keeps one to read.
  const uint8_t* const first = std::find_if(data, end - 1, [](uint8_t octet) { return octet != 0; });
  // The top word takes the one to four octets left over by the whole words below it. For 01 02 03
  // 04 05, `top` is 1, words[0] becomes 02030405 and words[1] becomes 01.
  const uint32_t top = static_cast<uint32_t>(end - first - 1) / kWordOctets;
  const uint8_t* const lower = end - kWordOctets * top;
  NOLIX_TRY(grow(x, top));
  uint32_t* const words = x->magnitude.words;
  for (uint32_t i = 0; i < top; ++i) words[i] = loadWord<std::endian::big, uint32_t>(lower, top - 1 - i);
  words[top] = 0;
  for (const uint8_t* octet = first; octet != lower; ++octet) words[top] = words[top] << kBitsPerOctet | *octet;
  return settleSign(x, false);
}

int writeUnsigned(const Nolix_BigNumber* x, uint8_t* out, uint32_t capacity) {
  const uint32_t count = octetLength(x);
  if (count > capacity) return Nolix_BN_ErrNoRoom;
  const uint32_t top = x->magnitude.top;
  const uint32_t* const words = x->magnitude.words;
  // Writes the top word without its leading zero octets and moves `out` past them, so that the
  // whole words below it follow directly.
  for (uint32_t i = count - kWordOctets * top; i-- > 0;) *out++ = static_cast<uint8_t>(words[top] >> kBitsPerOctet * i);
  for (uint32_t i = 0; i < top; ++i) storeWord<std::endian::big>(out, i, words[top - 1 - i]);
  return static_cast<int>(count);
}

int Nolix_BN_FromOctets(const Nolix_BN_Octets* octets, Nolix_BigNumber* x) {
  if (octets->length > octets->capacity || (octets->sign != 0 && octets->sign != 1)) return Nolix_BN_ErrMalformed;
  NOLIX_TRY(readUnsigned(octets->data, octets->length, x));
  // `readUnsigned` has settled the number as not negative, so the sign is applied after it.
  return settleSign(x, octets->sign);
}

int Nolix_BN_ToOctets(const Nolix_BigNumber* x, Nolix_BN_Octets* octets) {
  const int count = writeUnsigned(x, octets->data, octets->capacity);
  // A count is at least 1, so a negative result can only be an error, and the record's length and
  // sign are then left alone.
  if (count < 0) return count;
  octets->length = count;
  octets->sign = x->sign;
  return Nolix_OK;
}

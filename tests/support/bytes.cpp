/*
 * Builds octet strings for tests, from hexadecimal text up to nested DER elements. `sequence`,
 * `setOf` and `oid` end in `element`, which joins the contents first because the length in front
 * depends on them. Lengths and object identifier arcs share one splitter, in base 256 and base
 * 128.
 */
#include "tests/support/bytes.h"

#include <stdexcept>

namespace {

// A copy from a sized range sheds the spare capacity that growing a vector leaves behind its last
// octet.
Bytes exact(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Most significant digit first: 300 in 8-bit digits gives 01 2C. Zero still gives one digit, since
// the loop tests at its end.
Bytes digitsOf(size_t value, int bitsPerDigit) {
  Bytes digits;
  do {
    digits.insert(digits.begin(), static_cast<uint8_t>(value & ((1U << bitsPerDigit) - 1)));
    value >>= bitsPerDigit;
  } while (value != 0);
  return digits;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Bytes& bytes) {
  const char* digits = "0123456789ABCDEF";
  for (const uint8_t octet : bytes) stream << digits[octet >> 4] << digits[octet & 0xF] << ' ';
  return stream << '(' << bytes.size() << " octets)";
}

Bytes hex(std::string_view digits) {
  Bytes bytes;
  std::string pair;
  for (const char digit : digits) {
    if (digit != ' ') pair += digit;
    if (pair.size() < 2) continue;
    bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    pair.clear();
  }
  if (!pair.empty()) throw std::invalid_argument("odd number of hexadecimal digits");
  return exact(bytes);
}

Bytes ascii(std::string_view text) { return {text.begin(), text.end()}; }

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes whole;
  for (const Bytes& part : parts) whole.insert(whole.end(), part.begin(), part.end());
  return exact(whole);
}

Bytes repeat(const Bytes& part, size_t count) {
  Bytes whole(part.size() * count);
  // An empty part makes `whole` empty, so the modulo by zero is never reached.
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = part[i % part.size()];
  return whole;
}

Bytes element(uint8_t identifier, std::initializer_list<Bytes> contents) {
  const Bytes body = join(contents);
  Bytes length = digitsOf(body.size(), 8);
  // From 128 octets on, the first octet counts the length octets: 300 becomes 82 01 2C, while 127
  // stays 7F.
  if (body.size() >= 0x80) length = join({{static_cast<uint8_t>(0x80 | length.size())}, length});
  return join({{identifier}, length, body});
}

Bytes indefinite(uint8_t identifier, std::initializer_list<Bytes> contents) {
  return join({{identifier, 0x80}, join(contents), hex("00 00")});
}

Bytes sequence(std::initializer_list<Bytes> contents) { return element(0x30, contents); }

Bytes setOf(std::initializer_list<Bytes> contents) { return element(0x31, contents); }

Bytes oid(std::initializer_list<uint32_t> arcs) {
  Arcs numbers(arcs.begin() + 1, arcs.end());
  // The first two arcs share one number: 1.2 gives 42 (2A), and 2.999 gives 1079 (88 37).
  numbers.at(0) += 40 * *arcs.begin();
  Bytes contents;
  for (const uint32_t number : numbers) {
    for (const uint8_t digit : digitsOf(number, 7)) contents.push_back(digit | 0x80);
    // A clear top bit marks the last digit of a number.
    contents.back() &= 0x7F;
  }
  return element(0x06, {contents});
}

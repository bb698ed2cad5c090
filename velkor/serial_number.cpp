// The Util family: a serial number from its hexadecimal text. The value is the client's, so it comes from the heap.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "velkor/frame.h"

namespace {

enum class Method { ChangeSerialNumber };
constexpr int kBitsPerDigit = 4;

int hexDigitValue(char character, uint8_t* value) {
  for (const std::string_view digits : {"0123456789abcdef", "0123456789ABCDEF"}) {
    const size_t index = digits.find(character);
    if (index == std::string_view::npos) continue;
    *value = static_cast<uint8_t>(index);
    return kSuccess;
  }
  return kFailure;
}

// Zero-filled; null when the heap refuses.
VelkorValue* newValue(size_t length) {
  auto* value = length <= INT_MAX ? static_cast<VelkorValue*>(std::malloc(sizeof(VelkorValue))) : nullptr;
  if (!value) return nullptr;
  *value = {static_cast<int>(length), static_cast<uint8_t*>(std::calloc(std::max<size_t>(length, 1), 1))};
  if (value->data) return value;
  std::free(value);
  return nullptr;
}

}  // namespace

int VelkorUtilChangeSerialNumber(const char* hexText, VelkorValue** out, int* error) {
  enum class Reason { NoText, NoOut, BadDigit, NoMemory };
  constexpr Method method = Method::ChangeSerialNumber;
  if (!error) return kFailure;
  if (!hexText) return fail(error, Family::Util, method, Reason::NoText);
  if (!out) return fail(error, Family::Util, method, Reason::NoOut);
  const std::string_view text = hexText;
  size_t position = text.size() % 2;
  VelkorValue* value = newValue(text.size() / 2 + position);
  if (!value) return fail(error, Family::Util, method, Reason::NoMemory);
  Defer release{[&] { VelkorUtilFreeVelkorValue(value); }};

  for (const char character : text) {
    uint8_t digit;
    if (!hexDigitValue(character, &digit)) return fail(error, Family::Util, method, Reason::BadDigit);
    uint8_t& octet = value->data[position++ / 2];
    octet = static_cast<uint8_t>(octet << kBitsPerDigit | digit);
  }
  release.cancel();
  *out = value;
  return kSuccess;
}

int VelkorUtilFreeVelkorValue(VelkorValue* value) {
  if (value) std::free(value->data);
  std::free(value);
  return kSuccess;
}

/*
 * Fills the fixed message buffer of an error record, cutting a text that is too long so that its
 * NUL still fits.
 */
#include "quorvane/report.h"

#include <algorithm>
#include <cstring>

namespace {

// Answers where the digits end.
char* writeDecimal(unsigned number, char* out) {
  constexpr unsigned kBase = 10;
  if (number >= kBase) out = writeDecimal(number / kBase, out);
  *out = static_cast<char>('0' + number % kBase);
  return out + 1;
}

}  // namespace

void writeMessage(QuorvaneError* error, const char* message) {
  const size_t length = std::min(std::strlen(message), sizeof error->message - 1);
  std::memcpy(error->message, message, length);
  error->message[length] = '\0';
}

bool reportWithNumber(QuorvaneError* error, const Fault& fault, int number) {
  report(error, fault);
  // Points at the closing "%d", which the number then overwrites.
  char* out = error->message + std::strlen(error->message) - std::strlen("%d");
  if (number < 0) *out++ = '-';
  // Negating the unsigned value also works for INT_MIN, whose magnitude no int can hold.
  const auto bits = static_cast<unsigned>(number);
  *writeDecimal(number < 0 ? -bits : bits, out) = '\0';
  return false;
}

// How the verifier's routines fail: they answer false, having filled the QuorvaneError that they take last.
#pragma once

#include <type_traits>

#include "asn1/result.h"
#include "quorvane.h"
#include "quorvane/faults.h"

inline Kind kindOf(const QuorvaneError& error) { return static_cast<Kind>(error.kind); }

void writeMessage(QuorvaneError* error, const char* message);

// Each answers false.
inline bool report(QuorvaneError* error, Kind kind, const char* message, int detail = 0) {
  error->kind = static_cast<int>(kind);
  error->detail = detail;
  writeMessage(error, message);
  return false;
}

inline bool report(QuorvaneError* error, const Fault& fault, int detail = 0) {
  return report(error, fault.kind, fault.message.octets, detail);
}

inline bool report(QuorvaneError* error, const QuorvaneError& other) {
  return report(error, kindOf(other), other.message, other.detail);
}

// For a text that ends in "%d".
bool reportWithNumber(QuorvaneError* error, const Fault& fault, int number);

// Takes the status of an allocation from a pool.
inline bool allocated(Nolix_Result status, QuorvaneError* error) {
  return status == Nolix_OK || report(error, fault::kNoMemory, status);
}

// Takes the answer of an export of PrandelMessageLib, which writes its own report.
constexpr bool succeeded(int answer) { return answer == 1; }

// What came of a call. Where VelkorLib answers that a field is absent it stores no code, and the code is 0.
struct Answer {
  bool succeeded;
  bool absent;
  int code;
};

// Calls an internal function, or an export of VelkorLib, to whose arguments it adds the error variable.
template <typename Function, typename... Arguments>
Answer ask(Function function, Arguments... arguments) {
  if constexpr (std::is_invocable_v<Function, Arguments...>) {
    const Nolix_Result status = function(arguments...);
    return {status == Nolix_OK, false, status};
  } else {
    constexpr int kAbsent = 2;
    VelkorErrorCode code = 0;
    const int answer = function(arguments..., &code);
    return {succeeded(answer), answer == kAbsent, code};
  }
}

inline bool expect(Answer answer, const char* message, QuorvaneError* error) {
  return answer.succeeded || report(error, Kind::Callee, message, answer.code);
}

// Asks a function and, when that fails, leaves the calling routine with the report "ERROR at <function>()".
#define QUORVANE_CALL(error, function, ...) QUORVANE_CALL_AS(error, "ERROR at " #function "()", function, __VA_ARGS__)

// The same with another text. Clients may match on it, so an odd one is not to be corrected.
#define QUORVANE_CALL_AS(error, message, function, ...)                    \
  do {                                                                     \
    if (!expect(ask(function, __VA_ARGS__), message, error)) return false; \
  } while (false)

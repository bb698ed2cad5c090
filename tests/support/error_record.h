// Calling a function of QuorvaneLib or PrandelMessageLib from a test. Include the library's header first.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// What a call answered, and what it left in the error record.
struct Outcome {
  static constexpr int kUnwritten = -1;

  int answer;
  int kind = kUnwritten;
  int detail = kUnwritten;
  std::string message{};

  bool operator==(const Outcome&) const = default;
};

inline void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "answer " << outcome.answer << std::hex << ", kind 0x" << outcome.kind << ", detail 0x" << outcome.detail
          << std::dec << ", " << testing::PrintToString(outcome.message);
}

// A success that left the record alone.
inline const Outcome kQuietSuccess{1};

// Without an error record the function must refuse before it does anything, and a message must end in a NUL.
template <typename... Parameters, typename... Arguments>
Outcome attempt(int (*function)(Parameters...), const Arguments&... arguments) {
  EXPECT_EQ(function(arguments..., nullptr), 0);
  QuorvaneError error;
  std::memset(&error, Outcome::kUnwritten, sizeof error);
  const int answer = function(arguments..., &error);
  const bool ends = std::memchr(error.message, 0, sizeof error.message) != nullptr;
  EXPECT_EQ(ends, error.kind != Outcome::kUnwritten);
  return {answer, error.kind, error.detail, ends ? error.message : ""};
}

// The kind that a call failed with; 0 when it did not fail.
inline int kindOf(const Outcome& outcome) { return outcome.answer == 0 ? outcome.kind : 0; }

// Big numbers for the tests, put together without the code under test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "crypto/bignum/number.h"

using Words = std::vector<uint32_t>;

// Its block has the exact size, so that an over-read shows.
struct Big : Nolix_BigNumber {
  Big() { Nolix_BN_Init(this); }
  Big(const Big&) = delete;
  ~Big() { Nolix_BN_Free(this); }

  explicit Big(Words words, bool negative = false) : Big() {
    while (words.size() > 1 && words.back() == 0) words.pop_back();
    std::copy(words.begin(), words.end(), Nolix_BN_MagGrow(words.size() - 1, &magnitude));
    sign = negative && words.back() != 0;
  }

  // Hexadecimal digits, with or without a minus sign.
  Big(const char* text) : Big(wordsOf(text + (text[0] == '-')), text[0] == '-') {}

  static Words wordsOf(std::string digits) {
    Words words;
    for (; !digits.empty(); digits.resize(digits.size() - std::min<size_t>(8, digits.size()))) {
      words.push_back(std::stoul(digits.substr(digits.size() - std::min<size_t>(8, digits.size())), nullptr, 16));
    }
    return words;
  }

  operator Nolix_BigNumber*() { return this; }
  operator const Nolix_BigNumber*() const { return this; }

  // In hexadecimal. A negative zero and a top word of 0 both show.
  std::string text() const {
    std::string digits = sign ? "-" : "";
    for (uint32_t i = magnitude.top + 1; i-- > 0;) {
      char word[9];
      std::snprintf(word, sizeof word, i == magnitude.top ? "%X" : "%08X", magnitude.words[i]);
      digits += word;
    }
    return digits;
  }
};

// What an operation writes to the output behind its arguments, or its status if it fails.
template <typename Operation, typename... Arguments>
std::string resultOf(Operation operation, const Arguments&... arguments) {
  Big out;
  const int status = operation(arguments..., out);
  return status == 0 ? out.text() : "status " + std::to_string(status);
}

// Every other number consists of the words at which carries and quotient estimates go wrong.
inline Words randomWords(std::mt19937& random, size_t count) {
  constexpr uint32_t kAwkward[] = {0, 0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF};
  const bool awkward = random() % 2;
  Words words(count);
  for (uint32_t& word : words) word = awkward ? kAwkward[random() % std::size(kAwkward)] : random();
  return words;
}

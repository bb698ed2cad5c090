/*
 * Checks how the text of a distinguished name is cut into components, compared and refused. A
 * component is parsed with an explicit length and gives a kind, a value and, for a dotted
 * identifier alone, a key. `error` is cleared before each refused call, so that an old code cannot
 * pass for a new one.
 */
#include "velkor/dn_string.h"

#include <tuple>

#include "tests/support/pool.h"

namespace {

TEST(DNString, OnlyADottedComponentHasAKey) {
  const TestPool pool;
  DNComponentKind kind;
  char* value = nullptr;
  char* key = nullptr;
  int error = 0;
  // The 11 characters end after `a`: nine for the key, which keeps its two blanks, one for `=` and
  // one for the value.
  ASSERT_EQ(dnStringParseComponent(pool, " 2.5.4.3 =a;O=b", 11, &kind, &value, &key, &error), 1);
  EXPECT_EQ(kind, DNComponentKind::DottedIdentifier);
  EXPECT_STREQ(key, " 2.5.4.3 ");
  EXPECT_STREQ(value, "a");
  ASSERT_EQ(dnStringParseComponent(pool, "title=b", 7, &kind, &value, &key, &error), 1);
  EXPECT_EQ(kind, DNComponentKind::TITLE);
  EXPECT_EQ(key, nullptr);
}

TEST(DNString, FoldsTheCaseOfASCIILettersAloneAndTakesADoubleByteCharacterWhole) {
  // A0 is no lead byte, so the letter after it folds, while one after 83 or E0 does not.
  const struct {
    const char* a;
    const char* b;
    size_t count;
    bool equal;
  } cases[] = {
      {"sTreeT", "STREET", 6, true},
      {"CNX", "CN", 2, true},
      {"CN", "CO", 2, false},
      {"\x83\x61", "\x83\x61", 2, true},
      {"\x83\x61", "\x83\x41", 2, false},
      {"\xE0\x6E", "\xE0\x4E", 2, false},
      {"\x82\x61", "\x82\x41", 1, true},
      {"\xA0\x61", "\xA0\x41", 2, true},
      {"C", "C\0X", 3, true},
      {"\xE9", "\xC9", 1, false},
  };
  for (const auto& [a, b, count, equal] : cases) EXPECT_EQ(equalsIgnoringCase(a, b, count), equal) << a << ' ' << b;
}

TEST(DNString, RefusesAMissingText) {
  int error = 0;
  int length, last;
  const char* rest;
  EXPECT_EQ(dnStringSplit(nullptr, &length, &rest, &last, &error), 0);
  EXPECT_EQ(error, 0x210F0A00);
  error = 0;
  EXPECT_EQ(dnStringSplit("CN=a", &length, nullptr, &last, &error), 0);
  EXPECT_EQ(error, 0x210F0A00);

  const TestPool pool;
  DNComponentKind kind;
  char* value = nullptr;
  char* key = nullptr;
  // The cast fixes the tuple's type for the two braced rows.
  for (const auto& [component, valueOut, keyOut] : {std::tuple{static_cast<const char*>(nullptr), &value, &key},
                                                    {"CN=a", nullptr, &key},
                                                    {"CN=a", &value, nullptr}}) {
    error = 0;
    EXPECT_EQ(dnStringParseComponent(pool, component, 4, &kind, valueOut, keyOut, &error), 0);
    EXPECT_EQ(error, 0x210F0B00);
  }
  error = 0;
  EXPECT_EQ(dnStringToName(TestPool(), nullptr, nullptr, &error), 0);
  EXPECT_EQ(error, 0x210F0B00);
}

}  // namespace

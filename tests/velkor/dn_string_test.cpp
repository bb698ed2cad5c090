#include "velkor/dn_string.h"

#include "tests/support/pool.h"

namespace {

TEST(DNString, OnlyADottedComponentHasAKey) {
  const TestPool pool;
  DNComponentKind kind;
  char* value = nullptr;
  char* key = nullptr;
  int error = 0;
  ASSERT_EQ(dnStringParseComponent(pool, " 2.5.4.3 =a;O=b", 11, &kind, &value, &key, &error), 1);
  EXPECT_EQ(static_cast<int>(kind), 7);
  EXPECT_STREQ(key, " 2.5.4.3 ");
  EXPECT_STREQ(value, "a");
  ASSERT_EQ(dnStringParseComponent(pool, "title=b", 7, &kind, &value, &key, &error), 1);
  EXPECT_EQ(static_cast<int>(kind), 10);
  EXPECT_EQ(key, nullptr);
}

TEST(DNString, RefusesAMissingText) {
  int error = 0;
  int length, last;
  const char* rest;
  EXPECT_EQ(dnStringSplit(nullptr, &length, &rest, &last, &error), 0);
  EXPECT_EQ(error, 0x210F0A00);
  EXPECT_EQ(dnStringToName(TestPool(), nullptr, nullptr, &error), 0);
  EXPECT_EQ(error, 0x210F0B00);
}

}  // namespace

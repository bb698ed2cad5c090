/*
 * Exercises the GeneralName handle through its set, get, load and encode exports. Values go in by
 * type or as an encoding, and the tests compare what comes out by the other route, usually on one
 * handle that is used again, so that each call must replace what the last one left. They also pin
 * down which step reports which error and that a failed load changes nothing.
 */
#include "tests/support/velkor_calls.h"

namespace {

using GeneralName = TestHandle<VelkorGeneralNameObject, VelkorGeneralNameObjectCreate, VelkorGeneralNameObjectDestroy>;

// Answers the type and a copy of the value; a null value counts as empty.
std::pair<int, Bytes> held(VelkorGeneralNameObject* handle) {
  int type = 0;
  VelkorValue* value = nullptr;
  EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value), kDone);
  return {type, value ? bytesOf(*value) : Bytes{}};
}

TEST(GeneralName, SetsWritesAndReloadsItsOwnEncoding) {
  // The type is the context tag number plus one: type 2 is written with 81, that is [1]. Type 4
  // has its own tag replaced, 30 becoming A3, whereas type 5 is a CHOICE and keeps its 30 00
  // inside A4 02.
  const struct {
    int type;
    const char* value;
    const char* der;
  } cases[] = {{2, "61 40 62", "81 03 61 40 62"}, {3, "", "82 00"},      {4, "30 02 30 00", "A3 02 30 00"},
               {5, "30 00", "A4 02 30 00"},       {7, "61", "86 01 61"}, {8, "7F 00 00 01", "87 04 7F 00 00 01"}};
  const GeneralName handle;
  for (const auto& [type, value, der] : cases) {
    ASSERT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, type, Value(hex(value))), kDone);
    const VelkorValue encoding = get(VelkorGeneralNameObjectGetEncodedData, handle);
    EXPECT_EQ(bytesOf(encoding), hex(der));
    // `encoding` still points at what this same handle gave out, so the load must cope with input
    // of its own making.
    ASSERT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, &encoding), kDone);
    EXPECT_EQ(held(handle), std::pair(type, hex(value)));
  }
}

TEST(GeneralName, CarriesTheAlternativesThatItCannotHandOut) {
  const GeneralName handle;
  int type = 0;
  VelkorValue* value = nullptr;
  // Tags [0], [5] and [8], hence types 1, 6 and 9, which the setter refuses too.
  for (const char* der : {"A0 07 06 01 2A A0 02 05 00", "A5 05 A1 03 0C 01 62", "88 01 2A"}) {
    ASSERT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, Value(hex(der))), kDone);
    EXPECT_EQ(bytesOf(get(VelkorGeneralNameObjectGetEncodedData, handle)), hex(der));
    EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value), 0x21060504);
  }
}

TEST(GeneralName, SurvivesAFailedLoadAndLoadsFromItsOwnValue) {
  const GeneralName handle;
  int type = 0;
  VelkorValue* value = nullptr;
  // An iPAddress whose three octets are themselves the encoding of the dNSName "a", so that
  // `value` can be loaded later.
  ASSERT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, Value(hex("87 03 82 01 61"))), kDone);
  ASSERT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value), kDone);
  // Nothing at all, an octet too many, and a length of 1 in the long form, which DER forbids.
  for (const char* bad : {"", "81 01 62 00", "81 81 01 62"}) {
    EXPECT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, Value(hex(bad))), 0x21060202) << bad;
  }
  EXPECT_EQ(held(handle), std::pair(8, hex("82 01 61")));
  ASSERT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, value), kDone);
  EXPECT_EQ(held(handle), std::pair(3, hex("61")));
}

TEST(GeneralName, ChecksAValueOnlyWhenEncoding) {
  const GeneralName handle;
  for (const auto& [type, value] : {std::pair{4, ""}, {4, "30 00 00"}, {4, "30 80 00 00"}, {5, ""}, {5, "04 00"}}) {
    ASSERT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, type, Value(hex(value))), kDone);
    EXPECT_EQ(ask(VelkorGeneralNameObjectGetEncodedData, handle), 0x21060302) << value;
  }
  // An indefinite length is refused for type 4 above but rewritten as DER for type 5, and the
  // getter then gives the rewritten value.
  ASSERT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, 5, Value(hex("30 80 00 00"))), kDone);
  EXPECT_EQ(bytesOf(get(VelkorGeneralNameObjectGetEncodedData, handle)), hex("A4 02 30 00"));
  EXPECT_EQ(held(handle), std::pair(5, hex("30 00")));
}

TEST(GeneralName, ReportsBadArgumentsInOrder) {
  const GeneralName handle;
  const VelkorValue unreadable{2, nullptr};
  int type = 0;
  VelkorValue* value = nullptr;
  EXPECT_EQ(call(VelkorGeneralNameObjectCreate, nullptr), 0x21060000);
  EXPECT_EQ(call(VelkorGeneralNameObjectDestroy, nullptr), 0x21060100);
  EXPECT_EQ(call(VelkorGeneralNameObjectSetEncodedData, nullptr, nullptr), 0x21060200);
  EXPECT_EQ(call(VelkorGeneralNameObjectSetEncodedData, handle, &unreadable), 0x21060201);
  expectArgumentCodes(VelkorGeneralNameObjectGetEncodedData, handle, 0x21060300);
  EXPECT_EQ(ask(VelkorGeneralNameObjectGetEncodedData, handle), 0x21060304);
  EXPECT_EQ(call(VelkorGeneralNameObjectSetGeneralName, nullptr, 10, nullptr), 0x21060400);
  // The value is checked before the type, so the type's own codes show only with a readable value.
  EXPECT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, 10, &unreadable), 0x21060401);
  for (const int bad : {10, -1}) {
    EXPECT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, bad, Value({})), 0x21060402);
  }
  for (const int bad : {0, 1, 6, 9}) {
    EXPECT_EQ(call(VelkorGeneralNameObjectSetGeneralName, handle, bad, Value({})), 0x21060403);
  }
  EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, nullptr, nullptr, nullptr), 0x21060500);
  EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, nullptr, nullptr), 0x21060501);
  EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, nullptr, &value), 0x21060502);
  // With all arguments valid, the code left is that of an empty handle, so the refused calls above
  // stored nothing.
  EXPECT_EQ(call(VelkorGeneralNameObjectGetGeneralName, handle, &type, &value), 0x21060503);
}

}  // namespace

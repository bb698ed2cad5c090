// Calling VelkorLib from a test.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "velkor.h"

inline constexpr int kDone = 1;
inline constexpr int kNotThere = 2;

// Calls an export with an error variable, and gives its answer, or its code when it failed. Only a failure may write
// the code, and without an error variable the export must refuse before it looks at anything.
template <typename... Parameters, typename... Arguments>
int call(int (*function)(Parameters...), const Arguments&... arguments) {
  constexpr int kUntouched = -1;
  EXPECT_EQ(function(arguments..., nullptr), 0);
  int error = kUntouched;
  const int answer = function(arguments..., &error);
  EXPECT_EQ(answer == 0, error != kUntouched);
  return answer == 0 ? error : answer;
}

// A handle for the length of a test.
template <typename Object, int (*create)(Object**, int*), int (*destroy)(Object*, int*)>
class TestHandle {
 public:
  TestHandle() { EXPECT_EQ(call(create, &object_), kDone); }
  explicit TestHandle(Object* adopted) : object_(adopted) {}
  TestHandle(const TestHandle&) = delete;
  ~TestHandle() { EXPECT_EQ(call(destroy, object_), kDone); }

  operator Object*() const { return object_; }

 private:
  Object* object_ = nullptr;
};

// Arguments that own what they point at.
struct Value {
  explicit Value(Bytes contents) : bytes(std::move(contents)), record(viewOf<VelkorValue>(bytes)) {}
  Value(const Value&) = delete;
  operator const VelkorValue*() const { return &record; }

  Bytes bytes;
  VelkorValue record;
};

struct Oid {
  Oid(std::initializer_list<uint32_t> numbers) : arcs(numbers), record{static_cast<int>(arcs.size()), arcs.data()} {}
  Oid(const Oid&) = delete;
  operator const VelkorObjectIdentifier*() const { return &record; }

  Arcs arcs;
  VelkorObjectIdentifier record;
};

// What a getter that must succeed hands out; an empty record when it does not.
template <typename Object, typename Record>
Record get(int (*getter)(Object*, Record**, int*), std::type_identity_t<Object*> handle) {
  Record* record = nullptr;
  EXPECT_EQ(call(getter, handle, &record), kDone);
  return record ? *record : Record{};
}

// The answer or code of a getter whose result does not matter. Only a success may write it.
template <typename Object, typename Out>
int ask(int (*getter)(Object*, Out*, int*), std::type_identity_t<Object*> handle) {
  Out out{};
  const int outcome = call(getter, handle, &out);
  EXPECT_TRUE(outcome == kDone || out == Out{});
  return outcome;
}

// The number that a getter which must succeed gives.
template <typename Object>
int numberFrom(int (*getter)(Object*, int*, int*), std::type_identity_t<Object*> handle) {
  int number = -1;
  EXPECT_EQ(call(getter, handle, &number), kDone);
  return number;
}

inline std::vector<Bytes> itemsOf(const VelkorValueList& head) {
  std::vector<Bytes> items;
  for (const VelkorValueList* node = &head; node; node = node->next) items.push_back(bytesOf(*node));
  return items;
}

// An export with one pointer argument refuses a null handle first, and a null argument with the next code.
template <typename Object, typename Argument>
void expectArgumentCodes(int (*function)(Object*, Argument*, int*), std::type_identity_t<Object*> handle, int first) {
  EXPECT_EQ(call(function, nullptr, nullptr), first);
  EXPECT_EQ(call(function, handle, nullptr), first + 1);
}

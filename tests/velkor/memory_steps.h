// Calling the exports while the heap runs out at one allocation after the other. Each export has a row of the codes
// that a shortage of memory may make it answer, each that of the step that wanted the memory: a load's copy of its
// input has a reason of its own, while a decoder that cannot copy a value fails as one that cannot read it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "asn1/pool.h"
#include "tests/support/failing_heap.h"
#include "tests/support/velkor_calls.h"

namespace memory {

using Codes = std::set<uint32_t>;
using Entry = void (*)();

template <typename Function>
Entry entryOf(Function* function) {
  return reinterpret_cast<Entry>(function);
}

struct Row {
  Entry function;
  const char* name;
  Codes codes;  // all that a shortage of memory may give; an export that takes no memory of its own has none
};

#define MEMORY_ROW(function, ...)                                       \
  memory::Row {                                                         \
    memory::entryOf(function), #function, memory::Codes { __VA_ARGS__ } \
  }

// The codes that the exports of a table gave in the runs so far.
using Seen = std::map<Entry, Codes>;

// The top octet of every code of VelkorLib.
inline constexpr uint32_t kVelkorCodes = 0x21;
inline constexpr int kLibraryShift = 24;

// A digest and a name longer than a slot of the pool, so that their copies come from the heap.
inline const Bytes kDigest(32, 0x5A);
// CN=Root Certification Authority
inline const Bytes kRootName =
    join({hex("30 27 31 25 30 23 06 03 55 04 03 13 1C"), ascii("Root Certification Authority")});

// More calls of a getter than a chunk of the pool has slots, so that the records it hands out need a new chunk.
inline constexpr int kBeyondAChunk = kPoolSlotsPerChunk + 1;

// What a run does once a call failed: stop, or give the heap back and make the call again, which must then work.
// Since the failure changed nothing, a run that retries must end as an unhindered one does.
enum class AfterFailure { Stop, Retry };

// Makes calls one after the other, and keeps what they hand out. Every export called has a row, and a call that fails
// does so with a code of that row.
class Steps {
 public:
  Steps(std::span<const Row> rows, AfterFailure afterFailure, Seen* seen)
      : rows_(rows), afterFailure_(afterFailure), seen_(seen) {}

  // Whether the call worked, on its first try or on its retry; once one failed for good, no other is made.
  template <typename... Parameters, typename... Arguments>
  bool operator()(int (*function)(Parameters...), const Arguments&... arguments) {
    const Row* row = rowOf(entryOf(function));
    if (failed_ || !row) return false;
    int error = 0;
    if (function(arguments..., &error) != 0) return true;
    const auto code = static_cast<uint32_t>(error);
    EXPECT_EQ(code >> kLibraryShift, kVelkorCodes) << row->name << " gave " << std::hex << code;
    EXPECT_TRUE(row->codes.contains(code)) << row->name << " gave " << std::hex << code;
    (*seen_)[row->function].insert(code);
    if (afterFailure_ == AfterFailure::Retry) {
      EXPECT_FALSE(relieved_) << row->name << " failed after the shortage had passed";
      relieved_ = true;
      failing_heap::relieve();
      if (function(arguments..., &error) != 0) return true;
      ADD_FAILURE() << row->name << " failed again, with " << std::hex << error;
    }
    failed_ = true;
    return false;
  }

  // A getter asked so often that the records it hands out need a new chunk of the pool's slots.
  template <typename... Parameters, typename... Arguments>
  bool often(int (*function)(Parameters...), const Arguments&... arguments) {
    bool worked = true;
    for (int i = 0; i < kBeyondAChunk; ++i) worked = (*this)(function, arguments...);
    return worked;
  }

  template <typename Record>
  void keep(const Record* record) {
    if (record) keep(bytesOf(*record));
  }
  void keep(const VelkorObjectIdentifier* id) {
    for (int i = 0; i < id->count; ++i) keep(Bytes(sizeof id->arcs[i], static_cast<uint8_t>(id->arcs[i])));
  }
  void keep(const VelkorAlgorithmIdentifier* algorithm) {
    const VelkorObjectIdentifier arcs{algorithm->count, algorithm->arcs};
    keep(&arcs);
  }
  void keep(const Bytes& octets) { output_.insert(output_.end(), octets.begin(), octets.end()); }

  // What the calls handed out, unless one failed for good.
  std::optional<Bytes> outcome() const { return failed_ ? std::nullopt : std::optional(output_); }

 private:
  const Row* rowOf(Entry function) const {
    for (const Row& row : rows_) {
      if (row.function == function) return &row;
    }
    ADD_FAILURE() << "an export without a row";
    return nullptr;
  }

  std::span<const Row> rows_;
  AfterFailure afterFailure_;
  Seen* seen_;
  bool relieved_ = false;
  bool failed_ = false;
  Bytes output_;
};

// A handle made by a step, or none when the step failed for good.
template <typename Object>
Object* created(Steps& steps, int (*create)(Object**, int*)) {
  Object* handle = nullptr;
  steps(create, &handle);
  return handle;
}

// Makes a handle, lets `work` use it if that worked, and destroys it, which must work whatever happened before.
template <typename Object>
void withHandle(Steps& steps, int (*create)(Object**, int*), int (*destroy)(Object*, int*), auto work) {
  Object* handle = nullptr;
  if (!steps(create, &handle)) return;
  work(handle);
  int error = 0;
  EXPECT_EQ(destroy(handle, &error), kDone);
}

// Encodes what `set` put into a handle, and loads, reads and encodes that again in another.
template <typename Object>
void setLoadAndEncode(Steps& steps, int (*create)(Object**, int*), int (*destroy)(Object*, int*),
                      int (*setEncoded)(Object*, const VelkorValue*, int*),
                      int (*getEncoded)(Object*, VelkorValue**, int*), auto set, auto read) {
  withHandle(steps, create, destroy, [&](Object* built) {
    set(built);
    VelkorValue* encoding = nullptr;
    if (!steps(getEncoded, built, &encoding)) return;
    steps.keep(encoding);
    withHandle(steps, create, destroy, [&](Object* loaded) {
      VelkorValue* again = nullptr;
      if (steps(setEncoded, loaded, encoding)) read(loaded);
      if (steps(getEncoded, loaded, &again)) steps.keep(again);
    });
  });
}

inline std::string textOf(const Codes& codes) {
  std::ostringstream text;
  for (const uint32_t code : codes) text << std::hex << code << ' ';
  return text.str();
}

// Runs `scenario(Steps&)` with each allocation failing in turn. A run that retries must give all that the unhindered
// one gave, and the runs together every code of each row; one that stops must fail or give all that the unhindered one
// gave.
void expectEveryShortage(std::span<const Row> rows, AfterFailure afterFailure, auto scenario) {
  Seen seen;
  failEachAllocation(
      [&] {
        Steps steps(rows, afterFailure, &seen);
        scenario(steps);
        return steps.outcome();
      },
      [&](const std::optional<Bytes>& unhindered, const std::optional<Bytes>& hindered) {
        const bool stopped = afterFailure == AfterFailure::Stop && !hindered;
        return unhindered && (stopped || hindered == unhindered);
      });
  if (afterFailure == AfterFailure::Stop) return;
  for (const Row& row : rows) EXPECT_EQ(textOf(seen[row.function]), textOf(row.codes)) << row.name;
}

// A getter of one field takes its record before it asks for the field, so it reports a shortage even when the field
// is not set.
template <typename Object, typename Record>
void expectShortageFirst(int (*getter)(Object*, Record**, int*), std::type_identity_t<Object*> fresh, uint32_t shortage,
                         uint32_t notSet) {
  Record* record = nullptr;
  failing_heap::arm(1);
  const int code = call(getter, fresh, &record);
  failing_heap::disarm();
  EXPECT_EQ(failing_heap::outstanding(), 0);
  EXPECT_EQ(static_cast<uint32_t>(code), shortage);
  EXPECT_EQ(static_cast<uint32_t>(call(getter, fresh, &record)), notSet);
  EXPECT_EQ(record, nullptr);
}

// The code of a call whose first heap allocation is refused.
template <typename... Parameters, typename... Arguments>
int shortOfMemory(int (*function)(Parameters...), const Arguments&... arguments) {
  failing_heap::arm(1);
  const int code = call(function, arguments...);
  EXPECT_TRUE(failing_heap::disarm());
  EXPECT_EQ(failing_heap::outstanding(), 0);
  return code;
}

}  // namespace memory

// A single value that a handle may hold, with the setter and the getter that most such values have.
#pragma once

#include "velkor/frame.h"

template <typename Value>
struct Field {
  Value value;
  bool set;
};

struct SetterReasons {
  int noHandle, noRecord, noMemory;
};

struct GetterReasons {
  int noHandle, noOut, notSet, noMemory;
};

// As `notSet`: the field is optional, and its getter answers 2.
inline constexpr int kAnswersAbsent = -1;

// `field` points to a Field member of the handle. It is left unset when the copy fails.
template <typename Handle, typename Record>
int setField(Handle* handle, auto field, const Record* record, int* error, auto method, SetterReasons reason) {
  if (!error) return kFailure;
  if (!handle) return fail(error, Handle::family, method, reason.noHandle);
  if (!isReadable(record)) return fail(error, Handle::family, method, reason.noRecord);
  auto& [value, set] = handle->*field;
  set = copyValue(handle->pool, internal(record), &value) == Nolix_OK;
  return set ? kSuccess : fail(error, Handle::family, method, reason.noMemory);
}

template <typename Handle, typename Record>
int getField(Handle* handle, auto field, Record** out, int* error, auto method, GetterReasons reason) {
  if (!error) return kFailure;
  if (!handle) return fail(error, Handle::family, method, reason.noHandle);
  if (!out) return fail(error, Handle::family, method, reason.noOut);
  const auto& [value, set] = handle->*field;
  if (!set) return reason.notSet == kAnswersAbsent ? kAbsent : fail(error, Handle::family, method, reason.notSet);
  return conclude(handOut(handle->pool, value, out), error, Handle::family, method, reason.noMemory);
}

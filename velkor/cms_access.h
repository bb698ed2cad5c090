// The setters and getters of a handle whose fields live in an internal CMS object, its member `object`. Each takes
// the function of that object which does the work.
#pragma once

#include "structures/cms_object.h"
#include "velkor/cms_records.h"
#include "velkor/frame.h"

namespace cms_access {

// The reasons of most methods.
enum class Reason { Incomplete = 1, Refused, NoMemory };

// Gives the object a deep copy in the handle's pool. Nolix_ErrNoMemory is about that pool alone.
template <typename Handle, typename Object, typename Value>
Nolix_Result putCopy(Handle* handle, Nolix_Result (*put)(Object*, const Value*), const auto& value) {
  Value copy;
  NOLIX_TRY(copyValue(handle->pool, value, &copy));
  if (put(handle->object, &copy) == Nolix_OK) return Nolix_OK;
  releaseCopy(handle->pool, copy);
  return Nolix_ErrInvalid;
}

struct PutReasons {
  int refused = static_cast<int>(Reason::Refused);
  int noMemory = static_cast<int>(Reason::NoMemory);
};

template <typename Handle, typename Record>
int putRecord(Handle* handle, auto put, const Record* record, int* error, auto method, First first,
              PutReasons reason = {}) {
  if (!admits(handle, record, error, method, first)) return kFailure;
  if (!isComplete(*record)) return fail(error, Handle::family, method, Reason::Incomplete);
  const Nolix_Result status = putCopy(handle, put, internal(record));
  return conclude(status, error, Handle::family, method,
                  status == Nolix_ErrNoMemory ? reason.noMemory : reason.refused);
}

template <typename Handle>
int setVersion(Handle* handle, auto set, int version, int* error, auto method) {
  if (!admits(handle, version > 0, error, method)) return kFailure;
  return conclude(set(handle->object, &version), error, Handle::family, method, Reason::Refused);
}

template <typename Handle>
int getNumber(Handle* handle, auto get, int* out, int* error, auto method, First first) {
  if (!admits(handle, out, error, method, first)) return kFailure;
  return conclude(get(handle->object, out), error, Handle::family, method, Reason::Refused);
}

struct FetchReasons {
  int notThere = static_cast<int>(Reason::Refused);
  int noMemory = static_cast<int>(Reason::NoMemory);
};

// The record is taken before the field is asked for, so a handle whose pool is exhausted says so, set or not.
template <typename Handle, typename Object, typename Value, typename Record>
int getRecord(Handle* handle, Nolix_Result (*get)(const Object*, Value*), Record** out, int* error, auto method,
              First first, FetchReasons reason = {}) {
  if (!admits(handle, out, error, method, first)) return kFailure;
  Value value{};
  const bool set = get(handle->object, &value) == Nolix_OK;
  Record* record;
  if (handOut(handle->pool, value, &record) != Nolix_OK) return fail(error, Handle::family, method, reason.noMemory);
  if (!set) {
    Nolix_Pool_Free(handle->pool, record);
    return fail(error, Handle::family, method, reason.notThere);
  }
  *out = record;
  return kSuccess;
}

template <typename Handle, typename Object, typename Value, typename Record>
int getItem(Handle* handle, Nolix_Result (*get)(Object*, int, Value*), int index, Record** out, int* error, auto method,
            First first, FetchReasons reason) {
  if (!admits(handle, out, error, method, first)) return kFailure;
  Value item{};
  if (get(handle->object, index, &item) != Nolix_OK) return fail(error, Handle::family, method, reason.notThere);
  return conclude(handOut(handle->pool, item, out), error, Handle::family, method, reason.noMemory);
}

// `get` gives either a head or an OptionalList.
template <typename Handle, typename Object, typename Nodes, typename Record>
int getList(Handle* handle, Nolix_Result (*get)(const Object*, Nodes*), Record** out, int* error, auto method,
            First first) {
  if (!admits(handle, out, error, method, first)) return kFailure;
  Nodes nodes;
  get(handle->object, &nodes);
  if constexpr (std::is_pointer_v<Nodes>) {
    handOutOwn(nodes, out);
  } else {
    if (nodes.present != 1) return kAbsent;
    handOutOwn(nodes.head, out);
  }
  return kSuccess;
}

}  // namespace cms_access

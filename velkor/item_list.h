// A SEQUENCE OF whose elements a handle holds whole and never looks into, with the exports that such lists have.
#pragma once

#include "asn1/list.h"
#include "velkor/field.h"

using ItemList = List<Nolix_ByteStringList>;

// These three answer like an export, with codes of Family::Shared. A failure leaves the list and `out` as they were.
int valueListAppendCopy(Nolix_Pool* pool, const Nolix_ByteString& item, ItemList* list, int* error);
int valueListDecodeSequenceOf(Nolix_Pool* pool, const Nolix_ByteString* encoding, ItemList* out, int* error);
int valueListEncodeSequenceOf(Nolix_Pool* pool, const Nolix_ByteStringList* head, Nolix_ByteString* out, int* error);

// In all that follows, `field` points to a Field<ItemList> member of the handle.
namespace item_list {

template <typename Handle>
int add(Handle* handle, auto field, const VelkorValue* item, int* error, auto method) {
  if (!admits(handle, isReadable(item), error, method)) return kFailure;
  auto& [list, set] = handle->*field;
  if (!valueListAppendCopy(handle->pool, internal(item), &list, error)) return kFailure;
  set = true;
  return kSuccess;
}

template <typename Handle>
int count(Handle* handle, auto field, int* out, int* error, auto method) {
  if (!admits(handle, out, error, method)) return kFailure;
  *out = (handle->*field).value.count;
  return kSuccess;
}

// `notSet` is a reason or kAnswersAbsent.
template <typename Handle>
int getAll(Handle* handle, auto field, VelkorValueList** out, int* error, auto method, int notSet) {
  if (!admits(handle, out, error, method)) return kFailure;
  const auto& [list, set] = handle->*field;
  if (!set) return notSet == kAnswersAbsent ? kAbsent : fail(error, Handle::family, method, notSet);
  handOutOwn(list.head, out);
  return kSuccess;
}

struct IndexReasons {
  int noSuchIndex;
  bool absentWhenNotSet;  // the getter then answers 2, unless the index is negative
};

template <typename Handle>
int getAt(Handle* handle, auto field, int index, VelkorValueList** out, int* error, auto method, IndexReasons reason) {
  if (!admits(handle, out, error, method)) return kFailure;
  auto& [list, set] = handle->*field;
  if (!set && reason.absentWhenNotSet && index >= 0) return kAbsent;
  Nolix_ByteStringList* node = nodeAt(&list, index);
  if (!node) return fail(error, Handle::family, method, reason.noSuchIndex);
  handOutOwn(node, out);
  return kSuccess;
}

}  // namespace item_list

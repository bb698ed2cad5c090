// The life cycle of an object: its record lives in a pool of its own, the member `pool`, and further pools hold
// what it decoded or encoded last.
#pragma once

#include <initializer_list>

#include "asn1/defer.h"
#include "asn1/pool.h"

// A zero-filled object.
template <typename Object>
Nolix_Result createObject(Object** out) {
  Nolix_Pool* pool;
  NOLIX_TRY(Nolix_Pool_Create(&pool));
  Defer release{[&] { Nolix_Pool_Destroy(pool); }};
  NOLIX_TRY(allocate(pool, out));
  release.cancel();
  (*out)->pool = pool;
  return Nolix_OK;
}

// Destroys those of the pools that exist, in order, up to the first failure.
inline Nolix_Result destroyPools(std::initializer_list<Nolix_Pool*> pools) {
  for (Nolix_Pool* pool : pools) {
    if (pool) NOLIX_TRY(Nolix_Pool_Destroy(pool));
  }
  return Nolix_OK;
}

// For an object whose further pools are `valuePool` and `encodePool`. It may be null.
template <typename Object>
Nolix_Result destroyObject(Object* object) {
  return object ? destroyPools({object->valuePool, object->encodePool, object->pool}) : Nolix_OK;
}

// For what an object can always tell, such as a count, or a list that is not set and so is empty.
template <typename Value>
Nolix_Result answerWith(const Value& value, Value* out) {
  *out = value;
  return Nolix_OK;
}

inline Nolix_Result ensurePool(Nolix_Pool** pool) { return *pool ? Nolix_OK : Nolix_Pool_Create(pool); }

// Has `work(Nolix_Pool*)` run with a pool that lasts for the call.
template <typename Work>
Nolix_Result withScratchPool(Work work) {
  Nolix_Pool* scratch;
  NOLIX_TRY(Nolix_Pool_Create(&scratch));
  Defer release{[&] { Nolix_Pool_Destroy(scratch); }};
  return work(scratch);
}

// Has `fill(Nolix_Pool*)` work in a new pool, which replaces `*pool` only on success. So a failed decode loses
// nothing, and its input may lie in the pool that it replaces.
template <typename Fill>
Nolix_Result replacePool(Nolix_Pool** pool, Fill fill) {
  Nolix_Pool* fresh;
  NOLIX_TRY(Nolix_Pool_Create(&fresh));
  Defer release{[&] { Nolix_Pool_Destroy(fresh); }};
  NOLIX_TRY(fill(fresh));
  NOLIX_TRY(destroyPools({*pool}));
  release.cancel();
  *pool = fresh;
  return Nolix_OK;
}

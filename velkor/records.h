// The crossing between a client's records and their internal twins.
#pragma once

#include "structures/cms_values.h"
#include "velkor.h"

// Readable: the record is there, no length or count is negative, and a positive one comes with its pointer.
// Complete: readable, and none of those is 0. Nothing of a client's record is followed before one of these holds.
inline bool isReadable(int count, const void* data) { return count == 0 || (count > 0 && data); }
inline bool isComplete(int count, const void* data) { return count > 0 && data; }

inline bool isReadable(const VelkorValue* value) { return value && isReadable(value->length, value->data); }
inline bool isReadable(const VelkorObjectIdentifier* oid) { return oid && isReadable(oid->count, oid->arcs); }
inline bool isReadable(const VelkorAlgorithmIdentifier* algorithm) {
  return algorithm && isReadable(algorithm->count, algorithm->arcs) &&
         (algorithm->parametersPresent != 1 || isReadable(algorithm->parametersLength, algorithm->parameters));
}

// A client's record as its twin, which still points at the client's memory.
inline Nolix_ByteString internal(const VelkorValue* value) { return {value->length, value->data}; }
inline Nolix_ObjectIdentifier internal(const VelkorObjectIdentifier* oid) { return {oid->count, oid->arcs}; }
inline Nolix_AlgorithmIdentifier internal(const VelkorAlgorithmIdentifier* algorithm) {
  return {{algorithm->count, algorithm->arcs},
          algorithm->parametersPresent,
          {algorithm->parametersLength, algorithm->parameters}};
}

// Deep copies in the pool. After a failure nothing stays allocated and `out` is untouched.
Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_ByteString& value, Nolix_ByteString* out);
Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_ObjectIdentifier& value, Nolix_ObjectIdentifier* out);
Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& value, Nolix_AlgorithmIdentifier* out);

// Returns to the pool what copyValue or an encoder took from it, if anything.
inline void releaseCopy(Nolix_Pool* pool, const Nolix_ByteString& copy) {
  if (copy.data) Nolix_Pool_Free(pool, copy.data);
}

// The internal record that has the whole layout of an exported one; records.cpp asserts every offset.
Nolix_ByteString twinOf(VelkorValue*);
Nolix_ByteStringList twinOf(VelkorValueList*);
Nolix_ObjectIdentifier twinOf(VelkorObjectIdentifier*);
Nolix_CMS_AlgorithmIdentifierNode twinOf(VelkorAlgorithmIdentifier*);
Nolix_CMS_EncapsulatedContentInfo twinOf(VelkorEncapContentInfo*);
Nolix_CMS_SignerIdentifier twinOf(VelkorSignerIdentifier*);
Nolix_CMS_CertificateChoices twinOf(VelkorCertificateChoices*);
Nolix_CMS_AttributeNode twinOf(VelkorAttribute*);

template <typename Record>
using Twin = decltype(twinOf(static_cast<Record*>(nullptr)));

// Hands out a record or list that the handle holds. Reading it so is legal because exported records may alias.
template <typename Record>
void handOutOwn(Twin<Record>* own, Record** out) {
  *out = reinterpret_cast<Record*>(own);
}

// Hands out a new record that shares the value's octets and arcs.
template <typename Record, typename Value>
Nolix_Result handOut(Nolix_Pool* pool, const Value& value, Record** out) {
  Twin<Record>* record;
  NOLIX_TRY(allocate(pool, &record));
  if constexpr (std::is_same_v<Value, Twin<Record>>) {
    *record = value;
  } else {
    *record = {value, nullptr};
  }
  handOutOwn(record, out);
  return Nolix_OK;
}

// Hands out octets that were just taken from the pool, and returns them to it when that fails.
Nolix_Result handOutFresh(Nolix_Pool* pool, const Nolix_ByteString& octets, VelkorValue** out);

// Hands out a copy of octets that may not last.
Nolix_Result handOutCopy(Nolix_Pool* pool, const Nolix_ByteString& octets, VelkorValue** out);

// Loading and writing for the families whose value has several fields, item lists among them. Their handle derives
// from the record of that value, so that a load replaces every field at once or none.
#pragma once

#include "velkor/item_list.h"

namespace structured_value {

// The status of a codec when a routine that it called has stored a code of its own for the client.
inline constexpr Nolix_Result kReported = -1;

constexpr Nolix_Result passOn(int answer) { return answer == kSuccess ? Nolix_OK : kReported; }

inline Nolix_Result decodeItems(Nolix_Pool* pool, const Nolix_ByteString& element, Field<ItemList>* out, int* error) {
  out->set = true;
  return passOn(valueListDecodeSequenceOf(pool, &element, &out->value, error));
}

// Leaves `out` alone when the list is not set. The caller releases the encoding once it has been emitted.
inline Nolix_Result encodeItems(Nolix_Pool* pool, const Field<ItemList>& items, Nolix_ByteString* out, int* error) {
  return items.set ? passOn(valueListEncodeSequenceOf(pool, items.value.head, out, error)) : Nolix_OK;
}

// OtherHashAlgAndValue ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier, hashValue OCTET STRING }
inline Nolix_Result emitOtherHash(Emitter* out, const Nolix_AlgorithmIdentifier& algorithm,
                                  const Nolix_ByteString& hash) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emitAlgorithmIdentifier<Mode::DER>(fields, &algorithm));
    return emit<slot::OctetString>(fields, &hash);
  });
}

// A decoder is given an empty value. An encoder answers Nolix_ErrNotSet for one that lacks a required field; its
// size pass refuses all that the value checks of its components would.
template <typename Value>
using Decoder = Nolix_Result (*)(Nolix_Pool*, Nolix_ByteString input, Value* out, int* error);
template <typename Value>
using Encoder = Nolix_Result (*)(Nolix_Pool*, const Value&, Nolix_ByteString* out, int* error);

struct EncoderReasons {
  int notSet, refused, noMemory, writingFailed;
};

constexpr int reasonFor(Nolix_Result status, const EncoderReasons& reason) {
  if (status == Nolix_ErrNotSet) return reason.notSet;
  if (status == Nolix_ErrInvalid) return reason.refused;
  return status == Nolix_ErrNoMemory ? reason.noMemory : reason.writingFailed;
}

// Reads a copy of the octets, which goes back to the pool when the load ends: the value has copies of its own. A
// decoder that finds no memory for a component fails like one that cannot read it.
template <typename Handle, typename Value>
int setEncodedData(Handle* handle, const VelkorValue* der, int* error, Decoder<Value> decodeValue) {
  enum class Reason { Refused = 2, NoMemory };
  constexpr HandleMethod method = HandleMethod::SetEncodedData;
  if (!admits(handle, isReadable(der), error, method)) return kFailure;
  Nolix_ByteString input;
  if (copyValue(handle->pool, internal(der), &input) != Nolix_OK) {
    return fail(error, Handle::family, method, Reason::NoMemory);
  }
  Defer release{[&] { releaseCopy(handle->pool, input); }};
  Value value{};
  const Nolix_Result status = decodeValue(handle->pool, input, &value, error);
  if (status == kReported) return kFailure;
  if (status == Nolix_OK) static_cast<Value&>(*handle) = value;
  return conclude(status, error, Handle::family, method, Reason::Refused);
}

template <typename Handle, typename Value>
int getEncodedData(Handle* handle, VelkorValue** out, int* error, Encoder<Value> encodeValue, EncoderReasons reasons) {
  constexpr HandleMethod method = HandleMethod::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  Nolix_ByteString encoding;
  Nolix_Result status = encodeValue(handle->pool, *handle, &encoding, error);
  if (status == kReported) return kFailure;
  if (status == Nolix_OK) status = handOutFresh(handle->pool, encoding, out);
  return conclude(status, error, Handle::family, method, reasonFor(status, reasons));
}

}  // namespace structured_value

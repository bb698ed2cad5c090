// The families whose handle holds one value of a universal type, in the member `held`.
#pragma once

#include "velkor/field.h"

namespace single_value {

// The position of each enumerator is its value, and that value goes into fail and conclude, so
// inserting or reordering entries changes what they are given.
enum class Method { Create, Destroy, SetEncodedData, GetEncodedData, SetValue, GetValue };

template <const auto& type, typename Handle>
int setEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  enum class Reason { Refused = 2 };
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(der), error, method)) return kFailure;
  Nolix_ByteString input = internal(der);
  // Decoding fills a local value first, so a failed load leaves held as it was. The client's
  // octets are read directly, without a copy made here, and every decoding failure, a shortage
  // included, is Refused.
  DecodedOf<type> value;
  if (decode<type>(Mode::DER, handle->pool, &input, &value) != Nolix_OK) {
    return fail(error, Handle::family, method, Reason::Refused);
  }
  handle->held = {value, true};
  return kSuccess;
}

// Checks, encodes and hands out a value, once the export has tested its arguments.
template <const auto& type, auto check, typename Handle>
int handOutEncoded(Handle* handle, ValueOf<type> value, VelkorValue** out, int* error, auto whenRefused) {
  // These two codes are common to all callers. The code for a refused value is passed in, since it
  // differs: getEncodedData passes 1 and the signing time passes 2.
  enum class Reason { NoMemory = 3, WritingFailed };
  constexpr Method method = Method::GetEncodedData;
  Nolix_ByteString encoding;
  // Each step runs only if the one before succeeded, so encoding is not read before it is filled,
  // and a value that fails its check is never encoded.
  Nolix_Result status = check(value);
  if (status == Nolix_OK) status = encodeAlone<type>(handle->pool, value, &encoding);
  if (status == Nolix_OK) status = handOutFresh(handle->pool, encoding, out);
  // Nolix_ErrInvalid from any of the three steps counts as a refusal. Of the rest,
  // Nolix_ErrNoMemory gives 3 and other failures give 4.
  if (status == Nolix_ErrInvalid) return fail(error, Handle::family, method, whenRefused);
  return conclude(status, error, Handle::family, method,
                  status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::WritingFailed);
}

template <const auto& type, auto check, typename Handle>
int getEncodedData(Handle* handle, VelkorValue** out, int* error) {
  // Here Refused is 1 and NotSet is 2, whereas the signing time has 2 and 0, so the enums cannot
  // be merged.
  enum class Reason { Refused = 1, NotSet };
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!handle->held.set) return fail(error, Handle::family, method, Reason::NotSet);
  return handOutEncoded<type, check>(handle, &handle->held.value, out, error, Reason::Refused);
}

template <typename Handle, typename Record>
int setValue(Handle* handle, const Record* record, int* error) {
  constexpr SetterReasons reasons{.noHandle = 0, .noRecord = 1, .noMemory = 2};
  return setField(handle, &Handle::held, record, error, Method::SetValue, reasons);
}

template <typename Handle, typename Record>
int getValue(Handle* handle, Record** out, int* error) {
  constexpr GetterReasons reasons{.noHandle = 0, .noOut = 1, .notSet = 2, .noMemory = 3};
  return getField(handle, &Handle::held, out, error, Method::GetValue, reasons);
}

}  // namespace single_value

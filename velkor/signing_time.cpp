// SigningTime ::= Time
#include "asn1/check.h"
#include "velkor/single_value.h"

// The value pairs a TimeChoice with the characters of the time, and its set flag tells whether
// there is one. The characters are kept in pool, where the setter copies them and which the
// decoder is given too.
struct VelkorSigningTimeObject {
  static constexpr Family family = Family::SigningTime;
  Nolix_Pool* pool;
  Field<Nolix_Time> time;
};

namespace {

using Handle = VelkorSigningTimeObject;
using single_value::handOutEncoded;
using single_value::Method;
constexpr Family family = Handle::family;

}  // namespace

int VelkorSigningTimeObjectCreate(Handle** out, int* error) { return createHandle(out, error); }

int VelkorSigningTimeObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error); }

int VelkorSigningTimeObjectSetEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  enum class Reason { Refused = 2, NoMemory };
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(der), error, method)) return kFailure;
  Nolix_ByteString copy;
  if (copyValue(handle->pool, internal(der), &copy) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  // Set up only once the copy exists. The reader gets a separate variable, input, which it may
  // advance, so that copy still describes the whole allocation when it is released.
  Defer release{[&] { releaseCopy(handle->pool, copy); }};
  // The reader copies the characters; when that fails, the reader has failed.
  Nolix_ByteString input = copy;
  Nolix_Time time;
  const Nolix_Result status = decodeTime(Mode::DER, handle->pool, &input, &time);
  // Stored only on success, so a failed load leaves the earlier time in place.
  if (status == Nolix_OK) handle->time = {time, true};
  return conclude(status, error, family, method, Reason::Refused);
}

int VelkorSigningTimeObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  // NotSet is 0 and Refused is 2; handOutEncoded adds 3 and 4 for its own failures.
  enum class Reason { NotSet, Refused = 2 };
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!handle->time.set) return fail(error, family, method, Reason::NotSet);
  const auto& [choice, text] = handle->time.value;
  // The choice selects both the type written and the check of the characters. Whatever is not
  // UTCTime is written as GeneralizedTime, which relies on the setter refusing any other type.
  if (choice == TimeChoice::UTCTime) {
    return handOutEncoded<slot::UTCTime, Nolix_ASN1_CheckUTCTime>(handle, &text, out, error, Reason::Refused);
  }
  return handOutEncoded<slot::GeneralizedTime, Nolix_ASN1_CheckGeneralizedTime>(handle, &text, out, error,
                                                                                Reason::Refused);
}

int VelkorSigningTimeObjectSetSigningTime(Handle* handle, int type, const VelkorValue* text, int* error) {
  // The codes do not follow the order of the tests: the type is tested before the text, so a bad
  // type with unreadable text gives 2, not 1.
  enum class Reason { NoHandle, NoText, BadType, NoMemory };
  constexpr Method method = Method::SetValue;
  if (!error) return kFailure;
  if (!handle) return fail(error, family, method, Reason::NoHandle);
  Nolix_Time time{static_cast<TimeChoice>(type), {}};
  if (time.choice != TimeChoice::UTCTime && time.choice != TimeChoice::GeneralizedTime) {
    return fail(error, family, method, Reason::BadType);
  }
  if (!isReadable(text)) return fail(error, family, method, Reason::NoText);
  // The characters are copied without a look at their format. Text that is malformed for its type
  // is stored here and meets its check only in GetEncodedData.
  if (copyValue(handle->pool, internal(text), &time.text) != Nolix_OK) {
    return fail(error, family, method, Reason::NoMemory);
  }
  // Reached only after the copy has succeeded, so a failed call keeps the time set before.
  handle->time = {time, true};
  return kSuccess;
}

int VelkorSigningTimeObjectGetSigningTime(Handle* handle, int* type, VelkorValue** text, int* error) {
  // NotSet shares 0 with NoHandle. With both outputs null the answer is NoType, 2, since type is
  // tested first.
  enum class Reason { NoHandle, NoText, NoType, NotSet = NoHandle };
  constexpr Method method = Method::GetValue;
  if (!error) return kFailure;
  if (!handle) return fail(error, family, method, Reason::NoHandle);
  if (!type) return fail(error, family, method, Reason::NoType);
  if (!text) return fail(error, family, method, Reason::NoText);
  if (!handle->time.set) return fail(error, family, method, Reason::NotSet);
  *type = static_cast<int>(handle->time.value.choice);
  // handOutOwn takes no pool and gives no status, so this getter has no reason for lack of memory.
  handOutOwn(&handle->time.value.text, text);
  return kSuccess;
}

// The eight functions of prandel.h. A handle is the address of the record behind it.
#include <algorithm>
#include <string_view>

#include "asn1/object.h"
#include "prandel.h"
#include "prandel/tst_info.h"

namespace {

// `value` counts only once `loaded` is set. Destroying `pool` is the one release that an object
// gets, so whatever it hands out must not be freed separately.
struct TSTInfoObject {
  Nolix_Pool* pool;
  bool loaded;
  TSTInfo value;
};

constexpr int kFailure = 0;
constexpr int kSuccess = 1;

// These kinds mean the same in QuorvaneLib, and none of them is a finding there.
struct Report {
  int kind;
  std::string_view message;
};
// The kinds and the order in which the functions test for them are promised in prandel.h, so a
// change here is a change of the interface.
constexpr Report kNoMemory{1, "Not enough memory for the TSTInfo."};
constexpr Report kNotLoaded{5, "No TSTInfo has been loaded."};
constexpr Report kAlreadyLoaded{5, "A TSTInfo has already been loaded."};
constexpr Report kBadArgument{7, "A handle or a destination is not valid."};
constexpr Report kNoInput{8, "No encoding of a TSTInfo was given."};
constexpr Report kMalformed{0x2000000, "ERROR at PrandelTSTInfoMsgObjectSetPduDER()"};

// Fills all of `error` and returns the failure value, so that callers can return the call itself.
// The copy has no bound: a message may have at most 511 characters, which leaves room for the NUL
// in `message[512]`.
int fail(QuorvaneError* error, const Report& report, Nolix_Result detail = Nolix_OK) {
  error->kind = report.kind;
  error->detail = detail;
  *std::ranges::copy(report.message, error->message).out = '\0';
  return kFailure;
}

PrandelHandle handleOf(const void* record) { return reinterpret_cast<PrandelHandle>(record); }

template <typename Record>
Record* recordOf(PrandelHandle handle) {
  // The record's type comes from the exported function and not from the handle, so a TSTInfo
  // handle and an imprint handle must not be exchanged.
  return reinterpret_cast<Record*>(handle);  // NOLINT(performance-no-int-to-ptr)
}

// The frame of a getter: `select(const TSTInfo&)` gives what it hands out.
template <typename Out, typename Select>
int handOutField(PrandelHandle tstInfo, Out* out, QuorvaneError* error, Select select) {
  if (!error) return kFailure;
  if (!tstInfo || !out) return fail(error, kBadArgument);
  const auto* object = recordOf<TSTInfoObject>(tstInfo);
  // This test comes after the one for a zero handle, because it reads the record. `select` then
  // sees only a completely decoded value, and `*out` stays unwritten on every failure.
  if (!object->loaded) return fail(error, kNotLoaded);
  *out = select(object->value);
  return kSuccess;
}

}  // namespace

int PrandelTSTInfoMsgObjectCreate(PrandelHandle* out, QuorvaneError* error) {
  if (!error) return kFailure;
  if (!out) return fail(error, kBadArgument);
  TSTInfoObject* object;
  if (const Nolix_Result status = createObject(&object); status != Nolix_OK) return fail(error, kNoMemory, status);
  *out = handleOf(object);
  return kSuccess;
}

int PrandelTSTInfoMsgObjectDestroy(PrandelHandle tstInfo, QuorvaneError* error) {
  if (!error) return kFailure;
  // The handle is tested before the record is read for its pool. A pool that cannot be destroyed
  // is reported as a bad handle.
  const bool gone = tstInfo && Nolix_Pool_Destroy(recordOf<TSTInfoObject>(tstInfo)->pool) == Nolix_OK;
  return gone ? kSuccess : fail(error, kBadArgument);
}

int PrandelTSTInfoMsgObjectSetPduDER(PrandelHandle tstInfo, const VelkorValue* der, QuorvaneError* error) {
  if (!error) return kFailure;
  if (!tstInfo) return fail(error, kBadArgument);
  if (!der || der->length <= 0 || !der->data) return fail(error, kNoInput);
  auto* object = recordOf<TSTInfoObject>(tstInfo);
  if (object->loaded) return fail(error, kAlreadyLoaded);
  // The decoder writes straight into the object. If it fails, `loaded` stays false, so the getters
  // still refuse and another input can be loaded.
  const Nolix_Result status = decodeTSTInfo(object->pool, {der->length, der->data}, &object->value);
  if (status != Nolix_OK) return fail(error, status == Nolix_ErrNoMemory ? kNoMemory : kMalformed, status);
  object->loaded = true;
  return kSuccess;
}

int PrandelTSTInfoMsgObjectGetVersion(PrandelHandle tstInfo, int* out, QuorvaneError* error) {
  return handOutField(tstInfo, out, error, [](const TSTInfo& value) { return value.version; });
}

int PrandelTSTInfoMsgObjectGetMessageImprint(PrandelHandle tstInfo, PrandelHandle* out, QuorvaneError* error) {
  // The imprint's handle is an address inside the TSTInfo object, so it ends with that object and
  // is never destroyed itself.
  return handOutField(tstInfo, out, error, [](const TSTInfo& value) { return handleOf(&value.messageImprint); });
}

int PrandelTSTInfoMsgObjectGetGenTime(PrandelHandle tstInfo, char** out, QuorvaneError* error) {
  return handOutField(tstInfo, out, error, [](const TSTInfo& value) { return value.genTime; });
}

int PrandelMessageImprintMsgObjectGetAlgorithmID(PrandelHandle imprint, int* count, uint32_t** arcs,
                                                 QuorvaneError* error) {
  if (!error) return kFailure;
  if (!imprint || !count || !arcs) return fail(error, kBadArgument);
  // No test of `loaded` is needed: an imprint's handle comes from the getter above, which gives
  // none before a TSTInfo is loaded.
  const Nolix_ObjectIdentifier& algorithm = recordOf<MessageImprint>(imprint)->hashAlgorithm;
  *count = algorithm.count;
  *arcs = const_cast<uint32_t*>(algorithm.arcs);
  return kSuccess;
}

int PrandelMessageImprintMsgObjectGetHashedMessage(PrandelHandle imprint, VelkorValue** out, QuorvaneError* error) {
  if (!error) return kFailure;
  if (!imprint || !out) return fail(error, kBadArgument);
  // A VelkorValue has the layout of a Nolix_ByteString, and may alias it.
  *out = reinterpret_cast<VelkorValue*>(&recordOf<MessageImprint>(imprint)->hashedMessage);
  return kSuccess;
}

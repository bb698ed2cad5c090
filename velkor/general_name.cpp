// GeneralName ::= CHOICE { otherName [0], rfc822Name [1], ..., registeredID [8] }
#include "structures/general_name.h"

#include "velkor/field.h"

// Backs the exported GeneralName handle, which holds at most one name beside a codec object that
// is destroyed separately from the handle's pool. A name comes in as DER through the decoder or as
// a type with octets through the setter, and both end in the same field, so either getter works
// after either way in. Loaded octets lie in the object's pool and set ones in the handle's pool.
// Until one of the two has succeeded, both getters answer that nothing is set.
struct VelkorGeneralNameObject {
  static constexpr Family family = Family::GeneralName;
  Nolix_Pool* pool;
  Nolix_X509_GeneralNameObject* object;
  Field<Nolix_X509_GeneralName> name;
};

namespace {

using Handle = VelkorGeneralNameObject;
using Choice = GeneralNameChoice;
constexpr Family family = Handle::family;

// The order gives the method number in each error code: SetGeneralName is 4, so its reason 2
// becomes 0x21060402.
enum class Method { Create, Destroy, SetEncodedData, GetEncodedData, SetGeneralName, GetGeneralName };

Nolix_Result createParts(Handle* handle) { return Nolix_X509_GeneralNameObjectCreate(&handle->object); }
Nolix_Result destroyParts(Handle* handle) { return Nolix_X509_GeneralNameObjectDestroy(handle->object); }

// Only these alternatives fit a VelkorValue.
constexpr bool isHeldAsOctets(Choice choice) {
  // Setter and getter both ask this, so an alternative added here opens in both. None is not
  // listed, which is how type 0 gets refused.
  return choice == Choice::RFC822Name || choice == Choice::DNSName || choice == Choice::X400Address ||
         choice == Choice::DirectoryName || choice == Choice::UniformResourceIdentifier || choice == Choice::IPAddress;
}

}  // namespace

int VelkorGeneralNameObjectCreate(Handle** out, int* error) {
  return createHandle(out, error, createParts, destroyParts);
}

// The object goes before the pool. If destroying it fails, the pool is kept and the call reports
// failure.
int VelkorGeneralNameObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error, destroyParts); }

int VelkorGeneralNameObjectSetEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  // Reasons start at 2 because admits has already used 0 and 1.
  enum class Reason { Refused = 2, NoMemory };
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(der), error, method)) return kFailure;
  Nolix_ByteString input;
  if (copyValue(handle->pool, internal(der), &input) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  Defer release{[&] { releaseCopy(handle->pool, input); }};
  // The value is copied into the object's pool; whatever stops the decode, memory included, is one failure.
  const Nolix_Result status = Nolix_X509_GeneralNameObjectDecodeDER(handle->object, input, &handle->name.value);
  // A failed load leaves the flag alone, so a handle that held a name still counts as set.
  if (status == Nolix_OK) handle->name.set = true;
  return conclude(status, error, family, method, Reason::Refused);
}

int VelkorGeneralNameObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  enum class Reason { Refused = 2, NoMemory, NotSet };
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!handle->name.set) return fail(error, family, method, Reason::NotSet);
  // Only the record is allocated here; the encoder fills it in. It is then handed out itself, so
  // it must be freed on the failure path alone.
  Nolix_ByteString* encoding;
  if (allocate(handle->pool, &encoding) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  if (Nolix_X509_GeneralNameObjectEncodeDER(handle->object, &handle->name.value, encoding) != Nolix_OK) {
    Nolix_Pool_Free(handle->pool, encoding);
    return fail(error, family, method, Reason::Refused);
  }
  handOutOwn(encoding, out);
  return kSuccess;
}

int VelkorGeneralNameObjectSetGeneralName(Handle* handle, int type, const VelkorValue* value, int* error) {
  enum class Reason { BadType = 2, NotSettable, NoMemory };
  constexpr Method method = Method::SetGeneralName;
  if (!admits(handle, isReadable(value), error, method)) return kFailure;
  Nolix_X509_GeneralName name{.choice = static_cast<Choice>(type), .octets = {}};
  // Type 10 stops here with reason 2, while type 0 passes and is refused by the next test with
  // reason 3.
  if (name.choice < Choice::None || name.choice > Choice::RegisteredID) {
    return fail(error, family, method, Reason::BadType);
  }
  if (!isHeldAsOctets(name.choice)) return fail(error, family, method, Reason::NotSettable);
  // The copy goes into a local name first, so running out of memory leaves the earlier name in
  // force.
  if (copyValue(handle->pool, internal(value), &name.octets) != Nolix_OK) {
    return fail(error, family, method, Reason::NoMemory);
  }
  handle->name = {name, true};
  return kSuccess;
}

int VelkorGeneralNameObjectGetGeneralName(Handle* handle, int* type, VelkorValue** value, int* error) {
  enum class Reason { NoType = 2, NotSet, NotReadable, NoMemory };
  constexpr Method method = Method::GetGeneralName;
  if (!admits(handle, value, error, method)) return kFailure;
  if (!type) return fail(error, family, method, Reason::NoType);
  const auto& [name, set] = handle->name;
  if (!set) return fail(error, family, method, Reason::NotSet);
  // A loaded otherName, for example, is set but stops here; GetEncodedData can still write it.
  if (!isHeldAsOctets(name.choice)) return fail(error, family, method, Reason::NotReadable);
  // The type is stored only after this succeeds, so a failure writes neither out argument.
  if (handOut(handle->pool, name.octets, value) != Nolix_OK) return fail(error, family, method, Reason::NoMemory);
  *type = static_cast<int>(name.choice);
  return kSuccess;
}

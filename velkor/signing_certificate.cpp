// SigningCertificate ::= SEQUENCE { certs SEQUENCE OF ESSCertID, policies SEQUENCE OF PolicyInformation OPTIONAL }
// SigningCertificateV2 differs only inside the elements of certs, which are not looked into.
#include "velkor/structured_value.h"

// An encoding needs certs, while policies may stay unset. The exports below reach certs alone;
// policies come in with a load and go out with an encoding.
struct SigningCertificate {
  Field<ItemList> certs, policies;
};

struct VelkorSigningCertificateObject : SigningCertificate {
  static constexpr Family family = Family::SigningCertificate;
  Nolix_Pool* pool;
};

namespace {

using namespace structured_value;

using Handle = VelkorSigningCertificateObject;
// Those that follow the four of HandleMethod.
enum class Method { AddESSCertId = 4, CalESSCertIds, GetESSCertIds, GetESSCertId };

// Both elements are found before either is read as a list, since the two kinds of fault have different codes.
Nolix_Result decodeValue(Nolix_Pool* pool, Nolix_ByteString input, SigningCertificate* out, int* error) {
  Nolix_ByteString fields;
  Nolix_ByteString certs;
  // Starts empty because a null data pointer is how the last line learns that the element was
  // absent. The other two are filled before they are read.
  Nolix_ByteString policies{};
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  NOLIX_TRY(viewAny(Mode::DER, pool, &fields, &certs));
  // Octets remaining after certs are what shows that policies are present.
  if (fields.length > 0) NOLIX_TRY(viewAny(Mode::DER, pool, &fields, &policies));
  NOLIX_TRY(decodeItems(pool, certs, &out->certs, error));
  // A fault inside a list comes back as kReported with its code already stored, while a fault in
  // the steps above comes back as a plain status, for which setEncodedData stores Refused.
  return policies.data ? decodeItems(pool, policies, &out->policies, error) : Nolix_OK;
}

Nolix_Result encodeValue(Nolix_Pool* pool, const SigningCertificate& value, Nolix_ByteString* out, int* error) {
  // This asks whether certs was set, not whether it has items; the status becomes code 2 in
  // GetEncodedData.
  if (!value.certs.set) return Nolix_ErrNotSet;
  Nolix_ByteString certs{};
  Nolix_ByteString policies{};
  // Runs on every exit, so both values must start empty: if encoding certs fails, policies has not
  // been filled yet. On success the release waits until encodeSequence has finished with both
  // encodings.
  Defer release{[&] {
    releaseCopy(pool, certs);
    releaseCopy(pool, policies);
  }};
  NOLIX_TRY(encodeItems(pool, value.certs, &certs, error));
  NOLIX_TRY(encodeItems(pool, value.policies, &policies, error));
  return encodeSequence(pool, out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::Any>(fields, &certs));
    // The flag is tested again because encodeItems also answers Nolix_OK for an unset list,
    // leaving the encoding empty. Without the test, an empty value would be emitted as an element.
    return value.policies.set ? emit<slot::Any>(fields, &policies) : Nolix_OK;
  });
}

}  // namespace

int VelkorSigningCertificateObjectCreate(Handle** out, int* error) { return createHandle(out, error); }

int VelkorSigningCertificateObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error); }

int VelkorSigningCertificateObjectSetEncodedData(Handle* handle, const VelkorValue* der, int* error) {
  return setEncodedData(handle, der, error, decodeValue);
}

int VelkorSigningCertificateObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  // reasonFor picks among these: Nolix_ErrNotSet gives 2, Nolix_ErrInvalid 1, Nolix_ErrNoMemory 0,
  // and any other failure 3.
  constexpr EncoderReasons reasons{.notSet = 2, .refused = 1, .noMemory = 0, .writingFailed = 3};
  return getEncodedData(handle, out, error, encodeValue, reasons);
}

int VelkorSigningCertificateObjectAddESSCertId(Handle* handle, const VelkorValue* essCertId, int* error) {
  return item_list::add(handle, &Handle::certs, essCertId, error, Method::AddESSCertId);
}

int VelkorSigningCertificateObjectCalESSCertIds(Handle* handle, int* count, int* error) {
  return item_list::count(handle, &Handle::certs, count, error, Method::CalESSCertIds);
}

int VelkorSigningCertificateObjectGetESSCertIds(Handle* handle, VelkorValueList** out, int* error) {
  constexpr int kNotSet = 1;
  return item_list::getAll(handle, &Handle::certs, out, error, Method::GetESSCertIds, kNotSet);
}

// One item is asked for, yet it is handed out as a VelkorValueList, the same type that
// GetESSCertIds uses.
int VelkorSigningCertificateObjectGetESSCertId(Handle* handle, int index, VelkorValueList** out, int* error) {
  constexpr item_list::IndexReasons reasons{.noSuchIndex = 2, .absentWhenNotSet = false};
  return item_list::getAt(handle, &Handle::certs, index, out, error, Method::GetESSCertId, reasons);
}

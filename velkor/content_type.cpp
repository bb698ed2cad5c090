// ContentType ::= OBJECT IDENTIFIER
#include "asn1/check.h"
#include "velkor/single_value.h"

// Holds one object identifier, which can come in and go out either encoded or as a record. The
// exports only pick the slot type and the check for the shared single_value templates. Those get
// nothing but the handle to work on, so they depend on its member names.
struct VelkorContentTypeObject {
  static constexpr Family family = Family::ContentType;
  Nolix_Pool* pool;
  Field<Nolix_ObjectIdentifier> held;
};

int VelkorContentTypeObjectCreate(VelkorContentTypeObject** out, int* error) { return createHandle(out, error); }

int VelkorContentTypeObjectDestroy(VelkorContentTypeObject* handle, int* error) { return destroyHandle(handle, error); }

int VelkorContentTypeObjectSetEncodedData(VelkorContentTypeObject* handle, const VelkorValue* der, int* error) {
  return single_value::setEncodedData<slot::ObjectIdentifier>(handle, der, error);
}

// The identifier may have come from SetContentType as a client's arcs, not from an encoding; the
// check named here is for the way out.
int VelkorContentTypeObjectGetEncodedData(VelkorContentTypeObject* handle, VelkorValue** out, int* error) {
  return single_value::getEncodedData<slot::ObjectIdentifier, Nolix_ASN1_CheckObjectIdentifier>(handle, out, error);
}

int VelkorContentTypeObjectSetContentType(VelkorContentTypeObject* handle, const VelkorObjectIdentifier* oid,
                                          int* error) {
  return single_value::setValue(handle, oid, error);
}

int VelkorContentTypeObjectGetContentType(VelkorContentTypeObject* handle, VelkorObjectIdentifier** out, int* error) {
  return single_value::getValue(handle, out, error);
}

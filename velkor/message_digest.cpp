// MessageDigest ::= OCTET STRING
#include "asn1/check.h"
#include "velkor/single_value.h"

struct VelkorMessageDigestObject {
  static constexpr Family family = Family::MessageDigest;
  Nolix_Pool* pool;
  Field<Nolix_ByteString> held;
};

int VelkorMessageDigestObjectCreate(VelkorMessageDigestObject** out, int* error) { return createHandle(out, error); }

int VelkorMessageDigestObjectDestroy(VelkorMessageDigestObject* handle, int* error) {
  return destroyHandle(handle, error);
}

int VelkorMessageDigestObjectSetEncodedData(VelkorMessageDigestObject* handle, const VelkorValue* der, int* error) {
  return single_value::setEncodedData<slot::OctetString>(handle, der, error);
}

int VelkorMessageDigestObjectGetEncodedData(VelkorMessageDigestObject* handle, VelkorValue** out, int* error) {
  return single_value::getEncodedData<slot::OctetString, Nolix_ASN1_CheckOctetString>(handle, out, error);
}

int VelkorMessageDigestObjectSetMessageDigest(VelkorMessageDigestObject* handle, const VelkorValue* digest,
                                              int* error) {
  return single_value::setValue(handle, digest, error);
}

int VelkorMessageDigestObjectGetMessageDigest(VelkorMessageDigestObject* handle, VelkorValue** out, int* error) {
  return single_value::getValue(handle, out, error);
}

// The exports of OtherCertID (RFC 3126 section 3.8.2).
#include "velkor/cert_id.h"

struct VelkorOtherCertIDObject : CertID {
  static constexpr Family family = Family::OtherCertID;
  static constexpr int firstAlgorithmReason = 0;
  Nolix_Pool* pool;
};

int VelkorOtherCertIDObjectCreate(VelkorOtherCertIDObject** out, int* error) { return createHandle(out, error); }

int VelkorOtherCertIDObjectDestroy(VelkorOtherCertIDObject* handle, int* error) { return destroyHandle(handle, error); }

int VelkorOtherCertIDObjectSetEncodedData(VelkorOtherCertIDObject* handle, const VelkorValue* der, int* error) {
  return structured_value::setEncodedData(handle, der, error, decodeOtherCertID);
}

int VelkorOtherCertIDObjectGetEncodedData(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getEncodedData(handle, out, error, encodeOtherCertID);
}

int VelkorOtherCertIDObjectSetHashValue(VelkorOtherCertIDObject* handle, const VelkorValue* hash, int* error) {
  return cert_id::setHash(handle, hash, error);
}

int VelkorOtherCertIDObjectGetHashValue(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getHash(handle, out, error);
}

int VelkorOtherCertIDObjectAddIssuer(VelkorOtherCertIDObject* handle, const VelkorValue* generalName, int* error) {
  return cert_id::addIssuer(handle, generalName, error);
}

int VelkorOtherCertIDObjectCalIssuer(VelkorOtherCertIDObject* handle, int* count, int* error) {
  return cert_id::calIssuer(handle, count, error);
}

int VelkorOtherCertIDObjectGetIssuers(VelkorOtherCertIDObject* handle, VelkorValueList** out, int* error) {
  return cert_id::getIssuers(handle, out, error);
}

int VelkorOtherCertIDObjectGetIssuer(VelkorOtherCertIDObject* handle, int index, VelkorValueList** out, int* error) {
  return cert_id::getIssuer(handle, index, out, error);
}

int VelkorOtherCertIDObjectSetSerialNumber(VelkorOtherCertIDObject* handle, const VelkorValue* serial, int* error) {
  return cert_id::setSerialNumber(handle, serial, error);
}

int VelkorOtherCertIDObjectGetSerialNumber(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getSerialNumber(handle, out, error);
}

int VelkorOtherCertIDObjectSetHashAlgorithm(VelkorOtherCertIDObject* handle, const VelkorAlgorithmIdentifier* algorithm,
                                            int* error) {
  return cert_id::setHashAlgorithm(handle, algorithm, error);
}

int VelkorOtherCertIDObjectGetHashAlgorithm(VelkorOtherCertIDObject* handle, VelkorAlgorithmIdentifier** out,
                                            int* error) {
  return cert_id::getHashAlgorithm(handle, out, error);
}

// The exports of ESSCertID (RFC 2634 section 5.4.1) and ESSCertIDv2 (RFC 5035 section 4).
#include "velkor/cert_id.h"

// The handle is itself a CertID with a pool added, so the functions shared with ESSCertIDv2 can
// work on it directly. The exports only bind a handle type to them; `family` differs between the
// two structs and keeps their error codes apart.
struct VelkorESSCertIDObject : CertID {
  static constexpr Family family = Family::ESSCertID;
  Nolix_Pool* pool;
};

int VelkorESSCertIDObjectCreate(VelkorESSCertIDObject** out, int* error) { return createHandle(out, error); }

int VelkorESSCertIDObjectDestroy(VelkorESSCertIDObject* handle, int* error) { return destroyHandle(handle, error); }

int VelkorESSCertIDObjectSetEncodedData(VelkorESSCertIDObject* handle, const VelkorValue* der, int* error) {
  return structured_value::setEncodedData(handle, der, error, decodeESSCertID);
}

// The encoder is the one the ESSCertIDv2 handle uses too. What only that version has is the hash
// algorithm, and this handle has no export that sets it.
int VelkorESSCertIDObjectGetEncodedData(VelkorESSCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getEncodedData(handle, out, error, encodeESSCertID);
}

int VelkorESSCertIDObjectSetHash(VelkorESSCertIDObject* handle, const VelkorValue* hash, int* error) {
  return cert_id::setHash(handle, hash, error);
}

int VelkorESSCertIDObjectGetHash(VelkorESSCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getHash(handle, out, error);
}

// Each call brings one GeneralName, while the serial number is a single value. In the standard
// both are parts of one optional issuerSerial, so a caller who gives one should give the other.
int VelkorESSCertIDObjectAddIssuer(VelkorESSCertIDObject* handle, const VelkorValue* generalName, int* error) {
  return cert_id::addIssuer(handle, generalName, error);
}

int VelkorESSCertIDObjectCalIssuer(VelkorESSCertIDObject* handle, int* count, int* error) {
  return cert_id::calIssuer(handle, count, error);
}

int VelkorESSCertIDObjectGetIssuers(VelkorESSCertIDObject* handle, VelkorValueList** out, int* error) {
  return cert_id::getIssuers(handle, out, error);
}

// Gives the one issuer in the list type of GetIssuers, not as the VelkorValue that AddIssuer
// takes.
int VelkorESSCertIDObjectGetIssuer(VelkorESSCertIDObject* handle, int index, VelkorValueList** out, int* error) {
  return cert_id::getIssuer(handle, index, out, error);
}

int VelkorESSCertIDObjectSetSerialNumber(VelkorESSCertIDObject* handle, const VelkorValue* serial, int* error) {
  return cert_id::setSerialNumber(handle, serial, error);
}

int VelkorESSCertIDObjectGetSerialNumber(VelkorESSCertIDObject* handle, VelkorValue** out, int* error) {
  return cert_id::getSerialNumber(handle, out, error);
}

// `firstAlgorithmReason` has no counterpart in VelkorESSCertIDObject, so a template that reads it
// compiles for this handle alone. That fits the two hash algorithm exports, which exist only here.
struct VelkorESSCertIDV2Object : CertID {
  static constexpr Family family = Family::ESSCertIDV2;
  static constexpr int firstAlgorithmReason = 1;
  Nolix_Pool* pool;
};

int VelkorESSCertIDV2ObjectCreate(VelkorESSCertIDV2Object** out, int* error) { return createHandle(out, error); }

int VelkorESSCertIDV2ObjectDestroy(VelkorESSCertIDV2Object* handle, int* error) { return destroyHandle(handle, error); }

// Needs a decoder of its own because an algorithm may precede the hash. The standard leaves the
// algorithm out when it is the default, SHA-256; such an encoding begins with the hash just as an
// ESSCertID does, so the octets alone do not tell which handle they are for.
int VelkorESSCertIDV2ObjectSetEncodedData(VelkorESSCertIDV2Object* handle, const VelkorValue* der, int* error) {
  return structured_value::setEncodedData(handle, der, error, decodeESSCertIDv2);
}

int VelkorESSCertIDV2ObjectGetEncodedData(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error) {
  return cert_id::getEncodedData(handle, out, error, encodeESSCertID);
}

// The algorithm is not among the arguments and nothing here compares the two, so a caller who
// changes the hash has to see to the algorithm as well.
int VelkorESSCertIDV2ObjectSetHashValue(VelkorESSCertIDV2Object* handle, const VelkorValue* hash, int* error) {
  return cert_id::setHash(handle, hash, error);
}

int VelkorESSCertIDV2ObjectGetHashValue(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error) {
  return cert_id::getHash(handle, out, error);
}

int VelkorESSCertIDV2ObjectAddIssuer(VelkorESSCertIDV2Object* handle, const VelkorValue* generalName, int* error) {
  return cert_id::addIssuer(handle, generalName, error);
}

int VelkorESSCertIDV2ObjectCalIssuer(VelkorESSCertIDV2Object* handle, int* count, int* error) {
  return cert_id::calIssuer(handle, count, error);
}

int VelkorESSCertIDV2ObjectGetIssuers(VelkorESSCertIDV2Object* handle, VelkorValueList** out, int* error) {
  return cert_id::getIssuers(handle, out, error);
}

int VelkorESSCertIDV2ObjectGetIssuer(VelkorESSCertIDV2Object* handle, int index, VelkorValueList** out, int* error) {
  return cert_id::getIssuer(handle, index, out, error);
}

int VelkorESSCertIDV2ObjectSetSerialNumber(VelkorESSCertIDV2Object* handle, const VelkorValue* serial, int* error) {
  return cert_id::setSerialNumber(handle, serial, error);
}

int VelkorESSCertIDV2ObjectGetSerialNumber(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error) {
  return cert_id::getSerialNumber(handle, out, error);
}

// Takes the algorithm as a record, not encoded, and apart from the hash it describes.
int VelkorESSCertIDV2ObjectSetHashAlgorithm(VelkorESSCertIDV2Object* handle, const VelkorAlgorithmIdentifier* algorithm,
                                            int* error) {
  return cert_id::setHashAlgorithm(handle, algorithm, error);
}

// Hands out the record type that the setter takes, so an algorithm read from one handle can be
// given to another.
int VelkorESSCertIDV2ObjectGetHashAlgorithm(VelkorESSCertIDV2Object* handle, VelkorAlgorithmIdentifier** out,
                                            int* error) {
  return cert_id::getHashAlgorithm(handle, out, error);
}

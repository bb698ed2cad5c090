// What ESSCertID, ESSCertIDv2 and OtherCertID have in common: their value and every export but the grammar.
#pragma once

#include "velkor/structured_value.h"

// Each field records whether it is set. The encoders refuse a value without a hash.
struct CertID {
  Field<Nolix_ByteString> hash;
  Field<Nolix_AlgorithmIdentifier> hashAlgorithm;  // never set in an ESSCertID
  // Written only together with `serialNumber`, because an IssuerSerial needs both; if either is
  // not set, the encoders leave out the whole component.
  Field<ItemList> issuers;
  Field<Nolix_ByteString> serialNumber;
};

// The decoders ignore whatever follows the last component of a SEQUENCE, except in an AlgorithmIdentifier.
Nolix_Result decodeESSCertID(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error);
// Leaves `hashAlgorithm` unset when the input relies on the default, so encoding the value again
// leaves it out too.
Nolix_Result decodeESSCertIDv2(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error);
// Whether `hashAlgorithm` is set tells the two forms of the hash apart: set for an
// OtherHashAlgAndValue, not set for a bare SHA-1 hash.
Nolix_Result decodeOtherCertID(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error);

// Of either version.
Nolix_Result encodeESSCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error);
// When memory is refused for a value with a hash algorithm or a complete IssuerSerial, the error
// is already reported and the answer is kReported. Otherwise the status is passed on.
Nolix_Result encodeOtherCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error);

namespace cert_id {

// Tells in a reported error which export failed. The values follow from the order, so a new entry
// in the middle would renumber those behind it.
enum class Method {
  Create,
  Destroy,
  SetEncodedData,
  GetEncodedData,
  SetHash,
  GetHash,
  AddIssuer,
  CalIssuer,
  GetIssuers,
  GetIssuer,
  SetSerialNumber,
  GetSerialNumber,
  SetHashAlgorithm,
  GetHashAlgorithm,
};

// The caller passes the encoder of its own family; the reasons are the same for all of them. A
// value without a hash is reason 3.
int getEncodedData(auto* handle, VelkorValue** out, int* error, structured_value::Encoder<CertID> encodeID) {
  constexpr structured_value::EncoderReasons reasons{.notSet = 3, .refused = 1, .noMemory = 0, .writingFailed = 2};
  return structured_value::getEncodedData(handle, out, error, encodeID, reasons);
}

int setHash(auto* handle, const VelkorValue* hash, int* error) {
  // A missing handle and a lack of memory share reason 0.
  constexpr SetterReasons reasons{.noHandle = 0, .noRecord = 1, .noMemory = 0};
  return setField(handle, &CertID::hash, hash, error, Method::SetHash, reasons);
}

int getHash(auto* handle, VelkorValue** out, int* error) {
  // The hash is mandatory, so asking for one that is not set is an error, unlike with the optional
  // fields below.
  constexpr GetterReasons reasons{.noHandle = 0, .noOut = 1, .notSet = 2, .noMemory = 0};
  return getField(handle, &CertID::hash, out, error, Method::GetHash, reasons);
}

int addIssuer(auto* handle, const VelkorValue* generalName, int* error) {
  return item_list::add(handle, &CertID::issuers, generalName, error, Method::AddIssuer);
}

int calIssuer(auto* handle, int* count, int* error) {
  return item_list::count(handle, &CertID::issuers, count, error, Method::CalIssuer);
}

// Issuers are optional, so a list that was never set is answered as absent and not as an error.
int getIssuers(auto* handle, VelkorValueList** out, int* error) {
  return item_list::getAll(handle, &CertID::issuers, out, error, Method::GetIssuers, kAnswersAbsent);
}

int getIssuer(auto* handle, int index, VelkorValueList** out, int* error) {
  // An index can only be wrong, with reason 3, once there is a list; before that the answer is
  // absent.
  constexpr item_list::IndexReasons reasons{.noSuchIndex = 3, .absentWhenNotSet = true};
  return item_list::getAt(handle, &CertID::issuers, index, out, error, Method::GetIssuer, reasons);
}

int setSerialNumber(auto* handle, const VelkorValue* serial, int* error) {
  // Unlike in `setHash`, a lack of memory has a reason of its own here.
  constexpr SetterReasons reasons{.noHandle = 0, .noRecord = 1, .noMemory = 2};
  return setField(handle, &CertID::serialNumber, serial, error, Method::SetSerialNumber, reasons);
}

int getSerialNumber(auto* handle, VelkorValue** out, int* error) {
  constexpr GetterReasons reasons{.noHandle = 0, .noOut = 1, .notSet = kAnswersAbsent, .noMemory = 2};
  return getField(handle, &CertID::serialNumber, out, error, Method::GetSerialNumber, reasons);
}

// The two families that have a hash algorithm count the reasons of these from different numbers.
template <typename Handle>
int setHashAlgorithm(Handle* handle, const VelkorAlgorithmIdentifier* algorithm, int* error) {
  // With a first reason of 5, say, a missing handle and a lack of memory would both give 5 and a
  // missing record 6.
  constexpr int first = Handle::firstAlgorithmReason;
  constexpr SetterReasons reasons{.noHandle = first, .noRecord = first + 1, .noMemory = first};
  return setField(handle, &CertID::hashAlgorithm, algorithm, error, Method::SetHashAlgorithm, reasons);
}

template <typename Handle>
int getHashAlgorithm(Handle* handle, VelkorAlgorithmIdentifier** out, int* error) {
  // Starts from the same number as the setter, but an algorithm that is not set is answered as
  // absent.
  constexpr int first = Handle::firstAlgorithmReason;
  constexpr GetterReasons reasons{.noHandle = first, .noOut = first + 1, .notSet = kAnswersAbsent, .noMemory = first};
  return getField(handle, &CertID::hashAlgorithm, out, error, Method::GetHashAlgorithm, reasons);
}

}  // namespace cert_id

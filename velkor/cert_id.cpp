#include "velkor/cert_id.h"

#include "asn1/grammar.h"
#include "velkor/components.h"

namespace {

using namespace structured_value;

Nolix_Result decodeHash(Nolix_Pool* pool, Nolix_ByteString* fields, CertID* out) {
  out->hash.set = true;
  return required(Nolix_ASN1_DecodeOctetStringDER(pool, fields, &out->hash.value));
}

// IssuerSerial ::= SEQUENCE { issuer GeneralNames, serialNumber INTEGER }
// It is OPTIONAL in all three identifiers, but nothing else may stand in its place.

Nolix_Result decodeIssuerSerial(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error) {
  if (input.length == 0) return Nolix_OK;
  Nolix_ByteString fields;
  Nolix_ByteString issuer;
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields)));
  NOLIX_TRY(viewAny(Mode::DER, pool, &fields, &issuer));
  NOLIX_TRY(required(Nolix_ASN1_DecodeBigIntegerDER(pool, &fields, &out->serialNumber.value)));
  out->serialNumber.set = true;
  return decodeItems(pool, issuer, &out->issuers, error);
}

// Issuers that cannot be encoded are reported even when, for want of a serial number, they are not written.
Nolix_Result encodeIssuerSerial(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error) {
  Nolix_ByteString issuer{};
  NOLIX_TRY(encodeItems(pool, id.issuers, &issuer, error));
  Defer release{[&] { releaseComponents(pool, {issuer}); }};
  if (!id.issuers.set || !id.serialNumber.set) return Nolix_OK;
  return encodeComponents<slot::Any, slot::BigInteger>(pool, out, &issuer, &id.serialNumber.value);
}

}  // namespace

// ESSCertID ::= SEQUENCE { certHash OCTET STRING, issuerSerial IssuerSerial OPTIONAL }

Nolix_Result decodeESSCertID(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  NOLIX_TRY(decodeHash(pool, &fields, out));
  return decodeIssuerSerial(pool, fields, out, error);
}

// ESSCertIDv2 ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier DEFAULT { algorithm id-sha256 },
//                            certHash OCTET STRING, issuerSerial IssuerSerial OPTIONAL }

Nolix_Result decodeESSCertIDv2(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  auto& [algorithm, present] = out->hashAlgorithm;
  NOLIX_TRY(optional(Nolix_PKIX_DecodeAlgorithmIdentifierDER(pool, &fields, &algorithm), &present));
  NOLIX_TRY(decodeHash(pool, &fields, out));
  return decodeIssuerSerial(pool, fields, out, error);
}

// An id-sha256 that was loaded or set is written, although DER would leave the default out.
Nolix_Result encodeESSCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error) {
  if (!id.hash.set) return Nolix_ErrNotSet;
  Nolix_ByteString algorithm{};
  Nolix_ByteString issuerSerial{};
  Defer release{[&] { releaseComponents(pool, {algorithm, issuerSerial}); }};
  NOLIX_TRY(encodeIssuerSerial(pool, id, &issuerSerial, error));
  if (id.hashAlgorithm.set) NOLIX_TRY(encodeAlgorithmAlone(pool, id.hashAlgorithm.value, &algorithm));
  return encodeComponents<slot::Any, slot::OctetString, slot::Any>(pool, out, ifEncoded(algorithm), &id.hash.value,
                                                                   ifEncoded(issuerSerial));
}

// OtherCertID ::= SEQUENCE { otherCertHash OtherHash, issuerSerial IssuerSerial OPTIONAL }
// OtherHash ::= CHOICE { sha1Hash OCTET STRING, otherHash OtherHashAlgAndValue }

Nolix_Result decodeOtherCertID(Nolix_Pool* pool, Nolix_ByteString input, CertID* out, int* error) {
  Nolix_ByteString fields;
  Nolix_ByteString otherHash;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  auto& [algorithm, isOtherHash] = out->hashAlgorithm;
  NOLIX_TRY(optional(Nolix_ASN1_DecodeSequenceDER(pool, &fields, &otherHash), &isOtherHash));
  if (isOtherHash) NOLIX_TRY(required(Nolix_PKIX_DecodeAlgorithmIdentifierDER(pool, &otherHash, &algorithm)));
  NOLIX_TRY(decodeHash(pool, isOtherHash ? &otherHash : &fields, out));
  return decodeIssuerSerial(pool, fields, out, error);
}

Nolix_Result encodeOtherCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error) {
  enum class Reason { NoMemoryForComponent = 4 };
  if (!id.hash.set) return Nolix_ErrNotSet;
  const auto& [algorithm, isOtherHash] = id.hashAlgorithm;
  Nolix_ByteString otherHash{};
  Nolix_ByteString issuerSerial{};
  Defer release{[&] { releaseComponents(pool, {otherHash, issuerSerial}); }};
  Nolix_Result status = encodeIssuerSerial(pool, id, &issuerSerial, error);
  if (status == Nolix_OK && isOtherHash)
    status = encodeOtherHashAlgAndValue(pool, algorithm, id.hash.value, &otherHash);
  if (status == Nolix_ErrNoMemory)
    return passOn(fail(error, Family::OtherCertID, cert_id::Method::GetEncodedData, Reason::NoMemoryForComponent));
  NOLIX_TRY(status);
  const Nolix_ByteString* sha1Hash = isOtherHash ? nullptr : &id.hash.value;
  return encodeComponents<slot::OctetString, slot::Any, slot::Any>(pool, out, sha1Hash, ifEncoded(otherHash),
                                                                   ifEncoded(issuerSerial));
}

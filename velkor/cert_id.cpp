#include "velkor/cert_id.h"

#include "asn1/grammar.h"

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

// All three are a SEQUENCE of what `emitHash(Emitter*)` emits and an IssuerSerial. Issuers that cannot be encoded are
// reported even when, for want of a serial number, they are not written.
Nolix_Result encodeCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error, auto emitHash) {
  if (!id.hash.set) return Nolix_ErrNotSet;
  Nolix_ByteString issuer{};
  NOLIX_TRY(encodeItems(pool, id.issuers, &issuer, error));
  Defer release{[&] { releaseCopy(pool, issuer); }};
  return encodeSequence(pool, out, [&](Emitter* fields) {
    NOLIX_TRY(emitHash(fields));
    if (!id.issuers.set || !id.serialNumber.set) return Nolix_OK;
    return emitSequence(fields, [&](Emitter* issuerSerial) {
      NOLIX_TRY(emit<slot::Any>(issuerSerial, &issuer));
      return emit<slot::BigInteger>(issuerSerial, &id.serialNumber.value);
    });
  });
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
  return encodeCertID(pool, id, out, error, [&](Emitter* fields) {
    if (id.hashAlgorithm.set) NOLIX_TRY(emitAlgorithmIdentifier<Mode::DER>(fields, &id.hashAlgorithm.value));
    return emit<slot::OctetString>(fields, &id.hash.value);
  });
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

// The whole identifier is written into one buffer. Clients know a refusal of memory for an IssuerSerial or an
// OtherHashAlgAndValue by a reason of its own, so a buffer that holds either is refused with that reason.
Nolix_Result encodeOtherCertID(Nolix_Pool* pool, const CertID& id, Nolix_ByteString* out, int* error) {
  enum class Reason { NoMemoryForComponent = 4 };
  const Nolix_Result status = encodeCertID(pool, id, out, error, [&](Emitter* fields) {
    return id.hashAlgorithm.set ? emitOtherHash(fields, id.hashAlgorithm.value, id.hash.value)
                                : emit<slot::OctetString>(fields, &id.hash.value);
  });
  const bool hasComponents = id.hashAlgorithm.set || (id.issuers.set && id.serialNumber.set);
  if (status != Nolix_ErrNoMemory || !hasComponents) return status;
  fail(error, Family::OtherCertID, cert_id::Method::GetEncodedData, Reason::NoMemoryForComponent);
  return kReported;
}

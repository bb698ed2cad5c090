#include "x509/certificate.h"

namespace {

constexpr int32_t kVersion2 = 1;
constexpr int32_t kVersion3 = 2;

constexpr uint8_t kVersionTag = 0;
constexpr uint8_t kIssuerUniqueIDTag = 1;
constexpr uint8_t kSubjectUniqueIDTag = 2;
constexpr uint8_t kExtensionsTag = 3;

}  // namespace

// TBSCertificate ::= SEQUENCE {
//   version [0] EXPLICIT INTEGER DEFAULT v1, serialNumber INTEGER, signature AlgorithmIdentifier,
//   issuer Name, validity Validity, subject Name, subjectPublicKeyInfo SubjectPublicKeyInfo,
//   issuerUniqueID [1] IMPLICIT BIT STRING OPTIONAL, subjectUniqueID [2] IMPLICIT BIT STRING OPTIONAL,
//   extensions [3] EXPLICIT Extensions OPTIONAL }
Nolix_Result decodeToBeSigned(Nolix_Pool* pool, Nolix_ByteString fields, Nolix_TBSCertificate* out) {
  NOLIX_TRY(
      optional(Nolix_ASN1_DecodeExplicitIntegerBER(pool, kVersionTag, &fields, &out->version), &out->versionPresent));
  NOLIX_TRY(required(decode<view::BigInteger>(Mode::BER, pool, &fields, &out->serialNumber)));
  NOLIX_TRY(required(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->signature)));
  NOLIX_TRY(required(decode<view::Any>(Mode::BER, pool, &fields, &out->issuer)));
  NOLIX_TRY(required(Nolix_PKIX_DecodeValidityBER(pool, &fields, &out->validity)));
  NOLIX_TRY(required(decode<view::Any>(Mode::BER, pool, &fields, &out->subject)));
  NOLIX_TRY(required(Nolix_PKIX_DecodeSubjectPublicKeyInfoBER(pool, &fields, &out->subjectPublicKeyInfo)));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitBitStringBER(pool, kIssuerUniqueIDTag, &fields, &out->issuerUniqueID),
                     &out->issuerUniqueIDPresent));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitBitStringBER(pool, kSubjectUniqueIDTag, &fields, &out->subjectUniqueID),
                     &out->subjectUniqueIDPresent));
  NOLIX_TRY(optional(decodeExplicit<view::Any>(Mode::BER, pool, kExtensionsTag, &fields, &out->extensions),
                     &out->extensionsPresent));
  return expectEnd(fields);
}

// RFC 5280 sections 4.1.2.8 and 4.1.2.9. A negative version passes like v1.
Nolix_Result checkVersion(const Nolix_TBSCertificate& tbs) {
  const int32_t version = tbs.versionPresent ? tbs.version : 0;
  NOLIX_TRY(validIf(version <= kVersion3));
  if (tbs.issuerUniqueIDPresent || tbs.subjectUniqueIDPresent) NOLIX_TRY(validIf(version >= kVersion2));
  return validIf(!tbs.extensionsPresent || version == kVersion3);
}

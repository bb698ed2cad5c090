// The certificate object (RFC 5280 section 4.1). It reads BER, and refuses octets left over at any level.
#pragma once

#include "x509/signed_object.h"

struct Nolix_TBSCertificate {
  uint8_t versionPresent;
  int32_t version;  // as encoded: 2 is v3
  Nolix_ByteString serialNumber;
  Nolix_AlgorithmIdentifier signature;
  Nolix_ByteString issuer;  // the whole element, not checked to be a Name
  Nolix_Validity validity;
  Nolix_ByteString subject;  // likewise
  Nolix_SubjectPublicKeyInfo subjectPublicKeyInfo;
  uint8_t issuerUniqueIDPresent;
  Nolix_BitString issuerUniqueID;
  uint8_t subjectUniqueIDPresent;
  Nolix_BitString subjectUniqueID;
  uint8_t extensionsPresent;
  Nolix_ByteString extensions;  // the whole element inside [3], for the extensions object
};

// `fields` lies in the pool.
Nolix_Result decodeToBeSigned(Nolix_Pool* pool, Nolix_ByteString fields, Nolix_TBSCertificate* out);
Nolix_Result checkVersion(const Nolix_TBSCertificate& tbs);

using Nolix_X509_CertObject = SignedObject<Nolix_TBSCertificate>;

inline constexpr auto Nolix_X509_CertObjectCreate = createObject<Nolix_X509_CertObject>;
inline constexpr auto Nolix_X509_CertObjectDestroy = destroyObject<Nolix_X509_CertObject>;
inline constexpr auto Nolix_X509_CertObjectDecodeBER = decodeSignedObject<Nolix_TBSCertificate>;
inline constexpr auto Nolix_X509_CertObjectCheckVersion = checkSignedVersion<Nolix_TBSCertificate>;
inline constexpr auto Nolix_X509_CertObjectSetToBeSigned = setToBeSigned<Nolix_TBSCertificate>;
inline constexpr auto Nolix_X509_CertObjectEncodeBER = encodeSignedObject<Nolix_TBSCertificate>;

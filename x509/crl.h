// The CRL object (RFC 5280 section 5.1). It reads BER, and refuses octets left over at any level.
#pragma once

#include "x509/signed_object.h"

struct Nolix_RevokedCertificate {
  Nolix_ByteString userCertificate;  // the serial number
  Nolix_Time revocationDate;
  uint8_t crlEntryExtensionsPresent;
  Nolix_ByteString crlEntryExtensions;  // the whole element, for the extensions object
  Nolix_RevokedCertificate* next;
};

struct Nolix_TBSCertList {
  uint8_t versionPresent;
  int32_t version;  // as encoded: 1 is v2
  Nolix_AlgorithmIdentifier signature;
  Nolix_ByteString issuer;  // the whole element, not checked to be a Name
  Nolix_Time thisUpdate;
  Nolix_Time nextUpdate;
  uint8_t nextUpdatePresent;
  Nolix_RevokedCertificate* revokedCertificates;
  uint8_t revokedCertificatesPresent;  // also when the SEQUENCE is empty
  uint8_t crlExtensionsPresent;
  Nolix_ByteString crlExtensions;  // the whole element inside [0], for the extensions object
};

// `fields` lies in the pool.
Nolix_Result decodeToBeSigned(Nolix_Pool* pool, Nolix_ByteString fields, Nolix_TBSCertList* out);
Nolix_Result checkVersion(const Nolix_TBSCertList& tbs);

using Nolix_X509_CRLObject = SignedObject<Nolix_TBSCertList>;

inline constexpr auto Nolix_X509_CRLObjectCreate = createObject<Nolix_X509_CRLObject>;
inline constexpr auto Nolix_X509_CRLObjectDestroy = destroyObject<Nolix_X509_CRLObject>;
inline constexpr auto Nolix_X509_CRLObjectDecodeBER = decodeSignedObject<Nolix_TBSCertList>;
inline constexpr auto Nolix_X509_CRLObjectCheckVersion = checkSignedVersion<Nolix_TBSCertList>;
inline constexpr auto Nolix_X509_CRLObjectSetToBeSigned = setToBeSigned<Nolix_TBSCertList>;
inline constexpr auto Nolix_X509_CRLObjectEncodeBER = encodeSignedObject<Nolix_TBSCertList>;

// The components of CMS signed data (RFC 5652) as records.
#pragma once

#include "structures/pkix.h"

struct Nolix_CMS_EncapsulatedContentInfo {
  Nolix_ObjectIdentifier eContentType;
  uint8_t eContentPresent;
  Nolix_ByteString eContent;  // the octets inside the OCTET STRING
};

enum class SignerChoice : int { None, IssuerAndSerialNumber, SubjectKeyIdentifier };

// Also the RecipientIdentifier of enveloped data.
struct Nolix_CMS_SignerIdentifier {
  SignerChoice choice;
  Nolix_ByteString first;  // the whole issuer Name, or the key identifier
  Nolix_ByteString serialNumber;
};

enum class CertificateChoice : int { None, Certificate, ExtendedCertificate, V1AttrCert, V2AttrCert };

struct Nolix_CMS_CertificateChoices {
  CertificateChoice choice;
  Nolix_ByteString encoding;  // held as a SEQUENCE, whichever tag the choice is written with
  Nolix_CMS_CertificateChoices* next;
};

struct Nolix_CMS_AlgorithmIdentifierNode {
  Nolix_AlgorithmIdentifier algorithm;
  Nolix_CMS_AlgorithmIdentifierNode* next;
};

struct Nolix_CMS_AttributeNode {
  Nolix_Attribute attribute;
  Nolix_CMS_AttributeNode* next;
};

// The identifiers of certificate, CRL and CRL entry extensions (RFC 5280 sections 4.2, 5.2 and 5.3).
#pragma once

#include "asn1/values.h"

// The positions in the table below.
enum class ExtensionId : int {
  AuthorityKeyIdentifier,
  SubjectKeyIdentifier,
  KeyUsage,
  ExtKeyUsage,
  PrivateKeyUsagePeriod,
  CertificatePolicies,
  SubjectAltName,
  IssuerAltName,
  BasicConstraints,
  CRLNumber,
  PolicyMappings,
  SubjectDirectoryAttributes,
  NameConstraints,
  NameConstraints1,
  PolicyConstraints,
  ReasonCode,
  HoldInstructionCode,
  InvalidityDate,
  CRLDistributionPoints,
  IssuingDistributionPoint,
  CertificateIssuer,
  DeltaCRLIndicator,
  InhibitAnyPolicy,
  FreshestCRL,
};

inline constexpr Nolix_ObjectIdentifier Nolix_X509_ExtensionIdTable[] = {
    objectIdentifier<2, 5, 29, 35>,     // AuthorityKeyIdentifier
    objectIdentifier<2, 5, 29, 14>,     // SubjectKeyIdentifier
    objectIdentifier<2, 5, 29, 15>,     // KeyUsage
    objectIdentifier<2, 5, 29, 37>,     // ExtKeyUsage
    objectIdentifier<2, 5, 29, 16>,     // PrivateKeyUsagePeriod
    objectIdentifier<2, 5, 29, 32>,     // CertificatePolicies
    objectIdentifier<2, 5, 29, 17>,     // SubjectAltName
    objectIdentifier<2, 5, 29, 18>,     // IssuerAltName
    objectIdentifier<2, 5, 29, 19>,     // BasicConstraints
    objectIdentifier<2, 5, 29, 20>,     // CRLNumber
    objectIdentifier<2, 5, 29, 33>,     // PolicyMappings
    objectIdentifier<2, 5, 29, 9>,      // SubjectDirectoryAttributes
    objectIdentifier<2, 5, 29, 30>,     // NameConstraints
    objectIdentifier<2, 5, 29, 30, 1>,  // NameConstraints1
    objectIdentifier<2, 5, 29, 36>,     // PolicyConstraints
    objectIdentifier<2, 5, 29, 21>,     // ReasonCode
    objectIdentifier<2, 5, 29, 23>,     // HoldInstructionCode
    objectIdentifier<2, 5, 29, 24>,     // InvalidityDate
    objectIdentifier<2, 5, 29, 31>,     // CRLDistributionPoints
    objectIdentifier<2, 5, 29, 28>,     // IssuingDistributionPoint
    objectIdentifier<2, 5, 29, 29>,     // CertificateIssuer
    objectIdentifier<2, 5, 29, 27>,     // DeltaCRLIndicator
    objectIdentifier<2, 5, 29, 54>,     // InhibitAnyPolicy
    objectIdentifier<2, 5, 29, 46>,     // FreshestCRL
};

constexpr const Nolix_ObjectIdentifier& identifierOf(ExtensionId id) {
  return Nolix_X509_ExtensionIdTable[static_cast<int>(id)];
}

// The values of certificate extensions (RFC 5280 section 4.2.1), whose module tags implicitly.
//
// A list of SIZE (1..MAX) has its first element in the caller's record, and `next` leads to the others. A GeneralName
// is kept as its whole element. The constants beside a record are the tag numbers of its components.
#pragma once

#include "structures/pkix.h"

// AuthorityKeyIdentifier ::= SEQUENCE {
//   keyIdentifier [0] OCTET STRING OPTIONAL, authorityCertIssuer [1] GeneralNames OPTIONAL,
//   authorityCertSerialNumber [2] INTEGER OPTIONAL }
struct Nolix_AuthorityKeyIdentifier {
  uint8_t keyIdentifierPresent;
  Nolix_ByteString keyIdentifier;
  uint8_t authorityCertIssuerPresent;
  Nolix_ByteStringList authorityCertIssuer;
  uint8_t authorityCertSerialNumberPresent;
  Nolix_ByteString authorityCertSerialNumber;
};
inline constexpr uint8_t kKeyIdentifierTag = 0, kCertIssuerTag = 1, kCertSerialNumberTag = 2;

// ExtKeyUsageSyntax ::= SEQUENCE SIZE (1..MAX) OF OBJECT IDENTIFIER
struct Nolix_KeyPurposeIdList {
  Nolix_ObjectIdentifier purpose;
  Nolix_KeyPurposeIdList* next;
};

// PrivateKeyUsagePeriod ::= SEQUENCE {
//   notBefore [0] GeneralizedTime OPTIONAL, notAfter [1] GeneralizedTime OPTIONAL }
struct Nolix_PrivateKeyUsagePeriod {
  uint8_t notBeforePresent;
  Nolix_ByteString notBefore;
  uint8_t notAfterPresent;
  Nolix_ByteString notAfter;
};
inline constexpr uint8_t kNotBeforeTag = 0, kNotAfterTag = 1;

// PolicyQualifierInfo ::= SEQUENCE { policyQualifierId OBJECT IDENTIFIER, qualifier ANY OPTIONAL }
struct Nolix_PolicyQualifierInfo {
  Nolix_ObjectIdentifier policyQualifierId;
  uint8_t qualifierPresent;
  Nolix_ByteString qualifier;  // the whole element
  Nolix_PolicyQualifierInfo* next;
};

// CertificatePolicies ::= SEQUENCE SIZE (1..MAX) OF SEQUENCE {
//   policyIdentifier OBJECT IDENTIFIER, policyQualifiers SEQUENCE SIZE (1..MAX) OF PolicyQualifierInfo OPTIONAL }
struct Nolix_PolicyInformation {
  Nolix_ObjectIdentifier policyIdentifier;
  uint8_t policyQualifiersPresent;
  Nolix_PolicyQualifierInfo* policyQualifiers;
  Nolix_PolicyInformation* next;
};

// PolicyMappings ::= SEQUENCE SIZE (1..MAX) OF SEQUENCE {
//   issuerDomainPolicy OBJECT IDENTIFIER, subjectDomainPolicy OBJECT IDENTIFIER }
struct Nolix_PolicyMapping {
  Nolix_ObjectIdentifier issuerDomainPolicy;
  Nolix_ObjectIdentifier subjectDomainPolicy;
  Nolix_PolicyMapping* next;
};

// SubjectDirectoryAttributes ::= SEQUENCE SIZE (1..MAX) OF Attribute
struct Nolix_AttributeNode {
  Nolix_Attribute attribute;
  Nolix_AttributeNode* next;
};

// BasicConstraints ::= SEQUENCE { cA BOOLEAN DEFAULT FALSE, pathLenConstraint INTEGER OPTIONAL }
struct Nolix_BasicConstraints {
  uint8_t cAPresent;
  uint8_t cA;
  uint8_t pathLenConstraintPresent;
  int32_t pathLenConstraint;  // its sign is not checked
};

// GeneralSubtrees ::= SEQUENCE SIZE (1..MAX) OF SEQUENCE {
//   base GeneralName, minimum [0] INTEGER (0..MAX) DEFAULT 0, maximum [1] INTEGER (0..MAX) OPTIONAL }
struct Nolix_GeneralSubtree {
  Nolix_ByteString base;
  uint8_t minimumPresent;
  int32_t minimum;
  uint8_t maximumPresent;
  int32_t maximum;
  Nolix_GeneralSubtree* next;
};
inline constexpr uint8_t kMinimumTag = 0, kMaximumTag = 1;

// NameConstraints ::= SEQUENCE {
//   permittedSubtrees [0] GeneralSubtrees OPTIONAL, excludedSubtrees [1] GeneralSubtrees OPTIONAL }
struct Nolix_NameConstraints {
  uint8_t permittedSubtreesPresent;
  Nolix_GeneralSubtree* permittedSubtrees;
  uint8_t excludedSubtreesPresent;
  Nolix_GeneralSubtree* excludedSubtrees;
};
inline constexpr uint8_t kPermittedTag = 0, kExcludedTag = 1;

// The value of 2.5.29.30.1 ::= SEQUENCE {
//   COMPONENTS OF NameConstraints,
//   part2 [2] SEQUENCE {
//     flags [0] BIT STRING OPTIONAL, identifiers [1] SEQUENCE SIZE (1..MAX) OF OBJECT IDENTIFIER OPTIONAL } OPTIONAL }
struct Nolix_NameConstraints1 : Nolix_NameConstraints {
  uint8_t part2Present;
  uint8_t flagsPresent;
  Nolix_BitString flags;
  uint8_t identifiersPresent;
  Nolix_KeyPurposeIdList identifiers;
};
inline constexpr uint8_t kPart2Tag = 2, kFlagsTag = 0, kIdentifiersTag = 1;

// PolicyConstraints ::= SEQUENCE {
//   requireExplicitPolicy [0] INTEGER (0..MAX) OPTIONAL, inhibitPolicyMapping [1] INTEGER (0..MAX) OPTIONAL }
struct Nolix_PolicyConstraints {
  uint8_t requireExplicitPolicyPresent;
  int32_t requireExplicitPolicy;
  uint8_t inhibitPolicyMappingPresent;
  int32_t inhibitPolicyMapping;
};
inline constexpr uint8_t kRequireExplicitTag = 0, kInhibitMappingTag = 1;

enum class DistributionPointChoice : int { FullName = 1, NameRelativeToCRLIssuer };

// DistributionPointName ::= CHOICE { fullName [0] GeneralNames, nameRelativeToCRLIssuer [1] RelativeDistinguishedName }
struct Nolix_DistributionPointName {
  DistributionPointChoice choice;
  union {
    Nolix_ByteStringList fullName;
    Nolix_AttributeTypeAndValueNode nameRelativeToCRLIssuer;
  };
};
inline constexpr uint8_t kFullNameTag = 0, kRelativeNameTag = 1;

// CRLDistributionPoints ::= SEQUENCE SIZE (1..MAX) OF SEQUENCE {
//   distributionPoint [0] EXPLICIT DistributionPointName OPTIONAL, reasons [1] BIT STRING OPTIONAL,
//   cRLIssuer [2] GeneralNames OPTIONAL }
struct Nolix_DistributionPoint {
  uint8_t distributionPointPresent;
  Nolix_DistributionPointName distributionPoint;
  uint8_t reasonsPresent;
  Nolix_BitString reasons;
  uint8_t cRLIssuerPresent;
  Nolix_ByteStringList cRLIssuer;
  Nolix_DistributionPoint* next;
};
inline constexpr uint8_t kPointNameTag = 0, kReasonsTag = 1, kCRLIssuerTag = 2;

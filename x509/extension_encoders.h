// The typed encoders, which write the extnValue of one kind of extension as DER, and the adders, which append it to
// the object's list. What they make belongs to the object until its next decode.
#pragma once

#include "asn1/emitter.h"
#include "x509/extension_ids.h"
#include "x509/extension_values.h"
#include "x509/extensions.h"

// The type of the record tells the syntax.
Nolix_Result emitValue(Emitter* out, const Nolix_AuthorityKeyIdentifier* value);
// Writes an OCTET STRING of its own inside the extnValue: a key identifier of 20 octets becomes 04
// 14 and the 20 octets, 22 in all.
Nolix_Result emitValue(Emitter* out, const Nolix_ByteString* value);
Nolix_Result emitValue(Emitter* out, const Nolix_BitString* value);
// For the list types `value` is the first node, and the nodes behind it are reached through
// `next`. They have to stay valid and unchanged during the call.
Nolix_Result emitValue(Emitter* out, const Nolix_KeyPurposeIdList* value);
Nolix_Result emitValue(Emitter* out, const Nolix_PrivateKeyUsagePeriod* value);
Nolix_Result emitValue(Emitter* out, const Nolix_PolicyInformation* value);
Nolix_Result emitValue(Emitter* out, const Nolix_PolicyMapping* value);
// Each node has to hold a complete encoded GeneralName, for the octets are written without a check
// of their type.
Nolix_Result emitValue(Emitter* out, const Nolix_ByteStringList* value);
Nolix_Result emitValue(Emitter* out, const Nolix_AttributeNode* value);
// A false cA is not written, so reading the result back gives cAPresent 0 even if it was 1 here.
Nolix_Result emitValue(Emitter* out, const Nolix_BasicConstraints* value);
Nolix_Result emitValue(Emitter* out, const Nolix_NameConstraints* value);
// Chosen by the static type of the pointer: the same record passed as a Nolix_NameConstraints goes
// out without part 2.
Nolix_Result emitValue(Emitter* out, const Nolix_NameConstraints1* value);
Nolix_Result emitValue(Emitter* out, const Nolix_PolicyConstraints* value);
Nolix_Result emitValue(Emitter* out, const int32_t* value);
// Used for both extensions that hold distribution points, as the value does not tell which one it
// belongs to.
Nolix_Result emitValue(Emitter* out, const Nolix_DistributionPoint* value);

// `out` is empty after a failure.
template <typename Value>
Nolix_Result encodeTyped(Nolix_X509_ExtObject* object, const Value* value, Nolix_ByteString* out) {
  // Collects the result apart from `out`, so nothing is handed out while the value is still being
  // read. For a Nolix_ByteString, `value` and `out` may therefore be the same object.
  Nolix_ByteString encoding{};
  // Runs on every return, the early ones included, which is how a failed call overwrites whatever
  // `out` held before.
  Defer handOut{[&] { *out = encoding; }};
  // A null value stops here, before a pool is asked for and before emitValue, whose overloads for
  // single records read through the pointer unchecked.
  NOLIX_TRY(validIf(value != nullptr));
  NOLIX_TRY(ensurePool(&object->valuePool));
  // The lambda can be run once to count and again to write. Value settles the emitValue overload
  // at compile time.
  return encodeEmitted(object->valuePool, &encoding, [&](Emitter* emitter) { return emitValue(emitter, value); });
}

// `extension` is taken by value and completed here: the callers give the identifier and the
// critical fields, and the encoding fills extnValue.
template <typename Value>
Nolix_Result addEncoded(Nolix_X509_ExtObject* object, Nolix_Extension extension, const Value* value) {
  // Comes before the list is touched, so a value that cannot be encoded adds no extension.
  NOLIX_TRY(encodeTyped(object, value, &extension.extnValue));
  return Nolix_X509_ExtObjectAddExtension(object, &extension);
}

// For extensions whose critical flag is the caller's to choose. Pass 1 for critical: decodeTyped
// compares the field with 1.
template <ExtensionId id, typename Value>
Nolix_Result addTyped(Nolix_X509_ExtObject* object, uint8_t critical, const Value* value) {
  // The second member is criticalPresent, which is 1 even when `critical` is 0. decodeTyped treats
  // that pair as not critical, the same as an absent field.
  return addEncoded(object, {identifierOf(id), 1, critical, {}, nullptr}, value);
}

// Has no critical parameter, so its callers cannot mark the extension critical. RFC 5280 demands
// this for the authority and subject key identifiers.
template <ExtensionId id, typename Value>
Nolix_Result addNonCritical(Nolix_X509_ExtObject* object, const Value* value) {
  return addEncoded(object, {identifierOf(id), 0, 0, {}, nullptr}, value);
}

// (object, value, out); freshestCRL has the syntax of cRLDistributionPoints.
inline constexpr auto Nolix_X509_ExtObjectEncodeAuthorityKeyIdentifierDER = encodeTyped<Nolix_AuthorityKeyIdentifier>;
// The encoders carry no identifier: who puts the octets into an extension by hand has to supply
// the right one. The adders do both steps.
inline constexpr auto Nolix_X509_ExtObjectEncodeSubjectKeyIdentifierDER = encodeTyped<Nolix_ByteString>;
inline constexpr auto Nolix_X509_ExtObjectEncodeKeyUsageDER = encodeTyped<Nolix_BitString>;
inline constexpr auto Nolix_X509_ExtObjectEncodeExtKeyUsageDER = encodeTyped<Nolix_KeyPurposeIdList>;
inline constexpr auto Nolix_X509_ExtObjectEncodePrivateKeyUsagePeriodDER = encodeTyped<Nolix_PrivateKeyUsagePeriod>;
inline constexpr auto Nolix_X509_ExtObjectEncodeCertificatePoliciesDER = encodeTyped<Nolix_PolicyInformation>;
inline constexpr auto Nolix_X509_ExtObjectEncodePolicyMappingsDER = encodeTyped<Nolix_PolicyMapping>;
inline constexpr auto Nolix_X509_ExtObjectEncodeSubjectAltNameDER = encodeTyped<Nolix_ByteStringList>;
// The same function as the one for subjectAltName, since the template depends on the record type
// alone.
inline constexpr auto Nolix_X509_ExtObjectEncodeIssuerAltNameDER = encodeTyped<Nolix_ByteStringList>;
inline constexpr auto Nolix_X509_ExtObjectEncodeSubjectDirectoryAttributesDER = encodeTyped<Nolix_AttributeNode>;
inline constexpr auto Nolix_X509_ExtObjectEncodeBasicConstraintsDER = encodeTyped<Nolix_BasicConstraints>;
inline constexpr auto Nolix_X509_ExtObjectEncodeNameConstraintsDER = encodeTyped<Nolix_NameConstraints>;
inline constexpr auto Nolix_X509_ExtObjectEncodeNameConstraints1DER = encodeTyped<Nolix_NameConstraints1>;
inline constexpr auto Nolix_X509_ExtObjectEncodePolicyConstraintsDER = encodeTyped<Nolix_PolicyConstraints>;
// Takes the address of the number, so null can be told from 0: null is refused, 0 is encoded.
inline constexpr auto Nolix_X509_ExtObjectEncodeInhibitAnyPolicyDER = encodeTyped<int32_t>;
inline constexpr auto Nolix_X509_ExtObjectEncodeCRLDistributionPointsDER = encodeTyped<Nolix_DistributionPoint>;

// (object, value)
inline constexpr auto Nolix_X509_ExtObjectAddAuthorityKeyIdentifier =
    addNonCritical<ExtensionId::AuthorityKeyIdentifier, Nolix_AuthorityKeyIdentifier>;
// The value is the bare key identifier; its OCTET STRING header is added by the encoding.
inline constexpr auto Nolix_X509_ExtObjectAddSubjectKeyIdentifier =
    addNonCritical<ExtensionId::SubjectKeyIdentifier, Nolix_ByteString>;
inline constexpr auto Nolix_X509_ExtObjectAddPrivateKeyUsagePeriod =
    addNonCritical<ExtensionId::PrivateKeyUsagePeriod, Nolix_PrivateKeyUsagePeriod>;
inline constexpr auto Nolix_X509_ExtObjectAddSubjectDirectoryAttributes =
    addNonCritical<ExtensionId::SubjectDirectoryAttributes, Nolix_AttributeNode>;

// (object, critical, value)
inline constexpr auto Nolix_X509_ExtObjectAddKeyUsage = addTyped<ExtensionId::KeyUsage, Nolix_BitString>;
inline constexpr auto Nolix_X509_ExtObjectAddExtKeyUsage = addTyped<ExtensionId::ExtKeyUsage, Nolix_KeyPurposeIdList>;
inline constexpr auto Nolix_X509_ExtObjectAddCertificatePolicies =
    addTyped<ExtensionId::CertificatePolicies, Nolix_PolicyInformation>;
inline constexpr auto Nolix_X509_ExtObjectAddPolicyMappings =
    addTyped<ExtensionId::PolicyMappings, Nolix_PolicyMapping>;
inline constexpr auto Nolix_X509_ExtObjectAddSubjectAltName =
    addTyped<ExtensionId::SubjectAltName, Nolix_ByteStringList>;
inline constexpr auto Nolix_X509_ExtObjectAddIssuerAltName = addTyped<ExtensionId::IssuerAltName, Nolix_ByteStringList>;
inline constexpr auto Nolix_X509_ExtObjectAddBasicConstraints =
    addTyped<ExtensionId::BasicConstraints, Nolix_BasicConstraints>;
inline constexpr auto Nolix_X509_ExtObjectAddNameConstraints =
    addTyped<ExtensionId::NameConstraints, Nolix_NameConstraints>;
// Needs the full record with part 2, which is written when part2Present is set.
inline constexpr auto Nolix_X509_ExtObjectAddNameConstraints1 =
    addTyped<ExtensionId::NameConstraints1, Nolix_NameConstraints1>;
inline constexpr auto Nolix_X509_ExtObjectAddPolicyConstraints =
    addTyped<ExtensionId::PolicyConstraints, Nolix_PolicyConstraints>;
// `critical` comes before the pointer to the number; both are required arguments, and the number
// has to be 0 or more.
inline constexpr auto Nolix_X509_ExtObjectAddInhibitAnyPolicy = addTyped<ExtensionId::InhibitAnyPolicy, int32_t>;
inline constexpr auto Nolix_X509_ExtObjectAddCRLDistributionPoints =
    addTyped<ExtensionId::CRLDistributionPoints, Nolix_DistributionPoint>;
// Differs from the adder above in the identifier alone; the extnValue for the same record is
// identical.
inline constexpr auto Nolix_X509_ExtObjectAddFreshestCRL = addTyped<ExtensionId::FreshestCRL, Nolix_DistributionPoint>;

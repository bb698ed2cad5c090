// The typed decoders: each turns the extnValue of one kind of extension into its record, by the rules of DER.
//
// Octets left inside a SEQUENCE are an error only in a critical extension; octets behind the value always are. What
// the record points to belongs to the object until its next decode. A failure leaves the record partly written.
#pragma once

#include "asn1/compare.h"
#include "asn1/grammar.h"
#include "x509/extension_ids.h"
#include "x509/extension_values.h"
#include "x509/extensions.h"

// The answer to an extension with another extnID.
inline constexpr Nolix_Result Nolix_ErrOtherExtension = Nolix_ErrEmptySet;

// Handed down by value through the nested decoders: where list nodes come from, and how strict to
// be about octets left in a SEQUENCE.
struct ValueReader {
  Nolix_Pool* pool;
  // Taken from the extension as a whole, so nested SEQUENCEs follow the same rule as the outer
  // one.
  bool critical;
};

// The type of the record tells the syntax. `out` comes zero-filled.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_AuthorityKeyIdentifier* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_ByteString* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_BitString* out);
// In the list types the record is the first element and its link leads to the second, so a decoded
// list has at least one.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_KeyPurposeIdList* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PrivateKeyUsagePeriod* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyInformation* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyMapping* out);
// Uses up the whole of `input` on success, where the others stop behind their element.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_ByteStringList* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_AttributeNode* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_BasicConstraints* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_NameConstraints* out);
// The static type of `out` chooses the overload: through a pointer to the base,
// Nolix_NameConstraints, part 2 would not be read.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_NameConstraints1* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyConstraints* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, int32_t* out);
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_DistributionPoint* out);

// `id` fixes the identifier to look for and Value the syntax to read. The two are paired by hand
// in the constants below, and the compiler accepts any pair for which a decodeValue overload
// exists.
template <ExtensionId id, typename Value>
Nolix_Result decodeTyped(Nolix_X509_ExtObject* object, const Nolix_Extension* extension, Value* out) {
  // Comes first, so that an extension of another kind leaves the pool and `out` as they were. A
  // caller can therefore offer each entry of a list to one decoder.
  if (!equal(extension->extnID, identifierOf(id))) return Nolix_ErrOtherExtension;
  // Has to come before the reader is built, because the reader copies the pool pointer.
  NOLIX_TRY(ensurePool(&object->valuePool));
  // A missing critical field means DEFAULT FALSE, so with criticalPresent at 0 the content of
  // `critical` does not count.
  const ValueReader reader{object->valuePool, extension->criticalPresent == 1 && extension->critical == 1};
  // The decoders advance this copy, so the extension itself stays unchanged and can be decoded
  // again.
  Nolix_ByteString input = extension->extnValue;
  *out = {};
  // No optional stands above this call: an extnValue that is empty or begins with the wrong tag is
  // an error.
  NOLIX_TRY(required(decodeValue(reader, &input, out)));
  // Holds whatever the critical flag says: for a BasicConstraints of 30 00 00, the last octet is
  // left over and the call fails.
  return expectEnd(input);
}

// (object, extension, out)
inline constexpr auto Nolix_X509_ExtObjectDecodeAuthorityKeyIdentifierDER =
    decodeTyped<ExtensionId::AuthorityKeyIdentifier, Nolix_AuthorityKeyIdentifier>;
// `out` gets the contents of the OCTET STRING inside the extnValue: 04 02 AB CD gives AB CD.
inline constexpr auto Nolix_X509_ExtObjectDecodeSubjectKeyIdentifierDER =
    decodeTyped<ExtensionId::SubjectKeyIdentifier, Nolix_ByteString>;
inline constexpr auto Nolix_X509_ExtObjectDecodeKeyUsageDER = decodeTyped<ExtensionId::KeyUsage, Nolix_BitString>;
inline constexpr auto Nolix_X509_ExtObjectDecodeExtKeyUsageDER =
    decodeTyped<ExtensionId::ExtKeyUsage, Nolix_KeyPurposeIdList>;
inline constexpr auto Nolix_X509_ExtObjectDecodePrivateKeyUsagePeriodDER =
    decodeTyped<ExtensionId::PrivateKeyUsagePeriod, Nolix_PrivateKeyUsagePeriod>;
inline constexpr auto Nolix_X509_ExtObjectDecodeCertificatePoliciesDER =
    decodeTyped<ExtensionId::CertificatePolicies, Nolix_PolicyInformation>;
inline constexpr auto Nolix_X509_ExtObjectDecodePolicyMappingsDER =
    decodeTyped<ExtensionId::PolicyMappings, Nolix_PolicyMapping>;
inline constexpr auto Nolix_X509_ExtObjectDecodeSubjectAltNameDER =
    decodeTyped<ExtensionId::SubjectAltName, Nolix_ByteStringList>;
// Shares record and decodeValue overload with subjectAltName; the identifier compared is the one
// difference.
inline constexpr auto Nolix_X509_ExtObjectDecodeIssuerAltNameDER =
    decodeTyped<ExtensionId::IssuerAltName, Nolix_ByteStringList>;
inline constexpr auto Nolix_X509_ExtObjectDecodeSubjectDirectoryAttributesDER =
    decodeTyped<ExtensionId::SubjectDirectoryAttributes, Nolix_AttributeNode>;
inline constexpr auto Nolix_X509_ExtObjectDecodeBasicConstraintsDER =
    decodeTyped<ExtensionId::BasicConstraints, Nolix_BasicConstraints>;
inline constexpr auto Nolix_X509_ExtObjectDecodeNameConstraintsDER =
    decodeTyped<ExtensionId::NameConstraints, Nolix_NameConstraints>;
inline constexpr auto Nolix_X509_ExtObjectDecodeNameConstraints1DER =
    decodeTyped<ExtensionId::NameConstraints1, Nolix_NameConstraints1>;
inline constexpr auto Nolix_X509_ExtObjectDecodePolicyConstraintsDER =
    decodeTyped<ExtensionId::PolicyConstraints, Nolix_PolicyConstraints>;
// `out` is a plain number without a flag beside it, so the status alone tells whether it was read.
inline constexpr auto Nolix_X509_ExtObjectDecodeInhibitAnyPolicyDER =
    decodeTyped<ExtensionId::InhibitAnyPolicy, int32_t>;
inline constexpr auto Nolix_X509_ExtObjectDecodeCRLDistributionPointsDER =
    decodeTyped<ExtensionId::CRLDistributionPoints, Nolix_DistributionPoint>;
// An extension with the identifier of cRLDistributionPoints is turned away here, although its
// value has the same syntax.
inline constexpr auto Nolix_X509_ExtObjectDecodeFreshestCRLDER =
    decodeTyped<ExtensionId::FreshestCRL, Nolix_DistributionPoint>;

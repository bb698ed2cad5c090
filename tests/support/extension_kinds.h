// Every typed extension decoder, paired with its adder.
#pragma once

#include "x509/extension_decoders.h"
#include "x509/extension_encoders.h"

// Decodes an extension as one kind, and adds the value to the object's list again.
template <typename Value, typename Add>
uint32_t addAgain(Nolix_Result (*decodeValue)(Nolix_X509_ExtObject*, const Nolix_Extension*, Value*), Add add,
                  Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  Value value;
  // The decoder's refusal leaves here as the status. `addThroughItsKind` depends on getting
  // Nolix_ErrOtherExtension unchanged, as that is its sign to try the next kind.
  NOLIX_TRY(decodeValue(object, &extension, &value));
  // Adders come in two shapes. Where a call with just the object and the value compiles, that one
  // is used; otherwise the adder also wants the critical flag. The test is made at compile time
  // for each adder, so the branch that would not compile is dropped.
  if constexpr (requires { add(object, &value); }) {
    return add(object, &value);
  } else {
    // The flag is taken from the extension itself, so that it survives the round trip.
    return add(object, extension.critical, &value);
  }
}

// As template arguments, the decoder and the adder vanish from the signature. Every instance thus
// has the same function type whatever its Value is, which lets `addThroughItsKind` hold them in
// one list.
template <auto decodeValue, auto add>
uint32_t asKind(Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  return addAgain(decodeValue, add, object, extension);
}

// The same through whichever typed decoder takes the extension; Nolix_ErrOtherExtension when none does.
inline uint32_t addThroughItsKind(Nolix_X509_ExtObject* object, const Nolix_Extension& extension) {
  // The kinds are tried in the order of the list. A new typed decoder needs a line here, or its
  // extensions end as Nolix_ErrOtherExtension.
  for (const auto kind : {
           asKind<Nolix_X509_ExtObjectDecodeAuthorityKeyIdentifierDER, Nolix_X509_ExtObjectAddAuthorityKeyIdentifier>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectKeyIdentifierDER, Nolix_X509_ExtObjectAddSubjectKeyIdentifier>,
           asKind<Nolix_X509_ExtObjectDecodeKeyUsageDER, Nolix_X509_ExtObjectAddKeyUsage>,
           asKind<Nolix_X509_ExtObjectDecodeExtKeyUsageDER, Nolix_X509_ExtObjectAddExtKeyUsage>,
           asKind<Nolix_X509_ExtObjectDecodePrivateKeyUsagePeriodDER, Nolix_X509_ExtObjectAddPrivateKeyUsagePeriod>,
           asKind<Nolix_X509_ExtObjectDecodeCertificatePoliciesDER, Nolix_X509_ExtObjectAddCertificatePolicies>,
           asKind<Nolix_X509_ExtObjectDecodePolicyMappingsDER, Nolix_X509_ExtObjectAddPolicyMappings>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectAltNameDER, Nolix_X509_ExtObjectAddSubjectAltName>,
           asKind<Nolix_X509_ExtObjectDecodeIssuerAltNameDER, Nolix_X509_ExtObjectAddIssuerAltName>,
           asKind<Nolix_X509_ExtObjectDecodeSubjectDirectoryAttributesDER,
                  Nolix_X509_ExtObjectAddSubjectDirectoryAttributes>,
           asKind<Nolix_X509_ExtObjectDecodeBasicConstraintsDER, Nolix_X509_ExtObjectAddBasicConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeNameConstraintsDER, Nolix_X509_ExtObjectAddNameConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeNameConstraints1DER, Nolix_X509_ExtObjectAddNameConstraints1>,
           asKind<Nolix_X509_ExtObjectDecodePolicyConstraintsDER, Nolix_X509_ExtObjectAddPolicyConstraints>,
           asKind<Nolix_X509_ExtObjectDecodeInhibitAnyPolicyDER, Nolix_X509_ExtObjectAddInhibitAnyPolicy>,
           asKind<Nolix_X509_ExtObjectDecodeCRLDistributionPointsDER, Nolix_X509_ExtObjectAddCRLDistributionPoints>,
           asKind<Nolix_X509_ExtObjectDecodeFreshestCRLDER, Nolix_X509_ExtObjectAddFreshestCRL>,
       }) {
    // Success and a real failure both end the search, so an extension whose own decoder finds it
    // malformed reports that error and is not offered to the remaining kinds.
    if (const uint32_t status = kind(object, extension); status != Nolix_ErrOtherExtension) return status;
  }
  return Nolix_ErrOtherExtension;
}

// Whether a CRL lists the signer certificate, and since when (RFC 3161 section 4).
#pragma once

#include "quorvane/verifier.h"

// Looks the certificate up in the token's CRL of its issuer and in the caller's; at least one must be there.
bool verifyNotRevoked(const QuorvaneObject& verifier, DecodedCertificate* certificate, QuorvaneError* error);

// A later revocation for a reason that casts no doubt on the key.
constexpr bool isWarning(Kind kind) {
  return kind == Kind::RevokedAffiliationChanged || kind == Kind::RevokedSuperseded ||
         kind == Kind::RevokedCessationOfOperation;
}

// The first CRL of a token that decodes and has this issuer, which the caller discards. Without one, `out` has no
// object. Even a success may leave the report of another CRL behind.
bool utilFindCRLByIssuer(VelkorSignedDataObject* signedData, const Nolix_ByteString& issuer, DecodedCRL* out,
                         QuorvaneError* error);
bool utilFindCRLByIssuerDER(const VelkorValue* token, const Nolix_ByteString& issuer, DecodedCRL* out,
                            QuorvaneError* error);

// Finding the signer certificate by the hash that the token signs for it (RFC 2634 section 5.4, RFC 5035) and by
// the SignerInfo's sid (RFC 5652 section 5.3).
#pragma once

#include "quorvane/hashes.h"
#include "quorvane/verifier.h"

struct ESSCertHash {
  Nolix_ByteString octets;
  const HashAlgorithm* algorithm;
};

// The hash in the first identifier of the SigningCertificate attribute, else of the SigningCertificateV2 attribute,
// copied into the pool. Even a success may leave the report of a comparison behind.
bool getESSCertHash(Nolix_Pool* pool, VelkorSignerInfoObject* signerInfo, ESSCertHash* out, QuorvaneError* error);

// The first certificate of the token that the SignerInfo's sid identifies, when it has the token's hash, else the
// caller's when it passes both. It belongs to the verifier.
bool getSignerCertificate(QuorvaneObject* verifier, VelkorSignerInfoObject* signerInfo, const ESSCertHash& hash,
                          Nolix_ByteString* out, QuorvaneError* error);

// The search in a token alone. It stops at the first certificate that the sid identifies, and takes it when it has
// the hash; before that, it takes one that does not decode but has the hash. `out` is empty when it takes none. What
// it takes belongs to the handle, or is copied into the pool.
bool utilFindCertificateByHash(VelkorSignedDataObject* signedData, const ESSCertHash& hash,
                               const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error);
bool utilFindCertificateByHashDER(Nolix_Pool* pool, const VelkorValue* token, const ESSCertHash& hash,
                                  const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error);

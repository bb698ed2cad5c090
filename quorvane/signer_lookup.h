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

// The certificate that the token names, else the caller's when the sid identifies it and it has the hash. It belongs to
// the verifier.
bool getSignerCertificate(QuorvaneObject* verifier, VelkorSignerInfoObject* signerInfo, const ESSCertHash& hash,
                          Nolix_ByteString* out, QuorvaneError* error);

// The search in a token alone, among the entries of the certificate choice. The token names a certificate when it is
// the only one, identical copies counted once, that a CMS verifier could take for the sid's, the sid identifies it,
// it has the hash and all the others decode; or when it does not decode and has the hash. `out` is empty when it
// names none. What it names belongs to the handle, or is copied into the pool.
bool utilFindCertificateByHash(VelkorSignedDataObject* signedData, const ESSCertHash& hash,
                               const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error);
bool utilFindCertificateByHashDER(Nolix_Pool* pool, const VelkorValue* token, const ESSCertHash& hash,
                                  const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error);

// MessageImprint ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier, hashedMessage OCTET STRING }
#include "quorvane/checks.h"
#include "quorvane/hashes.h"
#include "quorvane/signed_data.h"

// Hashes the caller's data with the algorithm that the token names and compares the outcome with
// the token's own hash. False means that no verdict was reached, and `*result` is then untouched.
bool verifyMessageImprint(const QuorvaneObject& verifier, const Nolix_ByteString& data, int* result,
                          QuorvaneError* error) {
  if (!verifier.tstInfo) return report(error, fault::kNoToken);
  PrandelHandle imprint;
  if (!succeeded(PrandelTSTInfoMsgObjectGetMessageImprint(verifier.tstInfo, &imprint, error))) return false;
  VelkorObjectIdentifier id;
  if (!succeeded(PrandelMessageImprintMsgObjectGetAlgorithmID(imprint, &id.count, &id.arcs, error))) return false;
  const HashAlgorithm* algorithm = findHashAlgorithm(oidOf(&id));
  if (!algorithm) return report(error, fault::kImprintAlgorithm);
  VelkorValue* hashedMessage;
  if (!succeeded(PrandelMessageImprintMsgObjectGetHashedMessage(imprint, &hashedMessage, error))) return false;
  if (hashedMessage->length != algorithm->length) {
    *result = kStatusFailed;
    // A wrong length is a verdict and not an error: 20 octets under SHA-256, which needs 32, fail
    // before any data is hashed.
    return true;
  }
  HashValue hash;
  if (!algorithm->hash(data, &hash, error)) return false;
  *result = equal(hash, octetsOf(hashedMessage)) ? kStatusPassed : kStatusFailed;
  return true;
}

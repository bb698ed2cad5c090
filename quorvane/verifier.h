// The verifier and its inputs. A routine here that fails leaves it as it was.
#pragma once

#include "asn1/pool.h"
#include "prandel.h"
#include "quorvane/decoded.h"

inline constexpr int kCRLVerifyOn = 1;

struct QuorvaneObject {
  PrandelHandle tstInfo;  // set together with signedData, and only once
  VelkorSignedDataObject* signedData;
  VelkorValue* signerCertificate;  // a copy of the caller's in the pool; NULL for none
  VelkorValue* crl;                // likewise
  Nolix_Pool* pool;
  int crlVerify;
  // What the checks would otherwise work out again at each call.
  DecodedCRL decodedCRL;           // of crl, which may be huge and so is decoded only when it is set
  Nolix_ByteString signerInToken;  // the signer certificate, once a check has found it in the token
  bool tokenSearched;              // whether a check has searched the token, so that signerInToken is final
};

bool createVerifier(QuorvaneObject** out, QuorvaneError* error);

// Releases all that it can, and reports the first failure.
bool destroyVerifier(QuorvaneObject* verifier, QuorvaneError* error);

bool setSignerCertificate(QuorvaneObject* verifier, const Nolix_ByteString& certificate, QuorvaneError* error);
bool setCRL(QuorvaneObject* verifier, const Nolix_ByteString& crl, QuorvaneError* error);
bool setToken(QuorvaneObject* verifier, const VelkorValue* token, QuorvaneError* error);

// A copy that lasts as long as the pool.
bool keepOctets(Nolix_Pool* pool, const Nolix_ByteString& octets, Nolix_ByteString* out, QuorvaneError* error);

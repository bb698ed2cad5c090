// The exported functions: each tests its arguments, in order, and hands over.
#include "quorvane/checks.h"
#include "quorvane/signed_data.h"

namespace {

// This goes first in every export, since the later tests write to `error` without testing it. A
// null `error` gives a bare 0 with no report.
bool hasVerifier(const void* verifier, QuorvaneError* error) {
  return error && (verifier || report(error, fault::kNoVerifier));
}

// A null pointer, a length of zero or less and null data all get the same report.
bool hasInput(const VelkorValue* input, QuorvaneError* error) {
  return (input && input->length > 0 && input->data) || report(error, fault::kNoInput);
}

bool hasResult(const void* result, QuorvaneError* error) { return result || report(error, fault::kNoResult); }

}  // namespace

// Here the tested pointer is the place for the new handle, not a verifier, which is why
// hasVerifier takes a void pointer.
int QuorvaneObjectCreate(QuorvaneObject** out, QuorvaneError* error) {
  return hasVerifier(out, error) && createVerifier(out, error);
}

int QuorvaneObjectDestroy(QuorvaneObject* verifier, QuorvaneError* error) {
  return hasVerifier(verifier, error) && destroyVerifier(verifier, error);
}

// The value is stored as given, with no range test.
int QuorvaneObjectSetCRLVerify(QuorvaneObject* verifier, int crlVerify, QuorvaneError* error) {
  if (!hasVerifier(verifier, error)) return 0;
  verifier->crlVerify = crlVerify;
  return 1;
}

// The order of the && chain matters: octetsOf is reached only once hasInput has found the pointer
// usable, and the first test that fails is the one reported.
int QuorvaneObjectSetSignerCertificatePduDER(QuorvaneObject* verifier, const VelkorValue* certificate,
                                             QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasInput(certificate, error) &&
         setSignerCertificate(verifier, octetsOf(certificate), error);
}

int QuorvaneObjectSetSignerCertificateRevocationListPduDER(QuorvaneObject* verifier, const VelkorValue* crl,
                                                           QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasInput(crl, error) && setCRL(verifier, octetsOf(crl), error);
}

int QuorvaneObjectSetTimeStampTokenPduDER(QuorvaneObject* verifier, const VelkorValue* token, QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasInput(token, error) && setToken(verifier, token, error);
}

// A return of 1 says only that a verdict was reached. Data that does not match also returns 1,
// with -1 in `*result`, so a caller has to read both.
int QuorvaneObjectVerifyMessageImprint(QuorvaneObject* verifier, const VelkorValue* data, int* result,
                                       QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasInput(data, error) && hasResult(result, error) &&
         verifyMessageImprint(*verifier, octetsOf(data), result, error);
}

int QuorvaneObjectVerifySignature(QuorvaneObject* verifier, QuorvaneVerifyResult* result, QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasResult(result, error) && verifySignature(verifier, result, error);
}

// This and the ByForce variant differ only in the Findings value they pass on.
int QuorvaneObjectVerifyTSTInfo(QuorvaneObject* verifier, QuorvaneVerifyResult* result, QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasResult(result, error) &&
         verifyTSTInfo(verifier, Findings::First, result, error);
}

int QuorvaneObjectVerifyTSTInfoByForce(QuorvaneObject* verifier, QuorvaneVerifyResult* result, QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasResult(result, error) &&
         verifyTSTInfo(verifier, Findings::All, result, error);
}

// It returns 0 on every path and leaves `*result` alone. The arguments are still tested first, so
// a null `result` is reported as kNoResult and not as kUnsupported.
int QuorvaneObjectVerifySignerCertificate(QuorvaneObject* verifier, QuorvaneVerifyResult* result,
                                          QuorvaneError* error) {
  return hasVerifier(verifier, error) && hasResult(result, error) && report(error, fault::kUnsupported);
}

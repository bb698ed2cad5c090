/*
 * Creates, fills and destroys the verifier, whose record lies in the pool that it owns, next to
 * its copies of the caller's certificate and CRL. The setters first check and build the new value
 * and only then store it, so a refused input leaves the verifier as it was. Certificate and CRL
 * can be replaced, while the token is set once and yields two handles, the signed data and the
 * TSTInfo decoded from its content. destroyVerifier comes last, since it frees the record itself.
 */
#include "quorvane/verifier.h"

#include "asn1/defer.h"
#include "quorvane/arcs.h"
#include "quorvane/signed_data.h"

namespace {

constexpr auto kIdCtTSTInfo = objectIdentifier<1, 2, 840, 113549, 1, 9, 16, 1, 4>;

// Decodes the certificate just to see whether that works; the detailed error is dropped, and
// setSignerCertificate reports its own fault.
bool utilCheckCertificateFormat(const Nolix_ByteString& encoding) {
  DecodedCertificate certificate{};
  certificate.encoding = encoding;
  Defer release{[&] { discard(certificate); }};
  QuorvaneError unused;
  return loadCertificate(&certificate, "", "", &unused);
}

bool utilCheckCRLFormat(const Nolix_ByteString& encoding, DecodedCRL* out) {
  QuorvaneError unused;
  return loadCRL(encoding, out, &unused);
}

bool verifyEContentType(const Nolix_ObjectIdentifier& type, QuorvaneError* error) {
  // The expected type has 9 arcs: one of 8 arcs is reported as a wrong length, one of 9 ending in
  // 5 as wrong arcs.
  const ArcMatch match = utilCompareArcs(type, kIdCtTSTInfo);
  if (match == ArcMatch::CountDiffers) return report(error, fault::kContentTypeLength);
  return match == ArcMatch::Equal || report(error, fault::kContentTypeArcs);
}

bool loadTSTInfo(VelkorSignedDataObject* signedData, PrandelHandle* out, QuorvaneError* error) {
  VelkorEncapContentInfo* info;
  QUORVANE_CALL(error, VelkorSignedDataObjectGetEncapContentInfo, signedData, &info);
  VelkorValue* eContent;
  // The type is checked first, so a token of another kind is reported as such before its content
  // is read.
  if (!verifyEContentType(oidOf(info), error) || !getContents(signedData, &eContent, error)) return false;
  if (!succeeded(PrandelTSTInfoMsgObjectCreate(out, error))) return false;
  Defer release{[&] { PrandelTSTInfoMsgObjectDestroy(*out, error); }};
  if (!succeeded(PrandelTSTInfoMsgObjectSetPduDER(*out, eContent, error))) return false;
  release.cancel();
  return true;
}

// The record first and then its octets, as two blocks of the pool; neither is left behind when the other is refused.
bool keepValue(Nolix_Pool* pool, const Nolix_ByteString& octets, VelkorValue** out, QuorvaneError* error) {
  VelkorValue* value;
  if (!allocated(allocate(pool, &value), error)) return false;
  Defer release{[&] { Nolix_Pool_Free(pool, value); }};
  value->length = octets.length;
  if (!allocated(duplicate(pool, octets.data, octets.length, &value->data), error)) return false;
  release.cancel();
  *out = value;
  return true;
}

void releaseValue(Nolix_Pool* pool, const VelkorValue* value) {
  if (!value) return;
  // The octets go first, because their address is read from the record.
  Nolix_Pool_Free(pool, value->data);
  Nolix_Pool_Free(pool, value);
}

}  // namespace

bool createVerifier(QuorvaneObject** out, QuorvaneError* error) {
  Nolix_Pool* pool;
  if (const Nolix_Result status = Nolix_Pool_Create(&pool); status != Nolix_OK) {
    return report(error, fault::kNoPool, status);
  }
  Defer release{[&] { Nolix_Pool_Destroy(pool); }};
  // The setters and destroyVerifier test the other fields for null, so allocate has to deliver
  // them zeroed.
  if (!allocated(allocate(pool, out), error)) return false;
  release.cancel();
  (*out)->pool = pool;
  (*out)->crlVerify = kCRLVerifyOn;
  return true;
}

// A failed step does not stop the later ones from releasing, but once released is false they add
// no report. The pool goes last, because the verifier and its decodedCRL field lie in it.
bool destroyVerifier(QuorvaneObject* verifier, QuorvaneError* error) {
  bool released = true;
  if (verifier->tstInfo && !succeeded(PrandelTSTInfoMsgObjectDestroy(verifier->tstInfo, error))) {
    released = report(error, Kind::BadHandle, "ERROR at PrandelTSTInfoMsgObjectDestroy()");
  }
  if (verifier->signedData) {
    const Answer answer = ask(VelkorSignedDataObjectDestroy, verifier->signedData);
    released = released && expect(answer, "ERROR at VelkorSignedDataObjectDestroy()", error);
  }
  discard(verifier->decodedCRL);
  const Nolix_Result status = Nolix_Pool_Destroy(verifier->pool);
  return released && (status == Nolix_OK || report(error, fault::kPoolNotReleased, status));
}

bool setSignerCertificate(QuorvaneObject* verifier, const Nolix_ByteString& certificate, QuorvaneError* error) {
  if (!utilCheckCertificateFormat(certificate)) return report(error, fault::kNotACertificate);
  VelkorValue* copy;
  if (!keepValue(verifier->pool, certificate, &copy, error)) return false;
  // The old copy is freed only after the new one exists, so the argument may even point into the
  // old one.
  releaseValue(verifier->pool, verifier->signerCertificate);
  verifier->signerCertificate = copy;
  return true;
}

bool setCRL(QuorvaneObject* verifier, const Nolix_ByteString& crl, QuorvaneError* error) {
  DecodedCRL decoded{};
  Defer release{[&] { discard(decoded); }};
  if (!utilCheckCRLFormat(crl, &decoded)) return report(error, fault::kNotACRL);
  VelkorValue* copy;
  if (!keepValue(verifier->pool, crl, &copy, error)) return false;
  // From here the verifier takes over the decoded CRL; without the cancel, the deferred discard
  // would release what decodedCRL refers to.
  release.cancel();
  releaseValue(verifier->pool, verifier->crl);
  discard(verifier->decodedCRL);
  verifier->crl = copy;
  verifier->decodedCRL = decoded;
  return true;
}

bool setToken(QuorvaneObject* verifier, const VelkorValue* token, QuorvaneError* error) {
  // A second token is refused, since signerInToken and tokenSearched hold results that belong to
  // the first.
  if (verifier->signedData) return report(error, fault::kTokenAlreadySet);
  VelkorSignedDataObject* signedData;
  if (!loadSignedData(token, &signedData, error)) return false;
  Defer release{[&] { ask(VelkorSignedDataObjectDestroy, signedData); }};
  PrandelHandle tstInfo;
  if (!loadTSTInfo(signedData, &tstInfo, error)) return false;
  release.cancel();
  verifier->signedData = signedData;
  verifier->tstInfo = tstInfo;
  return true;
}

// The two may be the same object, as in utilFindCertificateByHashDER: the old address goes into
// duplicate as an argument, and the length is assigned to itself.
bool keepOctets(Nolix_Pool* pool, const Nolix_ByteString& octets, Nolix_ByteString* out, QuorvaneError* error) {
  if (!allocated(duplicate(pool, octets.data, octets.length, &out->data), error)) return false;
  out->length = octets.length;
  return true;
}

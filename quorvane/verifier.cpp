#include "quorvane/verifier.h"

#include "asn1/defer.h"
#include "quorvane/arcs.h"
#include "quorvane/signed_data.h"

namespace {

constexpr auto kIdCtTSTInfo = objectIdentifier<1, 2, 840, 113549, 1, 9, 16, 1, 4>;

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
  const ArcMatch match = utilCompareArcs(type, kIdCtTSTInfo);
  if (match == ArcMatch::CountDiffers) return report(error, fault::kContentTypeLength);
  return match == ArcMatch::Equal || report(error, fault::kContentTypeArcs);
}

bool loadTSTInfo(VelkorSignedDataObject* signedData, PrandelHandle* out, QuorvaneError* error) {
  VelkorEncapContentInfo* info;
  QUORVANE_CALL(error, VelkorSignedDataObjectGetEncapContentInfo, signedData, &info);
  VelkorValue* eContent;
  if (!verifyEContentType(oidOf(info), error) || !getContents(signedData, &eContent, error)) return false;
  if (!succeeded(PrandelTSTInfoMsgObjectCreate(out, error))) return false;
  if (succeeded(PrandelTSTInfoMsgObjectSetPduDER(*out, eContent, error))) return true;
  PrandelTSTInfoMsgObjectDestroy(*out, error);
  return false;
}

}  // namespace

bool createVerifier(QuorvaneObject** out, QuorvaneError* error) {
  Nolix_Pool* pool;
  if (const Nolix_Result status = Nolix_Pool_Create(&pool); status != Nolix_OK) {
    return report(error, fault::kNoPool, status);
  }
  Defer release{[&] { Nolix_Pool_Destroy(pool); }};
  if (!allocated(allocate(pool, out), error)) return false;
  release.cancel();
  (*out)->pool = pool;
  (*out)->crlVerify = kCRLVerifyOn;
  return true;
}

bool destroyVerifier(QuorvaneObject* verifier, QuorvaneError* error) {
  bool released = true;
  if (verifier->tstInfo && !succeeded(PrandelTSTInfoMsgObjectDestroy(verifier->tstInfo, error))) {
    released = report(error, Kind::BadHandle, "ERROR at PrandelTSTInfoMsgObjectDestroy()");
  }
  if (verifier->signedData) {
    const Answer answer = ask(VelkorSignedDataObjectDestroy, verifier->signedData);
    released = released && expect(answer, "ERROR at VelkorSignedDataObjectDestroy()", error);
  }
  discard(verifier->crl);
  const Nolix_Result status = Nolix_Pool_Destroy(verifier->pool);
  return released && (status == Nolix_OK || report(error, fault::kPoolNotReleased, status));
}

bool setSignerCertificate(QuorvaneObject* verifier, const Nolix_ByteString& certificate, QuorvaneError* error) {
  if (!utilCheckCertificateFormat(certificate)) return report(error, fault::kNotACertificate);
  const uint8_t* earlier = verifier->signerCertificate.data;
  if (!keepOctets(verifier->pool, certificate, &verifier->signerCertificate, error)) return false;
  if (earlier) Nolix_Pool_Free(verifier->pool, earlier);
  return true;
}

bool setCRL(QuorvaneObject* verifier, const Nolix_ByteString& crl, QuorvaneError* error) {
  DecodedCRL decoded{};
  Defer release{[&] { discard(decoded); }};
  if (!utilCheckCRLFormat(crl, &decoded)) return report(error, fault::kNotACRL);
  release.cancel();
  discard(verifier->crl);
  verifier->crl = decoded;
  return true;
}

bool setToken(QuorvaneObject* verifier, const VelkorValue* token, QuorvaneError* error) {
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

bool keepOctets(Nolix_Pool* pool, const Nolix_ByteString& octets, Nolix_ByteString* out, QuorvaneError* error) {
  if (!allocated(duplicate(pool, octets.data, octets.length, &out->data), error)) return false;
  out->length = octets.length;
  return true;
}

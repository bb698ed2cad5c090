/*
 * Turns encoded tokens and signer infos into VelkorLib handles; a handle whose encoding is refused
 * is destroyed before the function returns.
 */
#include "quorvane/signed_data.h"

#include "asn1/defer.h"

bool loadSignedData(const VelkorValue* encoding, VelkorSignedDataObject** out, QuorvaneError* error) {
  QUORVANE_CALL(error, VelkorSignedDataObjectCreate, out);
  // On that path *out still holds the address of the destroyed handle, so callers may use it only
  // after true.
  Defer release{[&] { ask(VelkorSignedDataObjectDestroy, *out); }};
  QUORVANE_CALL(error, VelkorSignedDataObjectSetEncodedData, *out, encoding);
  release.cancel();
  return true;
}

bool getSingleSignerInfo(VelkorSignedDataObject* signedData, VelkorSignerInfoObject** out, QuorvaneError* error) {
  int count;
  QUORVANE_CALL(error, VelkorSignedDataObjectCalSignerInfos, signedData, &count);
  // With 0 or 2 signers this fails before a handle is made, so index 0 below is the sole entry.
  if (count != 1) return report(error, fault::kSignerCount);
  VelkorValue* encoding;
  QUORVANE_CALL(error, VelkorSignedDataObjectGetSignerInfo, signedData, 0, &encoding);
  QUORVANE_CALL(error, VelkorSignerInfoObjectCreate, out);
  Defer release{[&] { ask(VelkorSignerInfoObjectDestroy, *out); }};
  QUORVANE_CALL(error, VelkorSignerInfoObjectSetEncodedData, *out, encoding);
  release.cancel();
  return true;
}

bool getContents(VelkorSignedDataObject* signedData, VelkorValue** out, QuorvaneError* error) {
  QUORVANE_CALL(error, VelkorSignedDataObjectGetContents, signedData, out);
  // A call that succeeds but leaves null becomes a failure.
  return *out || report(error, Kind::Callee, "ERROR at VelkorSignedDataObjectGetContents()");
}

/* check_token TOKEN DOCUMENT CRL
 *
 * Says whether a time-stamp token passes every check against a document and a CRL of its signer's issuer, all files
 * of up to 1 MiB. A pass does not tell who the signer is: read the top of quorvane.h. */
#include <stdio.h>

#include "quorvane.h"

static uint8_t octets[3][1 << 20];

static int readFile(const char* path, int slot, VelkorValue* out) {
  FILE* file = fopen(path, "rb");
  if (!file) return 0;
  *out = (VelkorValue){(int)fread(octets[slot], 1, sizeof octets[slot], file), octets[slot]};
  fclose(file);
  return 1;
}

int main(int argc, char** argv) {
  VelkorValue token, document, crl;
  if (argc != 4 || !readFile(argv[1], 0, &token) || !readFile(argv[2], 1, &document) || !readFile(argv[3], 2, &crl)) {
    fprintf(stderr, "usage: check_token TOKEN DOCUMENT CRL\n");
    return 2;
  }

  QuorvaneObject* verifier;
  QuorvaneError error;
  QuorvaneVerifyResult signature, tstInfo;
  int imprint, passed = 0;
  if (!QuorvaneObjectCreate(&verifier, &error)) return 2;
  const int answered = QuorvaneObjectSetTimeStampTokenPduDER(verifier, &token, &error) &&
                       QuorvaneObjectSetSignerCertificateRevocationListPduDER(verifier, &crl, &error) &&
                       QuorvaneObjectVerifyMessageImprint(verifier, &document, &imprint, &error) &&
                       QuorvaneObjectVerifySignature(verifier, &signature, &error) &&
                       QuorvaneObjectVerifyTSTInfo(verifier, &tstInfo, &error);
  /* The results mean something only when every call answered 1. */
  if (answered) {
    passed = imprint == 0 && signature.status == 0 && tstInfo.status == 0;
    printf("%s\n", passed ? "passed" : "FAILED");
  } else {
    printf("not checked: error kind 0x%X, detail 0x%X\n", (unsigned)error.kind, (unsigned)error.detail);
  }
  QuorvaneObjectDestroy(verifier, &error);
  return !passed;
}

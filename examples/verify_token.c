/* verify_token TOKEN DOCUMENT [CRL]
 *
 * Verifies a time-stamp token against a document, prints the outcome of each check and the time that the token
 * gives, and exits with 0 when no check failed. A real client must also validate the signer certificate: read the top
 * of quorvane.h. */
#include <stdio.h>
#include <stdlib.h>

#include "prandel.h"
#include "quorvane.h"

enum { kKindNoCRL = 0x90000, kLastASCII = 0x7F };

/* The caller frees the data. */
static int readFile(const char* path, VelkorValue* out) {
  FILE* file = fopen(path, "rb");
  const long size = file && fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
  int done = 0;
  if (size >= 0 && size < INT32_MAX && fseek(file, 0, SEEK_SET) == 0) {
    out->length = (int)size;
    out->data = malloc((size_t)size + 1);
    done = out->data && fread(out->data, 1, (size_t)size, file) == (size_t)size;
  }
  if (file) fclose(file);
  if (!done) fprintf(stderr, "cannot read %s\n", path);
  return done;
}

/* A Japanese message is in Shift-JIS, which few terminals show; quorvane.h explains each kind. */
static int printError(const char* step, const QuorvaneError* error) {
  const unsigned char* end = (const unsigned char*)error->message;
  while (*end && *end <= kLastASCII) ++end;
  printf("%-16s ERROR, kind 0x%X, detail 0x%X: %s\n", step, (unsigned)error->kind, (unsigned)error->detail,
         *end ? "see quorvane.h" : error->message);
  return 0;
}

/* A result means something only when the call answered 1. */
static int printOutcome(const char* check, int answer, const QuorvaneVerifyResult* result, const QuorvaneError* error) {
  if (answer != 1) return printError(check, error);
  printf("%-16s %s", check, result->status == 0 ? "passed" : result->status == 1 ? "passed with a warning" : "FAILED");
  if (result->detail != 0) printf(", detail 0x%X", (unsigned)result->detail);
  printf("\n");
  return result->status >= 0;
}

/* QuorvaneLib hands nothing out: the TSTInfo is the token's content, which VelkorLib reads and PrandelMessageLib
 * decodes. The time is genTime as the token writes it, in UTC. */
static void printGenTime(const VelkorValue* token) {
  VelkorSignedDataObject* signedData;
  VelkorValue* content;
  PrandelHandle tstInfo;
  QuorvaneError error;
  char* genTime;
  int code, printed = 0;
  if (VelkorSignedDataObjectCreate(&signedData, &code)) {
    if (VelkorSignedDataObjectSetEncodedData(signedData, token, &code) &&
        VelkorSignedDataObjectGetContents(signedData, &content, &code) && content &&
        PrandelTSTInfoMsgObjectCreate(&tstInfo, &error)) {
      if (PrandelTSTInfoMsgObjectSetPduDER(tstInfo, content, &error) &&
          PrandelTSTInfoMsgObjectGetGenTime(tstInfo, &genTime, &error)) {
        printf("%-16s %s\n", "stamped at", genTime);
        printed = 1;
      }
      PrandelTSTInfoMsgObjectDestroy(tstInfo, &error);
    }
    VelkorSignedDataObjectDestroy(signedData, &code);
  }
  if (!printed) printf("%-16s not read\n", "stamped at");
}

static int verify(QuorvaneObject* verifier, const VelkorValue* token, const VelkorValue* document,
                  const VelkorValue* crl) {
  QuorvaneError error;
  if (!QuorvaneObjectSetTimeStampTokenPduDER(verifier, token, &error)) return printError("token", &error);
  if (crl->data && !QuorvaneObjectSetSignerCertificateRevocationListPduDER(verifier, crl, &error)) {
    return printError("CRL", &error);
  }

  QuorvaneVerifyResult result = {0, 0};
  int answer = QuorvaneObjectVerifyMessageImprint(verifier, document, &result.status, &error);
  int passed = printOutcome("message imprint", answer, &result, &error);

  answer = QuorvaneObjectVerifySignature(verifier, &result, &error);
  passed &= printOutcome("signature", answer, &result, &error);

  answer = QuorvaneObjectVerifyTSTInfoByForce(verifier, &result, &error);
  const int withoutCRL = !answer && error.kind == kKindNoCRL && !crl->data;
  if (withoutCRL) {
    answer = QuorvaneObjectSetCRLVerify(verifier, 0, &error) &&
             QuorvaneObjectVerifyTSTInfoByForce(verifier, &result, &error);
  }
  passed &= printOutcome("TSTInfo", answer, &result, &error);
  if (withoutCRL) printf("%-16s not checked: there is no CRL of the signer's issuer\n", "revocation");
  printGenTime(token);
  return passed;
}

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: verify_token TOKEN DOCUMENT [CRL]\n");
    return EXIT_FAILURE;
  }
  VelkorValue token = {0, NULL}, document = {0, NULL}, crl = {0, NULL};
  int passed = 0;
  if (readFile(argv[1], &token) && readFile(argv[2], &document) && (argc == 3 || readFile(argv[3], &crl))) {
    QuorvaneObject* verifier;
    QuorvaneError error;
    if (QuorvaneObjectCreate(&verifier, &error)) {
      passed = verify(verifier, &token, &document, &crl);
      QuorvaneObjectDestroy(verifier, &error);
    } else {
      printError("verifier", &error);
    }
  }
  free(token.data);
  free(document.data);
  free(crl.data);
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

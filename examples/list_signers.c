/* list_signers FILE
 *
 * Loads CMS signed data of up to 1 MiB, a time-stamp token for one, and prints when each signer says it signed. */
#include <stdio.h>

#include "velkor.h"

/* Each answers as the library does: 1 done, 2 not there, 0 failed with a code in *error. */
static int printTime(const VelkorValueList* attribute, int* error) {
  const VelkorValue der = {attribute->length, attribute->data};
  VelkorSigningTimeObject* time;
  VelkorValue* text;
  int type, unused;
  if (!VelkorSigningTimeObjectCreate(&time, error)) return 0;
  const int done = VelkorSigningTimeObjectSetEncodedData(time, &der, error) &&
                   VelkorSigningTimeObjectGetSigningTime(time, &type, &text, error);
  if (done) printf("signed at %.*s\n", text->length, (const char*)text->data);
  VelkorSigningTimeObjectDestroy(time, &unused); /* `text` goes with its handle */
  return done;
}

static int printSigner(const VelkorValue* encoding, int* error) {
  VelkorSignerInfoObject* signer;
  VelkorValueList* signingTime;
  int unused;
  if (!VelkorSignerInfoObjectCreate(&signer, error)) return 0;
  int answer = VelkorSignerInfoObjectSetEncodedData(signer, encoding, error);
  if (answer == 1) answer = VelkorSignerInfoObjectGetSigningTime(signer, &signingTime, error);
  if (answer == 1) answer = printTime(signingTime, error);
  if (answer == 2) printf("signed, with no time given\n");
  VelkorSignerInfoObjectDestroy(signer, &unused);
  return answer;
}

int main(int argc, char** argv) {
  static uint8_t octets[1 << 20];
  FILE* file = argc == 2 ? fopen(argv[1], "rb") : NULL;
  if (!file) {
    fprintf(stderr, "usage: list_signers FILE\n");
    return 1;
  }
  const VelkorValue input = {(int)fread(octets, 1, sizeof octets, file), octets};
  fclose(file);

  VelkorSignedDataObject* data;
  VelkorValue* signer;
  int count = 0, error = 0, unused;
  if (!VelkorSignedDataObjectCreate(&data, &error)) return 1;
  int done = VelkorSignedDataObjectSetEncodedData(data, &input, &error) &&
             VelkorSignedDataObjectCalSignerInfos(data, &count, &error);
  for (int i = 0; done && i < count; ++i) {
    done = VelkorSignedDataObjectGetSignerInfo(data, i, &signer, &error) && printSigner(signer, &error);
  }
  if (!done) fprintf(stderr, "failed with code 0x%08X\n", (unsigned)error);
  VelkorSignedDataObjectDestroy(data, &unused);
  return !done;
}

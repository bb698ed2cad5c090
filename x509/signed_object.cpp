#include "x509/signed_object.h"

Nolix_Result releaseOctets(Nolix_Pool* pool, Nolix_ByteString* value) {
  if (value->data) NOLIX_TRY(Nolix_Pool_Free(pool, value->data));
  *value = {};
  return Nolix_OK;
}

Nolix_Result encodeSigned(Nolix_Pool* pool, const Nolix_ByteString* toBeSigned,
                          const Nolix_AlgorithmIdentifier* signatureAlgorithm, const Nolix_BitString* signature,
                          Nolix_ByteString* out) {
  struct {
    Nolix_ASN1_LengthPlan sequence, toBeSigned, signature;
    Nolix_PKIX_AlgorithmIdentifierPlan signatureAlgorithm;
  } plan;
  int fields = 0;
  int total = 0;
  NOLIX_TRY(Nolix_ASN1_SizeAnyBER(toBeSigned, &fields, &plan.toBeSigned));
  NOLIX_TRY(Nolix_PKIX_SizeAlgorithmIdentifierBER(signatureAlgorithm, &fields, &plan.signatureAlgorithm));
  NOLIX_TRY(Nolix_ASN1_SizeBitStringDER(signature, &fields, &plan.signature));
  NOLIX_TRY(sizeAround(fields, &total, &plan.sequence));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan.sequence, cursor));
    NOLIX_TRY(Nolix_ASN1_EncodeAnyDER(toBeSigned, &plan.toBeSigned, cursor));
    NOLIX_TRY(Nolix_PKIX_EncodeAlgorithmIdentifierBER(signatureAlgorithm, &plan.signatureAlgorithm, cursor));
    return Nolix_ASN1_EncodeBitStringDER(signature, &plan.signature, cursor);
  });
}

#include "x509/signed_object.h"

Nolix_Result releaseOctets(Nolix_Pool* pool, Nolix_ByteString* value) {
  if (value->data) NOLIX_TRY(Nolix_Pool_Free(pool, value->data));
  *value = {};
  return Nolix_OK;
}

Nolix_Result encodeSigned(Nolix_Pool* pool, const Nolix_ByteString* toBeSigned,
                          const Nolix_AlgorithmIdentifier* signatureAlgorithm, const Nolix_BitString* signature,
                          Nolix_ByteString* out) {
  return encodeSequence(pool, out, [&](Emitter* fields) {
    NOLIX_TRY(emitPlanned(fields, toBeSigned, Nolix_ASN1_SizeAnyBER, Nolix_ASN1_EncodeAnyDER));
    NOLIX_TRY(emitAlgorithmIdentifier<Mode::BER>(fields, signatureAlgorithm));
    return emit<slot::BitString>(fields, signature);
  });
}

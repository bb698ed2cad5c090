/*
 * Encodes an AlgorithmIdentifier by itself and, around such an encoding, an OtherHashAlgAndValue,
 * and returns the blocks of inner encodings to their pool.
 */
#include "velkor/components.h"

void releaseComponents(Nolix_Pool* pool, std::initializer_list<Nolix_ByteString> components) {
  for (const Nolix_ByteString& component : components) {
    if (component.data) Nolix_Pool_Free(pool, component.data);
  }
}

Nolix_Result encodeAlgorithmAlone(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& algorithm, Nolix_ByteString* out) {
  Nolix_PKIX_AlgorithmIdentifierPlan plan;
  int total = 0;
  NOLIX_TRY(Nolix_PKIX_SizeAlgorithmIdentifierDER(&algorithm, &total, &plan));
  // The encoding pass follows the plan and the total of the size pass, so `algorithm` must not
  // change between the two.
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    return Nolix_PKIX_EncodeAlgorithmIdentifierDER(&algorithm, &plan, cursor);
  });
}

// OtherHashAlgAndValue ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier, hashValue OCTET STRING }
Nolix_Result encodeOtherHashAlgAndValue(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& hashAlgorithm,
                                        const Nolix_ByteString& hashValue, Nolix_ByteString* out) {
  Nolix_ByteString algorithm;
  NOLIX_TRY(encodeAlgorithmAlone(pool, hashAlgorithm, &algorithm));
  // The inner encoding is scratch: it goes back whether or not the outer SEQUENCE succeeds.
  Defer release{[&] { releaseComponents(pool, {algorithm}); }};
  return encodeComponents<slot::Any, slot::OctetString>(pool, out, &algorithm, &hashValue);
}

// Encodings that are put together from the inside out: a nested structure is encoded alone, goes into its SEQUENCE as
// ANY and then returns to the pool. The size pass refuses all that the checks of these types refuse.
#pragma once

#include <initializer_list>

#include "structures/pkix.h"

// Both passes of a SEQUENCE with one component of each of the types. One whose value is null is left out.
template <const auto&... types>
Nolix_Result encodeComponents(Nolix_Pool* pool, Nolix_ByteString* out, ValueOf<types>... values) {
  Nolix_ASN1_LengthPlan sequence;
  Nolix_ASN1_LengthPlan plans[sizeof...(types)];
  Nolix_ASN1_LengthPlan* plan = plans;
  int fields = 0;
  int total = 0;
  Nolix_Result status = Nolix_OK;
  ((status = status == Nolix_OK && values ? size<types>(values, &fields, plan++) : status), ...);
  NOLIX_TRY(status);
  NOLIX_TRY(sizeAround(fields, &total, &sequence));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    plan = plans;
    status = Nolix_ASN1_EncodeSequenceDER(&sequence, cursor);
    ((status = status == Nolix_OK && values ? encode<types>(values, plan++, cursor) : status), ...);
    return status;
  });
}

// A component starts out as {} and stays so when it is not encoded.
inline const Nolix_ByteString* ifEncoded(const Nolix_ByteString& component) {
  return component.data ? &component : nullptr;
}

void releaseComponents(Nolix_Pool* pool, std::initializer_list<Nolix_ByteString> components);

Nolix_Result encodeAlgorithmAlone(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& algorithm, Nolix_ByteString* out);
Nolix_Result encodeOtherHashAlgAndValue(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& hashAlgorithm,
                                        const Nolix_ByteString& hashValue, Nolix_ByteString* out);

#pragma once

#include <algorithm>

#include "asn1/object.h"
#include "asn1/values.h"

// Rewrites a BER encoding of a `Value` as DER, in place. Nolix_ErrLeftOver when DER needs more room, as it can in
// place of an indefinite length. After any failure the octets are as they were.
template <typename Value>
Nolix_Result normalize(Nolix_ByteString* octets, auto decodeBER, auto encodeDER) {
  return withScratchPool([&](Nolix_Pool* scratch) {
    Value value{};
    Nolix_ByteString der;
    NOLIX_TRY(decodeBER(scratch, *octets, &value));
    NOLIX_TRY(encodeDER(scratch, &value, &der));
    if (der.length > octets->length) return Nolix_ErrLeftOver;
    std::copy_n(der.data, der.length, octets->data);
    octets->length = der.length;
    return Nolix_OK;
  });
}

#include "asn1/check.h"

#include <algorithm>

#include "asn1/contents.h"

Nolix_Result Nolix_ASN1_CheckObjectIdentifier(const Nolix_ObjectIdentifier* value) {
  return validIf(hasValidRoot(value->count, value->arcs));
}

Nolix_Result Nolix_ASN1_CheckNumericString(const Nolix_ByteString* value) {
  const auto isDigitOrSpace = [](uint8_t c) { return isDigit(c) || c == ' ' || (c >= '\t' && c <= '\r'); };
  return validIf(value->length >= 0 && std::all_of(value->data, value->data + value->length, isDigitOrSpace));
}

Nolix_Result Nolix_ASN1_CheckAny(const Nolix_ByteString* element) {
  Nolix_ASN1_LengthPlan plan;
  return planAny(element, &plan);
}

#include "asn1/plan.h"

#include <bit>

#include "asn1/contents.h"
#include "asn1/header.h"
#include "asn1/tags.h"
#include "asn1/writers.h"

namespace {

Nolix_Result planHeader(int contentLength, int32_t* lengthOctets, int32_t* total) {
  NOLIX_TRY(Nolix_ASN1_CountLengthOctets(contentLength, lengthOctets));
  *total = 1 + *lengthOctets;
  return addToTotal(contentLength, total);
}

Nolix_Result planElement(Mode flavour, const Nolix_ByteString* element, Nolix_ASN1_LengthPlan* plan) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(readSoleElement(flavour, *element, &header));
  // No reader takes the high-tag-number form, so nothing is written in it.
  NOLIX_TRY(validIf(tagNumber(header.tag) <= kMaxTagNumber));
  plan->total = element->length;
  plan->lengthOctets = static_cast<int32_t>(header.lengthOctets);
  plan->contentLength = static_cast<int32_t>(header.contentLength);
  plan->contentAdjust = 0;
  return Nolix_OK;
}

int significantBitsOf(const Nolix_BitString& value) {
  int unused = unusedBits(value.bitLength);
  for (int i = octetsForBits(value.bitLength) - 1; i >= 0; --i, unused = 0) {
    const uint8_t octet = withoutLowBits(value.data[i], unused);
    if (octet != 0) return i * kBitsPerOctet + (kBitsPerOctet - std::countr_zero(octet));
  }
  return 0;
}

}  // namespace

Nolix_Result Nolix_ASN1_FillLengthPlan(int contentLength, Nolix_ASN1_LengthPlan* plan) {
  plan->contentLength = contentLength;
  plan->contentAdjust = 0;
  return planHeader(contentLength, &plan->lengthOctets, &plan->total);
}

Nolix_Result Nolix_ASN1_SizeExplicitHeader(Nolix_ASN1_LengthPlan* plan) {
  return planHeader(plan->total, &plan->outerLengthOctets, &plan->outerTotal);
}

Nolix_Result Nolix_ASN1_SizeIntegerContent(const int* value, int* count) {
  const auto magnitude = static_cast<uint32_t>(*value < 0 ? ~*value : *value);
  *count = octetsForBits(static_cast<int>(std::bit_width(magnitude)) + 1);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_SizeConstructedDER(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(Nolix_ASN1_FillLengthPlan(contentLength, plan));
  return addToTotal(plan->total - contentLength, total);
}

Nolix_Result Nolix_ASN1_SizeExplicitConstructedDER(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(Nolix_ASN1_FillLengthPlan(contentLength, plan));
  NOLIX_TRY(Nolix_ASN1_SizeExplicitHeader(plan));
  return addToTotal(plan->outerTotal - contentLength, total);
}

Nolix_Result sizeAround(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(Nolix_ASN1_FillLengthPlan(contentLength, plan));
  return addToTotal(plan->total, total);
}

Nolix_Result sizeAny(Mode flavour, const Nolix_ByteString* element, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(planElement(flavour, element, plan));
  return addToTotal(plan->total, total);
}

Nolix_Result planBoolean(uint8_t, Nolix_ASN1_LengthPlan* plan) { return Nolix_ASN1_FillLengthPlan(1, plan); }

Nolix_Result planInteger(int value, Nolix_ASN1_LengthPlan* plan) {
  int count;
  NOLIX_TRY(Nolix_ASN1_SizeIntegerContent(&value, &count));
  return Nolix_ASN1_FillLengthPlan(count, plan);
}

Nolix_Result planBigInteger(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(requireOctets(value));
  int redundant = 0;
  while (redundant + 1 < value->length && isRedundantSign(value->data[redundant], value->data[redundant + 1])) {
    ++redundant;
  }
  NOLIX_TRY(Nolix_ASN1_FillLengthPlan(value->length - redundant, plan));
  plan->contentAdjust = redundant;
  return Nolix_OK;
}

Nolix_Result planUnsignedBigInteger(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(requireOctets(value));
  if (!isNegative(value->data[0])) return planBigInteger(value, plan);
  int withSign = 1;
  NOLIX_TRY(addToTotal(value->length, &withSign));
  NOLIX_TRY(Nolix_ASN1_FillLengthPlan(withSign, plan));
  plan->contentAdjust = kAddSignOctet;
  return Nolix_OK;
}

Nolix_Result planBitString(const Nolix_BitString* value, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(validIf(value->bitLength >= 0));
  return Nolix_ASN1_FillLengthPlan(1 + octetsForBits(value->bitLength), plan);
}

Nolix_Result planNamedBitString(const Nolix_BitString* value, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(validIf(value->bitLength >= 0));
  plan->significantBits = significantBitsOf(*value);
  return Nolix_ASN1_FillLengthPlan(1 + octetsForBits(plan->significantBits), plan);
}

Nolix_Result planOctets(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan) {
  return Nolix_ASN1_FillLengthPlan(value->length, plan);
}

Nolix_Result planNull(std::nullptr_t, Nolix_ASN1_LengthPlan* plan) { return Nolix_ASN1_FillLengthPlan(0, plan); }

Nolix_Result planObjectIdentifier(const Nolix_ObjectIdentifier* value, Nolix_ASN1_LengthPlan* plan) {
  int length;
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierContents(value, &length, nullptr));
  return Nolix_ASN1_FillLengthPlan(length, plan);
}

Nolix_Result planAny(const Nolix_ByteString* element, Nolix_ASN1_LengthPlan* plan) {
  return planElement(Mode::DER, element, plan);
}

#include "asn1/writers.h"

#include <algorithm>
#include <bit>

#include "asn1/contents.h"
#include "asn1/header.h"

namespace {

void putOctet(uint32_t octet, Nolix_ByteString* cursor) {
  *cursor->data = static_cast<uint8_t>(octet);
  advance(cursor, 1);
}

void putBigEndian(uint32_t value, int count, Nolix_ByteString* cursor) {
  while (count-- > 0) putOctet(value >> count * kBitsPerOctet, cursor);
}

int groupsOf(uint32_t subidentifier) {
  return (static_cast<int>(std::bit_width(subidentifier | 1)) + kBitsPerGroup - 1) / kBitsPerGroup;
}

void putSubidentifier(uint32_t value, Nolix_ByteString* cursor) {
  for (int group = groupsOf(value) - 1; group > 0; --group) {
    putOctet(value >> group * kBitsPerGroup | kMoreGroupsBit, cursor);
  }
  putOctet(value & ~kMoreGroupsBit, cursor);
}

}  // namespace

Nolix_Result requireEncodableArcs(const Nolix_ObjectIdentifier* value) {
  return validIf(hasValidRoot(value->count, value->arcs) && value->arcs[1] <= UINT32_MAX - kLastRoot * kArcsPerRoot);
}

void putOctets(const uint8_t* octets, int count, Nolix_ByteString* cursor) {
  std::copy_n(octets, count, cursor->data);
  advance(cursor, count);
}

Nolix_Result Nolix_ASN1_WriteTagLength(uint8_t identifier, int contentLength, int lengthOctets,
                                       Nolix_ByteString* cursor) {
  NOLIX_TRY(validIf(lengthOctets >= 1 && lengthOctets <= kMaxLengthOctets));
  putOctet(identifier, cursor);
  const int following = lengthOctets - 1;
  putOctet(following == 0 ? contentLength : kLongFormBit | following, cursor);
  putBigEndian(contentLength, following, cursor);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_WritePrimitive(uint8_t identifier, const Nolix_ByteString* value,
                                       const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(writeHeader(identifier, nullptr, plan, cursor));
  if (plan->contentAdjust == kAddSignOctet) {
    putOctet(0, cursor);
    putOctets(value->data, plan->contentLength - 1, cursor);
  } else {
    putOctets(value->data + plan->contentAdjust, plan->contentLength, cursor);
  }
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_WriteExplicitPrimitive(uint8_t outerIdentifier, uint8_t identifier,
                                               const Nolix_ByteString* value, const Nolix_ASN1_LengthPlan* plan,
                                               Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_WriteTagLength(outerIdentifier, plan->total, plan->outerLengthOctets, cursor));
  return Nolix_ASN1_WritePrimitive(identifier, value, plan, cursor);
}

Nolix_Result Nolix_ASN1_EncodeObjectIdentifierContents(const Nolix_ObjectIdentifier* value, int* length,
                                                       Nolix_ByteString* cursor) {
  NOLIX_TRY(requireEncodableArcs(value));
  *length = 0;
  for (int i = 1; i < value->count; ++i) {
    const uint32_t subidentifier = value->arcs[i] + (i == 1 ? value->arcs[0] * kArcsPerRoot : 0);
    NOLIX_TRY(addToTotal(groupsOf(subidentifier), length));
    if (cursor) putSubidentifier(subidentifier, cursor);
  }
  return Nolix_OK;
}

Nolix_Result writeHeader(uint8_t identifier, std::nullptr_t, const Nolix_ASN1_LengthPlan* plan,
                         Nolix_ByteString* cursor) {
  return Nolix_ASN1_WriteTagLength(identifier, plan->contentLength, plan->lengthOctets, cursor);
}

Nolix_Result writeBoolean(uint8_t identifier, uint8_t value, const Nolix_ASN1_LengthPlan* plan,
                          Nolix_ByteString* cursor) {
  return writeInteger(identifier, value ? kTrueOctet : 0, plan, cursor);
}

Nolix_Result writeInteger(uint8_t identifier, int value, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(writeHeader(identifier, nullptr, plan, cursor));
  putBigEndian(value, plan->contentLength, cursor);
  return Nolix_OK;
}

Nolix_Result writeBitString(uint8_t identifier, const Nolix_BitString* value, const Nolix_ASN1_LengthPlan* plan,
                            Nolix_ByteString* cursor) {
  NOLIX_TRY(writeHeader(identifier, nullptr, plan, cursor));
  const int unused = unusedBits(value->bitLength);
  putOctet(unused, cursor);
  putOctets(value->data, plan->contentLength - 1, cursor);
  cursor->data[-1] = withoutLowBits(cursor->data[-1], unused);
  return Nolix_OK;
}

Nolix_Result writeNamedBitString(uint8_t identifier, const Nolix_BitString* value, const Nolix_ASN1_LengthPlan* plan,
                                 Nolix_ByteString* cursor) {
  const Nolix_BitString significant{plan->significantBits, value->data};
  return writeBitString(identifier, &significant, plan, cursor);
}

Nolix_Result writeObjectIdentifier(uint8_t identifier, const Nolix_ObjectIdentifier* value,
                                   const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(writeHeader(identifier, nullptr, plan, cursor));
  int length;
  return Nolix_ASN1_EncodeObjectIdentifierContents(value, &length, cursor);
}

Nolix_Result writeAny(uint8_t, const Nolix_ByteString* element, const Nolix_ASN1_LengthPlan* plan,
                      Nolix_ByteString* cursor) {
  putOctets(element->data, plan->total, cursor);
  return Nolix_OK;
}

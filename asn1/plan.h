// The size pass of the two-pass encoder: each element is measured once into a plan, which the writers then follow.
// A length that is negative, or a total that would pass INT_MAX, answers Nolix_ErrInvalid.
#pragma once

#include <cstddef>

#include "asn1/mode.h"
#include "asn1/result.h"
#include "asn1/values.h"

// The contentAdjust that puts a zero octet before an unsigned INTEGER.
inline constexpr int kAddSignOctet = -1;

struct Nolix_ASN1_LengthPlan {
  int32_t total;
  int32_t lengthOctets;
  int32_t contentLength;
  int32_t contentAdjust;      // INTEGER octets: how many to skip, or kAddSignOctet
  int32_t outerTotal;         // [n] EXPLICIT
  int32_t outerLengthOctets;  // [n] EXPLICIT
  int32_t significantBits;    // named BIT STRING: up to the last 1 bit
};

inline Nolix_Result addToTotal(int share, int* total) {
  int sum;
  if (share < 0 || __builtin_add_overflow(*total, share, &sum)) return Nolix_ErrInvalid;
  *total = sum;
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_FillLengthPlan(int contentLength, Nolix_ASN1_LengthPlan* plan);
Nolix_Result Nolix_ASN1_SizeExplicitHeader(Nolix_ASN1_LengthPlan* plan);
Nolix_Result Nolix_ASN1_SizeIntegerContent(const int* value, int* count);

// A SEQUENCE or SET around `contentLength` octets. These add its header alone to the total...
Nolix_Result Nolix_ASN1_SizeConstructedDER(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan);
Nolix_Result Nolix_ASN1_SizeExplicitConstructedDER(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan);

// ...and this one adds the contents too, which is how the size function of a structure ends.
Nolix_Result sizeAround(int contentLength, int* total, Nolix_ASN1_LengthPlan* plan);

// A pre-encoded element, whose header must follow the rules of the flavour.
Nolix_Result sizeAny(Mode flavour, const Nolix_ByteString* element, int* total, Nolix_ASN1_LengthPlan* plan);
inline constexpr auto Nolix_ASN1_SizeAnyBER = inBER<sizeAny>;

// The plan of one value of each kind, for the table of slots.
Nolix_Result planBoolean(uint8_t value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planInteger(int value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planBigInteger(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planUnsignedBigInteger(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planBitString(const Nolix_BitString* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planNamedBitString(const Nolix_BitString* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planOctets(const Nolix_ByteString* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planNull(std::nullptr_t, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planObjectIdentifier(const Nolix_ObjectIdentifier* value, Nolix_ASN1_LengthPlan* plan);
Nolix_Result planAny(const Nolix_ByteString* element, Nolix_ASN1_LengthPlan* plan);

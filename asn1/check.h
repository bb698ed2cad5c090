// What a value must satisfy before it is encoded for a client. A check answers 0 or Nolix_ErrInvalid; decoders apply
// none of them.
#pragma once

#include "asn1/time_check.h"
#include "asn1/writers.h"

Nolix_Result Nolix_ASN1_CheckObjectIdentifier(const Nolix_ObjectIdentifier* value);
Nolix_Result Nolix_ASN1_CheckNumericString(const Nolix_ByteString* value);

// Exactly one element, with a DER header and a tag number of one identifier octet, as the decoders read it.
Nolix_Result Nolix_ASN1_CheckAny(const Nolix_ByteString* element);

template <typename Value>
Nolix_Result everyValuePasses(const Value*) {
  return Nolix_OK;
}

inline constexpr auto Nolix_ASN1_CheckBoolean = everyValuePasses<uint8_t>;
inline constexpr auto Nolix_ASN1_CheckInteger = everyValuePasses<int>;
inline constexpr auto Nolix_ASN1_CheckBigInteger = requireOctets;
inline constexpr auto Nolix_ASN1_CheckUnsignedBigInteger = requireOctets;
inline constexpr auto Nolix_ASN1_CheckBitString = everyValuePasses<Nolix_BitString>;
inline constexpr auto Nolix_ASN1_CheckOctetString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckEnumerated = everyValuePasses<int>;
inline constexpr auto Nolix_ASN1_CheckUTF8String = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckPrintableString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckTeletexString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckVideotexString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckIA5String = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckGraphicString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckVisibleString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckGeneralString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckUniversalString = everyValuePasses<Nolix_ByteString>;
inline constexpr auto Nolix_ASN1_CheckBMPString = everyValuePasses<Nolix_ByteString>;

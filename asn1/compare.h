// Equality of values: 0 or Nolix_ErrDifferent. Integers, strings and times are compared as octets, not by meaning.
#pragma once

#include "asn1/result.h"
#include "asn1/values.h"

Nolix_Result Nolix_ASN1_CompareBytes(const Nolix_ByteString* a, const Nolix_ByteString* b);
Nolix_Result Nolix_ASN1_CompareBitString(const Nolix_BitString* a, const Nolix_BitString* b);
Nolix_Result Nolix_ASN1_CompareObjectIdentifier(const Nolix_ObjectIdentifier* a, const Nolix_ObjectIdentifier* b);

template <typename Number>
Nolix_Result compareNumbers(const Number* a, const Number* b) {
  return *a == *b ? Nolix_OK : Nolix_ErrDifferent;
}

inline constexpr auto Nolix_ASN1_CompareBoolean = compareNumbers<uint8_t>;
inline constexpr auto Nolix_ASN1_CompareInteger = compareNumbers<int>;
inline constexpr auto Nolix_ASN1_CompareBigInteger = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareUnsignedBigInteger = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareOctetString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareEnumerated = compareNumbers<int>;
inline constexpr auto Nolix_ASN1_CompareUTF8String = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareNumericString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_ComparePrintableString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareTeletexString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareVideotexString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareIA5String = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareUTCTime = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareGeneralizedTime = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareGraphicString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareVisibleString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareGeneralString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareUniversalString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareBMPString = Nolix_ASN1_CompareBytes;
inline constexpr auto Nolix_ASN1_CompareAny = Nolix_ASN1_CompareBytes;

inline bool equal(const Nolix_ByteString& a, const Nolix_ByteString& b) {
  return Nolix_ASN1_CompareBytes(&a, &b) == Nolix_OK;
}

inline bool equal(const Nolix_ObjectIdentifier& a, const Nolix_ObjectIdentifier& b) {
  return Nolix_ASN1_CompareObjectIdentifier(&a, &b) == Nolix_OK;
}

// The typed size functions and writers: universal, [n] EXPLICIT and [n] IMPLICIT, for every slot.
//
// An encoding takes two passes over the same elements in the same order. A size function fills the element's plan
// and adds its length to a running total; a writer tests the room and follows the plan. A SEQUENCE is sized after
// its components and its header is written before them. [n] IMPLICIT has the sizes of the universal type.
#pragma once

#include "asn1/slots.h"

template <const auto& type>
Nolix_Result size(ValueOf<type> value, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(type.plan(value, plan));
  return addToTotal(plan->total, total);
}

template <const auto& type>
Nolix_Result sizeExplicit(ValueOf<type> value, int* total, Nolix_ASN1_LengthPlan* plan) {
  NOLIX_TRY(type.plan(value, plan));
  NOLIX_TRY(Nolix_ASN1_SizeExplicitHeader(plan));
  return addToTotal(plan->outerTotal, total);
}

template <const auto& type>
Nolix_Result encode(ValueOf<type> value, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(type.require(value));
  NOLIX_TRY(expectRoom(plan->total, cursor));
  return type.write(type.tag, value, plan, cursor);
}

template <const auto& type>
Nolix_Result encodeExplicit(uint8_t n, ValueOf<type> value, const Nolix_ASN1_LengthPlan* plan,
                            Nolix_ByteString* cursor) {
  NOLIX_TRY(validIf(n <= kMaxTagNumber));
  NOLIX_TRY(type.require(value));
  NOLIX_TRY(expectRoom(plan->outerTotal, cursor));
  NOLIX_TRY(Nolix_ASN1_WriteTagLength(explicitTag(n), plan->total, plan->outerLengthOctets, cursor));
  return encode<type>(value, plan, cursor);
}

template <const auto& type>
Nolix_Result encodeImplicit(uint8_t n, ValueOf<type> value, const Nolix_ASN1_LengthPlan* plan,
                            Nolix_ByteString* cursor) {
  return encodeRetagged(n, cursor, [&] { return encode<type>(value, plan, cursor); });
}

// NULL and SEQUENCE have no value: their writers write the header alone.
template <const auto& type>
Nolix_Result encodeHeader(const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  return encode<type>(nullptr, plan, cursor);
}
template <const auto& type>
Nolix_Result encodeExplicitHeader(uint8_t n, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  return encodeExplicit<type>(n, nullptr, plan, cursor);
}
template <const auto& type>
Nolix_Result encodeImplicitHeader(uint8_t n, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  return encodeImplicit<type>(n, nullptr, plan, cursor);
}

// The write pass of a whole encoding: `write(Nolix_ByteString* cursor)` fills one pool block of exactly `total`
// octets. After a failure the block is back in the pool and `out` is untouched.
template <typename Write>
Nolix_Result writeEncoding(Nolix_Pool* pool, int total, Nolix_ByteString* out, Write write) {
  uint8_t* block;
  NOLIX_TRY(allocate(pool, total, &block));
  Defer release{[&] { Nolix_Pool_Free(pool, block); }};
  Nolix_ByteString cursor{total, block};
  NOLIX_TRY(write(&cursor));
  release.cancel();
  *out = {total, block};
  return Nolix_OK;
}

// Both passes, for an encoding that is one universal element.
template <const auto& type>
Nolix_Result encodeAlone(Nolix_Pool* pool, ValueOf<type> value, Nolix_ByteString* out) {
  Nolix_ASN1_LengthPlan plan;
  int total = 0;
  NOLIX_TRY(size<type>(value, &total, &plan));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) { return encode<type>(value, &plan, cursor); });
}

// (value, total, plan); SEQUENCE and SET are in plan.h.
inline constexpr auto Nolix_ASN1_SizeBooleanDER = size<slot::Boolean>;
inline constexpr auto Nolix_ASN1_SizeIntegerDER = size<slot::Integer>;
inline constexpr auto Nolix_ASN1_SizeBigIntegerDER = size<slot::BigInteger>;
inline constexpr auto Nolix_ASN1_SizeUnsignedBigIntegerDER = size<slot::UnsignedBigInteger>;
inline constexpr auto Nolix_ASN1_SizeBitStringDER = size<slot::BitString>;
inline constexpr auto Nolix_ASN1_SizeNamedBitStringDER = size<slot::NamedBitString>;
inline constexpr auto Nolix_ASN1_SizeOctetStringDER = size<slot::OctetString>;
inline constexpr auto Nolix_ASN1_SizeObjectIdentifierDER = size<slot::ObjectIdentifier>;
inline constexpr auto Nolix_ASN1_SizeEnumeratedDER = size<slot::Enumerated>;
inline constexpr auto Nolix_ASN1_SizeUTF8StringDER = size<slot::UTF8String>;
inline constexpr auto Nolix_ASN1_SizeNumericStringDER = size<slot::NumericString>;
inline constexpr auto Nolix_ASN1_SizePrintableStringDER = size<slot::PrintableString>;
inline constexpr auto Nolix_ASN1_SizeTeletexStringDER = size<slot::TeletexString>;
inline constexpr auto Nolix_ASN1_SizeVideotexStringDER = size<slot::VideotexString>;
inline constexpr auto Nolix_ASN1_SizeIA5StringDER = size<slot::IA5String>;
inline constexpr auto Nolix_ASN1_SizeUTCTimeDER = size<slot::UTCTime>;
inline constexpr auto Nolix_ASN1_SizeGeneralizedTimeDER = size<slot::GeneralizedTime>;
inline constexpr auto Nolix_ASN1_SizeGraphicStringDER = size<slot::GraphicString>;
inline constexpr auto Nolix_ASN1_SizeVisibleStringDER = size<slot::VisibleString>;
inline constexpr auto Nolix_ASN1_SizeGeneralStringDER = size<slot::GeneralString>;
inline constexpr auto Nolix_ASN1_SizeUniversalStringDER = size<slot::UniversalString>;
inline constexpr auto Nolix_ASN1_SizeBMPStringDER = size<slot::BMPString>;
inline constexpr auto Nolix_ASN1_SizeAnyDER = size<slot::Any>;
inline Nolix_Result Nolix_ASN1_SizeNullDER(int* total, Nolix_ASN1_LengthPlan* plan) {
  return size<slot::Null>(nullptr, total, plan);
}

inline constexpr auto Nolix_ASN1_SizeExplicitBooleanDER = sizeExplicit<slot::Boolean>;
inline constexpr auto Nolix_ASN1_SizeExplicitIntegerDER = sizeExplicit<slot::Integer>;
inline constexpr auto Nolix_ASN1_SizeExplicitBigIntegerDER = sizeExplicit<slot::BigInteger>;
inline constexpr auto Nolix_ASN1_SizeExplicitUnsignedBigIntegerDER = sizeExplicit<slot::UnsignedBigInteger>;
inline constexpr auto Nolix_ASN1_SizeExplicitBitStringDER = sizeExplicit<slot::BitString>;
inline constexpr auto Nolix_ASN1_SizeExplicitNamedBitStringDER = sizeExplicit<slot::NamedBitString>;
inline constexpr auto Nolix_ASN1_SizeExplicitOctetStringDER = sizeExplicit<slot::OctetString>;
inline constexpr auto Nolix_ASN1_SizeExplicitObjectIdentifierDER = sizeExplicit<slot::ObjectIdentifier>;
inline constexpr auto Nolix_ASN1_SizeExplicitEnumeratedDER = sizeExplicit<slot::Enumerated>;
inline constexpr auto Nolix_ASN1_SizeExplicitUTF8StringDER = sizeExplicit<slot::UTF8String>;
inline constexpr auto Nolix_ASN1_SizeExplicitNumericStringDER = sizeExplicit<slot::NumericString>;
inline constexpr auto Nolix_ASN1_SizeExplicitPrintableStringDER = sizeExplicit<slot::PrintableString>;
inline constexpr auto Nolix_ASN1_SizeExplicitTeletexStringDER = sizeExplicit<slot::TeletexString>;
inline constexpr auto Nolix_ASN1_SizeExplicitVideotexStringDER = sizeExplicit<slot::VideotexString>;
inline constexpr auto Nolix_ASN1_SizeExplicitIA5StringDER = sizeExplicit<slot::IA5String>;
inline constexpr auto Nolix_ASN1_SizeExplicitUTCTimeDER = sizeExplicit<slot::UTCTime>;
inline constexpr auto Nolix_ASN1_SizeExplicitGeneralizedTimeDER = sizeExplicit<slot::GeneralizedTime>;
inline constexpr auto Nolix_ASN1_SizeExplicitGraphicStringDER = sizeExplicit<slot::GraphicString>;
inline constexpr auto Nolix_ASN1_SizeExplicitVisibleStringDER = sizeExplicit<slot::VisibleString>;
inline constexpr auto Nolix_ASN1_SizeExplicitGeneralStringDER = sizeExplicit<slot::GeneralString>;
inline constexpr auto Nolix_ASN1_SizeExplicitUniversalStringDER = sizeExplicit<slot::UniversalString>;
inline constexpr auto Nolix_ASN1_SizeExplicitBMPStringDER = sizeExplicit<slot::BMPString>;
inline constexpr auto Nolix_ASN1_SizeExplicitAnyDER = sizeExplicit<slot::Any>;
inline constexpr auto Nolix_ASN1_SizeExplicitPrimitive = sizeExplicit<slot::OctetString>;
inline Nolix_Result Nolix_ASN1_SizeExplicitNullDER(int* total, Nolix_ASN1_LengthPlan* plan) {
  return sizeExplicit<slot::Null>(nullptr, total, plan);
}

// (value, plan, cursor)
inline constexpr auto Nolix_ASN1_EncodeBooleanDER = encode<slot::Boolean>;
inline constexpr auto Nolix_ASN1_EncodeIntegerDER = encode<slot::Integer>;
inline constexpr auto Nolix_ASN1_EncodeBigIntegerDER = encode<slot::BigInteger>;
inline constexpr auto Nolix_ASN1_EncodeUnsignedBigIntegerDER = encode<slot::UnsignedBigInteger>;
inline constexpr auto Nolix_ASN1_EncodeBitStringDER = encode<slot::BitString>;
inline constexpr auto Nolix_ASN1_EncodeNamedBitStringDER = encode<slot::NamedBitString>;
inline constexpr auto Nolix_ASN1_EncodeOctetStringDER = encode<slot::OctetString>;
inline constexpr auto Nolix_ASN1_EncodeNullDER = encodeHeader<slot::Null>;
inline constexpr auto Nolix_ASN1_EncodeObjectIdentifierDER = encode<slot::ObjectIdentifier>;
inline constexpr auto Nolix_ASN1_EncodeEnumeratedDER = encode<slot::Enumerated>;
inline constexpr auto Nolix_ASN1_EncodeUTF8StringDER = encode<slot::UTF8String>;
inline constexpr auto Nolix_ASN1_EncodeSequenceDER = encodeHeader<slot::Sequence>;
inline constexpr auto Nolix_ASN1_EncodeSetOfDER = encode<slot::Set>;
inline constexpr auto Nolix_ASN1_EncodeNumericStringDER = encode<slot::NumericString>;
inline constexpr auto Nolix_ASN1_EncodePrintableStringDER = encode<slot::PrintableString>;
inline constexpr auto Nolix_ASN1_EncodeTeletexStringDER = encode<slot::TeletexString>;
inline constexpr auto Nolix_ASN1_EncodeVideotexStringDER = encode<slot::VideotexString>;
inline constexpr auto Nolix_ASN1_EncodeIA5StringDER = encode<slot::IA5String>;
inline constexpr auto Nolix_ASN1_EncodeUTCTimeDER = encode<slot::UTCTime>;
inline constexpr auto Nolix_ASN1_EncodeGeneralizedTimeDER = encode<slot::GeneralizedTime>;
inline constexpr auto Nolix_ASN1_EncodeGraphicStringDER = encode<slot::GraphicString>;
inline constexpr auto Nolix_ASN1_EncodeVisibleStringDER = encode<slot::VisibleString>;
inline constexpr auto Nolix_ASN1_EncodeGeneralStringDER = encode<slot::GeneralString>;
inline constexpr auto Nolix_ASN1_EncodeUniversalStringDER = encode<slot::UniversalString>;
inline constexpr auto Nolix_ASN1_EncodeBMPStringDER = encode<slot::BMPString>;
inline constexpr auto Nolix_ASN1_EncodeAnyDER = encode<slot::Any>;

// (n, value, plan, cursor)
inline constexpr auto Nolix_ASN1_EncodeExplicitBooleanDER = encodeExplicit<slot::Boolean>;
inline constexpr auto Nolix_ASN1_EncodeExplicitIntegerDER = encodeExplicit<slot::Integer>;
inline constexpr auto Nolix_ASN1_EncodeExplicitBigIntegerDER = encodeExplicit<slot::BigInteger>;
inline constexpr auto Nolix_ASN1_EncodeExplicitUnsignedBigIntegerDER = encodeExplicit<slot::UnsignedBigInteger>;
inline constexpr auto Nolix_ASN1_EncodeExplicitBitStringDER = encodeExplicit<slot::BitString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitNamedBitStringDER = encodeExplicit<slot::NamedBitString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitOctetStringDER = encodeExplicit<slot::OctetString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitNullDER = encodeExplicitHeader<slot::Null>;
inline constexpr auto Nolix_ASN1_EncodeExplicitObjectIdentifierDER = encodeExplicit<slot::ObjectIdentifier>;
inline constexpr auto Nolix_ASN1_EncodeExplicitEnumeratedDER = encodeExplicit<slot::Enumerated>;
inline constexpr auto Nolix_ASN1_EncodeExplicitUTF8StringDER = encodeExplicit<slot::UTF8String>;
inline constexpr auto Nolix_ASN1_EncodeExplicitSequenceDER = encodeExplicitHeader<slot::Sequence>;
inline constexpr auto Nolix_ASN1_EncodeExplicitSetOfDER = encodeExplicit<slot::Set>;
inline constexpr auto Nolix_ASN1_EncodeExplicitNumericStringDER = encodeExplicit<slot::NumericString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitPrintableStringDER = encodeExplicit<slot::PrintableString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitTeletexStringDER = encodeExplicit<slot::TeletexString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitVideotexStringDER = encodeExplicit<slot::VideotexString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitIA5StringDER = encodeExplicit<slot::IA5String>;
inline constexpr auto Nolix_ASN1_EncodeExplicitUTCTimeDER = encodeExplicit<slot::UTCTime>;
inline constexpr auto Nolix_ASN1_EncodeExplicitGeneralizedTimeDER = encodeExplicit<slot::GeneralizedTime>;
inline constexpr auto Nolix_ASN1_EncodeExplicitGraphicStringDER = encodeExplicit<slot::GraphicString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitVisibleStringDER = encodeExplicit<slot::VisibleString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitGeneralStringDER = encodeExplicit<slot::GeneralString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitUniversalStringDER = encodeExplicit<slot::UniversalString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitBMPStringDER = encodeExplicit<slot::BMPString>;
inline constexpr auto Nolix_ASN1_EncodeExplicitAnyDER = encodeExplicit<slot::Any>;

inline constexpr auto Nolix_ASN1_EncodeImplicitBooleanDER = encodeImplicit<slot::Boolean>;
inline constexpr auto Nolix_ASN1_EncodeImplicitIntegerDER = encodeImplicit<slot::Integer>;
inline constexpr auto Nolix_ASN1_EncodeImplicitBigIntegerDER = encodeImplicit<slot::BigInteger>;
inline constexpr auto Nolix_ASN1_EncodeImplicitUnsignedBigIntegerDER = encodeImplicit<slot::UnsignedBigInteger>;
inline constexpr auto Nolix_ASN1_EncodeImplicitBitStringDER = encodeImplicit<slot::BitString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitNamedBitStringDER = encodeImplicit<slot::NamedBitString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitOctetStringDER = encodeImplicit<slot::OctetString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitNullDER = encodeImplicitHeader<slot::Null>;
inline constexpr auto Nolix_ASN1_EncodeImplicitObjectIdentifierDER = encodeImplicit<slot::ObjectIdentifier>;
inline constexpr auto Nolix_ASN1_EncodeImplicitEnumeratedDER = encodeImplicit<slot::Enumerated>;
inline constexpr auto Nolix_ASN1_EncodeImplicitUTF8StringDER = encodeImplicit<slot::UTF8String>;
inline constexpr auto Nolix_ASN1_EncodeImplicitSequenceDER = encodeImplicitHeader<slot::Sequence>;
inline constexpr auto Nolix_ASN1_EncodeImplicitSetOfDER = encodeImplicit<slot::Set>;
inline constexpr auto Nolix_ASN1_EncodeImplicitNumericStringDER = encodeImplicit<slot::NumericString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitPrintableStringDER = encodeImplicit<slot::PrintableString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitTeletexStringDER = encodeImplicit<slot::TeletexString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitVideotexStringDER = encodeImplicit<slot::VideotexString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitIA5StringDER = encodeImplicit<slot::IA5String>;
inline constexpr auto Nolix_ASN1_EncodeImplicitUTCTimeDER = encodeImplicit<slot::UTCTime>;
inline constexpr auto Nolix_ASN1_EncodeImplicitGeneralizedTimeDER = encodeImplicit<slot::GeneralizedTime>;
inline constexpr auto Nolix_ASN1_EncodeImplicitGraphicStringDER = encodeImplicit<slot::GraphicString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitVisibleStringDER = encodeImplicit<slot::VisibleString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitGeneralStringDER = encodeImplicit<slot::GeneralString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitUniversalStringDER = encodeImplicit<slot::UniversalString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitBMPStringDER = encodeImplicit<slot::BMPString>;
inline constexpr auto Nolix_ASN1_EncodeImplicitAnyDER = encodeImplicit<slot::Any>;

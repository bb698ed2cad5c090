// The typed decoders: universal, [n] EXPLICIT and [n] IMPLICIT, in DER and in BER, for every slot.
//
// Each answers Nolix_ErrAbsent when the input is empty or starts with another identifier, and moves the cursor only
// on success. Values are copied into the pool; a SEQUENCE or SET gives a cursor into the input.
#pragma once

#include "asn1/slots.h"

constexpr bool startsWith(const Nolix_ByteString& cursor, uint8_t identifier, bool eitherForm = false) {
  return cursor.length > 0 &&
         (cursor.data[0] == identifier || (eitherForm && cursor.data[0] == constructedForm(identifier)));
}

constexpr bool allowsEitherForm(Form form, Mode mode) {
  return form == Form::Open || (form == Form::Segmented && mode != Mode::DER);
}

template <const auto& type>
Nolix_Result readMatched(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, DecodedOf<type>* out) {
  Nolix_ByteString rest = *cursor;
  NOLIX_TRY(type.read(mode, pool, &rest, out));
  *cursor = rest;
  return Nolix_OK;
}

template <const auto& type>
Nolix_Result decode(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, DecodedOf<type>* out) {
  const bool there =
      type.form == Form::Open ? cursor->length > 0 : startsWith(*cursor, type.tag, allowsEitherForm(type.form, mode));
  return there ? readMatched<type>(mode, pool, cursor, out) : Nolix_ErrAbsent;
}

template <const auto& type>
Nolix_Result decodeImplicit(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* cursor, DecodedOf<type>* out) {
  NOLIX_TRY(validIf(n <= kMaxTagNumber));
  const bool there = startsWith(*cursor, implicitTag(n, type.tag), allowsEitherForm(type.form, mode));
  return there ? readMatched<type>(mode, pool, cursor, out) : Nolix_ErrAbsent;
}

template <const auto& type>
Nolix_Result decodeExplicit(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* cursor, DecodedOf<type>* out) {
  NOLIX_TRY(validIf(n <= kMaxTagNumber));
  if (!startsWith(*cursor, explicitTag(n))) return Nolix_ErrAbsent;
  Nolix_ByteString rest = *cursor;
  Nolix_ByteString inner;
  NOLIX_TRY(type.form == Form::Open ? Nolix_ASN1_ReadExplicitAnyHeader(mode, &rest, &inner)
                                    : Nolix_ASN1_ReadExplicitHeader(mode, type.tag, &rest, &inner));
  NOLIX_TRY(type.read(mode, pool, &inner, out));
  // BER leaves room for end-of-contents octets behind the value, and does so for a definite length as well.
  const auto behind = rest.data - inner.data;
  if (behind != 0 && (mode == Mode::DER || behind != kEndOfContentsLength)) return Nolix_ErrMalformed;
  *cursor = rest;
  return Nolix_OK;
}

// NULL has no value to hand out.
inline Nolix_Result decodeNull(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor) {
  return decode<slot::Null>(mode, pool, cursor, nullptr);
}
inline Nolix_Result decodeExplicitNull(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* cursor) {
  return decodeExplicit<slot::Null>(mode, pool, n, cursor, nullptr);
}
inline Nolix_Result decodeImplicitNull(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* cursor) {
  return decodeImplicit<slot::Null>(mode, pool, n, cursor, nullptr);
}

// An [n] IMPLICIT element of a SEQUENCE type, copied whole and held with the universal identifier in place of [n].
inline Nolix_Result decodeImplicitAsSequence(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* cursor,
                                             Nolix_ByteString* out) {
  NOLIX_TRY(decodeImplicit<slot::Any>(mode, pool, n, cursor, out));
  out->data[0] = tag::Sequence;
  return Nolix_OK;
}

// (pool, cursor, out)
inline constexpr auto Nolix_ASN1_DecodeBooleanDER = inDER<decode<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeIntegerDER = inDER<decode<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeBigIntegerDER = inDER<decode<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeUnsignedBigIntegerDER = inDER<decode<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeBitStringDER = inDER<decode<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeNamedBitStringDER = inDER<decode<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeOctetStringDER = inDER<decode<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeNullDER = inDER<decodeNull>;
inline constexpr auto Nolix_ASN1_DecodeObjectIdentifierDER = inDER<decode<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeEnumeratedDER = inDER<decode<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeUTF8StringDER = inDER<decode<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeSequenceDER = inDER<decode<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeSetDER = inDER<decode<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeNumericStringDER = inDER<decode<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodePrintableStringDER = inDER<decode<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeTeletexStringDER = inDER<decode<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeVideotexStringDER = inDER<decode<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeIA5StringDER = inDER<decode<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeUTCTimeDER = inDER<decode<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeGeneralizedTimeDER = inDER<decode<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeGraphicStringDER = inDER<decode<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeVisibleStringDER = inDER<decode<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeGeneralStringDER = inDER<decode<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeUniversalStringDER = inDER<decode<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeBMPStringDER = inDER<decode<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeAnyDER = inDER<decode<slot::Any>>;

inline constexpr auto Nolix_ASN1_DecodeBooleanBER = inBER<decode<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeIntegerBER = inBER<decode<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeBigIntegerBER = inBER<decode<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeUnsignedBigIntegerBER = inBER<decode<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeBitStringBER = inBER<decode<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeNamedBitStringBER = inBER<decode<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeOctetStringBER = inBER<decode<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeNullBER = inBER<decodeNull>;
inline constexpr auto Nolix_ASN1_DecodeObjectIdentifierBER = inBER<decode<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeEnumeratedBER = inBER<decode<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeUTF8StringBER = inBER<decode<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeSequenceBER = inBER<decode<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeSetBER = inBER<decode<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeNumericStringBER = inBER<decode<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodePrintableStringBER = inBER<decode<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeTeletexStringBER = inBER<decode<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeVideotexStringBER = inBER<decode<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeIA5StringBER = inBER<decode<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeUTCTimeBER = inBER<decode<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeGeneralizedTimeBER = inBER<decode<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeGraphicStringBER = inBER<decode<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeVisibleStringBER = inBER<decode<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeGeneralStringBER = inBER<decode<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeUniversalStringBER = inBER<decode<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeBMPStringBER = inBER<decode<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeAnyBER = inBER<decode<slot::Any>>;

// (pool, n, cursor, out)
inline constexpr auto Nolix_ASN1_DecodeExplicitBooleanDER = inDER<decodeExplicit<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitIntegerDER = inDER<decodeExplicit<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBigIntegerDER = inDER<decodeExplicit<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUnsignedBigIntegerDER = inDER<decodeExplicit<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBitStringDER = inDER<decodeExplicit<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNamedBitStringDER = inDER<decodeExplicit<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitOctetStringDER = inDER<decodeExplicit<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNullDER = inDER<decodeExplicitNull>;
inline constexpr auto Nolix_ASN1_DecodeExplicitObjectIdentifierDER = inDER<decodeExplicit<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitEnumeratedDER = inDER<decodeExplicit<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUTF8StringDER = inDER<decodeExplicit<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitSequenceDER = inDER<decodeExplicit<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitSetDER = inDER<decodeExplicit<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNumericStringDER = inDER<decodeExplicit<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitPrintableStringDER = inDER<decodeExplicit<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitTeletexStringDER = inDER<decodeExplicit<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitVideotexStringDER = inDER<decodeExplicit<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitIA5StringDER = inDER<decodeExplicit<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUTCTimeDER = inDER<decodeExplicit<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGeneralizedTimeDER = inDER<decodeExplicit<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGraphicStringDER = inDER<decodeExplicit<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitVisibleStringDER = inDER<decodeExplicit<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGeneralStringDER = inDER<decodeExplicit<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUniversalStringDER = inDER<decodeExplicit<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBMPStringDER = inDER<decodeExplicit<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitAnyDER = inDER<decodeExplicit<slot::Any>>;

inline constexpr auto Nolix_ASN1_DecodeExplicitBooleanBER = inBER<decodeExplicit<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitIntegerBER = inBER<decodeExplicit<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBigIntegerBER = inBER<decodeExplicit<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUnsignedBigIntegerBER = inBER<decodeExplicit<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBitStringBER = inBER<decodeExplicit<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNamedBitStringBER = inBER<decodeExplicit<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitOctetStringBER = inBER<decodeExplicit<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNullBER = inBER<decodeExplicitNull>;
inline constexpr auto Nolix_ASN1_DecodeExplicitObjectIdentifierBER = inBER<decodeExplicit<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitEnumeratedBER = inBER<decodeExplicit<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUTF8StringBER = inBER<decodeExplicit<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitSequenceBER = inBER<decodeExplicit<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitSetBER = inBER<decodeExplicit<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitNumericStringBER = inBER<decodeExplicit<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitPrintableStringBER = inBER<decodeExplicit<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitTeletexStringBER = inBER<decodeExplicit<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitVideotexStringBER = inBER<decodeExplicit<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitIA5StringBER = inBER<decodeExplicit<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUTCTimeBER = inBER<decodeExplicit<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGeneralizedTimeBER = inBER<decodeExplicit<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGraphicStringBER = inBER<decodeExplicit<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitVisibleStringBER = inBER<decodeExplicit<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitGeneralStringBER = inBER<decodeExplicit<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitUniversalStringBER = inBER<decodeExplicit<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitBMPStringBER = inBER<decodeExplicit<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeExplicitAnyBER = inBER<decodeExplicit<slot::Any>>;

inline constexpr auto Nolix_ASN1_DecodeImplicitBooleanDER = inDER<decodeImplicit<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitIntegerDER = inDER<decodeImplicit<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBigIntegerDER = inDER<decodeImplicit<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUnsignedBigIntegerDER = inDER<decodeImplicit<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBitStringDER = inDER<decodeImplicit<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNamedBitStringDER = inDER<decodeImplicit<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitOctetStringDER = inDER<decodeImplicit<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNullDER = inDER<decodeImplicitNull>;
inline constexpr auto Nolix_ASN1_DecodeImplicitObjectIdentifierDER = inDER<decodeImplicit<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitEnumeratedDER = inDER<decodeImplicit<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUTF8StringDER = inDER<decodeImplicit<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitSequenceDER = inDER<decodeImplicit<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitSetDER = inDER<decodeImplicit<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNumericStringDER = inDER<decodeImplicit<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitPrintableStringDER = inDER<decodeImplicit<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitTeletexStringDER = inDER<decodeImplicit<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitVideotexStringDER = inDER<decodeImplicit<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitIA5StringDER = inDER<decodeImplicit<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUTCTimeDER = inDER<decodeImplicit<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGeneralizedTimeDER = inDER<decodeImplicit<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGraphicStringDER = inDER<decodeImplicit<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitVisibleStringDER = inDER<decodeImplicit<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGeneralStringDER = inDER<decodeImplicit<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUniversalStringDER = inDER<decodeImplicit<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBMPStringDER = inDER<decodeImplicit<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitAnyDER = inDER<decodeImplicit<slot::Any>>;

inline constexpr auto Nolix_ASN1_DecodeImplicitBooleanBER = inBER<decodeImplicit<slot::Boolean>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitIntegerBER = inBER<decodeImplicit<slot::Integer>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBigIntegerBER = inBER<decodeImplicit<slot::BigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUnsignedBigIntegerBER = inBER<decodeImplicit<slot::UnsignedBigInteger>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBitStringBER = inBER<decodeImplicit<slot::BitString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNamedBitStringBER = inBER<decodeImplicit<slot::NamedBitString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitOctetStringBER = inBER<decodeImplicit<slot::OctetString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNullBER = inBER<decodeImplicitNull>;
inline constexpr auto Nolix_ASN1_DecodeImplicitObjectIdentifierBER = inBER<decodeImplicit<slot::ObjectIdentifier>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitEnumeratedBER = inBER<decodeImplicit<slot::Enumerated>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUTF8StringBER = inBER<decodeImplicit<slot::UTF8String>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitSequenceBER = inBER<decodeImplicit<slot::Sequence>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitSetBER = inBER<decodeImplicit<slot::Set>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitNumericStringBER = inBER<decodeImplicit<slot::NumericString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitPrintableStringBER = inBER<decodeImplicit<slot::PrintableString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitTeletexStringBER = inBER<decodeImplicit<slot::TeletexString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitVideotexStringBER = inBER<decodeImplicit<slot::VideotexString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitIA5StringBER = inBER<decodeImplicit<slot::IA5String>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUTCTimeBER = inBER<decodeImplicit<slot::UTCTime>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGeneralizedTimeBER = inBER<decodeImplicit<slot::GeneralizedTime>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGraphicStringBER = inBER<decodeImplicit<slot::GraphicString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitVisibleStringBER = inBER<decodeImplicit<slot::VisibleString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitGeneralStringBER = inBER<decodeImplicit<slot::GeneralString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitUniversalStringBER = inBER<decodeImplicit<slot::UniversalString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitBMPStringBER = inBER<decodeImplicit<slot::BMPString>>;
inline constexpr auto Nolix_ASN1_DecodeImplicitAnyBER = inBER<decodeImplicit<slot::Any>>;

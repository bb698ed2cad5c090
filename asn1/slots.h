// The 26 type slots. A row holds all that tells one type's decoders, size functions and writers from another's.
#pragma once

#include <type_traits>

#include "asn1/readers.h"
#include "asn1/set_of.h"
#include "asn1/writers.h"

enum class Form {
  Fixed,      // always the identifier of the row
  Segmented,  // primitive, or in BER constructed as well
  Open,       // ANY: whichever identifier the element has
};

template <typename DecodedType, typename ValueType>
struct Slot {
  using Decoded = DecodedType;  // what a decoder fills
  using Value = ValueType;      // what an encoder is given

  uint8_t tag;
  Form form;
  Nolix_Result (*read)(Mode, Nolix_Pool*, Nolix_ByteString* cursor, Decoded*);
  Nolix_Result (*plan)(Value, Nolix_ASN1_LengthPlan*);
  Nolix_Result (*write)(uint8_t tag, Value, const Nolix_ASN1_LengthPlan*, Nolix_ByteString* cursor);
  Nolix_Result (*require)(Value) = [](Value) { return Nolix_OK; };  // tested before a writer looks at the room
};

template <const auto& type>
using DecodedOf = typename std::remove_cvref_t<decltype(type)>::Decoded;
template <const auto& type>
using ValueOf = typename std::remove_cvref_t<decltype(type)>::Value;

namespace slot {

using Flag = Slot<uint8_t, uint8_t>;
using Number = Slot<int32_t, int>;
using Octets = Slot<Nolix_ByteString, const Nolix_ByteString*>;
using Bits = Slot<Nolix_BitString, const Nolix_BitString*>;
using Arcs = Slot<Nolix_ObjectIdentifier, const Nolix_ObjectIdentifier*>;
using Nothing = Slot<void, std::nullptr_t>;
using Header = Slot<Nolix_ByteString, std::nullptr_t>;
using Elements = Slot<Nolix_ByteString, Nolix_ASN1_ElementList*>;

constexpr Number number(uint8_t tag) { return {tag, Form::Fixed, Nolix_ASN1_ReadInteger, planInteger, writeInteger}; }

constexpr Octets bigInteger(decltype(Octets::read) read, decltype(Octets::plan) plan) {
  return {tag::Integer, Form::Fixed, read, plan, Nolix_ASN1_WritePrimitive, requireOctets};
}

constexpr Bits bits(decltype(Bits::read) read, decltype(Bits::plan) plan, decltype(Bits::write) write) {
  return {tag::BitString, Form::Segmented, read, plan, write};
}

constexpr Octets string(uint8_t tag) {
  return {tag, Form::Segmented, Nolix_ASN1_ReadOctetString, planOctets, Nolix_ASN1_WritePrimitive};
}

inline Nolix_Result readNull(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, void*) {
  return Nolix_ASN1_ReadNull(mode, pool, cursor);
}

inline constexpr Flag Boolean{tag::Boolean, Form::Fixed, Nolix_ASN1_ReadBoolean, planBoolean, writeBoolean};
inline constexpr Number Integer = number(tag::Integer);
inline constexpr Octets BigInteger = bigInteger(Nolix_ASN1_ReadBigInteger, planBigInteger);
inline constexpr Octets UnsignedBigInteger = bigInteger(Nolix_ASN1_ReadUnsignedBigInteger, planUnsignedBigInteger);
inline constexpr Bits BitString = bits(Nolix_ASN1_ReadBitString, planBitString, writeBitString);
inline constexpr Bits NamedBitString = bits(Nolix_ASN1_ReadNamedBitString, planNamedBitString, writeNamedBitString);
inline constexpr Octets OctetString = string(tag::OctetString);
inline constexpr Nothing Null{tag::Null, Form::Fixed, readNull, planNull, writeHeader};
inline constexpr Arcs ObjectIdentifier{tag::ObjectIdentifier, Form::Fixed,           Nolix_ASN1_ReadObjectIdentifier,
                                       planObjectIdentifier,  writeObjectIdentifier, requireEncodableArcs};
inline constexpr Number Enumerated = number(tag::Enumerated);
inline constexpr Octets UTF8String = string(tag::UTF8String);
// SEQUENCE and SET are planned from their content length, by Nolix_ASN1_SizeConstructedDER.
inline constexpr Header Sequence{tag::Sequence, Form::Fixed, Nolix_ASN1_ReadConstructed, nullptr, writeHeader};
inline constexpr Elements Set{tag::Set, Form::Fixed, Nolix_ASN1_ReadConstructed, nullptr, writeSetOf};
inline constexpr Octets NumericString = string(tag::NumericString);
inline constexpr Octets PrintableString = string(tag::PrintableString);
inline constexpr Octets TeletexString = string(tag::TeletexString);
inline constexpr Octets VideotexString = string(tag::VideotexString);
inline constexpr Octets IA5String = string(tag::IA5String);
inline constexpr Octets UTCTime = string(tag::UTCTime);
inline constexpr Octets GeneralizedTime = string(tag::GeneralizedTime);
inline constexpr Octets GraphicString = string(tag::GraphicString);
inline constexpr Octets VisibleString = string(tag::VisibleString);
inline constexpr Octets GeneralString = string(tag::GeneralString);
inline constexpr Octets UniversalString = string(tag::UniversalString);
inline constexpr Octets BMPString = string(tag::BMPString);
inline constexpr Octets Any{0, Form::Open, Nolix_ASN1_ReadAny, planAny, writeAny, requireOctets};

}  // namespace slot

// Slots whose values point into the input.
namespace view {

template <typename Row>
constexpr Row readBy(Row row, decltype(Row::read) read) {
  row.read = read;
  return row;
}

inline constexpr auto BigInteger = readBy(slot::BigInteger, viewBigInteger);
inline constexpr auto BitString = readBy(slot::BitString, viewBitString);
inline constexpr auto OctetString = readBy(slot::OctetString, viewOctetString);
inline constexpr auto Any = readBy(slot::Any, viewAny);

}  // namespace view

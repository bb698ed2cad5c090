// BIT STRING and OCTET STRING, which BER lets arrive in segments (X.690 sections 8.6 and 8.7).
#include <algorithm>
#include <climits>

#include "asn1/defer.h"
#include "asn1/readers.h"
#include "asn1/tags.h"

namespace {

// What tells the joining of bits from the joining of octets.
struct Segments {
  uint8_t tag;
  uint32_t unitsPerOctet;
  Nolix_Result (*append)(Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_JoinState* join);
};

Nolix_Result appendBits(Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_JoinState* join) {
  Nolix_BitString segment;
  NOLIX_TRY(Nolix_ASN1_ReadPrimitiveBitString(mode, nullptr, cursor, &segment));
  if (static_cast<uint32_t>(segment.bitLength) > join->room) return Nolix_ErrMalformed;
  for (int i = 0; i < segment.bitLength; ++i) {
    // The target ends on an octet boundary, so the room tells the position within the octet.
    const uint8_t mask = bitMask(unusedBits(static_cast<int>(join->room % kBitsPerOctet)));
    *join->write = static_cast<uint8_t>(bitAt(segment, i) ? *join->write | mask : *join->write & ~mask);
    if (--join->room % kBitsPerOctet == 0) ++join->write;
  }
  return Nolix_OK;
}

Nolix_Result appendOctets(Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_JoinState* join) {
  Nolix_ByteString segment;
  NOLIX_TRY(Nolix_ASN1_ReadPrimitiveOctetString(mode, nullptr, cursor, &segment));
  if (static_cast<uint32_t>(segment.length) > join->room) return Nolix_ErrMalformed;
  join->write = std::copy_n(segment.data, segment.length, join->write);
  join->room -= segment.length;
  return Nolix_OK;
}

constexpr Segments kBitSegments{tag::BitString, kBitsPerOctet, appendBits};
constexpr Segments kOctetSegments{tag::OctetString, 1, appendOctets};

Nolix_Result appendSegments(const Segments& kind, Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_JoinState* join,
                            int depth = 1) {
  if (depth > kMaxNesting) return Nolix_ErrMalformed;
  Nolix_ByteString segments;
  NOLIX_TRY(Nolix_ASN1_ReadConstructed(mode, nullptr, cursor, &segments));
  while (segments.length > 0) {
    if (segments.data[0] == kind.tag) {
      NOLIX_TRY(kind.append(mode, &segments, join));
    } else if (segments.data[0] == constructedForm(kind.tag)) {
      NOLIX_TRY(appendSegments(kind, mode, &segments, join, depth + 1));
    } else {
      return Nolix_ErrMalformed;
    }
  }
  return Nolix_OK;
}

// The segments cannot hold more than the element's contents, so one block of that size takes them all.
Nolix_Result joinSegments(const Segments& kind, Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, int* units,
                          uint8_t** data) {
  uint32_t lengthOctets;
  uint32_t contentLength;
  NOLIX_TRY(Nolix_ASN1_ReadLength(mode, cursor, &lengthOctets, &contentLength));
  if (contentLength == 0) return Nolix_ErrMalformed;
  const uint32_t octets = std::min(contentLength, UINT32_MAX / kind.unitsPerOctet);
  uint8_t* block;
  NOLIX_TRY(allocate(pool, octets, &block));
  Defer release{[&] { Nolix_Pool_Free(pool, block); }};

  const uint32_t capacity = octets * kind.unitsPerOctet;
  Nolix_ASN1_JoinState join{capacity, block};
  NOLIX_TRY(appendSegments(kind, mode, cursor, &join));
  if (capacity - join.room > INT_MAX) return Nolix_ErrMalformed;
  release.cancel();
  *units = static_cast<int>(capacity - join.room);
  *data = block;
  return Nolix_OK;
}

bool comesInSegments(Mode mode, const Nolix_ByteString& cursor) {
  return mode != Mode::DER && cursor.length > 0 && isConstructed(cursor.data[0]);
}

}  // namespace

Nolix_Result Nolix_ASN1_CheckBitStringContents(Mode mode, const Nolix_ASN1_TLVHeader* element, Nolix_BitString* out) {
  if (element->contentLength == 0) return Nolix_ErrMalformed;
  const int unused = element->content[0];
  const int64_t bits = int64_t{element->contentLength - 1} * kBitsPerOctet - unused;
  if (unused >= kBitsPerOctet || bits < 0 || bits > INT_MAX) return Nolix_ErrMalformed;
  const uint8_t last = element->content[element->contentLength - 1];
  if (mode == Mode::DER && last != withoutLowBits(last, unused)) return Nolix_ErrMalformed;
  *out = {static_cast<int>(bits), bits == 0 ? nullptr : element->content + 1};
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadPrimitiveBitString(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, Nolix_BitString* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  return Nolix_ASN1_CheckBitStringContents(mode, &header, out);
}

Nolix_Result Nolix_ASN1_ReadConstructedBitString(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor,
                                                 Nolix_ASN1_JoinState* join) {
  return appendSegments(kBitSegments, mode, cursor, join);
}

Nolix_Result Nolix_ASN1_ReadBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_BitString* out) {
  if (comesInSegments(mode, *cursor)) {
    return joinSegments(kBitSegments, mode, pool, cursor, &out->bitLength, &out->data);
  }
  NOLIX_TRY(Nolix_ASN1_ReadPrimitiveBitString(mode, pool, cursor, out));
  return Nolix_ASN1_CopyBitsToPool(pool, out);
}

Nolix_Result Nolix_ASN1_ReadNamedBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                           Nolix_BitString* out) {
  Nolix_BitString value;
  NOLIX_TRY(Nolix_ASN1_ReadBitString(mode, pool, cursor, &value));
  if (mode == Mode::DER && value.bitLength > 0 && !bitAt(value, value.bitLength - 1)) return Nolix_ErrMalformed;
  if (value.bitLength > out->bitLength) return Nolix_ErrMalformed;
  out->data = nullptr;
  if (out->bitLength == 0) return Nolix_OK;
  NOLIX_TRY(allocate(pool, octetsForBits(out->bitLength), &out->data));
  std::copy_n(value.data, octetsForBits(value.bitLength), out->data);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadPrimitiveOctetString(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor,
                                                 Nolix_ByteString* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  *out = header.contentLength == 0 ? Nolix_ByteString{} : contentsOf(header);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadConstructedOctetString(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor,
                                                   Nolix_ASN1_JoinState* join) {
  return appendSegments(kOctetSegments, mode, cursor, join);
}

Nolix_Result Nolix_ASN1_ReadOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  if (comesInSegments(mode, *cursor)) return joinSegments(kOctetSegments, mode, pool, cursor, &out->length, &out->data);
  NOLIX_TRY(Nolix_ASN1_ReadPrimitiveOctetString(mode, pool, cursor, out));
  return Nolix_ASN1_CopyBytesToPool(pool, out);
}

Nolix_Result viewBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_BitString* out) {
  const auto read = comesInSegments(mode, *cursor) ? Nolix_ASN1_ReadBitString : Nolix_ASN1_ReadPrimitiveBitString;
  return read(mode, pool, cursor, out);
}

Nolix_Result viewOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  const auto read = comesInSegments(mode, *cursor) ? Nolix_ASN1_ReadOctetString : Nolix_ASN1_ReadPrimitiveOctetString;
  return read(mode, pool, cursor, out);
}

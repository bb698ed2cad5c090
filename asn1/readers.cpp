#include "asn1/readers.h"

#include <algorithm>

#include "asn1/contents.h"
#include "asn1/defer.h"
#include "asn1/tags.h"

namespace {

Nolix_Result readIntegerContents(Mode mode, Nolix_ByteString* cursor, Nolix_ByteString* contents) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  *contents = contentsOf(header);
  return Nolix_ASN1_CheckIntegerEncoding(&header);
}

// An indefinite length was measured up to its end-of-contents octets, so they are known to be there.
Nolix_ByteString componentsOf(const Nolix_ASN1_TLVHeader& header) {
  Nolix_ByteString contents = contentsOf(header);
  if (isIndefinite(header)) contents.length -= kEndOfContentsLength;
  return contents;
}

}  // namespace

Nolix_Result Nolix_ASN1_ReadBoolean(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, uint8_t* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  if (header.contentLength != 1) return Nolix_ErrMalformed;
  const uint8_t octet = header.content[0];
  if (mode == Mode::DER && octet != 0 && octet != kTrueOctet) return Nolix_ErrMalformed;
  *out = octet != 0;
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadNull(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  return header.contentLength == 0 ? Nolix_OK : Nolix_ErrMalformed;
}

Nolix_Result Nolix_ASN1_CheckIntegerEncoding(const Nolix_ASN1_TLVHeader* element) {
  if (element->contentLength == 0) return Nolix_ErrMalformed;
  const bool padded = element->contentLength > 1 && isRedundantSign(element->content[0], element->content[1]);
  return padded ? Nolix_ErrMalformed : Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadInteger(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, int32_t* out) {
  Nolix_ByteString contents;
  NOLIX_TRY(readIntegerContents(mode, cursor, &contents));
  if (contents.length > static_cast<int>(sizeof *out)) return Nolix_ErrMalformed;
  uint32_t value = isNegative(contents.data[0]) ? UINT32_MAX : 0;
  for (int i = 0; i < contents.length; ++i) value = value << kBitsPerOctet | contents.data[i];
  *out = static_cast<int32_t>(value);
  return Nolix_OK;
}

Nolix_Result viewBigInteger(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  return readIntegerContents(mode, cursor, out);
}

Nolix_Result Nolix_ASN1_ReadBigInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  NOLIX_TRY(readIntegerContents(mode, cursor, out));
  return Nolix_ASN1_CopyBytesToPool(pool, out);
}

Nolix_Result Nolix_ASN1_ReadUnsignedBigInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                               Nolix_ByteString* out) {
  NOLIX_TRY(readIntegerContents(mode, cursor, out));
  if (isNegative(out->data[0])) return Nolix_ErrMalformed;
  if (out->length > 1 && out->data[0] == 0) advance(out, 1);
  return Nolix_ASN1_CopyBytesToPool(pool, out);
}

Nolix_Result Nolix_ASN1_ReadSubidentifier(const Nolix_ASN1_TLVHeader* element, uint32_t* index, uint32_t* out) {
  uint32_t value = 0;
  for (uint32_t at = *index; at < element->contentLength; ++at) {
    const uint8_t group = element->content[at];
    const bool leadingZero = value == 0 && group == kMoreGroupsBit;
    if (leadingZero || value > UINT32_MAX >> kBitsPerGroup) break;
    value = value << kBitsPerGroup | (group & ~kMoreGroupsBit);
    if (group & kMoreGroupsBit) continue;
    *index = at + 1;
    *out = value;
    return Nolix_OK;
  }
  return Nolix_ErrMalformed;
}

Nolix_Result Nolix_ASN1_ReadObjectIdentifier(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                             Nolix_ObjectIdentifier* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  if (header.contentLength == 0) return Nolix_ErrMalformed;
  uint32_t* arcs;
  NOLIX_TRY(allocate(pool, header.contentLength + 1, &arcs));
  Defer release{[&] { Nolix_Pool_Free(pool, arcs); }};

  int count = 1;
  for (uint32_t index = 0; index < header.contentLength; ++count) {
    NOLIX_TRY(Nolix_ASN1_ReadSubidentifier(&header, &index, &arcs[count]));
  }
  arcs[0] = std::min(arcs[1] / kArcsPerRoot, kLastRoot);
  arcs[1] -= arcs[0] * kArcsPerRoot;
  release.cancel();
  *out = {count, arcs};
  return Nolix_OK;
}

Nolix_Result viewAny(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  uint8_t* start = cursor->data;
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  if (tagNumber(header.tag) > kMaxTagNumber) return Nolix_ErrMalformed;
  *out = {static_cast<int>(header.total), start};
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadAny(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  NOLIX_TRY(viewAny(mode, pool, cursor, out));
  return Nolix_ASN1_CopyAnyToPool(pool, out);
}

Nolix_Result Nolix_ASN1_ReadConstructed(Mode mode, Nolix_Pool*, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  *out = componentsOf(header);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadExplicitHeader(Mode mode, uint8_t innerTag, Nolix_ByteString* cursor,
                                           Nolix_ByteString* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  *out = componentsOf(header);
  const bool holdsInnerTag = header.contentLength > 0 && tagNumber(header.content[0]) == tagNumber(innerTag);
  return holdsInnerTag ? Nolix_OK : Nolix_ErrMalformed;
}

Nolix_Result Nolix_ASN1_ReadExplicitAnyHeader(Mode mode, Nolix_ByteString* cursor, Nolix_ByteString* out) {
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(mode, cursor, &header));
  *out = contentsOf(header);
  return out->length > 0 && tagNumber(out->data[0]) <= kMaxTagNumber ? Nolix_OK : Nolix_ErrMalformed;
}

Nolix_Result Nolix_ASN1_CopyBytesToPool(Nolix_Pool* pool, Nolix_ByteString* value) {
  return value->length == 0 ? Nolix_OK : duplicate(pool, value->data, value->length, &value->data);
}

Nolix_Result Nolix_ASN1_CopyBitsToPool(Nolix_Pool* pool, Nolix_BitString* value) {
  return value->bitLength == 0 ? Nolix_OK : duplicate(pool, value->data, octetsForBits(value->bitLength), &value->data);
}

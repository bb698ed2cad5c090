#include "asn1/header.h"

#include <bit>

#include "asn1/tags.h"

namespace {

bool startsWithEndOfContents(const Nolix_ByteString& cursor) {
  return cursor.length >= kEndOfContentsLength && cursor.data[0] == 0 && cursor.data[1] == 0;
}

bool startsIndefinite(const Nolix_ByteString& cursor) {
  return cursor.length >= kShortestElement && cursor.data[1] == kLongFormBit;
}

// Only BER allows more length octets than the length needs.
Nolix_Result readLongForm(Mode mode, const Nolix_ByteString& cursor, uint32_t* lengthOctets, uint32_t* length) {
  const int following = cursor.data[1] & ~kLongFormBit;
  if (following > cursor.length - kShortestElement) return Nolix_ErrMalformed;
  *length = 0;
  for (int i = 0; i < following; ++i) {
    if (*length > UINT32_MAX >> kBitsPerOctet) return Nolix_ErrMalformed;
    *length = *length << kBitsPerOctet | cursor.data[kShortestElement + i];
  }
  int needed;
  NOLIX_TRY(Nolix_ASN1_CountLengthOctets(*length, &needed));
  *lengthOctets = 1 + following;
  return mode == Mode::DER && 1 + following != needed ? Nolix_ErrMalformed : Nolix_OK;
}

Nolix_Result readDefiniteLength(Mode mode, const Nolix_ByteString& cursor, uint32_t* lengthOctets,
                                uint32_t* contentLength) {
  if (cursor.length < kShortestElement) return Nolix_ErrMalformed;
  uint32_t octets = 1;
  uint32_t length = cursor.data[1];
  if (length & kLongFormBit) NOLIX_TRY(readLongForm(mode, cursor, &octets, &length));
  if (length > cursor.length - 1 - octets) return Nolix_ErrMalformed;
  *lengthOctets = octets;
  *contentLength = length;
  return Nolix_OK;
}

}  // namespace

Nolix_Result Nolix_ASN1_CountLengthOctets(uint32_t contentLength, int* count) {
  *count = contentLength < kLongFormBit ? 1 : 1 + octetsForBits(static_cast<int>(std::bit_width(contentLength)));
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadLength(Mode mode, const Nolix_ByteString* cursor, uint32_t* lengthOctets,
                                   uint32_t* contentLength) {
  if (!startsIndefinite(*cursor)) return readDefiniteLength(mode, *cursor, lengthOctets, contentLength);
  // Only a constructed element holds elements for the end-of-contents octets to close.
  if (!isConstructed(cursor->data[0])) return Nolix_ErrMalformed;
  return Nolix_ASN1_ScanIndefiniteLength(mode, cursor, lengthOctets, contentLength);
}

Nolix_Result Nolix_ASN1_ScanIndefiniteLength(Mode mode, const Nolix_ByteString* cursor, uint32_t* lengthOctets,
                                             uint32_t* contentLength) {
  if (mode == Mode::DER || !startsIndefinite(*cursor)) return Nolix_ErrMalformed;
  Nolix_ByteString rest = *cursor;
  advance(&rest, kShortestElement);
  for (int open = 1; open > 0;) {
    if (startsWithEndOfContents(rest)) {
      --open;
      advance(&rest, kEndOfContentsLength);
    } else if (startsIndefinite(rest)) {
      if (!isConstructed(rest.data[0]) || ++open > kMaxNesting) return Nolix_ErrMalformed;
      advance(&rest, kShortestElement);
    } else {
      uint32_t octets;
      uint32_t length;
      NOLIX_TRY(readDefiniteLength(mode, rest, &octets, &length));
      advance(&rest, static_cast<int>(1 + octets + length));
    }
  }
  *lengthOctets = 1;
  *contentLength = cursor->length - rest.length - kShortestElement;
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadTLVHeader(Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_TLVHeader* out) {
  NOLIX_TRY(Nolix_ASN1_ReadLength(mode, cursor, &out->lengthOctets, &out->contentLength));
  out->tag = cursor->data[0];
  out->total = 1 + out->lengthOctets + out->contentLength;
  out->content = cursor->data + 1 + out->lengthOctets;
  advance(cursor, static_cast<int>(out->total));
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ReadEndOfContents(Nolix_ByteString* cursor) {
  if (cursor->length != kEndOfContentsLength || !startsWithEndOfContents(*cursor)) return Nolix_ErrMalformed;
  advance(cursor, kEndOfContentsLength);
  return Nolix_OK;
}

Nolix_Result readSoleElement(Mode mode, Nolix_ByteString element, Nolix_ASN1_TLVHeader* out) {
  return validIf(element.data && Nolix_ASN1_ReadTLVHeader(mode, &element, out) == Nolix_OK && element.length == 0);
}

// Identifier and length octets (X.690 sections 8.1 and 10.1). Every bound on raw input is drawn here.
#pragma once

#include "asn1/mode.h"
#include "asn1/result.h"
#include "asn1/values.h"

// How deep indefinite lengths, and the segments of a constructed string, may nest.
inline constexpr int kMaxNesting = 64;

inline constexpr uint8_t kLongFormBit = 0x80;
inline constexpr int kMaxLengthOctets = 5;
inline constexpr int kShortestElement = 2;
inline constexpr int kEndOfContentsLength = 2;

struct Nolix_ASN1_TLVHeader {
  uint8_t tag;
  uint32_t total;
  uint32_t lengthOctets;
  uint32_t contentLength;  // with the end-of-contents octets of the indefinite form
  uint8_t* content;
};

inline Nolix_ByteString contentsOf(const Nolix_ASN1_TLVHeader& header) {
  return {static_cast<int>(header.contentLength), header.content};
}

inline bool isIndefinite(const Nolix_ASN1_TLVHeader& header) {
  return header.lengthOctets == 1 && header.content[-1] == kLongFormBit;
}

Nolix_Result Nolix_ASN1_CountLengthOctets(uint32_t contentLength, int* count);
inline constexpr auto Nolix_ASN1_SizeLengthOctets = Nolix_ASN1_CountLengthOctets;

// These two leave the cursor where it is. On success the whole element lies inside it.
Nolix_Result Nolix_ASN1_ReadLength(Mode mode, const Nolix_ByteString* cursor, uint32_t* lengthOctets,
                                   uint32_t* contentLength);
Nolix_Result Nolix_ASN1_ScanIndefiniteLength(Mode mode, const Nolix_ByteString* cursor, uint32_t* lengthOctets,
                                             uint32_t* contentLength);

// Moves the cursor past the whole element.
Nolix_Result Nolix_ASN1_ReadTLVHeader(Mode mode, Nolix_ByteString* cursor, Nolix_ASN1_TLVHeader* out);

// Succeeds when the two end-of-contents octets are all that remains.
Nolix_Result Nolix_ASN1_ReadEndOfContents(Nolix_ByteString* cursor);

// The header of a pre-encoded element; Nolix_ErrInvalid unless the octets are exactly one element.
Nolix_Result readSoleElement(Mode mode, Nolix_ByteString element, Nolix_ASN1_TLVHeader* out);

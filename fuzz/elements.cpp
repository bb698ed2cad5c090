/*
 * Cuts octets at the ends of BER elements, strips a piece to its contents, and joins pieces again.
 * Splitting drops no octet, so joining unchanged pieces gives back the input.
 */
#include "fuzz/elements.h"

#include "asn1/header.h"

std::vector<Bytes> splitElements(const Bytes& octets) {
  std::vector<Bytes> pieces;
  for (auto rest = viewOf<Nolix_ByteString>(octets); rest.length > 0;) {
    uint8_t* start = rest.data;
    Nolix_ASN1_TLVHeader header;
    if (Nolix_ASN1_ReadTLVHeader(Mode::BER, &rest, &header) != Nolix_OK) advance(&rest, rest.length);
    pieces.emplace_back(start, rest.data);
  }
  return pieces;
}

Bytes joinElements(const std::vector<Bytes>& pieces) {
  Bytes octets;
  for (const Bytes& piece : pieces) octets.insert(octets.end(), piece.begin(), piece.end());
  return octets;
}

std::optional<Bytes> contentsOfPiece(const Bytes& piece) {
  Nolix_ASN1_TLVHeader header;
  if (readSoleElement(Mode::BER, viewOf<Nolix_ByteString>(piece), &header) != Nolix_OK) return std::nullopt;
  // The content length of an indefinite form counts the end-of-contents octets, which are taken
  // off here.
  return Bytes(header.content,
               header.content + header.contentLength - (isIndefinite(header) ? kEndOfContentsLength : 0));
}

// An unreadable piece can only be the last one, so testing that one covers them all.
bool holdsElements(const Bytes& octets) { return !octets.empty() && contentsOfPiece(splitElements(octets).back()); }

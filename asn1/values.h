// The records that ASN.1 values are held in.
#pragma once

#include <cstdint>

// Octets: a string, an INTEGER's contents or a whole encoding. As a decoder's cursor it is what remains to be
// read, as a writer's cursor the room that is left.
struct Nolix_ByteString {
  int length;
  uint8_t* data;
};

// The first bit is the top bit of the first octet.
struct Nolix_BitString {
  int bitLength;
  uint8_t* data;
};

struct Nolix_ObjectIdentifier {
  int count;
  const uint32_t* arcs;
};

struct Nolix_ByteStringList {
  Nolix_ByteString element;  // one whole encoding
  Nolix_ByteStringList* next;
};

template <uint32_t... arcs>
inline constexpr uint32_t kArcs[] = {arcs...};

// A constant identifier, as in objectIdentifier<2, 5, 4, 3>.
template <uint32_t... arcs>
inline constexpr Nolix_ObjectIdentifier objectIdentifier{sizeof...(arcs), kArcs<arcs...>};

inline constexpr int kBitsPerOctet = 8;

constexpr int octetsForBits(int bits) { return bits / kBitsPerOctet + (bits % kBitsPerOctet != 0); }

// How many low bits of the last octet a string of this length leaves unused.
constexpr int unusedBits(int bits) { return (kBitsPerOctet - bits % kBitsPerOctet) % kBitsPerOctet; }

constexpr uint8_t withoutLowBits(uint8_t octet, int count) { return static_cast<uint8_t>(octet >> count << count); }

inline constexpr uint8_t kFirstBitMask = 0x80;

// The mask of a string's bit within its octet.
constexpr uint8_t bitMask(int index) { return static_cast<uint8_t>(kFirstBitMask >> index % kBitsPerOctet); }

constexpr bool bitAt(const Nolix_BitString& bits, int index) {
  return index < bits.bitLength && (bits.data[index / kBitsPerOctet] & bitMask(index)) != 0;
}

inline void advance(Nolix_ByteString* cursor, int count) {
  cursor->data += count;
  cursor->length -= count;
}

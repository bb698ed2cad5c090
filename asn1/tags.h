// Identifier octets (X.690 section 8.1.2). Only the one-octet form exists here: tag numbers 0 to 30.
#pragma once

#include <cstdint>

namespace tag {

inline constexpr uint8_t Boolean = 0x01;
inline constexpr uint8_t Integer = 0x02;
inline constexpr uint8_t BitString = 0x03;
inline constexpr uint8_t OctetString = 0x04;
inline constexpr uint8_t Null = 0x05;
inline constexpr uint8_t ObjectIdentifier = 0x06;
inline constexpr uint8_t Enumerated = 0x0A;
inline constexpr uint8_t UTF8String = 0x0C;
inline constexpr uint8_t NumericString = 0x12;
inline constexpr uint8_t PrintableString = 0x13;
inline constexpr uint8_t TeletexString = 0x14;
inline constexpr uint8_t VideotexString = 0x15;
inline constexpr uint8_t IA5String = 0x16;
inline constexpr uint8_t UTCTime = 0x17;
inline constexpr uint8_t GeneralizedTime = 0x18;
inline constexpr uint8_t GraphicString = 0x19;
inline constexpr uint8_t VisibleString = 0x1A;
inline constexpr uint8_t GeneralString = 0x1B;
inline constexpr uint8_t UniversalString = 0x1C;
inline constexpr uint8_t BMPString = 0x1E;
inline constexpr uint8_t Sequence = 0x30;
inline constexpr uint8_t Set = 0x31;

}  // namespace tag

inline constexpr uint8_t kConstructedBit = 0x20;
inline constexpr uint8_t kContextSpecificBit = 0x80;
inline constexpr uint8_t kTagNumberBits = 0x1F;
inline constexpr uint8_t kMaxTagNumber = 30;

constexpr bool isConstructed(uint8_t identifier) { return (identifier & kConstructedBit) != 0; }
constexpr uint8_t tagNumber(uint8_t identifier) { return identifier & kTagNumberBits; }
constexpr uint8_t constructedForm(uint8_t identifier) { return identifier | kConstructedBit; }

// [n] IMPLICIT keeps the constructed bit of the identifier that it replaces.
constexpr uint8_t implicitTag(uint8_t n, uint8_t replaced) {
  return static_cast<uint8_t>(kContextSpecificBit | (replaced & kConstructedBit) | n);
}

constexpr uint8_t explicitTag(uint8_t n) { return implicitTag(n, kConstructedBit); }

// Big numbers from and to C integers, radix text and big-endian octets.
//
// A value that does not fit is -4 and a malformed record is -5; in both cases the output is left as it was.
#pragma once

#include <cstdint>

#include "crypto/bignum/number.h"

// 64-bit values travel as two words, the low one first.
int Nolix_BN_FromUShort(uint32_t value, Nolix_BigNumber* x);  // only the low 16 bits count
int Nolix_BN_FromUInt(uint32_t value, Nolix_BigNumber* x);
int Nolix_BN_FromULong(uint32_t value, Nolix_BigNumber* x);
int Nolix_BN_FromUInt64(uint32_t low, uint32_t high, Nolix_BigNumber* x);
int Nolix_BN_FromShort(int32_t value, Nolix_BigNumber* x);  // likewise
int Nolix_BN_FromInt(int32_t value, Nolix_BigNumber* x);
int Nolix_BN_FromLong(int32_t value, Nolix_BigNumber* x);
int Nolix_BN_FromInt64(uint32_t low, uint32_t high, Nolix_BigNumber* x);

int Nolix_BN_ToUShort(const Nolix_BigNumber* x, uint16_t* out);
int Nolix_BN_ToUInt(const Nolix_BigNumber* x, uint32_t* out);
int Nolix_BN_ToULong(const Nolix_BigNumber* x, uint32_t* out);
int Nolix_BN_ToUInt64(const Nolix_BigNumber* x, uint32_t out[2]);
int Nolix_BN_ToShort(const Nolix_BigNumber* x, int16_t* out);
int Nolix_BN_ToInt(const Nolix_BigNumber* x, int32_t* out);
int Nolix_BN_ToLong(const Nolix_BigNumber* x, int32_t* out);
int Nolix_BN_ToInt64(const Nolix_BigNumber* x, uint32_t out[2]);

struct Nolix_BN_Text {
  uint32_t radix;  // 2 to 36
  char* text;
  uint32_t length;  // the characters there are, or the room there is; the NUL counts
};

// An optional sign, then digits in either case. Whatever is no digit of the radix is skipped.
int Nolix_BN_FromRadixText(const Nolix_BN_Text* text, Nolix_BigNumber* x);
int Nolix_BN_FromString(const char* text, Nolix_BigNumber* x, uint32_t radix);
int Nolix_BN_ToRadixText(const Nolix_BigNumber* x, Nolix_BN_Text* text);

struct Nolix_BN_Octets {
  uint32_t length;
  uint8_t* data;  // the magnitude, big-endian
  int sign;
  uint32_t capacity;
};

int Nolix_BN_FromOctets(const Nolix_BN_Octets* octets, Nolix_BigNumber* x);

// Writes no leading zero octet, but at least one octet.
int Nolix_BN_ToOctets(const Nolix_BigNumber* x, Nolix_BN_Octets* octets);
uint32_t octetLength(const Nolix_BigNumber* x);

// The two conversions for a number that is not negative. The writer answers the number of octets.
int readUnsigned(const uint8_t* data, uint32_t length, Nolix_BigNumber* x);
int writeUnsigned(const Nolix_BigNumber* x, uint8_t* out, uint32_t capacity);

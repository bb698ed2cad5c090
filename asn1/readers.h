// Content readers: each turns the element at the cursor into a value. The caller has matched the identifier, and
// restores the cursor after a failure.
#pragma once

#include "asn1/header.h"
#include "asn1/pool.h"

// Where the next segment of a constructed string goes.
struct Nolix_ASN1_JoinState {
  uint32_t room;  // in bits for a BIT STRING, else in octets
  uint8_t* write;
};

Nolix_Result Nolix_ASN1_ReadBoolean(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, uint8_t* out);
Nolix_Result Nolix_ASN1_ReadNull(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor);

Nolix_Result Nolix_ASN1_CheckIntegerEncoding(const Nolix_ASN1_TLVHeader* element);
Nolix_Result Nolix_ASN1_ReadInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, int32_t* out);
Nolix_Result Nolix_ASN1_ReadBigInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);
Nolix_Result Nolix_ASN1_ReadUnsignedBigInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                               Nolix_ByteString* out);

Nolix_Result Nolix_ASN1_ReadSubidentifier(const Nolix_ASN1_TLVHeader* element, uint32_t* index, uint32_t* out);
Nolix_Result Nolix_ASN1_ReadObjectIdentifier(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                             Nolix_ObjectIdentifier* out);

// The primitive readers give a view into the input; the others copy or join into the pool.
Nolix_Result Nolix_ASN1_CheckBitStringContents(Mode mode, const Nolix_ASN1_TLVHeader* element, Nolix_BitString* out);
Nolix_Result Nolix_ASN1_ReadPrimitiveBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                               Nolix_BitString* out);
Nolix_Result Nolix_ASN1_ReadConstructedBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                                 Nolix_ASN1_JoinState* join);
Nolix_Result Nolix_ASN1_ReadBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_BitString* out);
Nolix_Result Nolix_ASN1_ReadPrimitiveOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                                 Nolix_ByteString* out);
Nolix_Result Nolix_ASN1_ReadConstructedOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor,
                                                   Nolix_ASN1_JoinState* join);
Nolix_Result Nolix_ASN1_ReadOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);

// The caller sets bitLength to the number of bits that it has names for, and it stays so.
Nolix_Result Nolix_ASN1_ReadNamedBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_BitString* out);

// A copy of the whole element, identifier and length included.
Nolix_Result Nolix_ASN1_ReadAny(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);

// For an input that lives as long as the pool: the value points into it, unless its segments have to be joined.
Nolix_Result viewBigInteger(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);
Nolix_Result viewBitString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_BitString* out);
Nolix_Result viewOctetString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);
Nolix_Result viewAny(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);

// These three give a cursor over the contents, inside the input. Only the last keeps end-of-contents octets in it.
Nolix_Result Nolix_ASN1_ReadConstructed(Mode mode, Nolix_Pool* pool, Nolix_ByteString* cursor, Nolix_ByteString* out);
Nolix_Result Nolix_ASN1_ReadExplicitHeader(Mode mode, uint8_t innerTag, Nolix_ByteString* cursor,
                                           Nolix_ByteString* out);
Nolix_Result Nolix_ASN1_ReadExplicitAnyHeader(Mode mode, Nolix_ByteString* cursor, Nolix_ByteString* out);

// Point a value at a pool copy of its octets. An empty value is left alone.
Nolix_Result Nolix_ASN1_CopyBytesToPool(Nolix_Pool* pool, Nolix_ByteString* value);
Nolix_Result Nolix_ASN1_CopyBitsToPool(Nolix_Pool* pool, Nolix_BitString* value);
inline constexpr auto Nolix_ASN1_CopyAnyToPool = Nolix_ASN1_CopyBytesToPool;

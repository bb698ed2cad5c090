// The write pass. Only the functions named encode... test the room; the others rely on their caller's test.
#pragma once

#include "asn1/plan.h"
#include "asn1/tags.h"

inline Nolix_Result expectRoom(int needed, const Nolix_ByteString* cursor) {
  return needed <= cursor->length ? Nolix_OK : Nolix_ErrNoRoom;
}

// The values that have no encoding: an INTEGER or element without octets, and an identifier that would be read
// back as another.
inline Nolix_Result requireOctets(const Nolix_ByteString* value) { return validIf(value->length > 0); }
Nolix_Result requireEncodableArcs(const Nolix_ObjectIdentifier* value);

void putOctets(const uint8_t* octets, int count, Nolix_ByteString* cursor);

Nolix_Result Nolix_ASN1_WriteTagLength(uint8_t identifier, int contentLength, int lengthOctets,
                                       Nolix_ByteString* cursor);
Nolix_Result Nolix_ASN1_WritePrimitive(uint8_t identifier, const Nolix_ByteString* value,
                                       const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor);
Nolix_Result Nolix_ASN1_WriteExplicitPrimitive(uint8_t outerIdentifier, uint8_t identifier,
                                               const Nolix_ByteString* value, const Nolix_ASN1_LengthPlan* plan,
                                               Nolix_ByteString* cursor);

// Measures the content octets, and writes them too when there is a cursor.
Nolix_Result Nolix_ASN1_EncodeObjectIdentifierContents(const Nolix_ObjectIdentifier* value, int* length,
                                                       Nolix_ByteString* cursor);

// One element of each kind, for the table of slots.
Nolix_Result writeHeader(uint8_t identifier, std::nullptr_t, const Nolix_ASN1_LengthPlan* plan,
                         Nolix_ByteString* cursor);
Nolix_Result writeBoolean(uint8_t identifier, uint8_t value, const Nolix_ASN1_LengthPlan* plan,
                          Nolix_ByteString* cursor);
Nolix_Result writeInteger(uint8_t identifier, int value, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor);
Nolix_Result writeBitString(uint8_t identifier, const Nolix_BitString* value, const Nolix_ASN1_LengthPlan* plan,
                            Nolix_ByteString* cursor);
Nolix_Result writeNamedBitString(uint8_t identifier, const Nolix_BitString* value, const Nolix_ASN1_LengthPlan* plan,
                                 Nolix_ByteString* cursor);
Nolix_Result writeObjectIdentifier(uint8_t identifier, const Nolix_ObjectIdentifier* value,
                                   const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor);
Nolix_Result writeAny(uint8_t identifier, const Nolix_ByteString* element, const Nolix_ASN1_LengthPlan* plan,
                      Nolix_ByteString* cursor);

// Gives the element that `encodeElement` writes the tag [n] in place of its own.
template <typename Encode>
Nolix_Result encodeRetagged(uint8_t n, Nolix_ByteString* cursor, Encode encodeElement) {
  NOLIX_TRY(validIf(n <= kMaxTagNumber));
  uint8_t* identifier = cursor->data;
  NOLIX_TRY(encodeElement());
  *identifier = implicitTag(n, *identifier);
  return Nolix_OK;
}

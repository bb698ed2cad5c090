// The attribute types that a distinguished name is made of (X.520), and the values that they allow.
#pragma once

#include "structures/pkix.h"

// Identifiers, not derived from the arcs.
enum class NameAttributeCode : uint32_t {
  CommonName = 0x04030000,
  Surname = 0x04040000,
  CountryName = 0x04060000,
  LocalityName = 0x04070000,
  StateOrProvinceName = 0x04080000,
  StreetAddress = 0x04090000,
  OrganizationName = 0x040A0000,
  OrganizationalUnitName = 0x040B0000,
  Title = 0x040C0000,
  GivenName = 0x042A0000,
  Initials = 0x042B0000,
  GenerationQualifier = 0x042C0000,
  DnQualifier = 0x042E0000,
  SerialNumber = 0x04310000,
  DmdName = 0x04320000,
  Pseudonym = 0x04330000,
  EmailAddress = 0x04400000,
  Other = 0xFFFFFFFF,
};

NameAttributeCode Nolix_X509_NameAttributeCode(const Nolix_ObjectIdentifier* type);

// Takes the structure of UTF-8 as RFC 2279 has it, with sequences of up to six octets; overlong forms pass.
Nolix_Result Nolix_X509_CountUTF8Characters(const Nolix_ByteString* octets, int* count);

// Nolix_ErrInvalid unless the text has at most `bound` characters. Which characters they are is not tested.
Nolix_Result Nolix_X509_CheckDirectoryStringLength(int bound, const Nolix_DirectoryString* value);

// Nolix_ErrInvalid when a value breaks the bounds of its type. The first is for the DirectoryString types, the second
// for the PrintableString and IA5String types.
Nolix_Result checkNameValue(NameAttributeCode code, const Nolix_DirectoryString* value);
Nolix_Result checkNameValue(NameAttributeCode code, const Nolix_ByteString* value);

// Writes the element of a value that passed its check into the pool. The arcs are constants.
Nolix_Result makeNameAttribute(Nolix_Pool* pool, NameAttributeCode code, const Nolix_DirectoryString* value,
                               Nolix_AttributeTypeAndValue* out);
Nolix_Result makeNameAttribute(Nolix_Pool* pool, NameAttributeCode code, const Nolix_ByteString* value,
                               Nolix_AttributeTypeAndValue* out);

// Consumes `attribute->value`, and gives a Nolix_DirectoryString or a Nolix_ByteString in the pool, as the type has
// it; a value of another string type is Nolix_ErrMissing. For the code Other it gives `&attribute->value`, unread.
Nolix_Result Nolix_X509_DecodeAttributeValue(Mode mode, Nolix_Pool* pool, Nolix_AttributeTypeAndValue* attribute,
                                             NameAttributeCode* code, const void** value);

// The octets of such a decoded value, whichever its string type.
Nolix_ByteString octetsOfAttributeValue(NameAttributeCode code, const void* value);

// An X.501 distinguished name (RFC 5280 section 4.1.2.4): its codec, and the object that holds one.
#pragma once

#include "asn1/object.h"
#include "structures/name_attributes.h"

// One RDN, which is also the head of the list of its attributes.
struct Nolix_X509_NameEntry {
  Nolix_AttributeTypeAndValueNode first;
  Nolix_X509_NameEntry* next;
};

// The input must be one Name and nothing more. The BER flavour keeps the order of each RDN's attributes.
Nolix_Result decodeName(Mode mode, Nolix_Pool* pool, Nolix_ByteString input, Nolix_X509_NameEntry** head);
Nolix_Result encodeName(Mode flavour, Nolix_Pool* pool, const Nolix_X509_NameEntry* head, Nolix_ByteString* out);

inline constexpr auto Nolix_X509_DecodeNameDER = inDER<decodeName>;
inline constexpr auto Nolix_X509_DecodeNameBER = inBER<decodeName>;
inline constexpr auto Nolix_X509_EncodeNameDER = inDER<encodeName>;
inline constexpr auto Nolix_X509_EncodeNameBER = inBER<encodeName>;

// Rewrites an encoded Name in place. Attribute values are copied, so their own headers must be DER already.
Nolix_Result Nolix_X509_NameNormalizeDER(Nolix_ByteString* name);

// RDNs and decoded values last until the next decode that succeeds, an encoding until the next encode.
struct Nolix_X509_NameObject {
  Nolix_Pool* pool;
  Nolix_Pool* valuePool;
  Nolix_Pool* encodePool;
  List<Nolix_X509_NameEntry> rdns;
  Nolix_ByteString encoding;
  List<Nolix_AttributeTypeAndValueNode> visitedRDN;  // the attributes of the RDN that was asked for last
};

inline constexpr auto Nolix_X509_NameObjectCreate = createObject<Nolix_X509_NameObject>;
inline constexpr auto Nolix_X509_NameObjectDestroy = destroyObject<Nolix_X509_NameObject>;

// A decode replaces all RDNs, and one that fails changes nothing. A null `head` encodes the object's own list.
Nolix_Result decodeNameObject(Mode mode, Nolix_X509_NameObject* object, Nolix_ByteString input,
                              Nolix_X509_NameEntry** head);
Nolix_Result encodeNameObject(Mode flavour, Nolix_X509_NameObject* object, const Nolix_X509_NameEntry* head,
                              Nolix_ByteString* out);

inline constexpr auto Nolix_X509_NameObjectDecodeDER = inDER<decodeNameObject>;
inline constexpr auto Nolix_X509_NameObjectDecodeBER = inBER<decodeNameObject>;
inline constexpr auto Nolix_X509_NameObjectEncodeDER = inDER<encodeNameObject>;
inline constexpr auto Nolix_X509_NameObjectEncodeBER = inBER<encodeNameObject>;

// An index without an entry is Nolix_ErrInvalid. A walk by rising indexes takes constant time for each step.
Nolix_Result Nolix_X509_NameObjectCalRDNs(const Nolix_X509_NameObject* object, int* count);
Nolix_Result Nolix_X509_NameObjectCalAttributes(Nolix_X509_NameObject* object, int rdnIndex, int* count);
Nolix_Result Nolix_X509_NameObjectGetAttribute(Nolix_X509_NameObject* object, int rdnIndex, int attributeIndex,
                                               Nolix_AttributeTypeAndValue* out);
Nolix_Result Nolix_X509_NameObjectCheckNotEmpty(const Nolix_X509_NameObject* object, int allowEmpty);

// Nolix_X509_DecodeAttributeValue into the object, from the caller's own copy of an attribute.
Nolix_Result decodeNameObjectValue(Mode mode, Nolix_X509_NameObject* object, Nolix_AttributeTypeAndValue* attribute,
                                   NameAttributeCode* code, const void** value);

inline constexpr auto Nolix_X509_NameObjectDecodeAttributeValueDER = inDER<decodeNameObjectValue>;
inline constexpr auto Nolix_X509_NameObjectDecodeAttributeValueBER = inBER<decodeNameObjectValue>;

// Appends an RDN of this one attribute, whose arcs and octets are not copied.
Nolix_Result Nolix_X509_NameObjectAppendRDN(Nolix_X509_NameObject* object,
                                            const Nolix_AttributeTypeAndValue* attribute);
inline constexpr auto Nolix_X509_NameObjectAddAttribute = Nolix_X509_NameObjectAppendRDN;

// Appends an RDN with a copy of the value; Nolix_ErrInvalid when that breaks the bounds of its type.
template <NameAttributeCode code, typename Value = Nolix_DirectoryString>
Nolix_Result addToName(Nolix_X509_NameObject* object, const Value* value) {
  Nolix_AttributeTypeAndValue attribute;
  NOLIX_TRY(checkNameValue(code, value));
  NOLIX_TRY(ensurePool(&object->valuePool));
  NOLIX_TRY(makeNameAttribute(object->valuePool, code, value, &attribute));
  Defer release{[&] { Nolix_Pool_Free(object->valuePool, attribute.value.data); }};
  NOLIX_TRY(Nolix_X509_NameObjectAppendRDN(object, &attribute));
  release.cancel();
  return Nolix_OK;
}

inline constexpr auto Nolix_X509_NameObjectAddCommonName = addToName<NameAttributeCode::CommonName>;
inline constexpr auto Nolix_X509_NameObjectAddSurname = addToName<NameAttributeCode::Surname>;
inline constexpr auto Nolix_X509_NameObjectAddSerialNumber =
    addToName<NameAttributeCode::SerialNumber, Nolix_ByteString>;
inline constexpr auto Nolix_X509_NameObjectAddCountryName = addToName<NameAttributeCode::CountryName, Nolix_ByteString>;
inline constexpr auto Nolix_X509_NameObjectAddLocalityName = addToName<NameAttributeCode::LocalityName>;
inline constexpr auto Nolix_X509_NameObjectAddStateOrProvinceName = addToName<NameAttributeCode::StateOrProvinceName>;
inline constexpr auto Nolix_X509_NameObjectAddStreetAddress = addToName<NameAttributeCode::StreetAddress>;
inline constexpr auto Nolix_X509_NameObjectAddOrganizationName = addToName<NameAttributeCode::OrganizationName>;
inline constexpr auto Nolix_X509_NameObjectAddOrganizationalUnitName =
    addToName<NameAttributeCode::OrganizationalUnitName>;
inline constexpr auto Nolix_X509_NameObjectAddTitle = addToName<NameAttributeCode::Title>;
inline constexpr auto Nolix_X509_NameObjectAddGivenName = addToName<NameAttributeCode::GivenName>;
inline constexpr auto Nolix_X509_NameObjectAddInitials = addToName<NameAttributeCode::Initials>;
inline constexpr auto Nolix_X509_NameObjectAddGenerationQualifier = addToName<NameAttributeCode::GenerationQualifier>;
inline constexpr auto Nolix_X509_NameObjectAddDnQualifier = addToName<NameAttributeCode::DnQualifier, Nolix_ByteString>;
inline constexpr auto Nolix_X509_NameObjectAddDmdName = addToName<NameAttributeCode::DmdName>;
inline constexpr auto Nolix_X509_NameObjectAddPseudonym = addToName<NameAttributeCode::Pseudonym>;
inline constexpr auto Nolix_X509_NameObjectAddEmailAddress =
    addToName<NameAttributeCode::EmailAddress, Nolix_ByteString>;

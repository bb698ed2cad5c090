// The extensions object: the Extensions of a certificate, a CRL or a CRL entry (RFC 5280 section 4.1.2.9).
#pragma once

#include "asn1/list.h"
#include "asn1/mode.h"
#include "asn1/object.h"
#include "asn1/values.h"

struct Nolix_Extension {
  Nolix_ObjectIdentifier extnID;
  uint8_t criticalPresent;
  uint8_t critical;
  Nolix_ByteString extnValue;  // the contents of the OCTET STRING
  Nolix_Extension* next;
};

struct Nolix_X509_ExtObject {
  Nolix_Pool* pool;
  Nolix_Pool* valuePool;  // the list, and all that the typed decoders, encoders and adders make
  Nolix_Pool* encodePool;
  List<Nolix_Extension> extensions;
  Nolix_ByteString encoding;
};

inline constexpr auto Nolix_X509_ExtObjectCreate = createObject<Nolix_X509_ExtObject>;
inline constexpr auto Nolix_X509_ExtObjectDestroy = destroyObject<Nolix_X509_ExtObject>;

// Replaces the list, which is empty after a failure. Octets behind the SEQUENCE are not examined.
Nolix_Result decodeExtensions(Mode mode, Nolix_X509_ExtObject* object, const Nolix_ByteString* extensions,
                              Nolix_Extension** head);
inline constexpr auto Nolix_X509_ExtObjectDecodeDER = inDER<decodeExtensions>;
inline constexpr auto Nolix_X509_ExtObjectDecodeBER = inBER<decodeExtensions>;

Nolix_Result Nolix_X509_ExtObjectCalExtensions(const Nolix_X509_ExtObject* object, int* count);

// The copy shares the node's arcs and octets, and has no next. Nolix_ErrInvalid when there is no such index.
Nolix_Result Nolix_X509_ExtObjectGetExtension(Nolix_X509_ExtObject* object, int index, Nolix_Extension* out);

// Appends a node that shares the caller's arcs and octets.
Nolix_Result Nolix_X509_ExtObjectAddExtension(Nolix_X509_ExtObject* object, const Nolix_Extension* extension);

// Encodes `list`, or the object's own when that is null. The encoding belongs to the object until its next encode.
Nolix_Result Nolix_X509_ExtObjectEncodeDER(Nolix_X509_ExtObject* object, const Nolix_Extension* list,
                                           Nolix_ByteString* out);
inline constexpr auto Nolix_X509_ExtObjectEncodeBER = Nolix_X509_ExtObjectEncodeDER;

// In place. When the DER is the longer, the octets stay as they were and the answer is Nolix_ErrLeftOver.
Nolix_Result Nolix_X509_ExtObjectConvertBERToDER(Nolix_ByteString* extensions);

// A GeneralName (RFC 5280 section 4.2.1.6): its codec, and the object that owns what was decoded and encoded last.
#pragma once

#include "asn1/object.h"
#include "structures/pkix.h"

// The number of the alternative's tag, plus 1.
enum class GeneralNameChoice : int {
  None,
  OtherName,
  RFC822Name,
  DNSName,
  X400Address,
  DirectoryName,
  EDIPartyName,
  UniformResourceIdentifier,
  IPAddress,
  RegisteredID,
};

struct Nolix_X509_OtherName {
  Nolix_ObjectIdentifier typeId;
  uint8_t valuePresent;    // encoders look for exactly 1
  Nolix_ByteString value;  // the whole element inside [0]
};

struct Nolix_X509_EDIPartyName {
  uint8_t nameAssignerPresent;  // encoders look for exactly 1
  Nolix_DirectoryString nameAssigner, partyName;
};

struct Nolix_X509_GeneralName {
  GeneralNameChoice choice;
  union {
    Nolix_X509_OtherName otherName;
    Nolix_X509_EDIPartyName ediPartyName;
    Nolix_ObjectIdentifier registeredID;
    // Of an x400Address or directoryName the whole SEQUENCE; of the other four the contents, which are not checked.
    Nolix_ByteString octets;
  };
};

// The input must be one GeneralName and nothing more.
Nolix_Result decodeGeneralName(Mode mode, Nolix_Pool* pool, Nolix_ByteString input, Nolix_X509_GeneralName* out);

// The DER flavour first rewrites a directoryName as DER, in the caller's own octets.
Nolix_Result encodeGeneralName(Mode flavour, Nolix_Pool* pool, Nolix_X509_GeneralName* value, Nolix_ByteString* out);

inline constexpr auto Nolix_X509_DecodeGeneralNameDER = inDER<decodeGeneralName>;
inline constexpr auto Nolix_X509_DecodeGeneralNameBER = inBER<decodeGeneralName>;
inline constexpr auto Nolix_X509_EncodeGeneralNameDER = inDER<encodeGeneralName>;
inline constexpr auto Nolix_X509_EncodeGeneralNameBER = inBER<encodeGeneralName>;

// Rewrites an encoded GeneralName in place.
Nolix_Result Nolix_X509_GeneralNameNormalizeDER(Nolix_ByteString* generalName);

// A decoded value lasts until the next decode that succeeds, an encoding until the next encode.
struct Nolix_X509_GeneralNameObject {
  Nolix_Pool* pool;
  Nolix_Pool* valuePool;
  Nolix_Pool* encodePool;
  Nolix_X509_GeneralName value;
  Nolix_ByteString encoding;
};

inline constexpr auto Nolix_X509_GeneralNameObjectCreate = createObject<Nolix_X509_GeneralNameObject>;
inline constexpr auto Nolix_X509_GeneralNameObjectDestroy = destroyObject<Nolix_X509_GeneralNameObject>;

// After a failure `out` is untouched.
Nolix_Result decodeGeneralNameObject(Mode mode, Nolix_X509_GeneralNameObject* object, Nolix_ByteString input,
                                     Nolix_X509_GeneralName* out);
Nolix_Result encodeGeneralNameObject(Mode flavour, Nolix_X509_GeneralNameObject* object, Nolix_X509_GeneralName* value,
                                     Nolix_ByteString* out);

inline constexpr auto Nolix_X509_GeneralNameObjectDecodeDER = inDER<decodeGeneralNameObject>;
inline constexpr auto Nolix_X509_GeneralNameObjectDecodeBER = inBER<decodeGeneralNameObject>;
inline constexpr auto Nolix_X509_GeneralNameObjectEncodeDER = inDER<encodeGeneralNameObject>;
inline constexpr auto Nolix_X509_GeneralNameObjectEncodeBER = inBER<encodeGeneralNameObject>;

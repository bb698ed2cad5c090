#include "structures/general_name.h"

#include "asn1/grammar.h"
#include "asn1/normalize.h"
#include "structures/name.h"

namespace {

using Choice = GeneralNameChoice;
using Object = Nolix_X509_GeneralNameObject;

constexpr uint8_t kOtherNameValueTag = 0;
constexpr uint8_t kNameAssignerTag = 0;
constexpr uint8_t kPartyNameTag = 1;

constexpr uint8_t tagOf(Choice choice) { return static_cast<uint8_t>(static_cast<unsigned>(choice) - 1); }

// OtherName ::= [0] IMPLICIT SEQUENCE { typeId OBJECT IDENTIFIER, value [0] EXPLICIT ANY OPTIONAL }

Nolix_Result decodeOtherName(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_X509_OtherName* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decodeImplicit<slot::Sequence>(mode, pool, tagOf(Choice::OtherName), input, &fields));
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->typeId)));
  NOLIX_TRY(
      optional(decodeExplicit<slot::Any>(mode, pool, kOtherNameValueTag, &fields, &out->value), &out->valuePresent));
  return expectEnd(fields);
}

Nolix_Result emitOtherName(Emitter* out, const Nolix_X509_OtherName& name) {
  return emitImplicitSequence(out, tagOf(Choice::OtherName), [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &name.typeId));
    return name.valuePresent == 1 ? emitExplicit<slot::Any>(fields, kOtherNameValueTag, &name.value) : Nolix_OK;
  });
}

// [n] EXPLICIT DirectoryString

Nolix_Result decodeTaggedString(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                Nolix_DirectoryString* out) {
  Nolix_ByteString element;
  NOLIX_TRY(decodeExplicit<slot::Any>(mode, pool, n, input, &element));
  return required(decodeDirectoryString(mode, pool, &element, out));
}

Nolix_Result emitTaggedString(Emitter* out, uint8_t n, const Nolix_DirectoryString& value) {
  return emitImplicitSequence(
      out, n, [&](Emitter* inner) { return emitPlanned(inner, &value, sizeDirectoryString, encodeDirectoryString); });
}

// EDIPartyName ::= [5] IMPLICIT SEQUENCE {
//   nameAssigner [0] EXPLICIT DirectoryString OPTIONAL,
//   partyName    [1] EXPLICIT DirectoryString }

Nolix_Result decodeEDIPartyName(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_X509_EDIPartyName* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decodeImplicit<slot::Sequence>(mode, pool, tagOf(Choice::EDIPartyName), input, &fields));
  NOLIX_TRY(optional(decodeTaggedString(mode, pool, kNameAssignerTag, &fields, &out->nameAssigner),
                     &out->nameAssignerPresent));
  NOLIX_TRY(required(decodeTaggedString(mode, pool, kPartyNameTag, &fields, &out->partyName)));
  return expectEnd(fields);
}

Nolix_Result emitEDIPartyName(Emitter* out, const Nolix_X509_EDIPartyName& name) {
  return emitImplicitSequence(out, tagOf(Choice::EDIPartyName), [&](Emitter* fields) {
    if (name.nameAssignerPresent == 1) NOLIX_TRY(emitTaggedString(fields, kNameAssignerTag, name.nameAssigner));
    return emitTaggedString(fields, kPartyNameTag, name.partyName);
  });
}

// GeneralName ::= CHOICE {
//   otherName                 OtherName,
//   rfc822Name                [1] IMPLICIT IA5String,
//   dNSName                   [2] IMPLICIT IA5String,
//   x400Address               [3] IMPLICIT ORAddress,
//   directoryName             [4] EXPLICIT Name,
//   ediPartyName              EDIPartyName,
//   uniformResourceIdentifier [6] IMPLICIT IA5String,
//   iPAddress                 [7] IMPLICIT OCTET STRING,
//   registeredID              [8] IMPLICIT OBJECT IDENTIFIER }

Nolix_Result decodeAlternative(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_X509_GeneralName* out) {
  const uint8_t n = tagOf(out->choice);
  switch (out->choice) {
    case Choice::OtherName: return decodeOtherName(mode, pool, input, &out->otherName);
    case Choice::RFC822Name:
    case Choice::DNSName:
    case Choice::UniformResourceIdentifier:
    case Choice::IPAddress: return decodeImplicit<slot::OctetString>(mode, pool, n, input, &out->octets);
    case Choice::X400Address: return decodeImplicitAsSequence(mode, pool, n, input, &out->octets);
    case Choice::DirectoryName: return decodeExplicit<slot::Any>(mode, pool, n, input, &out->octets);
    case Choice::EDIPartyName: return decodeEDIPartyName(mode, pool, input, &out->ediPartyName);
    case Choice::RegisteredID: return decodeImplicit<slot::ObjectIdentifier>(mode, pool, n, input, &out->registeredID);
    default: return Nolix_ErrAbsent;
  }
}

Nolix_Result emitAlternative(Emitter* out, const Nolix_X509_GeneralName& name) {
  const uint8_t n = tagOf(name.choice);
  switch (name.choice) {
    case Choice::OtherName: return emitOtherName(out, name.otherName);
    case Choice::RFC822Name:
    case Choice::DNSName:
    case Choice::UniformResourceIdentifier:
    case Choice::IPAddress: return emitImplicit<slot::OctetString>(out, n, &name.octets);
    case Choice::X400Address: return emitImplicit<slot::Any>(out, n, &name.octets);
    case Choice::DirectoryName: return emitExplicit<slot::Any>(out, n, &name.octets);
    case Choice::EDIPartyName: return emitEDIPartyName(out, name.ediPartyName);
    case Choice::RegisteredID: return emitImplicit<slot::ObjectIdentifier>(out, n, &name.registeredID);
    default: return Nolix_ErrInvalid;
  }
}

}  // namespace

Nolix_Result decodeGeneralName(Mode mode, Nolix_Pool* pool, Nolix_ByteString input, Nolix_X509_GeneralName* out) {
  *out = {};
  if (input.length <= 0) return Nolix_ErrMissing;
  // Only the alternative with this tag number can match; its decoder tests the rest of the identifier.
  out->choice = static_cast<Choice>(tagNumber(input.data[0]) + 1);
  NOLIX_TRY(required(decodeAlternative(mode, pool, &input, out)));
  return expectEnd(input);
}

Nolix_Result encodeGeneralName(Mode flavour, Nolix_Pool* pool, Nolix_X509_GeneralName* value, Nolix_ByteString* out) {
  if (flavour == Mode::DER && value->choice == Choice::DirectoryName) {
    NOLIX_TRY(Nolix_X509_NameNormalizeDER(&value->octets));
  }
  return encodeEmitted(pool, out, [&](Emitter* whole) { return emitAlternative(whole, *value); });
}

Nolix_Result Nolix_X509_GeneralNameNormalizeDER(Nolix_ByteString* generalName) {
  return normalize<Nolix_X509_GeneralName>(generalName, Nolix_X509_DecodeGeneralNameBER,
                                           Nolix_X509_EncodeGeneralNameDER);
}

Nolix_Result decodeGeneralNameObject(Mode mode, Object* object, Nolix_ByteString input, Nolix_X509_GeneralName* out) {
  Nolix_X509_GeneralName value;
  NOLIX_TRY(
      replacePool(&object->valuePool, [&](Nolix_Pool* pool) { return decodeGeneralName(mode, pool, input, &value); }));
  object->value = value;
  return answerWith(value, out);
}

Nolix_Result encodeGeneralNameObject(Mode flavour, Object* object, Nolix_X509_GeneralName* value,
                                     Nolix_ByteString* out) {
  NOLIX_TRY(replacePool(&object->encodePool,
                        [&](Nolix_Pool* pool) { return encodeGeneralName(flavour, pool, value, &object->encoding); }));
  return answerWith(object->encoding, out);
}

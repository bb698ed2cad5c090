#include "structures/general_name.h"

#include "asn1/grammar.h"
#include "structures/name.h"
#include "structures/normalize.h"

namespace {

using Choice = GeneralNameChoice;
using Object = Nolix_X509_GeneralNameObject;
using Plan = Nolix_ASN1_LengthPlan;

constexpr uint8_t kOtherNameValueTag = 0;
constexpr uint8_t kNameAssignerTag = 0;
constexpr uint8_t kPartyNameTag = 1;

// The alternative's own element, and the components of the two that are a SEQUENCE.
struct GeneralNamePlan {
  Plan element, typeId, value, nameAssigner, partyName;
};

constexpr uint8_t tagOf(Choice choice) { return static_cast<uint8_t>(static_cast<int>(choice) - 1); }

// OtherName ::= [0] IMPLICIT SEQUENCE { typeId OBJECT IDENTIFIER, value [0] EXPLICIT ANY OPTIONAL }

Nolix_Result decodeOtherName(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_X509_OtherName* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decodeImplicit<slot::Sequence>(mode, pool, tagOf(Choice::OtherName), input, &fields));
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->typeId)));
  NOLIX_TRY(
      optional(decodeExplicit<slot::Any>(mode, pool, kOtherNameValueTag, &fields, &out->value), &out->valuePresent));
  return expectEnd(fields);
}

Nolix_Result sizeOtherName(const Nolix_X509_OtherName& name, int* total, GeneralNamePlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&name.typeId, &fields, &plan->typeId));
  if (name.valuePresent == 1) NOLIX_TRY(Nolix_ASN1_SizeExplicitAnyDER(&name.value, &fields, &plan->value));
  return sizeAround(fields, total, &plan->element);
}

Nolix_Result encodeOtherName(const Nolix_X509_OtherName& name, const GeneralNamePlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeImplicitSequenceDER(tagOf(Choice::OtherName), &plan->element, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&name.typeId, &plan->typeId, cursor));
  if (name.valuePresent != 1) return Nolix_OK;
  return Nolix_ASN1_EncodeExplicitAnyDER(kOtherNameValueTag, &name.value, &plan->value, cursor);
}

// [n] EXPLICIT DirectoryString

Nolix_Result decodeTaggedString(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                Nolix_DirectoryString* out) {
  Nolix_ByteString element;
  NOLIX_TRY(decodeExplicit<slot::Any>(mode, pool, n, input, &element));
  return required(decodeDirectoryString(mode, pool, &element, out));
}

Nolix_Result sizeTaggedString(const Nolix_DirectoryString& value, int* total, Plan* plan) {
  int inner = 0;
  NOLIX_TRY(sizeDirectoryString(&value, &inner, plan));
  NOLIX_TRY(Nolix_ASN1_SizeExplicitHeader(plan));
  return addToTotal(plan->outerTotal, total);
}

Nolix_Result encodeTaggedString(uint8_t n, const Nolix_DirectoryString& value, const Plan* plan,
                                Nolix_ByteString* cursor) {
  NOLIX_TRY(expectRoom(plan->outerTotal, cursor));
  NOLIX_TRY(Nolix_ASN1_WriteTagLength(explicitTag(n), plan->total, plan->outerLengthOctets, cursor));
  return encodeDirectoryString(&value, plan, cursor);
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

Nolix_Result sizeEDIPartyName(const Nolix_X509_EDIPartyName& name, int* total, GeneralNamePlan* plan) {
  int fields = 0;
  if (name.nameAssignerPresent == 1) NOLIX_TRY(sizeTaggedString(name.nameAssigner, &fields, &plan->nameAssigner));
  NOLIX_TRY(sizeTaggedString(name.partyName, &fields, &plan->partyName));
  return sizeAround(fields, total, &plan->element);
}

Nolix_Result encodeEDIPartyName(const Nolix_X509_EDIPartyName& name, const GeneralNamePlan* plan,
                                Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeImplicitSequenceDER(tagOf(Choice::EDIPartyName), &plan->element, cursor));
  if (name.nameAssignerPresent == 1)
    NOLIX_TRY(encodeTaggedString(kNameAssignerTag, name.nameAssigner, &plan->nameAssigner, cursor));
  return encodeTaggedString(kPartyNameTag, name.partyName, &plan->partyName, cursor);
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
    case Choice::X400Address:
      NOLIX_TRY(decodeImplicit<slot::Any>(mode, pool, n, input, &out->octets));
      out->octets.data[0] = tag::Sequence;
      return Nolix_OK;
    case Choice::DirectoryName: return decodeExplicit<slot::Any>(mode, pool, n, input, &out->octets);
    case Choice::EDIPartyName: return decodeEDIPartyName(mode, pool, input, &out->ediPartyName);
    case Choice::RegisteredID: return decodeImplicit<slot::ObjectIdentifier>(mode, pool, n, input, &out->registeredID);
    default: return Nolix_ErrAbsent;
  }
}

Nolix_Result sizeAlternative(const Nolix_X509_GeneralName& name, int* total, GeneralNamePlan* plan) {
  switch (name.choice) {
    case Choice::OtherName: return sizeOtherName(name.otherName, total, plan);
    case Choice::RFC822Name:
    case Choice::DNSName:
    case Choice::UniformResourceIdentifier:
    case Choice::IPAddress: return Nolix_ASN1_SizeOctetStringDER(&name.octets, total, &plan->element);
    case Choice::X400Address: return Nolix_ASN1_SizeAnyDER(&name.octets, total, &plan->element);
    case Choice::DirectoryName: return Nolix_ASN1_SizeExplicitAnyDER(&name.octets, total, &plan->element);
    case Choice::EDIPartyName: return sizeEDIPartyName(name.ediPartyName, total, plan);
    case Choice::RegisteredID: return Nolix_ASN1_SizeObjectIdentifierDER(&name.registeredID, total, &plan->element);
    default: return Nolix_ErrInvalid;
  }
}

Nolix_Result encodeAlternative(const Nolix_X509_GeneralName& name, const GeneralNamePlan* plan,
                               Nolix_ByteString* cursor) {
  const uint8_t n = tagOf(name.choice);
  switch (name.choice) {
    case Choice::OtherName: return encodeOtherName(name.otherName, plan, cursor);
    case Choice::RFC822Name:
    case Choice::DNSName:
    case Choice::UniformResourceIdentifier:
    case Choice::IPAddress: return Nolix_ASN1_EncodeImplicitOctetStringDER(n, &name.octets, &plan->element, cursor);
    case Choice::X400Address: return Nolix_ASN1_EncodeImplicitAnyDER(n, &name.octets, &plan->element, cursor);
    case Choice::DirectoryName: return Nolix_ASN1_EncodeExplicitAnyDER(n, &name.octets, &plan->element, cursor);
    case Choice::EDIPartyName: return encodeEDIPartyName(name.ediPartyName, plan, cursor);
    case Choice::RegisteredID:
      return Nolix_ASN1_EncodeImplicitObjectIdentifierDER(n, &name.registeredID, &plan->element, cursor);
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
  if (flavour == Mode::DER && value->choice == Choice::DirectoryName)
    NOLIX_TRY(Nolix_X509_NameNormalizeDER(&value->octets));
  GeneralNamePlan plan;
  int total = 0;
  NOLIX_TRY(sizeAlternative(*value, &total, &plan));
  return writeEncoding(pool, total, out,
                       [&](Nolix_ByteString* cursor) { return encodeAlternative(*value, &plan, cursor); });
}

Nolix_Result Nolix_X509_GeneralNameNormalizeDER(Nolix_ByteString* generalName) {
  return normalize<Nolix_X509_GeneralName>(generalName, Nolix_X509_DecodeGeneralNameBER,
                                           Nolix_X509_EncodeGeneralNameDER);
}

Nolix_Result decodeGeneralNameObject(Mode mode, Object* object, Nolix_ByteString input, Nolix_X509_GeneralName* out) {
  Nolix_X509_GeneralName value;
  NOLIX_TRY(
      replacePool(&object->valuePool, [&](Nolix_Pool* pool) { return decodeGeneralName(mode, pool, input, &value); }));
  *out = object->value = value;
  return Nolix_OK;
}

Nolix_Result encodeGeneralNameObject(Mode flavour, Object* object, Nolix_X509_GeneralName* value,
                                     Nolix_ByteString* out) {
  NOLIX_TRY(replacePool(&object->encodePool,
                        [&](Nolix_Pool* pool) { return encodeGeneralName(flavour, pool, value, &object->encoding); }));
  *out = object->encoding;
  return Nolix_OK;
}

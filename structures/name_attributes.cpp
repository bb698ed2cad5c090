#include "structures/name_attributes.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <iterator>

#include "asn1/compare.h"
#include "asn1/grammar.h"

namespace {

using Code = NameAttributeCode;

enum class Syntax { DirectoryString, PrintableString, IA5String };

struct AttributeType {
  Nolix_ObjectIdentifier oid;
  Code code;
  Syntax syntax;
  int longest;  // in characters
  int shortest = 0;
};

template <uint32_t arc>
constexpr Nolix_ObjectIdentifier kX520 = objectIdentifier<2, 5, 4, arc>;

constexpr AttributeType kAttributeTypes[] = {
    {kX520<3>, Code::CommonName, Syntax::DirectoryString, 64},
    {kX520<4>, Code::Surname, Syntax::DirectoryString, 64},
    {kX520<5>, Code::SerialNumber, Syntax::PrintableString, 64},
    {kX520<6>, Code::CountryName, Syntax::PrintableString, 2, 2},
    {kX520<7>, Code::LocalityName, Syntax::DirectoryString, 128},
    {kX520<8>, Code::StateOrProvinceName, Syntax::DirectoryString, 128},
    {kX520<9>, Code::StreetAddress, Syntax::DirectoryString, 128},
    {kX520<10>, Code::OrganizationName, Syntax::DirectoryString, 64},
    {kX520<11>, Code::OrganizationalUnitName, Syntax::DirectoryString, 64},
    {kX520<12>, Code::Title, Syntax::DirectoryString, 64},
    {kX520<42>, Code::GivenName, Syntax::DirectoryString, 32768},
    {kX520<43>, Code::Initials, Syntax::DirectoryString, 32768},
    {kX520<44>, Code::GenerationQualifier, Syntax::DirectoryString, 32768},
    {kX520<46>, Code::DnQualifier, Syntax::PrintableString, INT_MAX},
    {kX520<54>, Code::DmdName, Syntax::DirectoryString, 64},
    {kX520<65>, Code::Pseudonym, Syntax::DirectoryString, 128},
    {objectIdentifier<1, 2, 840, 113549, 1, 9, 1>, Code::EmailAddress, Syntax::IA5String, 255},
};

constexpr int64_t kOctetsPerBMPCharacter = 2;
constexpr int64_t kOctetsPerUniversalCharacter = 4;

// The one bits that a UTF-8 octet begins with: none for ASCII, one for a continuation, else its sequence's length.
constexpr int kContinuationOnes = 1;
constexpr int kLongestSequence = 6;

// The code is any but Other.
const AttributeType& typeOf(Code code) {
  return *std::find_if(kAttributeTypes, std::end(kAttributeTypes), [&](const auto& type) { return type.code == code; });
}

bool hasLengthWithin(const Nolix_ByteString& text, int shortest, int64_t longest) {
  return text.length >= shortest && text.length <= longest && (text.length == 0 || text.data);
}

template <typename Record>
Nolix_Result decodeRecord(Nolix_Result (*decodeValue)(Mode, Nolix_Pool*, Nolix_ByteString*, Record*), Mode mode,
                          Nolix_Pool* pool, Nolix_ByteString* input, const void** out) {
  Record* record;
  NOLIX_TRY(allocate(pool, &record));
  Defer release{[&] { Nolix_Pool_Free(pool, record); }};
  NOLIX_TRY(required(decodeValue(mode, pool, input, record)));
  release.cancel();
  *out = record;
  return Nolix_OK;
}

}  // namespace

Code Nolix_X509_NameAttributeCode(const Nolix_ObjectIdentifier* type) {
  for (const AttributeType& known : kAttributeTypes) {
    if (equal(known.oid, *type)) return known.code;
  }
  return Code::Other;
}

Nolix_Result Nolix_X509_CountUTF8Characters(const Nolix_ByteString* octets, int* count) {
  int characters = 0;
  int awaited = 0;
  for (int i = 0; i < octets->length; ++i) {
    const int ones = std::countl_one(octets->data[i]);
    NOLIX_TRY(validIf((ones == kContinuationOnes) == (awaited > 0) && ones <= kLongestSequence));
    if (awaited == 0) {
      ++characters;
      awaited = std::max(ones, 1);
    }
    --awaited;
  }
  NOLIX_TRY(validIf(awaited == 0));
  *count = characters;
  return Nolix_OK;
}

Nolix_Result Nolix_X509_CheckDirectoryStringLength(int bound, const Nolix_DirectoryString* value) {
  const auto atMost = [&](int64_t octets) { return validIf(hasLengthWithin(value->text, 0, octets)); };
  switch (value->choice) {
    case DirectoryStringChoice::Teletex:
    case DirectoryStringChoice::Printable: return atMost(bound);
    case DirectoryStringChoice::BMP: return atMost(kOctetsPerBMPCharacter * bound);
    case DirectoryStringChoice::Universal: return atMost(kOctetsPerUniversalCharacter * bound);
    case DirectoryStringChoice::UTF8: {
      int characters;
      NOLIX_TRY(atMost(int64_t{kLongestSequence} * bound));
      NOLIX_TRY(Nolix_X509_CountUTF8Characters(&value->text, &characters));
      return validIf(characters <= bound);
    }
    default: return Nolix_ErrInvalid;
  }
}

Nolix_Result checkNameValue(Code code, const Nolix_DirectoryString* value) {
  return Nolix_X509_CheckDirectoryStringLength(typeOf(code).longest, value);
}

Nolix_Result checkNameValue(Code code, const Nolix_ByteString* value) {
  const AttributeType& type = typeOf(code);
  return validIf(hasLengthWithin(*value, type.shortest, type.longest));
}

Nolix_Result makeNameAttribute(Nolix_Pool* pool, Code code, const Nolix_DirectoryString* value,
                               Nolix_AttributeTypeAndValue* out) {
  out->type = typeOf(code).oid;
  return encodeEmitted(pool, &out->value, [&](Emitter* whole) {
    return emitPlanned(whole, value, sizeDirectoryString, encodeDirectoryString);
  });
}

Nolix_Result makeNameAttribute(Nolix_Pool* pool, Code code, const Nolix_ByteString* value,
                               Nolix_AttributeTypeAndValue* out) {
  const AttributeType& type = typeOf(code);
  out->type = type.oid;
  return type.syntax == Syntax::IA5String ? encodeAlone<slot::IA5String>(pool, value, &out->value)
                                          : encodeAlone<slot::PrintableString>(pool, value, &out->value);
}

Nolix_Result Nolix_X509_DecodeAttributeValue(Mode mode, Nolix_Pool* pool, Nolix_AttributeTypeAndValue* attribute,
                                             Code* code, const void** value) {
  Nolix_ByteString* input = &attribute->value;
  *code = Nolix_X509_NameAttributeCode(&attribute->type);
  if (*code == Code::Other) {
    *value = input;
    return Nolix_OK;
  }
  const Syntax syntax = typeOf(*code).syntax;
  if (syntax == Syntax::DirectoryString) return decodeRecord(decodeDirectoryString, mode, pool, input, value);
  const auto decodeString = syntax == Syntax::IA5String ? &decode<slot::IA5String> : &decode<slot::PrintableString>;
  return decodeRecord(decodeString, mode, pool, input, value);
}

Nolix_ByteString octetsOfAttributeValue(Code code, const void* value) {
  const bool isChoice = code != Code::Other && typeOf(code).syntax == Syntax::DirectoryString;
  return isChoice ? static_cast<const Nolix_DirectoryString*>(value)->text
                  : *static_cast<const Nolix_ByteString*>(value);
}

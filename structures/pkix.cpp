/*
 * Converts four fixed PKIX records and two string CHOICEs between structures and their ASN.1
 * encoding. A decoder opens the outer SEQUENCE into a local byte string, takes the fields from it
 * in grammar order and ends by checking that nothing is left. Encoding takes two passes: the size
 * function adds up lengths and fills a plan, then the encode function writes through a cursor from
 * that plan, so the value must not change in between. The CHOICEs run through tables of functions,
 * indexed by the choice number.
 */
#include "structures/pkix.h"

#include <span>

#include "asn1/grammar.h"

namespace {

// One alternative of a CHOICE of string types. Its choice number is its position in the table, from 1.
struct Alternative {
  // decodeChoice hands the same input to the next alternative after Nolix_ErrAbsent, so a decoder
  // that answers so must leave the input where it was.
  Nolix_Result (*decode)(Mode, Nolix_Pool*, Nolix_ByteString* input, Nolix_ByteString* text);
  // The plan must come from sizeChoice for the same text.
  Nolix_Result (*encode)(const Nolix_ByteString* text, const Nolix_ASN1_LengthPlan*, Nolix_ByteString* cursor);
};
using Alternatives = std::span<const Alternative>;

// The order of the arguments fixes the choice numbers, so it must match TimeChoice and
// DirectoryStringChoice. BMPString stands third, and DirectoryStringChoice::BMP is 3.
template <const auto&... types>
constexpr Alternative kChoiceOf[] = {{decode<types>, encode<types>}...};

// Time ::= CHOICE { utcTime UTCTime, generalTime GeneralizedTime }
constexpr Alternatives kTime = kChoiceOf<slot::UTCTime, slot::GeneralizedTime>;

// DirectoryString ::= CHOICE { TeletexString, PrintableString, BMPString, UniversalString, UTF8String }
constexpr Alternatives kDirectoryString =
    kChoiceOf<slot::TeletexString, slot::PrintableString, slot::BMPString, slot::UniversalString, slot::UTF8String>;

// Tries the alternatives in table order and stops at the first answer other than Nolix_ErrAbsent,
// so a malformed element ends the search with its own error.
template <typename Choice>
Nolix_Result decodeChoice(Alternatives alternatives, Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                          Choice* out) {
  // A failed or absent decode leaves choice 0, which chosen() later refuses.
  out->choice = {};
  for (size_t i = 0; i < alternatives.size(); ++i) {
    const Nolix_Result status = alternatives[i].decode(mode, pool, input, &out->text);
    // UTF8String matches at i = 4 and gives 5, which is DirectoryStringChoice::UTF8.
    if (status == Nolix_OK) out->choice = static_cast<decltype(out->choice)>(i + 1);
    if (status != Nolix_ErrAbsent) return status;
  }
  // No alternative matched, so the caller may still treat the CHOICE as a missing optional field.
  return Nolix_ErrAbsent;
}

// Gives null for a choice number outside the table; sizing and encoding both turn that into
// Nolix_ErrInvalid.
template <typename Choice>
const Alternative* chosen(Alternatives alternatives, const Choice& value) {
  // Choice 0 wraps round to the largest size_t, so the one comparison below refuses zero and
  // negative numbers as well as those past the end. For kTime, 2 gives index 1 and 3 gives index
  // 2, which is out of range.
  const size_t index = static_cast<size_t>(value.choice) - 1;
  return index < alternatives.size() ? &alternatives[index] : nullptr;
}

template <typename Choice>
Nolix_Result sizeChoice(Alternatives alternatives, const Choice& value, int* total, Nolix_ASN1_LengthPlan* plan) {
  // The size does not depend on which string type it is: these types have a one-octet tag, just as
  // OCTET STRING does. A UTCTime of 13 octets takes 15 in all.
  return chosen(alternatives, value) ? Nolix_ASN1_SizeOctetStringDER(&value.text, total, plan) : Nolix_ErrInvalid;
}

template <typename Choice>
Nolix_Result encodeChoice(Alternatives alternatives, const Choice& value, const Nolix_ASN1_LengthPlan* plan,
                          Nolix_ByteString* cursor) {
  const Alternative* alternative = chosen(alternatives, value);
  return alternative ? alternative->encode(&value.text, plan, cursor) : Nolix_ErrInvalid;
}

}  // namespace

// AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }

Nolix_Result decodeAlgorithmIdentifier(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                       Nolix_AlgorithmIdentifier* out) {
  Nolix_ByteString fields;
  // Passed on without required(), so an absent structure stays Nolix_ErrAbsent to the caller, and
  // `out` is still untouched then.
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  *out = {};
  // Inside the SEQUENCE a missing field must not come out as Nolix_ErrAbsent, or the caller would
  // take the whole structure for absent.
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->algorithm)));
  // An explicit NULL is an element too, so it counts as present and differs from parameters left
  // out.
  NOLIX_TRY(optional(decode<slot::Any>(mode, pool, &fields, &out->parameters), &out->parametersPresent));
  return expectEnd(fields);
}

// Adds to `total` instead of setting it, which lets an enclosing structure sum its fields. An
// 11-octet OID and a 2-octet NULL make fields 13, and `total` grows by 15.
Nolix_Result sizeAlgorithmIdentifier(Mode flavour, const Nolix_AlgorithmIdentifier* value, int* total,
                                     Nolix_PKIX_AlgorithmIdentifierPlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&value->algorithm, &fields, &plan->algorithm));
  if (value->parametersPresent == 1) NOLIX_TRY(sizeAny(flavour, &value->parameters, &fields, &plan->parameters));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeAlgorithmIdentifier(const Nolix_AlgorithmIdentifier* value,
                                       const Nolix_PKIX_AlgorithmIdentifierPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&value->algorithm, &plan->algorithm, cursor));
  // Must be the same test as in sizing, as the parameters are counted in the SEQUENCE length and
  // planned only under it.
  if (value->parametersPresent == 1) NOLIX_TRY(Nolix_ASN1_EncodeAnyDER(&value->parameters, &plan->parameters, cursor));
  return Nolix_OK;
}

Nolix_Result decodeTime(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Time* out) {
  return decodeChoice(kTime, mode, pool, input, out);
}

// Validity ::= SEQUENCE { notBefore Time, notAfter Time }

Nolix_Result decodeValidity(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Validity* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  NOLIX_TRY(required(decodeTime(mode, pool, &fields, &out->notBefore)));
  // The two times are told apart by position alone, and their order in time is not compared.
  NOLIX_TRY(required(decodeTime(mode, pool, &fields, &out->notAfter)));
  return expectEnd(fields);
}

Nolix_Result sizeValidity(const Nolix_Validity* value, int* total, Nolix_PKIX_ValidityPlan* plan) {
  int fields = 0;
  NOLIX_TRY(sizeChoice(kTime, value->notBefore, &fields, &plan->notBefore));
  // Two UTCTimes of 15 octets bring fields to 30, and the SEQUENCE then takes 32.
  NOLIX_TRY(sizeChoice(kTime, value->notAfter, &fields, &plan->notAfter));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeValidity(const Nolix_Validity* value, const Nolix_PKIX_ValidityPlan* plan,
                            Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(encodeChoice(kTime, value->notBefore, &plan->notBefore, cursor));
  return encodeChoice(kTime, value->notAfter, &plan->notAfter, cursor);
}

// SubjectPublicKeyInfo ::= SEQUENCE { algorithm AlgorithmIdentifier, subjectPublicKey BIT STRING }

Nolix_Result decodeSubjectPublicKeyInfo(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                        Nolix_SubjectPublicKeyInfo* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  NOLIX_TRY(required(decodeAlgorithmIdentifier(mode, pool, &fields, &out->algorithm)));
  NOLIX_TRY(required(decode<slot::BitString>(mode, pool, &fields, &out->subjectPublicKey)));
  return expectEnd(fields);
}

Nolix_Result sizeSubjectPublicKeyInfo(Mode flavour, const Nolix_SubjectPublicKeyInfo* value, int* total,
                                      Nolix_PKIX_SubjectPublicKeyInfoPlan* plan) {
  int fields = 0;
  NOLIX_TRY(sizeAlgorithmIdentifier(flavour, &value->algorithm, &fields, &plan->algorithm));
  // For a P-256 key the algorithm takes 21 octets and the bit string 68, so fields is 89 and the
  // SEQUENCE 91.
  NOLIX_TRY(Nolix_ASN1_SizeBitStringDER(&value->subjectPublicKey, &fields, &plan->subjectPublicKey));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeSubjectPublicKeyInfo(const Nolix_SubjectPublicKeyInfo* value,
                                        const Nolix_PKIX_SubjectPublicKeyInfoPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(encodeAlgorithmIdentifier(&value->algorithm, &plan->algorithm, cursor));
  return Nolix_ASN1_EncodeBitStringDER(&value->subjectPublicKey, &plan->subjectPublicKey, cursor);
}

// AttributeTypeAndValue ::= SEQUENCE { type OBJECT IDENTIFIER, value ANY }

Nolix_Result decodeAttributeTypeAndValue(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                         Nolix_AttributeTypeAndValue* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->type)));
  // Takes an element of whatever type; whether it suits the attribute type is not looked at here.
  NOLIX_TRY(required(decode<slot::Any>(mode, pool, &fields, &out->value)));
  return expectEnd(fields);
}

Nolix_Result sizeAttributeTypeAndValue(Mode flavour, const Nolix_AttributeTypeAndValue* value, int* total,
                                       Nolix_PKIX_AttributeTypeAndValuePlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&value->type, &fields, &plan->type));
  NOLIX_TRY(sizeAny(flavour, &value->value, &fields, &plan->value));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeAttributeTypeAndValue(const Nolix_AttributeTypeAndValue* value,
                                         const Nolix_PKIX_AttributeTypeAndValuePlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&value->type, &plan->type, cursor));
  return Nolix_ASN1_EncodeAnyDER(&value->value, &plan->value, cursor);
}

Nolix_Result decodeDirectoryString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_DirectoryString* out) {
  return decodeChoice(kDirectoryString, mode, pool, input, out);
}

// Nolix_ErrInvalid for DirectoryStringChoice::None, since no string type, and so no tag, belongs
// to it.
Nolix_Result sizeDirectoryString(const Nolix_DirectoryString* value, int* total, Nolix_ASN1_LengthPlan* plan) {
  return sizeChoice(kDirectoryString, *value, total, plan);
}

Nolix_Result encodeDirectoryString(const Nolix_DirectoryString* value, const Nolix_ASN1_LengthPlan* plan,
                                   Nolix_ByteString* cursor) {
  return encodeChoice(kDirectoryString, *value, plan, cursor);
}

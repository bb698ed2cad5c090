// The small structures that X.509 and CMS share (RFC 5280).
//
// A decoder answers Nolix_ErrAbsent when the structure is not there, so that it can probe an OPTIONAL position.
// Encoders always write definite lengths. In the DER flavour a SET OF is sorted and a pre-encoded element must have
// a DER header; in the BER flavour lists keep their order and such an element is copied as it came.
#pragma once

#include "asn1/decode.h"
#include "asn1/emitter.h"

// AlgorithmIdentifier

struct Nolix_AlgorithmIdentifier {
  // Sized and written by its own OBJECT IDENTIFIER functions, so unlike the parameters it is not
  // held as a pre-encoded element.
  Nolix_ObjectIdentifier algorithm;
  uint8_t parametersPresent;    // encoders look for exactly 1
  Nolix_ByteString parameters;  // the whole element
};

// Lengths worked out by the size function and read back by the encoder. It belongs to one value,
// and must be filled again if that value changes.
struct Nolix_PKIX_AlgorithmIdentifierPlan {
  // `parameters` is filled only when parametersPresent is 1, and the encoder reads it only then.
  Nolix_ASN1_LengthPlan sequence, algorithm, parameters;
};

// On success `input` has moved past the structure, which is how SubjectPublicKeyInfo goes on to
// its next field. Parameters are optional, but a further element after them is an error.
Nolix_Result decodeAlgorithmIdentifier(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                       Nolix_AlgorithmIdentifier* out);
// Adds the size of the whole SEQUENCE to `total`, so the caller must start the sum, usually at 0.
// The flavour matters only to the parameters, which come pre-encoded.
Nolix_Result sizeAlgorithmIdentifier(Mode flavour, const Nolix_AlgorithmIdentifier* value, int* total,
                                     Nolix_PKIX_AlgorithmIdentifierPlan* plan);
// Call it only with a plan that sizeAlgorithmIdentifier filled for this value. It takes no
// flavour, because that was settled in sizing.
Nolix_Result encodeAlgorithmIdentifier(const Nolix_AlgorithmIdentifier* value,
                                       const Nolix_PKIX_AlgorithmIdentifierPlan* plan, Nolix_ByteString* cursor);

// inDER and inBER bind the leading Mode argument, so the public names take the remaining arguments
// only.
inline constexpr auto Nolix_PKIX_DecodeAlgorithmIdentifierDER = inDER<decodeAlgorithmIdentifier>;
inline constexpr auto Nolix_PKIX_DecodeAlgorithmIdentifierBER = inBER<decodeAlgorithmIdentifier>;
inline constexpr auto Nolix_PKIX_SizeAlgorithmIdentifierDER = inDER<sizeAlgorithmIdentifier>;
inline constexpr auto Nolix_PKIX_SizeAlgorithmIdentifierBER = inBER<sizeAlgorithmIdentifier>;
// Both names stand for one function, since the encoder has no Mode to bind.
inline constexpr auto Nolix_PKIX_EncodeAlgorithmIdentifierDER = encodeAlgorithmIdentifier;
inline constexpr auto Nolix_PKIX_EncodeAlgorithmIdentifierBER = encodeAlgorithmIdentifier;

// Sizes and encodes in one call, so that the caller need not keep a plan.
template <Mode flavour>
Nolix_Result emitAlgorithmIdentifier(Emitter* out, const Nolix_AlgorithmIdentifier* value) {
  // The sizer has its Mode bound to `flavour` here, while the encoder goes in as it is.
  return emitPlanned(out, value, InMode<flavour, sizeAlgorithmIdentifier>::call, encodeAlgorithmIdentifier);
}

// CertificateSerialNumber ::= INTEGER

inline constexpr auto Nolix_PKIX_DecodeCertificateSerialNumberDER = Nolix_ASN1_DecodeBigIntegerDER;
// Decoding differs between the flavours, but the size and encode names below share the DER
// functions, as a definite-length INTEGER has the same form in both.
inline constexpr auto Nolix_PKIX_DecodeCertificateSerialNumberBER = Nolix_ASN1_DecodeBigIntegerBER;
inline constexpr auto Nolix_PKIX_SizeCertificateSerialNumberDER = Nolix_ASN1_SizeBigIntegerDER;
inline constexpr auto Nolix_PKIX_SizeCertificateSerialNumberBER = Nolix_ASN1_SizeBigIntegerDER;
inline constexpr auto Nolix_PKIX_EncodeCertificateSerialNumberDER = Nolix_ASN1_EncodeBigIntegerDER;
inline constexpr auto Nolix_PKIX_EncodeCertificateSerialNumberBER = Nolix_ASN1_EncodeBigIntegerDER;

// Time and Validity

enum class TimeChoice : int { UTCTime = 1, GeneralizedTime };

// A CHOICE has no header of its own: the tag of the string that is written follows from `choice`
// alone.
struct Nolix_Time {
  // The number is the position in the table kTime, from 1. A value of 0, as after a failed decode,
  // is refused with Nolix_ErrInvalid in sizing and encoding.
  TimeChoice choice;
  Nolix_ByteString text;  // not validated
};

// The two times may be of different string types, since each carries its own choice.
struct Nolix_Validity {
  Nolix_Time notBefore, notAfter;
};

// One length plan is enough for each time, as the CHOICE adds no header around the string.
struct Nolix_PKIX_ValidityPlan {
  Nolix_ASN1_LengthPlan sequence, notBefore, notAfter;
};

// Gives Nolix_ErrAbsent when the next element is neither of the two time types, and leaves
// `choice` at 0.
Nolix_Result decodeTime(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Time* out);
Nolix_Result decodeValidity(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Validity* out);
// Needs no flavour, because a Validity holds no pre-encoded elements whose header would have to be
// tested.
Nolix_Result sizeValidity(const Nolix_Validity* value, int* total, Nolix_PKIX_ValidityPlan* plan);
Nolix_Result encodeValidity(const Nolix_Validity* value, const Nolix_PKIX_ValidityPlan* plan, Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeValidityDER = inDER<decodeValidity>;
inline constexpr auto Nolix_PKIX_DecodeValidityBER = inBER<decodeValidity>;
// The DER and BER names are the same function here; only the decoders above are split by mode.
inline constexpr auto Nolix_PKIX_SizeValidityDER = sizeValidity;
inline constexpr auto Nolix_PKIX_SizeValidityBER = sizeValidity;
inline constexpr auto Nolix_PKIX_EncodeValidityDER = encodeValidity;
inline constexpr auto Nolix_PKIX_EncodeValidityBER = encodeValidity;

// SubjectPublicKeyInfo

struct Nolix_SubjectPublicKeyInfo {
  // Held by value, so decoding the key fills the nested structure in place.
  Nolix_AlgorithmIdentifier algorithm;
  Nolix_BitString subjectPublicKey;
};

// The nested plan mirrors the nested structure: sizeAlgorithmIdentifier fills it and
// encodeAlgorithmIdentifier reads it.
struct Nolix_PKIX_SubjectPublicKeyInfoPlan {
  Nolix_ASN1_LengthPlan sequence;
  Nolix_PKIX_AlgorithmIdentifierPlan algorithm;
  Nolix_ASN1_LengthPlan subjectPublicKey;
};

// Both fields are required. The bit string is not interpreted by the algorithm, so a key of the
// wrong form still decodes.
Nolix_Result decodeSubjectPublicKeyInfo(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                        Nolix_SubjectPublicKeyInfo* out);
// The flavour is only handed on to the algorithm, whose parameters are the one pre-encoded part.
Nolix_Result sizeSubjectPublicKeyInfo(Mode flavour, const Nolix_SubjectPublicKeyInfo* value, int* total,
                                      Nolix_PKIX_SubjectPublicKeyInfoPlan* plan);
Nolix_Result encodeSubjectPublicKeyInfo(const Nolix_SubjectPublicKeyInfo* value,
                                        const Nolix_PKIX_SubjectPublicKeyInfoPlan* plan, Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeSubjectPublicKeyInfoDER = inDER<decodeSubjectPublicKeyInfo>;
inline constexpr auto Nolix_PKIX_DecodeSubjectPublicKeyInfoBER = inBER<decodeSubjectPublicKeyInfo>;
inline constexpr auto Nolix_PKIX_SizeSubjectPublicKeyInfoDER = inDER<sizeSubjectPublicKeyInfo>;
inline constexpr auto Nolix_PKIX_SizeSubjectPublicKeyInfoBER = inBER<sizeSubjectPublicKeyInfo>;
// The BER name below has the same target, since lengths are definite in both flavours and there is
// no set to sort.
inline constexpr auto Nolix_PKIX_EncodeSubjectPublicKeyInfoDER = encodeSubjectPublicKeyInfo;
inline constexpr auto Nolix_PKIX_EncodeSubjectPublicKeyInfoBER = encodeSubjectPublicKeyInfo;

// Attribute

struct Nolix_Attribute {
  Nolix_ObjectIdentifier type;
  // Null after decoding an empty SET, which is accepted here although an RelativeDistinguishedName
  // without attributes is not.
  Nolix_ByteStringList* values;
};

// Unlike the plans above, this one points to memory that the size function took from the pool, so
// it must not be used after the pool is gone.
struct Nolix_PKIX_AttributePlan {
  Nolix_ASN1_LengthPlan sequence, type, values;
  // One plan for each node of `values`, matched by position, so the list must not be changed or
  // reordered between sizing and encoding.
  Nolix_ASN1_LengthPlan* valuePlans;
};

Nolix_Result decodeAttribute(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Attribute* out);
// Takes a pool because the number of values, and so of plans, is known only from the list.
Nolix_Result sizeAttribute(Mode flavour, Nolix_Pool* pool, const Nolix_Attribute* value, int* total,
                           Nolix_PKIX_AttributePlan* plan);
// The flavour is needed again here, because it decides whether the values are sorted or keep their
// order.
Nolix_Result encodeAttribute(Mode flavour, const Nolix_Attribute* value, const Nolix_PKIX_AttributePlan* plan,
                             Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeAttributeDER = inDER<decodeAttribute>;
inline constexpr auto Nolix_PKIX_DecodeAttributeBER = inBER<decodeAttribute>;
inline constexpr auto Nolix_PKIX_SizeAttributeDER = inDER<sizeAttribute>;
inline constexpr auto Nolix_PKIX_SizeAttributeBER = inBER<sizeAttribute>;
// Bound separately for each flavour, as the same list may be written in a different order.
inline constexpr auto Nolix_PKIX_EncodeAttributeDER = inDER<encodeAttribute>;
inline constexpr auto Nolix_PKIX_EncodeAttributeBER = inBER<encodeAttribute>;

// AttributeTypeAndValue

struct Nolix_AttributeTypeAndValue {
  // Decides how the value is to be read, but the functions here do not connect the two.
  Nolix_ObjectIdentifier type;
  Nolix_ByteString value;  // the whole element
};

// A fixed set of lengths with no pointer, so sizing a single attribute needs no pool.
struct Nolix_PKIX_AttributeTypeAndValuePlan {
  Nolix_ASN1_LengthPlan sequence, type, value;
};

Nolix_Result decodeAttributeTypeAndValue(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input,
                                         Nolix_AttributeTypeAndValue* out);
Nolix_Result sizeAttributeTypeAndValue(Mode flavour, const Nolix_AttributeTypeAndValue* value, int* total,
                                       Nolix_PKIX_AttributeTypeAndValuePlan* plan);
// Writes the value as the element it already is, so a string must have been encoded with its own
// header before.
Nolix_Result encodeAttributeTypeAndValue(const Nolix_AttributeTypeAndValue* value,
                                         const Nolix_PKIX_AttributeTypeAndValuePlan* plan, Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeAttributeTypeAndValueDER = inDER<decodeAttributeTypeAndValue>;
inline constexpr auto Nolix_PKIX_DecodeAttributeTypeAndValueBER = inBER<decodeAttributeTypeAndValue>;
inline constexpr auto Nolix_PKIX_SizeAttributeTypeAndValueDER = inDER<sizeAttributeTypeAndValue>;
inline constexpr auto Nolix_PKIX_SizeAttributeTypeAndValueBER = inBER<sizeAttributeTypeAndValue>;
inline constexpr auto Nolix_PKIX_EncodeAttributeTypeAndValueDER = encodeAttributeTypeAndValue;
inline constexpr auto Nolix_PKIX_EncodeAttributeTypeAndValueBER = encodeAttributeTypeAndValue;

// RelativeDistinguishedName. One without attributes is Nolix_ErrEmptySet to the decoders and the encoders.

struct Nolix_AttributeTypeAndValueNode {
  Nolix_AttributeTypeAndValue attribute;
  // Nodes follow the order in which the attributes were read; null ends the list.
  Nolix_AttributeTypeAndValueNode* next;
};

struct Nolix_PKIX_RDNPlan {
  Nolix_ASN1_LengthPlan set;
  // Matched to the nodes by position, even where DER output is sorted.
  Nolix_PKIX_AttributeTypeAndValuePlan* avaPlans;
};

// A SET that is not there gives Nolix_ErrAbsent, and one that is there but empty gives
// Nolix_ErrEmptySet, so a caller can tell them apart.
Nolix_Result decodeRDN(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_AttributeTypeAndValueNode** head);
// Serves the implicit form as well, since replacing a one-octet tag does not change the size. The
// refusal of an empty list is in the encoders.
Nolix_Result sizeRDN(Mode flavour, Nolix_Pool* pool, const Nolix_AttributeTypeAndValueNode* head, int* total,
                     Nolix_PKIX_RDNPlan* plan);
Nolix_Result encodeRDN(Mode flavour, const Nolix_AttributeTypeAndValueNode* head, const Nolix_PKIX_RDNPlan* plan,
                       Nolix_ByteString* cursor);
// `n` is the context tag number that stands in place of the SET tag. With n = 1 the element begins
// with octet A1 instead of 31.
Nolix_Result decodeImplicitRDN(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                               Nolix_AttributeTypeAndValueNode** head);
// Takes the plan that sizeRDN filled; there is no size function of its own.
Nolix_Result encodeImplicitRDN(Mode flavour, uint8_t n, const Nolix_AttributeTypeAndValueNode* head,
                               const Nolix_PKIX_RDNPlan* plan, Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeRelativeDistinguishedNameDER = inDER<decodeRDN>;
inline constexpr auto Nolix_PKIX_DecodeRelativeDistinguishedNameBER = inBER<decodeRDN>;
inline constexpr auto Nolix_PKIX_SizeRelativeDistinguishedNameDER = inDER<sizeRDN>;
inline constexpr auto Nolix_PKIX_SizeRelativeDistinguishedNameBER = inBER<sizeRDN>;
inline constexpr auto Nolix_PKIX_EncodeRelativeDistinguishedNameDER = inDER<encodeRDN>;
inline constexpr auto Nolix_PKIX_EncodeRelativeDistinguishedNameBER = inBER<encodeRDN>;
inline constexpr auto Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameDER = inDER<decodeImplicitRDN>;
inline constexpr auto Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameBER = inBER<decodeImplicitRDN>;
inline constexpr auto Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameDER = inDER<encodeImplicitRDN>;
inline constexpr auto Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameBER = inBER<encodeImplicitRDN>;

// DirectoryString

enum class DirectoryStringChoice : int { None, Teletex, Printable, BMP, Universal, UTF8 };

struct Nolix_DirectoryString {
  // None is 0, the state of a zeroed structure or a failed decode, and cannot be sized or encoded.
  DirectoryStringChoice choice;
  // Only the content octets, without tag and length. How many make a character depends on
  // `choice`: two for BMP and four for Universal.
  Nolix_ByteString text;
};

Nolix_Result decodeDirectoryString(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_DirectoryString* out);
// A plain length plan is enough, as the CHOICE puts nothing around the string.
Nolix_Result sizeDirectoryString(const Nolix_DirectoryString* value, int* total, Nolix_ASN1_LengthPlan* plan);
Nolix_Result encodeDirectoryString(const Nolix_DirectoryString* value, const Nolix_ASN1_LengthPlan* plan,
                                   Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeDirectoryStringDER = inDER<decodeDirectoryString>;
inline constexpr auto Nolix_PKIX_DecodeDirectoryStringBER = inBER<decodeDirectoryString>;
// One function under both names, since the text is held as plain octets and has no header to test.
inline constexpr auto Nolix_PKIX_SizeDirectoryStringDER = sizeDirectoryString;
inline constexpr auto Nolix_PKIX_SizeDirectoryStringBER = sizeDirectoryString;
inline constexpr auto Nolix_PKIX_EncodeDirectoryStringDER = encodeDirectoryString;
inline constexpr auto Nolix_PKIX_EncodeDirectoryStringBER = encodeDirectoryString;

// SEQUENCE OF ANY

struct Nolix_PKIX_SequenceOfAnyPlan {
  // For the explicit form this one plan covers both headers, the SEQUENCE and the tag around it.
  Nolix_ASN1_LengthPlan sequence;
  // One plan for each list node in the pool, valid only while the list stays as it was when sized.
  Nolix_ASN1_LengthPlan* elementPlans;
};

// An empty SEQUENCE is accepted and gives an empty list.
Nolix_Result decodeSequenceOfAny(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteStringList** head);
Nolix_Result sizeSequenceOfAny(Mode flavour, Nolix_Pool* pool, const Nolix_ByteStringList* head, int* total,
                               Nolix_PKIX_SequenceOfAnyPlan* plan);
// Needs no flavour: a SEQUENCE OF keeps its order in DER too.
Nolix_Result encodeSequenceOfAny(const Nolix_ByteStringList* head, const Nolix_PKIX_SequenceOfAnyPlan* plan,
                                 Nolix_ByteString* cursor);
Nolix_Result decodeImplicitSequenceOfAny(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                         Nolix_ByteStringList** head);
// Uses the plan from sizeSequenceOfAny, because the new tag takes the place of the old one and the
// size stays the same.
Nolix_Result encodeImplicitSequenceOfAny(uint8_t n, const Nolix_ByteStringList* head,
                                         const Nolix_PKIX_SequenceOfAnyPlan* plan, Nolix_ByteString* cursor);
Nolix_Result decodeExplicitSequenceOfAny(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                         Nolix_ByteStringList** head);
// Needed because the explicit tag adds a header. Elements of 3 octets make a SEQUENCE of 5 and an
// explicit element of 7.
Nolix_Result sizeExplicitSequenceOfAny(Mode flavour, Nolix_Pool* pool, const Nolix_ByteStringList* head, int* total,
                                       Nolix_PKIX_SequenceOfAnyPlan* plan);
// The plan must come from sizeExplicitSequenceOfAny; one from sizeSequenceOfAny lacks the outer
// length.
Nolix_Result encodeExplicitSequenceOfAny(uint8_t n, const Nolix_ByteStringList* head,
                                         const Nolix_PKIX_SequenceOfAnyPlan* plan, Nolix_ByteString* cursor);

inline constexpr auto Nolix_PKIX_DecodeSequenceOfAnyDER = inDER<decodeSequenceOfAny>;
inline constexpr auto Nolix_PKIX_DecodeSequenceOfAnyBER = inBER<decodeSequenceOfAny>;
inline constexpr auto Nolix_PKIX_SizeSequenceOfAnyDER = inDER<sizeSequenceOfAny>;
inline constexpr auto Nolix_PKIX_SizeSequenceOfAnyBER = inBER<sizeSequenceOfAny>;
inline constexpr auto Nolix_PKIX_EncodeSequenceOfAnyDER = encodeSequenceOfAny;
inline constexpr auto Nolix_PKIX_EncodeSequenceOfAnyBER = encodeSequenceOfAny;
inline constexpr auto Nolix_PKIX_DecodeImplicitSequenceOfAnyDER = inDER<decodeImplicitSequenceOfAny>;
inline constexpr auto Nolix_PKIX_DecodeImplicitSequenceOfAnyBER = inBER<decodeImplicitSequenceOfAny>;
// There is no implicit size name to go with this; use the plain one.
inline constexpr auto Nolix_PKIX_EncodeImplicitSequenceOfAnyDER = encodeImplicitSequenceOfAny;
inline constexpr auto Nolix_PKIX_EncodeImplicitSequenceOfAnyBER = encodeImplicitSequenceOfAny;
inline constexpr auto Nolix_PKIX_DecodeExplicitSequenceOfAnyDER = inDER<decodeExplicitSequenceOfAny>;
inline constexpr auto Nolix_PKIX_DecodeExplicitSequenceOfAnyBER = inBER<decodeExplicitSequenceOfAny>;
inline constexpr auto Nolix_PKIX_SizeExplicitSequenceOfAnyDER = inDER<sizeExplicitSequenceOfAny>;
inline constexpr auto Nolix_PKIX_SizeExplicitSequenceOfAnyBER = inBER<sizeExplicitSequenceOfAny>;
inline constexpr auto Nolix_PKIX_EncodeExplicitSequenceOfAnyDER = encodeExplicitSequenceOfAny;
inline constexpr auto Nolix_PKIX_EncodeExplicitSequenceOfAnyBER = encodeExplicitSequenceOfAny;

// The codecs of what a SignedData and a SignerInfo are made of (RFC 5652).
//
// Decoders read BER and answer Nolix_ErrCMSStructure for what does not follow the grammar. Encoders write definite
// lengths and keep a SET OF in list order. A size function takes the plans of a list's elements from `scratch`.
#pragma once

#include "structures/cms_values.h"

// CMSVersion, as far as it is supported.
inline constexpr int kHighestCMSVersion = 4;

constexpr bool isCMSVersion(int version) { return version >= 0 && version <= kHighestCMSVersion; }

inline Nolix_Result decodeCMSVersion(Nolix_Pool* pool, Nolix_ByteString* input, int* out) {
  NOLIX_TRY(Nolix_ASN1_DecodeIntegerBER(pool, input, out));
  return isCMSVersion(*out) ? Nolix_OK : Nolix_ErrCMSStructure;
}

template <typename ElementPlan>
struct Nolix_CMS_ListPlan {
  Nolix_ASN1_LengthPlan header;
  ElementPlan* elements;
};

using EncodedSetPlan = Nolix_CMS_ListPlan<Nolix_ASN1_LengthPlan>;
using AlgorithmSetPlan = Nolix_CMS_ListPlan<Nolix_PKIX_AlgorithmIdentifierPlan>;
using AttributeSetPlan = Nolix_CMS_ListPlan<Nolix_PKIX_AttributePlan>;

// A copy of a whole element, which must be a SEQUENCE.
Nolix_Result decodeEncodedSequence(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteString* out);

// Certificates and CRLs. Their decoders answer Nolix_ErrAbsent when the set is not there.

Nolix_Result Nolix_CMS_DecodeCertificateChoicesBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                   Nolix_CMS_CertificateChoices* out);
Nolix_Result Nolix_CMS_DecodeCertificateSetBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                               Nolix_CMS_CertificateChoices** head);
Nolix_Result Nolix_CMS_SizeCertificateSet(Nolix_Pool* scratch, const Nolix_CMS_CertificateChoices* head, int* total,
                                          EncodedSetPlan* plan);
Nolix_Result Nolix_CMS_EncodeCertificateSet(Nolix_Pool* scratch, const Nolix_CMS_CertificateChoices* head,
                                            const EncodedSetPlan* plan, Nolix_ByteString* cursor);

Nolix_Result Nolix_CMS_DecodeRevocationInfoChoicesBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                      Nolix_ByteStringList** head);
Nolix_Result Nolix_CMS_SizeRevocationInfoChoices(Nolix_Pool* scratch, const Nolix_ByteStringList* head, int* total,
                                                 EncodedSetPlan* plan);
Nolix_Result Nolix_CMS_EncodeRevocationInfoChoices(Nolix_Pool* scratch, const Nolix_ByteStringList* head,
                                                   const EncodedSetPlan* plan, Nolix_ByteString* cursor);

// DigestAlgorithmIdentifiers

Nolix_Result Nolix_CMS_DecodeDigestAlgorithmIdentifiersBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                           Nolix_CMS_AlgorithmIdentifierNode** head);
Nolix_Result Nolix_CMS_SizeDigestAlgorithmIdentifiers(Nolix_Pool* scratch,
                                                      const Nolix_CMS_AlgorithmIdentifierNode* head, int* total,
                                                      AlgorithmSetPlan* plan);
Nolix_Result Nolix_CMS_EncodeDigestAlgorithmIdentifiers(Nolix_Pool* scratch,
                                                        const Nolix_CMS_AlgorithmIdentifierNode* head,
                                                        const AlgorithmSetPlan* plan, Nolix_ByteString* cursor);

// SignerInfos, each of which stays encoded.

Nolix_Result Nolix_CMS_DecodeSignerInfosBER(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteStringList** head);
Nolix_Result Nolix_CMS_SizeSignerInfos(Nolix_Pool* scratch, const Nolix_ByteStringList* head, int* total,
                                       EncodedSetPlan* plan);
Nolix_Result Nolix_CMS_EncodeSignerInfos(Nolix_Pool* scratch, const Nolix_ByteStringList* head,
                                         const EncodedSetPlan* plan, Nolix_ByteString* cursor);

// Attributes. The decoders are given the contents of the set, which the caller has opened.

inline constexpr uint8_t kSignedAttrsTag = 0;
inline constexpr uint8_t kUnsignedAttrsTag = 1;

Nolix_Result decodeAttributes(Nolix_Pool* pool, Nolix_ByteString* contents, Nolix_CMS_AttributeNode** head);
inline constexpr auto Nolix_CMS_DecodeSignedAttributesBER = decodeAttributes;
inline constexpr auto Nolix_CMS_DecodeUnsignedAttributesBER = decodeAttributes;

Nolix_Result Nolix_CMS_SizeUnsignedAttributes(Nolix_Pool* scratch, const Nolix_CMS_AttributeNode* head, int* total,
                                              AttributeSetPlan* plan);
Nolix_Result Nolix_CMS_EncodeUnsignedAttributes(Nolix_Pool* scratch, const Nolix_CMS_AttributeNode* head,
                                                const AttributeSetPlan* plan, Nolix_ByteString* cursor);

// What a signature covers (section 5.4), in a block of the pool: a universal SET, sorted, and so are the values.
Nolix_Result encodeSignedAttributes(Nolix_Pool* pool, const Nolix_CMS_AttributeNode* head, Nolix_ByteString* out);

// SignerIdentifier

struct Nolix_CMS_SignerIdentifierPlan {
  Nolix_ASN1_LengthPlan outer;  // the SEQUENCE, or the key identifier
  Nolix_ASN1_LengthPlan issuer, serialNumber;
};

Nolix_Result Nolix_CMS_DecodeSignerIdentifierBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                 Nolix_CMS_SignerIdentifier* out);
Nolix_Result Nolix_CMS_SizeSignerIdentifier(const Nolix_CMS_SignerIdentifier* value, int* total,
                                            Nolix_CMS_SignerIdentifierPlan* plan);
Nolix_Result Nolix_CMS_EncodeSignerIdentifier(const Nolix_CMS_SignerIdentifier* value,
                                              const Nolix_CMS_SignerIdentifierPlan* plan, Nolix_ByteString* cursor);

// The codecs of what an EnvelopedData is made of (RFC 5652 section 6). The rules of cms_components.h hold here too.
#pragma once

#include "structures/cms_components.h"

// OriginatorInfo. The decoder takes the record from the pool, and answers Nolix_ErrAbsent when it is not there.

struct Nolix_CMS_OriginatorInfo {
  Nolix_CMS_CertificateChoices* certs;
  uint8_t certsPresent;
  Nolix_ByteStringList* crls;
  uint8_t crlsPresent;
};

struct Nolix_CMS_OriginatorInfoPlan {
  Nolix_ASN1_LengthPlan sequence;
  EncodedSetPlan certs, crls;
};

Nolix_Result Nolix_CMS_DecodeOriginatorInfoBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                               Nolix_CMS_OriginatorInfo** out);
Nolix_Result Nolix_CMS_SizeOriginatorInfo(Nolix_Pool* scratch, const Nolix_CMS_OriginatorInfo* value, int* total,
                                          Nolix_CMS_OriginatorInfoPlan* plan);
Nolix_Result Nolix_CMS_EncodeOriginatorInfo(Nolix_Pool* scratch, const Nolix_CMS_OriginatorInfo* value,
                                            const Nolix_CMS_OriginatorInfoPlan* plan, Nolix_ByteString* cursor);

// RecipientInfos, each of which stays encoded.

Nolix_Result Nolix_CMS_DecodeRecipientInfosBER(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteStringList** head);
Nolix_Result Nolix_CMS_SizeRecipientInfos(Nolix_Pool* scratch, const Nolix_ByteStringList* head, int* total,
                                          EncodedSetPlan* plan);
inline constexpr auto Nolix_CMS_EncodeRecipientInfos = Nolix_CMS_EncodeSignerInfos;

// RecipientIdentifier has the definition of SignerIdentifier.

inline constexpr auto Nolix_CMS_DecodeRecipientIdentifierBER = Nolix_CMS_DecodeSignerIdentifierBER;
inline constexpr auto Nolix_CMS_SizeRecipientIdentifier = Nolix_CMS_SizeSignerIdentifier;
inline constexpr auto Nolix_CMS_EncodeRecipientIdentifier = Nolix_CMS_EncodeSignerIdentifier;

// EncryptedContentInfo. The decoder answers Nolix_ErrAbsent for a missing component as well.

struct Nolix_CMS_EncryptedContentInfo {
  Nolix_ObjectIdentifier contentType;
  Nolix_AlgorithmIdentifier contentEncryptionAlgorithm;
  uint8_t encryptedContentPresent;
  Nolix_ByteString encryptedContent;
};

struct Nolix_CMS_EncryptedContentInfoPlan {
  Nolix_ASN1_LengthPlan sequence, contentType;
  Nolix_PKIX_AlgorithmIdentifierPlan contentEncryptionAlgorithm;
  Nolix_ASN1_LengthPlan encryptedContent;
};

Nolix_Result Nolix_CMS_DecodeEncryptedContentInfoBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                     Nolix_CMS_EncryptedContentInfo* out);
Nolix_Result Nolix_CMS_SizeEncryptedContentInfo(const Nolix_CMS_EncryptedContentInfo* value, int* total,
                                                Nolix_CMS_EncryptedContentInfoPlan* plan);
Nolix_Result Nolix_CMS_EncodeEncryptedContentInfo(const Nolix_CMS_EncryptedContentInfo* value,
                                                  const Nolix_CMS_EncryptedContentInfoPlan* plan,
                                                  Nolix_ByteString* cursor);

// unprotectedAttrs [1] IMPLICIT SET SIZE (1..MAX) OF Attribute

inline constexpr auto Nolix_CMS_DecodeUnprotectedAttributesBER = decodeAttributes;
inline constexpr auto Nolix_CMS_SizeUnprotectedAttributes = Nolix_CMS_SizeUnsignedAttributes;
inline constexpr auto Nolix_CMS_EncodeUnprotectedAttributes = Nolix_CMS_EncodeUnsignedAttributes;

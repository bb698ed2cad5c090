/*
 * Reads, measures and writes the parts of an EnvelopedData. A decoder takes its component off the
 * front of the input. To encode, the size function adds the component's octets to a running total
 * and fills a plan, and the encoder then writes the headers from that plan, so the value must not
 * change between the two. Presence flags decide in both passes whether an optional field counts.
 * The sets inside are left to the codecs shared with SignedData.
 */
#include "structures/cms_enveloped.h"

#include "asn1/grammar.h"

namespace {

constexpr uint8_t kOriginatorInfoTag = 0;
constexpr uint8_t kEncryptedContentTag = 0;

}  // namespace

// originatorInfo [0] IMPLICIT SEQUENCE {
//   certs [0] IMPLICIT CertificateSet OPTIONAL,
//   crls [1] IMPLICIT RevocationInfoChoices OPTIONAL }

Nolix_Result Nolix_CMS_DecodeOriginatorInfoBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                               Nolix_CMS_OriginatorInfo** out) {
  Nolix_ByteString fields;
  Nolix_CMS_OriginatorInfo value{};
  // A missing [0] ends the call here with Nolix_ErrAbsent, which the caller may take for an absent
  // option.
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSequenceBER(pool, kOriginatorInfoTag, input, &fields));
  // An empty set gives a null list with its flag at 1, so the flag and not the pointer tells
  // whether the set was there. The order is fixed: certificates that follow the CRLs are left over
  // and fail at expectEnd.
  NOLIX_TRY(optional(Nolix_CMS_DecodeCertificateSetBER(pool, &fields, &value.certs), &value.certsPresent));
  NOLIX_TRY(optional(Nolix_CMS_DecodeRevocationInfoChoicesBER(pool, &fields, &value.crls), &value.crlsPresent));
  NOLIX_TRY(expectEnd(fields, Nolix_ErrCMSStructure));
  // The record is built on the stack and goes to the pool only once all of it has been accepted.
  return duplicate(pool, value, out);
}

// A plan whose flag is not 1 stays unfilled, so the encoder must test the same flags. With neither
// set present `fields` is 0 and the element is still two octets, a tag and a zero length.
Nolix_Result Nolix_CMS_SizeOriginatorInfo(Nolix_Pool* scratch, const Nolix_CMS_OriginatorInfo* value, int* total,
                                          Nolix_CMS_OriginatorInfoPlan* plan) {
  int fields = 0;
  if (value->certsPresent == 1) NOLIX_TRY(Nolix_CMS_SizeCertificateSet(scratch, value->certs, &fields, &plan->certs));
  if (value->crlsPresent == 1) {
    NOLIX_TRY(Nolix_CMS_SizeRevocationInfoChoices(scratch, value->crls, &fields, &plan->crls));
  }
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result Nolix_CMS_EncodeOriginatorInfo(Nolix_Pool* scratch, const Nolix_CMS_OriginatorInfo* value,
                                            const Nolix_CMS_OriginatorInfoPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeImplicitSequenceDER(kOriginatorInfoTag, &plan->sequence, cursor));
  if (value->certsPresent == 1) NOLIX_TRY(Nolix_CMS_EncodeCertificateSet(scratch, value->certs, &plan->certs, cursor));
  if (value->crlsPresent == 1) {
    NOLIX_TRY(Nolix_CMS_EncodeRevocationInfoChoices(scratch, value->crls, &plan->crls, cursor));
  }
  return Nolix_OK;
}

// RecipientInfos ::= SET SIZE (1..MAX) OF RecipientInfo

Nolix_Result Nolix_CMS_DecodeRecipientInfosBER(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteStringList** head) {
  // A SET OF whole SEQUENCEs is read just as for SignerInfos, but that decoder accepts an empty
  // set, which the grammar forbids here.
  NOLIX_TRY(Nolix_CMS_DecodeSignerInfosBER(pool, input, head));
  return *head ? Nolix_OK : Nolix_ErrCMSStructure;
}

// The encoder is the one for SignerInfos and has no such check, so an empty list is refused at
// this point.
Nolix_Result Nolix_CMS_SizeRecipientInfos(Nolix_Pool* scratch, const Nolix_ByteStringList* head, int* total,
                                          EncodedSetPlan* plan) {
  return head ? Nolix_CMS_SizeSignerInfos(scratch, head, total, plan) : Nolix_ErrInvalid;
}

// EncryptedContentInfo ::= SEQUENCE {
//   contentType OBJECT IDENTIFIER,
//   contentEncryptionAlgorithm AlgorithmIdentifier,
//   encryptedContent [0] IMPLICIT OCTET STRING OPTIONAL }

Nolix_Result Nolix_CMS_DecodeEncryptedContentInfoBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                     Nolix_CMS_EncryptedContentInfo* out) {
  Nolix_ByteString fields;
  // If this fails, the caller's record is untouched. It is cleared right after, and a later
  // failure leaves it partly filled.
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  *out = {};
  NOLIX_TRY(Nolix_ASN1_DecodeObjectIdentifierBER(pool, &fields, &out->contentType));
  NOLIX_TRY(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->contentEncryptionAlgorithm));
  // The flag keeps content that is left out apart from content that is present with no octets.
  NOLIX_TRY(
      optional(Nolix_ASN1_DecodeImplicitOctetStringBER(pool, kEncryptedContentTag, &fields, &out->encryptedContent),
               &out->encryptedContentPresent));
  return expectEnd(fields, Nolix_ErrCMSStructure);
}

Nolix_Result Nolix_CMS_SizeEncryptedContentInfo(const Nolix_CMS_EncryptedContentInfo* value, int* total,
                                                Nolix_CMS_EncryptedContentInfoPlan* plan) {
  // The names bind by position, so they must follow the order of the fields in the struct, here
  // and in the encoder.
  const auto& [type, algorithm, contentPresent, content] = *value;
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&type, &fields, &plan->contentType));
  NOLIX_TRY(Nolix_PKIX_SizeAlgorithmIdentifierBER(&algorithm, &fields, &plan->contentEncryptionAlgorithm));
  // Sized as a plain OCTET STRING although it is written under [0]. Either tag takes one octet, so
  // 16 octets of content make 18 both ways.
  if (contentPresent == 1) NOLIX_TRY(Nolix_ASN1_SizeOctetStringDER(&content, &fields, &plan->encryptedContent));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result Nolix_CMS_EncodeEncryptedContentInfo(const Nolix_CMS_EncryptedContentInfo* value,
                                                  const Nolix_CMS_EncryptedContentInfoPlan* plan,
                                                  Nolix_ByteString* cursor) {
  const auto& [type, algorithm, contentPresent, content] = *value;
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&type, &plan->contentType, cursor));
  NOLIX_TRY(Nolix_PKIX_EncodeAlgorithmIdentifierBER(&algorithm, &plan->contentEncryptionAlgorithm, cursor));
  // Without content its plan was never filled, so nothing may be written from it.
  if (contentPresent != 1) return Nolix_OK;
  return Nolix_ASN1_EncodeImplicitOctetStringDER(kEncryptedContentTag, &content, &plan->encryptedContent, cursor);
}

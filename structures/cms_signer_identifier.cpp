// SignerIdentifier ::= CHOICE {
//   issuerAndSerialNumber SEQUENCE { issuer Name, serialNumber INTEGER },
//   subjectKeyIdentifier [0] IMPLICIT OCTET STRING }
#include "asn1/grammar.h"
#include "structures/cms_components.h"

namespace {

constexpr uint8_t kKeyIdentifierTag = 0;

Nolix_Result decodeIssuerAndSerialNumber(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_CMS_SignerIdentifier* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  // The issuer is kept in its encoded form and not taken apart. The member first serves both
  // alternatives: the encoded issuer here, the bare key identifier octets in the other one, with
  // choice telling which.
  NOLIX_TRY(decodeEncodedSequence(pool, &fields, &out->first));
  NOLIX_TRY(Nolix_ASN1_DecodeBigIntegerBER(pool, &fields, &out->serialNumber));
  out->choice = SignerChoice::IssuerAndSerialNumber;
  return expectEnd(fields, Nolix_ErrCMSStructure);
}

Nolix_Result decodeKeyIdentifier(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_CMS_SignerIdentifier* out) {
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitOctetStringBER(pool, kKeyIdentifierTag, input, &out->first));
  out->choice = SignerChoice::SubjectKeyIdentifier;
  return Nolix_OK;
}

}  // namespace

Nolix_Result Nolix_CMS_DecodeSignerIdentifierBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                 Nolix_CMS_SignerIdentifier* out) {
  *out = {};
  // The first tag decides. A leading 0x30 means issuer and serial number; everything else is tried
  // as [0], so an unknown tag fails there and required reports it as Nolix_ErrCMSStructure.
  const auto decodeAlternative = startsWith(*input, tag::Sequence) ? decodeIssuerAndSerialNumber : decodeKeyIdentifier;
  return required(decodeAlternative(pool, input, out), Nolix_ErrCMSStructure);
}

Nolix_Result Nolix_CMS_SizeSignerIdentifier(const Nolix_CMS_SignerIdentifier* value, int* total,
                                            Nolix_CMS_SignerIdentifierPlan* plan) {
  if (value->choice == SignerChoice::SubjectKeyIdentifier) {
    // The implicit [0] replaces the OCTET STRING tag and is one octet as well, so the plain size
    // fits: a key identifier of 20 octets takes 22.
    return Nolix_ASN1_SizeOctetStringDER(&value->first, total, &plan->outer);
  }
  // A choice that is neither alternative is refused here, before a plan is made for it.
  NOLIX_TRY(validIf(value->choice == SignerChoice::IssuerAndSerialNumber));
  int fields = 0;
  // The issuer is already a complete element, so it is counted as it stands and gets no further
  // header.
  NOLIX_TRY(Nolix_ASN1_SizeAnyBER(&value->first, &fields, &plan->issuer));
  NOLIX_TRY(Nolix_ASN1_SizeBigIntegerDER(&value->serialNumber, &fields, &plan->serialNumber));
  return sizeAround(fields, total, &plan->outer);
}

Nolix_Result Nolix_CMS_EncodeSignerIdentifier(const Nolix_CMS_SignerIdentifier* value,
                                              const Nolix_CMS_SignerIdentifierPlan* plan, Nolix_ByteString* cursor) {
  if (value->choice == SignerChoice::SubjectKeyIdentifier) {
    return Nolix_ASN1_EncodeImplicitOctetStringDER(kKeyIdentifierTag, &value->first, &plan->outer, cursor);
  }
  NOLIX_TRY(validIf(value->choice == SignerChoice::IssuerAndSerialNumber));
  // The outer plan is the SEQUENCE length in this branch but the octet string length in the one
  // above, so value and plan must belong together.
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->outer, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeAnyDER(&value->first, &plan->issuer, cursor));
  return Nolix_ASN1_EncodeBigIntegerDER(&value->serialNumber, &plan->serialNumber, cursor);
}

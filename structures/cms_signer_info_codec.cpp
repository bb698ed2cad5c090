// SignerInfo ::= SEQUENCE {
//   version CMSVersion,
//   sid SignerIdentifier,
//   digestAlgorithm AlgorithmIdentifier,
//   signedAttrs [0] IMPLICIT SignedAttributes OPTIONAL,
//   signatureAlgorithm AlgorithmIdentifier,
//   signature OCTET STRING,
//   unsignedAttrs [1] IMPLICIT UnsignedAttributes OPTIONAL }
#include "asn1/grammar.h"
#include "structures/cms_components.h"
#include "structures/cms_signer_info.h"

namespace {

using Object = Nolix_CMS_SignerInfoObject;
using Value = Nolix_CMS_SignerInfoValue;

struct SignerInfoPlan {
  Nolix_ASN1_LengthPlan sequence, version, signedAttrs, signature;
  Nolix_CMS_SignerIdentifierPlan sid;
  Nolix_PKIX_AlgorithmIdentifierPlan digestAlgorithm, signatureAlgorithm;
  AttributeSetPlan unsignedAttrs;
};

Nolix_Result decodeTaggedAttributes(Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                    Nolix_CMS_AttributeNode** head) {
  Nolix_ByteString contents;
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSetBER(pool, n, input, &contents));
  return decodeAttributes(pool, &contents, head);
}

// Answers Nolix_ErrAbsent for whichever component is missing.
Nolix_Result decodeSignerInfo(Nolix_Pool* pool, Nolix_ByteString* input, Value* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  NOLIX_TRY(decodeCMSVersion(pool, &fields, &out->version));
  NOLIX_TRY(Nolix_CMS_DecodeSignerIdentifierBER(pool, &fields, &out->sid));
  NOLIX_TRY(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->digestAlgorithm));
  NOLIX_TRY(
      optional(decodeTaggedAttributes(pool, kSignedAttrsTag, &fields, &out->signedAttrs), &out->signedAttrsPresent));
  NOLIX_TRY(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->signatureAlgorithm));
  NOLIX_TRY(Nolix_ASN1_DecodeOctetStringBER(pool, &fields, &out->signature));
  NOLIX_TRY(optional(decodeTaggedAttributes(pool, kUnsignedAttrsTag, &fields, &out->unsignedAttrs),
                     &out->unsignedAttrsPresent));
  return expectEnd(fields, Nolix_ErrCMSStructure);
}

// The cache serves the stored value alone; the attributes of any other are encoded into the scratch pool.
Nolix_Result signedAttrsOf(Object* object, Nolix_Pool* scratch, const Value* value, Nolix_ByteString* out) {
  NOLIX_TRY(validIf(value->signedAttrs));
  if (value != &object->value) return encodeSignedAttributes(scratch, value->signedAttrs, out);
  if (object->cacheValid != 1) NOLIX_TRY(Nolix_CMS_BuildSignedAttrsCache(object, value->signedAttrs));
  return answerWith(object->signedAttrsCache, out);
}

Nolix_Result sizeSignerInfo(Nolix_Pool* scratch, const Value* value, const Nolix_ByteString* signedAttrs, int* total,
                            SignerInfoPlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeIntegerDER(value->version, &fields, &plan->version));
  NOLIX_TRY(Nolix_CMS_SizeSignerIdentifier(&value->sid, &fields, &plan->sid));
  NOLIX_TRY(Nolix_PKIX_SizeAlgorithmIdentifierBER(&value->digestAlgorithm, &fields, &plan->digestAlgorithm));
  if (value->signedAttrsPresent == 1) NOLIX_TRY(Nolix_ASN1_SizeAnyDER(signedAttrs, &fields, &plan->signedAttrs));
  NOLIX_TRY(Nolix_PKIX_SizeAlgorithmIdentifierBER(&value->signatureAlgorithm, &fields, &plan->signatureAlgorithm));
  NOLIX_TRY(Nolix_ASN1_SizeOctetStringDER(&value->signature, &fields, &plan->signature));
  if (value->unsignedAttrsPresent == 1) {
    NOLIX_TRY(Nolix_CMS_SizeUnsignedAttributes(scratch, value->unsignedAttrs, &fields, &plan->unsignedAttrs));
  }
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeSignerInfo(Nolix_Pool* scratch, const Value* value, const Nolix_ByteString* signedAttrs,
                              const SignerInfoPlan* plan, Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeIntegerDER(value->version, &plan->version, cursor));
  NOLIX_TRY(Nolix_CMS_EncodeSignerIdentifier(&value->sid, &plan->sid, cursor));
  NOLIX_TRY(Nolix_PKIX_EncodeAlgorithmIdentifierBER(&value->digestAlgorithm, &plan->digestAlgorithm, cursor));
  if (value->signedAttrsPresent == 1) {
    NOLIX_TRY(Nolix_ASN1_EncodeImplicitAnyDER(kSignedAttrsTag, signedAttrs, &plan->signedAttrs, cursor));
  }
  NOLIX_TRY(Nolix_PKIX_EncodeAlgorithmIdentifierBER(&value->signatureAlgorithm, &plan->signatureAlgorithm, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeOctetStringDER(&value->signature, &plan->signature, cursor));
  if (value->unsignedAttrsPresent != 1) return Nolix_OK;
  return Nolix_CMS_EncodeUnsignedAttributes(scratch, value->unsignedAttrs, &plan->unsignedAttrs, cursor);
}

}  // namespace

Nolix_Result Nolix_CMS_DecodeSignerInfoBER(Nolix_Pool* pool, Nolix_ByteString input, Value* out) {
  *out = {};
  NOLIX_TRY(required(decodeSignerInfo(pool, &input, out), Nolix_ErrCMSStructure));
  return expectEnd(input, Nolix_ErrCMSStructure);
}

Nolix_Result Nolix_CMS_BuildSignedAttrsCache(Object* object, const Nolix_CMS_AttributeNode* head) {
  const Nolix_Result status = renewEncoding(object, &object->signedAttrsCache, [&](Nolix_ByteString* encoding) {
    return encodeSignedAttributes(object->encodePool, head, encoding);
  });
  object->cacheValid = status == Nolix_OK && head == object->value.signedAttrs;
  return status;
}

Nolix_Result Nolix_CMS_EncodeSignerInfo(Object* object, const Value* value, Nolix_ByteString* out) {
  NOLIX_TRY(validIf(isCMSVersion(value->version)));
  return withScratchPool([&](Nolix_Pool* scratch) {
    Nolix_ByteString signedAttrs{};
    if (value->signedAttrsPresent == 1) NOLIX_TRY(signedAttrsOf(object, scratch, value, &signedAttrs));
    SignerInfoPlan plan;
    int total = 0;
    NOLIX_TRY(sizeSignerInfo(scratch, value, &signedAttrs, &total, &plan));
    return writeEncoding(object->encodePool, total, out, [&](Nolix_ByteString* cursor) {
      return encodeSignerInfo(scratch, value, &signedAttrs, &plan, cursor);
    });
  });
}

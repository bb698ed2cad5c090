/*
 * Reads a SignedData from BER into a value of linked lists and writes such a value as DER.
 * Decoding takes the fields in their ASN.1 order, each step consuming its part of the remaining
 * octets. Encoding goes over the value twice: a size pass adds up the total and records each
 * length in a plan, then a write pass follows the plan through a buffer of that total. Both passes
 * must take the same branches, so the value may not change between them. One entry point writes
 * the bare SignedData to the object's encode pool, the other puts a ContentInfo around it and
 * writes to a pool of the caller's.
 */
#include "asn1/grammar.h"
#include "structures/cms_components.h"
#include "structures/cms_content_info.h"
#include "structures/cms_signed_data.h"

namespace {

using EncapContentInfo = Nolix_CMS_EncapsulatedContentInfo;
using Value = Nolix_CMS_SignedDataValue;

constexpr uint8_t kEContentTag = 0;

// The eContent plan is filled only when content is present, so the write pass must make the same
// test before reading it.
struct EncapContentInfoPlan {
  Nolix_ASN1_LengthPlan sequence, eContentType, eContent;
};

// The plans for certificates and crls stay unfilled when those fields are absent. The write pass
// may read them only under the same presence test as the size pass.
struct SignedDataPlan {
  Nolix_ASN1_LengthPlan sequence, version;
  AlgorithmSetPlan digestAlgorithms;
  EncapContentInfoPlan encapContentInfo;
  EncodedSetPlan certificates, crls, signerInfos;
};

// EncapsulatedContentInfo ::= SEQUENCE { eContentType OBJECT IDENTIFIER, eContent [0] EXPLICIT OCTET STRING OPTIONAL }

Nolix_Result decodeEncapContentInfo(Nolix_Pool* pool, Nolix_ByteString* input, EncapContentInfo* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierBER(pool, &fields, &out->eContentType)));
  // A missing eContent is no error, as a detached signature has none. The outcome is recorded in
  // eContentPresent.
  NOLIX_TRY(optional(Nolix_ASN1_DecodeExplicitOctetStringBER(pool, kEContentTag, &fields, &out->eContent),
                     &out->eContentPresent));
  // Anything left inside the SEQUENCE after the two known fields makes the structure invalid.
  return expectEnd(fields, Nolix_ErrCMSStructure);
}

// Adds the whole element to total, so siblings can be sized one after another into one sum. With a
// type of 9 content octets (11 encoded) and content of 5 (7 as OCTET STRING, 9 inside the explicit
// tag), fields is 20 and total grows by 22.
Nolix_Result sizeEncapContentInfo(const EncapContentInfo* value, int* total, EncapContentInfoPlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&value->eContentType, &fields, &plan->eContentType));
  if (value->eContentPresent == 1) {
    NOLIX_TRY(Nolix_ASN1_SizeExplicitOctetStringDER(&value->eContent, &fields, &plan->eContent));
  }
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeEncapContentInfo(const EncapContentInfo* value, const EncapContentInfoPlan* plan,
                                    Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&value->eContentType, &plan->eContentType, cursor));
  // The SEQUENCE length already written was computed without eContent in this case, so nothing may
  // follow the type.
  if (value->eContentPresent != 1) return Nolix_OK;
  return Nolix_ASN1_EncodeExplicitOctetStringDER(kEContentTag, &value->eContent, &plan->eContent, cursor);
}

// SignedData ::= SEQUENCE {
//   version CMSVersion,
//   digestAlgorithms DigestAlgorithmIdentifiers,
//   encapContentInfo EncapsulatedContentInfo,
//   certificates [0] IMPLICIT CertificateSet OPTIONAL,
//   crls [1] IMPLICIT RevocationInfoChoices OPTIONAL,
//   signerInfos SignerInfos }

Nolix_Result decodeSignedData(Nolix_Pool* pool, Nolix_ByteString* input, Value* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  NOLIX_TRY(required(decodeCMSVersion(pool, &fields, &out->version)));
  NOLIX_TRY(Nolix_CMS_DecodeDigestAlgorithmIdentifiersBER(pool, &fields, &out->digestAlgorithms));
  NOLIX_TRY(required(decodeEncapContentInfo(pool, &fields, &out->encapContentInfo)));
  // Certificates must be tried before CRLs, as in the ASN.1 order. If the input holds only CRLs,
  // this step finds no [0], leaves the octets where they are, and the next step reads the [1].
  NOLIX_TRY(optional(Nolix_CMS_DecodeCertificateSetBER(pool, &fields, &out->certificates), &out->certificatesPresent));
  NOLIX_TRY(optional(Nolix_CMS_DecodeRevocationInfoChoicesBER(pool, &fields, &out->crls), &out->crlsPresent));
  NOLIX_TRY(Nolix_CMS_DecodeSignerInfosBER(pool, &fields, &out->signerInfos));
  return expectEnd(fields, Nolix_ErrCMSStructure);
}

Nolix_Result sizeSignedData(Nolix_Pool* scratch, const Value* value, int* total, SignedDataPlan* plan) {
  int fields = 0;
  // The version is checked in the size pass, so an invalid one is refused before any output is
  // written.
  NOLIX_TRY(validIf(isCMSVersion(value->version)));
  NOLIX_TRY(Nolix_ASN1_SizeIntegerDER(value->version, &fields, &plan->version));
  NOLIX_TRY(
      Nolix_CMS_SizeDigestAlgorithmIdentifiers(scratch, value->digestAlgorithms, &fields, &plan->digestAlgorithms));
  NOLIX_TRY(sizeEncapContentInfo(&value->encapContentInfo, &fields, &plan->encapContentInfo));
  if (value->certificatesPresent == 1) {
    NOLIX_TRY(Nolix_CMS_SizeCertificateSet(scratch, value->certificates, &fields, &plan->certificates));
  }
  if (value->crlsPresent == 1) {
    NOLIX_TRY(Nolix_CMS_SizeRevocationInfoChoices(scratch, value->crls, &fields, &plan->crls));
  }
  NOLIX_TRY(Nolix_CMS_SizeSignerInfos(scratch, value->signerInfos, &fields, &plan->signerInfos));
  return sizeAround(fields, total, &plan->sequence);
}

// The plan must come from sizeSignedData for this same value, and the scratch pool must still be
// alive.
Nolix_Result encodeSignedData(Nolix_Pool* scratch, const Value* value, const SignedDataPlan* plan,
                              Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeIntegerDER(value->version, &plan->version, cursor));
  NOLIX_TRY(
      Nolix_CMS_EncodeDigestAlgorithmIdentifiers(scratch, value->digestAlgorithms, &plan->digestAlgorithms, cursor));
  NOLIX_TRY(encodeEncapContentInfo(&value->encapContentInfo, &plan->encapContentInfo, cursor));
  if (value->certificatesPresent == 1) {
    NOLIX_TRY(Nolix_CMS_EncodeCertificateSet(scratch, value->certificates, &plan->certificates, cursor));
  }
  if (value->crlsPresent == 1) {
    NOLIX_TRY(Nolix_CMS_EncodeRevocationInfoChoices(scratch, value->crls, &plan->crls, cursor));
  }
  return Nolix_CMS_EncodeSignerInfos(scratch, value->signerInfos, &plan->signerInfos, cursor);
}

// The plans live in a scratch pool, whose shortage is the encoding's failure and not the caller's.
Nolix_Result encodingFailure(Nolix_Result status) { return status == Nolix_ErrNoMemory ? Nolix_ErrInvalid : status; }

}  // namespace

Nolix_Result Nolix_CMS_DecodeSignedDataBER(Nolix_Pool* pool, Nolix_ByteString input, Value* out) {
  *out = {};
  // The input was passed by value, so only the local copy advances. What remains in it is tested
  // next, which refuses octets behind the SignedData.
  NOLIX_TRY(required(decodeSignedData(pool, &input, out)));
  return expectEnd(input, Nolix_ErrCMSStructure);
}

Nolix_Result Nolix_CMS_EncodeSignedData(Nolix_CMS_SignedDataObject* object, const Value* value, Nolix_ByteString* out) {
  // Writing happens inside this callback because the plans need the scratch pool until the last
  // octet is written. The output itself goes to the object's encode pool and outlives the scratch
  // pool.
  return withScratchPool([&](Nolix_Pool* scratch) {
    SignedDataPlan plan;
    int total = 0;
    NOLIX_TRY(sizeSignedData(scratch, value, &total, &plan));
    return writeEncoding(object->encodePool, total, out,
                         [&](Nolix_ByteString* cursor) { return encodeSignedData(scratch, value, &plan, cursor); });
  });
}

Nolix_Result encodeInContentInfo(Nolix_Pool* pool, const Value* value, Nolix_ByteString* out) {
  Nolix_Pool* scratch;
  // Only failures around the scratch pool are translated. The status of writeEncoding passes
  // unchanged, since it allocates from the caller's pool.
  NOLIX_TRY(encodingFailure(Nolix_Pool_Create(&scratch)));
  // Declared only after the pool exists, and it then releases the pool on every return path below.
  Defer release{[&] { Nolix_Pool_Destroy(scratch); }};
  SignedDataPlan plan;
  Nolix_CMS_ContentInfoPlan outerPlan;
  int content = 0;
  int total = 0;
  // Here content is the full size of the SignedData with its own header. For 100 octets the
  // explicit tag makes 102, the content type adds 11, and the outer header brings total to 115.
  NOLIX_TRY(encodingFailure(sizeSignedData(scratch, value, &content, &plan)));
  NOLIX_TRY(sizeContentInfo(&kIdSignedData, content, &total, &outerPlan));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    // The wrapper comes before the content and needs nothing after it, because DER lengths are
    // definite. That is what lets one pass write both layers without a copy.
    NOLIX_TRY(beginContentInfo(&kIdSignedData, &outerPlan, cursor));
    return encodeSignedData(scratch, value, &plan, cursor);
  });
}

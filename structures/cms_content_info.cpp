// ContentInfo ::= SEQUENCE { contentType OBJECT IDENTIFIER, content [0] EXPLICIT ANY }
#include "structures/cms_content_info.h"

#include "asn1/grammar.h"

namespace {

using Object = Nolix_CMS_ContentInfoObject;

constexpr uint8_t kContentTag = 0;

}  // namespace

// Takes `input` by value, so the caller's view does not move. The content still points into that
// input and lives only as long as it does. A failure can leave `out` half filled, with the type
// already written.
Nolix_Result openContentInfo(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_ContentInfo* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceBER(pool, &input, &fields)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierBER(pool, &fields, &out->contentType)));
  // The content keeps its own tag and length; only the [0] header around it is taken off. It may
  // not be missing here.
  NOLIX_TRY(required(decodeExplicit<view::Any>(Mode::BER, pool, kContentTag, &fields, &out->content)));
  NOLIX_TRY(expectEnd(fields, Nolix_ErrCMSStructure));
  // The first check refuses extra fields inside the SEQUENCE, this one octets that follow it.
  return expectEnd(input, Nolix_ErrCMSStructure);
}

// The copy into the pool frees the value from the input's lifetime.
Nolix_Result Nolix_CMS_DecodeContentInfoBER(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_ContentInfo* out) {
  NOLIX_TRY(openContentInfo(pool, input, out));
  return Nolix_ASN1_CopyAnyToPool(pool, &out->content);
}

// Works from the inside out, as each header's length depends on what it encloses. With a type of
// 11 octets and a content of 100, `fields` becomes 11, then 11 + 102 = 113, and `total` grows by
// 115.
Nolix_Result sizeContentInfo(const Nolix_ObjectIdentifier* contentType, int contentLength, int* total,
                             Nolix_CMS_ContentInfoPlan* plan) {
  int fields = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(contentType, &fields, &plan->contentType));
  NOLIX_TRY(sizeAround(contentLength, &fields, &plan->contentTag));
  return sizeAround(fields, total, &plan->sequence);
}

// Both lengths already count the content, so the caller must write exactly the `contentLength`
// octets that were sized.
Nolix_Result beginContentInfo(const Nolix_ObjectIdentifier* contentType, const Nolix_CMS_ContentInfoPlan* plan,
                              Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(contentType, &plan->contentType, cursor));
  return writeHeader(explicitTag(kContentTag), nullptr, &plan->contentTag, cursor);
}

Nolix_Result Nolix_CMS_EncodeContentInfo(Object* object, const Nolix_CMS_ContentInfo* value, Nolix_ByteString* out) {
  Nolix_ASN1_LengthPlan contentPlan;
  Nolix_CMS_ContentInfoPlan plan;
  int contentLength = 0;
  int total = 0;
  NOLIX_TRY(Nolix_ASN1_SizeAnyDER(&value->content, &contentLength, &contentPlan));
  NOLIX_TRY(sizeContentInfo(&value->contentType, contentLength, &total, &plan));
  return writeEncoding(object->encodePool, total, out, [&](Nolix_ByteString* cursor) {
    NOLIX_TRY(beginContentInfo(&value->contentType, &plan, cursor));
    return Nolix_ASN1_EncodeAnyDER(&value->content, &contentPlan, cursor);
  });
}

Nolix_Result Nolix_CMS_ContentInfoObjectSetContentInfo(Object* object, const Nolix_CMS_ContentInfo* value) {
  return storeField(object, *value, &object->value, &object->set);
}

Nolix_Result Nolix_CMS_ContentInfoObjectGetContentInfo(const Object* object, Nolix_CMS_ContentInfo* out) {
  return fetchField(object->value, object->set, out);
}

Nolix_Result Nolix_CMS_ContentInfoObjectEncodeDER(Object* object, const Nolix_CMS_ContentInfo* value,
                                                  Nolix_ByteString* out) {
  return encodeChosenValue(object, value, out, Nolix_CMS_EncodeContentInfo);
}

Nolix_Result Nolix_CMS_ContentInfoObjectDecodeBER(Object* object, Nolix_ByteString input, Nolix_CMS_ContentInfo* out) {
  NOLIX_TRY(loadValue(object, input, out, Nolix_CMS_DecodeContentInfoBER));
  // loadValue replaces the value but not this flag. It is set after success only, so a failed
  // decode leaves the earlier state.
  object->set = 1;
  return Nolix_OK;
}

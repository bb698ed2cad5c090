#include "structures/name.h"

#include "asn1/grammar.h"
#include "asn1/normalize.h"

namespace {

using Entry = Nolix_X509_NameEntry;
using Object = Nolix_X509_NameObject;

Nolix_Result decodeEntry(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Entry* out) {
  Nolix_AttributeTypeAndValueNode* attributes;
  NOLIX_TRY(decodeRDN(mode, pool, input, &attributes));
  out->first = *attributes;
  return Nolix_Pool_Free(pool, attributes);
}

Nolix_Result visitRDN(Object* object, int index) {
  Entry* entry = nodeAt(&object->rdns, index);
  if (!entry) return Nolix_ErrInvalid;
  if (object->visitedRDN.head != &entry->first) object->visitedRDN = listOf(&entry->first);
  return Nolix_OK;
}

}  // namespace

// Name ::= SEQUENCE OF RelativeDistinguishedName

Nolix_Result decodeName(Mode mode, Nolix_Pool* pool, Nolix_ByteString input, Entry** head) {
  Nolix_ByteString contents;
  NOLIX_TRY(required(decode<slot::Sequence>(mode, pool, &input, &contents)));
  NOLIX_TRY(decodeEach(pool, head, [&](Entry* entry) { return decodeEntry(mode, pool, &contents, entry); }));
  NOLIX_TRY(expectEnd(contents));
  return expectEnd(input);
}

Nolix_Result encodeName(Mode flavour, Nolix_Pool* pool, const Entry* head, Nolix_ByteString* out) {
  Nolix_ASN1_LengthPlan sequence;
  Nolix_PKIX_RDNPlan* plans;
  int contents = 0;
  int total = 0;
  NOLIX_TRY(sizeEach(pool, head, &plans, [&](const Entry& entry, Nolix_PKIX_RDNPlan* plan) {
    return sizeRDN(flavour, pool, &entry.first, &contents, plan);
  }));
  NOLIX_TRY(sizeAround(contents, &total, &sequence));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&sequence, cursor));
    return forEachPlanned(head, plans, [&](const Entry& entry, const Nolix_PKIX_RDNPlan* plan) {
      return encodeRDN(flavour, &entry.first, plan, cursor);
    });
  });
}

Nolix_Result Nolix_X509_NameNormalizeDER(Nolix_ByteString* name) {
  return normalize<Entry*>(name, Nolix_X509_DecodeNameBER, [](Nolix_Pool* pool, Entry** head, Nolix_ByteString* der) {
    return Nolix_X509_EncodeNameDER(pool, *head, der);
  });
}

Nolix_Result decodeNameObject(Mode mode, Object* object, Nolix_ByteString input, Entry** head) {
  Entry* decoded;
  NOLIX_TRY(replacePool(&object->valuePool, [&](Nolix_Pool* pool) { return decodeName(mode, pool, input, &decoded); }));
  object->rdns = listOf(decoded);
  object->visitedRDN = {};
  *head = decoded;
  return Nolix_OK;
}

Nolix_Result encodeNameObject(Mode flavour, Object* object, const Entry* head, Nolix_ByteString* out) {
  NOLIX_TRY(replacePool(&object->encodePool, [&](Nolix_Pool* pool) {
    return encodeName(flavour, pool, head ? head : object->rdns.head, &object->encoding);
  }));
  return answerWith(object->encoding, out);
}

Nolix_Result Nolix_X509_NameObjectCalRDNs(const Object* object, int* count) {
  return answerWith(object->rdns.count, count);
}

Nolix_Result Nolix_X509_NameObjectCalAttributes(Object* object, int rdnIndex, int* count) {
  NOLIX_TRY(visitRDN(object, rdnIndex));
  return answerWith(object->visitedRDN.count, count);
}

Nolix_Result Nolix_X509_NameObjectGetAttribute(Object* object, int rdnIndex, int attributeIndex,
                                               Nolix_AttributeTypeAndValue* out) {
  NOLIX_TRY(visitRDN(object, rdnIndex));
  const Nolix_AttributeTypeAndValueNode* node = nodeAt(&object->visitedRDN, attributeIndex);
  return node ? answerWith(node->attribute, out) : Nolix_ErrInvalid;
}

Nolix_Result Nolix_X509_NameObjectCheckNotEmpty(const Object* object, int allowEmpty) {
  return validIf(allowEmpty != 0 || object->rdns.head);
}

Nolix_Result decodeNameObjectValue(Mode mode, Object* object, Nolix_AttributeTypeAndValue* attribute,
                                   NameAttributeCode* code, const void** value) {
  NOLIX_TRY(ensurePool(&object->valuePool));
  return Nolix_X509_DecodeAttributeValue(mode, object->valuePool, attribute, code, value);
}

Nolix_Result Nolix_X509_NameObjectAppendRDN(Object* object, const Nolix_AttributeTypeAndValue* attribute) {
  NOLIX_TRY(ensurePool(&object->valuePool));
  return appendCopy(object->valuePool, &object->rdns, {{*attribute, nullptr}, nullptr});
}

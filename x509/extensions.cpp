#include "x509/extensions.h"

#include "asn1/emitter.h"
#include "asn1/grammar.h"
#include "asn1/normalize.h"
#include "x509/loading.h"

namespace {

// Extension ::= SEQUENCE { extnID OBJECT IDENTIFIER, critical BOOLEAN DEFAULT FALSE, extnValue OCTET STRING }

Nolix_Result decodeExtension(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Extension* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->extnID)));
  NOLIX_TRY(optional(decode<slot::Boolean>(mode, pool, &fields, &out->critical), &out->criticalPresent));
  NOLIX_TRY(required(decode<view::OctetString>(mode, pool, &fields, &out->extnValue)));
  return expectEnd(fields);
}

Nolix_Result emitExtension(Emitter* out, const Nolix_Extension& value) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &value.extnID));
    if (value.criticalPresent == 1 && value.critical) NOLIX_TRY(emit<slot::Boolean>(fields, value.critical));
    return emit<slot::OctetString>(fields, &value.extnValue);
  });
}

// Extensions ::= SEQUENCE OF Extension

Nolix_Result decodeList(Mode mode, Nolix_Pool* pool, Nolix_ByteString contents, List<Nolix_Extension>* out) {
  NOLIX_TRY(decodeIntoBlocks(pool, out, [&](auto* node) { return decodeExtension(mode, pool, &contents, node); }));
  return expectEnd(contents);
}

Nolix_Result encodeList(Nolix_Pool* pool, const Nolix_Extension* head, Nolix_ByteString* out) {
  return encodeEmitted(pool, out, [&](Emitter* whole) { return emitSequenceOf(whole, head, emitExtension); });
}

}  // namespace

Nolix_Result decodeExtensions(Mode mode, Nolix_X509_ExtObject* object, const Nolix_ByteString* extensions,
                              Nolix_Extension** head) {
  Nolix_ByteString input = *extensions;
  List<Nolix_Extension> list{};
  object->extensions = {};
  NOLIX_TRY(loadSequence(mode, &object->valuePool, &input, [&](Nolix_Pool* pool, Nolix_ByteString contents) {
    return decodeList(mode, pool, contents, &list);
  }));
  object->extensions = list;
  *head = list.head;
  return Nolix_OK;
}

Nolix_Result Nolix_X509_ExtObjectEncodeDER(Nolix_X509_ExtObject* object, const Nolix_Extension* list,
                                           Nolix_ByteString* out) {
  const Nolix_Extension* head = list ? list : object->extensions.head;
  Nolix_ByteString encoding;
  NOLIX_TRY(replacePool(&object->encodePool, [&](Nolix_Pool* pool) { return encodeList(pool, head, &encoding); }));
  *out = object->encoding = encoding;
  return Nolix_OK;
}

Nolix_Result Nolix_X509_ExtObjectCalExtensions(const Nolix_X509_ExtObject* object, int* count) {
  *count = object->extensions.count;
  return Nolix_OK;
}

Nolix_Result Nolix_X509_ExtObjectGetExtension(Nolix_X509_ExtObject* object, int index, Nolix_Extension* out) {
  const Nolix_Extension* node = nodeAt(&object->extensions, index);
  if (!node) return Nolix_ErrInvalid;
  *out = *node;
  out->next = nullptr;
  return Nolix_OK;
}

Nolix_Result Nolix_X509_ExtObjectAddExtension(Nolix_X509_ExtObject* object, const Nolix_Extension* extension) {
  NOLIX_TRY(ensurePool(&object->valuePool));
  return appendCopy(object->valuePool, &object->extensions, *extension);
}

Nolix_Result Nolix_X509_ExtObjectConvertBERToDER(Nolix_ByteString* extensions) {
  using Extensions = List<Nolix_Extension>;
  const auto decodeBER = [](Nolix_Pool* pool, Nolix_ByteString input, Extensions* out) {
    Nolix_ByteString contents;
    NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, &input, &contents));
    return decodeList(Mode::BER, pool, contents, out);
  };
  return normalize<Extensions>(extensions, decodeBER, [](Nolix_Pool* pool, Extensions* list, Nolix_ByteString* der) {
    return encodeList(pool, list->head, der);
  });
}

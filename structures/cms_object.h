// What the ContentInfo, SignedData and SignerInfo objects have in common.
//
// Set and Add copy the caller's record, but not the octets, arcs or lists that it points to. DecodeBER copies
// everything; its success ends the life of what the object handed out before, and its failure changes nothing.
// EncodeDER encodes the given value, or the stored one for null, and its result lasts until it is called again.
// A field that is not set and an index with no entry answer Nolix_ErrNotSet.
#pragma once

#include "asn1/list.h"
#include "asn1/object.h"
#include "asn1/values.h"

template <typename Node>
struct OptionalList {
  Node* head;
  uint8_t present;
};

template <typename Object>
Nolix_Result ensureValue(Object* object) {
  if (!object->valuePool) object->value = {};
  return ensurePool(&object->valuePool);
}

template <typename Object, typename Value>
Nolix_Result storeField(Object* object, const Value& value, Value* field, int* set) {
  NOLIX_TRY(ensureValue(object));
  *field = value;
  *set = 1;
  return Nolix_OK;
}

template <typename Value>
Nolix_Result fetchField(const Value& field, int set, Value* out) {
  if (set != 1) return Nolix_ErrNotSet;
  *out = field;
  return Nolix_OK;
}

// `head` and `present` are the list's fields in the object's value.
template <typename Object, typename Node>
Nolix_Result addNode(Object* object, const Node& node, List<Node>* list, int* set, Node** head,
                     uint8_t* present = nullptr) {
  NOLIX_TRY(ensureValue(object));
  NOLIX_TRY(appendCopy(object->valuePool, list, node));
  *set = 1;
  *head = list->head;
  if (present) *present = 1;
  return Nolix_OK;
}

template <typename Node, typename Value>
Nolix_Result fetchItem(List<Node>* list, int index, Value Node::*item, Value* out) {
  const Node* node = nodeAt(list, index);
  return node ? answerWith(node->*item, out) : Nolix_ErrNotSet;
}

// Replaces the value with what `decodeValue(Nolix_Pool*, Nolix_ByteString, Value*)` makes of the input.
template <typename Object, typename Value>
Nolix_Result loadValue(Object* object, Nolix_ByteString input, Value* out, auto decodeValue) {
  Value value{};
  NOLIX_TRY(replacePool(&object->valuePool, [&](Nolix_Pool* pool) { return decodeValue(pool, input, &value); }));
  object->value = value;
  if (out) *out = value;
  return Nolix_OK;
}

// Replaces `*held`, a block of the encode pool, with what `encode(Nolix_ByteString*)` writes there; after a failure
// it is empty. The old block goes last, as it may be part of what is encoded.
template <typename Object>
Nolix_Result renewEncoding(Object* object, Nolix_ByteString* held, auto encode) {
  NOLIX_TRY(ensurePool(&object->encodePool));
  Nolix_ByteString fresh{};
  const Nolix_Result status = encode(&fresh);
  if (held->data) NOLIX_TRY(Nolix_Pool_Free(object->encodePool, held->data));
  *held = fresh;
  return status;
}

// EncodeDER, around `encodeValue(Object*, const Value*, Nolix_ByteString*)`.
template <typename Object, typename Value>
Nolix_Result encodeChosenValue(Object* object, const Value* given, Nolix_ByteString* out, auto encodeValue) {
  NOLIX_TRY(renewEncoding(object, &object->lastEncoding, [&](Nolix_ByteString* encoding) {
    if (!given && !hasRequiredFields(*object)) return Nolix_ErrNotSet;
    return encodeValue(object, given ? given : &object->value, encoding);
  }));
  return answerWith(object->lastEncoding, out);
}

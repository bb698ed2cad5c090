// One description of a value for both passes of the encoder, for the structures whose plans no caller holds.
// A SEQUENCE is measured again just before it is written, so no plan outlives its element; our grammars nest only a
// few levels deep, which keeps that linear.
#pragma once

#include "asn1/encode.h"

struct Emitter {
  Nolix_Pool* pool;
  Nolix_ByteString* cursor;  // null in the size pass
  int total;
};

template <const auto& type>
Nolix_Result emit(Emitter* out, ValueOf<type> value) {
  Nolix_ASN1_LengthPlan plan;
  NOLIX_TRY(size<type>(value, &out->total, &plan));
  return out->cursor ? encode<type>(value, &plan, out->cursor) : Nolix_OK;
}

// For a structure that has a size function and an encoder of its own.
template <typename Value, typename Plan>
Nolix_Result emitPlanned(Emitter* out, const Value* value, Nolix_Result (*sizeValue)(const Value*, int*, Plan*),
                         Nolix_Result (*encodeValue)(const Value*, const Plan*, Nolix_ByteString*)) {
  Plan plan;
  NOLIX_TRY(sizeValue(value, &out->total, &plan));
  return out->cursor ? encodeValue(value, &plan, out->cursor) : Nolix_OK;
}

// `emitFields(Emitter*)` emits the contents.
template <typename Emit>
Nolix_Result emitSequence(Emitter* out, Emit emitFields) {
  Emitter measured{out->pool, nullptr, 0};
  Nolix_ASN1_LengthPlan plan;
  NOLIX_TRY(emitFields(&measured));
  NOLIX_TRY(sizeAround(measured.total, &out->total, &plan));
  if (!out->cursor) return Nolix_OK;
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan, out->cursor));
  Emitter written{out->pool, out->cursor, 0};
  return emitFields(&written);
}

// `emitNode(Emitter*, const Node&)` emits one element.
template <typename Node, typename Emit>
Nolix_Result emitSequenceOf(Emitter* out, const Node* head, Emit emitNode) {
  return emitSequence(out, [&](Emitter* elements) {
    for (const Node* node = head; node; node = node->next) NOLIX_TRY(emitNode(elements, *node));
    return Nolix_OK;
  });
}

// Gives the element that `emitElement()` emits the tag [n] in place of its own.
template <typename Emit>
Nolix_Result emitRetagged(Emitter* out, uint8_t n, Emit emitElement) {
  return out->cursor ? encodeRetagged(n, out->cursor, emitElement) : emitElement();
}

template <const auto& type>
Nolix_Result emitImplicit(Emitter* out, uint8_t n, ValueOf<type> value) {
  return emitRetagged(out, n, [&] { return emit<type>(out, value); });
}

template <typename Emit>
Nolix_Result emitImplicitSequence(Emitter* out, uint8_t n, Emit emitFields) {
  return emitRetagged(out, n, [&] { return emitSequence(out, emitFields); });
}

// [n] EXPLICIT is written like an [n] IMPLICIT SEQUENCE of one component.
template <const auto& type>
Nolix_Result emitExplicit(Emitter* out, uint8_t n, ValueOf<type> value) {
  return emitImplicitSequence(out, n, [&](Emitter* inner) { return emit<type>(inner, value); });
}

// Runs `emitAll(Emitter*)` once to measure, and once to fill a pool block of that size.
template <typename Emit>
Nolix_Result encodeEmitted(Nolix_Pool* pool, Nolix_ByteString* out, Emit emitAll) {
  Emitter emitter{pool, nullptr, 0};
  NOLIX_TRY(emitAll(&emitter));
  return writeEncoding(pool, emitter.total, out, [&](Nolix_ByteString* cursor) {
    emitter = {pool, cursor, 0};
    return emitAll(&emitter);
  });
}

template <typename Emit>
Nolix_Result encodeSequence(Nolix_Pool* pool, Nolix_ByteString* out, Emit emitFields) {
  return encodeEmitted(pool, out, [&](Emitter* whole) { return emitSequence(whole, emitFields); });
}

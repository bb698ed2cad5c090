// SET OF. DER orders the elements by their encodings (X.690 section 11.6), so they are written to a scratch area
// first, collected, and then copied out in that order.
#pragma once

#include "asn1/list.h"
#include "asn1/object.h"
#include "asn1/writers.h"

inline constexpr int kEntriesPerChunk = 16;

struct Nolix_ASN1_ElementEntry {
  Nolix_ByteString element;  // a view, not a copy
  // The ordering tree, which means something only during a sorted emission.
  Nolix_ASN1_ElementEntry* parent;
  Nolix_ASN1_ElementEntry* left;
  Nolix_ASN1_ElementEntry* right;
};

// A chain of chunks, all of them full but the last.
struct Nolix_ASN1_ElementList {
  int count;
  Nolix_ASN1_ElementEntry entries[kEntriesPerChunk];
  Nolix_ASN1_ElementList* next;
  Nolix_ASN1_ElementList* last;  // kept in the first chunk
};

// An empty list, and a writer's cursor over `*scratchSize` octets for its elements.
Nolix_Result Nolix_ASN1_ElementListCreate(Nolix_Pool* pool, const int* scratchSize, Nolix_ASN1_ElementList** list,
                                          Nolix_ByteString* scratch);
Nolix_Result Nolix_ASN1_ElementListAdd(Nolix_Pool* pool, const Nolix_ByteString* element, Nolix_ASN1_ElementList* list);
Nolix_Result Nolix_ASN1_CheckElementList(const Nolix_ASN1_ElementList* list);

// The contents alone. The caller has tested the room.
Nolix_Result Nolix_ASN1_WriteSetOfSorted(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                                         Nolix_ByteString* cursor);
Nolix_Result Nolix_ASN1_WriteSetOfInOrder(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                                          Nolix_ByteString* cursor);

// For the table of slots, which gives the DER encoders.
Nolix_Result writeSetOf(uint8_t identifier, Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                        Nolix_ByteString* cursor);

// The elements in the order in which they were added.
Nolix_Result Nolix_ASN1_EncodeSetOfBER(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                                       Nolix_ByteString* cursor);
Nolix_Result Nolix_ASN1_EncodeImplicitSetOfBER(uint8_t n, Nolix_ASN1_ElementList* list,
                                               const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor);

// The write pass over a list as a SET OF: sorted in the DER flavour, in list order in the BER flavour.
// `encodeNode(const Node&, const Plan*, Nolix_ByteString* cursor)` writes one element.
template <typename Node, typename Plan, typename Encode>
Nolix_Result encodeSetOf(Mode flavour, const Node* head, const Nolix_ASN1_LengthPlan* setPlan, const Plan* plans,
                         Nolix_ByteString* cursor, Encode encodeNode) {
  NOLIX_TRY(expectRoom(setPlan->total, cursor));
  if (flavour != Mode::DER || !head || !head->next) {
    NOLIX_TRY(writeHeader(tag::Set, nullptr, setPlan, cursor));
    return forEachPlanned(head, plans,
                          [&](const Node& node, const Plan* plan) { return encodeNode(node, plan, cursor); });
  }

  return withScratchPool([&](Nolix_Pool* pool) {
    Nolix_ASN1_ElementList* list;
    Nolix_ByteString scratch;
    NOLIX_TRY(Nolix_ASN1_ElementListCreate(pool, &setPlan->contentLength, &list, &scratch));
    NOLIX_TRY(forEachPlanned(head, plans, [&](const Node& node, const Plan* plan) {
      Nolix_ByteString element = scratch;
      NOLIX_TRY(encodeNode(node, plan, &scratch));
      element.length -= scratch.length;
      return Nolix_ASN1_ElementListAdd(pool, &element, list);
    }));
    return writeSetOf(tag::Set, list, setPlan, cursor);
  });
}

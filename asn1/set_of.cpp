#include "asn1/set_of.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "asn1/header.h"

namespace {

using Entry = Nolix_ASN1_ElementEntry;

template <typename Chunk, typename Visit>
void forEachEntry(Chunk* chunk, Visit visit) {
  for (; chunk; chunk = chunk->next) std::for_each_n(chunk->entries, chunk->count, visit);
}

// No element is a proper prefix of another, so the common length decides.
bool isGreater(const Entry& a, const Entry& b) {
  return std::memcmp(a.element.data, b.element.data, std::min(a.element.length, b.element.length)) > 0;
}

// Joins two ascending runs, linked by `right`.
Entry* merge(Entry* earlier, Entry* later) {
  Entry* head = nullptr;
  Entry** link = &head;
  while (earlier && later) {
    Entry*& smaller = isGreater(*later, *earlier) ? earlier : later;
    *link = smaller;
    link = &smaller->right;
    smaller = smaller->right;
  }
  *link = earlier ? earlier : later;
  return head;
}

// A bottom-up merge sort, whose result is a tree of right children alone. runs[i] is empty or has 2^i entries.
Entry* sorted(Nolix_ASN1_ElementList* list) {
  Entry* runs[sizeof(int) * CHAR_BIT] = {};
  forEachEntry(list, [&](Entry& entry) {
    entry.parent = entry.left = entry.right = nullptr;
    Entry* run = &entry;
    Entry** place = runs;
    for (; *place; *place++ = nullptr) run = merge(*place, run);
    *place = run;
  });
  Entry* all = nullptr;
  for (Entry* run : runs) all = merge(run, all);
  return all;
}

Nolix_Result writeSetHeader(uint8_t identifier, const Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                            Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_CheckElementList(list));
  return writeHeader(identifier, nullptr, plan, cursor);
}

}  // namespace

Nolix_Result Nolix_ASN1_ElementListCreate(Nolix_Pool* pool, const int* scratchSize, Nolix_ASN1_ElementList** list,
                                          Nolix_ByteString* scratch) {
  NOLIX_TRY(validIf(*scratchSize >= 0));
  uint8_t* block;
  NOLIX_TRY(allocate(pool, sizeof **list + *scratchSize, &block));
  *list = reinterpret_cast<Nolix_ASN1_ElementList*>(block);
  (*list)->last = *list;
  *scratch = {*scratchSize, block + sizeof **list};
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_ElementListAdd(Nolix_Pool* pool, const Nolix_ByteString* element,
                                       Nolix_ASN1_ElementList* list) {
  if (list->last->count == kEntriesPerChunk) {
    NOLIX_TRY(allocate(pool, &list->last->next));
    list->last = list->last->next;
  }
  list->last->entries[list->last->count++].element = *element;
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_CheckElementList(const Nolix_ASN1_ElementList* list) {
  bool whole = true;
  forEachEntry(list,
               [&](const Entry& entry) { whole &= entry.element.length >= kShortestElement && entry.element.data; });
  return validIf(whole);
}

// The cursor moves by the planned contents, which the header has announced.
Nolix_Result Nolix_ASN1_WriteSetOfSorted(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                                         Nolix_ByteString* cursor) {
  if (list->count == 0) return Nolix_OK;
  Nolix_ByteString out = *cursor;
  for (const Entry* entry = sorted(list); entry; entry = entry->right) {
    putOctets(entry->element.data, entry->element.length, &out);
  }
  advance(cursor, plan->contentLength);
  return Nolix_OK;
}

Nolix_Result Nolix_ASN1_WriteSetOfInOrder(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan*,
                                          Nolix_ByteString* cursor) {
  forEachEntry(list, [&](const Entry& entry) { putOctets(entry.element.data, entry.element.length, cursor); });
  return Nolix_OK;
}

Nolix_Result writeSetOf(uint8_t identifier, Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                        Nolix_ByteString* cursor) {
  NOLIX_TRY(writeSetHeader(identifier, list, plan, cursor));
  return Nolix_ASN1_WriteSetOfSorted(list, plan, cursor);
}

Nolix_Result Nolix_ASN1_EncodeSetOfBER(Nolix_ASN1_ElementList* list, const Nolix_ASN1_LengthPlan* plan,
                                       Nolix_ByteString* cursor) {
  NOLIX_TRY(expectRoom(plan->total, cursor));
  NOLIX_TRY(writeSetHeader(tag::Set, list, plan, cursor));
  return Nolix_ASN1_WriteSetOfInOrder(list, plan, cursor);
}

Nolix_Result Nolix_ASN1_EncodeImplicitSetOfBER(uint8_t n, Nolix_ASN1_ElementList* list,
                                               const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  return encodeRetagged(n, cursor, [&] { return Nolix_ASN1_EncodeSetOfBER(list, plan, cursor); });
}

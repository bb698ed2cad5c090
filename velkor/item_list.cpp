#include "velkor/item_list.h"

#include "asn1/check.h"

namespace {

enum class Method { Append = 2, Encode, Decode };
constexpr Family family = Family::Shared;

int failForNode(int* error) {
  enum class Reason { NoMemory = 2 };
  return fail(error, family, Method::Append, Reason::NoMemory);
}

// A stranger decides how many items there are, so they share one block of nodes and one copy of the octets.
Nolix_Result decodeList(Nolix_Pool* pool, Nolix_ByteString input, ItemList* out) {
  Nolix_ByteString contents;
  Nolix_ByteString item;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &contents));
  int count = 0;
  for (Nolix_ByteString rest = contents; rest.length > 0; ++count) NOLIX_TRY(viewAny(Mode::DER, pool, &rest, &item));
  Nolix_ByteStringList* node;
  NOLIX_TRY(allocate(pool, count, &node));
  NOLIX_TRY(Nolix_ASN1_CopyBytesToPool(pool, &contents));
  for (; contents.length > 0; ++node) {
    NOLIX_TRY(viewAny(Mode::DER, pool, &contents, &node->element));
    append(out, node);
  }
  return Nolix_OK;
}

}  // namespace

int valueListAppendCopy(Nolix_Pool* pool, const Nolix_ByteString& item, ItemList* list, int* error) {
  Nolix_ByteStringList node{};
  if (copyValue(pool, item, &node.element) != Nolix_OK) return failForNode(error);
  if (appendCopy(pool, list, node) == Nolix_OK) return kSuccess;
  Nolix_Pool_Free(pool, node.element.data);
  return failForNode(error);
}

int valueListDecodeSequenceOf(Nolix_Pool* pool, const Nolix_ByteString* encoding, ItemList* out, int* error) {
  enum class Reason { NoInput, Refused = 5 };
  if (!encoding) return fail(error, family, Method::Decode, Reason::NoInput);
  ItemList list{};
  const Nolix_Result status = decodeList(pool, *encoding, &list);
  if (status == Nolix_ErrNoMemory) return failForNode(error);
  if (status == Nolix_OK) *out = list;
  return conclude(status, error, family, Method::Decode, Reason::Refused);
}

// An item that is one element is written as it stands, so it needs no plan and a list may have any length.
int valueListEncodeSequenceOf(Nolix_Pool* pool, const Nolix_ByteStringList* head, Nolix_ByteString* out, int* error) {
  enum class Reason { Refused, NoMemory = 2, WritingFailed = 5, TooLong = WritingFailed };
  constexpr Method method = Method::Encode;
  if (!head) return fail(error, family, method, Reason::Refused);
  int contents = 0;
  for (const Nolix_ByteStringList* node = head; node; node = node->next) {
    if (Nolix_ASN1_CheckAny(&node->element) != Nolix_OK) return fail(error, family, method, Reason::Refused);
    if (addToTotal(node->element.length, &contents) != Nolix_OK) return fail(error, family, method, Reason::TooLong);
  }
  Nolix_ASN1_LengthPlan plan;
  int total = 0;
  if (sizeAround(contents, &total, &plan) != Nolix_OK) return fail(error, family, method, Reason::Refused);
  const Nolix_Result status = writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan, cursor));
    for (const Nolix_ByteStringList* node = head; node; node = node->next) {
      putOctets(node->element.data, node->element.length, cursor);
    }
    return Nolix_OK;
  });
  return conclude(status, error, family, method,
                  status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::WritingFailed);
}

// How the objects of this folder load an encoding with few heap calls: they copy it into the value pool once, the
// values point into that copy, and list nodes share blocks.
#pragma once

#include "asn1/decode.h"
#include "asn1/list.h"
#include "asn1/object.h"

// Has `decodeContents(Nolix_Pool*, Nolix_ByteString contents)` read a copy of the SEQUENCE at the cursor, in a new pool
// that replaces `*pool`. The input may lie in the old pool. A failure leaves neither.
template <typename Decode>
Nolix_Result loadSequence(Mode mode, Nolix_Pool** pool, Nolix_ByteString* input, Decode decodeContents) {
  const Nolix_Result status = replacePool(pool, [&](Nolix_Pool* fresh) {
    Nolix_ByteString contents;
    NOLIX_TRY(decode<slot::Sequence>(mode, fresh, input, &contents));
    NOLIX_TRY(Nolix_ASN1_CopyBytesToPool(fresh, &contents));
    return decodeContents(fresh, contents);
  });
  if (status != Nolix_OK) {
    NOLIX_TRY(destroyPools({*pool}));
    *pool = nullptr;
  }
  return status;
}

inline constexpr int kNodesPerBlock = 16;

// Like decodeEach, into an empty list whose nodes cannot go back to the pool one by one.
template <typename Node, typename Decode>
Nolix_Result decodeIntoBlocks(Nolix_Pool* pool, List<Node>* list, Decode decodeNode) {
  for (Node* place = nullptr;; ++place) {
    Node node{};
    const Nolix_Result status = decodeNode(&node);
    if (status != Nolix_OK) return status == Nolix_ErrAbsent ? Nolix_OK : status;
    if (list->count % kNodesPerBlock == 0) NOLIX_TRY(allocate(pool, kNodesPerBlock, &place));
    *place = node;
    append(list, place);
  }
}

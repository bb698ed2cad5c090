#include "asn1/compare.h"

#include <algorithm>

namespace {

template <typename Unit>
Nolix_Result compareUnits(int countA, const Unit* a, int countB, const Unit* b) {
  const bool same = countA == countB && (countA == 0 || (countA > 0 && a && b && std::equal(a, a + countA, b)));
  return same ? Nolix_OK : Nolix_ErrDifferent;
}

}  // namespace

Nolix_Result Nolix_ASN1_CompareBytes(const Nolix_ByteString* a, const Nolix_ByteString* b) {
  return compareUnits(a->length, a->data, b->length, b->data);
}

Nolix_Result Nolix_ASN1_CompareObjectIdentifier(const Nolix_ObjectIdentifier* a, const Nolix_ObjectIdentifier* b) {
  return compareUnits(a->count, a->arcs, b->count, b->arcs);
}

Nolix_Result Nolix_ASN1_CompareBitString(const Nolix_BitString* a, const Nolix_BitString* b) {
  if (a->bitLength != b->bitLength || a->bitLength < 0) return Nolix_ErrDifferent;
  if (a->bitLength == 0) return Nolix_OK;
  if (!a->data || !b->data) return Nolix_ErrDifferent;
  const int last = octetsForBits(a->bitLength) - 1;
  if (withoutLowBits(a->data[last] ^ b->data[last], unusedBits(a->bitLength)) != 0) return Nolix_ErrDifferent;
  return compareUnits(last, a->data, last, b->data);
}

// The PKIX structures that hold a SET OF or a SEQUENCE OF.
#include "asn1/grammar.h"
#include "structures/pkix.h"

namespace {

using AttributeNode = Nolix_AttributeTypeAndValueNode;

// `contents` is a copy, so reading moves through it without touching the caller's view.
Nolix_Result decodeElements(Mode mode, Nolix_Pool* pool, Nolix_ByteString contents, Nolix_ByteStringList** head) {
  // The capture by reference is what makes each call take the next element; a copy in the lambda
  // would read the first one again.
  return decodeEach(
      pool, head, [&](Nolix_ByteStringList* node) { return decode<slot::Any>(mode, pool, &contents, &node->element); });
}

// `total` receives the sum of the elements alone; the caller adds the header around them.
Nolix_Result sizeElements(Mode flavour, Nolix_Pool* pool, const Nolix_ByteStringList* head, int* total,
                          Nolix_ASN1_LengthPlan** plans) {
  return sizeEach(pool, head, plans, [&](const Nolix_ByteStringList& node, Nolix_ASN1_LengthPlan* plan) {
    return sizeAny(flavour, &node.element, total, plan);
  });
}

// Shared by the SEQUENCE OF path and, through encodeSetOf, by the values of an attribute.
Nolix_Result encodeElement(const Nolix_ByteStringList& node, const Nolix_ASN1_LengthPlan* plan,
                           Nolix_ByteString* cursor) {
  return Nolix_ASN1_EncodeAnyDER(&node.element, plan, cursor);
}

Nolix_Result encodeElements(const Nolix_ByteStringList* head, const Nolix_ASN1_LengthPlan* plans,
                            Nolix_ByteString* cursor) {
  // Walks the list and the plans in step, so both must come from the same sizing.
  return forEachPlanned(head, plans,
                        [&](const auto& node, const auto* plan) { return encodeElement(node, plan, cursor); });
}

Nolix_Result decodeRDNContents(Mode mode, Nolix_Pool* pool, Nolix_ByteString contents, AttributeNode** head) {
  // The list ends at the first element that is not a SEQUENCE, which need not be the end of the
  // contents.
  NOLIX_TRY(decodeEach(pool, head, [&](AttributeNode* node) {
    return decodeAttributeTypeAndValue(mode, pool, &contents, &node->attribute);
  }));
  // The second test catches elements left over after such a stop. The empty test comes first, so a
  // SET that holds only an INTEGER gives Nolix_ErrEmptySet.
  return *head ? expectEnd(contents) : Nolix_ErrEmptySet;
}

}  // namespace

// Attribute ::= SEQUENCE { type OBJECT IDENTIFIER, values SET OF ANY }

Nolix_Result decodeAttribute(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_Attribute* out) {
  Nolix_ByteString fields;
  Nolix_ByteString values;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &fields));
  NOLIX_TRY(required(decode<slot::ObjectIdentifier>(mode, pool, &fields, &out->type)));
  // Cleared before the SET is read, so a missing or malformed SET leaves no old pointer behind.
  out->values = nullptr;
  NOLIX_TRY(required(decode<slot::Set>(mode, pool, &fields, &values)));
  NOLIX_TRY(decodeElements(mode, pool, values, &out->values));
  return expectEnd(fields);
}

Nolix_Result sizeAttribute(Mode flavour, Nolix_Pool* pool, const Nolix_Attribute* value, int* total,
                           Nolix_PKIX_AttributePlan* plan) {
  int fields = 0;
  // Kept apart from `fields`, since the SET needs the length of its own contents for its header.
  int values = 0;
  NOLIX_TRY(Nolix_ASN1_SizeObjectIdentifierDER(&value->type, &fields, &plan->type));
  NOLIX_TRY(sizeElements(flavour, pool, value->values, &values, &plan->valuePlans));
  // The whole SET, header included, becomes a field beside the type. With an 11-octet type and one
  // value of 11 octets, the SET takes 13, fields is 24 and `total` grows by 26.
  NOLIX_TRY(sizeAround(values, &fields, &plan->values));
  return sizeAround(fields, total, &plan->sequence);
}

Nolix_Result encodeAttribute(Mode flavour, const Nolix_Attribute* value, const Nolix_PKIX_AttributePlan* plan,
                             Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  NOLIX_TRY(Nolix_ASN1_EncodeObjectIdentifierDER(&value->type, &plan->type, cursor));
  // encodeSetOf gets the plan of the SET as well as those of the values, so no separate call
  // writes the SET header here.
  return encodeSetOf(flavour, value->values, &plan->values, plan->valuePlans, cursor, encodeElement);
}

// RelativeDistinguishedName ::= SET SIZE (1..MAX) OF AttributeTypeAndValue

Nolix_Result decodeRDN(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, AttributeNode** head) {
  Nolix_ByteString contents;
  NOLIX_TRY(decode<slot::Set>(mode, pool, input, &contents));
  return decodeRDNContents(mode, pool, contents, head);
}

Nolix_Result decodeImplicitRDN(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input, AttributeNode** head) {
  Nolix_ByteString contents;
  // Only the tag differs from decodeRDN; the contents go through the same checks.
  NOLIX_TRY(decodeImplicit<slot::Set>(mode, pool, n, input, &contents));
  return decodeRDNContents(mode, pool, contents, head);
}

Nolix_Result sizeRDN(Mode flavour, Nolix_Pool* pool, const AttributeNode* head, int* total, Nolix_PKIX_RDNPlan* plan) {
  int contents = 0;
  NOLIX_TRY(sizeEach(pool, head, &plan->avaPlans, [&](const AttributeNode& node, auto* nodePlan) {
    // Each attribute adds its size to `contents`, captured by reference, while its plan goes into
    // the pool array.
    return sizeAttributeTypeAndValue(flavour, &node.attribute, &contents, nodePlan);
  }));
  return sizeAround(contents, total, &plan->set);
}

Nolix_Result encodeRDN(Mode flavour, const AttributeNode* head, const Nolix_PKIX_RDNPlan* plan,
                       Nolix_ByteString* cursor) {
  // Tested before anything is written, so the cursor has not moved when an empty list is refused.
  if (!head) return Nolix_ErrEmptySet;
  // Takes the target as a parameter and does not capture `cursor`, leaving encodeSetOf to say
  // where each element goes.
  const auto encodeNode = [](const AttributeNode& node, const auto* nodePlan, Nolix_ByteString* target) {
    return encodeAttributeTypeAndValue(&node.attribute, nodePlan, target);
  };
  return encodeSetOf(flavour, head, &plan->set, plan->avaPlans, cursor, encodeNode);
}

Nolix_Result encodeImplicitRDN(Mode flavour, uint8_t n, const AttributeNode* head, const Nolix_PKIX_RDNPlan* plan,
                               Nolix_ByteString* cursor) {
  // encodeRDN makes the same test, but here it comes before encodeRetagged has begun.
  if (!head) return Nolix_ErrEmptySet;
  // The ordinary form is written through the same cursor and carries the tag for `n` in place of
  // the SET tag, so the lengths in the plan still hold.
  return encodeRetagged(n, cursor, [&] { return encodeRDN(flavour, head, plan, cursor); });
}

// SEQUENCE OF ANY

Nolix_Result decodeSequenceOfAny(Mode mode, Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteStringList** head) {
  Nolix_ByteString contents;
  NOLIX_TRY(decode<slot::Sequence>(mode, pool, input, &contents));
  // No test for an empty list here, unlike decodeRDNContents: a SEQUENCE OF may have no elements.
  return decodeElements(mode, pool, contents, head);
}

// Only the DER decoder empties the list when the element is absent.
Nolix_Result decodeImplicitSequenceOfAny(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                         Nolix_ByteStringList** head) {
  // Comes before the decode, which returns early on Nolix_ErrAbsent. A DER caller can then read a
  // missing optional field as an empty list; a BER caller has to set `*head` beforehand.
  if (mode == Mode::DER) *head = nullptr;
  Nolix_ByteString contents;
  NOLIX_TRY(decodeImplicit<slot::Sequence>(mode, pool, n, input, &contents));
  return decodeElements(mode, pool, contents, head);
}

Nolix_Result decodeExplicitSequenceOfAny(Mode mode, Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input,
                                         Nolix_ByteStringList** head) {
  Nolix_ByteString contents;
  // Passes both headers, the explicit tag and the SEQUENCE inside it. On an early return `*head`
  // is left as the caller had it.
  NOLIX_TRY(decodeExplicit<slot::Sequence>(mode, pool, n, input, &contents));
  return decodeElements(mode, pool, contents, head);
}

Nolix_Result sizeSequenceOfAny(Mode flavour, Nolix_Pool* pool, const Nolix_ByteStringList* head, int* total,
                               Nolix_PKIX_SequenceOfAnyPlan* plan) {
  int contents = 0;
  NOLIX_TRY(sizeElements(flavour, pool, head, &contents, &plan->elementPlans));
  return sizeAround(contents, total, &plan->sequence);
}

Nolix_Result sizeExplicitSequenceOfAny(Mode flavour, Nolix_Pool* pool, const Nolix_ByteStringList* head, int* total,
                                       Nolix_PKIX_SequenceOfAnyPlan* plan) {
  // Only there to satisfy sizeSequenceOfAny; the result for the caller is taken from the plan.
  int inner = 0;
  NOLIX_TRY(sizeSequenceOfAny(flavour, pool, head, &inner, plan));
  // Works from the SEQUENCE length already in the plan, so it must follow sizeSequenceOfAny.
  NOLIX_TRY(Nolix_ASN1_SizeExplicitHeader(&plan->sequence));
  // outerTotal already includes the SEQUENCE, so adding `inner` too would count it twice. For 3
  // octets of elements, inner is 5 and outerTotal is 7.
  return addToTotal(plan->sequence.outerTotal, total);
}

Nolix_Result encodeSequenceOfAny(const Nolix_ByteStringList* head, const Nolix_PKIX_SequenceOfAnyPlan* plan,
                                 Nolix_ByteString* cursor) {
  NOLIX_TRY(Nolix_ASN1_EncodeSequenceDER(&plan->sequence, cursor));
  // The elements follow their header directly and in list order, whatever the flavour used in
  // sizing.
  return encodeElements(head, plan->elementPlans, cursor);
}

Nolix_Result encodeImplicitSequenceOfAny(uint8_t n, const Nolix_ByteStringList* head,
                                         const Nolix_PKIX_SequenceOfAnyPlan* plan, Nolix_ByteString* cursor) {
  // Works with the plan of the plain form, as only the leading tag differs.
  return encodeRetagged(n, cursor, [&] { return encodeSequenceOfAny(head, plan, cursor); });
}

Nolix_Result encodeExplicitSequenceOfAny(uint8_t n, const Nolix_ByteStringList* head,
                                         const Nolix_PKIX_SequenceOfAnyPlan* plan, Nolix_ByteString* cursor) {
  // Writes the two headers in one call, which needs the outer length that
  // sizeExplicitSequenceOfAny put in the plan.
  NOLIX_TRY(Nolix_ASN1_EncodeExplicitSequenceDER(n, &plan->sequence, cursor));
  return encodeElements(head, plan->elementPlans, cursor);
}

// The components of CMS that are a SET OF.
#include "asn1/grammar.h"
#include "asn1/object.h"
#include "structures/cms_components.h"

namespace {

using AlgorithmNode = Nolix_CMS_AlgorithmIdentifierNode;
using AttributeNode = Nolix_CMS_AttributeNode;
using CertificateNode = Nolix_CMS_CertificateChoices;
using EncodedNode = Nolix_ByteStringList;

constexpr uint8_t kCertificatesTag = 0;
constexpr uint8_t kCRLsTag = 1;

// In the order of their tags, from [0].
constexpr CertificateChoice kTaggedChoices[] = {CertificateChoice::ExtendedCertificate, CertificateChoice::V1AttrCert,
                                                CertificateChoice::V2AttrCert};

// Relies on the tagged choices standing side by side in the enumeration.
constexpr bool isTagged(CertificateChoice choice) {
  return choice >= CertificateChoice::ExtendedCertificate && choice <= CertificateChoice::V2AttrCert;
}

// The distance from the first tagged choice is the tag: ExtendedCertificate gives 0, V1AttrCert 1
// and V2AttrCert 2. Other choices give a meaningless number, so test isTagged first unless the
// choice comes from kTaggedChoices.
constexpr uint8_t tagOf(CertificateChoice choice) {
  return static_cast<uint8_t>(static_cast<int>(choice) - static_cast<int>(CertificateChoice::ExtendedCertificate));
}

// One element of each kind of set.

Nolix_Result decodeNode(Nolix_Pool* pool, Nolix_ByteString* input, AlgorithmNode* node) {
  // The node's type picks the overload, which lets one template serve all the sets. Each overload
  // must take exactly one element off the front of `input`.
  return Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, input, &node->algorithm);
}
Nolix_Result decodeNode(Nolix_Pool* pool, Nolix_ByteString* input, AttributeNode* node) {
  return Nolix_PKIX_DecodeAttributeBER(pool, input, &node->attribute);
}
Nolix_Result decodeNode(Nolix_Pool* pool, Nolix_ByteString* input, CertificateNode* node) {
  return Nolix_CMS_DecodeCertificateChoicesBER(pool, input, node);
}
// Serves CRLs, SignerInfos and RecipientInfos alike: the element is kept encoded, and nothing
// inside it is judged here beyond what reading a whole SEQUENCE needs.
Nolix_Result decodeNode(Nolix_Pool* pool, Nolix_ByteString* input, EncodedNode* node) {
  return decodeEncodedSequence(pool, input, &node->element);
}

// Adds to `total` and fills one plan. The pool goes unnamed where an element has no list of its
// own; an attribute needs it for the plans of its values.
Nolix_Result sizeNode(Mode flavour, Nolix_Pool*, const AlgorithmNode& node, int* total,
                      Nolix_PKIX_AlgorithmIdentifierPlan* plan) {
  return sizeAlgorithmIdentifier(flavour, &node.algorithm, total, plan);
}
Nolix_Result sizeNode(Mode flavour, Nolix_Pool* scratch, const AttributeNode& node, int* total,
                      Nolix_PKIX_AttributePlan* plan) {
  return sizeAttribute(flavour, scratch, &node.attribute, total, plan);
}
Nolix_Result sizeNode(Mode flavour, Nolix_Pool*, const CertificateNode& node, int* total, Nolix_ASN1_LengthPlan* plan) {
  if (node.choice == CertificateChoice::Certificate) return sizeAny(flavour, &node.encoding, total, plan);
  // The implicit tag replaces the element's first octet and leaves its length alone, so the plain
  // size holds. CertificateChoice::None is refused here, before anything is written.
  return isTagged(node.choice) ? Nolix_ASN1_SizeAnyDER(&node.encoding, total, plan) : Nolix_ErrInvalid;
}
Nolix_Result sizeNode(Mode flavour, Nolix_Pool*, const EncodedNode& node, int* total, Nolix_ASN1_LengthPlan* plan) {
  return sizeAny(flavour, &node.element, total, plan);
}

Nolix_Result encodeNode(Mode, const AlgorithmNode& node, const Nolix_PKIX_AlgorithmIdentifierPlan* plan,
                        Nolix_ByteString* cursor) {
  return encodeAlgorithmIdentifier(&node.algorithm, plan, cursor);
}
// The flavour matters when writing an attribute, because its values are themselves a set, which
// DER wants sorted.
Nolix_Result encodeNode(Mode flavour, const AttributeNode& node, const Nolix_PKIX_AttributePlan* plan,
                        Nolix_ByteString* cursor) {
  return encodeAttribute(flavour, &node.attribute, plan, cursor);
}
Nolix_Result encodeNode(Mode, const CertificateNode& node, const Nolix_ASN1_LengthPlan* plan,
                        Nolix_ByteString* cursor) {
  if (node.choice == CertificateChoice::Certificate) return Nolix_ASN1_EncodeAnyDER(&node.encoding, plan, cursor);
  // Keeps tagOf from being asked about a choice that has no tag.
  NOLIX_TRY(validIf(isTagged(node.choice)));
  return Nolix_ASN1_EncodeImplicitAnyDER(tagOf(node.choice), &node.encoding, plan, cursor);
}
Nolix_Result encodeNode(Mode, const EncodedNode& node, const Nolix_ASN1_LengthPlan* plan, Nolix_ByteString* cursor) {
  return Nolix_ASN1_EncodeAnyDER(&node.element, plan, cursor);
}

// A set of any of them.

template <typename Node>
Nolix_Result decodeNodes(Nolix_Pool* pool, Nolix_ByteString* contents, Node** head) {
  // Each call of decodeNode moves `contents` on, so what is left afterwards was no valid element
  // and fails the check below. Empty contents give a null list and no error; a caller that needs
  // at least one element must look at `*head`.
  NOLIX_TRY(decodeEach(pool, head, [&](Node* node) { return decodeNode(pool, contents, node); }));
  return expectEnd(*contents, Nolix_ErrCMSStructure);
}

template <typename Node>
Nolix_Result decodeRequiredSet(Nolix_Pool* pool, Nolix_ByteString* input, Node** head) {
  Nolix_ByteString contents;
  // The set is mandatory, so its absence is an error of structure. decodeTaggedSet instead passes
  // Nolix_ErrAbsent on, for its caller to treat as an option left out.
  NOLIX_TRY(required(Nolix_ASN1_DecodeSetBER(pool, input, &contents), Nolix_ErrCMSStructure));
  return decodeNodes(pool, &contents, head);
}

template <typename Node>
Nolix_Result decodeTaggedSet(Nolix_Pool* pool, uint8_t n, Nolix_ByteString* input, Node** head) {
  Nolix_ByteString contents;
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSetBER(pool, n, input, &contents));
  return decodeNodes(pool, &contents, head);
}

template <typename Node, typename Plan>
Nolix_Result sizeSet(Mode flavour, Nolix_Pool* scratch, const Node* head, int* total, Nolix_CMS_ListPlan<Plan>* plan) {
  // The lambda adds every element to this one sum, from which the header is then sized. Elements
  // of 5 and 7 octets give 12, and `total` grows by 14.
  int contents = 0;
  // The element plans come from `scratch` in list order, so that pool must live until the set has
  // been encoded.
  NOLIX_TRY(sizeEach(scratch, head, &plan->elements, [&](const Node& node, Plan* nodePlan) {
    return sizeNode(flavour, scratch, node, &contents, nodePlan);
  }));
  return sizeAround(contents, total, &plan->header);
}

template <typename Node, typename Plan>
Nolix_Result encodeSet(Mode flavour, const Node* head, const Nolix_CMS_ListPlan<Plan>* plan, Nolix_ByteString* cursor) {
  // Nodes and plans are paired by position, so the list must be the one that was sized, unchanged,
  // and the flavour the same. BER keeps the order of the list, while DER sorts the encoded
  // elements.
  return encodeSetOf(flavour, head, &plan->header, plan->elements, cursor,
                     [&](const Node& node, const Plan* nodePlan, Nolix_ByteString* target) {
                       return encodeNode(flavour, node, nodePlan, target);
                     });
}

Nolix_Result encodeTaggedSet(uint8_t n, const auto* head, const auto* plan, Nolix_ByteString* cursor) {
  // Writes a universal SET and puts the context tag in its place, 0xA0 for [0] or 0xA1 for [1]
  // instead of 0x31. The length is unaffected, so the plan made by sizeSet fits.
  return encodeRetagged(n, cursor, [&] { return encodeSet(Mode::BER, head, plan, cursor); });
}

}  // namespace

// `out` receives the element with its header. The tag is looked at only afterwards, so `out` may
// be filled even when the answer is an error.
Nolix_Result decodeEncodedSequence(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_ByteString* out) {
  NOLIX_TRY(Nolix_ASN1_DecodeAnyBER(pool, input, out));
  return startsWith(*out, tag::Sequence) ? Nolix_OK : Nolix_ErrCMSStructure;
}

// CertificateChoices ::= CHOICE {
//   certificate Certificate,
//   extendedCertificate [0] IMPLICIT ExtendedCertificate,
//   v1AttrCert [1] IMPLICIT AttributeCertificateV1,
//   v2AttrCert [2] IMPLICIT AttributeCertificateV2 }

Nolix_Result Nolix_CMS_DecodeCertificateChoicesBER(Nolix_Pool* pool, Nolix_ByteString* input, CertificateNode* out) {
  // Until an alternative matches there is no choice, so a failed decode cannot leave an old one
  // standing.
  out->choice = CertificateChoice::None;
  for (const CertificateChoice choice : kTaggedChoices) {
    const Nolix_Result status = decodeImplicitAsSequence(Mode::BER, pool, tagOf(choice), input, &out->encoding);
    if (status == Nolix_OK) out->choice = choice;
    // Only an absent tag moves on to the next. For an element tagged [1], the first pass answers
    // Nolix_ErrAbsent, the second succeeds and records V1AttrCert, and the loop returns. A damaged
    // element returns its error instead of being tried as something else.
    if (status != Nolix_ErrAbsent) return status;
  }
  // None of the tags was there, so this can only be a plain certificate, which must be a SEQUENCE.
  NOLIX_TRY(decodeEncodedSequence(pool, input, &out->encoding));
  out->choice = CertificateChoice::Certificate;
  return Nolix_OK;
}

// certificates [0] IMPLICIT SET OF CertificateChoices

Nolix_Result Nolix_CMS_DecodeCertificateSetBER(Nolix_Pool* pool, Nolix_ByteString* input, CertificateNode** head) {
  return decodeTaggedSet(pool, kCertificatesTag, input, head);
}

Nolix_Result Nolix_CMS_SizeCertificateSet(Nolix_Pool* scratch, const CertificateNode* head, int* total,
                                          EncodedSetPlan* plan) {
  // BER leaves the certificates in list order, so a decoded set is not rearranged when it is
  // written again.
  return sizeSet(Mode::BER, scratch, head, total, plan);
}

// The pool goes unused, as in the other set encoders here, because sizing has already made all the
// plans.
Nolix_Result Nolix_CMS_EncodeCertificateSet(Nolix_Pool*, const CertificateNode* head, const EncodedSetPlan* plan,
                                            Nolix_ByteString* cursor) {
  return encodeTaggedSet(kCertificatesTag, head, plan, cursor);
}

// crls [1] IMPLICIT SET OF CertificateList

Nolix_Result Nolix_CMS_DecodeRevocationInfoChoicesBER(Nolix_Pool* pool, Nolix_ByteString* input, EncodedNode** head) {
  // Every element must be a SEQUENCE, so a tagged one makes the whole set fail.
  return decodeTaggedSet(pool, kCRLsTag, input, head);
}

Nolix_Result Nolix_CMS_SizeRevocationInfoChoices(Nolix_Pool* scratch, const EncodedNode* head, int* total,
                                                 EncodedSetPlan* plan) {
  return sizeSet(Mode::BER, scratch, head, total, plan);
}

Nolix_Result Nolix_CMS_EncodeRevocationInfoChoices(Nolix_Pool*, const EncodedNode* head, const EncodedSetPlan* plan,
                                                   Nolix_ByteString* cursor) {
  return encodeTaggedSet(kCRLsTag, head, plan, cursor);
}

// DigestAlgorithmIdentifiers ::= SET OF AlgorithmIdentifier

Nolix_Result Nolix_CMS_DecodeDigestAlgorithmIdentifiersBER(Nolix_Pool* pool, Nolix_ByteString* input,
                                                           AlgorithmNode** head) {
  // The set must be there but may be empty, as in a SignedData that only carries certificates and
  // has no signers.
  return decodeRequiredSet(pool, input, head);
}

Nolix_Result Nolix_CMS_SizeDigestAlgorithmIdentifiers(Nolix_Pool* scratch, const AlgorithmNode* head, int* total,
                                                      AlgorithmSetPlan* plan) {
  return sizeSet(Mode::BER, scratch, head, total, plan);
}

Nolix_Result Nolix_CMS_EncodeDigestAlgorithmIdentifiers(Nolix_Pool*, const AlgorithmNode* head,
                                                        const AlgorithmSetPlan* plan, Nolix_ByteString* cursor) {
  return encodeSet(Mode::BER, head, plan, cursor);
}

// SignerInfos ::= SET OF SignerInfo

Nolix_Result Nolix_CMS_DecodeSignerInfosBER(Nolix_Pool* pool, Nolix_ByteString* input, EncodedNode** head) {
  // An empty set passes here too. Nolix_CMS_DecodeRecipientInfosBER builds on this and adds its
  // own check for one.
  return decodeRequiredSet(pool, input, head);
}

Nolix_Result Nolix_CMS_SizeSignerInfos(Nolix_Pool* scratch, const EncodedNode* head, int* total, EncodedSetPlan* plan) {
  return sizeSet(Mode::BER, scratch, head, total, plan);
}

Nolix_Result Nolix_CMS_EncodeSignerInfos(Nolix_Pool*, const EncodedNode* head, const EncodedSetPlan* plan,
                                         Nolix_ByteString* cursor) {
  return encodeSet(Mode::BER, head, plan, cursor);
}

// SignedAttributes ::= SET SIZE (1..MAX) OF Attribute
// unsignedAttrs [1] IMPLICIT SET SIZE (1..MAX) OF Attribute

Nolix_Result decodeAttributes(Nolix_Pool* pool, Nolix_ByteString* contents, AttributeNode** head) {
  // The caller has already removed the tag, which is why signed, unsigned and unprotected
  // attributes can share this. None of them may be an empty set.
  NOLIX_TRY(decodeNodes(pool, contents, head));
  return *head ? Nolix_OK : Nolix_ErrCMSStructure;
}

Nolix_Result Nolix_CMS_SizeUnsignedAttributes(Nolix_Pool* scratch, const AttributeNode* head, int* total,
                                              AttributeSetPlan* plan) {
  // A null list is an error and not an empty set, so a caller without attributes must leave the
  // field out and skip this call.
  return head ? sizeSet(Mode::BER, scratch, head, total, plan) : Nolix_ErrInvalid;
}

Nolix_Result Nolix_CMS_EncodeUnsignedAttributes(Nolix_Pool*, const AttributeNode* head, const AttributeSetPlan* plan,
                                                Nolix_ByteString* cursor) {
  // Does not repeat the check for a null list, so it depends on the size function having been
  // called first. Unprotected attributes use it as well, since their tag is also [1].
  return encodeTaggedSet(kUnsignedAttrsTag, head, plan, cursor);
}

Nolix_Result encodeSignedAttributes(Nolix_Pool* pool, const AttributeNode* head, Nolix_ByteString* out) {
  // The plans are needed only during this call and go with the scratch pool, while the result
  // stays in `pool`.
  return withScratchPool([&](Nolix_Pool* scratch) {
    AttributeSetPlan plan;
    int total = 0;
    // The attributes are encoded afresh in DER, so the result can differ from the octets that were
    // received. Sizing and writing must both use DER, or the plans would not match what is
    // written.
    NOLIX_TRY(sizeSet(Mode::DER, scratch, head, &total, &plan));
    // Goes through encodeSet and not encodeTaggedSet, because the signature covers the universal
    // SET tag and not the [0] that stands in the SignerInfo.
    return writeEncoding(pool, total, out,
                         [&](Nolix_ByteString* cursor) { return encodeSet(Mode::DER, head, &plan, cursor); });
  });
}

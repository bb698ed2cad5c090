/*
 * Turns the octets of an extension value into a typed record, with one decodeValue overload per
 * record type. Each SEQUENCE is opened into a local `fields` whose front moves on with each read,
 * so the reads have to stand in the order of the ASN.1 fields. When an opening tag is absent, that
 * status goes back to the caller, where optional makes it a cleared flag and required an error. A
 * list keeps its first node in the record or behind a pointer, and the later ones in the pool. The
 * reader carries the pool and the critical flag down to finish.
 */
#include "x509/extension_decoders.h"

namespace {

// The end of a SEQUENCE: a critical extension must be understood whole.
Nolix_Result finish(ValueReader reader, const Nolix_ByteString& rest) {
  // Without the critical flag, `rest` is not looked at. In 30 05 01 01 FF 05 00, a
  // BasicConstraints with a NULL behind cA, the octets 05 00 are left over: a non-critical
  // extension passes, a critical one is refused.
  return reader.critical ? expectEnd(rest) : Nolix_OK;
}

// The shape shared by the element decoders, which lets the list helpers take any of them. A
// decoder moves `input` past the element it has read.
template <typename Node>
using NodeDecoder = Nolix_Result (*)(ValueReader, Nolix_ByteString* input, Node* out);

// The contents of a SEQUENCE SIZE (1..MAX) OF.
template <typename Node>
Nolix_Result decodeNodes(ValueReader reader, Nolix_ByteString contents, NodeDecoder<Node> decodeNode, Node* first) {
  // The first node is decoded apart from the rest because the list may not be empty. Without
  // required, the absence of a first element would travel up, and an enclosing optional would take
  // an empty list for one that was not there.
  NOLIX_TRY(required(decodeNode(reader, &contents, first)));
  // The later nodes come from the pool and hang on first->next, so a record filled in place still
  // points into the pool. `contents` is this function's own copy, and what the loop leaves in it
  // is judged by finish.
  NOLIX_TRY(decodeEach(reader.pool, &first->next, [&](Node* node) { return decodeNode(reader, &contents, node); }));
  return finish(reader, contents);
}

// Here the first node comes from the pool too, once the whole list has been read.
template <typename Node>
Nolix_Result decodeNodes(ValueReader reader, Nolix_ByteString contents, NodeDecoder<Node> decodeNode, Node** head) {
  Node first{};
  NOLIX_TRY(decodeNodes(reader, contents, decodeNode, &first));
  // The copy keeps first.next, so the nodes already in the pool stay linked behind it. A list that
  // failed has returned before this, with `head` not yet set.
  return duplicate(reader.pool, first, head);
}

// Out is either Node or Node*, and that picks the decodeNodes overload. decodePolicy passes the
// address of a pointer, so its qualifiers all lie in the pool; the decodeValue overloads pass the
// record, which becomes the first node.
template <typename Node, typename Out>
Nolix_Result decodeList(ValueReader reader, Nolix_ByteString* input, NodeDecoder<Node> decodeNode, Out* out) {
  Nolix_ByteString contents;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &contents));
  return decodeNodes(reader, contents, decodeNode, out);
}

// The same for a list whose SEQUENCE tag is replaced by [n]. A missing [n] returns as absence
// before `out` is touched, which lets the calls sit inside optional.
template <typename Node, typename Out>
Nolix_Result decodeImplicitList(ValueReader reader, uint8_t n, Nolix_ByteString* input, NodeDecoder<Node> decodeNode,
                                Out* out) {
  Nolix_ByteString contents;
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSequenceDER(reader.pool, n, input, &contents));
  return decodeNodes(reader, contents, decodeNode, out);
}

// Brings a list held by a pointer to its head into a record that is itself the first node. The
// copied `next` still leads to the second node in the pool.
template <typename Node>
Nolix_Result takeFirst(const Node* head, Node* first) {
  // A list without nodes breaks SIZE (1..MAX). This status is not Nolix_ErrAbsent, so
  // decodePointChoice passes it on instead of trying its other choice.
  if (!head) return Nolix_ErrMissing;
  *first = *head;
  return Nolix_OK;
}

// Each name is kept as an undecoded element and is not checked to be a GeneralName.
Nolix_Result decodeImplicitNames(ValueReader reader, uint8_t n, Nolix_ByteString* input, Nolix_ByteStringList* first) {
  Nolix_ByteStringList* names;
  NOLIX_TRY(Nolix_PKIX_DecodeImplicitSequenceOfAnyDER(reader.pool, n, input, &names));
  return takeFirst(names, first);
}

// Zero passes, being the lower bound of INTEGER (0..MAX).
Nolix_Result expectNotNegative(int32_t value) { return value < 0 ? Nolix_ErrNegative : Nolix_OK; }

// [n] INTEGER (0..MAX)
Nolix_Result decodeCount(ValueReader reader, uint8_t n, Nolix_ByteString* input, int32_t* out) {
  // The value is read as a signed number and its sign checked afterwards: contents FF are -1 and
  // give Nolix_ErrNegative, contents 00 are 0 and pass.
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitIntegerDER(reader.pool, n, input, out));
  return expectNotNegative(*out);
}

// Fills `purpose` and leaves the link to the next node to the list helpers.
Nolix_Result decodePurpose(ValueReader reader, Nolix_ByteString* input, Nolix_KeyPurposeIdList* out) {
  return Nolix_ASN1_DecodeObjectIdentifierDER(reader.pool, input, &out->purpose);
}

Nolix_Result decodeQualifier(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyQualifierInfo* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(reader.pool, &fields, &out->policyQualifierId)));
  // The syntax of the qualifier depends on policyQualifierId, so it is kept as one undecoded
  // element of whatever type.
  NOLIX_TRY(optional(Nolix_ASN1_DecodeAnyDER(reader.pool, &fields, &out->qualifier), &out->qualifierPresent));
  return finish(reader, fields);
}

Nolix_Result decodePolicy(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyInformation* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(reader.pool, &fields, &out->policyIdentifier)));
  // The flag is cleared when the SEQUENCE tag is absent. A SEQUENCE that is there but empty is an
  // error, since decodeNodes requires a first element.
  NOLIX_TRY(
      optional(decodeList(reader, &fields, decodeQualifier, &out->policyQualifiers), &out->policyQualifiersPresent));
  return finish(reader, fields);
}

// Both identifiers are needed: a mapping with one alone fails at the second required.
Nolix_Result decodeMapping(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyMapping* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(reader.pool, &fields, &out->issuerDomainPolicy)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(reader.pool, &fields, &out->subjectDomainPolicy)));
  return finish(reader, fields);
}

// The critical flag stops here. The attribute decoder gets the pool alone, so finish has no say
// about octets inside an attribute.
Nolix_Result decodeDirectoryAttribute(ValueReader reader, Nolix_ByteString* input, Nolix_AttributeNode* out) {
  return Nolix_PKIX_DecodeAttributeDER(reader.pool, input, &out->attribute);
}

Nolix_Result decodeSubtree(ValueReader reader, Nolix_ByteString* input, Nolix_GeneralSubtree* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeAnyDER(reader.pool, &fields, &out->base)));
  // minimum has DEFAULT 0. An encoded 0 is accepted and sets the flag, though emitSubtree leaves a
  // 0 out when writing.
  NOLIX_TRY(optional(decodeCount(reader, kMinimumTag, &fields, &out->minimum), &out->minimumPresent));
  NOLIX_TRY(optional(decodeCount(reader, kMaximumTag, &fields, &out->maximum), &out->maximumPresent));
  return finish(reader, fields);
}

// Leaves the rest of `fields` to the caller's finish, because Nolix_NameConstraints1 has a further
// field behind the two lists. If the input has excluded before permitted, the first optional finds
// nothing, the second takes excluded, and permitted is what is left over.
Nolix_Result decodeSubtreeLists(ValueReader reader, Nolix_ByteString* fields, Nolix_NameConstraints* out) {
  NOLIX_TRY(optional(decodeImplicitList(reader, kPermittedTag, fields, decodeSubtree, &out->permittedSubtrees),
                     &out->permittedSubtreesPresent));
  return optional(decodeImplicitList(reader, kExcludedTag, fields, decodeSubtree, &out->excludedSubtrees),
                  &out->excludedSubtreesPresent);
}

// `out` is the whole record because the fields of part 2 lie directly in it.
Nolix_Result decodePart2(ValueReader reader, Nolix_ByteString* input, Nolix_NameConstraints1* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSequenceDER(reader.pool, kPart2Tag, input, &fields));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitBitStringDER(reader.pool, kFlagsTag, &fields, &out->flags),
                     &out->flagsPresent));
  NOLIX_TRY(optional(decodeImplicitList(reader, kIdentifiersTag, &fields, decodePurpose, &out->identifiers),
                     &out->identifiersPresent));
  return finish(reader, fields);
}

Nolix_Result decodePointChoice(ValueReader reader, Nolix_ByteString* input, Nolix_DistributionPointName* out) {
  out->choice = DistributionPointChoice::FullName;
  const Nolix_Result status = decodeImplicitNames(reader, kFullNameTag, input, &out->fullName);
  // Absence alone leads on to the second choice. A full name that is there but malformed ends here
  // with its own error.
  if (status != Nolix_ErrAbsent) return status;
  Nolix_AttributeTypeAndValueNode* attributes;
  // If this tag is absent too, the absence goes up to decodePointName, whose required makes it an
  // error: one of the two choices has to be there.
  NOLIX_TRY(Nolix_PKIX_DecodeImplicitRelativeDistinguishedNameDER(reader.pool, kRelativeNameTag, input, &attributes));
  out->choice = DistributionPointChoice::NameRelativeToCRLIssuer;
  // Copies the head node; further attributes of the name stay in the pool behind its link.
  out->nameRelativeToCRLIssuer = *attributes;
  return Nolix_OK;
}

Nolix_Result decodePointName(ValueReader reader, Nolix_ByteString* input, Nolix_DistributionPointName* out) {
  Nolix_ByteString contents;
  // A CHOICE cannot be tagged implicitly, so this tag is explicit. Its octets look like those of
  // an implicitly tagged SEQUENCE, a constructed tag and a length around the inner element, which
  // is why the SEQUENCE decoder serves here.
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitSequenceDER(reader.pool, kPointNameTag, input, &contents));
  NOLIX_TRY(required(decodePointChoice(reader, &contents, out)));
  return finish(reader, contents);
}

// All three fields are optional, so 30 00 decodes to a point with its three flags cleared.
Nolix_Result decodePoint(ValueReader reader, Nolix_ByteString* input, Nolix_DistributionPoint* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(optional(decodePointName(reader, &fields, &out->distributionPoint), &out->distributionPointPresent));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitBitStringDER(reader.pool, kReasonsTag, &fields, &out->reasons),
                     &out->reasonsPresent));
  NOLIX_TRY(optional(decodeImplicitNames(reader, kCRLIssuerTag, &fields, &out->cRLIssuer), &out->cRLIssuerPresent));
  return finish(reader, fields);
}

}  // namespace

// The flags of issuer and serial number are set independently of each other. Their pairing is a
// rule of emitValue, not of this decoder.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_AuthorityKeyIdentifier* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(
      optional(Nolix_ASN1_DecodeImplicitOctetStringDER(reader.pool, kKeyIdentifierTag, &fields, &out->keyIdentifier),
               &out->keyIdentifierPresent));
  NOLIX_TRY(optional(decodeImplicitNames(reader, kCertIssuerTag, &fields, &out->authorityCertIssuer),
                     &out->authorityCertIssuerPresent));
  // RFC 5280 allows serial numbers of up to 20 octets, too long for an int32_t, hence the big
  // integer.
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitBigIntegerDER(reader.pool, kCertSerialNumberTag, &fields,
                                                            &out->authorityCertSerialNumber),
                     &out->authorityCertSerialNumberPresent));
  return finish(reader, fields);
}

// SubjectKeyIdentifier ::= OCTET STRING
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_ByteString* out) {
  return Nolix_ASN1_DecodeOctetStringDER(reader.pool, input, out);
}

// KeyUsage ::= BIT STRING, whose trailing zero bits are let through.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_BitString* out) {
  return Nolix_ASN1_DecodeBitStringDER(reader.pool, input, out);
}

// The record is the first list node, so a single purpose takes no node from the pool.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_KeyPurposeIdList* out) {
  return decodeList(reader, input, decodePurpose, out);
}

// Either bound may be absent, and the two times are not compared with each other.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PrivateKeyUsagePeriod* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitGeneralizedTimeDER(reader.pool, kNotBeforeTag, &fields, &out->notBefore),
                     &out->notBeforePresent));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeImplicitGeneralizedTimeDER(reader.pool, kNotAfterTag, &fields, &out->notAfter),
                     &out->notAfterPresent));
  return finish(reader, fields);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyInformation* out) {
  return decodeList(reader, input, decodePolicy, out);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyMapping* out) {
  return decodeList(reader, input, decodeMapping, out);
}

// GeneralNames ::= SEQUENCE SIZE (1..MAX) OF GeneralName. This value alone may have octets behind it.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_ByteStringList* out) {
  Nolix_ByteStringList* names;
  NOLIX_TRY(Nolix_PKIX_DecodeSequenceOfAnyDER(reader.pool, input, &names));
  // Empties `input`, so that expectEnd in decodeTyped finds nothing behind the names. A list that
  // failed to decode has returned before this.
  advance(input, input->length);
  return takeFirst(names, out);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_AttributeNode* out) {
  return decodeList(reader, input, decodeDirectoryAttribute, out);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_BasicConstraints* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  // cA has DEFAULT FALSE, so 30 00 is a complete value with cA at 0. In 30 03 02 01 05 the BOOLEAN
  // is absent, and the INTEGER gives a pathLenConstraint of 5 on its own.
  NOLIX_TRY(optional(Nolix_ASN1_DecodeBooleanDER(reader.pool, &fields, &out->cA), &out->cAPresent));
  NOLIX_TRY(optional(Nolix_ASN1_DecodeIntegerDER(reader.pool, &fields, &out->pathLenConstraint),
                     &out->pathLenConstraintPresent));
  return finish(reader, fields);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_NameConstraints* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  NOLIX_TRY(decodeSubtreeLists(reader, &fields, out));
  return finish(reader, fields);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_NameConstraints1* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  // The pointer converts to the base record here, so both forms of name constraints fill the same
  // list fields. Part 2 can be read only once the lists are out of the way.
  NOLIX_TRY(decodeSubtreeLists(reader, &fields, out));
  NOLIX_TRY(optional(decodePart2(reader, &fields, out), &out->part2Present));
  return finish(reader, fields);
}

Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_PolicyConstraints* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(reader.pool, input, &fields));
  // A count of 0 is a demand in its own right, an absent field is none. The zero-filled record
  // holds 0 in both cases, so its user has to look at the flag.
  NOLIX_TRY(optional(decodeCount(reader, kRequireExplicitTag, &fields, &out->requireExplicitPolicy),
                     &out->requireExplicitPolicyPresent));
  NOLIX_TRY(optional(decodeCount(reader, kInhibitMappingTag, &fields, &out->inhibitPolicyMapping),
                     &out->inhibitPolicyMappingPresent));
  return finish(reader, fields);
}

// InhibitAnyPolicy ::= INTEGER (0..MAX)
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, int32_t* out) {
  NOLIX_TRY(Nolix_ASN1_DecodeIntegerDER(reader.pool, input, out));
  return expectNotNegative(*out);
}

// Serves cRLDistributionPoints and freshestCRL alike; decodeTyped has compared the identifier
// before the call.
Nolix_Result decodeValue(ValueReader reader, Nolix_ByteString* input, Nolix_DistributionPoint* out) {
  return decodeList(reader, input, decodePoint, out);
}

/*
 * Writes typed records as DER, with one emitValue overload per record type. Each overload opens a
 * SEQUENCE or a list on the Emitter and hands over a lambda or an emit function for the contents,
 * which writes the fields in their ASN.1 order. The code serves both for counting, with the
 * Emitter's cursor null, and for writing, with it set, so it has to take the same path each time
 * and leave the record alone. The present flags decide what is written; an empty list or a
 * negative count gives Nolix_ErrInvalid.
 */
#include "x509/extension_encoders.h"

namespace {

// SEQUENCE SIZE (1..MAX) OF
template <typename Node, typename Emit>
Nolix_Result emitList(Emitter* out, const Node* head, Emit emitNode) {
  // A null head is an empty list, which the syntax forbids. A caller that wants no list clears the
  // present flag instead.
  return head ? emitSequenceOf(out, head, emitNode) : Nolix_ErrInvalid;
}

template <typename Node, typename Emit>
Nolix_Result emitImplicitList(Emitter* out, uint8_t n, const Node* head, Emit emitNode) {
  // The list is emitted as a plain SEQUENCE OF and its tag replaced: for n = 1 the octet 30
  // becomes A1, while length and contents stay as they are.
  return emitRetagged(out, n, [&] { return emitList(out, head, emitNode); });
}

// [n] INTEGER (0..MAX)
Nolix_Result emitCount(Emitter* out, uint8_t n, int32_t value) {
  // The counterpart of decodeCount: 0 is written, -1 is refused.
  return value < 0 ? Nolix_ErrInvalid : emitImplicit<slot::Integer>(out, n, value);
}

// The element goes out as it stands, so it has to be a complete encoding with its own tag and
// length.
Nolix_Result emitName(Emitter* out, const Nolix_ByteStringList& name) { return emit<slot::Any>(out, &name.element); }

Nolix_Result emitPurpose(Emitter* out, const Nolix_KeyPurposeIdList& node) {
  return emit<slot::ObjectIdentifier>(out, &node.purpose);
}

Nolix_Result emitQualifier(Emitter* out, const Nolix_PolicyQualifierInfo& value) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &value.policyQualifierId));
    return value.qualifierPresent ? emit<slot::Any>(fields, &value.qualifier) : Nolix_OK;
  });
}

Nolix_Result emitPolicy(Emitter* out, const Nolix_PolicyInformation& value) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &value.policyIdentifier));
    // A set flag with a null list is refused by emitList, not treated as a list left out.
    return value.policyQualifiersPresent ? emitList(fields, value.policyQualifiers, emitQualifier) : Nolix_OK;
  });
}

Nolix_Result emitMapping(Emitter* out, const Nolix_PolicyMapping& value) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::ObjectIdentifier>(fields, &value.issuerDomainPolicy));
    return emit<slot::ObjectIdentifier>(fields, &value.subjectDomainPolicy);
  });
}

// Attributes have a sizing and an encoding function of their own, joined here to the Emitter. The
// plan links the two and is made afresh on each pass.
Nolix_Result emitDirectoryAttribute(Emitter* out, const Nolix_AttributeNode& node) {
  Nolix_PKIX_AttributePlan plan{};
  // Set up before the sizing, so that the plan is given back on every way out. The lambda holds
  // `plan` by reference and reads valuePlans when it runs, after the sizing has filled it in.
  Defer release{[&] { Nolix_Pool_Free(out->pool, plan.valuePlans); }};
  // Runs on the writing pass too, since the encoder needs the plan.
  NOLIX_TRY(Nolix_PKIX_SizeAttributeDER(out->pool, &node.attribute, &out->total, &plan));
  return out->cursor ? Nolix_PKIX_EncodeAttributeDER(&node.attribute, &plan, out->cursor) : Nolix_OK;
}

Nolix_Result emitSubtree(Emitter* out, const Nolix_GeneralSubtree& value) {
  return emitSequence(out, [&](Emitter* fields) {
    NOLIX_TRY(emit<slot::Any>(fields, &value.base));
    // DER leaves out a field that equals its DEFAULT, here 0, even if the flag is set. A minimum
    // of 3 is written, and a negative one gets as far as emitCount and fails there.
    if (value.minimumPresent && value.minimum != 0) NOLIX_TRY(emitCount(fields, kMinimumTag, value.minimum));
    // maximum has no default, so a 0 is written here.
    return value.maximumPresent ? emitCount(fields, kMaximumTag, value.maximum) : Nolix_OK;
  });
}

// Opens no SEQUENCE of its own, so that both forms of name constraints can call it inside theirs,
// with part 2 following in one of them.
Nolix_Result emitSubtreeLists(Emitter* fields, const Nolix_NameConstraints& value) {
  if (value.permittedSubtreesPresent) {
    NOLIX_TRY(emitImplicitList(fields, kPermittedTag, value.permittedSubtrees, emitSubtree));
  }
  if (!value.excludedSubtreesPresent) return Nolix_OK;
  return emitImplicitList(fields, kExcludedTag, value.excludedSubtrees, emitSubtree);
}

Nolix_Result emitPart2(Emitter* out, const Nolix_NameConstraints1& value) {
  return emitImplicitSequence(out, kPart2Tag, [&](Emitter* fields) {
    if (value.flagsPresent) NOLIX_TRY(emitImplicit<slot::BitString>(fields, kFlagsTag, &value.flags));
    if (!value.identifiersPresent) return Nolix_OK;
    // The first identifier lies in the record itself, so this address is not null and the list has
    // at least one entry.
    return emitImplicitList(fields, kIdentifiersTag, &value.identifiers, emitPurpose);
  });
}

Nolix_Result emitRelativeName(Emitter* out, const Nolix_AttributeTypeAndValueNode* head) {
  Nolix_PKIX_RDNPlan plan{};
  Defer release{[&] { Nolix_Pool_Free(out->pool, plan.avaPlans); }};
  // Counts the name as a plain SET. The size holds for the tagged form as well, because the [n]
  // tag takes the place of the SET tag, one octet for one.
  NOLIX_TRY(Nolix_PKIX_SizeRelativeDistinguishedNameDER(out->pool, head, &out->total, &plan));
  if (!out->cursor) return Nolix_OK;
  return Nolix_PKIX_EncodeImplicitRelativeDistinguishedNameDER(kRelativeNameTag, head, &plan, out->cursor);
}

Nolix_Result emitPointName(Emitter* out, const Nolix_DistributionPointName& value) {
  // Stands for an explicit tag around the CHOICE: the constructed tag and length enclose the
  // chosen element, which keeps its own tag.
  return emitImplicitSequence(out, kPointNameTag, [&](Emitter* contents) {
    switch (value.choice) {
      case DistributionPointChoice::FullName:
        return emitImplicitList(contents, kFullNameTag, &value.fullName, emitName);
      case DistributionPointChoice::NameRelativeToCRLIssuer:
        return emitRelativeName(contents, &value.nameRelativeToCRLIssuer);
    }
    // Reached when `choice` holds a number that is neither enumerator, which a caller filling the
    // record can bring about.
    return Nolix_ErrInvalid;
  });
}

Nolix_Result emitPoint(Emitter* out, const Nolix_DistributionPoint& value) {
  return emitSequence(out, [&](Emitter* fields) {
    // With no flag set the point comes out as 30 00, which decodePoint reads back.
    if (value.distributionPointPresent) NOLIX_TRY(emitPointName(fields, value.distributionPoint));
    if (value.reasonsPresent) NOLIX_TRY(emitImplicit<slot::BitString>(fields, kReasonsTag, &value.reasons));
    return value.cRLIssuerPresent ? emitImplicitList(fields, kCRLIssuerTag, &value.cRLIssuer, emitName) : Nolix_OK;
  });
}

}  // namespace

// RFC 5280 appendix A.2: the issuer and the serial number are both there, or neither.
Nolix_Result emitValue(Emitter* out, const Nolix_AuthorityKeyIdentifier* value) {
  // Checked before the SEQUENCE is opened, so a record with one of the two is refused before
  // anything is counted.
  NOLIX_TRY(validIf(value->authorityCertIssuerPresent == value->authorityCertSerialNumberPresent));
  return emitSequence(out, [&](Emitter* fields) {
    if (value->keyIdentifierPresent) {
      NOLIX_TRY(emitImplicit<slot::OctetString>(fields, kKeyIdentifierTag, &value->keyIdentifier));
    }
    // After the check above, this one flag answers for the serial number too.
    if (!value->authorityCertIssuerPresent) return Nolix_OK;
    NOLIX_TRY(emitImplicitList(fields, kCertIssuerTag, &value->authorityCertIssuer, emitName));
    return emitImplicit<slot::BigInteger>(fields, kCertSerialNumberTag, &value->authorityCertSerialNumber);
  });
}

Nolix_Result emitValue(Emitter* out, const Nolix_ByteString* value) { return emit<slot::OctetString>(out, value); }

Nolix_Result emitValue(Emitter* out, const Nolix_BitString* value) { return emit<slot::BitString>(out, value); }

// `value` is both the record and the head of the list, so its `next` has to be null when there is
// one purpose.
Nolix_Result emitValue(Emitter* out, const Nolix_KeyPurposeIdList* value) { return emitList(out, value, emitPurpose); }

Nolix_Result emitValue(Emitter* out, const Nolix_PrivateKeyUsagePeriod* value) {
  return emitSequence(out, [&](Emitter* fields) {
    if (value->notBeforePresent) {
      NOLIX_TRY(emitImplicit<slot::GeneralizedTime>(fields, kNotBeforeTag, &value->notBefore));
    }
    if (!value->notAfterPresent) return Nolix_OK;
    return emitImplicit<slot::GeneralizedTime>(fields, kNotAfterTag, &value->notAfter);
  });
}

Nolix_Result emitValue(Emitter* out, const Nolix_PolicyInformation* value) { return emitList(out, value, emitPolicy); }

Nolix_Result emitValue(Emitter* out, const Nolix_PolicyMapping* value) { return emitList(out, value, emitMapping); }

Nolix_Result emitValue(Emitter* out, const Nolix_ByteStringList* value) { return emitList(out, value, emitName); }

Nolix_Result emitValue(Emitter* out, const Nolix_AttributeNode* value) {
  return emitList(out, value, emitDirectoryAttribute);
}

Nolix_Result emitValue(Emitter* out, const Nolix_BasicConstraints* value) {
  return emitSequence(out, [&](Emitter* fields) {
    // cA has DEFAULT FALSE, so a present but false cA is left out as well. With cA true and a
    // pathLenConstraint of 0 the result is 30 06 01 01 FF 02 01 00; with cA false and no
    // constraint it is 30 00.
    if (value->cAPresent && value->cA) NOLIX_TRY(emit<slot::Boolean>(fields, value->cA));
    return value->pathLenConstraintPresent ? emit<slot::Integer>(fields, value->pathLenConstraint) : Nolix_OK;
  });
}

Nolix_Result emitValue(Emitter* out, const Nolix_NameConstraints* value) {
  return emitSequence(out, [&](Emitter* fields) { return emitSubtreeLists(fields, *value); });
}

Nolix_Result emitValue(Emitter* out, const Nolix_NameConstraints1* value) {
  return emitSequence(out, [&](Emitter* fields) {
    // Binds to the base part of the record, so the lists are written just as for
    // Nolix_NameConstraints.
    NOLIX_TRY(emitSubtreeLists(fields, *value));
    return value->part2Present ? emitPart2(fields, *value) : Nolix_OK;
  });
}

Nolix_Result emitValue(Emitter* out, const Nolix_PolicyConstraints* value) {
  return emitSequence(out, [&](Emitter* fields) {
    // The flag decides, not the number: a count of 0 has a meaning of its own and is written.
    if (value->requireExplicitPolicyPresent) {
      NOLIX_TRY(emitCount(fields, kRequireExplicitTag, value->requireExplicitPolicy));
    }
    if (!value->inhibitPolicyMappingPresent) return Nolix_OK;
    return emitCount(fields, kInhibitMappingTag, value->inhibitPolicyMapping);
  });
}

// There is no flag to leave the number out: 0 gives 02 01 00, a negative number Nolix_ErrInvalid.
Nolix_Result emitValue(Emitter* out, const int32_t* value) {
  return *value < 0 ? Nolix_ErrInvalid : emit<slot::Integer>(out, *value);
}

Nolix_Result emitValue(Emitter* out, const Nolix_DistributionPoint* value) { return emitList(out, value, emitPoint); }

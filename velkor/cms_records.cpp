/*
 * Tests a client's records for completeness, copies their internal views into a pool, and gives
 * such copies back. A caller first asks isComplete about the record, then passes the view made by
 * `internal` to copyValue, and hands the result to the matching releaseCopy once it is no longer
 * wanted. A composite copy is built in a local value and reaches the caller only when all its
 * parts are there. The release functions tell a part that was never copied by its null pointer.
 */
#include "velkor/cms_records.h"

#include <initializer_list>

namespace {

void releaseBlocks(Nolix_Pool* pool, std::initializer_list<const void*> blocks) {
  for (const void* block : blocks) {
    // Null stands for a part that was absent or not yet copied when the work stopped.
    if (block) Nolix_Pool_Free(pool, block);
  }
}

// Has `fill(Value*)` copy the parts into a record that points at nothing yet.
template <typename Value>
Nolix_Result copyParts(Nolix_Pool* pool, Value copy, Value* out, auto fill) {
  // Until `fill` is done, the blocks copied so far hang on this local value alone. If the second
  // of two parts fails, this returns the first one to the pool.
  Defer release{[&] { releaseCopy(pool, copy); }};
  NOLIX_TRY(fill(&copy));
  // From here on the blocks belong to the caller through `out`; without the cancel they would be
  // freed under it.
  release.cancel();
  *out = copy;
  return Nolix_OK;
}

}  // namespace

bool isComplete(const VelkorValue& value) { return isComplete(value.length, value.data); }

bool isComplete(const VelkorAlgorithmIdentifier& algorithm) {
  return isComplete(algorithm.count, algorithm.arcs) &&
         (algorithm.parametersPresent != 1 || isComplete(algorithm.parametersLength, algorithm.parameters));
}

// The content is looked at only under a flag of exactly 1, the same test that copyValue makes. A
// flag of 2 with null data passes here and gets no content copied.
bool isComplete(const VelkorEncapContentInfo& info) {
  return isComplete(info.count, info.arcs) && (info.eContentPresent != 1 || isComplete(info.length, info.data));
}

bool isComplete(const VelkorSignerIdentifier& sid) {
  const auto choice = static_cast<SignerChoice>(sid.choice);
  if (!isComplete(sid.length1, sid.data1)) return false;
  if (choice == SignerChoice::IssuerAndSerialNumber) return isComplete(sid.length2, sid.data2);
  // A number that is neither choice ends here as incomplete. A key identifier has one part, so
  // length2 and data2 are not looked at.
  return choice == SignerChoice::SubjectKeyIdentifier;
}

bool isComplete(const VelkorCertificateChoices& certificate) {
  const auto choice = static_cast<CertificateChoice>(certificate.choice);
  // The two ends of the range stand for the whole set, so a choice numbered outside them is
  // refused until this test is widened.
  return choice >= CertificateChoice::Certificate && choice <= CertificateChoice::V2AttrCert &&
         isComplete(certificate.length, certificate.data);
}

bool isComplete(const VelkorAttribute& attribute) {
  return isComplete(attribute.count, attribute.arcs) && isReadableList(attribute.values);
}

bool isReadableList(const VelkorValueList* head) {
  for (const VelkorValueList* node = head; node; node = node->next) {
    if (!isReadable(node->length, node->data)) return false;
  }
  return head != nullptr;
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_EncapsulatedContentInfo& value,
                       Nolix_CMS_EncapsulatedContentInfo* out) {
  return copyParts(pool, {{}, value.eContentPresent, {}}, out, [&](auto* copy) {
    NOLIX_TRY(copyValue(pool, value.eContentType, &copy->eContentType));
    return value.eContentPresent == 1 ? copyValue(pool, value.eContent, &copy->eContent) : Nolix_OK;
  });
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_SignerIdentifier& value, Nolix_CMS_SignerIdentifier* out) {
  return copyParts(pool, {value.choice, {}, {}}, out, [&](auto* copy) {
    NOLIX_TRY(copyValue(pool, value.first, &copy->first));
    // For a key identifier the serial number stays empty in the copy, whatever the client left in
    // those members.
    if (value.choice != SignerChoice::IssuerAndSerialNumber) return Nolix_OK;
    return copyValue(pool, value.serialNumber, &copy->serialNumber);
  });
}

Nolix_Result copyValue(Nolix_Pool* pool, const Nolix_CMS_CertificateChoices& value, Nolix_CMS_CertificateChoices* out) {
  return copyParts(pool, {value.choice, {}, nullptr}, out,
                   [&](auto* copy) { return copyValue(pool, value.encoding, &copy->encoding); });
}

Nolix_Result copyValue(Nolix_Pool* pool, const AttributeView& value, Nolix_Attribute* out) {
  return copyParts(pool, {}, out, [&](Nolix_Attribute* copy) {
    NOLIX_TRY(copyValue(pool, value.type, &copy->type));
    // `link` is the place for the next node: first the head, then the `next` of the node just
    // filled. This keeps the client's order, and a node is in the list before its element is
    // copied, so releaseCopy finds it if that copy fails.
    Nolix_ByteStringList** link = &copy->values;
    for (const VelkorValueList* node = value.values; node; node = node->next, link = &(*link)->next) {
      NOLIX_TRY(allocate(pool, link));
      NOLIX_TRY(copyValue(pool, Nolix_ByteString{node->length, node->data}, &(*link)->element));
    }
    return Nolix_OK;
  });
}

// Like its overloads, frees the blocks but leaves the pointers in `copy` as they were, so the copy
// must not be used or released again.
void releaseCopy(Nolix_Pool* pool, const Nolix_AlgorithmIdentifier& copy) {
  releaseBlocks(pool, {copy.algorithm.arcs, copy.parameters.data});
}

void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_EncapsulatedContentInfo& copy) {
  releaseBlocks(pool, {copy.eContentType.arcs, copy.eContent.data});
}

void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_SignerIdentifier& copy) {
  releaseBlocks(pool, {copy.first.data, copy.serialNumber.data});
}

void releaseCopy(Nolix_Pool* pool, const Nolix_CMS_CertificateChoices& copy) { releaseCopy(pool, copy.encoding); }

void releaseCopy(Nolix_Pool* pool, const Nolix_Attribute& copy) {
  releaseBlocks(pool, {copy.type.arcs});
  for (const Nolix_ByteStringList* node = copy.values; node;) {
    // Read first, because the node itself goes back to the pool in the next statement.
    const Nolix_ByteStringList* following = node->next;
    releaseBlocks(pool, {node->element.data, node});
    node = following;
  }
}

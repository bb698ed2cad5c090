// The octets that an archive time-stamp covers, in the manner of RFC 3126 section 4.4.1.
#include <algorithm>

#include "asn1/compare.h"
#include "velkor/signer_info.h"

using namespace signer_info;

namespace {

// Stands in place of an index; `takeUnsignedAttrs` turns it into the number of archive time-stamps
// found.
constexpr int kAllArchiveStamps = -1;

// The unsigned attributes that count, in the order in which they are joined. Time-stamps come in two kinds.
enum Role {
  // The order carries meaning beyond the joining: `kTypes` is indexed by it, `qualifies` takes
  // everything from CertificateRefs up to ArchiveStamp as a range, and `takeAttribute` treats all
  // from ArchiveStamp on as archive time-stamps.
  SignatureStamp,
  SecondKindSignatureStamp,
  CertificateRefs,
  RevocationRefs,
  CertificateValues,
  RevocationValues,
  ArchiveStamp,
  SecondKindArchiveStamp,
  RoleCount,
};

// Has to follow the order of `Role` entry by entry.
constexpr Nolix_ObjectIdentifier kTypes[RoleCount] = {
    kSignatureTimeStampToken,
    objectIdentifier<1, 2, 392, 200011, 61, 1, 3, 1, 1>,
    kIdAA<21>,
    kIdAA<22>,
    kIdAA<23>,
    kIdAA<24>,
    kIdAA<27>,
    objectIdentifier<1, 2, 392, 200011, 61, 1, 3, 1, 2>,
};

// Must start out zeroed, since the counts in `ofRole` decide both the limit and whether the input
// qualifies.
struct Contributions {
  Nolix_ByteString signedAttrs, signature;
  List<Nolix_ByteStringList> ofRole[RoleCount];
};

// The kind of failure is lost here, so a lack of memory while an attribute is encoded reaches the
// client as a part that cannot be had.
int answerOf(Nolix_Result status) { return status == Nolix_OK ? kSuccess : kFailure; }

// The last result was made with the pool that is replaced here, so its pointer is cleared first. A
// client should be done with that value before it asks again.
int archiveReset(Handle* handle) {
  handle->archiveResult = nullptr;
  return answerOf(replacePool(&handle->archivePool, [](Nolix_Pool*) { return Nolix_OK; }));
}

// Leaves off the tag and length of the SET. The parameter is a copy, so the decoder moves only
// that.
int archiveSignedAttrsContent(Nolix_Pool* pool, Nolix_ByteString signedAttrs, Nolix_ByteString* out) {
  return answerOf(Nolix_ASN1_DecodeSetBER(pool, &signedAttrs, out));
}

// Encodes the attribute anew in DER and then takes off the outer SEQUENCE: 30 05 06 01 2A 31 00
// would give 06 01 2A 31 00. Sizing comes first because it also fills the plan that the writer
// follows.
Nolix_Result encodeAttributeContents(Nolix_Pool* pool, const Nolix_Attribute* attribute, Nolix_ByteString* out) {
  Nolix_PKIX_AttributePlan plan;
  int total = 0;
  Nolix_ByteString encoding;
  NOLIX_TRY(Nolix_PKIX_SizeAttributeDER(pool, attribute, &total, &plan));
  NOLIX_TRY(writeEncoding(pool, total, &encoding, [&](Nolix_ByteString* cursor) {
    return Nolix_PKIX_EncodeAttributeDER(attribute, &plan, cursor);
  }));
  return Nolix_ASN1_DecodeSequenceBER(pool, &encoding, out);
}

// Answers kAbsent for an attribute of another type.
int archiveAttributeContent(Nolix_Pool* pool, const Nolix_ObjectIdentifier& type, const Nolix_CMS_AttributeNode* node,
                            Nolix_ByteString* out) {
  return equal(node->attribute.type, type) ? answerOf(encodeAttributeContents(pool, &node->attribute, out)) : kAbsent;
}

int countOf(Role role, const Nolix_CMS_AttributeNode* node) {
  int count = 0;
  for (; node; node = node->next) count += equal(node->attribute.type, kTypes[role]);
  return count;
}

bool hasBoth(const Contributions& parts, Role one, Role other) {
  return parts.ofRole[one].count > 0 && parts.ofRole[other].count > 0;
}

// Wants exactly one signature time-stamp of either kind and exactly one of each of the four
// attributes of references and values. Archive time-stamps may be missing, but those taken must be
// of the same kind as the signature time-stamp.
bool qualifies(const Contributions& parts) {
  const auto& ofRole = parts.ofRole;
  return ofRole[SignatureStamp].count + ofRole[SecondKindSignatureStamp].count == 1 &&
         std::all_of(&ofRole[CertificateRefs], &ofRole[ArchiveStamp],
                     [](const auto& list) { return list.count == 1; }) &&
         !hasBoth(parts, SignatureStamp, SecondKindArchiveStamp) &&
         !hasBoth(parts, SecondKindSignatureStamp, ArchiveStamp);
}

// The steps below answer Nolix_ErrAbsent when there is no input, and Nolix_ErrInvalid when a part cannot be had.

Nolix_Result takeAttribute(Nolix_Pool* pool, const Nolix_CMS_AttributeNode* node, int limit, Contributions* parts) {
  for (int role = 0; role < RoleCount; ++role) {
    // With a limit of 1 and two archive time-stamps, the first is taken and the second matches no
    // role any more, so it is passed over like an attribute of an unknown type.
    if (role >= ArchiveStamp && parts->ofRole[role].count >= limit) continue;
    Nolix_ByteString content;
    const int answer = archiveAttributeContent(pool, kTypes[role], node, &content);
    if (answer == kFailure) return Nolix_ErrInvalid;
    if (answer == kSuccess) return appendCopy(pool, &parts->ofRole[role], {content, nullptr});
  }
  return Nolix_OK;
}

Nolix_Result takeUnsignedAttrs(Nolix_Pool* pool, const Nolix_CMS_AttributeNode* head, int index, Contributions* parts) {
  const int firstKind = countOf(ArchiveStamp, head);
  const int secondKind = countOf(SecondKindArchiveStamp, head);
  const int stamps = firstKind + secondKind;
  // An index equal to the number of stamps is allowed and takes them all: with two stamps, 0 takes
  // none, 2 takes both and 3 has no input.
  if ((firstKind > 0 && secondKind > 0) || index > stamps) return Nolix_ErrAbsent;
  for (const Nolix_CMS_AttributeNode* node = head; node; node = node->next) {
    // Answers as soon as both kinds are seen, before a later attribute can turn the answer into a
    // failure. A pair completed by the last attribute is caught by `qualifies`.
    if (hasBoth(*parts, SignatureStamp, SecondKindSignatureStamp)) return Nolix_ErrAbsent;
    NOLIX_TRY(takeAttribute(pool, node, index == kAllArchiveStamps ? stamps : index, parts));
  }
  return qualifies(*parts) ? Nolix_OK : Nolix_ErrAbsent;
}

// Measuring and writing share this walk, so the total and the octets written cannot differ in
// parts or order.
Nolix_Result forEachPart(const Contributions& parts, auto visit) {
  NOLIX_TRY(visit(parts.signedAttrs));
  NOLIX_TRY(visit(parts.signature));
  for (const auto& list : parts.ofRole) {
    for (const Nolix_ByteStringList* node = list.head; node; node = node->next) NOLIX_TRY(visit(node->element));
  }
  return Nolix_OK;
}

Nolix_Result join(Nolix_Pool* pool, const Contributions& parts, Nolix_ByteString* out) {
  int total = 0;
  NOLIX_TRY(forEachPart(parts, [&](const Nolix_ByteString& part) { return addToTotal(part.length, &total); }));
  return writeEncoding(pool, total, out, [&](Nolix_ByteString* cursor) {
    return forEachPart(parts, [&](const Nolix_ByteString& part) {
      putOctets(part.data, part.length, cursor);
      return Nolix_OK;
    });
  });
}

// The handle keeps the result, and `out` receives the same pointer.
Nolix_Result buildInput(Handle* handle, int index, VelkorValue** out) {
  Nolix_Pool* pool = handle->archivePool;
  Contributions parts{};
  Nolix_ByteString signedAttrs;
  NOLIX_TRY(validIf(Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER(handle->object, nullptr, &signedAttrs) == Nolix_OK));
  NOLIX_TRY(validIf(Nolix_CMS_SignerInfoObjectGetSignature(handle->object, &parts.signature) == Nolix_OK));
  NOLIX_TRY(validIf(archiveSignedAttrsContent(pool, signedAttrs, &parts.signedAttrs) == kSuccess));
  NOLIX_TRY(takeUnsignedAttrs(pool, handle->object->value.unsignedAttrs, index, &parts));
  Nolix_ByteString input;
  NOLIX_TRY(join(pool, parts, &input));
  NOLIX_TRY(handOut(pool, input, &handle->archiveResult));
  *out = handle->archiveResult;
  return Nolix_OK;
}

}  // namespace

int VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify(Handle* handle, int index, VelkorValue** out,
                                                                    int* error) {
  // The numbers are NotEmptied 0, NoPart 2, BadIndex 3 and NoMemory 4; 1 is left free.
  enum class Reason { NotEmptied, NoPart = 2, BadIndex, NoMemory };
  constexpr Method method = Method::GetArchiveInput;
  if (!admits(handle, out, error, method)) return kFailure;
  // Only an index below -1 is an error. One beyond the last stamp succeeds with a null value.
  if (index < kAllArchiveStamps) return fail(error, family, method, Reason::BadIndex);
  if (archiveReset(handle) != kSuccess) return fail(error, family, method, Reason::NotEmptied);
  const Nolix_Result status = buildInput(handle, index, out);
  if (status == Nolix_OK) return kSuccess;
  // Drops what the failed attempt left in the pool; the status was taken before and still decides
  // the answer.
  archiveReset(handle);
  if (status != Nolix_ErrAbsent) {
    return fail(error, family, method, status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::NoPart);
  }
  *out = nullptr;
  return kSuccess;
}

int VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp(Handle* handle, VelkorValue** out, int* error) {
  return VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify(handle, kAllArchiveStamps, out, error);
}

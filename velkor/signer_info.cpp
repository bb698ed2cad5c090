// The SignerInfo family: its handle, its load and encodings, its copies, and the setters and getters of its fields.
#include "velkor/signer_info.h"

using namespace signer_info;

namespace {

// The object is made first, and its failure ends the call before archivePool is touched. If the
// pool then fails, the status goes back with the object already in place; nothing is undone here,
// and createHandle is given destroyParts beside this function.
Nolix_Result createParts(Handle* handle) {
  NOLIX_TRY(Nolix_CMS_SignerInfoObjectCreate(&handle->object));
  return Nolix_Pool_Create(&handle->archivePool);
}

// A failure to destroy the object is returned at once, with archivePool still in place. The
// handle's general pool is not named here.
Nolix_Result destroyParts(Handle* handle) {
  NOLIX_TRY(Nolix_CMS_SignerInfoObjectDestroy(handle->object));
  return destroyPools({handle->archivePool});
}

// Shared end of the two encoding getters, which differ in the encoder they pass and in their
// tests. The encoder leaves its octets with the object, so the client gets a copy made in
// handle->pool. Any failure of the encoder is reported as Refused, whatever its cause; NoMemory
// comes from the copy alone.
int handOutEncoding(Handle* handle, auto encode, VelkorValue** out, int* error, Method method) {
  Nolix_ByteString encoding;
  if (encode(handle->object, nullptr, &encoding) != Nolix_OK) return fail(error, family, method, Reason::Refused);
  return conclude(handOutCopy(handle->pool, encoding, out), error, family, method, Reason::NoMemory);
}

// An empty list counts as incomplete: with a null head the loop does not run and the answer is
// false. ExtSetUnsignedAttrs therefore needs at least one attribute.
bool isCompleteList(const VelkorAttribute* head) {
  for (const VelkorAttribute* node = head; node; node = node->next) {
    if (!isComplete(*node)) return false;
  }
  return head != nullptr;
}

// A null head adds nothing and succeeds, which lets a source without signed attributes be copied.
// The walk stops at the first failure and removes nothing: if the second of three attributes has
// null values, the first is already in the target. The caller must then discard the target.
Nolix_Result addCopies(Handle* target, auto add, const VelkorAttribute* head) {
  for (const VelkorAttribute* node = head; node; node = node->next) {
    NOLIX_TRY(validIf(node->values));
    NOLIX_TRY(putCopy(target, add, internal(node)));
  }
  return Nolix_OK;
}

// As putCopy: Nolix_ErrNoMemory is about the target's pool alone, and a refusal of its object, for want of memory or
// not, is Nolix_ErrInvalid.
Nolix_Result copyFields(const Nolix_CMS_SignerInfoObject& source, const VelkorAttribute* unsignedAttrs,
                        Handle* target) {
  // Tested before the target is written. ExtSetUnsignedAttrs reports this status as Refused, like
  // any other that is not Nolix_ErrNoMemory.
  if (!hasRequiredFields(source)) return Nolix_ErrNotSet;
  const Nolix_CMS_SignerInfoValue& value = source.value;
  // The signed attributes are taken in the client's type so that one addCopies serves both lists.
  // The copies for the target are made there, node by node.
  VelkorAttribute* signedAttrs;
  handOutOwn(value.signedAttrs, &signedAttrs);
  // The version is a number and needs no copy in the pool. Wrapping the setter in validIf turns
  // all its failures into Nolix_ErrInvalid; returned as it is, a shortage inside the object would
  // pass for one of the target's pool.
  NOLIX_TRY(validIf(Nolix_CMS_SignerInfoObjectSetVersion(target->object, &value.version) == Nolix_OK));
  NOLIX_TRY(putCopy(target, Nolix_CMS_SignerInfoObjectSetSid, value.sid));
  NOLIX_TRY(putCopy(target, Nolix_CMS_SignerInfoObjectSetDigestAlgorithm, value.digestAlgorithm));
  NOLIX_TRY(addCopies(target, Nolix_CMS_SignerInfoObjectAddSignedAttr, signedAttrs));
  NOLIX_TRY(putCopy(target, Nolix_CMS_SignerInfoObjectSetSignatureAlgorithm, value.signatureAlgorithm));
  NOLIX_TRY(putCopy(target, Nolix_CMS_SignerInfoObjectSetSignature, value.signature));
  // The unsigned attributes come from the argument alone, and those of the source are not read. A
  // source with two of them and an argument list of one gives a copy with one: the list is
  // replaced, not extended.
  return addCopies(target, Nolix_CMS_SignerInfoObjectAddUnsignedAttr, unsignedAttrs);
}

}  // namespace

int VelkorSignerInfoObjectCreate(Handle** out, int* error) {
  return createHandle(out, error, createParts, destroyParts);
}

int VelkorSignerInfoObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error, destroyParts); }

// Loads BER, while the getter below writes DER, so the octets read back may differ from those
// loaded. Whatever makes the decoder fail, the client sees Refused.
int VelkorSignerInfoObjectSetEncodedData(Handle* handle, const VelkorValue* signerInfo, int* error) {
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(signerInfo), error, method)) return kFailure;
  const Nolix_Result status = Nolix_CMS_SignerInfoObjectDecodeBER(handle->object, internal(signerInfo), nullptr);
  return conclude(status, error, family, method, Reason::Refused);
}

int VelkorSignerInfoObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  return handOutEncoding(handle, Nolix_CMS_SignerInfoObjectEncodeDER, out, error, method);
}

int VelkorSignerInfoObjectGetEncodeSignedAttrs(Handle* handle, VelkorValue** out, int* error) {
  constexpr Method method = Method::GetEncodeSignedAttrs;
  if (!admits(handle, out, error, method)) return kFailure;
  // Having no signed attributes is an answer of its own, not a failure: kAbsent is returned
  // without calling the encoder, and this line stores no error code.
  if (!handle->object->value.signedAttrs) return kAbsent;
  return handOutEncoding(handle, Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER, out, error, method);
}

// Copies by a round trip: the source is written as DER and the target decodes it, so a source that
// cannot be encoded cannot be copied. Although the source handle is const, its object is still
// used for encoding, and its encode pool changes.
int VelkorSignerInfoObjectExtCopy(Handle* handle, const Handle* source, int* error) {
  // This enum hides the shared Reason within the function. Code 2 means that the source could not
  // be encoded, 3 that the target could not load the result.
  enum class Reason { NotEncoded = 2, NotDecoded };
  constexpr Method method = Method::ExtCopy;
  if (!admits(handle, source, error, method)) return kFailure;
  Nolix_ByteString encoding;
  if (Nolix_CMS_SignerInfoObjectEncodeDER(source->object, nullptr, &encoding) != Nolix_OK) {
    return fail(error, family, method, Reason::NotEncoded);
  }
  // The encoding lasts in the source's encode pool while the target loads it, so it is not copied first, and the
  // target's shortage is that of the load.
  return conclude(Nolix_CMS_SignerInfoObjectDecodeBER(handle->object, encoding, nullptr), error, family, method,
                  Reason::NotDecoded);
}

// Leaves the given handle's fields as they are and builds a second handle with the new unsigned
// attributes. On success that handle belongs to the client, who ends it with
// VelkorSignerInfoObjectDestroy.
int VelkorSignerInfoObjectExtSetUnsignedAttrs(Handle* handle, const VelkorAttribute* unsignedAttrs, Handle** out,
                                              int* error) {
  // NoOut and Refused are both 0, so the client cannot tell a null out from a refused copy by the
  // code; NoMemory is 2.
  enum class Reason { NoOut, Refused = NoOut, NoMemory = 2 };
  constexpr Method method = Method::ExtSetUnsignedAttrs;
  if (!admits(handle, isCompleteList(unsignedAttrs), error, method)) return kFailure;
  // Comes after the test of the list, so an incomplete list is reported ahead of a null out, and
  // before the creation, so no handle is made that could not be handed over.
  if (!out) return fail(error, family, method, Reason::NoOut);
  Handle* copy;
  // When creation fails, the error stays as Create left it, and no code of this method replaces
  // it.
  if (VelkorSignerInfoObjectCreate(&copy, error) != kSuccess) return kFailure;
  // The half-filled copy is destroyed before fail is called, because Destroy is given the same
  // error and could overwrite the code. *out is written only after the whole copy has succeeded.
  if (const Nolix_Result status = copyFields(*handle->object, unsignedAttrs, copy); status != Nolix_OK) {
    VelkorSignerInfoObjectDestroy(copy, error);
    return fail(error, family, method, status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::Refused);
  }
  *out = copy;
  return kSuccess;
}

int VelkorSignerInfoObjectSetVersion(Handle* handle, int version, int* error) {
  return setVersion(handle, Nolix_CMS_SignerInfoObjectSetVersion, version, error, Method::SetVersion);
}

int VelkorSignerInfoObjectGetVersion(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignerInfoObjectGetVersion, out, error, Method::GetVersion, First::Handle);
}

int VelkorSignerInfoObjectSetSid(Handle* handle, const VelkorSignerIdentifier* sid, int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectSetSid, sid, error, Method::SetSid, First::Argument);
}

int VelkorSignerInfoObjectGetSid(Handle* handle, VelkorSignerIdentifier** out, int* error) {
  return getRecord(handle, Nolix_CMS_SignerInfoObjectGetSid, out, error, Method::GetSid, First::Handle);
}

int VelkorSignerInfoObjectSetDigestAlgorithm(Handle* handle, const VelkorAlgorithmIdentifier* algorithm, int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectSetDigestAlgorithm, algorithm, error, Method::SetDigestAlgorithm,
                   First::Argument);
}

int VelkorSignerInfoObjectGetDigestAlgorithm(Handle* handle, VelkorAlgorithmIdentifier** out, int* error) {
  return getRecord(handle, Nolix_CMS_SignerInfoObjectGetDigestAlgorithm, out, error, Method::GetDigestAlgorithm,
                   First::Handle);
}

int VelkorSignerInfoObjectSetSignatureAlgorithm(Handle* handle, const VelkorAlgorithmIdentifier* algorithm,
                                                int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectSetSignatureAlgorithm, algorithm, error,
                   Method::SetSignatureAlgorithm, First::Argument);
}

// Passes First::Argument, where the getters of the sid, the digest algorithm and the signature
// pass First::Handle. The choice belongs to each export, so it cannot be carried over from a
// neighbour.
int VelkorSignerInfoObjectGetSignatureAlgorithm(Handle* handle, VelkorAlgorithmIdentifier** out, int* error) {
  return getRecord(handle, Nolix_CMS_SignerInfoObjectGetSignatureAlgorithm, out, error, Method::GetSignatureAlgorithm,
                   First::Argument);
}

int VelkorSignerInfoObjectSetSignature(Handle* handle, const VelkorValue* signature, int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectSetSignature, signature, error, Method::SetSignature,
                   First::Argument);
}

int VelkorSignerInfoObjectGetSignature(Handle* handle, VelkorValue** out, int* error) {
  return getRecord(handle, Nolix_CMS_SignerInfoObjectGetSignature, out, error, Method::GetSignature, First::Handle);
}

// Has codes of its own, 3 for a refusal and 2 for lack of memory, whereas AddUnsignedAttr takes
// the defaults of putRecord.
int VelkorSignerInfoObjectAddSignedAttr(Handle* handle, const VelkorAttribute* attribute, int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectAddSignedAttr, attribute, error, Method::AddSignedAttr,
                   First::Handle, {.refused = 3, .noMemory = 2});
}

int VelkorSignerInfoObjectCalSignedAttrs(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignerInfoObjectCalSignedAttrs, out, error, Method::CalSignedAttrs, First::Handle);
}

int VelkorSignerInfoObjectGetSignedAttrs(Handle* handle, VelkorAttribute** out, int* error) {
  return getList(handle, Nolix_CMS_SignerInfoObjectGetSignedAttrs, out, error, Method::GetSignedAttrs, First::Handle);
}

int VelkorSignerInfoObjectGetSignedAttr(Handle* handle, int index, VelkorAttribute** out, int* error) {
  return getItem(handle, Nolix_CMS_SignerInfoObjectGetSignedAttr, index, out, error, Method::GetSignedAttr,
                 First::Handle, {.notThere = 3, .noMemory = 4});
}

int VelkorSignerInfoObjectAddUnsignedAttr(Handle* handle, const VelkorAttribute* attribute, int* error) {
  return putRecord(handle, Nolix_CMS_SignerInfoObjectAddUnsignedAttr, attribute, error, Method::AddUnsignedAttr,
                   First::Handle);
}

int VelkorSignerInfoObjectCalUnsignedAttrs(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignerInfoObjectCalUnsignedAttrs, out, error, Method::CalUnsignedAttrs,
                   First::Handle);
}

int VelkorSignerInfoObjectGetUnsignedAttrs(Handle* handle, VelkorAttribute** out, int* error) {
  return getList(handle, Nolix_CMS_SignerInfoObjectGetUnsignedAttrs, out, error, Method::GetUnsignedAttrs,
                 First::Handle);
}

int VelkorSignerInfoObjectGetUnsignedAttr(Handle* handle, int index, VelkorAttribute** out, int* error) {
  enum class Reason { NoOut = 2 };
  constexpr Method method = Method::GetUnsignedAttr;
  // A null out gets code 2 here, ahead of any fault in the index. With a null error or handle the
  // test is passed over, and getItem deals with those arguments itself.
  if (error && handle && !out) return fail(error, family, method, Reason::NoOut);
  return getItem(handle, Nolix_CMS_SignerInfoObjectGetUnsignedAttr, index, out, error, method, First::Handle,
                 {.notThere = 1, .noMemory = 4});
}

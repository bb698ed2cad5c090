// The SignedData family. Its ContentInfo holds nothing that the SignedData does not, so it is read and written in
// place.
#include "asn1/compare.h"
#include "structures/cms_content_info.h"
#include "structures/cms_signed_data.h"
#include "velkor/cms_access.h"

struct VelkorSignedDataObject {
  static constexpr Family family = Family::SignedData;
  Nolix_CMS_SignedDataObject* object;
  Nolix_Pool* pool;
  Nolix_ByteString attachedContent;  // the latest copy that SetContents made
};

namespace {

using namespace cms_access;
using Handle = VelkorSignedDataObject;

constexpr Family family = Handle::family;

enum class Method {
  Create,
  Destroy,
  SetEncodedData,
  GetEncodedData,
  CalSignerInfos,
  GetSignerInfos,
  GetSignerInfo,
  SetContents,
  GetContents,
  ExtSetSignerInfos,
  GetEncapContentInfo,
  SetVersion,
  GetVersion,
  AddDigestAlgorithm,
  CalDigestAlgorithms,
  GetDigestAlgorithms,
  GetDigestAlgorithm,
  SetEncapContentInfo,
  AddCertificate,
  CalCertificates,
  GetCertificates,
  GetCertificate,
  AddCRL,
  CalCRLs,
  GetCRLs,
  GetCRL,
  AddSignerInfo,
};

enum class ContentMode : int { Detached, Attached };

Nolix_Result createParts(Handle* handle) { return Nolix_CMS_SignedDataObjectCreate(&handle->object); }
Nolix_Result destroyParts(Handle* handle) { return Nolix_CMS_SignedDataObjectDestroy(handle->object); }

// Answers Nolix_ErrDifferent for a ContentInfo of another type.
Nolix_Result load(Handle* handle, Nolix_ByteString input) {
  Nolix_CMS_ContentInfo info{};
  Defer release{[&] { Nolix_Pool_Free(handle->pool, info.contentType.arcs); }};
  NOLIX_TRY(openContentInfo(handle->pool, input, &info));
  NOLIX_TRY(Nolix_ASN1_CompareObjectIdentifier(&info.contentType, &kIdSignedData));
  return Nolix_CMS_SignedDataObjectDecodeBER(handle->object, info.content, nullptr);
}

// As putCopy: Nolix_ErrNoMemory is about the target's pool alone, and a refusal of its object, for want of memory or
// not, is Nolix_ErrInvalid.
Nolix_Result copyFields(const Nolix_CMS_SignedDataObject& source, const VelkorValueList* signerInfos, Handle* target) {
  if (!hasRequiredFields(source)) return Nolix_ErrNotSet;
  const Nolix_CMS_SignedDataValue& value = source.value;
  NOLIX_TRY(validIf(Nolix_CMS_SignedDataObjectSetVersion(target->object, &value.version) == Nolix_OK));
  for (const auto* node = value.digestAlgorithms; node; node = node->next) {
    NOLIX_TRY(putCopy(target, Nolix_CMS_SignedDataObjectAddDigestAlgorithm, node->algorithm));
  }
  NOLIX_TRY(putCopy(target, Nolix_CMS_SignedDataObjectSetEncapContentInfo, value.encapContentInfo));
  for (const auto* node = value.certificates; node; node = node->next) {
    NOLIX_TRY(putCopy(target, Nolix_CMS_SignedDataObjectAddCertificate, *node));
  }
  for (const auto* node = value.crls; node; node = node->next) {
    NOLIX_TRY(putCopy(target, Nolix_CMS_SignedDataObjectAddCRL, node->element));
  }
  for (const auto* node = signerInfos; node; node = node->next) {
    NOLIX_TRY(putCopy(target, Nolix_CMS_SignedDataObjectAddSignerInfo, Nolix_ByteString{node->length, node->data}));
  }
  return Nolix_OK;
}

// The indexed getters that have a reason for a negative index, and test it before the handle.
int getItemFromZero(Handle* handle, auto get, int index, auto** out, int* error, Method method, FetchReasons reason) {
  if (error && out && index < 0) return fail(error, family, method, Reason::Refused);
  return getItem(handle, get, index, out, error, method, First::Argument, reason);
}

}  // namespace

int VelkorSignedDataObjectCreate(Handle** out, int* error) {
  return createHandle(out, error, createParts, destroyParts);
}

int VelkorSignedDataObjectDestroy(Handle* handle, int* error) { return destroyHandle(handle, error, destroyParts); }

int VelkorSignedDataObjectSetEncodedData(Handle* handle, const VelkorValue* contentInfo, int* error) {
  enum class Reason { Refused = 3, OtherType = 5 };
  constexpr Method method = Method::SetEncodedData;
  if (!admits(handle, isReadable(contentInfo), error, method)) return kFailure;
  const Nolix_Result status = load(handle, internal(contentInfo));
  return conclude(status, error, family, method, status == Nolix_ErrDifferent ? Reason::OtherType : Reason::Refused);
}

int VelkorSignedDataObjectGetEncodedData(Handle* handle, VelkorValue** out, int* error) {
  enum class Reason { Refused = 2, NoMemory = 4 };
  constexpr Method method = Method::GetEncodedData;
  if (!admits(handle, out, error, method)) return kFailure;
  if (!hasRequiredFields(*handle->object)) return fail(error, family, method, Reason::Refused);
  Nolix_ByteString encoding;
  Nolix_Result status = encodeInContentInfo(handle->pool, &handle->object->value, &encoding);
  if (status == Nolix_OK) status = handOutFresh(handle->pool, encoding, out);
  return conclude(status, error, family, method, status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::Refused);
}

int VelkorSignedDataObjectSetContents(Handle* handle, int mode, const VelkorValue* content, int* error) {
  enum class Reason { NotSet, Unwanted = 2, BadMode, Refused = BadMode, NoMemory = 5 };
  constexpr Method method = Method::SetContents;
  const bool attached = static_cast<ContentMode>(mode) == ContentMode::Attached;
  const bool detached = static_cast<ContentMode>(mode) == ContentMode::Detached;
  if (!admits(handle, !attached || isReadable(content), error, method)) return kFailure;
  Nolix_CMS_EncapsulatedContentInfo info;
  if (Nolix_CMS_SignedDataObjectGetEncapContentInfo(handle->object, &info) != Nolix_OK) {
    return fail(error, family, method, Reason::NotSet);
  }
  if (detached && content) return fail(error, family, method, Reason::Unwanted);
  if (!detached && !attached) return fail(error, family, method, Reason::BadMode);

  info = {info.eContentType, attached, {}};
  if (attached) {
    if (copyValue(handle->pool, internal(content), &info.eContent) != Nolix_OK) {
      return fail(error, family, method, Reason::NoMemory);
    }
    releaseCopy(handle->pool, handle->attachedContent);
    handle->attachedContent = info.eContent;
  }
  // Replacing a field that is set takes no memory, so the old content is not missed.
  return conclude(Nolix_CMS_SignedDataObjectSetEncapContentInfo(handle->object, &info), error, family, method,
                  Reason::Refused);
}

int VelkorSignedDataObjectGetContents(Handle* handle, VelkorValue** out, int* error) {
  enum class Reason { NoHandle, NotSet = NoHandle, NoOut = 2, NoMemory };
  constexpr Method method = Method::GetContents;
  if (!error) return kFailure;
  if (!handle) return fail(error, family, method, Reason::NoHandle);
  if (!out) return fail(error, family, method, Reason::NoOut);
  Nolix_CMS_EncapsulatedContentInfo info;
  if (Nolix_CMS_SignedDataObjectGetEncapContentInfo(handle->object, &info) != Nolix_OK) {
    return fail(error, family, method, Reason::NotSet);
  }
  if (info.eContentPresent == 1) {
    return conclude(handOut(handle->pool, info.eContent, out), error, family, method, Reason::NoMemory);
  }
  *out = nullptr;
  return kSuccess;
}

int VelkorSignedDataObjectExtSetSignerInfos(Handle* handle, const VelkorValueList* signerInfos, Handle** out,
                                            int* error) {
  enum class Reason { NoOut, Refused = NoOut, NoMemory = 4 };
  constexpr Method method = Method::ExtSetSignerInfos;
  if (!admits(handle, isReadableList(signerInfos), error, method)) return kFailure;
  if (!out) return fail(error, family, method, Reason::NoOut);
  Handle* copy;
  if (VelkorSignedDataObjectCreate(&copy, error) != kSuccess) return fail(error, family, method, Reason::NoMemory);
  if (const Nolix_Result status = copyFields(*handle->object, signerInfos, copy); status != Nolix_OK) {
    VelkorSignedDataObjectDestroy(copy, error);
    return fail(error, family, method, status == Nolix_ErrNoMemory ? Reason::NoMemory : Reason::Refused);
  }
  *out = copy;
  return kSuccess;
}

int VelkorSignedDataObjectSetVersion(Handle* handle, int version, int* error) {
  return setVersion(handle, Nolix_CMS_SignedDataObjectSetVersion, version, error, Method::SetVersion);
}

int VelkorSignedDataObjectGetVersion(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignedDataObjectGetVersion, out, error, Method::GetVersion, First::Argument);
}

int VelkorSignedDataObjectAddDigestAlgorithm(Handle* handle, const VelkorAlgorithmIdentifier* algorithm, int* error) {
  return putRecord(handle, Nolix_CMS_SignedDataObjectAddDigestAlgorithm, algorithm, error, Method::AddDigestAlgorithm,
                   First::Argument);
}

int VelkorSignedDataObjectCalDigestAlgorithms(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignedDataObjectCalDigestAlgorithms, out, error, Method::CalDigestAlgorithms,
                   First::Argument);
}

int VelkorSignedDataObjectGetDigestAlgorithms(Handle* handle, VelkorAlgorithmIdentifier** out, int* error) {
  return getList(handle, Nolix_CMS_SignedDataObjectGetDigestAlgorithms, out, error, Method::GetDigestAlgorithms,
                 First::Argument);
}

int VelkorSignedDataObjectGetDigestAlgorithm(Handle* handle, int index, VelkorAlgorithmIdentifier** out, int* error) {
  return getItemFromZero(handle, Nolix_CMS_SignedDataObjectGetDigestAlgorithm, index, out, error,
                         Method::GetDigestAlgorithm, {.notThere = 5, .noMemory = 4});
}

int VelkorSignedDataObjectSetEncapContentInfo(Handle* handle, const VelkorEncapContentInfo* info, int* error) {
  return putRecord(handle, Nolix_CMS_SignedDataObjectSetEncapContentInfo, info, error, Method::SetEncapContentInfo,
                   First::Argument);
}

int VelkorSignedDataObjectGetEncapContentInfo(Handle* handle, VelkorEncapContentInfo** out, int* error) {
  return getRecord(handle, Nolix_CMS_SignedDataObjectGetEncapContentInfo, out, error, Method::GetEncapContentInfo,
                   First::Argument, {.notThere = 3, .noMemory = 4});
}

int VelkorSignedDataObjectAddCertificate(Handle* handle, const VelkorCertificateChoices* certificate, int* error) {
  return putRecord(handle, Nolix_CMS_SignedDataObjectAddCertificate, certificate, error, Method::AddCertificate,
                   First::Argument);
}

int VelkorSignedDataObjectCalCertificates(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignedDataObjectCalCertificates, out, error, Method::CalCertificates,
                   First::Argument);
}

int VelkorSignedDataObjectGetCertificates(Handle* handle, VelkorCertificateChoices** out, int* error) {
  return getList(handle, Nolix_CMS_SignedDataObjectGetCertificates, out, error, Method::GetCertificates,
                 First::Argument);
}

int VelkorSignedDataObjectGetCertificate(Handle* handle, int index, VelkorCertificateChoices** out, int* error) {
  return getItemFromZero(handle, Nolix_CMS_SignedDataObjectGetCertificate, index, out, error, Method::GetCertificate,
                         {.notThere = 4, .noMemory = 4});
}

int VelkorSignedDataObjectAddCRL(Handle* handle, const VelkorValue* crl, int* error) {
  return putRecord(handle, Nolix_CMS_SignedDataObjectAddCRL, crl, error, Method::AddCRL, First::Argument);
}

int VelkorSignedDataObjectCalCRLs(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignedDataObjectCalCRLs, out, error, Method::CalCRLs, First::Argument);
}

int VelkorSignedDataObjectGetCRLs(Handle* handle, VelkorValueList** out, int* error) {
  return getList(handle, Nolix_CMS_SignedDataObjectGetCRLs, out, error, Method::GetCRLs, First::Argument);
}

int VelkorSignedDataObjectGetCRL(Handle* handle, int index, VelkorValue** out, int* error) {
  return getItemFromZero(handle, Nolix_CMS_SignedDataObjectGetCRL, index, out, error, Method::GetCRL,
                         {.notThere = 5, .noMemory = 4});
}

int VelkorSignedDataObjectAddSignerInfo(Handle* handle, const VelkorValue* signerInfo, int* error) {
  return putRecord(handle, Nolix_CMS_SignedDataObjectAddSignerInfo, signerInfo, error, Method::AddSignerInfo,
                   First::Argument);
}

int VelkorSignedDataObjectCalSignerInfos(Handle* handle, int* out, int* error) {
  return getNumber(handle, Nolix_CMS_SignedDataObjectCalSignerInfos, out, error, Method::CalSignerInfos,
                   First::Argument);
}

int VelkorSignedDataObjectGetSignerInfos(Handle* handle, VelkorValueList** out, int* error) {
  return getList(handle, Nolix_CMS_SignedDataObjectGetSignerInfos, out, error, Method::GetSignerInfos, First::Argument);
}

int VelkorSignedDataObjectGetSignerInfo(Handle* handle, int index, VelkorValue** out, int* error) {
  return getItem(handle, Nolix_CMS_SignedDataObjectGetSignerInfo, index, out, error, Method::GetSignerInfo,
                 First::Argument, {.notThere = 3, .noMemory = 3});
}

// The handle of the SignerInfo family, whose exports fill three files.
#pragma once

#include "structures/cms_signer_info.h"
#include "velkor/cms_access.h"

struct VelkorSignerInfoObject {
  static constexpr Family family = Family::SignerInfo;
  Nolix_CMS_SignerInfoObject* object;
  Nolix_Pool* pool;
  Nolix_Pool* archivePool;     // the latest archive time-stamp input and its parts, and nothing else
  VelkorValue* archiveResult;  // that input, or null
};

namespace signer_info {

using namespace cms_access;
using Handle = VelkorSignerInfoObject;

inline constexpr Family family = Handle::family;

enum class Method {
  Create,
  Destroy,
  SetEncodedData,
  GetEncodedData,
  GetEncodeSignedAttrs,
  GetVersion,
  GetSid,
  CalSignedAttrs,
  GetSignedAttr,
  GetSignature,
  CalUnsignedAttrs,
  GetUnsignedAttr,
  GetSigningTime,
  GetSignaturePolicyIdentifier,
  GetSigningCertificate,
  ExtSetUnsignedAttrs,
  ExtCopy,
  GetMessageDigest,
  GetDigestAlgorithm,
  GetUnsignedAttrs,
  AddUnsignedAttr,
  SetVersion,
  SetSid,
  SetDigestAlgorithm,
  GetSignedAttrs,
  SetSignatureAlgorithm,
  GetSignatureAlgorithm,
  SetSignature,
  AddSignedAttr,
  GetContentType,
  GetOtherSigningCertificate,
  GetArchiveInput,
  GetSignatureTimeStampToken,
};

// id-aa, the attributes of S/MIME.
template <uint32_t number>
inline constexpr Nolix_ObjectIdentifier kIdAA = objectIdentifier<1, 2, 840, 113549, 1, 9, 16, 2, number>;

inline constexpr Nolix_ObjectIdentifier kSignatureTimeStampToken = kIdAA<14>;

}  // namespace signer_info

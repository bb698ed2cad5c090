// The getters of a SignerInfo that find one attribute by its type.
#include "asn1/compare.h"
#include "velkor/signer_info.h"

using namespace signer_info;

namespace {

template <uint32_t number>
constexpr Nolix_ObjectIdentifier kPKCS9 = objectIdentifier<1, 2, 840, 113549, 1, 9, number>;

struct SearchReasons {
  int noHandle = 0, noOut = 1, noValue = 3, duplicate = 4;
};

struct Search {
  Nolix_ObjectIdentifier type;
  Method method;
  SearchReasons reason = {};
  Nolix_CMS_AttributeNode* Nolix_CMS_SignerInfoValue::*list = &Nolix_CMS_SignerInfoValue::signedAttrs;
};

constexpr Search kContentType{kPKCS9<3>, Method::GetContentType};
constexpr Search kMessageDigest{kPKCS9<4>, Method::GetMessageDigest};
constexpr Search kSigningTime{kPKCS9<5>, Method::GetSigningTime};
constexpr Search kSigningCertificate{kIdAA<12>, Method::GetSigningCertificate};
constexpr Search kSignaturePolicyIdentifier{kIdAA<15>, Method::GetSignaturePolicyIdentifier};
constexpr Search kOtherSigningCertificate{kIdAA<19>, Method::GetOtherSigningCertificate};
// Clients know this getter by the method number of the first version, with reasons of its own.
constexpr Search kSigningCertificateV2{
    kIdAA<47>, Method::GetSigningCertificate, {.noHandle = 0x10, .noOut = 0x11, .noValue = 0x13, .duplicate = 0x14}};
constexpr Search kSignatureTimeStamp{kSignatureTimeStampToken,
                                     Method::GetSignatureTimeStampToken,
                                     {.noValue = 2},
                                     &Nolix_CMS_SignerInfoValue::unsignedAttrs};

int getValues(Handle* handle, const Search& search, VelkorValueList** out, int* error) {
  const auto& [type, method, reason, list] = search;
  if (!error) return kFailure;
  if (!handle) return fail(error, family, method, reason.noHandle);
  if (!out) return fail(error, family, method, reason.noOut);
  const Nolix_Attribute* found = nullptr;
  for (const Nolix_CMS_AttributeNode* node = handle->object->value.*list; node; node = node->next) {
    if (!equal(node->attribute.type, type)) continue;
    if (found) return fail(error, family, method, reason.duplicate);
    found = &node->attribute;
  }
  if (!found) return kAbsent;
  if (!found->values) return fail(error, family, method, reason.noValue);
  handOutOwn(found->values, out);
  return kSuccess;
}

}  // namespace

int VelkorSignerInfoObjectGetContentType(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kContentType, out, error);
}

int VelkorSignerInfoObjectGetMessageDigest(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kMessageDigest, out, error);
}

int VelkorSignerInfoObjectGetSigningTime(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kSigningTime, out, error);
}

int VelkorSignerInfoObjectGetSigningCertificate(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kSigningCertificate, out, error);
}

int VelkorSignerInfoObjectGetSignaturePolicyIdentifier(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kSignaturePolicyIdentifier, out, error);
}

int VelkorSignerInfoObjectGetOtherSigningCertificate(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kOtherSigningCertificate, out, error);
}

int VelkorSignerInfoObjectGetSigningCertificateV2(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kSigningCertificateV2, out, error);
}

int VelkorSignerInfoObjectGetSignatureTimeStampToken(Handle* handle, VelkorValueList** out, int* error) {
  return getValues(handle, kSignatureTimeStamp, out, error);
}

/*
 * Lets a caller build, read, encode and decode a SignedData through an object that holds the
 * value, one set flag per field and a handle for each of its lists. Setters and adders give the
 * shared helpers the address of the value's slot together with that of its flag, and the getters
 * for single fields hand both back to be checked. A list is reachable in two ways: as a whole
 * through the head pointer in the value, or by count and index through the handle. Decoding
 * therefore has to renew value, flags and handles together, after which the getters serve received
 * data just as they serve data that was set.
 */
#include "structures/cms_signed_data.h"

namespace {

using Object = Nolix_CMS_SignedDataObject;

}  // namespace

Nolix_Result Nolix_CMS_SignedDataObjectSetVersion(Object* object, const int* version) {
  return storeField(object, *version, &object->value.version, &object->set.version);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetVersion(const Object* object, int* out) {
  return fetchField(object->value.version, object->set.version, out);
}

// The new node starts with a null link. No presence byte is passed, unlike for certificates and
// CRLs, because digestAlgorithms is a mandatory field and has none.
Nolix_Result Nolix_CMS_SignedDataObjectAddDigestAlgorithm(Object* object, const Nolix_AlgorithmIdentifier* algorithm) {
  return addNode(object, {*algorithm, nullptr}, &object->digestAlgorithms, &object->set.digestAlgorithms,
                 &object->value.digestAlgorithms);
}

Nolix_Result Nolix_CMS_SignedDataObjectCalDigestAlgorithms(const Object* object, int* out) {
  return answerWith(object->digestAlgorithms.count, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetDigestAlgorithms(const Object* object,
                                                           Nolix_CMS_AlgorithmIdentifierNode** out) {
  // This is the head of the object's own list, so the caller walks the same nodes that the index
  // lookup uses.
  return answerWith(object->value.digestAlgorithms, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetDigestAlgorithm(Object* object, int index, Nolix_AlgorithmIdentifier* out) {
  return fetchItem(&object->digestAlgorithms, index, &Nolix_CMS_AlgorithmIdentifierNode::algorithm, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectSetEncapContentInfo(Object* object,
                                                           const Nolix_CMS_EncapsulatedContentInfo* encapContentInfo) {
  return storeField(object, *encapContentInfo, &object->value.encapContentInfo, &object->set.encapContentInfo);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetEncapContentInfo(const Object* object,
                                                           Nolix_CMS_EncapsulatedContentInfo* out) {
  return fetchField(object->value.encapContentInfo, object->set.encapContentInfo, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectAddCertificate(Object* object, const Nolix_CMS_CertificateChoices* certificate) {
  // The node is built from choice and encoding with a null link, so a certificate that is still
  // chained in another list is added alone, without its followers.
  return addNode(object, {certificate->choice, certificate->encoding, nullptr}, &object->certificates,
                 &object->set.certificates, &object->value.certificates, &object->value.certificatesPresent);
}

Nolix_Result Nolix_CMS_SignedDataObjectCalCertificates(const Object* object, int* out) {
  return answerWith(object->certificates.count, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetCertificates(const Object* object,
                                                       OptionalList<Nolix_CMS_CertificateChoices>* out) {
  // Head and presence byte travel together because a null head alone can't tell an absent set from
  // one that is present but empty.
  return answerWith({object->value.certificates, object->value.certificatesPresent}, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetCertificate(Object* object, int index, Nolix_CMS_CertificateChoices* out) {
  // The list element is itself the node type here, with no payload member for fetchItem to copy,
  // so the fields are copied by hand.
  const Nolix_CMS_CertificateChoices* node = nodeAt(&object->certificates, index);
  if (!node) return Nolix_ErrNotSet;
  // The caller's `next` is left as it was.
  out->choice = node->choice;
  out->encoding = node->encoding;
  return Nolix_OK;
}

Nolix_Result Nolix_CMS_SignedDataObjectAddCRL(Object* object, const Nolix_ByteString* crl) {
  return addNode(object, {*crl, nullptr}, &object->crls, &object->set.crls, &object->value.crls,
                 &object->value.crlsPresent);
}

Nolix_Result Nolix_CMS_SignedDataObjectCalCRLs(const Object* object, int* out) {
  return answerWith(object->crls.count, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetCRLs(const Object* object, OptionalList<Nolix_ByteStringList>* out) {
  return answerWith({object->value.crls, object->value.crlsPresent}, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetCRL(Object* object, int index, Nolix_ByteString* out) {
  return fetchItem(&object->crls, index, &Nolix_ByteStringList::element, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectAddSignerInfo(Object* object, const Nolix_ByteString* signerInfo) {
  return addNode(object, {*signerInfo, nullptr}, &object->signerInfos, &object->set.signerInfos,
                 &object->value.signerInfos);
}

Nolix_Result Nolix_CMS_SignedDataObjectCalSignerInfos(const Object* object, int* out) {
  return answerWith(object->signerInfos.count, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetSignerInfos(const Object* object, Nolix_ByteStringList** out) {
  return answerWith(object->value.signerInfos, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectGetSignerInfo(Object* object, int index, Nolix_ByteString* out) {
  return fetchItem(&object->signerInfos, index, &Nolix_ByteStringList::element, out);
}

Nolix_Result Nolix_CMS_SignedDataObjectEncodeDER(Object* object, const Nolix_CMS_SignedDataValue* value,
                                                 Nolix_ByteString* out) {
  return encodeChosenValue(object, value, out, Nolix_CMS_EncodeSignedData);
}

Nolix_Result Nolix_CMS_SignedDataObjectDecodeBER(Object* object, Nolix_ByteString input,
                                                 Nolix_CMS_SignedDataValue* out) {
  // This comes first because the handles below are built from the heads it stores in the value. On
  // failure the flags and handles stay untouched.
  NOLIX_TRY(loadValue(object, input, out, Nolix_CMS_DecodeSignedDataBER));
  // All six flags go up, even for optional fields the input left out. A message without
  // certificates ends with set.certificates at 1 and certificatesPresent at 0.
  object->set = {1, 1, 1, 1, 1, 1};
  // Without these four lines the counts and index lookups would still go by the lists from before
  // the decode, while the whole-list getters would already give the new ones.
  object->digestAlgorithms = listOf(object->value.digestAlgorithms);
  object->certificates = listOf(object->value.certificates);
  object->crls = listOf(object->value.crls);
  object->signerInfos = listOf(object->value.signerInfos);
  return Nolix_OK;
}

/*
 * Gives access to one signer's SignerInfo through an object: fields are set or added, read back,
 * encoded as a whole, or filled by decoding. Each single field goes with a set flag, and the two
 * attribute lists also have a presence byte and a handle for count and index. Beyond that, the
 * object can encode the signed attributes alone, which is what a signature covers, and keeps the
 * result in a cache. Since that cache may stand for the stored attributes, the operations that
 * change them here, adding one and decoding, also mark it as no longer valid.
 */
#include "structures/cms_signer_info.h"

namespace {

using Object = Nolix_CMS_SignerInfoObject;

}  // namespace

Nolix_Result Nolix_CMS_SignerInfoObjectSetVersion(Object* object, const int* version) {
  return storeField(object, *version, &object->value.version, &object->set.version);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetVersion(const Object* object, int* out) {
  return fetchField(object->value.version, object->set.version, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectSetSid(Object* object, const Nolix_CMS_SignerIdentifier* sid) {
  return storeField(object, *sid, &object->value.sid, &object->set.sid);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetSid(const Object* object, Nolix_CMS_SignerIdentifier* out) {
  return fetchField(object->value.sid, object->set.sid, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectSetDigestAlgorithm(Object* object,
                                                          const Nolix_AlgorithmIdentifier* digestAlgorithm) {
  return storeField(object, *digestAlgorithm, &object->value.digestAlgorithm, &object->set.digestAlgorithm);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetDigestAlgorithm(const Object* object, Nolix_AlgorithmIdentifier* out) {
  return fetchField(object->value.digestAlgorithm, object->set.digestAlgorithm, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectAddSignedAttr(Object* object, const Nolix_Attribute* attribute) {
  // The cached encoding would lack the new attribute, so it has to be built again. Clearing the
  // flag before the add costs at most a needless rebuild if the add fails.
  object->cacheValid = 0;
  return addNode(object, {*attribute, nullptr}, &object->signedAttrs, &object->set.signedAttrs,
                 &object->value.signedAttrs, &object->value.signedAttrsPresent);
}

Nolix_Result Nolix_CMS_SignerInfoObjectCalSignedAttrs(const Object* object, int* out) {
  return answerWith(object->signedAttrs.count, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetSignedAttrs(const Object* object,
                                                      OptionalList<Nolix_CMS_AttributeNode>* out) {
  // The presence byte matters to a verifier: without signed attributes a CMS signature covers the
  // content directly, otherwise it covers the attributes.
  return answerWith({object->value.signedAttrs, object->value.signedAttrsPresent}, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetSignedAttr(Object* object, int index, Nolix_Attribute* out) {
  // The member pointer picks the attribute out of the node, so the caller gets the payload without
  // the list link.
  return fetchItem(&object->signedAttrs, index, &Nolix_CMS_AttributeNode::attribute, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectSetSignatureAlgorithm(Object* object,
                                                             const Nolix_AlgorithmIdentifier* signatureAlgorithm) {
  return storeField(object, *signatureAlgorithm, &object->value.signatureAlgorithm, &object->set.signatureAlgorithm);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetSignatureAlgorithm(const Object* object, Nolix_AlgorithmIdentifier* out) {
  return fetchField(object->value.signatureAlgorithm, object->set.signatureAlgorithm, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectSetSignature(Object* object, const Nolix_ByteString* signature) {
  return storeField(object, *signature, &object->value.signature, &object->set.signature);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetSignature(const Object* object, Nolix_ByteString* out) {
  return fetchField(object->value.signature, object->set.signature, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectAddUnsignedAttr(Object* object, const Nolix_Attribute* attribute) {
  // The cache stays valid here, because unsigned attributes are no part of what it encodes.
  return addNode(object, {*attribute, nullptr}, &object->unsignedAttrs, &object->set.unsignedAttrs,
                 &object->value.unsignedAttrs, &object->value.unsignedAttrsPresent);
}

Nolix_Result Nolix_CMS_SignerInfoObjectCalUnsignedAttrs(const Object* object, int* out) {
  return answerWith(object->unsignedAttrs.count, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetUnsignedAttrs(const Object* object,
                                                        OptionalList<Nolix_CMS_AttributeNode>* out) {
  return answerWith({object->value.unsignedAttrs, object->value.unsignedAttrsPresent}, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectGetUnsignedAttr(Object* object, int index, Nolix_Attribute* out) {
  return fetchItem(&object->unsignedAttrs, index, &Nolix_CMS_AttributeNode::attribute, out);
}

Nolix_Result Nolix_CMS_SignerInfoObjectEncodeDER(Object* object, const Nolix_CMS_SignerInfoValue* value,
                                                 Nolix_ByteString* out) {
  // The codec function is handed in as an argument, which lets SignedData and SignerInfo share the
  // same helper.
  return encodeChosenValue(object, value, out, Nolix_CMS_EncodeSignerInfo);
}

Nolix_Result Nolix_CMS_SignerInfoObjectDecodeBER(Object* object, Nolix_ByteString input,
                                                 Nolix_CMS_SignerInfoValue* out) {
  NOLIX_TRY(loadValue(object, input, out, Nolix_CMS_DecodeSignerInfoBER));
  // All seven flags go up, including those of attribute lists the input did not carry. Whether a
  // list was there is told by its presence byte in the value.
  object->set = {1, 1, 1, 1, 1, 1, 1};
  // The stored attributes have just been replaced, so an encoding made from the earlier ones must
  // not be taken for theirs.
  object->cacheValid = 0;
  // Both handles are rebuilt from the new heads, so that counts and index lookups agree with the
  // decoded value.
  object->signedAttrs = listOf(object->value.signedAttrs);
  object->unsignedAttrs = listOf(object->value.unsignedAttrs);
  return Nolix_OK;
}

Nolix_Result Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER(Object* object, const Nolix_CMS_AttributeNode* head,
                                                            Nolix_ByteString* out) {
  // A given list is enough even if the object has no signed attributes. Nolix_ErrNotSet comes back
  // only when both heads are null, for example after decoding a signer without signed attributes
  // and passing null.
  if (!head && !object->value.signedAttrs) return Nolix_ErrNotSet;
  // A given list takes precedence over the stored one. Either way the result lands in the object's
  // one cache, from which the answer is then taken.
  NOLIX_TRY(Nolix_CMS_BuildSignedAttrsCache(object, head ? head : object->value.signedAttrs));
  return answerWith(object->signedAttrsCache, out);
}

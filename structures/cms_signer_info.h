// SignerInfo (RFC 5652 section 5.3), as a codec and as an object; see cms_object.h.
#pragma once

#include "structures/cms_object.h"
#include "structures/cms_values.h"

// The members follow the order of the ASN.1 fields. Apart from version, the plain pointers and
// presence bytes have no default, so a local value needs braces to start out empty. The attribute
// lists are held by their heads, and copying the struct does not copy the nodes.
struct Nolix_CMS_SignerInfoValue {
  int version = 1;
  // Names the signer's certificate, either by issuer and serial number or by subject key
  // identifier. Its choice member tells which one applies.
  Nolix_CMS_SignerIdentifier sid;
  Nolix_AlgorithmIdentifier digestAlgorithm;
  Nolix_CMS_AttributeNode* signedAttrs;
  // Kept apart from the pointer so that a list that is absent can be told from one that is present
  // and has no nodes.
  uint8_t signedAttrsPresent;
  Nolix_AlgorithmIdentifier signatureAlgorithm;
  Nolix_ByteString signature;
  Nolix_CMS_AttributeNode* unsignedAttrs;
  uint8_t unsignedAttrsPresent;
};

// Holds the value together with what is known about it: which fields were set, handles for the two
// attribute lists, and a cache for the encoded signed attributes. Code that replaces or extends
// the stored signed attributes must also clear cacheValid.
struct Nolix_CMS_SignerInfoObject {
  Nolix_Pool *pool, *valuePool, *encodePool;
  // Each flag is 1 once its field was given or a decode succeeded. A decode raises the flags of
  // both attribute lists even if the input had none, so ask the presence bytes about that.
  struct {
    int version, sid, digestAlgorithm, signedAttrs, signatureAlgorithm, signature, unsignedAttrs;
  } set;
  int cacheValid;  // the cache is the encoding of the stored signed attributes, and not of a list that was given
  Nolix_CMS_SignerInfoValue value;
  Nolix_ByteString lastEncoding;
  // The one slot for encoded signed attributes, used for the stored list and for a list given by
  // the caller alike. cacheValid is needed because the octets alone don't show which of the two
  // they came from.
  Nolix_ByteString signedAttrsCache;

  // Over the nodes of the value's lists.
  List<Nolix_CMS_AttributeNode> signedAttrs, unsignedAttrs;
};

// The two attribute lists are left out because SignerInfo makes them optional. The other five
// fields must each have been set, and a version that merely has its default does not count. The
// signature is among them, so an object that is still waiting for its signature does not pass.
inline bool hasRequiredFields(const Nolix_CMS_SignerInfoObject& object) {
  const auto& set = object.set;
  return set.version == 1 && set.sid == 1 && set.digestAlgorithm == 1 && set.signatureAlgorithm == 1 &&
         set.signature == 1;
}

Nolix_Result Nolix_CMS_DecodeSignerInfoBER(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_SignerInfoValue* out);
// The value argument is what gets encoded. The object is passed along with it and may hold a
// different value.
Nolix_Result Nolix_CMS_EncodeSignerInfo(Nolix_CMS_SignerInfoObject* object, const Nolix_CMS_SignerInfoValue* value,
                                        Nolix_ByteString* out);
// Encodes the list starting at head into signedAttrsCache. The caller chooses the list:
// Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER passes the given one or, failing that, the stored
// one.
Nolix_Result Nolix_CMS_BuildSignedAttrsCache(Nolix_CMS_SignerInfoObject* object, const Nolix_CMS_AttributeNode* head);

// Creation and destruction come from the same templates as for SignedData, so this struct has to
// keep the members those templates rely on.
inline constexpr auto Nolix_CMS_SignerInfoObjectCreate = createObject<Nolix_CMS_SignerInfoObject>;
inline constexpr auto Nolix_CMS_SignerInfoObjectDestroy = destroyObject<Nolix_CMS_SignerInfoObject>;

Nolix_Result Nolix_CMS_SignerInfoObjectSetVersion(Nolix_CMS_SignerInfoObject* object, const int* version);
Nolix_Result Nolix_CMS_SignerInfoObjectGetVersion(const Nolix_CMS_SignerInfoObject* object, int* out);

Nolix_Result Nolix_CMS_SignerInfoObjectSetSid(Nolix_CMS_SignerInfoObject* object,
                                              const Nolix_CMS_SignerIdentifier* sid);
Nolix_Result Nolix_CMS_SignerInfoObjectGetSid(const Nolix_CMS_SignerInfoObject* object,
                                              Nolix_CMS_SignerIdentifier* out);

Nolix_Result Nolix_CMS_SignerInfoObjectSetDigestAlgorithm(Nolix_CMS_SignerInfoObject* object,
                                                          const Nolix_AlgorithmIdentifier* digestAlgorithm);
Nolix_Result Nolix_CMS_SignerInfoObjectGetDigestAlgorithm(const Nolix_CMS_SignerInfoObject* object,
                                                          Nolix_AlgorithmIdentifier* out);

// Also drops the claim that the cache matches the stored attributes, so octets obtained earlier
// from Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER do not cover the new attribute. Add all
// signed attributes first, then ask for the octets to sign.
Nolix_Result Nolix_CMS_SignerInfoObjectAddSignedAttr(Nolix_CMS_SignerInfoObject* object,
                                                     const Nolix_Attribute* attribute);
Nolix_Result Nolix_CMS_SignerInfoObjectCalSignedAttrs(const Nolix_CMS_SignerInfoObject* object, int* out);
Nolix_Result Nolix_CMS_SignerInfoObjectGetSignedAttrs(const Nolix_CMS_SignerInfoObject* object,
                                                      OptionalList<Nolix_CMS_AttributeNode>* out);
Nolix_Result Nolix_CMS_SignerInfoObjectGetSignedAttr(Nolix_CMS_SignerInfoObject* object, int index,
                                                     Nolix_Attribute* out);

Nolix_Result Nolix_CMS_SignerInfoObjectSetSignatureAlgorithm(Nolix_CMS_SignerInfoObject* object,
                                                             const Nolix_AlgorithmIdentifier* signatureAlgorithm);
Nolix_Result Nolix_CMS_SignerInfoObjectGetSignatureAlgorithm(const Nolix_CMS_SignerInfoObject* object,
                                                             Nolix_AlgorithmIdentifier* out);

// The signed attributes and their cache are not affected by this, so the signature can be stored
// after the octets it covers were produced.
Nolix_Result Nolix_CMS_SignerInfoObjectSetSignature(Nolix_CMS_SignerInfoObject* object,
                                                    const Nolix_ByteString* signature);
Nolix_Result Nolix_CMS_SignerInfoObjectGetSignature(const Nolix_CMS_SignerInfoObject* object, Nolix_ByteString* out);

// Can be called after signing without disturbing the signature, since unsigned attributes are not
// among the octets it covers.
Nolix_Result Nolix_CMS_SignerInfoObjectAddUnsignedAttr(Nolix_CMS_SignerInfoObject* object,
                                                       const Nolix_Attribute* attribute);
Nolix_Result Nolix_CMS_SignerInfoObjectCalUnsignedAttrs(const Nolix_CMS_SignerInfoObject* object, int* out);
Nolix_Result Nolix_CMS_SignerInfoObjectGetUnsignedAttrs(const Nolix_CMS_SignerInfoObject* object,
                                                        OptionalList<Nolix_CMS_AttributeNode>* out);
Nolix_Result Nolix_CMS_SignerInfoObjectGetUnsignedAttr(Nolix_CMS_SignerInfoObject* object, int index,
                                                       Nolix_Attribute* out);

Nolix_Result Nolix_CMS_SignerInfoObjectEncodeDER(Nolix_CMS_SignerInfoObject* object,
                                                 const Nolix_CMS_SignerInfoValue* value, Nolix_ByteString* out);
// On success the flags, both list handles and the cache state are renewed, so counts and indexes
// refer to the decoded attributes. When decoding fails, the function returns before it touches the
// flags and handles.
Nolix_Result Nolix_CMS_SignerInfoObjectDecodeBER(Nolix_CMS_SignerInfoObject* object, Nolix_ByteString input,
                                                 Nolix_CMS_SignerInfoValue* out);

// What a signature covers, for the given list or for null the stored one. It lasts until the cache is built again.
// Received attributes are encoded anew, so these are the octets that were signed only if those were DER.
Nolix_Result Nolix_CMS_SignerInfoObjectEncodeSignedAttrsDER(Nolix_CMS_SignerInfoObject* object,
                                                            const Nolix_CMS_AttributeNode* head, Nolix_ByteString* out);

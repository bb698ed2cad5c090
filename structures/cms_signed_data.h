// SignedData (RFC 5652 section 5.1), as a codec and as an object; see cms_object.h.
#pragma once

#include "structures/cms_object.h"
#include "structures/cms_values.h"

// The content type 1.2.840.113549.1.7.2, which encodeInContentInfo writes into the ContentInfo to
// say that a SignedData follows.
inline constexpr Nolix_ObjectIdentifier kIdSignedData = objectIdentifier<1, 2, 840, 113549, 1, 7, 2>;

// The members follow the order of the ASN.1 fields. Only version has a default: pointers and
// presence bytes are indeterminate in a plain local variable, so initialise one with braces, as
// the decoder does. Lists are held by their head, so a copy of this struct shares its nodes with
// the original.
struct Nolix_CMS_SignedDataValue {
  int version = 1;
  Nolix_CMS_AlgorithmIdentifierNode* digestAlgorithms;
  Nolix_CMS_EncapsulatedContentInfo encapContentInfo;
  Nolix_CMS_CertificateChoices* certificates;
  // The encoder writes the set only when this is exactly 1. With any other number the certificates
  // pointer is ignored, even if it is not null.
  uint8_t certificatesPresent;
  // Each node carries its CRL as a byte string; nothing in this struct looks inside it.
  Nolix_ByteStringList* crls;
  uint8_t crlsPresent;
  // Each node is one signer as a byte string, not a Nolix_CMS_SignerInfoValue. There is no
  // presence byte because the field is mandatory, so the encoder writes the set whatever the list
  // holds.
  Nolix_ByteStringList* signerInfos;
};

// The value is what gets encoded, and the flags and list handles are bookkeeping about it. Code
// that changes a list has to keep three things in step: the handle, the set flag and the head in
// the value.
struct Nolix_CMS_SignedDataObject {
  Nolix_Pool *pool, *valuePool, *encodePool;
  // A flag counts as set when it equals 1. It tells that the field was given a value or decoded,
  // which is not the same as the presence bytes in the value.
  struct {
    int version, digestAlgorithms, encapContentInfo, certificates, crls, signerInfos;
  } set;
  Nolix_CMS_SignedDataValue value;
  Nolix_ByteString lastEncoding;

  // Over the nodes of the value's lists.
  List<Nolix_CMS_AlgorithmIdentifierNode> digestAlgorithms;
  // A handle supplies the count and the access by index, and refers to the same nodes as the
  // value's head pointer.
  List<Nolix_CMS_CertificateChoices> certificates;
  List<Nolix_ByteStringList> crls, signerInfos;
};

// Only the flags are read, so the default version in the value does not count by itself. The lists
// are not asked for: an object without digest algorithms, certificates, CRLs or signers still
// passes.
inline bool hasRequiredFields(const Nolix_CMS_SignedDataObject& object) {
  return object.set.version == 1 && object.set.encapContentInfo == 1;
}

// The input has to be exactly one SignedData. Octets left over behind it give
// Nolix_ErrCMSStructure.
Nolix_Result Nolix_CMS_DecodeSignedDataBER(Nolix_Pool* pool, Nolix_ByteString input, Nolix_CMS_SignedDataValue* out);
// The object only supplies the pool for the output. What is encoded is the value argument, which
// need not be the one stored in the object.
Nolix_Result Nolix_CMS_EncodeSignedData(Nolix_CMS_SignedDataObject* object, const Nolix_CMS_SignedDataValue* value,
                                        Nolix_ByteString* out);

// The SignedData with a ContentInfo around it, written in one pass to a block of the pool. Nolix_ErrNoMemory is about
// that pool alone.
Nolix_Result encodeInContentInfo(Nolix_Pool* pool, const Nolix_CMS_SignedDataValue* value, Nolix_ByteString* out);

// A constant function pointer to a template instance, so creation and destruction are shared code
// for every object type with this layout of pools, flags and value.
inline constexpr auto Nolix_CMS_SignedDataObjectCreate = createObject<Nolix_CMS_SignedDataObject>;
inline constexpr auto Nolix_CMS_SignedDataObjectDestroy = destroyObject<Nolix_CMS_SignedDataObject>;

Nolix_Result Nolix_CMS_SignedDataObjectSetVersion(Nolix_CMS_SignedDataObject* object, const int* version);
Nolix_Result Nolix_CMS_SignedDataObjectGetVersion(const Nolix_CMS_SignedDataObject* object, int* out);

Nolix_Result Nolix_CMS_SignedDataObjectAddDigestAlgorithm(Nolix_CMS_SignedDataObject* object,
                                                          const Nolix_AlgorithmIdentifier* algorithm);
Nolix_Result Nolix_CMS_SignedDataObjectCalDigestAlgorithms(const Nolix_CMS_SignedDataObject* object, int* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetDigestAlgorithms(const Nolix_CMS_SignedDataObject* object,
                                                           Nolix_CMS_AlgorithmIdentifierNode** out);
Nolix_Result Nolix_CMS_SignedDataObjectGetDigestAlgorithm(Nolix_CMS_SignedDataObject* object, int index,
                                                          Nolix_AlgorithmIdentifier* out);

Nolix_Result Nolix_CMS_SignedDataObjectSetEncapContentInfo(Nolix_CMS_SignedDataObject* object,
                                                           const Nolix_CMS_EncapsulatedContentInfo* encapContentInfo);
Nolix_Result Nolix_CMS_SignedDataObjectGetEncapContentInfo(const Nolix_CMS_SignedDataObject* object,
                                                           Nolix_CMS_EncapsulatedContentInfo* out);

Nolix_Result Nolix_CMS_SignedDataObjectAddCertificate(Nolix_CMS_SignedDataObject* object,
                                                      const Nolix_CMS_CertificateChoices* certificate);
Nolix_Result Nolix_CMS_SignedDataObjectCalCertificates(const Nolix_CMS_SignedDataObject* object, int* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetCertificates(const Nolix_CMS_SignedDataObject* object,
                                                       OptionalList<Nolix_CMS_CertificateChoices>* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetCertificate(Nolix_CMS_SignedDataObject* object, int index,
                                                      Nolix_CMS_CertificateChoices* out);

Nolix_Result Nolix_CMS_SignedDataObjectAddCRL(Nolix_CMS_SignedDataObject* object, const Nolix_ByteString* crl);
Nolix_Result Nolix_CMS_SignedDataObjectCalCRLs(const Nolix_CMS_SignedDataObject* object, int* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetCRLs(const Nolix_CMS_SignedDataObject* object,
                                               OptionalList<Nolix_ByteStringList>* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetCRL(Nolix_CMS_SignedDataObject* object, int index, Nolix_ByteString* out);

Nolix_Result Nolix_CMS_SignedDataObjectAddSignerInfo(Nolix_CMS_SignedDataObject* object,
                                                     const Nolix_ByteString* signerInfo);
Nolix_Result Nolix_CMS_SignedDataObjectCalSignerInfos(const Nolix_CMS_SignedDataObject* object, int* out);
Nolix_Result Nolix_CMS_SignedDataObjectGetSignerInfos(const Nolix_CMS_SignedDataObject* object,
                                                      Nolix_ByteStringList** out);
Nolix_Result Nolix_CMS_SignedDataObjectGetSignerInfo(Nolix_CMS_SignedDataObject* object, int index,
                                                     Nolix_ByteString* out);

Nolix_Result Nolix_CMS_SignedDataObjectEncodeDER(Nolix_CMS_SignedDataObject* object,
                                                 const Nolix_CMS_SignedDataValue* value, Nolix_ByteString* out);
// On success the flags and list handles are overwritten, so later counts and indexes refer to the
// decoded lists and not to anything added before.
Nolix_Result Nolix_CMS_SignedDataObjectDecodeBER(Nolix_CMS_SignedDataObject* object, Nolix_ByteString input,
                                                 Nolix_CMS_SignedDataValue* out);

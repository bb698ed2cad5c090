/* VelkorLib loads, changes and writes CMS signed data (RFC 5652) and the attributes of long-term signatures.
 *
 * Calls. Every function but VelkorUtilFreeVelkorValue takes `int* error` last and answers
 *   1  success: the out arguments are written, *error is not;
 *   0  failure: *error holds a code, the out arguments are not written, and the handle stays usable;
 *   2  the optional field asked for is absent: nothing is written. Only functions that say so answer 2.
 * With a NULL `error` a function answers 0 and does nothing else. The calling convention is cdecl.
 *
 * Codes. A code is 0x21FFMMRR: the family, the method and the reason. Each function lists its own as
 * "0x21FFMM: RR cause, RR cause", in the order in which it tests for them. "NULL" of a record also covers one that
 * cannot be read: a negative length or count, or a NULL pointer with a positive one.
 *
 * Ownership. What you pass in is read during the call only. What a handle hands out belongs to the handle: never free
 * or change it. It is valid until the handle is destroyed, unless the function says otherwise. A handle gives back
 * little memory before that, so it grows with the calls made on it.
 *
 * Loading. A successful SetEncodedData replaces the handle's whole value, and a failed one changes nothing.
 *
 * Writing. A whole element that you hand in is written only when it is exactly one element whose identifier is one
 * octet (tag number 0 to 30), as every loader demands. Any other is refused where it is taken in or, at the latest,
 * by the encoder, with the reason that the function gives for a value that is invalid or has no encoding.
 *
 * Writing a list. Where a function names "the codes of writing a list", they are 0x210F03: 00 the list is empty or an
 * item is not exactly one DER element, 05 too long to encode, or writing failed, 02 no memory.
 *
 * Threads. There is no shared state. Use a handle, and what it handed out, on one thread at a time.
 */
#ifndef VELKOR_H
#define VELKOR_H

#include <stdint.h>

#if !defined(VELKOR_BUILDING)
#define VELKOR_API
#elif defined(_WIN32)
#define VELKOR_API __declspec(dllexport)
#else
#define VELKOR_API __attribute__((visibility("default")))
#endif

/* A handle hands out its own storage as these records, and a list node may be read as a VelkorValue, so they may
 * alias other types. A length inside one is aligned as a VelkorValue would be in its place. */
#if defined(__GNUC__)
#define VELKOR_RECORD __attribute__((may_alias))
#define VELKOR_ALIGNED __attribute__((aligned(sizeof(void*))))
#elif defined(_WIN64)
#define VELKOR_RECORD
#define VELKOR_ALIGNED __declspec(align(8))
#else
#define VELKOR_RECORD
#define VELKOR_ALIGNED
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Records --------------------------------------------------------------------------------------------------------
 * A flag is 1 for present. `next` leads through a list and is NULL at its end; of a record that you pass, it is read
 * only where the function takes a list. */

typedef int VelkorErrorCode;

typedef struct VELKOR_RECORD VelkorValue {
  int length;
  uint8_t* data;
} VelkorValue;

/* Each node holds one whole element: identifier, length and contents. */
typedef struct VELKOR_RECORD VelkorValueList {
  int length;
  uint8_t* data;
  struct VelkorValueList* next;
} VelkorValueList;

/* The arcs as numbers, not as encoded octets. An element with an arc above 4294967295 in it does not load. */
typedef struct VELKOR_RECORD VelkorObjectIdentifier {
  int count;
  uint32_t* arcs;
} VelkorObjectIdentifier;

typedef struct VELKOR_RECORD VelkorAlgorithmIdentifier {
  int count;
  uint32_t* arcs;
  uint8_t parametersPresent;
  VELKOR_ALIGNED int parametersLength;
  uint8_t* parameters; /* the whole element */
  struct VelkorAlgorithmIdentifier* next;
} VelkorAlgorithmIdentifier;

typedef struct VELKOR_RECORD VelkorEncapContentInfo {
  int count;
  uint32_t* arcs; /* eContentType */
  uint8_t eContentPresent;
  VELKOR_ALIGNED int length;
  uint8_t* data; /* the octets inside the eContent OCTET STRING */
} VelkorEncapContentInfo;

typedef struct VELKOR_RECORD VelkorSignerIdentifier {
  int choice; /* 1 issuerAndSerialNumber, 2 subjectKeyIdentifier */
  VELKOR_ALIGNED int length1;
  uint8_t* data1; /* 1: the whole issuer Name; 2: the key identifier */
  int length2;
  uint8_t* data2; /* 1: the contents of the serialNumber INTEGER */
} VelkorSignerIdentifier;

typedef struct VELKOR_RECORD VelkorCertificateChoices {
  int choice; /* 1 certificate, 2 extendedCertificate, 3 v1AttrCert, 4 v2AttrCert */
  VELKOR_ALIGNED int length;
  uint8_t* data; /* the whole element, with the first octet 0x30 for every choice */
  struct VelkorCertificateChoices* next;
} VelkorCertificateChoices;

typedef struct VELKOR_RECORD VelkorAttribute {
  int count;
  uint32_t* arcs; /* attrType */
  VelkorValueList* values;
  struct VelkorAttribute* next;
} VelkorAttribute;

/* ---- SignedData -----------------------------------------------------------------------------------------------------
 * A SignedData (RFC 5652 section 5.1) in its ContentInfo. Certificates, CRLs and SignerInfos are held as whole
 * elements, unchecked, and every list keeps its order. Indexes count from 0; a walk by rising index is linear.
 *
 * What a getter hands out, GetEncodedData apart, is valid only until the next successful SetEncodedData. A list that
 * is handed out is the handle's own and grows with it. */

typedef struct VelkorSignedDataObject VelkorSignedDataObject;

/* Makes an empty handle, which you destroy. 0x210000: 00 out NULL or no memory. */
VELKOR_API int VelkorSignedDataObjectCreate(VelkorSignedDataObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210001: 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectDestroy(VelkorSignedDataObject* handle, int* error);

/* Loads a ContentInfo in BER or DER, which may be octets that this handle handed out. Refused are octets behind it,
 * a version outside 0 to 4 (so version 5), content that is not an OCTET STRING (as PKCS #7 allowed), and the "other"
 * certificate and revocation formats.
 * 0x210002: 00 handle NULL, 01 contentInfo NULL, 03 no ContentInfo, 05 its type is not id-signedData, 03 no
 * SignedData; 03 also for no memory. */
VELKOR_API int VelkorSignedDataObjectSetEncodedData(VelkorSignedDataObject* handle, const VelkorValue* contentInfo,
                                                    int* error);

/* Hands out the ContentInfo with definite lengths. Lists are not sorted, and their elements are written as they
 * came.
 * 0x210003: 00 handle NULL, 01 out NULL, 02 version or encapContentInfo not set, version above 4, or a field has no
 * encoding, 02 or 04 no memory. */
VELKOR_API int VelkorSignedDataObjectGetEncodedData(VelkorSignedDataObject* handle, VelkorValue** out, int* error);

/* Sets the version. One above 4 is refused only when it is encoded.
 * 0x21000B: 00 handle NULL, 01 version below 1, 02 no memory. */
VELKOR_API int VelkorSignedDataObjectSetVersion(VelkorSignedDataObject* handle, int version, int* error);

/* Gives the version. 0x21000C: 01 out NULL, 00 handle NULL, 02 not set. */
VELKOR_API int VelkorSignedDataObjectGetVersion(VelkorSignedDataObject* handle, int* out, int* error);

/* Appends a copy of the algorithm. It is complete with at least one arc and, where parameters are present, at least
 * one octet of them.
 * 0x21000D: 01 algorithm NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignedDataObjectAddDigestAlgorithm(VelkorSignedDataObject* handle,
                                                        const VelkorAlgorithmIdentifier* algorithm, int* error);

/* Counts the digest algorithms. 0x21000E: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectCalDigestAlgorithms(VelkorSignedDataObject* handle, int* out, int* error);

/* Hands out the list of digest algorithms, NULL when it is empty. 0x21000F: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectGetDigestAlgorithms(VelkorSignedDataObject* handle,
                                                         VelkorAlgorithmIdentifier** out, int* error);

/* Hands out one digest algorithm.
 * 0x210010: 01 out NULL, 02 index below 0, 00 handle NULL, 05 index too high, 04 no memory. */
VELKOR_API int VelkorSignedDataObjectGetDigestAlgorithm(VelkorSignedDataObject* handle, int index,
                                                        VelkorAlgorithmIdentifier** out, int* error);

/* Sets a copy of the content type and the content. The record is complete with at least one arc and, where content
 * is present, at least one octet of it.
 * 0x210011: 01 info NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignedDataObjectSetEncapContentInfo(VelkorSignedDataObject* handle,
                                                         const VelkorEncapContentInfo* info, int* error);

/* Hands out the content type and the content; see SetContents for how long a content set there lasts.
 * 0x21000A: 01 out NULL, 00 handle NULL, 04 no memory, 03 not set. */
VELKOR_API int VelkorSignedDataObjectGetEncapContentInfo(VelkorSignedDataObject* handle, VelkorEncapContentInfo** out,
                                                         int* error);

/* Keeps the content type, and attaches a copy of the content, which may be empty (mode 1), or detaches it (mode 0,
 * content NULL). A success in mode 1 releases the copy that the last such call made, even if it was handed out.
 * 0x210007: 00 handle NULL, 01 mode 1 with content NULL, 00 encapContentInfo not set, 02 mode 0 with content, 03
 * another mode, 05 no memory. */
VELKOR_API int VelkorSignedDataObjectSetContents(VelkorSignedDataObject* handle, int mode, const VelkorValue* content,
                                                 int* error);

/* Hands out the octets of the content, or NULL (and answers 1) when it is detached.
 * 0x210008: 00 handle NULL, 02 out NULL, 00 encapContentInfo not set, 03 no memory. */
VELKOR_API int VelkorSignedDataObjectGetContents(VelkorSignedDataObject* handle, VelkorValue** out, int* error);

/* Appends a copy of the certificate. It is complete with a choice of 1 to 4 and at least one octet. Choices 2 to 4
 * can be encoded only with a DER length.
 * 0x210012: 01 certificate NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignedDataObjectAddCertificate(VelkorSignedDataObject* handle,
                                                    const VelkorCertificateChoices* certificate, int* error);

/* Counts the certificates, 0 when the field is absent. 0x210013: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectCalCertificates(VelkorSignedDataObject* handle, int* out, int* error);

/* Hands out the list of certificates, NULL when it is empty. Answers 2 when the field is absent.
 * 0x210014: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectGetCertificates(VelkorSignedDataObject* handle, VelkorCertificateChoices** out,
                                                     int* error);

/* Hands out one certificate.
 * 0x210015: 01 out NULL, 02 index below 0, 00 handle NULL, 04 index too high or no memory. */
VELKOR_API int VelkorSignedDataObjectGetCertificate(VelkorSignedDataObject* handle, int index,
                                                    VelkorCertificateChoices** out, int* error);

/* Appends a copy of one CRL. 0x210016: 01 crl NULL, 00 handle NULL, 01 empty, 03 or 02 no memory. */
VELKOR_API int VelkorSignedDataObjectAddCRL(VelkorSignedDataObject* handle, const VelkorValue* crl, int* error);

/* Counts the CRLs, 0 when the field is absent. 0x210017: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectCalCRLs(VelkorSignedDataObject* handle, int* out, int* error);

/* Hands out the list of CRLs, NULL when it is empty. Answers 2 when the field is absent.
 * 0x210018: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectGetCRLs(VelkorSignedDataObject* handle, VelkorValueList** out, int* error);

/* Hands out one CRL. 0x210019: 01 out NULL, 02 index below 0, 00 handle NULL, 05 index too high, 04 no memory. */
VELKOR_API int VelkorSignedDataObjectGetCRL(VelkorSignedDataObject* handle, int index, VelkorValue** out, int* error);

/* Appends a copy of one encoded SignerInfo.
 * 0x21001A: 01 signerInfo NULL, 00 handle NULL, 01 empty, 03 or 02 no memory. */
VELKOR_API int VelkorSignedDataObjectAddSignerInfo(VelkorSignedDataObject* handle, const VelkorValue* signerInfo,
                                                   int* error);

/* Counts the SignerInfos. 0x210004: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectCalSignerInfos(VelkorSignedDataObject* handle, int* out, int* error);

/* Hands out the list of encoded SignerInfos, NULL when it is empty. 0x210005: 01 out NULL, 00 handle NULL. */
VELKOR_API int VelkorSignedDataObjectGetSignerInfos(VelkorSignedDataObject* handle, VelkorValueList** out, int* error);

/* Hands out one encoded SignerInfo, which a SignerInfo handle can load.
 * 0x210006: 01 out NULL, 00 handle NULL, 03 no such index or no memory. */
VELKOR_API int VelkorSignedDataObjectGetSignerInfo(VelkorSignedDataObject* handle, int index, VelkorValue** out,
                                                   int* error);

/* Makes a new handle, which you destroy, with copies of this one's fields and of the given list in place of its
 * SignerInfos. An empty certificates or crls field is left out.
 * 0x210009: 00 handle NULL, 01 signerInfos NULL, 00 out NULL, 00 version or encapContentInfo not set, 04 or 00 no
 * memory. */
VELKOR_API int VelkorSignedDataObjectExtSetSignerInfos(VelkorSignedDataObject* handle,
                                                       const VelkorValueList* signerInfos, VelkorSignedDataObject** out,
                                                       int* error);

/* ---- SignerInfo -----------------------------------------------------------------------------------------------------
 * One SignerInfo (RFC 5652 section 5.3). Attributes keep the order in which they were loaded or added, but the
 * signed ones are always written in DER order, whatever order they came in. Indexes count from 0; a walk by rising
 * index is linear.
 *
 * What a getter hands out, encodings and the archive time-stamp input apart, is valid only until the next successful
 * SetEncodedData or ExtCopy. A list that is handed out is the handle's own and grows with it. */

typedef struct VelkorSignerInfoObject VelkorSignerInfoObject;

/* Makes an empty handle, which you destroy. 0x210100: 00 out NULL or no memory. */
VELKOR_API int VelkorSignerInfoObjectCreate(VelkorSignerInfoObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210101: 00 handle NULL. */
VELKOR_API int VelkorSignerInfoObjectDestroy(VelkorSignerInfoObject* handle, int* error);

/* Loads a SignerInfo in BER or DER, which may be octets that this handle handed out, such as a countersignature.
 * Refused are octets behind it, a version outside 0 to 4 and an empty set of attributes.
 * 0x210102: 00 handle NULL, 01 signerInfo NULL, 02 not such an element, or no memory. */
VELKOR_API int VelkorSignerInfoObjectSetEncodedData(VelkorSignerInfoObject* handle, const VelkorValue* signerInfo,
                                                    int* error);

/* Hands out the SignerInfo with definite lengths. Every field but the attributes must be set.
 * 0x210103: 00 handle NULL, 01 out NULL, 02 a field is not set or has no encoding, or the version is above 4, 02 or
 * 03 no memory. */
VELKOR_API int VelkorSignerInfoObjectGetEncodedData(VelkorSignerInfoObject* handle, VelkorValue** out, int* error);

/* Loads the handle from the encoding of the source, which counts as a use of the source. A failure changes nothing.
 * 0x210110: 00 handle NULL, 01 source NULL, 02 the source cannot be encoded, 03 its encoding does not load, 02 or 03
 * no memory. */
VELKOR_API int VelkorSignerInfoObjectExtCopy(VelkorSignerInfoObject* handle, const VelkorSignerInfoObject* source,
                                             int* error);

/* Sets the version. One above 4 is refused only when it is encoded.
 * 0x210115: 00 handle NULL, 01 version below 1, 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectSetVersion(VelkorSignerInfoObject* handle, int version, int* error);

/* Gives the version. 0x210105: 00 handle NULL, 01 out NULL, 02 not set. */
VELKOR_API int VelkorSignerInfoObjectGetVersion(VelkorSignerInfoObject* handle, int* out, int* error);

/* Sets a copy of the signer identifier. It is complete with choice 1 and octets in both parts, or with choice 2 and
 * octets in the first.
 * 0x210116: 01 sid NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectSetSid(VelkorSignerInfoObject* handle, const VelkorSignerIdentifier* sid,
                                            int* error);

/* Hands out the signer identifier. 0x210106: 00 handle NULL, 01 out NULL, 03 no memory, 02 not set. */
VELKOR_API int VelkorSignerInfoObjectGetSid(VelkorSignerInfoObject* handle, VelkorSignerIdentifier** out, int* error);

/* Sets a copy of the digest algorithm. It is complete with at least one arc and, where parameters are present, at
 * least one octet of them.
 * 0x210117: 01 algorithm NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectSetDigestAlgorithm(VelkorSignerInfoObject* handle,
                                                        const VelkorAlgorithmIdentifier* algorithm, int* error);

/* Hands out the digest algorithm. 0x210112: 00 handle NULL, 01 out NULL, 03 no memory, 02 not set. */
VELKOR_API int VelkorSignerInfoObjectGetDigestAlgorithm(VelkorSignerInfoObject* handle, VelkorAlgorithmIdentifier** out,
                                                        int* error);

/* Sets a copy of the signature algorithm, which must be complete as for SetDigestAlgorithm.
 * 0x210119: 01 algorithm NULL, 00 handle NULL, 01 incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectSetSignatureAlgorithm(VelkorSignerInfoObject* handle,
                                                           const VelkorAlgorithmIdentifier* algorithm, int* error);

/* Hands out the signature algorithm. 0x21011A: 01 out NULL, 00 handle NULL, 03 no memory, 02 not set. */
VELKOR_API int VelkorSignerInfoObjectGetSignatureAlgorithm(VelkorSignerInfoObject* handle,
                                                           VelkorAlgorithmIdentifier** out, int* error);

/* Sets a copy of the signature octets. 0x21011B: 01 signature NULL, 00 handle NULL, 01 empty, 03 or 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectSetSignature(VelkorSignerInfoObject* handle, const VelkorValue* signature,
                                                  int* error);

/* Hands out the signature octets. 0x210109: 00 handle NULL, 01 out NULL, 03 no memory, 02 not set. */
VELKOR_API int VelkorSignerInfoObjectGetSignature(VelkorSignerInfoObject* handle, VelkorValue** out, int* error);

/* Appends a copy of the attribute, type and values. It is complete with at least one arc and one value; the values
 * are not checked, nor is a second attribute of a type refused.
 * 0x21011C: 00 handle NULL, 01 attribute NULL or incomplete, 02 or 03 no memory. */
VELKOR_API int VelkorSignerInfoObjectAddSignedAttr(VelkorSignerInfoObject* handle, const VelkorAttribute* attribute,
                                                   int* error);

/* Counts the signed attributes. 0x210107: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorSignerInfoObjectCalSignedAttrs(VelkorSignerInfoObject* handle, int* out, int* error);

/* Hands out the list of signed attributes. Answers 2 when there are none. 0x210118: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorSignerInfoObjectGetSignedAttrs(VelkorSignerInfoObject* handle, VelkorAttribute** out, int* error);

/* Hands out one signed attribute. 0x210108: 00 handle NULL, 01 out NULL, 03 no such index, 04 no memory. */
VELKOR_API int VelkorSignerInfoObjectGetSignedAttr(VelkorSignerInfoObject* handle, int index, VelkorAttribute** out,
                                                   int* error);

/* Hands out what the signature covers (RFC 5652 section 5.4): the signed attributes, encoded anew as a DER SET OF.
 * Answers 2 when there are none.
 * 0x210104: 00 handle NULL, 01 out NULL, 02 a type has no encoding or a value is not one element with a DER length,
 * 02 or 03 no memory. */
VELKOR_API int VelkorSignerInfoObjectGetEncodeSignedAttrs(VelkorSignerInfoObject* handle, VelkorValue** out,
                                                          int* error);

/* Appends a copy of the attribute, which must be complete as for AddSignedAttr.
 * 0x210114: 00 handle NULL, 01 attribute NULL or incomplete, 03 or 02 no memory. */
VELKOR_API int VelkorSignerInfoObjectAddUnsignedAttr(VelkorSignerInfoObject* handle, const VelkorAttribute* attribute,
                                                     int* error);

/* Counts the unsigned attributes. 0x21010A: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorSignerInfoObjectCalUnsignedAttrs(VelkorSignerInfoObject* handle, int* out, int* error);

/* Hands out the list of unsigned attributes. Answers 2 when there are none. 0x210113: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorSignerInfoObjectGetUnsignedAttrs(VelkorSignerInfoObject* handle, VelkorAttribute** out,
                                                      int* error);

/* Hands out one unsigned attribute. 0x21010B: 00 handle NULL, 02 out NULL, 01 no such index, 04 no memory. */
VELKOR_API int VelkorSignerInfoObjectGetUnsignedAttr(VelkorSignerInfoObject* handle, int index, VelkorAttribute** out,
                                                     int* error);

/* Makes a new handle, which you destroy, with copies of this one's fields and of the given list in place of its
 * unsigned attributes.
 * 0x21010F: 00 handle NULL, 01 unsignedAttrs NULL or one of them incomplete, 00 out NULL, 00 a field is not set or a
 * signed attribute has no value, 02 or 00 no memory; 0x21010000 when the new handle cannot be made. */
VELKOR_API int VelkorSignerInfoObjectExtSetUnsignedAttrs(VelkorSignerInfoObject* handle,
                                                         const VelkorAttribute* unsignedAttrs,
                                                         VelkorSignerInfoObject** out, int* error);

/* This function and the next seven hand out the list of values of the one attribute of a type. They answer 2 when
 * there is no such attribute, and fail when it is there twice or has no value.
 *
 * The signed attribute content-type, 1.2.840.113549.1.9.3.
 * 0x21011D: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetContentType(VelkorSignerInfoObject* handle, VelkorValueList** out, int* error);

/* The signed attribute message-digest, 1.2.840.113549.1.9.4.
 * 0x210111: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetMessageDigest(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                      int* error);

/* The signed attribute signing-time, 1.2.840.113549.1.9.5.
 * 0x21010C: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetSigningTime(VelkorSignerInfoObject* handle, VelkorValueList** out, int* error);

/* The signed attribute signing-certificate, 1.2.840.113549.1.9.16.2.12.
 * 0x21010E: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetSigningCertificate(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                           int* error);

/* The signed attribute signing-certificate-v2, 1.2.840.113549.1.9.16.2.47.
 * 0x21010E: 10 handle NULL, 11 out NULL, 14 twice, 13 no value. */
VELKOR_API int VelkorSignerInfoObjectGetSigningCertificateV2(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                             int* error);

/* The signed attribute signature-policy-identifier, 1.2.840.113549.1.9.16.2.15.
 * 0x21010D: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetSignaturePolicyIdentifier(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                                  int* error);

/* The signed attribute other-signing-certificate, 1.2.840.113549.1.9.16.2.19.
 * 0x21011E: 00 handle NULL, 01 out NULL, 04 twice, 03 no value. */
VELKOR_API int VelkorSignerInfoObjectGetOtherSigningCertificate(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                                int* error);

/* The unsigned attribute signature-time-stamp, 1.2.840.113549.1.9.16.2.14.
 * 0x210120: 00 handle NULL, 01 out NULL, 04 twice, 02 no value. */
VELKOR_API int VelkorSignerInfoObjectGetSignatureTimeStampToken(VelkorSignerInfoObject* handle, VelkorValueList** out,
                                                                int* error);

/* Hands out the octets that archive time-stamp number `index` covers, or with -1 those for the next one. They are,
 * joined: the contents of the signed attributes' DER SET; the signature octets; and the contents of the DER
 * Attribute of the signature time-stamp, of the certificate references, revocation references, certificate values
 * and revocation values (1.2.840.113549.1.9.16.2.21 to 24), and of each earlier archive time-stamp.
 *
 * Time-stamps are of the kind of RFC 3126 (signature 1.2.840.113549.1.9.16.2.14, archive .27) or of a second kind
 * (1.2.392.200011.61.1.3.1.1 and .2). The function hands out NULL, and answers 1, unless the signature time-stamp
 * and those four attributes are each there once, the archive time-stamps are of one kind and number at least
 * `index`, and those that are covered are of the signature time-stamp's kind.
 *
 * The result is valid until this function or the next is called again on the handle.
 * 0x21011F: 00 handle NULL, 01 out NULL, 03 index below -1, 02 no signed attributes, no signature, or an attribute
 * has no DER encoding; 00, 02 or 04 no memory. */
VELKOR_API int VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStampForVerify(VelkorSignerInfoObject* handle,
                                                                               int index, VelkorValue** out,
                                                                               int* error);

/* Hands out the octets for a new archive time-stamp: the function above with the index -1. */
VELKOR_API int VelkorSignerInfoObjectGetConcatRFC3126ArchiveTimeStamp(VelkorSignerInfoObject* handle, VelkorValue** out,
                                                                      int* error);

/* ---- ContentType ----------------------------------------------------------------------------------------------------
 * The value of a content-type attribute (RFC 5652 section 11.1): an OBJECT IDENTIFIER. */

typedef struct VelkorContentTypeObject VelkorContentTypeObject;

/* Makes an empty handle, which you destroy. 0x210800: 00 out NULL or no memory. */
VELKOR_API int VelkorContentTypeObjectCreate(VelkorContentTypeObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210801: 00 handle NULL. */
VELKOR_API int VelkorContentTypeObjectDestroy(VelkorContentTypeObject* handle, int* error);

/* Loads a DER OBJECT IDENTIFIER; octets behind it are ignored.
 * 0x210802: 00 handle NULL, 01 der NULL, 02 not such an element, or no memory. */
VELKOR_API int VelkorContentTypeObjectSetEncodedData(VelkorContentTypeObject* handle, const VelkorValue* der,
                                                     int* error);

/* Hands out the value in DER.
 * 0x210803: 00 handle NULL, 01 out NULL, 02 not set, 01 the arcs are no valid identifier, 03 no memory, 04 writing
 * failed. */
VELKOR_API int VelkorContentTypeObjectGetEncodedData(VelkorContentTypeObject* handle, VelkorValue** out, int* error);

/* Sets the value to a copy of the arcs, which are checked only when they are encoded.
 * 0x210804: 00 handle NULL, 01 oid NULL, 02 no memory (the handle is then not set). */
VELKOR_API int VelkorContentTypeObjectSetContentType(VelkorContentTypeObject* handle, const VelkorObjectIdentifier* oid,
                                                     int* error);

/* Hands out the arcs. 0x210805: 00 handle NULL, 01 out NULL, 02 not set, 03 no memory. */
VELKOR_API int VelkorContentTypeObjectGetContentType(VelkorContentTypeObject* handle, VelkorObjectIdentifier** out,
                                                     int* error);

/* ---- MessageDigest --------------------------------------------------------------------------------------------------
 * The value of a message-digest attribute (RFC 5652 section 11.2): an OCTET STRING. */

typedef struct VelkorMessageDigestObject VelkorMessageDigestObject;

/* Makes an empty handle, which you destroy. 0x210900: 00 out NULL or no memory. */
VELKOR_API int VelkorMessageDigestObjectCreate(VelkorMessageDigestObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210901: 00 handle NULL. */
VELKOR_API int VelkorMessageDigestObjectDestroy(VelkorMessageDigestObject* handle, int* error);

/* Loads a DER OCTET STRING; octets behind it are ignored.
 * 0x210902: 00 handle NULL, 01 der NULL, 02 not such an element, or no memory. */
VELKOR_API int VelkorMessageDigestObjectSetEncodedData(VelkorMessageDigestObject* handle, const VelkorValue* der,
                                                       int* error);

/* Hands out the value in DER.
 * 0x210903: 00 handle NULL, 01 out NULL, 02 not set, 01 too long to encode, 03 no memory, 04 writing failed. */
VELKOR_API int VelkorMessageDigestObjectGetEncodedData(VelkorMessageDigestObject* handle, VelkorValue** out,
                                                       int* error);

/* Sets the value to a copy of the octets, of any length.
 * 0x210904: 00 handle NULL, 01 digest NULL, 02 no memory (the handle is then not set). */
VELKOR_API int VelkorMessageDigestObjectSetMessageDigest(VelkorMessageDigestObject* handle, const VelkorValue* digest,
                                                         int* error);

/* Hands out the octets of the digest. 0x210905: 00 handle NULL, 01 out NULL, 02 not set, 03 no memory. */
VELKOR_API int VelkorMessageDigestObjectGetMessageDigest(VelkorMessageDigestObject* handle, VelkorValue** out,
                                                         int* error);

/* ---- SigningTime ----------------------------------------------------------------------------------------------------
 * The value of a signing-time attribute (RFC 5652 section 11.3). Its type is 1 for UTCTime and 2 for GeneralizedTime,
 * and its text is the characters of the time, without a NUL. */

typedef struct VelkorSigningTimeObject VelkorSigningTimeObject;

/* Makes an empty handle, which you destroy. 0x210200: 00 out NULL or no memory. */
VELKOR_API int VelkorSigningTimeObjectCreate(VelkorSigningTimeObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210201: 00 handle NULL. */
VELKOR_API int VelkorSigningTimeObjectDestroy(VelkorSigningTimeObject* handle, int* error);

/* Loads a DER UTCTime or GeneralizedTime, without checking its text; octets behind it are ignored.
 * 0x210202: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. */
VELKOR_API int VelkorSigningTimeObjectSetEncodedData(VelkorSigningTimeObject* handle, const VelkorValue* der,
                                                     int* error);

/* Hands out the value in DER. The text must be a real date and time: YYMMDDhhmm[ss] with Z, +hhmm or -hhmm as a
 * UTCTime, YYYYMMDDhhmm[ss[.fraction]]Z as a GeneralizedTime.
 * 0x210203: 00 handle NULL, 01 out NULL, 00 not set, 02 the text is refused, 03 no memory, 04 writing failed. */
VELKOR_API int VelkorSigningTimeObjectGetEncodedData(VelkorSigningTimeObject* handle, VelkorValue** out, int* error);

/* Sets the type and a copy of the text, which is checked only when it is encoded.
 * 0x210204: 00 handle NULL, 02 type neither 1 nor 2, 01 text NULL, 03 no memory. */
VELKOR_API int VelkorSigningTimeObjectSetSigningTime(VelkorSigningTimeObject* handle, int type, const VelkorValue* text,
                                                     int* error);

/* Hands out the type and the text. The record is the handle's own, so it changes when the time is set or loaded.
 * 0x210205: 00 handle NULL, 02 type NULL, 01 text NULL, 00 not set. */
VELKOR_API int VelkorSigningTimeObjectGetSigningTime(VelkorSigningTimeObject* handle, int* type, VelkorValue** text,
                                                     int* error);

/* ---- SigningCertificate ---------------------------------------------------------------------------------------------
 * The value of a signing-certificate attribute of either version (RFC 2634 section 5.4, RFC 5035 section 3). The
 * certificate identifiers are held as whole elements and never looked into: load one into an ESSCertID or
 * ESSCertIDV2 handle to read it. Policies are only loaded and written back. */

typedef struct VelkorSigningCertificateObject VelkorSigningCertificateObject;

/* Makes an empty handle, which you destroy. 0x210300: 00 out NULL or no memory. */
VELKOR_API int VelkorSigningCertificateObjectCreate(VelkorSigningCertificateObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210301: 00 handle NULL. */
VELKOR_API int VelkorSigningCertificateObjectDestroy(VelkorSigningCertificateObject* handle, int* error);

/* Loads a DER SigningCertificate or SigningCertificateV2; whatever follows it, or its policies, is ignored.
 * 0x210302: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not a SEQUENCE that starts with one or two
 * elements. 0x210F04: 05 certs or policies is not a SEQUENCE of elements. 0x210F02: 02 no memory. */
VELKOR_API int VelkorSigningCertificateObjectSetEncodedData(VelkorSigningCertificateObject* handle,
                                                            const VelkorValue* der, int* error);

/* Hands out the value in DER.
 * 0x210303: 00 handle NULL, 01 out NULL, 02 nothing loaded or added, then the codes of writing a list, 01 too long
 * to encode, 00 no memory, 03 writing failed. */
VELKOR_API int VelkorSigningCertificateObjectGetEncodedData(VelkorSigningCertificateObject* handle, VelkorValue** out,
                                                            int* error);

/* Appends a copy of one encoded ESSCertID or ESSCertIDv2, which is checked only when it is encoded.
 * 0x210304: 00 handle NULL, 01 essCertId NULL. 0x210F02: 02 no memory. */
VELKOR_API int VelkorSigningCertificateObjectAddESSCertId(VelkorSigningCertificateObject* handle,
                                                          const VelkorValue* essCertId, int* error);

/* Counts the identifiers. 0x210305: 00 handle NULL, 01 count NULL. */
VELKOR_API int VelkorSigningCertificateObjectCalESSCertIds(VelkorSigningCertificateObject* handle, int* count,
                                                           int* error);

/* Hands out the list of identifiers, NULL when an empty one was loaded.
 * 0x210306: 00 handle NULL, 01 out NULL, or nothing loaded or added. */
VELKOR_API int VelkorSigningCertificateObjectGetESSCertIds(VelkorSigningCertificateObject* handle,
                                                           VelkorValueList** out, int* error);

/* Hands out the node at an index, from 0. The first identifies the signer's certificate.
 * 0x210307: 00 handle NULL, 01 out NULL, 02 no such index. */
VELKOR_API int VelkorSigningCertificateObjectGetESSCertId(VelkorSigningCertificateObject* handle, int index,
                                                          VelkorValueList** out, int* error);

/* ---- ESSCertID ------------------------------------------------------------------------------------------------------
 * A certificate's SHA-1 hash, optionally with its issuer's names and its serial number (RFC 2634 section 5.4.1). */

typedef struct VelkorESSCertIDObject VelkorESSCertIDObject;

/* Makes an empty handle, which you destroy. 0x210400: 00 out NULL or no memory. */
VELKOR_API int VelkorESSCertIDObjectCreate(VelkorESSCertIDObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210401: 00 handle NULL. */
VELKOR_API int VelkorESSCertIDObjectDestroy(VelkorESSCertIDObject* handle, int* error);

/* Loads a DER ESSCertID; whatever follows it, its IssuerSerial or the serial number is ignored.
 * 0x210402: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. 0x210F04: 05
 * the issuer is not a SEQUENCE of elements. 0x210F02: 02 no memory for the issuers. */
VELKOR_API int VelkorESSCertIDObjectSetEncodedData(VelkorESSCertIDObject* handle, const VelkorValue* der, int* error);

/* Hands out the value in DER. An IssuerSerial is written only when both issuers and a serial number are set.
 * 0x210403: 00 handle NULL, 01 out NULL, 03 no hash set, then the codes of writing a list, 01 an empty serial
 * number, or too long to encode, 00 no memory, 02 writing failed. */
VELKOR_API int VelkorESSCertIDObjectGetEncodedData(VelkorESSCertIDObject* handle, VelkorValue** out, int* error);

/* Sets the hash to a copy of the octets, of any length.
 * 0x210404: 00 handle NULL, 01 hash NULL, 00 no memory (the hash is then not set). */
VELKOR_API int VelkorESSCertIDObjectSetHash(VelkorESSCertIDObject* handle, const VelkorValue* hash, int* error);

/* Hands out the octets of the hash. 0x210405: 00 handle NULL, 01 out NULL, 02 not set, 00 no memory. */
VELKOR_API int VelkorESSCertIDObjectGetHash(VelkorESSCertIDObject* handle, VelkorValue** out, int* error);

/* Appends a copy of one encoded GeneralName to the issuers. It is checked only when it is encoded.
 * 0x210406: 00 handle NULL, 01 generalName NULL. 0x210F02: 02 no memory. */
VELKOR_API int VelkorESSCertIDObjectAddIssuer(VelkorESSCertIDObject* handle, const VelkorValue* generalName,
                                              int* error);

/* Counts the issuers. 0x210407: 00 handle NULL, 01 count NULL. */
VELKOR_API int VelkorESSCertIDObjectCalIssuer(VelkorESSCertIDObject* handle, int* count, int* error);

/* Hands out the list of issuers, NULL when an empty one was loaded. Answers 2 when none is set.
 * 0x210408: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorESSCertIDObjectGetIssuers(VelkorESSCertIDObject* handle, VelkorValueList** out, int* error);

/* Hands out the node at an index, from 0. Answers 2 when no issuers are set and the index is not negative.
 * 0x210409: 00 handle NULL, 01 out NULL, 03 no such index. */
VELKOR_API int VelkorESSCertIDObjectGetIssuer(VelkorESSCertIDObject* handle, int index, VelkorValueList** out,
                                              int* error);

/* Sets the serial number to a copy of the octets: big-endian two's complement, encoded without redundant ones.
 * 0x21040A: 00 handle NULL, 01 serial NULL, 02 no memory (the serial number is then not set). */
VELKOR_API int VelkorESSCertIDObjectSetSerialNumber(VelkorESSCertIDObject* handle, const VelkorValue* serial,
                                                    int* error);

/* Hands out the octets of the serial number. Answers 2 when it is not set.
 * 0x21040B: 00 handle NULL, 01 out NULL, 02 no memory. */
VELKOR_API int VelkorESSCertIDObjectGetSerialNumber(VelkorESSCertIDObject* handle, VelkorValue** out, int* error);

/* ---- ESSCertIDV2 ----------------------------------------------------------------------------------------------------
 * An ESSCertID that can name its hash algorithm (RFC 5035 section 4). The default, id-sha256, is neither filled in
 * nor left out: the handle answers and writes the algorithm exactly when one was loaded or set. */

typedef struct VelkorESSCertIDV2Object VelkorESSCertIDV2Object;

/* Makes an empty handle, which you destroy. 0x210410: 00 out NULL or no memory. */
VELKOR_API int VelkorESSCertIDV2ObjectCreate(VelkorESSCertIDV2Object** out, int* error);

/* Releases the handle and all that it handed out. 0x210411: 00 handle NULL. */
VELKOR_API int VelkorESSCertIDV2ObjectDestroy(VelkorESSCertIDV2Object* handle, int* error);

/* Loads a DER ESSCertIDv2; whatever follows it, its IssuerSerial or the serial number is ignored.
 * 0x210412: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. 0x210F04: 05
 * the issuer is not a SEQUENCE of elements. 0x210F02: 02 no memory for the issuers. */
VELKOR_API int VelkorESSCertIDV2ObjectSetEncodedData(VelkorESSCertIDV2Object* handle, const VelkorValue* der,
                                                     int* error);

/* Hands out the value in DER. An IssuerSerial is written only when both issuers and a serial number are set.
 * 0x210413: 00 handle NULL, 01 out NULL, 03 no hash set, then the codes of writing a list, 01 an empty serial
 * number, an invalid algorithm, or too long to encode, 00 no memory, 02 writing failed. */
VELKOR_API int VelkorESSCertIDV2ObjectGetEncodedData(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error);

/* Sets the hash to a copy of the octets, of any length.
 * 0x210414: 00 handle NULL, 01 hash NULL, 00 no memory (the hash is then not set). */
VELKOR_API int VelkorESSCertIDV2ObjectSetHashValue(VelkorESSCertIDV2Object* handle, const VelkorValue* hash,
                                                   int* error);

/* Hands out the octets of the hash. 0x210415: 00 handle NULL, 01 out NULL, 02 not set, 00 no memory. */
VELKOR_API int VelkorESSCertIDV2ObjectGetHashValue(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error);

/* Appends a copy of one encoded GeneralName to the issuers. It is checked only when it is encoded.
 * 0x210416: 00 handle NULL, 01 generalName NULL. 0x210F02: 02 no memory. */
VELKOR_API int VelkorESSCertIDV2ObjectAddIssuer(VelkorESSCertIDV2Object* handle, const VelkorValue* generalName,
                                                int* error);

/* Counts the issuers. 0x210417: 00 handle NULL, 01 count NULL. */
VELKOR_API int VelkorESSCertIDV2ObjectCalIssuer(VelkorESSCertIDV2Object* handle, int* count, int* error);

/* Hands out the list of issuers, NULL when an empty one was loaded. Answers 2 when none is set.
 * 0x210418: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorESSCertIDV2ObjectGetIssuers(VelkorESSCertIDV2Object* handle, VelkorValueList** out, int* error);

/* Hands out the node at an index, from 0. Answers 2 when no issuers are set and the index is not negative.
 * 0x210419: 00 handle NULL, 01 out NULL, 03 no such index. */
VELKOR_API int VelkorESSCertIDV2ObjectGetIssuer(VelkorESSCertIDV2Object* handle, int index, VelkorValueList** out,
                                                int* error);

/* Sets the serial number to a copy of the octets: big-endian two's complement, encoded without redundant ones.
 * 0x21041A: 00 handle NULL, 01 serial NULL, 02 no memory (the serial number is then not set). */
VELKOR_API int VelkorESSCertIDV2ObjectSetSerialNumber(VelkorESSCertIDV2Object* handle, const VelkorValue* serial,
                                                      int* error);

/* Hands out the octets of the serial number. Answers 2 when it is not set.
 * 0x21041B: 00 handle NULL, 01 out NULL, 02 no memory. */
VELKOR_API int VelkorESSCertIDV2ObjectGetSerialNumber(VelkorESSCertIDV2Object* handle, VelkorValue** out, int* error);

/* Sets the hash algorithm to a copy, which is checked only when it is encoded. Even id-sha256 is then written.
 * 0x21041C: 01 handle NULL, 02 algorithm NULL, 01 no memory (the algorithm is then not set). */
VELKOR_API int VelkorESSCertIDV2ObjectSetHashAlgorithm(VelkorESSCertIDV2Object* handle,
                                                       const VelkorAlgorithmIdentifier* algorithm, int* error);

/* Hands out the hash algorithm. Answers 2 when none was loaded or set, which stands for id-sha256.
 * 0x21041D: 01 handle NULL, 02 out NULL, 01 no memory. */
VELKOR_API int VelkorESSCertIDV2ObjectGetHashAlgorithm(VelkorESSCertIDV2Object* handle, VelkorAlgorithmIdentifier** out,
                                                       int* error);

/* ---- OtherCertID ----------------------------------------------------------------------------------------------------
 * The certificate identifier of long-term signatures (RFC 3126 section 3.8.2). Its hash has the form otherHash when
 * a hash algorithm is set, and sha1Hash, whatever its length, when none is. */

typedef struct VelkorOtherCertIDObject VelkorOtherCertIDObject;

/* Makes an empty handle, which you destroy. 0x210B00: 00 out NULL or no memory. */
VELKOR_API int VelkorOtherCertIDObjectCreate(VelkorOtherCertIDObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210B01: 00 handle NULL. */
VELKOR_API int VelkorOtherCertIDObjectDestroy(VelkorOtherCertIDObject* handle, int* error);

/* Loads a DER OtherCertID; whatever follows it, the hashValue of an otherHash, its IssuerSerial or the serial number
 * is ignored.
 * 0x210B02: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. 0x210F04: 05
 * the issuer is not a SEQUENCE of elements. 0x210F02: 02 no memory for the issuers. */
VELKOR_API int VelkorOtherCertIDObjectSetEncodedData(VelkorOtherCertIDObject* handle, const VelkorValue* der,
                                                     int* error);

/* Hands out the value in DER. An IssuerSerial is written only when both issuers and a serial number are set.
 * 0x210B03: 00 handle NULL, 01 out NULL, 03 no hash set, then the codes of writing a list, 01 an empty serial
 * number, an invalid algorithm, or too long to encode, 04 no memory for a value with an IssuerSerial or of the form
 * otherHash, 00 no memory, 02 writing failed. */
VELKOR_API int VelkorOtherCertIDObjectGetEncodedData(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error);

/* Sets the hash to a copy of the octets, of any length.
 * 0x210B04: 00 handle NULL, 01 hash NULL, 00 no memory (the hash is then not set). */
VELKOR_API int VelkorOtherCertIDObjectSetHashValue(VelkorOtherCertIDObject* handle, const VelkorValue* hash,
                                                   int* error);

/* Hands out the octets of the hash. 0x210B05: 00 handle NULL, 01 out NULL, 02 not set, 00 no memory. */
VELKOR_API int VelkorOtherCertIDObjectGetHashValue(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error);

/* Appends a copy of one encoded GeneralName to the issuers. It is checked only when it is encoded.
 * 0x210B06: 00 handle NULL, 01 generalName NULL. 0x210F02: 02 no memory. */
VELKOR_API int VelkorOtherCertIDObjectAddIssuer(VelkorOtherCertIDObject* handle, const VelkorValue* generalName,
                                                int* error);

/* Counts the issuers. 0x210B07: 00 handle NULL, 01 count NULL. */
VELKOR_API int VelkorOtherCertIDObjectCalIssuer(VelkorOtherCertIDObject* handle, int* count, int* error);

/* Hands out the list of issuers, NULL when an empty one was loaded. Answers 2 when none is set.
 * 0x210B08: 00 handle NULL, 01 out NULL. */
VELKOR_API int VelkorOtherCertIDObjectGetIssuers(VelkorOtherCertIDObject* handle, VelkorValueList** out, int* error);

/* Hands out the node at an index, from 0. Answers 2 when no issuers are set and the index is not negative.
 * 0x210B09: 00 handle NULL, 01 out NULL, 03 no such index. */
VELKOR_API int VelkorOtherCertIDObjectGetIssuer(VelkorOtherCertIDObject* handle, int index, VelkorValueList** out,
                                                int* error);

/* Sets the serial number to a copy of the octets: big-endian two's complement, encoded without redundant ones.
 * 0x210B0A: 00 handle NULL, 01 serial NULL, 02 no memory (the serial number is then not set). */
VELKOR_API int VelkorOtherCertIDObjectSetSerialNumber(VelkorOtherCertIDObject* handle, const VelkorValue* serial,
                                                      int* error);

/* Hands out the octets of the serial number. Answers 2 when it is not set.
 * 0x210B0B: 00 handle NULL, 01 out NULL, 02 no memory. */
VELKOR_API int VelkorOtherCertIDObjectGetSerialNumber(VelkorOtherCertIDObject* handle, VelkorValue** out, int* error);

/* Sets the hash algorithm to a copy, which is checked only when it is encoded. Only a load brings sha1Hash back.
 * 0x210B0C: 00 handle NULL, 01 algorithm NULL, 00 no memory (the algorithm is then not set). */
VELKOR_API int VelkorOtherCertIDObjectSetHashAlgorithm(VelkorOtherCertIDObject* handle,
                                                       const VelkorAlgorithmIdentifier* algorithm, int* error);

/* Hands out the hash algorithm. Answers 2 for the form sha1Hash.
 * 0x210B0D: 00 handle NULL, 01 out NULL, 00 no memory. */
VELKOR_API int VelkorOtherCertIDObjectGetHashAlgorithm(VelkorOtherCertIDObject* handle, VelkorAlgorithmIdentifier** out,
                                                       int* error);

/* ---- SignaturePolicyIdentifier --------------------------------------------------------------------------------------
 * The value of a signature-policy attribute (RFC 3126 section 3.9.1): a policy's identifier and hash with optional
 * qualifiers, or NULL for a policy that is implied. Values set on a handle that is implied are accepted, but neither
 * encoded nor handed out; only a load ends that state. */

typedef struct VelkorSignaturePolicyIdentifierObject VelkorSignaturePolicyIdentifierObject;

/* Makes an empty handle, which you destroy. 0x210500: 00 out NULL or no memory. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectCreate(VelkorSignaturePolicyIdentifierObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210501: 00 handle NULL. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectDestroy(VelkorSignaturePolicyIdentifierObject* handle, int* error);

/* Loads a DER NULL or SignaturePolicyId; whatever follows it, or the last component of a SEQUENCE in it, is ignored.
 * 0x210502: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. 0x210F04: 05
 * the qualifiers are not a SEQUENCE of elements. 0x210F02: 02 no memory for the qualifiers. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetEncodedData(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   const VelkorValue* der, int* error);

/* Hands out the value in DER. Unless it is implied, that needs the policy, the algorithm and the hash.
 * 0x210503: 00 handle NULL, 01 out NULL, then the codes of writing a list, 03 a field is not set or invalid, 04 no
 * memory, 02 writing failed. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetEncodedData(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   VelkorValue** out, int* error);

/* Sets the policy's identifier to a copy of the arcs, which are checked only when they are encoded.
 * 0x210504: 00 handle NULL, 01 oid NULL, 02 no memory (the field is then not set). */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetSigPolicyID(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   const VelkorObjectIdentifier* oid, int* error);

/* Hands out the policy's identifier. 0x210505: 00 handle NULL, 01 out NULL, 03 implied or not set, 02 no memory. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetSigPolicyID(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   VelkorObjectIdentifier** out, int* error);

/* Sets the hash algorithm to a copy of the arcs, which are checked only when they are encoded.
 * 0x210506: 00 handle NULL, 01 oid NULL, 02 no memory (the field is then not set). */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetAlgorithmID(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   const VelkorObjectIdentifier* oid, int* error);

/* Hands out the hash algorithm. 0x210507: 00 handle NULL, 01 out NULL, 03 implied or not set, 02 no memory. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetAlgorithmID(VelkorSignaturePolicyIdentifierObject* handle,
                                                                   VelkorObjectIdentifier** out, int* error);

/* Sets the hash algorithm's parameters to a copy of one whole element, which is checked only when it is encoded.
 * 0x210508: 00 handle NULL, 01 parameters NULL, 02 no memory (the field is then not set). */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetAlgorithmIDQual(VelkorSignaturePolicyIdentifierObject* handle,
                                                                       const VelkorValue* parameters, int* error);

/* Hands out the hash algorithm's parameters as a whole element. Answers 2 when there are none.
 * 0x210509: 00 handle NULL, 01 out NULL, 03 implied, 02 no memory. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetAlgorithmIDQual(VelkorSignaturePolicyIdentifierObject* handle,
                                                                       VelkorValue** out, int* error);

/* Sets the policy's hash to a copy of the octets, of any length.
 * 0x21050A: 00 handle NULL, 01 hash NULL, 02 no memory (the field is then not set). */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetHashValue(VelkorSignaturePolicyIdentifierObject* handle,
                                                                 const VelkorValue* hash, int* error);

/* Hands out the octets of the policy's hash.
 * 0x21050B: 00 handle NULL, 01 out NULL, 03 implied or not set, 02 no memory. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetHashValue(VelkorSignaturePolicyIdentifierObject* handle,
                                                                 VelkorValue** out, int* error);

/* Appends the SigPolicyQualifierInfo made of an identifier and one whole DER element. A failure changes nothing.
 * 0x21050C: 00 handle NULL, 01 qualifierId NULL, 02 qualifier NULL, 04 one of them is invalid, 03 no memory, 05
 * writing failed. 0x210F02: 02 no memory for the list. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectAddSigPolicyQualifierInfo(
    VelkorSignaturePolicyIdentifierObject* handle, const VelkorObjectIdentifier* qualifierId,
    const VelkorValue* qualifier, int* error);

/* Counts the qualifiers, even on a handle that is implied. 0x21050D: 00 handle NULL, 01 count NULL. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectCalSigPolicyQualifierInfo(
    VelkorSignaturePolicyIdentifierObject* handle, int* count, int* error);

/* Hands out the identifier and the whole element of the qualifier at an index, from 0. Answers 2 when the policy's
 * identifier is not set or the index is past the last qualifier.
 * 0x21050D: 00 handle NULL, 01 qualifierId NULL, 02 qualifier NULL, 06 index negative, 05 implied, 04 not a SEQUENCE
 * of an identifier and an element, or no memory to read it, 03 no memory for a record. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfo(
    VelkorSignaturePolicyIdentifierObject* handle, int index, VelkorObjectIdentifier** qualifierId,
    VelkorValue** qualifier, int* error);

/* Hands out the list of SigPolicyQualifierInfo elements, NULL when an empty one was loaded. Answers 2 when the
 * qualifiers or the policy's identifier are not set.
 * 0x21050D: 00 handle NULL, 01 out NULL, 02 implied. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetSigPolicyQualifierInfos(
    VelkorSignaturePolicyIdentifierObject* handle, VelkorValueList** out, int* error);

/* Makes an empty handle implied. 0x21050E: 00 handle NULL, 01 a field is set, or the handle is implied already. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectSetSigPolicyImplied(VelkorSignaturePolicyIdentifierObject* handle,
                                                                        int* error);

/* Gives 1 when the policy is implied, else 0. 0x21050F: 00 handle NULL, 01 implied NULL. */
VELKOR_API int VelkorSignaturePolicyIdentifierObjectGetSigPolicyImplied(VelkorSignaturePolicyIdentifierObject* handle,
                                                                        int* implied, int* error);

/* ---- GeneralName ----------------------------------------------------------------------------------------------------
 * One GeneralName (RFC 5280 section 4.2.1.6). Its type is the number of its tag plus 1, and its value is
 *   2 rfc822Name, 3 dNSName, 7 uniformResourceIdentifier, 8 iPAddress: the contents octets;
 *   4 x400Address, 5 directoryName: the whole ORAddress or Name, with the first octet 0x30.
 * 1 otherName, 6 ediPartyName and 9 registeredID can be loaded and written back, but neither set nor read. */

typedef struct VelkorGeneralNameObject VelkorGeneralNameObject;

/* Makes an empty handle, which you destroy. 0x210600: 00 out NULL or no memory. */
VELKOR_API int VelkorGeneralNameObjectCreate(VelkorGeneralNameObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210601: 00 handle NULL. */
VELKOR_API int VelkorGeneralNameObjectDestroy(VelkorGeneralNameObject* handle, int* error);

/* Loads a DER GeneralName; octets behind it are refused.
 * 0x210602: 00 handle NULL, 01 der NULL, 03 no memory for a copy, 02 not such an element, or no memory. */
VELKOR_API int VelkorGeneralNameObjectSetEncodedData(VelkorGeneralNameObject* handle, const VelkorValue* der,
                                                     int* error);

/* Hands out the value in DER, valid only until the next call of this function on the handle. A directoryName is first
 * rewritten as DER where the handle holds it, so one that GetGeneralName handed out may change: ask for it again.
 * 0x210603: 00 handle NULL, 01 out NULL, 04 not set, 03 no memory for the record, 02 an x400Address is not exactly one
 * element, a directoryName is no Name, or no memory. */
VELKOR_API int VelkorGeneralNameObjectGetEncodedData(VelkorGeneralNameObject* handle, VelkorValue** out, int* error);

/* Sets the type and a copy of the value, which is checked only when it is encoded.
 * 0x210604: 00 handle NULL, 01 value NULL, 02 type negative or above 9, 03 type 0, 1, 6 or 9, 04 no memory. */
VELKOR_API int VelkorGeneralNameObjectSetGeneralName(VelkorGeneralNameObject* handle, int type,
                                                     const VelkorValue* value, int* error);

/* Hands out the type and the value. A value that was loaded is valid only until the next load that succeeds.
 * 0x210605: 00 handle NULL, 01 value NULL, 02 type NULL, 03 not set, 04 the type is 1, 6 or 9, 05 no memory. */
VELKOR_API int VelkorGeneralNameObjectGetGeneralName(VelkorGeneralNameObject* handle, int* type, VelkorValue** value,
                                                     int* error);

/* ---- Name -----------------------------------------------------------------------------------------------------------
 * A distinguished name (RFC 5280 section 4.1.2.4). As a text it is a row of components KEYWORD=value, the last RDN
 * first, as in "CN=Ann;O=Example;C=JP". The keywords, with the octets that a value set from a text may have:
 *   C (exactly 2);  CN, SN, O, OU, TITLE (64);  L, ST, STREET (128);  EM, the e-mail address (255).
 * A text is never converted. A keyword is compared without regard to the case of ASCII letters, a double-byte
 * character of code page 932 (Shift-JIS) as one unit. Everywhere else a text is taken octet by octet: the second octet
 * of a double-byte character counts as the ASCII letter or backslash that it equals. */

typedef struct VelkorNameObject VelkorNameObject;

/* Makes an empty handle, which you destroy. 0x210700: 00 out NULL or no memory. */
VELKOR_API int VelkorNameObjectCreate(VelkorNameObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210701: 00 handle NULL. */
VELKOR_API int VelkorNameObjectDestroy(VelkorNameObject* handle, int* error);

/* Loads a DER Name; octets behind it are refused.
 * 0x210702: 00 handle NULL, 01 der NULL, 04 no memory for a copy, 02 not such an element, or no memory. */
VELKOR_API int VelkorNameObjectSetEncodedData(VelkorNameObject* handle, const VelkorValue* der, int* error);

/* Hands out the value in DER, with the attributes of each RDN sorted.
 * 0x210703: 00 handle NULL, 01 out NULL, 03 not set, 02 encoding failed, 04 no memory for the copy. */
VELKOR_API int VelkorNameObjectGetEncodedData(VelkorNameObject* handle, VelkorValue** out, int* error);

/* Appends one RDN for each component, from the last to the first, behind the RDNs that the handle already holds: it
 * does not replace them. A call that fails adds none.
 * Components end at "," or ";", but not between double quotes or right after a backslash. A keyword may be in either
 * case and have spaces behind it; characters before it are skipped, but an ASCII letter there is refused. The value is
 * all that follows the first "=", with its spaces, quotes and backslashes. It is stored unchecked as a
 * PrintableString, for EM as an IA5String.
 * 0x210704: 00 handle NULL, 01 text NULL, 02 no memory for a copy of the text, or it is longer than INT_MAX.
 * 0x210703: 04 no memory.
 * 0x210F0A: 00 a separator follows a double quote that is never closed.
 * 0x210F0B: 00 a component without "=", known keyword or value, 01 no memory.
 * 0x210F0C: 01 a "." before the "=" (a dotted identifier), 02 no memory for a copy of a value, 00 a value of the
 * wrong length, or no memory. */
VELKOR_API int VelkorNameObjectSetDNString(VelkorNameObject* handle, const char* text, int* error);

/* Hands out the text, with one component for each attribute, joined by ";". A Name without RDNs gives "". Values are
 * the stored octets of any string type and are not escaped, so one with a separator or a double quote in it may read
 * back as another name: never compare names by their text.
 * 0x210705: 00 handle NULL, 01 out NULL, 02 not set.
 * 0x210702: 03 a value is not a string of its attribute's type, or no memory to read the values, 04 no memory for
 * the text.
 * 0x210F0D: 01 an attribute has no keyword, or its value holds a zero octet, 02 no memory. */
VELKOR_API int VelkorNameObjectGetDNString(VelkorNameObject* handle, char** out, int* error);

/* ---- Util ------------------------------------------------------------------------------------------------------- */

/* Turns hexadecimal digits into big-endian octets, an odd count as if a 0 stood in front. No octet is dropped and no
 * sign octet added. The value is yours: release it with VelkorUtilFreeVelkorValue.
 * 0x210A00: 00 hexText NULL, 01 out NULL, 02 a character is no hexadecimal digit, 03 no memory. */
VELKOR_API int VelkorUtilChangeSerialNumber(const char* hexText, VelkorValue** out, int* error);

/* Releases a value that VelkorUtilChangeSerialNumber made, never one of a handle. NULL is allowed. Answers 1. */
VELKOR_API int VelkorUtilFreeVelkorValue(VelkorValue* value);

#ifdef __cplusplus
}
#endif

#endif

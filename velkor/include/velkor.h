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

/* ---- Records ----------------------------------------------------------------------------------------------------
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

/* The arcs as numbers, not as encoded octets. */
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

/* ---- SignedData ------------------------------------------------------------------------------------------------- */

/* ---- SignerInfo ------------------------------------------------------------------------------------------------- */

/* ---- ContentType ------------------------------------------------------------------------------------------------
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

/* ---- MessageDigest ----------------------------------------------------------------------------------------------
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

/* ---- SigningTime ------------------------------------------------------------------------------------------------
 * The value of a signing-time attribute (RFC 5652 section 11.3). Its type is 1 for UTCTime and 2 for GeneralizedTime,
 * and its text is the characters of the time, without a NUL. */

typedef struct VelkorSigningTimeObject VelkorSigningTimeObject;

/* Makes an empty handle, which you destroy. 0x210200: 00 out NULL or no memory. */
VELKOR_API int VelkorSigningTimeObjectCreate(VelkorSigningTimeObject** out, int* error);

/* Releases the handle and all that it handed out. 0x210201: 00 handle NULL. */
VELKOR_API int VelkorSigningTimeObjectDestroy(VelkorSigningTimeObject* handle, int* error);

/* Loads a DER UTCTime or GeneralizedTime, without checking its text; octets behind it are ignored.
 * 0x210202: 00 handle NULL, 01 der NULL, 02 not such an element, 03 no memory. */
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

/* ---- SigningCertificate ----------------------------------------------------------------------------------------- */

/* ---- ESSCertID -------------------------------------------------------------------------------------------------- */

/* ---- ESSCertIDV2 ------------------------------------------------------------------------------------------------ */

/* ---- OtherCertID ------------------------------------------------------------------------------------------------ */

/* ---- SignaturePolicyIdentifier ---------------------------------------------------------------------------------- */

/* ---- GeneralName ------------------------------------------------------------------------------------------------ */

/* ---- Name ------------------------------------------------------------------------------------------------------- */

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

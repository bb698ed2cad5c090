/* PrandelMessageLib decodes the TSTInfo of a time-stamp token (RFC 3161 section 2.4.2) for QuorvaneLib, which knows it
 * by this header only. Any library of this name that exports these eight functions can take its place.
 *
 * Calls. Every function takes `QuorvaneError* error` last and answers
 *   1  success: the out arguments are written, *error is not;
 *   0  failure: all of *error is written, the out arguments are not, and the object is as it was.
 * With a NULL `error` a function answers 0 and does nothing else. The calling convention is cdecl.
 *
 * Kinds. QuorvaneLib passes these reports on unchanged, so none has a kind that it would take for a finding. Each
 * function lists its own in the order in which it tests for them. The messages are ASCII.
 *   1          no memory; detail 2
 *   5          the object holds no TSTInfo yet, or holds one already
 *   7          a handle is 0 or an out argument is NULL
 *   8          no input: a NULL record, a length that is not positive, or NULL data
 *   0x2000000  the input is no TSTInfo; detail 0x82100001 no SEQUENCE, 0x82100002 a malformed element or value,
 *              0x83100001 data left over, 0x83100002 a required component missing
 * The detail of the other kinds is 0.
 *
 * Ownership. What you pass in is read during the call only. What an object hands out belongs to it: never free or
 * change it. It is valid until the TSTInfo object is destroyed.
 *
 * Threads. There is no shared state. Use an object, and what it handed out, on one thread at a time.
 */
#ifndef PRANDEL_H
#define PRANDEL_H

#include <stdint.h>

#include "velkor.h" /* for VelkorValue only: no function of VelkorLib is called */

#if !defined(PRANDEL_BUILDING)
#define PRANDEL_API
#elif defined(_WIN32)
#define PRANDEL_API __declspec(dllexport)
#else
#define PRANDEL_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifndef QUORVANE_ERROR_DEFINED
#define QUORVANE_ERROR_DEFINED
typedef struct QuorvaneError {
  int kind;
  int detail;
  char message[512];
} QuorvaneError;
#endif

/* Opaque, and never 0. On the 32-bit target it has the size of an int. */
typedef intptr_t PrandelHandle;

/* ---- TSTInfo ---------------------------------------------------------------------------------------------------- */

/* Makes an empty object, which you destroy. Kinds 7, 1. */
PRANDEL_API int PrandelTSTInfoMsgObjectCreate(PrandelHandle* out, QuorvaneError* error);

/* Releases the object and all that it handed out. Kind 7. */
PRANDEL_API int PrandelTSTInfoMsgObjectDestroy(PrandelHandle tstInfo, QuorvaneError* error);

/* Loads exactly one DER TSTInfo, once for each object. Every component is examined, also those that no function hands
 * out. Some departures that authorities make, and that change no meaning, pass: a DEFAULT value written out, a fraction
 * of a second that ends in 0, a serial number or nonce with redundant leading octets, an accuracy of 0 and an empty
 * list of extensions. Kinds 7, 8, 5, then 0x2000000 or 1. */
PRANDEL_API int PrandelTSTInfoMsgObjectSetPduDER(PrandelHandle tstInfo, const VelkorValue* der, QuorvaneError* error);

/* Hands out the version, whatever it is. One that does not fit an int comes as INT_MAX or INT_MIN. Kinds 7, 5. */
PRANDEL_API int PrandelTSTInfoMsgObjectGetVersion(PrandelHandle tstInfo, int* out, QuorvaneError* error);

/* Hands out a handle for the MessageImprint functions. It is part of the object and is not destroyed. Kinds 7, 5. */
PRANDEL_API int PrandelTSTInfoMsgObjectGetMessageImprint(PrandelHandle tstInfo, PrandelHandle* out,
                                                         QuorvaneError* error);

/* Hands out genTime as written, ending in a NUL: always YYYYMMDDhhmmss[.fraction]Z with a real date. Kinds 7, 5. */
PRANDEL_API int PrandelTSTInfoMsgObjectGetGenTime(PrandelHandle tstInfo, char** out, QuorvaneError* error);

/* ---- MessageImprint --------------------------------------------------------------------------------------------- */

/* Hands out the arcs of hashAlgorithm, as numbers. Kind 7. */
PRANDEL_API int PrandelMessageImprintMsgObjectGetAlgorithmID(PrandelHandle imprint, int* count, uint32_t** arcs,
                                                             QuorvaneError* error);

/* Hands out the octets of hashedMessage. Their length is not compared with the algorithm's. Kind 7. */
PRANDEL_API int PrandelMessageImprintMsgObjectGetHashedMessage(PrandelHandle imprint, VelkorValue** out,
                                                               QuorvaneError* error);

#ifdef __cplusplus
}
#endif

#endif

/* QuorvaneLib verifies an RFC 3161 time-stamp token.
 *
 * A verification is Create, SetTimeStampTokenPduDER, the three checks VerifyMessageImprint, VerifySignature and
 * VerifyTSTInfo in any order, and Destroy. No check implies another: a token is good only when it passes all three.
 *
 * WHAT A PASS DOES NOT MEAN. Your safety depends on knowing this.
 *   - No certificate chain is validated. Anyone can make a key, a certificate and a token that pass, so a pass proves
 *     nothing about who the signer is until you have validated the signer certificate yourself. That is the
 *     certificate that the token names, else the one that you set; the checks' section below says which. Validate
 *     that one: the checks used it. Without a certificate of yours, when the checks pass, a CMS tool that finds a
 *     signer in the token finds that one, however loosely it reads the SignerInfo's sid.
 *   - The token's own certificate is used before the one that you set. Setting a certificate does not pin the signer.
 *   - Neither the signature, the dates nor the scope of a CRL are checked: a delta or partial CRL counts as complete,
 *     a critical extension that the check does not know is ignored, and an entry's invalidityDate is not read. Set
 *     only a complete CRL that you have checked yourself.
 *   - A result means something only when the call answered 1. After a failure it may well read "passed".
 *   - Only RSA PKCS #1 v1.5 signatures verify, and those over MD2, MD5 and SHA-1 pass like any other.
 *   - A token whose signed attributes the authority did not sort, as DER demands, fails the signature check.
 *   - Empty data cannot be checked.
 *
 * Calls. Every function takes `QuorvaneError* error` last and answers
 *   1  the call did its work. For a check that says nothing of the token: the outcome is in the result;
 *   0  failure: *error says why, and the verifier is as it was.
 * With a NULL `error` a function answers 0 and does nothing else. The calling convention is cdecl.
 *
 * Kinds. A NULL verifier is kind 7. Each function lists its further kinds, those of its arguments first and in the
 * order in which it tests for them. "Missing" of a VelkorValue means NULL, a length below 1, or NULL data. Any function
 * that needs memory may also fail with kind 1, or with kind 0x2000000 where a callee ran out. A report of
 * PrandelMessageLib, which decodes the TSTInfo, is passed on as it stands.
 *
 * Ownership. What you pass in is read during the call only and never changed. Nothing is handed out but the verifier.
 *
 * Threads. There is no shared state. Use a verifier on one thread at a time.
 */
#ifndef QUORVANE_H
#define QUORVANE_H

#include "velkor.h"

#if !defined(QUORVANE_BUILDING)
#define QUORVANE_API
#elif defined(_WIN32)
#define QUORVANE_API __declspec(dllexport)
#else
#define QUORVANE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Records ----------------------------------------------------------------------------------------------------
 * Both are yours. A failure writes all three fields of the error record. A call that answers 1 does not clear it, and
 * VerifySignature may even write it, so read it only after a 0. The message ends in a NUL; it is ASCII, or Japanese in
 * Shift-JIS (code page 932). The detail is 0 unless the kind says otherwise.
 *
 *   kind       meaning
 *   1          no memory; the detail is the allocator's status
 *   2          the verifier's memory could not be released; likewise
 *   5          no token is set, or one is set already
 *   6          the result pointer is NULL
 *   7          the verifier is NULL, or its TSTInfo object could not be destroyed
 *   8          an input is missing
 *   0x3400     an algorithm is not supported
 *   0x20000    the input is not a certificate
 *   0x30000    the input is not a CRL
 *   0x70000    the token gives no digest of its signer certificate; the detail is a VelkorErrorCode or 0
 *   0x80000    the token names no signer certificate, and none is set
 *   0x90000    no CRL of the signer certificate's issuer is in the token or set
 *   0xF0000    the certificate that you set has another digest than the token gives, or the sid does not name it
 *   0x100000   the content of the token is not a TSTInfo
 *   0x150000   the token does not hold exactly one SignerInfo
 *   0x1000000  the function is not supported
 *   0x2000000  a callee failed, as a rule on malformed input; the message names it, and the detail is its code or 0 */

#ifndef QUORVANE_ERROR_DEFINED
#define QUORVANE_ERROR_DEFINED
typedef struct QuorvaneError {
  int kind;
  int detail;
  char message[512];
} QuorvaneError;
#endif

typedef struct QuorvaneVerifyResult {
  int status; /* 0 passed, 1 passed with a warning, -1 failed */
  int detail; /* why, as each check describes; 0 when passed */
} QuorvaneVerifyResult;

/* ---- The verifier and its inputs --------------------------------------------------------------------------------
 * The certificate, the CRL and the revocation switch may be set at any time, before or after the token. */

typedef struct QuorvaneObject QuorvaneObject;

/* Makes an empty verifier with the revocation check on, which you destroy. Kinds: 7 out NULL. */
QUORVANE_API int QuorvaneObjectCreate(QuorvaneObject** out, QuorvaneError* error);

/* Releases the verifier, which is gone even when the answer is 0 (unless `error` is NULL).
 * Kinds: 7, 0x2000000 or 2 when the TSTInfo object, the token or the verifier's own memory could not be released. */
QUORVANE_API int QuorvaneObjectDestroy(QuorvaneObject* verifier, QuorvaneError* error);

/* Switches the revocation check on with 1, and off with ANY other value. */
QUORVANE_API int QuorvaneObjectSetCRLVerify(QuorvaneObject* verifier, int crlVerify, QuorvaneError* error);

/* Keeps a copy of a certificate, in DER or BER, for a token that does not carry its signer's. It replaces an earlier
 * one. Kinds: 8 missing, 0x20000 not a certificate, or no memory to decode it. */
QUORVANE_API int QuorvaneObjectSetSignerCertificatePduDER(QuorvaneObject* verifier, const VelkorValue* certificate,
                                                          QuorvaneError* error);

/* Keeps a copy of a CRL of the signer certificate's issuer, in DER or BER. It replaces an earlier one.
 * Kinds: 8 missing, 0x30000 not a CRL, or no memory to decode it. */
QUORVANE_API int QuorvaneObjectSetSignerCertificateRevocationListPduDER(QuorvaneObject* verifier,
                                                                        const VelkorValue* crl, QuorvaneError* error);

/* Loads the token: a ContentInfo that holds a SignedData, in DER or BER, and not the TimeStampResp around it. A
 * verifier takes one token in its life; after a failure you may try another.
 * Kinds: 8 missing, 5 a token is set already, 0x2000000 not a SignedData or without content, 0x100000 content of
 * another type, and the report of PrandelMessageLib for a malformed TSTInfo. */
QUORVANE_API int QuorvaneObjectSetTimeStampTokenPduDER(QuorvaneObject* verifier, const VelkorValue* token,
                                                       QuorvaneError* error);

/* ---- The checks -------------------------------------------------------------------------------------------------
 * Each may be called any number of times. The signer certificate is the one that the token names, else the one that you
 * set. Of the token's entries only those of the certificate choice take part, never an extendedCertificate or an
 * attribute certificate. A certificate could be the sid's when some CMS tool might take it for the one that the
 * SignerInfo's sid names: for an issuer and serial number, when it has that serial number, whatever its issuer; for a
 * key identifier, when one of its subjectKeyIdentifier extensions holds it or cannot be read, or when it has none and
 * the key identifier is the SHA-1 digest of its SubjectPublicKeyInfo or of its key's bits. The token names its signer
 * only where exactly one of its certificates could be the sid's, identical copies counted once, and all of them decode.
 * That one signs only when the sid names it exactly, by the issuer encoded as the certificate's and the serial number
 * or by the key identifier of its first subjectKeyIdentifier extension (RFC 5652 section 5.3), and its digest is the
 * one that the SigningCertificate attribute gives or, without that, the SigningCertificateV2 attribute (RFC 2634,
 * RFC 5035). Else the one that you set signs, when the sid names it exactly and it has that digest. Validate that one.
 * A certificate of the token that does not decode but has that digest is taken all the same, and the check fails with
 * kind 0x2000000. */

/* Tells whether `data` is what the token stamps: *result becomes 0 when its digest equals the message imprint, and -1
 * when not. A failure leaves *result alone. The digests are MD2, MD5, SHA-1, SHA-256, SHA-384 and SHA-512.
 * Kinds: 8 data missing, 6 result NULL, 5 no token, 0x3400 another digest. */
QUORVANE_API int QuorvaneObjectVerifyMessageImprint(QuorvaneObject* verifier, const VelkorValue* data, int* result,
                                                    QuorvaneError* error);

/* Tells whether the key of the signer certificate signed the TSTInfo. The status is 0, or -1 with the detail
 *   0x100000  the token does not hold exactly one SignerInfo;
 *   0x200000  the RSA signature does not verify;
 *   0x300000  the signed messageDigest attribute is not the digest of the TSTInfo (*error then holds kind 0x160000).
 * Kinds: 6 result NULL, 5 no token, 0x3400 another digest or signature algorithm (RSASSA-PSS among them), 0x70000,
 * 0x80000 and 0xF0000 no signer certificate, 0x2000000 a malformed or missing attribute, certificate or key, a key
 * that is not RSA (an EC key, say), or a certificate digest other than SHA-1, SHA-256, SHA-384 and SHA-512. */
QUORVANE_API int QuorvaneObjectVerifySignature(QuorvaneObject* verifier, QuorvaneVerifyResult* result,
                                               QuorvaneError* error);

/* Tells whether the token is a proper time-stamp, by a certificate that is meant for time-stamping and not revoked. It
 * stops at the first finding, in this order, and the detail is that finding's flag:
 *
 *   field    flag     status
 *   0x1      0x1      -1  the TSTInfo version is not 1
 *   0x30     0x10     -1  the token gives no digest of its signer certificate
 *            0x20     -1  the certificate that you set has another digest, or the sid does not name it
 *   0x300    0x100    -1  no KeyUsage
 *            0x200    -1  KeyUsage has neither digitalSignature nor nonRepudiation
 *            0x300    -1  KeyUsage has other bits as well
 *   0x3000   0x1000   -1  no ExtKeyUsage with id-kp-timeStamping
 *            0x2000   -1  that ExtKeyUsage is not critical
 *            0x3000   -1  ExtKeyUsage holds more than one purpose
 *   0x70000  0x10000  -1  revoked at or before the token's time, for whatever reason
 *            0x20000  -1  revoked later, for a reason not named below, such as keyCompromise
 *            0x30000  -1  revoked later, for an unspecified reason or with none given
 *            0x40000   1  revoked later, affiliationChanged
 *            0x50000   1  revoked later, superseded
 *            0x60000   1  revoked later, cessationOfOperation
 *
 * While the revocation check is on it needs a CRL whose issuer is encoded exactly as the certificate's: the first such
 * CRL in the token, or the one that you set. Anyone can add a CRL to a token without breaking its signature, so where
 * there are both, the worse outcome counts. With no CRL of your own, a pass says no more than the token's bearer wants.
 * A CRL that you set and that is not of the signer's issuer fails the check with kind 0x90000, whatever the token
 * holds. A revocation date outside UTC, with an offset or with no zone, counts as no later than the token.
 *
 * Kinds: 6 result NULL, 5 no token, 0x150000 not one SignerInfo, 0x80000 no signer certificate, 0x90000 no CRL of the
 * signer's issuer or a set CRL of another issuer, 0x2000000 a malformed attribute, certificate or extension, or a
 * certificate digest other than SHA-1, SHA-256, SHA-384 and SHA-512. */
QUORVANE_API int QuorvaneObjectVerifyTSTInfo(QuorvaneObject* verifier, QuorvaneVerifyResult* result,
                                             QuorvaneError* error);

/* The same, but goes on after a finding; only 0x10 and 0x20 end it, as there is then no certificate to examine. The
 * detail is the OR of the flags, one at most in each field: mask it with the field and compare. The status is 1 when a
 * warning is the only finding, and -1 for any other findings. */
QUORVANE_API int QuorvaneObjectVerifyTSTInfoByForce(QuorvaneObject* verifier, QuorvaneVerifyResult* result,
                                                    QuorvaneError* error);

/* Validates nothing: it always answers 0 and never writes the result. Kinds: 6 result NULL, else 0x1000000. */
QUORVANE_API int QuorvaneObjectVerifySignerCertificate(QuorvaneObject* verifier, QuorvaneVerifyResult* result,
                                                       QuorvaneError* error);

#ifdef __cplusplus
}
#endif

#endif

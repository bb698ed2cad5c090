/*
 * Decodes certificates, CRLs and extension lists into records that keep the result for later
 * steps. A certificate is decoded at most once: a non-null library object marks the record as
 * filled, and the functions that read from `tbs` go through loadCertificate first. Its extensions
 * take a second decode, since the first yields them only as one encoded element. The discard
 * overloads give the library objects back.
 */
#include "quorvane/decoded.h"

#include "asn1/compare.h"

bool loadExtensions(const Nolix_ByteString& encoding, DecodedExtensions* out, QuorvaneError* error) {
  // The object is created even for an empty encoding, because loadOwnExtensions takes a non-null
  // object to mean that the work is done. `count` then keeps the zero it started with, and
  // nextExtension finds nothing.
  QUORVANE_CALL(error, Nolix_X509_ExtObjectCreate, &out->object);
  if (encoding.length == 0) return true;
  Nolix_Extension* head;
  QUORVANE_CALL(error, Nolix_X509_ExtObjectDecodeBER, out->object, &encoding, &head);
  QUORVANE_CALL(error, Nolix_X509_ExtObjectCalExtensions, out->object, &out->count);
  return true;
}

bool nextExtension(const DecodedExtensions& extensions, const Nolix_ObjectIdentifier& id, int* index,
                   Nolix_Extension* out) {
  while (*index < extensions.count) {
    // The index advances before the entry is judged, so an unreadable or different one is passed
    // over. After a match at 2 it stands at 3, and calling again with the same index looks for a
    // duplicate.
    const Nolix_Result status = Nolix_X509_ExtObjectGetExtension(extensions.object, (*index)++, out);
    if (status == Nolix_OK && equal(out->extnID, id)) return true;
  }
  return false;
}

bool loadCertificate(DecodedCertificate* certificate, const char* notCreated, const char* notDecoded,
                     QuorvaneError* error) {
  // The object exists before the decode has succeeded, so a record whose decode failed would pass
  // this test with `tbs` unfilled. Hence nothing but `discard` may follow a failure.
  if (certificate->object) return true;
  QUORVANE_CALL_AS(error, notCreated, Nolix_X509_CertObjectCreate, &certificate->object);
  Nolix_AlgorithmIdentifier signatureAlgorithm;
  Nolix_BitString signature;
  QUORVANE_CALL_AS(error, notDecoded, Nolix_X509_CertObjectDecodeBER, certificate->object, &certificate->encoding,
                   &certificate->tbs, &signatureAlgorithm, &signature);
  return true;
}

bool utilGetCertificateExtensions(DecodedCertificate* certificate, Nolix_ByteString* out, QuorvaneError* error) {
  if (!loadCertificate(certificate, "ERROR at Nolix_X509_CertObjectCreate", "ERROR at Nolix_X509_CertObjectDecodeBER()",
                       error)) {
    return false;
  }
  *out = certificate->tbs.extensionsPresent ? certificate->tbs.extensions : Nolix_ByteString{};
  return true;
}

bool loadOwnExtensions(DecodedCertificate* certificate, QuorvaneError* error) {
  if (certificate->extensions.object) return true;
  Nolix_ByteString encoding;
  return utilGetCertificateExtensions(certificate, &encoding, error) &&
         loadExtensions(encoding, &certificate->extensions, error);
}

bool utilGetIssuerAndSerialNumber(DecodedCertificate* certificate, Nolix_ByteString* issuer,
                                  Nolix_ByteString* serialNumber, QuorvaneError* error) {
  if (!loadCertificate(certificate, "Error at Nolix_X509_CertObjectCreate()",
                       "ERROR at Nolix_X509_CertObjectDecodeBER()", error)) {
    return false;
  }
  *issuer = certificate->tbs.issuer;
  *serialNumber = certificate->tbs.serialNumber;
  return true;
}

bool loadCRL(const Nolix_ByteString& encoding, DecodedCRL* out, QuorvaneError* error) {
  // One object serves any number of CRLs in turn; each decode overwrites `tbs`.
  if (!out->object) QUORVANE_CALL(error, Nolix_X509_CRLObjectCreate, &out->object);
  Nolix_AlgorithmIdentifier signatureAlgorithm;
  Nolix_BitString signature;
  QUORVANE_CALL(error, Nolix_X509_CRLObjectDecodeBER, out->object, &encoding, &out->tbs, &signatureAlgorithm,
                &signature);
  return true;
}

void discard(const DecodedExtensions& extensions) { Nolix_X509_ExtObjectDestroy(extensions.object); }

void discard(const DecodedCertificate& certificate) {
  discard(certificate.extensions);
  Nolix_X509_CertObjectDestroy(certificate.object);
}

void discard(const DecodedCRL& crl) { Nolix_X509_CRLObjectDestroy(crl.object); }

// Certificates, CRLs and extensions as the checks hold them, so that no check decodes one twice. Each record starts out
// zero-filled, and whoever declares it calls `discard` on it, which is all that it is good for after a failure.
#pragma once

#include "quorvane/report.h"
#include "x509/certificate.h"
#include "x509/crl.h"
#include "x509/extensions.h"

struct DecodedExtensions {
  Nolix_X509_ExtObject* object;
  int count;
};

// An empty encoding stands for no extensions.
bool loadExtensions(const Nolix_ByteString& encoding, DecodedExtensions* out, QuorvaneError* error);

// Whether there is an extension with this identifier at `*index` or later; `*index` moves past it.
bool nextExtension(const DecodedExtensions& extensions, const Nolix_ObjectIdentifier& id, int* index,
                   Nolix_Extension* out);

// Given its encoding, the rest is filled by the first step that needs it.
struct DecodedCertificate {
  Nolix_ByteString encoding;
  Nolix_X509_CertObject* object;
  Nolix_TBSCertificate tbs;
  DecodedExtensions extensions;
};

// Fills `tbs` unless that is done. Each step has texts of its own for the two ways in which this fails.
bool loadCertificate(DecodedCertificate* certificate, const char* notCreated, const char* notDecoded,
                     QuorvaneError* error);

// The whole Extensions element; empty when there is none.
bool utilGetCertificateExtensions(DecodedCertificate* certificate, Nolix_ByteString* out, QuorvaneError* error);

// Fills `extensions` unless that is done.
bool loadOwnExtensions(DecodedCertificate* certificate, QuorvaneError* error);

bool utilGetIssuerAndSerialNumber(DecodedCertificate* certificate, Nolix_ByteString* issuer,
                                  Nolix_ByteString* serialNumber, QuorvaneError* error);

// It does not refer to the encoding that it came from.
struct DecodedCRL {
  Nolix_X509_CRLObject* object;
  Nolix_TBSCertList tbs;
};

// `out` may be used again, even after a failure.
bool loadCRL(const Nolix_ByteString& encoding, DecodedCRL* out, QuorvaneError* error);

void discard(const DecodedExtensions& extensions);
void discard(const DecodedCertificate& certificate);
void discard(const DecodedCRL& crl);

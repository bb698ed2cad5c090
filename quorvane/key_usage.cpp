/*
 * Decides whether the KeyUsage and ExtKeyUsage extensions limit a certificate to time-stamping.
 * Both checks load the certificate's extensions before they search them, so either may run first.
 * Each stops at its first finding, which it leaves in the error record as a fault of its own.
 */
#include "quorvane/key_usage.h"

#include "asn1/compare.h"
#include "x509/extension_decoders.h"

namespace {

constexpr auto kIdKpTimeStamping = objectIdentifier<1, 3, 6, 1, 5, 5, 7, 3, 8>;

// RFC 5280 section 4.2.1.3
enum KeyUsageBit { DigitalSignature, NonRepudiation, FirstOtherUsage };

}  // namespace

bool verifyKeyUsage(DecodedCertificate* certificate, QuorvaneError* error) {
  if (!loadOwnExtensions(certificate, error)) return false;
  const DecodedExtensions& extensions = certificate->extensions;
  int index = 0;
  Nolix_Extension extension;
  if (!nextExtension(extensions, identifierOf(ExtensionId::KeyUsage), &index, &extension)) {
    return report(error, fault::kNoKeyUsage);
  }
  Nolix_BitString usage;
  QUORVANE_CALL(error, Nolix_X509_ExtObjectDecodeKeyUsageDER, extensions.object, &extension, &usage);
  if (!bitAt(usage, DigitalSignature) && !bitAt(usage, NonRepudiation)) return report(error, fault::kNoSigningKeyUsage);
  // Bits 0 and 1 were dealt with above. A usage with bits 1 and 5 gets that far and is refused
  // here at bit 5.
  for (int bit = FirstOtherUsage; bit < usage.bitLength; ++bit) {
    if (bitAt(usage, bit)) return report(error, fault::kOtherKeyUsage);
  }
  return true;
}

bool verifyExtKeyUsage(DecodedCertificate* certificate, QuorvaneError* error) {
  if (!loadOwnExtensions(certificate, error)) return false;
  const DecodedExtensions& extensions = certificate->extensions;
  Nolix_Extension extension;
  // An extension whose single purpose is another one is passed over, but several purposes end the
  // search even when time-stamping is among them.
  for (int index = 0; nextExtension(extensions, identifierOf(ExtensionId::ExtKeyUsage), &index, &extension);) {
    Nolix_KeyPurposeIdList purposes;
    QUORVANE_CALL(error, Nolix_X509_ExtObjectDecodeExtKeyUsageDER, extensions.object, &extension, &purposes);
    if (purposes.next) return report(error, fault::kSeveralPurposes);
    if (!equal(purposes.purpose, kIdKpTimeStamping)) continue;
    // An omitted flag means FALSE, the default in X.509.
    if (!extension.criticalPresent) return report(error, fault::kCriticalOmitted);
    return extension.critical || report(error, fault::kNotCritical);
  }
  return report(error, fault::kNoExtKeyUsage);
}

#include "quorvane/revocation.h"

#include <cstring>

#include "asn1/compare.h"
#include "asn1/decode.h"
#include "asn1/defer.h"
#include "quorvane/signed_data.h"
#include "x509/extension_ids.h"

namespace {

// RFC 5280 section 5.3.1
enum CRLReason { Unspecified = 0, AffiliationChanged = 3, Superseded, CessationOfOperation };

// Either may have no object. The first is this record's own, the second the verifier's.
struct IssuerCRLs {
  DecodedCRL ofToken, ofCaller;
};

// Names are equal only when their encodings are.
bool utilMatchCRLIssuer(const Nolix_ByteString& issuer, const DecodedCRL& crl) {
  return crl.object && equal(crl.tbs.issuer, issuer);
}

// The caller's CRL must be of the issuer: left out, it would let the token's alone decide.
bool getCRL(const QuorvaneObject& verifier, const Nolix_ByteString& issuer, IssuerCRLs* out, QuorvaneError* error) {
  if (!utilFindCRLByIssuer(verifier.signedData, issuer, &out->ofToken, error)) return false;
  const DecodedCRL& set = verifier.decodedCRL;
  if (set.object && !utilMatchCRLIssuer(issuer, set)) return report(error, fault::kNoCRL);
  out->ofCaller = set;
  return out->ofToken.object || out->ofCaller.object || report(error, fault::kNoCRL);
}

// Compares the two as texts, as far as the shorter goes without its last character, the Z. Where that leaves nothing
// to compare, genTime is not the earlier. RFC 5280 section 5.1.2.6 demands a revocation date in UTC: one in another
// zone, or in none, cannot be placed against genTime, and counts as no later.
bool isEarlier(const char* genTime, const Nolix_Time& date) {
  // RFC 5280 section 4.1.2.5.1: a UTCTime year from 50 is of the 1900s, below that of the 2000s.
  constexpr size_t kYearDigits = 2;
  constexpr const char* kFirstYearOf1900s = "50";
  constexpr const char* k1900s = "19";
  constexpr const char* k2000s = "20";
  constexpr uint8_t kUTC = 'Z';
  const auto length = static_cast<size_t>(date.text.length);
  if (length == 0 || date.text.data[length - 1] != kUTC) return false;
  const char* century = "";
  if (date.choice == TimeChoice::UTCTime) {
    if (length < kYearDigits) return false;
    century = std::memcmp(date.text.data, kFirstYearOf1900s, kYearDigits) >= 0 ? k1900s : k2000s;
  }
  const size_t added = std::strlen(century);
  const size_t genTimeLength = std::strlen(genTime);
  for (size_t i = 0; i + 1 < genTimeLength && i + 1 < added + length; ++i) {
    const auto stamped = static_cast<uint8_t>(genTime[i]);
    const uint8_t revoked = i < added ? static_cast<uint8_t>(century[i]) : date.text.data[i - added];
    if (stamped != revoked) return stamped < revoked;
  }
  return false;
}

bool getReason(Nolix_Pool* pool, const Nolix_RevokedCertificate& entry, int* out, QuorvaneError* error) {
  *out = Unspecified;
  if (!entry.crlEntryExtensionsPresent) return true;
  DecodedExtensions extensions{};
  Defer release{[&] { discard(extensions); }};
  if (!loadExtensions(entry.crlEntryExtensions, &extensions, error)) return false;
  int index = 0;
  Nolix_Extension reasonCode;
  if (nextExtension(extensions, identifierOf(ExtensionId::ReasonCode), &index, &reasonCode)) {
    QUORVANE_CALL(error, Nolix_ASN1_DecodeEnumeratedDER, pool, &reasonCode.extnValue, out);
  }
  return true;
}

// Passes when the CRL does not list the serial number. Else the first entry that does decides the report.
bool verifyRevocation(const QuorvaneObject& verifier, const Nolix_ByteString& serialNumber, const DecodedCRL& crl,
                      QuorvaneError* error) {
  const Nolix_RevokedCertificate* entry = crl.tbs.revokedCertificates;
  while (entry && !equal(entry->userCertificate, serialNumber)) entry = entry->next;
  if (!entry) return true;
  char* genTime;
  if (!succeeded(PrandelTSTInfoMsgObjectGetGenTime(verifier.tstInfo, &genTime, error))) return false;
  if (!isEarlier(genTime, entry->revocationDate)) return report(error, fault::kIssuedAfterRevocation);
  int reason;
  if (!getReason(verifier.pool, *entry, &reason, error)) return false;
  switch (reason) {
    case Unspecified: return report(error, fault::kRevokedUnspecified);
    case AffiliationChanged: return report(error, fault::kRevokedAffiliationChanged);
    case Superseded: return report(error, fault::kRevokedSuperseded);
    case CessationOfOperation: return report(error, fault::kRevokedCessationOfOperation);
    default: return reportWithNumber(error, fault::kRevokedOther, reason);
  }
}

}  // namespace

bool verifyNotRevoked(const QuorvaneObject& verifier, DecodedCertificate* certificate, QuorvaneError* error) {
  Nolix_ByteString issuer, serialNumber;
  if (!utilGetIssuerAndSerialNumber(certificate, &issuer, &serialNumber, error)) return false;
  IssuerCRLs crls{};
  Defer release{[&] { discard(crls.ofToken); }};
  if (!getCRL(verifier, issuer, &crls, error)) return false;

  // Anyone can add a CRL to a token without breaking its signature, so it never overrules the caller's: the worse
  // outcome counts, and the token's of two that rank alike.
  if (verifyRevocation(verifier, serialNumber, crls.ofToken, error)) {
    return verifyRevocation(verifier, serialNumber, crls.ofCaller, error);
  }
  if (!isWarning(kindOf(*error))) return false;
  QuorvaneError second;
  if (verifyRevocation(verifier, serialNumber, crls.ofCaller, &second) || isWarning(kindOf(second))) return false;
  return report(error, second);
}

bool utilFindCRLByIssuer(VelkorSignedDataObject* signedData, const Nolix_ByteString& issuer, DecodedCRL* out,
                         QuorvaneError* error) {
  *out = {};
  int count;
  QUORVANE_CALL(error, VelkorSignedDataObjectCalCRLs, signedData, &count);
  DecodedCRL candidate{};
  Defer release{[&] { discard(candidate); }};
  for (int index = 0; index < count; ++index) {
    VelkorValue* encoding;
    QUORVANE_CALL(error, VelkorSignedDataObjectGetCRL, signedData, index, &encoding);
    if (!loadCRL(octetsOf(encoding), &candidate, error)) {
      // A malformed CRL is passed over, but one that there is no memory for may be the one that revokes.
      if (error->detail == Nolix_ErrNoMemory) return false;
    } else if (utilMatchCRLIssuer(issuer, candidate)) {
      release.cancel();
      *out = candidate;
      break;
    }
  }
  return true;
}

bool utilFindCRLByIssuerDER(const VelkorValue* token, const Nolix_ByteString& issuer, DecodedCRL* out,
                            QuorvaneError* error) {
  VelkorSignedDataObject* signedData;
  if (!loadSignedData(token, &signedData, error)) return false;
  Defer release{[&] { ask(VelkorSignedDataObjectDestroy, signedData); }};
  return utilFindCRLByIssuer(signedData, issuer, out, error);
}

// The token as a time-stamp: its version, and its signer certificate's identity, purpose and revocation.
#include "asn1/defer.h"
#include "quorvane/checks.h"
#include "quorvane/key_usage.h"
#include "quorvane/revocation.h"
#include "quorvane/signed_data.h"
#include "quorvane/signer_lookup.h"

namespace {

constexpr int kTSTInfoVersion = 1;

// The bits of the result's detail that belong to each step.
enum class Step : int {
  Version = 0x1,
  Certificate = 0x30,
  KeyUsage = 0x300,
  ExtKeyUsage = 0x3000,
  Revocation = 0x70000
};

struct Finding {
  Kind kind;
  int flag;
};

constexpr Finding kFindings[] = {
    {Kind::Version, 0x1},
    {Kind::NoSigningCertificate, 0x10},
    {Kind::CertificateHash, 0x20},
    {Kind::NoKeyUsage, 0x100},
    {Kind::NoSigningKeyUsage, 0x200},
    {Kind::OtherKeyUsage, 0x300},
    {Kind::NoExtKeyUsage, 0x1000},
    {Kind::NotCritical, 0x2000},
    {Kind::CriticalOmitted, 0x2000},
    {Kind::SeveralPurposes, 0x3000},
    {Kind::IssuedAfterRevocation, 0x10000},
    {Kind::RevokedOther, 0x20000},
    {Kind::RevokedUnspecified, 0x30000},
    {Kind::RevokedAffiliationChanged, 0x40000},
    {Kind::RevokedSuperseded, 0x50000},
    {Kind::RevokedCessationOfOperation, 0x60000},
};

struct Examination {
  Findings wanted;
  int flags;
  QuorvaneError failure;  // of the latest step that did not pass
};

// Whether the failure of a step is one of its findings, which is then noted. Any other failure is fatal.
bool noteFinding(Examination* examination, Step step) {
  for (const auto& [kind, flag] : kFindings) {
    if (kind == kindOf(examination->failure) && (flag & static_cast<int>(step))) {
      examination->flags |= flag;
      return true;
    }
  }
  return false;
}

bool hasEnough(const Examination& examination) {
  return examination.wanted == Findings::First && examination.flags != 0;
}

int statusOf(int flags) {
  for (const auto& [kind, flag] : kFindings) {
    if (flags == flag && isWarning(kind)) return kStatusWarning;
  }
  return flags == 0 ? kStatusPassed : kStatusFailed;
}

bool verifyTSTInfoVersion(PrandelHandle tstInfo, QuorvaneError* error) {
  int version;
  if (!succeeded(PrandelTSTInfoMsgObjectGetVersion(tstInfo, &version, error))) return false;
  return version == kTSTInfoVersion || report(error, fault::kVersion);
}

bool findSigner(QuorvaneObject* verifier, Nolix_ByteString* out, QuorvaneError* error) {
  // The token never changes, so the steps that led to one of its certificates would lead there again.
  *out = verifier->signerInToken;
  if (out->length > 0) return true;
  VelkorSignerInfoObject* signerInfo;
  if (!getSingleSignerInfo(verifier->signedData, &signerInfo, error)) return false;
  Defer release{[&] { ask(VelkorSignerInfoObjectDestroy, signerInfo); }};
  ESSCertHash hash;
  return getESSCertHash(verifier->pool, signerInfo, &hash, error) &&
         getSignerCertificate(verifier, signerInfo, hash, out, error);
}

// False after a fatal failure.
bool examine(QuorvaneObject* verifier, Examination* examination) {
  QuorvaneError* failure = &examination->failure;
  if (!verifyTSTInfoVersion(verifier->tstInfo, failure) && !noteFinding(examination, Step::Version)) return false;
  if (hasEnough(*examination)) return true;

  DecodedCertificate certificate{};
  Defer release{[&] { discard(certificate); }};
  if (!findSigner(verifier, &certificate.encoding, failure)) return noteFinding(examination, Step::Certificate);

  if (!verifyKeyUsage(&certificate, failure) && !noteFinding(examination, Step::KeyUsage)) return false;
  if (hasEnough(*examination)) return true;
  if (!verifyExtKeyUsage(&certificate, failure) && !noteFinding(examination, Step::ExtKeyUsage)) return false;
  if (hasEnough(*examination) || verifier->crlVerify != kCRLVerifyOn) return true;
  return verifyNotRevoked(*verifier, &certificate, failure) || noteFinding(examination, Step::Revocation);
}

}  // namespace

bool verifyTSTInfo(QuorvaneObject* verifier, Findings wanted, QuorvaneVerifyResult* result, QuorvaneError* error) {
  if (!verifier->signedData) return report(error, fault::kNoToken);
  if (!verifier->tstInfo) return report(error, fault::kNoTSTInfo);
  *result = {kStatusPassed, 0};
  Examination examination{wanted, 0, {}};
  if (!examine(verifier, &examination)) return report(error, examination.failure);
  *result = {statusOf(examination.flags), examination.flags};
  return true;
}

#include "quorvane/signer_lookup.h"

#include "asn1/compare.h"
#include "asn1/defer.h"
#include "quorvane/arcs.h"
#include "quorvane/signed_data.h"
#include "x509/extension_decoders.h"

namespace {

constexpr const HashAlgorithm* kV2Algorithms[] = {&kHashSHA512, &kHashSHA384, &kHashSHA256, &kHashSHA1};

// The codes by which the getters of the two attributes, and of an ESSCertID's hash, say that memory ran out. Any other
// failure of theirs is a statement about the token; this one must not be taken for one.
bool ranOutOfMemory(Answer answer) {
  constexpr VelkorErrorCode kAttribute = 0x21010E05, kAttributeV2 = 0x21010E15, kHash = 0x21040500;
  return answer.code == kAttribute || answer.code == kAttributeV2 || answer.code == kHash;
}

// For a getter of something without which the token does not name its signer certificate.
bool isNamed(Answer answer, QuorvaneError* error) {
  if (ranOutOfMemory(answer)) return report(error, fault::kNoMemory, Nolix_ErrNoMemory);
  return answer.succeeded || report(error, fault::kNoSigningCertificate, answer.code);
}

// ESSCertID ::= SEQUENCE { certHash OCTET STRING, issuerSerial IssuerSerial OPTIONAL }
bool readESSCertID(Nolix_Pool* pool, const VelkorValue* encoding, ESSCertHash* out, QuorvaneError* error) {
  VelkorESSCertIDObject* id;
  QUORVANE_CALL(error, VelkorESSCertIDObjectCreate, &id);
  Defer release{[&] { ask(VelkorESSCertIDObjectDestroy, id); }};
  QUORVANE_CALL(error, VelkorESSCertIDObjectSetEncodedData, id, encoding);
  VelkorValue* hash;
  if (!isNamed(ask(VelkorESSCertIDObjectGetHash, id, &hash), error)) return false;
  out->algorithm = &kHashSHA1;
  return keepOctets(pool, octetsOf(hash), &out->octets, error);
}

bool readHashAlgorithm(VelkorESSCertIDV2Object* id, const HashAlgorithm** out, QuorvaneError* error) {
  VelkorAlgorithmIdentifier* named;
  const Answer answer = ask(VelkorESSCertIDV2ObjectGetHashAlgorithm, id, &named);
  if (answer.absent) {
    *out = &kHashSHA256;
    return true;
  }
  if (!expect(answer, "ERROR at VelkorESSCertIDV2ObjectGetHashAlgorithm()", error)) return false;
  for (const HashAlgorithm* algorithm : kV2Algorithms) {
    *out = algorithm;
    if (utilEqualLong(oidOf(named), algorithm->id, error)) return true;
  }
  return report(error, Kind::Callee, "Unsupport/Invalid Hash Algorithm");
}

// ESSCertIDv2 ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier DEFAULT {id-sha256}, certHash OCTET STRING,
//                            issuerSerial IssuerSerial OPTIONAL }
bool readESSCertIDV2(Nolix_Pool* pool, const VelkorValue* encoding, ESSCertHash* out, QuorvaneError* error) {
  VelkorESSCertIDV2Object* id;
  QUORVANE_CALL(error, VelkorESSCertIDV2ObjectCreate, &id);
  Defer release{[&] { ask(VelkorESSCertIDV2ObjectDestroy, id); }};
  QUORVANE_CALL(error, VelkorESSCertIDV2ObjectSetEncodedData, id, encoding);
  VelkorValue* hash;
  QUORVANE_CALL_AS(error, "VelkorESSCertIDV2ObjectGetHashValue()", VelkorESSCertIDV2ObjectGetHashValue, id, &hash);
  return readHashAlgorithm(id, &out->algorithm, error) && keepOctets(pool, octetsOf(hash), &out->octets, error);
}

// One family of VelkorLib loads both attributes, although the texts name two.
struct AttributeVersion {
  const char* notCreated;
  const char* notLoaded;
  bool (*readIdentifier)(Nolix_Pool*, const VelkorValue*, ESSCertHash*, QuorvaneError*);
};

constexpr AttributeVersion kV1{"ERROR at VelkorSigningCertificateObjectCreate()",
                               "ERROR at VelkorSigningCertificateObjectSetEncodedData()", readESSCertID};
constexpr AttributeVersion kV2{"ERROR at VelkorSigningCertificateV2ObjectCreate()",
                               "ERROR at VelkorSigningCertificateV2ObjectSetEncodedData()", readESSCertIDV2};

// SigningCertificate ::= SEQUENCE { certs SEQUENCE OF ESSCertID, policies SEQUENCE OF PolicyInformation OPTIONAL }
bool readAttribute(Nolix_Pool* pool, const AttributeVersion& version, const VelkorValue* encoding, ESSCertHash* out,
                   QuorvaneError* error) {
  VelkorSigningCertificateObject* attribute;
  QUORVANE_CALL_AS(error, version.notCreated, VelkorSigningCertificateObjectCreate, &attribute);
  Defer release{[&] { ask(VelkorSigningCertificateObjectDestroy, attribute); }};
  QUORVANE_CALL_AS(error, version.notLoaded, VelkorSigningCertificateObjectSetEncodedData, attribute, encoding);
  int count;
  QUORVANE_CALL(error, VelkorSigningCertificateObjectCalESSCertIds, attribute, &count);
  VelkorValueList* first;
  return isNamed(ask(VelkorSigningCertificateObjectGetESSCertId, attribute, 0, &first), error) &&
         version.readIdentifier(pool, asValue(first), out, error);
}

bool utilCompareCertificateHash(const Nolix_ByteString& certificate, const ESSCertHash& expected,
                                QuorvaneError* error) {
  if (expected.algorithm->length != expected.octets.length) return report(error, fault::kCertificateHashLength);
  HashValue hash;
  if (!expected.algorithm->hash(certificate, &hash, error)) return false;
  return equal(hash, expected.octets) || report(error, fault::kCertificateHashOctets);
}

// SignerIdentifier ::= CHOICE { issuerAndSerialNumber IssuerAndSerialNumber, subjectKeyIdentifier [0] OCTET STRING }
enum SignerIdentifierChoice { IssuerAndSerialNumber = 1, SubjectKeyIdentifier };

// The choice of a VelkorCertificateChoices, in the order of CertificateChoices ::= CHOICE { certificate Certificate,
// extendedCertificate [0] IMPLICIT ..., v1AttrCert [1] IMPLICIT ..., v2AttrCert [2] IMPLICIT ... }
enum CertificateChoice { Certificate = 1, ExtendedCertificate, V1AttrCert, V2AttrCert };

// How the sid stands to a certificate. It identifies one as RFC 5652 section 5.3 has it: by its issuer as encoded and
// the contents of its serial number, or by the key identifier of its subjectKeyIdentifier extension. A candidate is one
// that some CMS verifier, reading names or key identifiers more loosely, could take for the one that the sid names;
// every certificate that the sid identifies is one. Of a certificate that does not decode, nothing can be told.
enum class SidMatch { Unrelated, Candidate, Identified, Undecodable };

// A hash of another length does not match either.
bool hasHash(const Nolix_ByteString& octets, const ESSCertHash& hash) {
  QuorvaneError mismatch;
  return utilCompareCertificateHash(octets, hash, &mismatch);
}

// Any certificate with the serial number is a candidate, whatever its issuer, for names compare loosely in more ways
// than one (RFC 5280 section 7.1). An INTEGER with a redundant leading octet does not decode, so equal values have
// equal contents.
SidMatch matchIssuerAndSerialNumber(const Nolix_TBSCertificate& tbs, const VelkorSignerIdentifier& sid) {
  if (!equal(tbs.serialNumber, {sid.length2, sid.data2})) return SidMatch::Unrelated;
  return equal(tbs.issuer, {sid.length1, sid.data1}) ? SidMatch::Identified : SidMatch::Candidate;
}

// The SubjectPublicKeyInfo as the certificate encodes it, of a certificate that decodes.
Nolix_ByteString encodedKeyInfo(Nolix_ByteString certificate) {
  constexpr uint8_t kVersionTag = 0;
  constexpr int kFieldsBefore = 5;  // serialNumber, signature, issuer, validity and subject, behind any version
  Nolix_ByteString contents, fields, field{};
  if (decode<slot::Sequence>(Mode::BER, nullptr, &certificate, &contents) != Nolix_OK ||
      decode<slot::Sequence>(Mode::BER, nullptr, &contents, &fields) != Nolix_OK) {
    return {};
  }
  const int before = kFieldsBefore + (startsWith(fields, explicitTag(kVersionTag)) ? 1 : 0);
  for (int index = 0; index <= before; ++index) {
    if (decode<view::Any>(Mode::BER, nullptr, &fields, &field) != Nolix_OK) return {};
  }
  return field;
}

// The sid identifies a certificate by the key identifier of its first subjectKeyIdentifier extension (RFC 5280 section
// 4.2.1.2). Other verifiers read any such extension, or take one that they cannot read for a match; some name a
// certificate without one by the SHA-1 digest of its SubjectPublicKeyInfo, or of its key's bits (method 1).
SidMatch matchKeyIdentifier(DecodedCertificate* certificate, const Nolix_ByteString& keyIdentifier,
                            QuorvaneError* unreadable) {
  if (!loadOwnExtensions(certificate, unreadable)) return SidMatch::Candidate;  // they might hold one
  int index = 0, count = 0;
  Nolix_Extension extension;
  for (; nextExtension(certificate->extensions, identifierOf(ExtensionId::SubjectKeyIdentifier), &index, &extension);
       ++count) {
    Nolix_ByteString value;
    const Answer read =
        ask(Nolix_X509_ExtObjectDecodeSubjectKeyIdentifierDER, certificate->extensions.object, &extension, &value);
    if (!expect(read, "", unreadable)) return SidMatch::Candidate;
    if (equal(value, keyIdentifier)) return count == 0 ? SidMatch::Identified : SidMatch::Candidate;
  }
  if (count > 0) return SidMatch::Unrelated;
  const ESSCertHash digest{keyIdentifier, &kHashSHA1};
  const Nolix_BitString& key = certificate->tbs.subjectPublicKeyInfo.subjectPublicKey;
  const bool named = hasHash(encodedKeyInfo(certificate->encoding), digest) ||
                     hasHash({octetsForBits(key.bitLength), key.data}, digest);
  return named ? SidMatch::Candidate : SidMatch::Unrelated;
}

// Only running out of memory fails here, whichever call it was in.
bool matchSid(const Nolix_ByteString& encoding, const VelkorSignerIdentifier& sid, SidMatch* out,
              QuorvaneError* error) {
  DecodedCertificate certificate{};
  certificate.encoding = encoding;
  Defer release{[&] { discard(certificate); }};
  QuorvaneError unreadable{};
  if (!loadCertificate(&certificate, "", "", &unreadable)) {
    *out = SidMatch::Undecodable;
  } else if (sid.choice == IssuerAndSerialNumber) {
    *out = matchIssuerAndSerialNumber(certificate.tbs, sid);
  } else {
    *out = matchKeyIdentifier(&certificate, {sid.length1, sid.data1}, &unreadable);
  }
  return unreadable.detail != Nolix_ErrNoMemory || report(error, fault::kNoMemory, Nolix_ErrNoMemory);
}

}  // namespace

bool getESSCertHash(Nolix_Pool* pool, VelkorSignerInfoObject* signerInfo, ESSCertHash* out, QuorvaneError* error) {
  VelkorValueList* value;
  Answer answer = ask(VelkorSignerInfoObjectGetSigningCertificate, signerInfo, &value);
  const bool useV2 = !answer.succeeded && !ranOutOfMemory(answer);
  if (useV2) answer = ask(VelkorSignerInfoObjectGetSigningCertificateV2, signerInfo, &value);
  return isNamed(answer, error) && readAttribute(pool, useV2 ? kV2 : kV1, asValue(value), out, error);
}

bool getSignerCertificate(QuorvaneObject* verifier, VelkorSignerInfoObject* signerInfo, const ESSCertHash& hash,
                          Nolix_ByteString* out, QuorvaneError* error) {
  VelkorSignerIdentifier* sid;
  QUORVANE_CALL(error, VelkorSignerInfoObjectGetSid, signerInfo, &sid);
  Nolix_ByteString* inToken = &verifier->signerInToken;
  if (!verifier->tokenSearched && !utilFindCertificateByHash(verifier->signedData, hash, *sid, inToken, error)) {
    return false;
  }
  verifier->tokenSearched = true;
  if (inToken->length > 0) {
    *out = *inToken;
    return true;
  }
  if (!verifier->signerCertificate) return report(error, fault::kNoCertificate);
  *out = octetsOf(verifier->signerCertificate);
  SidMatch match;
  if (!utilCompareCertificateHash(*out, hash, error) || !matchSid(*out, *sid, &match, error)) return false;
  return match == SidMatch::Identified || report(error, fault::kCertificateNotNamed);
}

bool utilFindCertificateByHash(VelkorSignedDataObject* signedData, const ESSCertHash& hash,
                               const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error) {
  *out = {};
  int count;
  QUORVANE_CALL(error, VelkorSignedDataObjectCalCertificates, signedData, &count);
  // The token names its signer only where no CMS verifier could take another of its certificates for the one that the
  // sid names: exactly one is a candidate, identical copies counted once, and the sid identifies it. One that does not
  // decode might be a candidate to a verifier that reads it; it is taken when it has the hash, for its step to fail.
  Nolix_ByteString candidate{};
  bool named = true, identified = false;
  for (int index = 0; index < count; ++index) {
    VelkorCertificateChoices* entry;
    QUORVANE_CALL(error, VelkorSignedDataObjectGetCertificate, signedData, index, &entry);
    if (entry->choice != Certificate) continue;  // the sid names a public-key certificate (RFC 5652 section 5.3)
    const Nolix_ByteString encoding = octetsOf(entry);
    SidMatch match;
    if (!matchSid(encoding, sid, &match, error)) return false;
    if (match == SidMatch::Undecodable && hasHash(encoding, hash)) {
      *out = encoding;
      return true;
    }
    if (match == SidMatch::Unrelated || equal(encoding, candidate)) continue;
    named = named && candidate.length == 0;  // once there are two, the token names none
    candidate = encoding;
    identified = match == SidMatch::Identified;
  }
  if (named && identified && hasHash(candidate, hash)) *out = candidate;
  return true;
}

bool utilFindCertificateByHashDER(Nolix_Pool* pool, const VelkorValue* token, const ESSCertHash& hash,
                                  const VelkorSignerIdentifier& sid, Nolix_ByteString* out, QuorvaneError* error) {
  VelkorSignedDataObject* signedData;
  if (!loadSignedData(token, &signedData, error)) return false;
  Defer release{[&] { ask(VelkorSignedDataObjectDestroy, signedData); }};
  if (!utilFindCertificateByHash(signedData, hash, sid, out, error)) return false;
  return out->length == 0 || keepOctets(pool, *out, out, error);
}

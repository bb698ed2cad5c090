// The CMS signature of a token (RFC 5652 sections 5.4 to 5.6): the key signs the signed attributes, and the
// messageDigest among them stands for the TSTInfo.
#include "asn1/compare.h"
#include "asn1/defer.h"
#include "crypto/rsa/public_key.h"
#include "quorvane/checks.h"
#include "quorvane/signed_data.h"
#include "quorvane/signer_lookup.h"

namespace {

constexpr auto kRSAEncryption = kPKCS1<1>;

// Becomes the detail of a result whose status is failed.
enum class Reason : int { SignerCount = 0x100000, Signature = 0x200000, MessageDigest = 0x300000 };

// What a SignerInfo says of its signature.
struct SignatureFields {
  // Set before the messageDigest check, which needs it. The other three are filled only once the
  // signer certificate has been found, so nothing may read them earlier.
  VelkorAlgorithmIdentifier* digestAlgorithm;
  VelkorAlgorithmIdentifier* signatureAlgorithm;
  VelkorValue* signedAttrs;
  VelkorValue* signature;
};

// Hashes the content with the SignerInfo's digest algorithm and compares that with the signed
// attribute. Only a mismatch gets the kind MessageDigest, by which verifySigner tells a verdict on
// the token from a step that could not be done.
bool verifyMessageDigestAttribute(VelkorSignerInfoObject* signerInfo, const VelkorValue* eContent,
                                  const VelkorAlgorithmIdentifier* digestAlgorithm, QuorvaneError* error) {
  VelkorValueList* value;
  QUORVANE_CALL(error, VelkorSignerInfoObjectGetMessageDigest, signerInfo, &value);
  VelkorMessageDigestObject* attribute;
  QUORVANE_CALL(error, VelkorMessageDigestObjectCreate, &attribute);
  Defer release{[&] { ask(VelkorMessageDigestObjectDestroy, attribute); }};
  QUORVANE_CALL(error, VelkorMessageDigestObjectSetEncodedData, attribute, asValue(value));
  VelkorValue* signedDigest;
  QUORVANE_CALL(error, VelkorMessageDigestObjectGetMessageDigest, attribute, &signedDigest);
  const HashAlgorithm* algorithm = findHashAlgorithm(oidOf(digestAlgorithm));
  if (!algorithm) return report(error, Kind::Algorithm, "Unsupported DigestAlgorithm.");
  HashValue hash;
  if (!algorithm->hash(octetsOf(eContent), &hash, error)) return false;
  return equal(hash, octetsOf(signedDigest)) || report(error, Kind::MessageDigest, "Unmatch MessageDigest.");
}

// Plain rsaEncryption leaves the hash to digestAlgorithm (RFC 3370 section 3.2).
const HashAlgorithm* findSignatureHash(const SignatureFields& fields) {
  // With sha256WithRSAEncryption the identifier itself selects SHA-256 and digestAlgorithm is not
  // consulted. With plain rsaEncryption and a digestAlgorithm of SHA-256 the outcome is the same
  // hash.
  const Nolix_ObjectIdentifier id = oidOf(fields.signatureAlgorithm);
  return equal(id, kRSAEncryption) ? findHashAlgorithm(oidOf(fields.digestAlgorithm))
                                   : findHashAlgorithm(id, &HashAlgorithm::withRSAEncryption);
}

bool verifyWithKey(Nolix_Pool* pool, const SignatureFields& fields, const Nolix_RSAKey& key, QuorvaneError* error) {
  const HashAlgorithm* algorithm = findSignatureHash(fields);
  if (!algorithm) return report(error, Kind::Algorithm, "Unsupported SignatureAlgorithm.");
  const int* code = &algorithm->digestCode;
  int size;
  // The size of the work area depends on the hash and on the modulus in bits: 256 octets count as
  // 2048.
  QUORVANE_CALL(error, Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFYGetHandleSizeSingle, code, key.modulusLength * kBitsPerOctet,
                &size);
  uint8_t* work;
  if (!allocated(allocate(pool, size, &work), error)) return false;
  Defer release{[&] { Nolix_Pool_Free(pool, work); }};
  // Asked without QUORVANE_CALL, because a signature that does not match must get a kind of its
  // own before other codes are reported as a callee's failure.
  const Answer answer = ask(Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY, work, code, &key, fields.signedAttrs->data,
                            fields.signedAttrs->length, fields.signature->data, fields.signature->length);
  if (answer.code == Nolix_ErrBadSignature) return report(error, fault::kSignature, answer.code);
  return expect(answer, "ERROR at Nolix_RSA_RSASSA_PKCS1_v1_5_VERIFY()", error);
}

// The key is read as an RSA key, whatever algorithm the certificate names for it.
bool verifyRSASignature(Nolix_Pool* pool, const SignatureFields& fields, const Nolix_SubjectPublicKeyInfo& keyInfo,
                        QuorvaneError* error) {
  // A BIT STRING counts bits and the decoder wants octets: 2160 bits make 270.
  const Nolix_ByteString encoding{keyInfo.subjectPublicKey.bitLength / kBitsPerOctet, keyInfo.subjectPublicKey.data};
  Nolix_PKCS1_RSAPublicKeyObject* object;
  QUORVANE_CALL(error, Nolix_PKCS1_RSAPublicKeyObjectCreate, &object);
  Defer release{[&] { Nolix_PKCS1_RSAPublicKeyObjectDestroy(object); }};
  Nolix_RSAPublicKey key;
  QUORVANE_CALL(error, Nolix_PKCS1_RSAPublicKeyObjectDecodeBER, object, &encoding, &key);
  // The key takes pointers and lengths, not copies. The decoder object is destroyed only after
  // verifyWithKey has returned.
  const auto& [modulus, exponent] = key;
  return verifyWithKey(pool, fields, {modulus.data, modulus.length, exponent.data, exponent.length}, error);
}

// Turns the failure of a step into a verdict when it is of the given kind.
bool concludeOn(Kind kind, Reason reason, const QuorvaneError& failure, QuorvaneVerifyResult* result) {
  // True means that the check reached a verdict, though a bad one. On false the result is
  // untouched, and the caller still has to pass the failure on.
  if (kindOf(failure) != kind) return false;
  *result = {kStatusFailed, static_cast<int>(reason)};
  return true;
}

// Answers true when there is a verdict, good or bad. It writes the result only for a bad one, and
// relies on verifySignature having set it to passed.
bool verifySigner(QuorvaneObject* verifier, VelkorSignerInfoObject* signerInfo, QuorvaneVerifyResult* result,
                  QuorvaneError* error) {
  VelkorValue* eContent;
  if (!getContents(verifier->signedData, &eContent, error)) return false;
  SignatureFields fields;
  QUORVANE_CALL(error, VelkorSignerInfoObjectGetDigestAlgorithm, signerInfo, &fields.digestAlgorithm);
  // Comes before the search for the certificate, so changed content is a verdict even where no
  // signer certificate can be found. The report stays in the caller's error record although the
  // answer is then true.
  if (!verifyMessageDigestAttribute(signerInfo, eContent, fields.digestAlgorithm, error)) {
    return concludeOn(Kind::MessageDigest, Reason::MessageDigest, *error, result);
  }

  ESSCertHash hash;
  // The digest that the token gives of its signer certificate steers the choice of certificate
  // below.
  if (!getESSCertHash(verifier->pool, signerInfo, &hash, error)) return false;
  DecodedCertificate certificate{};
  Defer release{[&] { discard(certificate); }};
  if (!getSignerCertificate(verifier, signerInfo, hash, &certificate.encoding, error)) return false;

  QUORVANE_CALL(error, VelkorSignerInfoObjectGetSignatureAlgorithm, signerInfo, &fields.signatureAlgorithm);
  QUORVANE_CALL(error, VelkorSignerInfoObjectGetSignature, signerInfo, &fields.signature);
  QUORVANE_CALL(error, VelkorSignerInfoObjectGetEncodeSignedAttrs, signerInfo, &fields.signedAttrs);
  // The second text lacks the "()" of the others. Keep it so, since clients may match on it.
  if (!loadCertificate(&certificate, "ERROR at Nolix_X509_CertObjectCreate()",
                       "ERROR at Nolix_X509_CertObjectDecodeBER", error)) {
    return false;
  }
  QuorvaneError scratch;
  // Three outcomes: a good signature leaves the result at passed, a bad one becomes a verdict and
  // leaves the caller's error record alone, and any other failure is copied from scratch into that
  // record.
  return verifyRSASignature(verifier->pool, fields, certificate.tbs.subjectPublicKeyInfo, &scratch) ||
         concludeOn(Kind::Signature, Reason::Signature, scratch, result) || report(error, scratch);
}

}  // namespace

// Sets the result to passed before any check has run, and later steps only ever lower it. A new
// step must therefore either answer false or conclude on a reason, or its failure would read as a
// pass.
bool verifySignature(QuorvaneObject* verifier, QuorvaneVerifyResult* result, QuorvaneError* error) {
  *result = {kStatusPassed, 0};
  if (!verifier->signedData) return report(error, fault::kNoToken);
  VelkorSignerInfoObject* signerInfo;
  // Keeps a wrong number of SignerInfos, which is a verdict, out of the caller's error record.
  QuorvaneError scratch;
  if (!getSingleSignerInfo(verifier->signedData, &signerInfo, &scratch)) {
    return concludeOn(Kind::SignerCount, Reason::SignerCount, scratch, result) || report(error, scratch);
  }
  // The SignerInfo object is released here, after verifySigner has finished with the fields it got
  // from it.
  Defer release{[&] { ask(VelkorSignerInfoObjectDestroy, signerInfo); }};
  return verifySigner(verifier, signerInfo, result, error);
}

// Time-stamp tokens, certificates and CRLs to order. Each record's defaults give one that passes every check, so a
// caller names only what it wants to be different:
//
//   build::token({.signer = build::certificate({.extensions = {}})})
//
// A member of type Bytes holds whole elements, one behind the other, unless its comment says otherwise; they are
// written as they are.
#pragma once

#include <optional>

#include "tests/support/bytes.h"

namespace build {

enum class Digest { MD2, MD5, SHA1, SHA256, SHA384, SHA512 };

Bytes digestOf(Digest digest, const Bytes& data);

// The AlgorithmIdentifier of a digest, of an RSA signature with it, and of rsaEncryption.
Bytes algorithm(Digest digest);
Bytes rsaWith(Digest digest);
Bytes rsaEncryption();

Bytes name(std::string_view commonName);
Bytes utcTime(std::string_view text);
Bytes generalizedTime(std::string_view text);

enum class Critical { Omitted, False, True };

// The extension 2.5.29.`arc` around a value.
Bytes extension(uint8_t arc, const Bytes& value, Critical critical = Critical::Omitted);
Bytes keyUsage(const Bytes& bitString);
Bytes extKeyUsage(const Bytes& purposes, Critical critical = Critical::True);
Bytes reasonCode(uint8_t reason);
Bytes timeStamping();

inline constexpr size_t kModulusLength = 128;

// The RSAPublicKey of the key that signs every token, and one whose modulus has all bits set.
Bytes signerKey();
Bytes rsaKey(size_t modulusLength, const Bytes& exponent = hex("02 01 03"));

struct Certificate {
  Bytes serialNumber = hex("02 02 12 34");
  Bytes issuer = name("Root");
  Bytes publicKey = signerKey();  // the octets of subjectPublicKey
  Bytes extensions = sequence({keyUsage(hex("03 02 06 C0")), extKeyUsage(timeStamping())});  // empty: left out
};
Bytes certificate(const Certificate& fields = {});

// A SignerIdentifier of either form.
Bytes issuerAndSerialNumber(const Certificate& fields = {});
Bytes sidOfKeyIdentifier(const Bytes& keyIdentifier);
Bytes subjectKeyIdentifier(const Bytes& keyIdentifier);  // the extension

// The default date is one second after the default genTime.
struct Revocation {
  Bytes serialNumber = Certificate().serialNumber;
  Bytes date = utcTime("300102030406Z");
  Bytes extensions{};  // empty: left out
};
Bytes revocation(const Revocation& fields = {});

// Without entries, revokedCertificates is left out.
Bytes crl(const Bytes& entries = {}, const Bytes& issuer = Certificate().issuer);

// What the default TSTInfo stamps.
Bytes document();

struct TSTInfo {
  uint8_t version = 1;
  Bytes hashAlgorithm = algorithm(Digest::SHA256);
  Bytes hashedMessage = digestOf(Digest::SHA256, document());  // the octets
  std::string_view genTime = "20300102030405Z";
};
Bytes tstInfo(const TSTInfo& fields = {});

// Signed attributes around a value.
Bytes messageDigest(const Bytes& value);
Bytes signingCertificate(const Bytes& value);
Bytes signingCertificateV2(const Bytes& value);

// The value of either signing-certificate attribute, with one identifier.
Bytes essValue(const Bytes& certHash, const Bytes& hashAlgorithm = {});

// An optional member that is not given is worked out from the others.
struct Token {
  Bytes eContentType = oid({1, 2, 840, 113549, 1, 9, 16, 1, 4});
  Bytes eContent = tstInfo();  // empty: left out
  Bytes signer = certificate();
  std::optional<Bytes> certificates{};  // the signer; empty: left out
  std::optional<Bytes> sid{};           // the SignerIdentifier: the signer's issuer and serial number
  Bytes crls{};                         // empty: left out

  Digest digest = Digest::SHA256;
  std::optional<Bytes> digestAlgorithm{};
  std::optional<Bytes> digestAttributes{};  // a messageDigest
  std::optional<Bytes> essAttributes{};     // a signingCertificateV2 that leaves SHA-256 unnamed
  Bytes otherAttributes{};
  bool sortAttributes = true;  // else they are written and signed in the reverse of that order
  std::optional<Bytes> signatureAlgorithm{};
  std::optional<Digest> signatureDigest{};
  std::optional<Bytes> signature{};  // the octets

  std::optional<Bytes> signerInfos{};  // signerInfo() of this record
};
Bytes signerInfo(const Token& fields = {});

// The SET of the signed attributes as the signature covers it, and the EMSA-PKCS1-v1_5 encoding (RFC 8017 section 9.2)
// at the length of the signer's modulus of a message, which a public exponent of 1 would take for its own signature.
Bytes signedAttributes(const Token& fields);
Bytes encodedMessage(Digest digest, const Bytes& message);
Bytes token(const Token& fields = {});

}  // namespace build

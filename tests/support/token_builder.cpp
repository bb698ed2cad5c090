/*
 * Assembles time-stamp tokens, certificates and CRLs in DER, with a real RSA signature on the
 * token. `token` wraps `signerInfo`, which gathers and sorts the signed attributes and signs them
 * with the fixed key. Optional fields of Token replace single pieces; whatever is left unset is
 * derived from the other fields, so that digests, identifiers and signature agree by default. A
 * test can therefore spoil one piece and keep the rest consistent. Digests, the RSA operation and
 * header parsing come from the library's own primitives.
 */
#include "tests/support/token_builder.h"

#include <algorithm>
#include <stdexcept>

#include "asn1/header.h"
#include "crypto/digest/digest.h"
#include "crypto/rsa/primitives.h"

namespace build {
namespace {

// `identifier` is the whole object identifier element in hexadecimal, tag and length included, so
// `algorithm` adds no header of its own to it.
struct DigestFacts {
  HashFunction hash;
  size_t length;
  const char* identifier;
  uint8_t withRsaArc;  // under pkcs-1
};

// In the order of Digest.
constexpr DigestFacts kDigests[] = {
    {Nolix_MD2_Hash, 16, "06 08 2A 86 48 86 F7 0D 02 02", 2},
    {Nolix_MD5_Hash, 16, "06 08 2A 86 48 86 F7 0D 02 05", 4},
    {Nolix_SHA1_Hash, 20, "06 05 2B 0E 03 02 1A", 5},
    {Nolix_SHA256_Hash, 32, "06 09 60 86 48 01 65 03 04 02 01", 11},
    {Nolix_SHA384_Hash, 48, "06 09 60 86 48 01 65 03 04 02 02", 12},
    {Nolix_SHA512_Hash, 64, "06 09 60 86 48 01 65 03 04 02 03", 13},
};

// The enumerator's value is the index, so a new Digest needs its row at the same position.
const DigestFacts& factsOf(Digest digest) { return kDigests[static_cast<int>(digest)]; }

Bytes withNullParameters(const Bytes& identifier) { return sequence({identifier, hex("05 00")}); }

Bytes pkcs1(uint8_t arc) { return withNullParameters(oid({1, 2, 840, 113549, 1, 1, arc})); }

Bytes octetString(const Bytes& octets) { return element(0x04, {octets}); }

// The leading 00 says that no bits of the last octet are unused.
Bytes bitString(const Bytes& octets) { return element(0x03, {hex("00"), octets}); }

// For optional fields: empty contents give no octets at all, not an element of length zero.
Bytes unlessEmpty(uint8_t identifier, const Bytes& contents) {
  return contents.empty() ? Bytes{} : element(identifier, {contents});
}

Bytes attribute(const Bytes& type, const Bytes& value) { return sequence({type, setOf({value})}); }

// Nobody looks at the signature of a certificate or a CRL.
Bytes issued(const Bytes& toBeSigned) { return sequence({toBeSigned, rsaWith(Digest::SHA256), bitString(hex("00"))}); }

// The signer's key, made with `openssl genrsa 1024`, in the order of KeySlot.
// SignerIdentifier ::= CHOICE { issuerAndSerialNumber IssuerAndSerialNumber, subjectKeyIdentifier [0] OCTET STRING }
constexpr uint8_t kKeyIdentifierTag = 0x80, kConstructedKeyIdentifierTag = 0xA0;

// Plain magnitudes, indexed by slot, without the leading 00 that a DER INTEGER needs when the top
// bit is set; `signerKey` adds it for the modulus.
constexpr const char* kSignerKey[] = {
    "AF16D6AEB3991E6083D67723C9CEC3C7CF320930644507A0DF70321E162527CA7B1B409074377496EAF519874787B27738251DB0E42E0DAB"
    "FCB7A946EAA1D573C4EB562D55B1F5C31F560689B3099001B4BFEADA8BAA3342248ABA9C2C4252D020573E8A4B2562438E9E1E6D58F9FA52"
    "998DAB905E9C17F4423F39A9760B58DD",
    "010001",
    "7638AA8E5D9026D5AE4F3234C4FFCA6BF0B7ED427281B5ABE7129F947709717BA371FC3F4D69605CC29AEA38D0908C6D3948BE6A8137A35D"
    "9C8EFA4A7B04F8D54B58993FA499E12F5C55334E85A16ADDD1E7A00AFA296BD82F4C7F7E1677075A32A506C6F50BE9643835C6918C594EB7"
    "8ABE229BF501FFCD2991FFE4FCFBFE15",
    "DCE296C4D3A4B43A8597F440B94D6D5A26DE873DCDEF153A6578FCCCF3082846FBBFC53EBE42ECB78EC2350CAEC623979384D310CB29574E"
    "DD4EE787A0AF9453",
    "CAEC7BD0133EC5C80B2B539E6366CD14292573B9EE959F9EDDB2A84D74D7C2E49560D60C8B822C839595D6476254086E91DBC27F2C5853B1"
    "5E1220717D82B80F",
    "922B9C4C2A265F622ECFECC1FC1E21D43BCE9CBEA88DA3859E6ADF181D67F3876DC76D16E53F5278F20ED09E50F62BCD7DC0B30FF4F1A9A6"
    "35CBA669D94AF7A3",
    "45416694422D375529B2B4CC26C2AC154861B6D86B3BF78941C2BABC0CB7A2955F01F8ABB9654909F3A07ACC4C1BBFF0F4A8DAFD8A45EEF2"
    "66D7AAE8F0DC0F33",
    "91A9E5DBC5CB09AD3E11817D5D097232968EA13B084C0308661C3647698AF5DB90A686FB02F0ABAE86531737AB7769823A7530228B9681DC"
    "A83C4272DE29892F",
};
// Neighbouring literals merge, so a lost comma would join two components; the count catches that.
static_assert(std::size(kSignerKey) == SlotCount);

// RSASSA-PKCS1-v1_5 (RFC 8017 section 8.2.1) with the signer's key.
Bytes sign(Digest digest, const Bytes& message) {
  constexpr uint32_t kModulusBits = kModulusLength * 8;
  // The size is divided down to whole words, and the extra word covers a remainder.
  std::vector<uint32_t> memory(Nolix_RSA_KeyGetSize(kModulusBits) / sizeof(uint32_t) + 1);
  Nolix_RSA_KeyContext* key = Nolix_RSA_KeyInit(memory.data(), kModulusBits);
  // The first failing step leaves a status other than 0, which stops the loop and skips the
  // private operation.
  int status = key ? 0 : -1;
  for (uint32_t slot = SlotN; slot < SlotCount && status == 0; ++slot) {
    const Bytes component = hex(kSignerKey[slot]);
    status = Nolix_RSA_KeySetComponent(key, component.size(), component.data(), slot);
  }
  const Bytes encoded = encodedMessage(digest, message);
  Bytes signature(kModulusLength);
  const int length =
      status == 0 ? Nolix_RSA_PrivateOperation(key, encoded.size(), encoded.data(), signature.data()) : status;
  // Comes before the throw, so that a failed signature passes through here too.
  Nolix_RSA_KeyDestroy(key);
  if (length < 0) throw std::runtime_error("the signer's key does not sign");
  signature.resize(length);
  // The signature must be as long as the modulus. A result one octet short gets one 00 in front.
  return join({Bytes(kModulusLength - length, 0), signature});
}

// Whatever does not read as an element counts as one last element.
std::vector<Bytes> split(const Bytes& elements) {
  std::vector<Bytes> parts;
  for (auto rest = viewOf<Nolix_ByteString>(elements); rest.length > 0;) {
    uint8_t* start = rest.data;
    Nolix_ASN1_TLVHeader header;
    // Skipping to the end turns the remainder into one part and also ends the loop, which would
    // otherwise make no progress.
    if (Nolix_ASN1_ReadTLVHeader(Mode::BER, &rest, &header) != Nolix_OK) advance(&rest, rest.length);
    parts.emplace_back(start, rest.data);
  }
  return parts;
}

// The contents of the elements of a SEQUENCE.
std::vector<Bytes> fieldsOf(const Bytes& sequence) {
  auto rest = viewOf<Nolix_ByteString>(sequence);
  Nolix_ASN1_TLVHeader header;
  if (Nolix_ASN1_ReadTLVHeader(Mode::BER, &rest, &header) != Nolix_OK) return {};
  // Only the contents of the first element are split; its tag is not checked and octets after it
  // are ignored.
  return split(Bytes(header.content, header.content + header.contentLength));
}

Bytes sortElements(const Bytes& elements, bool ascending) {
  std::vector<Bytes> parts = split(elements);
  // DER orders a SET OF by the encoded octets. As each attribute starts with 30 and its length,
  // shorter attributes come before longer ones.
  std::sort(parts.begin(), parts.end(),
            [](const Bytes& a, const Bytes& b) { return std::ranges::lexicographical_compare(a, b); });
  if (!ascending) std::reverse(parts.begin(), parts.end());
  Bytes sorted;
  for (const Bytes& part : parts) sorted.insert(sorted.end(), part.begin(), part.end());
  return sorted;
}

// The certificate's issuer and serial number, or the default certificate's where it does not read as one.
Bytes issuerAndSerialNumberOf(const Bytes& certificate) {
  // TBSCertificate ::= SEQUENCE { version [0] EXPLICIT Version DEFAULT v1, serialNumber, signature, issuer, ... }
  constexpr uint8_t kVersionTag = 0xA0;
  // Positions once the version is gone; FieldsNeeded is 3 because the issuer is the last one read.
  enum Field { SerialNumber, Signature, Issuer, FieldsNeeded };
  const std::vector<Bytes> signedFields = fieldsOf(certificate);
  std::vector<Bytes> fields = signedFields.empty() ? std::vector<Bytes>{} : fieldsOf(signedFields[0]);
  // A v1 certificate carries no version, so dropping it gives both forms the same positions. Parts
  // from `split` are never empty, which makes `fields[0][0]` valid.
  if (!fields.empty() && fields[0][0] == kVersionTag) fields.erase(fields.begin());
  if (fields.size() < FieldsNeeded) return issuerAndSerialNumber();
  // The issuer goes first here, the reverse of their order in the certificate.
  return sequence({fields[Issuer], fields[SerialNumber]});
}

Bytes sortedAttributes(const Token& fields) {
  // The message digest covers the bare eContent, without the header of its OCTET STRING. Each
  // override may hold no attribute, one or several, since everything is joined before
  // `sortElements` splits it again.
  const Bytes attributes = join({
      attribute(oid({1, 2, 840, 113549, 1, 9, 3}), fields.eContentType),
      fields.digestAttributes.value_or(messageDigest(octetString(digestOf(fields.digest, fields.eContent)))),
      fields.essAttributes.value_or(signingCertificateV2(essValue(digestOf(Digest::SHA256, fields.signer)))),
      fields.otherAttributes,
  });
  return sortElements(attributes, fields.sortAttributes);
}

}  // namespace

// The octets that `signerInfo` signs by default, under the SET tag 31.
Bytes signedAttributes(const Token& fields) { return setOf({sortedAttributes(fields)}); }

Bytes encodedMessage(Digest digest, const Bytes& message) {
  const Bytes digestInfo = sequence({algorithm(digest), octetString(digestOf(digest, message))});
  // The 3 stands for the octets 00 01 and the 00 after the padding. With a 128-octet modulus and
  // SHA-256, whose DigestInfo takes 51 octets, 74 octets of FF remain.
  return join({hex("00 01"), repeat(hex("FF"), kModulusLength - 3 - digestInfo.size()), hex("00"), digestInfo});
}

Bytes digestOf(Digest digest, const Bytes& data) {
  uint8_t context[kMaxDigestContextSize];
  // The hash writes straight into this buffer, so the length in `kDigests` must match its output.
  Bytes result(factsOf(digest).length);
  factsOf(digest).hash(context, data.data(), static_cast<uint32_t>(data.size()), result.data());
  return result;
}

Bytes algorithm(Digest digest) { return withNullParameters(hex(factsOf(digest).identifier)); }

Bytes rsaWith(Digest digest) { return pkcs1(factsOf(digest).withRsaArc); }

Bytes rsaEncryption() { return pkcs1(1); }

Bytes name(std::string_view commonName) {
  // A single relative name holding a commonName as UTF8String (0C).
  return sequence({setOf({sequence({oid({2, 5, 4, 3}), element(0x0C, {ascii(commonName)})})})});
}

Bytes utcTime(std::string_view text) { return element(0x17, {ascii(text)}); }

Bytes generalizedTime(std::string_view text) { return element(0x18, {ascii(text)}); }

Bytes extension(uint8_t arc, const Bytes& value, Critical critical) {
  // False is written out although it is the default, which DER would omit; the remaining case
  // writes no flag.
  const char* flag = critical == Critical::True ? "01 01 FF" : critical == Critical::False ? "01 01 00" : "";
  return sequence({oid({2, 5, 29, arc}), hex(flag), octetString(value)});
}

// Takes a complete BIT STRING element, not its bare bits.
Bytes keyUsage(const Bytes& bitString) { return extension(15, bitString, Critical::True); }

Bytes extKeyUsage(const Bytes& purposes, Critical critical) { return extension(37, sequence({purposes}), critical); }

Bytes reasonCode(uint8_t reason) { return extension(21, {0x0A, 0x01, reason}); }

Bytes timeStamping() { return oid({1, 3, 6, 1, 5, 5, 7, 3, 8}); }

Bytes signerKey() {
  // The modulus has its top bit set and would read as negative without the 00; the exponent starts
  // with 01 and needs none.
  return sequence({element(0x02, {hex("00"), hex(kSignerKey[SlotN])}), element(0x02, {hex(kSignerKey[SlotE])})});
}

// The modulus is all ones at the length asked for. The exponent must be a complete element, so a
// test can pass any encoding of it.
Bytes rsaKey(size_t modulusLength, const Bytes& exponent) {
  return sequence({element(0x02, {hex("00"), repeat(hex("FF"), modulusLength)}), exponent});
}

Bytes certificate(const Certificate& fields) {
  // Two-digit years below 50 mean 20xx, so the validity runs from 2020 to 2040. Extensions go in
  // as given under A3 and need their own SEQUENCE header.
  return issued(
      sequence({hex("A0 03 02 01 02"), fields.serialNumber, rsaWith(Digest::SHA256), fields.issuer,
                sequence({utcTime("200101000000Z"), utcTime("400101000000Z")}), name("Authority"),
                sequence({rsaEncryption(), bitString(fields.publicKey)}), unlessEmpty(0xA3, fields.extensions)}));
}

Bytes revocation(const Revocation& fields) { return sequence({fields.serialNumber, fields.date, fields.extensions}); }

Bytes crl(const Bytes& entries, const Bytes& issuer) {
  // The one time is thisUpdate, in 2031; there is no nextUpdate. Without entries the list of
  // revoked certificates is left out, not written empty.
  return issued(sequence(
      {hex("02 01 01"), rsaWith(Digest::SHA256), issuer, utcTime("310101000000Z"), unlessEmpty(0x30, entries)}));
}

Bytes document() { return ascii("A document."); }

Bytes tstInfo(const TSTInfo& fields) {
  return sequence({{0x02, 0x01, fields.version},
                   oid({2, 999, 1}),
                   sequence({fields.hashAlgorithm, octetString(fields.hashedMessage)}),
                   hex("02 01 07"),
                   generalizedTime(fields.genTime)});
}

Bytes messageDigest(const Bytes& value) { return attribute(oid({1, 2, 840, 113549, 1, 9, 4}), value); }

Bytes signingCertificate(const Bytes& value) { return attribute(oid({1, 2, 840, 113549, 1, 9, 16, 2, 12}), value); }

Bytes signingCertificateV2(const Bytes& value) { return attribute(oid({1, 2, 840, 113549, 1, 9, 16, 2, 47}), value); }

Bytes essValue(const Bytes& certHash, const Bytes& hashAlgorithm) {
  // From the outside in: the attribute's value, its list of certificates, and one entry. An empty
  // hash algorithm adds no octets, leaving the hash alone in the entry.
  return sequence({sequence({sequence({hashAlgorithm, octetString(certHash)})})});
}

Bytes issuerAndSerialNumber(const Certificate& fields) { return sequence({fields.issuer, fields.serialNumber}); }

// The tag 80 replaces the OCTET STRING's own 04 and does not wrap it.
Bytes sidOfKeyIdentifier(const Bytes& keyIdentifier) { return element(kKeyIdentifierTag, {keyIdentifier}); }

// `extension` adds a second OCTET STRING around this one, as the extension's value is itself
// encoded as an OCTET STRING.
Bytes subjectKeyIdentifier(const Bytes& keyIdentifier) { return extension(14, octetString(keyIdentifier)); }

Bytes signerInfo(const Token& fields) {
  const Bytes attributes = sortedAttributes(fields);
  // May differ from the digest of the attributes: it picks the signature's algorithm and hash,
  // while digestAlgorithm still follows `fields.digest`.
  const Digest signatureDigest = fields.signatureDigest.value_or(fields.digest);
  const Bytes sid = fields.sid.value_or(issuerAndSerialNumberOf(fields.signer));
  // RFC 5652 section 5.3
  const bool byKeyIdentifier = !sid.empty() && (sid[0] == kKeyIdentifierTag || sid[0] == kConstructedKeyIdentifierTag);
  // The version is 3 with a key identifier and 1 otherwise. The same attributes appear under A0 in
  // the output but are signed under the SET tag 31, as CMS requires. A given signature keeps
  // `sign` from running at all.
  return sequence({byKeyIdentifier ? hex("02 01 03") : hex("02 01 01"), sid,
                   fields.digestAlgorithm.value_or(algorithm(fields.digest)), element(0xA0, {attributes}),
                   fields.signatureAlgorithm.value_or(rsaWith(signatureDigest)),
                   octetString(fields.signature ? *fields.signature : sign(signatureDigest, setOf({attributes})))});
}

Bytes token(const Token& fields) {
  // Certificates set to an empty value leave the field out, while unset ones bring in the
  // signer's. An empty eContent drops both its wrappers, since the inner `unlessEmpty` hands
  // nothing to the outer one.
  const Bytes signedData =
      sequence({hex("02 01 03"), setOf({algorithm(fields.digest)}),
                sequence({fields.eContentType, unlessEmpty(0xA0, unlessEmpty(0x04, fields.eContent))}),
                unlessEmpty(0xA0, fields.certificates.value_or(fields.signer)), unlessEmpty(0xA1, fields.crls),
                setOf({fields.signerInfos ? *fields.signerInfos : signerInfo(fields)})});
  return sequence({oid({1, 2, 840, 113549, 1, 7, 2}), element(0xA0, {signedData})});
}

}  // namespace build

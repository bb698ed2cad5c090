/*
 * Decodes the signed part of a certificate revocation list from BER and checks its version. The
 * fields are read in their fixed order from one shrinking view of the octets, and the revoked
 * entries become a linked list allocated from the pool. Octets left over in an entry, in the list
 * of entries or in the whole are refused. The version rule is a separate step, so decoding alone
 * accepts any version number.
 */
#include "x509/crl.h"

namespace {

// The encoded number is one below the version's name.
constexpr int32_t kVersion2 = 1;
constexpr uint8_t kExtensionsTag = 0;

// SEQUENCE { userCertificate INTEGER, revocationDate Time, crlEntryExtensions Extensions OPTIONAL }
Nolix_Result decodeEntry(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_RevokedCertificate* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &fields));
  NOLIX_TRY(required(decode<view::BigInteger>(Mode::BER, pool, &fields, &out->userCertificate)));
  NOLIX_TRY(required(decodeTime(Mode::BER, pool, &fields, &out->revocationDate)));
  NOLIX_TRY(
      optional(decode<view::Any>(Mode::BER, pool, &fields, &out->crlEntryExtensions), &out->crlEntryExtensionsPresent));
  return expectEnd(fields);
}

Nolix_Result decodeEntries(Nolix_Pool* pool, Nolix_ByteString* input, Nolix_RevokedCertificate** head) {
  Nolix_ByteString contents;
  // The status is returned without required, so that the optional around this call can tell a
  // missing list from a broken one.
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, input, &contents));
  List<Nolix_RevokedCertificate> entries{};
  NOLIX_TRY(decodeIntoBlocks(pool, &entries, [&](auto* entry) { return decodeEntry(pool, &contents, entry); }));
  *head = entries.head;
  // Entries must use up the contents exactly; if the loop stops earlier, the octets that remain
  // make the list invalid.
  return expectEnd(contents);
}

}  // namespace

// TBSCertList ::= SEQUENCE {
//   version INTEGER OPTIONAL, signature AlgorithmIdentifier, issuer Name, thisUpdate Time, nextUpdate Time OPTIONAL,
//   revokedCertificates SEQUENCE OF SEQUENCE OPTIONAL, crlExtensions [0] EXPLICIT Extensions OPTIONAL }
Nolix_Result decodeToBeSigned(Nolix_Pool* pool, Nolix_ByteString fields, Nolix_TBSCertList* out) {
  NOLIX_TRY(optional(Nolix_ASN1_DecodeIntegerBER(pool, &fields, &out->version), &out->versionPresent));
  NOLIX_TRY(required(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->signature)));
  NOLIX_TRY(required(decode<view::Any>(Mode::BER, pool, &fields, &out->issuer)));
  NOLIX_TRY(required(decodeTime(Mode::BER, pool, &fields, &out->thisUpdate)));
  // Has the same type as thisUpdate, so position alone tells them apart: a single Time is always
  // thisUpdate.
  NOLIX_TRY(optional(decodeTime(Mode::BER, pool, &fields, &out->nextUpdate), &out->nextUpdatePresent));
  NOLIX_TRY(optional(decodeEntries(pool, &fields, &out->revokedCertificates), &out->revokedCertificatesPresent));
  NOLIX_TRY(optional(decodeExplicit<view::Any>(Mode::BER, pool, kExtensionsTag, &fields, &out->crlExtensions),
                     &out->crlExtensionsPresent));
  return expectEnd(fields);
}

// RFC 5280 section 5.1.2.1: a v1 list leaves the version out.
Nolix_Result checkVersion(const Nolix_TBSCertList& tbs) {
  // An absent version and an encoded 1 pass; an explicit 0 or a 2 is refused. Extensions are not
  // weighed against the version here.
  return validIf(!tbs.versionPresent || tbs.version == kVersion2);
}

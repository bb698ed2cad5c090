// An authority's signature covers these octets as they are, so a token cannot be repaired. Identifiers, lengths and the
// order of components must be DER; a value that nothing depends on may be written as authorities are known to write it.
#include "prandel/tst_info.h"

#include <algorithm>
#include <climits>

#include "asn1/contents.h"
#include "asn1/decode.h"
#include "asn1/grammar.h"
#include "prandel/gen_time.h"

namespace {

constexpr uint8_t kMillisTag = 0;
constexpr uint8_t kMicrosTag = 1;
constexpr uint8_t kTsaTag = 0;
constexpr uint8_t kExtensionsTag = 1;
constexpr int32_t kMaxSubunits = 999;

// The identifier of each alternative of a GeneralName (RFC 5280 section 4.2.1.6).
constexpr uint8_t kGeneralNameTags[] = {
    implicitTag(0, tag::Sequence),          // otherName
    implicitTag(1, tag::IA5String),         // rfc822Name
    implicitTag(2, tag::IA5String),         // dNSName
    implicitTag(3, tag::Sequence),          // x400Address
    explicitTag(4),                         // directoryName
    implicitTag(5, tag::Sequence),          // ediPartyName
    implicitTag(6, tag::IA5String),         // uniformResourceIdentifier
    implicitTag(7, tag::OctetString),       // iPAddress
    implicitTag(8, tag::ObjectIdentifier),  // registeredID
};

constexpr Nolix_Result wellFormedIf(bool condition) { return condition ? Nolix_OK : Nolix_ErrMalformed; }

// An OPTIONAL or DEFAULT component whose presence nobody asks about.
constexpr Nolix_Result ifPresent(Nolix_Result status) { return required(status, Nolix_OK); }

// The contents of the next element, in place: what is only examined takes no memory.
Nolix_Result viewContents(uint8_t identifier, Nolix_ByteString* input, Nolix_ByteString* contents) {
  if (!startsWith(*input, identifier)) return Nolix_ErrAbsent;
  return Nolix_ASN1_ReadPrimitiveOctetString(Mode::DER, nullptr, input, contents);
}

// One element of any type, with all the elements inside it.
Nolix_Result skipAny(Nolix_ByteString* input, int depth = 1) {
  if (input->length == 0) return Nolix_ErrAbsent;
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(Nolix_ASN1_ReadTLVHeader(Mode::DER, input, &header));
  NOLIX_TRY(wellFormedIf(tagNumber(header.tag) <= kMaxTagNumber && depth <= kMaxNesting));
  if (!isConstructed(header.tag)) return Nolix_OK;
  for (Nolix_ByteString inner = contentsOf(header); inner.length > 0;) NOLIX_TRY(skipAny(&inner, depth + 1));
  return Nolix_OK;
}

// Of any size and sign. Authorities echo a nonce as the client wrote it, redundant leading octets included.
Nolix_Result skipInteger(Nolix_ByteString* input) {
  Nolix_ByteString contents;
  NOLIX_TRY(viewContents(tag::Integer, input, &contents));
  return wellFormedIf(contents.length > 0);
}

// Its arcs may be of any size, as those under 2.25 are.
Nolix_Result skipObjectIdentifier(Nolix_ByteString* input) {
  Nolix_ByteString contents;
  NOLIX_TRY(viewContents(tag::ObjectIdentifier, input, &contents));
  bool betweenArcs = true;
  for (int i = 0; i < contents.length; ++i) {
    if (betweenArcs && contents.data[i] == kMoreGroupsBit) return Nolix_ErrMalformed;
    betweenArcs = (contents.data[i] & kMoreGroupsBit) == 0;
  }
  return wellFormedIf(contents.length > 0 && betweenArcs);
}

Nolix_Result skipBoolean(Nolix_ByteString* input) {
  uint8_t value;
  return Nolix_ASN1_DecodeBooleanDER(nullptr, input, &value);
}

Nolix_Result decodeVersion(Nolix_Pool* pool, Nolix_ByteString* input, int* out) {
  if (Nolix_ASN1_DecodeIntegerDER(pool, input, out) == Nolix_OK) return Nolix_OK;
  Nolix_ByteString large;
  NOLIX_TRY(decode<view::BigInteger>(Mode::DER, pool, input, &large));
  *out = isNegative(large.data[0]) ? INT_MIN : INT_MAX;
  return Nolix_OK;
}

// MessageImprint ::= SEQUENCE {
//   hashAlgorithm SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }, hashedMessage OCTET STRING }
Nolix_Result decodeMessageImprint(Nolix_Pool* pool, Nolix_ByteString* input, MessageImprint* out) {
  Nolix_ByteString fields;
  Nolix_ByteString algorithm;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceDER(pool, &fields, &algorithm)));
  NOLIX_TRY(required(Nolix_ASN1_DecodeObjectIdentifierDER(pool, &algorithm, &out->hashAlgorithm)));
  NOLIX_TRY(ifPresent(skipAny(&algorithm)));
  NOLIX_TRY(expectEnd(algorithm));
  NOLIX_TRY(required(Nolix_ASN1_DecodeOctetStringDER(pool, &fields, &out->hashedMessage)));
  return expectEnd(fields);
}

Nolix_Result decodeGenTime(Nolix_Pool* pool, Nolix_ByteString* input, char** out) {
  Nolix_ByteString text;
  NOLIX_TRY(viewContents(tag::GeneralizedTime, input, &text));
  NOLIX_TRY(wellFormedIf(isGenTime(text)));
  NOLIX_TRY(allocate(pool, text.length + 1, out));
  std::copy_n(text.data, text.length, *out);
  return Nolix_OK;
}

// The RFC's range starts at 1, but authorities write 0 where they should leave the component out.
Nolix_Result skipSubunits(uint8_t n, Nolix_ByteString* input) {
  int32_t value;
  NOLIX_TRY(Nolix_ASN1_DecodeImplicitIntegerDER(nullptr, n, input, &value));
  return wellFormedIf(value >= 0 && value <= kMaxSubunits);
}

// Accuracy ::= SEQUENCE {
//   seconds INTEGER OPTIONAL, millis [0] INTEGER (1..999) OPTIONAL, micros [1] INTEGER (1..999) OPTIONAL }
Nolix_Result skipAccuracy(Nolix_ByteString* input) {
  Nolix_ByteString fields;
  NOLIX_TRY(viewContents(tag::Sequence, input, &fields));
  NOLIX_TRY(ifPresent(skipInteger(&fields)));
  NOLIX_TRY(ifPresent(skipSubunits(kMillisTag, &fields)));
  NOLIX_TRY(ifPresent(skipSubunits(kMicrosTag, &fields)));
  return expectEnd(fields);
}

// [0] GeneralName, tagged explicitly because it is a CHOICE.
Nolix_Result skipTsa(Nolix_ByteString* input) {
  Nolix_ByteString name;
  NOLIX_TRY(viewContents(explicitTag(kTsaTag), input, &name));
  NOLIX_TRY(wellFormedIf(std::ranges::any_of(kGeneralNameTags, [&](uint8_t tag) { return startsWith(name, tag); })));
  NOLIX_TRY(skipAny(&name));
  return expectEnd(name);
}

// Extension ::= SEQUENCE { extnID OBJECT IDENTIFIER, critical BOOLEAN DEFAULT FALSE, extnValue OCTET STRING }
Nolix_Result skipExtension(Nolix_ByteString* input) {
  Nolix_ByteString fields;
  Nolix_ByteString value;
  NOLIX_TRY(viewContents(tag::Sequence, input, &fields));
  NOLIX_TRY(required(skipObjectIdentifier(&fields)));
  NOLIX_TRY(ifPresent(skipBoolean(&fields)));
  NOLIX_TRY(required(viewContents(tag::OctetString, &fields, &value)));
  return expectEnd(fields);
}

// [1] IMPLICIT SEQUENCE SIZE (1..MAX) OF Extension. An empty one means what none would, so it passes.
Nolix_Result skipExtensions(Nolix_ByteString* input) {
  Nolix_ByteString extensions;
  NOLIX_TRY(viewContents(implicitTag(kExtensionsTag, tag::Sequence), input, &extensions));
  while (extensions.length > 0) NOLIX_TRY(required(skipExtension(&extensions)));
  return Nolix_OK;
}

}  // namespace

// TSTInfo ::= SEQUENCE {
//   version INTEGER, policy OBJECT IDENTIFIER, messageImprint MessageImprint, serialNumber INTEGER,
//   genTime GeneralizedTime, accuracy Accuracy OPTIONAL, ordering BOOLEAN DEFAULT FALSE, nonce INTEGER OPTIONAL,
//   tsa [0] GeneralName OPTIONAL, extensions [1] IMPLICIT Extensions OPTIONAL }
Nolix_Result decodeTSTInfo(Nolix_Pool* pool, Nolix_ByteString input, TSTInfo* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceDER(pool, &input, &fields));
  NOLIX_TRY(required(decodeVersion(pool, &fields, &out->version)));
  NOLIX_TRY(required(skipObjectIdentifier(&fields)));
  NOLIX_TRY(required(decodeMessageImprint(pool, &fields, &out->messageImprint)));
  NOLIX_TRY(required(skipInteger(&fields)));
  NOLIX_TRY(required(decodeGenTime(pool, &fields, &out->genTime)));
  NOLIX_TRY(ifPresent(skipAccuracy(&fields)));
  NOLIX_TRY(ifPresent(skipBoolean(&fields)));
  NOLIX_TRY(ifPresent(skipInteger(&fields)));
  NOLIX_TRY(ifPresent(skipTsa(&fields)));
  NOLIX_TRY(ifPresent(skipExtensions(&fields)));
  NOLIX_TRY(expectEnd(fields));
  return expectEnd(input);
}

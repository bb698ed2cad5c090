/*
 * Puts the library's digest functions behind one signature and finds an algorithm by its
 * identifier. Each utilHash function hands hashWith its own library function, constants and error
 * text. The HashAlgorithm constants point back to these functions, so a caller looks up an entry
 * and calls its `hash` without a switch.
 */
#include "quorvane/hashes.h"

#include "asn1/compare.h"

namespace {

// The search sees only what is listed here; a constant added to the header alone is never found.
constexpr const HashAlgorithm* kAlgorithms[] = {&kHashSHA1,   &kHashMD2,    &kHashMD5,
                                                &kHashSHA256, &kHashSHA384, &kHashSHA512};

bool hashWith(HashFunction function, const HashAlgorithm& algorithm, const char* message, const Nolix_ByteString& data,
              HashValue* out, QuorvaneError* error) {
  uint8_t context[kMaxDigestContextSize];
  QUORVANE_CALL_AS(error, message, function, context, data.data, data.length, out->octets);
  // Octets past this length stay unset: after SHA-1 only the first 20 count.
  out->length = algorithm.length;
  return true;
}

}  // namespace

bool equal(HashValue hash, const Nolix_ByteString& octets) {
  return equal(Nolix_ByteString{hash.length, hash.octets}, octets);
}

bool utilHashMD2(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_MD2_Hash, kHashMD2, "ERROR at Nolix_MD2_Hash()", data, out, error);
}

bool utilHashMD5(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_MD5_Hash, kHashMD5, "ERROR at Nolix_MD5_Hash()", data, out, error);
}

bool utilHashSHA1(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_SHA1_Hash, kHashSHA1, "ERROR at Nolix_SHA1_Hash()", data, out, error);
}

bool utilHashSHA256(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_SHA256_Hash, kHashSHA256, "ERROR at Nolix_SHA256_Hash()", data, out, error);
}

bool utilHashSHA384(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_SHA384_Hash, kHashSHA384, "ERROR at Nolix_SHA384_Hash()", data, out, error);
}

bool utilHashSHA512(const Nolix_ByteString& data, HashValue* out, QuorvaneError* error) {
  return hashWith(Nolix_SHA512_Hash, kHashSHA512, "ERROR at Nolix_SHA512_Hash()", data, out, error);
}

// The member decides which identifier is meant: 1.2.840.113549.1.1.11 finds kHashSHA256 through
// withRSAEncryption but nothing through `id`.
const HashAlgorithm* findHashAlgorithm(const Nolix_ObjectIdentifier& id,
                                       Nolix_ObjectIdentifier HashAlgorithm::*member) {
  for (const HashAlgorithm* algorithm : kAlgorithms) {
    if (equal(algorithm->*member, id)) return algorithm;
  }
  return nullptr;
}

/*
 * Converts an RSA public key between its ASN.1 encoding and a pair of octet strings. An object
 * owns the memory behind the results: each decode or encode runs in a pool that replaces the one
 * before it, and the caller receives views into it. Results therefore must not be used after the
 * object is destroyed.
 */
#include "crypto/rsa/public_key.h"

#include "asn1/decode.h"
#include "asn1/emitter.h"
#include "asn1/grammar.h"
#include "asn1/object.h"

// Values and encodings have separate pools, so a decode leaves the last encoding in place, and an
// encode the last value.
struct Nolix_PKCS1_RSAPublicKeyObject {
  Nolix_Pool* pool;
  Nolix_Pool* valuePool;
  Nolix_Pool* encodePool;
  uint32_t reserved[2];
  int decoded;
  int encoded;
  Nolix_RSAPublicKey value;
  Nolix_ByteString encoding;
};

namespace {

// RSAPublicKey ::= SEQUENCE { modulus INTEGER, publicExponent INTEGER }
//
// What follows the exponent inside the SEQUENCE is not examined.
Nolix_Result decodeKey(Nolix_Pool* pool, Nolix_ByteString input, Nolix_RSAPublicKey* out) {
  Nolix_ByteString fields;
  NOLIX_TRY(Nolix_ASN1_DecodeSequenceBER(pool, &input, &fields));
  NOLIX_TRY(required(Nolix_ASN1_DecodeUnsignedBigIntegerBER(pool, &fields, &out->modulus), Nolix_ErrLeftOver));
  NOLIX_TRY(required(Nolix_ASN1_DecodeUnsignedBigIntegerBER(pool, &fields, &out->publicExponent), Nolix_ErrLeftOver));
  // `input` has moved past the SEQUENCE by now, so this concerns only octets behind it.
  return expectEnd(input, Nolix_ErrTrailingOctets);
}

Nolix_Result encodeKey(Nolix_Pool* pool, const Nolix_RSAPublicKey* value, Nolix_ByteString* out) {
  return encodeSequence(pool, out, [&](Emitter* fields) {
    // The caller gives a bare magnitude. DER wants a zero octet before a set top bit, so the
    // exponent 80 hex becomes 02 02 00 80.
    NOLIX_TRY(emit<slot::UnsignedBigInteger>(fields, &value->modulus));
    return emit<slot::UnsignedBigInteger>(fields, &value->publicExponent);
  });
}

}  // namespace

Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectCreate(Nolix_PKCS1_RSAPublicKeyObject** out) { return createObject(out); }

Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectDestroy(Nolix_PKCS1_RSAPublicKeyObject* object) {
  return destroyObject(object);
}

Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectDecodeBER(Nolix_PKCS1_RSAPublicKeyObject* object,
                                                     const Nolix_ByteString* der, Nolix_RSAPublicKey* out) {
  Nolix_RSAPublicKey value;
  // Decodes into a local, so that a failure leaves `*out` as it was.
  NOLIX_TRY(replacePool(&object->valuePool, [&](Nolix_Pool* pool) { return decodeKey(pool, *der, &value); }));
  object->decoded = 1;
  *out = object->value = value;
  return Nolix_OK;
}

Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectEncodeDER(Nolix_PKCS1_RSAPublicKeyObject* object,
                                                     const Nolix_RSAPublicKey* value, Nolix_ByteString* out) {
  Nolix_ByteString encoding;
  NOLIX_TRY(replacePool(&object->encodePool, [&](Nolix_Pool* pool) { return encodeKey(pool, value, &encoding); }));
  object->encoded = 1;
  *out = object->encoding = encoding;
  return Nolix_OK;
}

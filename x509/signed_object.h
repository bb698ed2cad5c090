// What a certificate and a CRL have in common (RFC 5280 sections 4.1.1 and 5.1.1):
//
// SEQUENCE { toBeSigned SEQUENCE, signatureAlgorithm AlgorithmIdentifier, signature BIT STRING }
//
// Each of the two brings a record for the first component, with a decodeToBeSigned and a checkVersion for it.
#pragma once

#include "asn1/grammar.h"
#include "structures/pkix.h"
#include "x509/loading.h"

template <typename ToBeSigned>
struct Signed {
  ToBeSigned tbs;
  Nolix_AlgorithmIdentifier signatureAlgorithm;
  Nolix_BitString signature;
};

template <typename ToBeSigned>
struct SignedObject {
  Nolix_Pool* pool;
  Nolix_Pool* valuePool;
  Nolix_Pool* encodePool;
  uint32_t decoded;  // the last decode succeeded
  uint32_t toBeSignedPresent;
  Signed<ToBeSigned> value;
  Nolix_ByteString encoding;
  Nolix_ByteString toBeSigned;  // the whole element, in the encode pool
};

template <typename ToBeSigned>
Nolix_Result decodeSigned(Nolix_Pool* pool, Nolix_ByteString fields, Signed<ToBeSigned>* out) {
  Nolix_ByteString toBeSigned;
  NOLIX_TRY(required(Nolix_ASN1_DecodeSequenceBER(pool, &fields, &toBeSigned)));
  NOLIX_TRY(decodeToBeSigned(pool, toBeSigned, &out->tbs));
  NOLIX_TRY(required(Nolix_PKIX_DecodeAlgorithmIdentifierBER(pool, &fields, &out->signatureAlgorithm)));
  NOLIX_TRY(required(decode<view::BitString>(Mode::BER, pool, &fields, &out->signature)));
  return expectEnd(fields);
}

// The three records point into the object until its next decode. After a failure they are untouched, and the object
// holds no value.
template <typename ToBeSigned>
Nolix_Result decodeSignedObject(SignedObject<ToBeSigned>* object, const Nolix_ByteString* encoding, ToBeSigned* tbs,
                                Nolix_AlgorithmIdentifier* signatureAlgorithm, Nolix_BitString* signature) {
  Nolix_ByteString input = *encoding;
  Signed<ToBeSigned> value{};
  object->decoded = 0;
  object->value = {};
  NOLIX_TRY(loadSequence(Mode::BER, &object->valuePool, &input, [&](Nolix_Pool* pool, Nolix_ByteString fields) {
    NOLIX_TRY(decodeSigned(pool, fields, &value));
    return expectEnd(input);
  }));
  object->decoded = 1;
  object->value = value;
  *tbs = value.tbs;
  *signatureAlgorithm = value.signatureAlgorithm;
  *signature = value.signature;
  return Nolix_OK;
}

// Checks `tbs`, or what the object has decoded when that is null.
template <typename ToBeSigned>
Nolix_Result checkSignedVersion(const SignedObject<ToBeSigned>* object, const ToBeSigned* tbs) {
  if (tbs) return checkVersion(*tbs);
  return object->decoded ? checkVersion(object->value.tbs) : Nolix_ErrInvalid;
}

// Gives the octets of a value back to the pool, and empties it.
Nolix_Result releaseOctets(Nolix_Pool* pool, Nolix_ByteString* value);

Nolix_Result encodeSigned(Nolix_Pool* pool, const Nolix_ByteString* toBeSigned,
                          const Nolix_AlgorithmIdentifier* signatureAlgorithm, const Nolix_BitString* signature,
                          Nolix_ByteString* out);

// Keeps a copy of one whole BER element for the encoder. A decode neither sets nor drops it.
template <typename ToBeSigned>
Nolix_Result setToBeSigned(SignedObject<ToBeSigned>* object, const Nolix_ByteString* element) {
  Nolix_ByteString copy = *element;
  Nolix_ASN1_TLVHeader header;
  NOLIX_TRY(readSoleElement(Mode::BER, copy, &header));
  NOLIX_TRY(ensurePool(&object->encodePool));
  NOLIX_TRY(Nolix_ASN1_CopyAnyToPool(object->encodePool, &copy));
  NOLIX_TRY(releaseOctets(object->encodePool, &object->toBeSigned));
  object->toBeSigned = copy;
  object->toBeSignedPresent = 1;
  return Nolix_OK;
}

// The encoding belongs to the object until its next encode.
template <typename ToBeSigned>
Nolix_Result encodeSignedObject(SignedObject<ToBeSigned>* object, const Nolix_AlgorithmIdentifier* signatureAlgorithm,
                                const Nolix_BitString* signature, Nolix_ByteString* out) {
  NOLIX_TRY(validIf(object->toBeSignedPresent));
  NOLIX_TRY(releaseOctets(object->encodePool, &object->encoding));
  NOLIX_TRY(encodeSigned(object->encodePool, &object->toBeSigned, signatureAlgorithm, signature, &object->encoding));
  *out = object->encoding;
  return Nolix_OK;
}

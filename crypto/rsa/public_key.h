// RSAPublicKey ::= SEQUENCE { modulus INTEGER, publicExponent INTEGER }  (RFC 8017, A.1.1)
#pragma once

#include "asn1/result.h"
#include "asn1/values.h"

// Octets follow the RSAPublicKey.
inline constexpr Nolix_Result Nolix_ErrTrailingOctets = 65;

// Big-endian magnitudes, without a sign octet.
struct Nolix_RSAPublicKey {
  Nolix_ByteString modulus;
  Nolix_ByteString publicExponent;
};

struct Nolix_PKCS1_RSAPublicKeyObject;

Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectCreate(Nolix_PKCS1_RSAPublicKeyObject** out);
Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectDestroy(Nolix_PKCS1_RSAPublicKeyObject* object);

// The octets live until the object's next decode. A missing INTEGER is Nolix_ErrLeftOver.
Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectDecodeBER(Nolix_PKCS1_RSAPublicKeyObject* object,
                                                     const Nolix_ByteString* der, Nolix_RSAPublicKey* out);

// The encoding lives until the object's next encode.
Nolix_Result Nolix_PKCS1_RSAPublicKeyObjectEncodeDER(Nolix_PKCS1_RSAPublicKeyObject* object,
                                                     const Nolix_RSAPublicKey* value, Nolix_ByteString* out);

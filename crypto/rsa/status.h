// The codes of the RSA engine. An operation that produces octets answers their number in place of 0, and a failure of
// the arithmetic is passed on as its code minus 100.
#pragma once

#include "asn1/result.h"
#include "crypto/bignum/number.h"

inline constexpr int Nolix_RSA_ErrObject = -1;  // no key context, or an object of the wrong kind
inline constexpr int Nolix_RSA_ErrRange = -2;
inline constexpr int Nolix_RSA_ErrKey = -3;           // a component is missing or of no use
inline constexpr int Nolix_RSA_ErrInconsistent = -3;  // an encoding that is received
inline constexpr int Nolix_RSA_ErrRandom = -5;        // the source keeps producing zeros
inline constexpr int Nolix_RSA_ErrGaveUp = -11;

// Leaves the calling function with the failure of an arithmetic operation, passed on.
#define NOLIX_TRY_BN(...) NOLIX_TRY(passedOn(__VA_ARGS__))

// The words that let a structure's decoder read like its ASN.1 definition.
#pragma once

#include "asn1/result.h"
#include "asn1/values.h"

// A component that must be there.
constexpr Nolix_Result required(Nolix_Result status, Nolix_Result whenAbsent = Nolix_ErrMissing) {
  return status == Nolix_ErrAbsent ? whenAbsent : status;
}

// A component that may be left out.
constexpr Nolix_Result optional(Nolix_Result status, auto* present) {
  *present = status == Nolix_OK;
  return status == Nolix_ErrAbsent ? Nolix_OK : status;
}

constexpr Nolix_Result expectEnd(const Nolix_ByteString& cursor, Nolix_Result whenLeftOver = Nolix_ErrLeftOver) {
  return cursor.length == 0 ? Nolix_OK : whenLeftOver;
}

// Pieces of a distinguished name.
#pragma once

#include "tests/support/bytes.h"

inline Bytes printable(std::string_view text) { return element(0x13, {ascii(text)}); }

// An AttributeTypeAndValue of the type 2.5.4.`arc`.
inline Bytes x520(uint32_t arc, const Bytes& value) { return sequence({oid({2, 5, 4, arc}), value}); }

inline Bytes commonName(std::string_view text) { return x520(3, printable(text)); }

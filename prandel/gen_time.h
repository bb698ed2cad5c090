#pragma once

#include "asn1/values.h"

// YYYYMMDDhhmmss[.fraction]Z (RFC 3161 section 2.4.2) of a moment that exists. Only in this form do the texts of two
// times sort as the times do. Against the RFC, the fraction may end in 0: many authorities write a fixed width.
bool isGenTime(const Nolix_ByteString& text);

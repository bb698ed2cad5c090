// Taking octets apart into BER elements, as far as they allow it.
#pragma once

#include <optional>

#include "tests/support/bytes.h"

// The elements that stand one behind the other. What does not read as one is the last piece.
std::vector<Bytes> splitElements(const Bytes& octets);
Bytes joinElements(const std::vector<Bytes>& pieces);

// Without end-of-contents octets; nothing for a piece that is no element.
std::optional<Bytes> contentsOfPiece(const Bytes& piece);

// Whether the octets are one or more elements and nothing else, as the contents of an extnValue or an eContent are.
bool holdsElements(const Bytes& octets);

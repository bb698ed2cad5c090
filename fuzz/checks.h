// What turns a wrong answer, or a pointer to memory that is not the caller's to read, into a finding.
#pragma once

#include "tests/support/bytes.h"

// Ends the run unless the property holds.
void require(bool holds, const char* property);

// Reads every octet, which lets AddressSanitizer judge it.
void touchOctets(const void* data, int length);
void touchArcs(const uint32_t* arcs, int count);

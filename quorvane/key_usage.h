// Whether a certificate is meant for time-stamping and nothing else (RFC 3161 section 2.3).
#pragma once

#include "quorvane/decoded.h"

bool verifyKeyUsage(DecodedCertificate* certificate, QuorvaneError* error);
bool verifyExtKeyUsage(DecodedCertificate* certificate, QuorvaneError* error);

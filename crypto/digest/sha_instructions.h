// SHA-1 and SHA-256 by the SHA extensions of x86 processors.
#pragma once

#include <cstdint>

#include "crypto/digest/blocks.h"

struct SHAInstructions {
  BlockFunction sha1;
  BlockFunction sha256;
};

// Null if the processor lacks them, or if finding out would take longer than they save on so few blocks.
const SHAInstructions* shaInstructionsFor(uint32_t blocks);

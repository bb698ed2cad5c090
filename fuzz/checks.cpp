/*
 * Ends a run with a message and abort(), which libFuzzer takes as a crash, and reads memory so
 * that a bad pointer shows.
 */
#include "fuzz/checks.h"

#include <cstdlib>
#include <iostream>

void require(bool holds, const char* property) {
  if (holds) return;
  std::cerr << "ERROR: it does not hold that " << property << '\n';
  std::abort();
}

void touchOctets(const void* data, int length) {
  require(length >= 0, "no length is negative");
  // The volatile read keeps the compiler from dropping a loop whose result goes unused.
  for (int i = 0; i < length; ++i) [[maybe_unused]] const uint8_t octet = static_cast<const volatile uint8_t*>(data)[i];
}

void touchArcs(const uint32_t* arcs, int count) { touchOctets(arcs, count * static_cast<int>(sizeof *arcs)); }

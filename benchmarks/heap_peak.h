// The most heap that a piece of work holds at once, counted by the program's own malloc, which every library of the
// process calls, ours and OpenSSL's alike.
#pragma once

#include <cstddef>

namespace heap_peak {

void start();
// The most octets held above what was held at `start`.
size_t stop();

}  // namespace heap_peak

template <typename Work>
size_t peakHeap(Work work) {
  heap_peak::start();
  work();
  return heap_peak::stop();
}

#pragma once
#include <malloc.h>

// Bytes the program's heap holds in use now (allocations made with malloc
// or new, small and large), in MiB.
inline double heapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

#pragma once

#include <malloc.h>

#include <cstddef>

// The bytes the allocator has handed out and not yet had back, small blocks and mapped ones; 0 where the
// allocator does not report them.
inline std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

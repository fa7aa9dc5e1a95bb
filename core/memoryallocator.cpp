#include "core/memoryallocator.h"

// Brings in the C library's own macros, so the check below can see which one it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velorin::util {

namespace {

// Blocks below this come from the heap and can be reused; the allocator's own adaptive
// threshold never rises above it either, but would start from 128 KiB.
constexpr int mmapThreshold = 32 * 1024 * 1024;
// Freed memory at the top of the heap is kept up to this much. A four-hour ride, its
// merged copy and a few video segments fit inside it with room to spare.
constexpr int trimThreshold = 128 * 1024 * 1024;

} // namespace

bool configureMemoryAllocator()
{
#if defined(__GLIBC__)
    // mallopt returns 1 on success. Setting either value also stops the allocator from
    // moving the thresholds by itself, which is what made the reuse unpredictable.
    return mallopt(M_MMAP_THRESHOLD, mmapThreshold) == 1 && mallopt(M_TRIM_THRESHOLD, trimThreshold) == 1;
#else
    return false;
#endif
}

} // namespace velorin::util

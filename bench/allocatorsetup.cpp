// Benchmarks measure the program as it runs, and the program's entry tunes the allocator
// before anything else; this does the same before a benchmark's main.
#include "core/memoryallocator.h"

#include <cstdio>

namespace {

const bool allocatorConfigured = [] {
    const bool configured = velorin::util::configureMemoryAllocator();
    if (!configured)
        std::fprintf(stderr, "The allocator could not be tuned; figures are for its defaults.\n");
    return configured;
}();

} // namespace

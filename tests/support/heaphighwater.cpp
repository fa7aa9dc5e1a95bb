#include "tests/support/heaphighwater.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORINOX_HEAP_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELORINOX_HEAP_HOOKS 1
#endif

#ifdef VELORINOX_HEAP_HOOKS
// GCC 12 ships the runtime's allocator interface without its header.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace velorin::test {

namespace {

std::atomic<bool> counting{false};
std::atomic<qint64> live{0};
std::atomic<qint64> peak{0};

#ifdef VELORINOX_HEAP_HOOKS
// Called inside the allocator: nothing here may allocate or take a lock.
void onAllocated(const volatile void*, std::size_t size)
{
    if (!counting.load(std::memory_order_relaxed))
        return;
    const qint64 now = live.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    qint64 seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void onFreed(const volatile void* pointer)
{
    if (pointer && counting.load(std::memory_order_relaxed))
        live.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)), std::memory_order_relaxed);
}

bool hooksInstalled()
{
    // The runtime keeps a handful of hooks and never removes one: install them once.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocated, onFreed) != 0;
    return installed;
}
#else
bool hooksInstalled() { return false; }
#endif

} // namespace

HeapHighWater::HeapHighWater()
    : m_valid(hooksInstalled())
{
    live.store(0);
    peak.store(0);
    counting.store(m_valid);
}

HeapHighWater::~HeapHighWater() { counting.store(false); }

qint64 HeapHighWater::peakBytes() const { return peak.load(); }

} // namespace velorin::test

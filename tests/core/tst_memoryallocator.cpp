#include "core/memoryallocator.h"

#include <QTest>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The sanitizers bring allocators of their own, which ignore the tuning.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELORINOX_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELORINOX_OWN_ALLOCATOR 1
#endif
#endif

class MemoryAllocatorTest : public QObject {
    Q_OBJECT
private slots:
    void freedBlocksStayForReuse();
};

void MemoryAllocatorTest::freedBlocksStayForReuse()
{
#if defined(VELORINOX_OWN_ALLOCATOR)
    QSKIP("a sanitizer's allocator is in use");
#elif defined(__GLIBC__)
    QVERIFY(velorin::util::configureMemoryAllocator());
    // With the defaults a block this size is mapped on its own and handed back on free;
    // tuned, it comes from the heap and its pages stay there for the next one.
    constexpr std::size_t size = 8 * 1024 * 1024;
    const std::size_t freeBefore = mallinfo2().fordblks;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(size);
    QVERIFY(block);
    std::memset(block, 1, size);
    QCOMPARE(mallinfo2().hblkhd, mappedBefore);
    std::free(block);
    QVERIFY(mallinfo2().fordblks >= freeBefore + size);
#else
    QSKIP("only the GNU C library's allocator is tuned");
#endif
}

QTEST_GUILESS_MAIN(MemoryAllocatorTest)
#include "tst_memoryallocator.moc"

#include "model/distanceindexedlist.h"

#include <QCoreApplication>
#include <QThread>

#include <array>

namespace distanceindex {

namespace {

struct ThreadCursor {
    std::uint64_t listId = 0; // ids start at 1: 0 marks a free slot
    std::size_t cursor = 0;
};

// A race thread walks a handful of lists (the profile, the video mapping, the track, road
// surfaces); a pool job reads one route at a time. A list pushed out of here only loses its
// place: the next lookup searches from the start.
constexpr std::size_t cursorsPerThread = 16;

struct ThreadCursors {
    std::array<ThreadCursor, cursorsPerThread> byList;
    std::size_t nextToReuse = 0;
};

thread_local ThreadCursors threadCursors;

std::atomic<std::uint64_t> lastListId{0};

} // namespace

std::uint64_t newListId()
{
    return lastListId.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool usesListCursor()
{
    // Asked at every lookup, several times a ride step. A thread never becomes or stops being
    // the application's, so each thread asks Qt once the application exists.
    thread_local int mainThread = -1;
    if (mainThread < 0) {
        const QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return false;
        mainThread = application->thread() == QThread::currentThread() ? 1 : 0;
    }
    return mainThread == 1;
}

std::size_t& threadCursor(std::uint64_t listId)
{
    ThreadCursors& cursors = threadCursors;
    for (ThreadCursor& slot : cursors.byList) {
        if (slot.listId == listId)
            return slot.cursor;
    }
    ThreadCursor& slot = cursors.byList[cursors.nextToReuse];
    cursors.nextToReuse = (cursors.nextToReuse + 1) % cursorsPerThread;
    slot = ThreadCursor{listId, 0};
    return slot.cursor;
}

} // namespace distanceindex

/*
 * Spreads numbered slices over the calling thread and pool helpers, which all draw from one atomic
 * counter. The counter, semaphore and work function are held by reference, so the caller waits for
 * every helper that started before it returns.
 */
#include "core/slicedwork.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace velorin::util {

namespace {

void takeSlices(std::atomic<int>& next, int slices, const std::function<void(int)>& work)
{
    // fetch_add hands each number to one thread. Each thread ends on a number past the last slice,
    // so two threads on 3 slices leave the counter at 5.
    for (int slice = next.fetch_add(1); slice < slices; slice = next.fetch_add(1))
        work(slice);
}

class SliceHelper : public QRunnable {
public:
    SliceHelper(std::atomic<int>& next, int slices, const std::function<void(int)>& work, QSemaphore& finished)
        : m_next(next)
        , m_slices(slices)
        , m_work(work)
        , m_finished(finished)
    {
        // The vector in runSlices owns the helpers; a pool that deleted them too would free them
        // twice.
        setAutoDelete(false);
    }

    void run() override
    {
        takeSlices(m_next, m_slices, m_work);
        m_finished.release();
    }

private:
    std::atomic<int>& m_next;
    const int m_slices;
    const std::function<void(int)>& m_work;
    QSemaphore& m_finished;
};

} // namespace

void runSlices(int slices, int helpers, const std::function<void(int slice)>& work, QThreadPool* pool)
{
    if (slices <= 0)
        return;
    if (!pool)
        pool = QThreadPool::globalInstance();
    std::atomic<int> next = 0;
    QSemaphore finished;
    std::vector<std::unique_ptr<SliceHelper>> started;
    // The calling thread works as well, hence one helper fewer than slices: 4 slices, 8 helpers
    // and a pool of 2 threads give 2.
    const int helperCount = std::clamp(std::min(helpers, slices - 1), 0, std::max(pool->maxThreadCount(), 0));
    for (int i = 0; i < helperCount; ++i) {
        started.push_back(std::make_unique<SliceHelper>(next, slices, work, finished));
        pool->start(started.back().get());
    }
    takeSlices(next, slices, work);
    int running = 0;
    for (const std::unique_ptr<SliceHelper>& helper : started) {
        // A helper taken back will not release the semaphore; counting it would make the acquire
        // below wait forever.
        if (!pool->tryTake(helper.get()))
            ++running;
    }
    finished.acquire(running);
}

} // namespace velorin::util

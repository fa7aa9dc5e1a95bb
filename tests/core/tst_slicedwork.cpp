/*
 * Runs runSlices on private thread pools and checks that each index from 0 to slices - 1 is handed
 * out exactly once, whether or not pool threads help. One test counts the calls from any mix of
 * threads, the other blocks the pool so that the caller does all the work. Both read their results
 * right after the call, so they depend on runSlices returning only when the last slice is done.
 */
#include "core/slicedwork.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

using velorin::util::runSlices;

class SlicedWorkTest : public QObject {
    Q_OBJECT

private slots:
    void everySliceOnce_data();
    void everySliceOnce();
    void busyPoolLeavesTheWorkToTheCaller();
};

void SlicedWorkTest::everySliceOnce_data()
{
    QTest::addColumn<int>("slices");
    QTest::addColumn<int>("helpers");
    QTest::newRow("none") << 0 << 3;
    QTest::newRow("one, no helper needed") << 1 << 3;
    QTest::newRow("more helpers than slices") << 3 << 8;
    QTest::newRow("many slices") << 500 << 3;
    QTest::newRow("no helpers") << 40 << 0;
}

void SlicedWorkTest::everySliceOnce()
{
    QFETCH(int, slices);
    QFETCH(int, helpers);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    // Atomics can't be moved, so the vector gets its final size here, with one spare counter for
    // zero slices.
    std::vector<std::atomic<int>> calls(size_t(std::max(slices, 1)));
    std::mutex mutex;
    std::set<Qt::HANDLE> threads;
    std::atomic<int> outOfRange = 0;
    runSlices(
        slices, helpers,
        [&](int slice) {
            // A bad index is only counted, since using it would write outside calls.
            if (slice < 0 || slice >= slices) {
                ++outOfRange;
                return;
            }
            ++calls[size_t(slice)];
            // Slices may run at the same time and std::set has no locking of its own.
            const std::lock_guard lock(mutex);
            threads.insert(QThread::currentThreadId());
        },
        &pool);
    QCOMPARE(outOfRange.load(), 0);
    for (int slice = 0; slice < slices; ++slice)
        QCOMPARE(calls[size_t(slice)].load(), 1);
    // Without helpers, or with at most one slice, the work must stay on the calling thread. In
    // other rows the threads used depend on scheduling and are not compared.
    if (helpers == 0 || slices <= 1)
        QCOMPARE(threads, (slices == 0 ? std::set<Qt::HANDLE>{} : std::set{QThread::currentThreadId()}));
}

void SlicedWorkTest::busyPoolLeavesTheWorkToTheCaller()
{
    // The pool's only thread is held until the work is done: the helpers never start, and
    // the call must neither wait for them nor lose a slice.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore held;
    QSemaphore release;
    pool.start([&] {
        held.release();
        release.acquire();
    });
    // Waits until the blocker really occupies the only thread, or a helper could start first.
    held.acquire();
    std::vector<int> order;
    // The vector needs no lock because only the caller runs slices, and it must take them in
    // ascending order.
    runSlices(20, 3, [&](int slice) { order.push_back(slice); }, &pool);
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i)
        expected[size_t(i)] = i;
    QCOMPARE(order, expected);
    // The blocked task refers to both semaphores, which are destroyed before the pool, so it is
    // let go and waited for here.
    release.release();
    QVERIFY(pool.waitForDone(10000));
}

QTEST_GUILESS_MAIN(SlicedWorkTest)
#include "tst_slicedwork.moc"

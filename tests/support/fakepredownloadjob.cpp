/*
 * Stands in for a download with a state machine that moves only when called. The program's start,
 * pause and abort are checked against the current state, while the test's complete() and fail()
 * apply from any state. FakePreDownloadJobs supplies the factory and tracks its jobs through
 * guarded pointers, so a test can find the one made for a ride.
 */
#include "tests/support/fakepredownloadjob.h"

namespace velorin::test {

FakePreDownloadJob::FakePreDownloadJob(RealLifeVideo rlv, QString downloadRoot, QObject* parent)
    : PreDownloadJob(parent)
    , m_rlv(std::move(rlv))
    , m_downloadRoot(std::move(downloadRoot))
{
}

void FakePreDownloadJob::setStartSegment(int segment)
{
    m_startSegment = segment;
    m_currentSegment = segment;
}

void FakePreDownloadJob::startDownload()
{
    // A resume counts as a start too: start, pause, start gives a count of 2, while a start during
    // a download is ignored.
    if (m_state != State::Idle && m_state != State::Paused)
        return;
    ++m_startCount;
    m_state = State::Downloading;
}

void FakePreDownloadJob::pause()
{
    if (m_state == State::Downloading)
        m_state = State::Paused;
}

void FakePreDownloadJob::abort()
{
    if (m_state != State::Idle && m_state != State::Downloading && m_state != State::Paused)
        return;
    // Set before the end is reported, so a second abort is turned away above. A job that ignores
    // aborts stays in this state.
    m_state = State::Stopping;
    if (m_ignoresAbort)
        return;
    // The queued call is dropped if the job is deleted first; the direct one emits
    // downloadFinished before abort() returns.
    if (m_abortsLater)
        QMetaObject::invokeMethod(this, &FakePreDownloadJob::endAsAborted, Qt::QueuedConnection);
    else
        endAsAborted();
}

void FakePreDownloadJob::endAsAborted()
{
    m_state = State::Aborted;
    emit downloadFinished(false);
}

void FakePreDownloadJob::reportProgress(int segment, int totalSegments, int speedKbps)
{
    m_currentSegment = segment;
    m_totalSegments = totalSegments;
    emit downloadProgress(segment, totalSegments, speedKbps);
}

void FakePreDownloadJob::complete()
{
    m_state = State::Finished;
    emit downloadFinished(true);
}

void FakePreDownloadJob::fail(const QString& message)
{
    // Slots of error still see the state from before the failure; those of downloadFinished see
    // Aborted.
    emit error(message);
    m_state = State::Aborted;
    emit downloadFinished(false);
}

void FakePreDownloadJob::reportTooLittleSpace(qlonglong videoSize, qlonglong remaining)
{
    emit videoSizeTooBig(videoSize, remaining);
}

video::PreDownloadJobFactory FakePreDownloadJobs::factory()
{
    // Captures this, so the object must outlive every use of the factory.
    return [this](const RealLifeVideo& rlv, const QString& downloadRoot, QObject* parent) -> video::PreDownloadJob* {
        auto* job = new FakePreDownloadJob(rlv, downloadRoot, parent);
        job->setAbortsLater(m_abortsLater);
        m_made.append(job);
        return job;
    };
}

FakePreDownloadJob* FakePreDownloadJobs::last(int rideId) const
{
    // Searches from the newest job, skipping deleted ones.
    for (auto it = m_made.crbegin(); it != m_made.crend(); ++it) {
        if (*it && (*it)->rlv().id() == rideId)
            return *it;
    }
    return nullptr;
}

} // namespace velorin::test

#include "moc_fakepredownloadjob.cpp"

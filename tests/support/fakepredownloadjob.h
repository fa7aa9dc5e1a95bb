#pragma once

#include "video/predownloadjob.h"

#include <QList>
#include <QPointer>

namespace velorin::test {

// A download that does only what the test tells it: it starts, pauses and resumes at
// once, reports the progress, end and errors the test asks for, and ends an abort at
// once or, when asked to, on the next turn of the event loop like a download with
// requests in flight.
class FakePreDownloadJob final : public video::PreDownloadJob {
    Q_OBJECT
public:
    enum class State { Idle, Downloading, Paused, Stopping, Finished, Aborted };

    FakePreDownloadJob(RealLifeVideo rlv, QString downloadRoot, QObject* parent);

    RealLifeVideo rlv() const override { return m_rlv; }
    bool isIdle() const override { return m_state == State::Idle; }
    bool isDownloading() const override { return m_state == State::Downloading; }
    bool isPaused() const override { return m_state == State::Paused; }
    int currentSegment() const override { return m_currentSegment; }
    int totalNumberOfSegments() const override { return m_totalSegments; }
    int maxConcurrentSegments() const override { return m_maxConcurrentSegments; }

    void setStartSegment(int segment) override;
    void setTotalNumberOfSegments(int segments) override { m_totalSegments = segments; }
    void setMaxConcurrentSegments(int segments) override { m_maxConcurrentSegments = segments; }
    void startDownload() override;
    void pause() override;
    void abort() override;

    State state() const { return m_state; }
    QString downloadRoot() const { return m_downloadRoot; }
    int startSegment() const { return m_startSegment; }
    int startCount() const { return m_startCount; }
    void setAbortsLater(bool later) { m_abortsLater = later; }
    // A download stuck in its network layer: an abort never reports the end.
    void setIgnoresAbort(bool ignores) { m_ignoresAbort = ignores; }

    // What the download reports.
    void reportProgress(int segment, int totalSegments, int speedKbps);
    void complete();
    // An error that ends the download, as a download reports it: the error, then the end.
    void fail(const QString& message);
    void reportTooLittleSpace(qlonglong videoSize, qlonglong remaining);

private:
    void endAsAborted();

    RealLifeVideo m_rlv;
    QString m_downloadRoot;
    State m_state = State::Idle;
    int m_startSegment = 0;
    int m_currentSegment = 0;
    int m_totalSegments = -1;
    int m_maxConcurrentSegments = 4;
    int m_startCount = 0;
    bool m_abortsLater = false;
    bool m_ignoresAbort = false;
};

// Makes fake downloads for the pre-download manager and keeps track of them.
class FakePreDownloadJobs {
public:
    video::PreDownloadJobFactory factory();

    // Every download made, in order; deleted ones are null.
    QList<QPointer<FakePreDownloadJob>> made() const { return m_made; }
    // The last download made for the ride, or null.
    FakePreDownloadJob* last(int rideId) const;
    // Whether the downloads made from now on end an abort on the next turn only.
    void setAbortsLater(bool later) { m_abortsLater = later; }

private:
    QList<QPointer<FakePreDownloadJob>> m_made;
    bool m_abortsLater = false;
};

} // namespace velorin::test

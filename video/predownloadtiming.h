#pragma once

#include "core/clock.h"

#include <QList>
#include <QString>

#include <deque>

namespace velorin::video {

// The download speed of the last 30 seconds. Each saved segment counts from the start
// of its request to the end of its save, so hashing, encryption and the disk write are
// part of the figure, and requests that ran side by side are timed once.
class DownloadSpeedWindow {
public:
    static constexpr util::time::DurationType window = util::time::fromMilliseconds(30000);

    // Adds a segment saved at saveEnd and forgets those saved more than the window
    // before it; the one just added always stays.
    void add(util::time::DurationType requestStart, util::time::DurationType saveEnd, qint64 bytes);
    // Whole kbit/s of 1024 bits; 0 without entries.
    int kbps() const;
    bool isEmpty() const { return m_entries.empty(); }

private:
    struct Entry {
        util::time::DurationType requestStart;
        util::time::DurationType saveEnd;
        qint64 bytes;
    };
    std::deque<Entry> m_entries;
};

// How long the content server kept segment requests waiting for their first byte and
// how long the bodies took, summed up for the log every hundred requests.
class SegmentTimingStatistics {
public:
    static constexpr int samplesPerLine = 100;

    // One successful request; a request whose first byte was never seen counts its whole
    // time as waiting. Returns true when a line is due.
    bool add(util::time::DurationType start, util::time::DurationType firstByte, util::time::DurationType end);
    // The "PREDOWNLOAD-TIMING" line of the samples so far, which are then forgotten;
    // empty when there are none.
    QString takeLine(const QString& host, int slotCount);
    int sampleCount() const { return int(m_waitTimesMs.size()); }

    // The element at min(n * p / 100, n - 1) of the sorted samples.
    static qint64 percentile(QList<qint64> samples, int percent);
    static QString line(const QString& host, const QList<qint64>& waitTimesMs, const QList<qint64>& transferTimesMs,
                        int slotCount);

private:
    QList<qint64> m_waitTimesMs;
    QList<qint64> m_transferTimesMs;
};

} // namespace velorin::video

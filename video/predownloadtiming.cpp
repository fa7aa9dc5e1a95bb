/*
 * Turns the timestamps of segment requests into two figures: a current download speed and a log
 * line about where the time goes. The speed comes from a sliding window of recent segments, the
 * log line from medians and 90th percentiles of waiting and transfer times. The two collectors
 * share no state, and a caller of the second takes its line once enough samples are in.
 */
#include "video/predownloadtiming.h"

#include <algorithm>

namespace velorin::video {

void DownloadSpeedWindow::add(util::time::DurationType requestStart, util::time::DurationType saveEnd, qint64 bytes)
{
    m_entries.push_back({requestStart, saveEnd, bytes});
    // The newest entry stays whatever its age, so a window that has been fed once always has a
    // speed to report.
    while (m_entries.size() > 1 && m_entries.front().saveEnd < saveEnd - window)
        m_entries.pop_front();
}

int DownloadSpeedWindow::kbps() const
{
    if (m_entries.empty())
        return 0;
    qint64 bytes = 0;
    util::time::DurationType start = m_entries.front().requestStart;
    for (const Entry& entry : m_entries) {
        bytes += entry.bytes;
        // Requests can overlap, so the entry saved first need not be the one requested first. The
        // end, however, is the last entry's, which relies on segments being added in the order of
        // their saving.
        start = std::min(start, entry.requestStart);
    }
    const qint64 elapsedMs = util::time::toMilliseconds(m_entries.back().saveEnd - start);
    // Bytes become units of 1024 bits per second: 1048576 bytes in 2000 ms give 8192 * 1000 / 2000
    // = 4096.
    return int(((bytes * 8) / 1024) * 1000 / std::max<qint64>(elapsedMs, 1));
}

bool SegmentTimingStatistics::add(util::time::DurationType start, util::time::DurationType firstByte,
                                  util::time::DurationType end)
{
    // A zero first-byte time counts as not recorded: the whole request is then waiting time and
    // its transfer time 0.
    const util::time::DurationType first = firstByte.count() != 0 ? firstByte : end;
    m_waitTimesMs.append(util::time::toMilliseconds(first - start));
    m_transferTimesMs.append(util::time::toMilliseconds(end - first));
    // Stays true on further calls until takeLine empties both lists.
    return m_waitTimesMs.size() >= samplesPerLine;
}

QString SegmentTimingStatistics::takeLine(const QString& host, int slotCount)
{
    const QString text = line(host, m_waitTimesMs, m_transferTimesMs, slotCount);
    m_waitTimesMs.clear();
    m_transferTimesMs.clear();
    return text;
}

qint64 SegmentTimingStatistics::percentile(QList<qint64> samples, int percent)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    // With 10 samples, 50 percent picks index 5 and 90 percent index 9; the cap keeps 100 percent
    // inside the list.
    return samples[std::min<qsizetype>(n * percent / 100, n - 1)];
}

QString SegmentTimingStatistics::line(const QString& host, const QList<qint64>& waitTimesMs,
                                      const QList<qint64>& transferTimesMs, int slotCount)
{
    if (waitTimesMs.isEmpty())
        return {};
    const qint64 w50 = percentile(waitTimesMs, 50);
    const qint64 w90 = percentile(waitTimesMs, 90);
    const qint64 t50 = percentile(transferTimesMs, 50);
    const qint64 t90 = percentile(transferTimesMs, 90);
    // One 1 MiB segment is 8.388608 Mbit; a 4 MiB range would cost one wait and four
    // transfers, which tells whether larger requests would pay off.
    const qint64 perSegmentMs = w50 + t50 < 2 ? 1 : w50 + t50;
    // Kilobits per millisecond equal Mbit/s. A median wait of 40 ms and transfer of 60 ms give
    // 83.9 here, and 33554.432 / 280 = 119.8 for the larger range, hence x1.43.
    const double perConnection = 8388.608 / double(perSegmentMs);
    const qint64 estimate = w50 + 4 * t50 < 2 ? 1 : w50 + 4 * t50;
    const double estimatedRate = 33554.432 / double(estimate);
    // Built piece by piece: a host name is outside input and must not be read as a placeholder.
    return QLatin1String("PREDOWNLOAD-TIMING host=") + host + QLatin1String(" requests=")
        + QString::number(waitTimesMs.size()) + QLatin1String(" slots=") + QString::number(slotCount)
        + QLatin1String(" | wait p50=") + QString::number(w50) + QLatin1String("ms p90=") + QString::number(w90)
        + QLatin1String("ms | transfer p50=") + QString::number(t50) + QLatin1String("ms p90=")
        + QString::number(t90) + QLatin1String("ms | per connection ~") + QString::number(perConnection, 'f', 1)
        + QLatin1String(" Mbit/s | est. 4 MiB range ") + QString::number(estimate) + QLatin1String("ms ~")
        + QString::number(estimatedRate, 'f', 1) + QLatin1String(" Mbit/s (x")
        + QString::number(estimatedRate / perConnection, 'f', 2) + QLatin1String(")");
}

} // namespace velorin::video

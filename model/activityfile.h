#pragma once

#include "model/activitysample.h"
#include "model/course.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One lap of a recording and how it began.
struct ActivitySegment {
    enum Trigger { MANUAL = 0, LOCATION = 1 };

    std::vector<velorin::model::ActivitySample> samples;
    int trigger = LOCATION;
};

// A recorded ride: samples in laps, the heart's RR intervals, and where and when it began.
// A file built by its constructors always has at least one segment.
class ActivityFile {
public:
    ActivityFile();
    ActivityFile(QString name, QString description, bool real);
    ActivityFile(QString name, QString description, QDateTime startTime, bool real);

    // A sample of the same moment as the last one of the last segment is dropped.
    void addSample(const velorin::model::ActivitySample& sample);
    // Reuses an empty last segment, so there are never two empty segments in a row.
    void startNewSegment(int trigger);
    // Only 1 to 65534 ms fit the 16-bit record; anything else is a sensor glitch.
    void addRrInterval(int milliseconds);

    void setName(const QString& name) { m_name = name; }
    void setDescription(const QString& description) { m_description = description; }
    void setStartTime(const QDateTime& startTime) { m_startTime = startTime; }
    void setReal(bool real) { m_real = real; }
    void setSegments(std::vector<ActivitySegment> segments) { m_segments = std::move(segments); }

    const QDateTime& startTime() const { return m_startTime; }
    const QString& name() const { return m_name; }
    const QString& description() const { return m_description; }
    bool real() const { return m_real; }
    const std::vector<ActivitySegment>& segments() const { return m_segments; }
    const std::vector<std::uint16_t>& rrIntervals() const { return m_rrIntervals; }

    int segmentCount() const { return static_cast<int>(m_segments.size()); }
    ActivitySegment segmentAt(int index) const;
    ActivitySegment firstSegment() const;
    const ActivitySegment& lastSegment() const { return m_segments.back(); }
    std::vector<velorin::model::ActivitySample> allSamples() const;
    bool isEmpty() const;
    std::optional<velorin::model::ActivitySample> lastSample() const;

    double totalDistance() const;
    std::int64_t duration() const;
    double lastDistanceOnTrack() const;
    double firstDistanceOnTrack() const;
    int lapsDone() const;

    // Over the samples that carry a value: a strap or sensor that drops out must not pull
    // the average down. -1 when samples exist but none carries a value, 0 without samples.
    int averageCadence() const;
    int averageHeartRate() const;
    int averagePower() const;
    int maximumCadence() const;
    int maximumHeartRate() const;
    int maximumPower() const;
    double totalAscent() const;
    double totalDescent() const;

    double segmentDistance(int index) const;
    std::int64_t segmentDuration(int index) const;
    QDateTime segmentStartTime(int index) const;
    int segmentMaximumHeartRate(int index) const;
    double segmentMaximumSpeed(int index) const;

    // The riding part alone, its time and distance counted from the first riding sample.
    ActivityFile ridingSamplesRebased() const;
    // Whether the recording covers the whole course; logged, as it decides how the ride is
    // stored.
    bool isFullRide(const velorin::model::Course& course) const;

private:
    const ActivitySegment* validSegment(int index) const;

    QDateTime m_startTime;
    QString m_name;
    QString m_description;
    std::vector<ActivitySegment> m_segments;
    std::vector<std::uint16_t> m_rrIntervals;
    bool m_real = true;
};

Q_DECLARE_METATYPE(ActivityFile)

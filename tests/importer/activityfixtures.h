#pragma once

// Recorded rides for the activity-file tests, made in code.

#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/geoposition.h"

#include <QDateTime>
#include <QGeoCoordinate>

#include <vector>

namespace velorin::test {

inline QDateTime rideStart()
{
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
}

// One sample with every value set, at a place whose FIT encoding is known by heart.
inline model::ActivitySample referenceSample()
{
    model::ActivitySample sample = model::ActivitySample::atTime(0);
    sample.setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(47.5, -122.25)))
        .setAltitude(123.4)
        .setHeartRate(142)
        .setCadence(91)
        .setPower(250)
        .setSpeed(9.876)
        .setDistanceTravelled(12.34)
        .setPedalBalance(48);
    return sample;
}

// A sample of a rider on the move: every second a little further north, climbing.
inline model::ActivitySample movingSample(int second)
{
    model::ActivitySample sample = model::ActivitySample::atTime(std::int64_t(second) * 1000);
    sample.setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(47.5 + second * 1e-4, 7.25)))
        .setAltitude(400.0 + second * 0.5)
        .setHeartRate(120 + second % 20)
        .setCadence(85 + second % 5)
        .setPower(200 + second % 50)
        .setSpeed(8.0 + (second % 10) * 0.1)
        .setDistanceTravelled(second * 8.0)
        .setDistanceOnTrack(second * 8.0)
        .setPedalBalance(48);
    return sample;
}

// A sample of a rider warming up or cooling down: no position at all, as the ride sampler
// records before the start and after the finish.
inline model::ActivitySample standingSample(int second)
{
    model::ActivitySample sample = model::ActivitySample::atTime(std::int64_t(second) * 1000);
    sample.setHeartRate(100).setCadence(70).setPower(120).setSpeed(5.0).setAltitude(400.0);
    return sample;
}

// Segments of moving samples of the given sizes, one second apart throughout the ride.
inline ActivityFile movingActivity(const std::vector<int>& segmentSizes,
                                   const std::vector<int>& triggers = {})
{
    std::vector<ActivitySegment> segments;
    int second = 0;
    for (std::size_t i = 0; i < segmentSizes.size(); ++i) {
        ActivitySegment segment;
        segment.trigger = i < triggers.size() ? triggers[i] : int(ActivitySegment::LOCATION);
        for (int k = 0; k < segmentSizes[i]; ++k)
            segment.samples.push_back(movingSample(second++));
        segments.push_back(segment);
    }
    ActivityFile activity(QStringLiteral("Col du Test"), QStringLiteral("Full"), rideStart(), true);
    activity.setSegments(segments);
    return activity;
}

// A one-hour ride of a sample a second with a lap at 30 minutes, the heart-rate strap off
// for five minutes of the second half (heart rate -1, as the recorder stores a missing one).
inline constexpr int hourRideStrapOffFrom = 2400;
inline constexpr int hourRideStrapOffUntil = 2700;

inline ActivityFile hourRideWithLap()
{
    ActivityFile activity = movingActivity({1800, 1800}, {int(ActivitySegment::LOCATION), int(ActivitySegment::MANUAL)});
    std::vector<ActivitySegment> segments = activity.segments();
    for (model::ActivitySample& sample : segments[1].samples) {
        const std::int64_t second = sample.timeMs() / 1000;
        if (second >= hourRideStrapOffFrom && second < hourRideStrapOffUntil)
            sample.setHeartRate(-1);
    }
    activity.setSegments(segments);
    return activity;
}

inline ActivityFile activityOf(const std::vector<std::vector<model::ActivitySample>>& segmentSamples,
                               const QDateTime& startTime = rideStart())
{
    std::vector<ActivitySegment> segments;
    for (const auto& samples : segmentSamples) {
        ActivitySegment segment;
        segment.samples = samples;
        segments.push_back(segment);
    }
    ActivityFile activity(QString(), QString(), startTime, true);
    activity.setSegments(segments);
    return activity;
}

inline std::vector<int> sampleCounts(const ActivityFile& activity)
{
    std::vector<int> counts;
    for (const ActivitySegment& segment : activity.segments())
        counts.push_back(int(segment.samples.size()));
    return counts;
}

inline std::vector<std::int64_t> sampleTimes(const ActivityFile& activity)
{
    std::vector<std::int64_t> times;
    for (const model::ActivitySample& sample : activity.allSamples())
        times.push_back(sample.timeMs());
    return times;
}

inline std::vector<int> sampleTypes(const ActivityFile& activity)
{
    std::vector<int> types;
    for (const model::ActivitySample& sample : activity.allSamples())
        types.push_back(sample.type());
    return types;
}

} // namespace velorin::test

/*
 * Keeps a ride's samples in segments and derives its figures from them on request; no total is
 * stored, so a figure is right for the samples as they stand. New samples go to the last segment,
 * and startNewSegment decides which one that is. Distance, duration and laps are running totals
 * inside the samples, so they are read off the last one, while averages, maxima and climb walk the
 * whole ride. Queries for a single segment pass through validSegment, which turns a bad index into
 * null. ridingSamplesRebased works on a copy and leaves the recording alone.
 */
#include "model/activityfile.h"

#include "core/logging.h"
#include "model/fuzzycompare.h"

#include <algorithm>
#include <optional>

using velorin::model::ActivitySample;

namespace {

// Stands for a sample without a reading. averageOf skips it, and returns it when samples exist but
// none has a reading.
constexpr int noValue = -1;
// A course counts as ridden in full when less than this much of it is missing.
constexpr double fullRideTolerance = 50.0;

// Every sample of the activity in order. The figures of a long ride are read on the GUI
// thread when it ends: gathering its samples into one vector for each figure copied them
// each time.
template <typename Visit>
void visitSamples(const std::vector<ActivitySegment>& segments, Visit visit)
{
    // The order matters to totalAscent and totalDescent, which compare neighbours and carry the
    // previous sample across a segment border, so a rise over a lap mark still counts.
    for (const auto& segment : segments) {
        for (const auto& sample : segment.samples)
            visit(sample);
    }
}

// Mean of the readings, summed in 64 bits so that a long ride cannot overflow. The division drops
// the fraction: 100, -1 and 151 give 251 / 2 = 125. A reading of 0 does count, so coasting lowers
// the average.
template <typename Value>
int averageOf(const std::vector<ActivitySegment>& segments, Value value)
{
    std::int64_t samples = 0;
    std::int64_t sum = 0;
    std::int64_t count = 0;
    visitSamples(segments, [&](const ActivitySample& sample) {
        ++samples;
        const int v = value(sample);
        if (v == noValue)
            return;
        sum += v;
        ++count;
    });
    // Samples are counted apart from readings to tell a ride without samples (0) from one without
    // that sensor (-1).
    if (samples == 0)
        return 0;
    return count == 0 ? noValue : static_cast<int>(sum / count);
}

// Maximum within one segment, in the type the getter returns, so whole numbers and fractions both
// work. It starts from the first sample and not from 0: a segment that holds nothing but -1 gives
// -1.
template <typename Value>
auto maximumOf(const std::vector<ActivitySample>& samples, Value value) -> decltype(value(samples.front()))
{
    if (samples.empty())
        return 0;
    auto maximum = value(samples.front());
    for (const auto& sample : samples)
        maximum = std::max(maximum, value(sample));
    return maximum;
}

// Maximum over the whole ride. The optional separates "no sample yet" from a real reading, so 0
// comes back for a ride without samples while one with nothing but -1 gives -1.
template <typename Value>
int maximumOf(const std::vector<ActivitySegment>& segments, Value value)
{
    std::optional<int> maximum;
    visitSamples(segments, [&](const ActivitySample& sample) {
        maximum = maximum ? std::max(*maximum, value(sample)) : value(sample);
    });
    return maximum.value_or(0);
}

} // namespace

ActivityFile::ActivityFile() : ActivityFile(QString(), QString(), true) {}

ActivityFile::ActivityFile(QString name, QString description, bool real)
    : ActivityFile(std::move(name), std::move(description),
                   velorin::util::time::toDateTime(velorin::util::time::now()), real)
{
}

// m_segments(1) makes one empty segment, so that lastSegment, which needs at least one, can be
// called on a new file.
ActivityFile::ActivityFile(QString name, QString description, QDateTime startTime, bool real)
    : m_startTime(std::move(startTime)), m_name(std::move(name)), m_description(std::move(description)),
      m_segments(1), m_real(real)
{
}

void ActivityFile::addSample(const ActivitySample& sample)
{
    // setSegments may hand over an empty list, and ridingSamplesRebased leaves one when nobody
    // rode, so the first segment can be gone by now.
    if (m_segments.empty())
        m_segments.emplace_back();
    auto& samples = m_segments.back().samples;
    // Only the last segment is compared. A sample equal to the final one of the segment before is
    // kept, as it opens the new segment.
    if (!samples.empty() && samples.back() == sample)
        return;
    samples.push_back(sample);
}

// Two calls without a sample in between leave one segment with the later trigger. A call before
// the first sample sets the trigger of the segment the constructor made.
void ActivityFile::startNewSegment(int trigger)
{
    if (!m_segments.empty() && m_segments.back().samples.empty()) {
        m_segments.back().trigger = trigger;
        return;
    }
    ActivitySegment segment;
    segment.trigger = trigger;
    m_segments.push_back(std::move(segment));
}

void ActivityFile::addRrInterval(int milliseconds)
{
    // The range is checked before the cast, which would wrap: 65537 would be stored as 1.
    if (milliseconds >= 1 && milliseconds <= 65534)
        m_rrIntervals.push_back(static_cast<std::uint16_t>(milliseconds));
}

// The pointer leads into m_segments and holds only until the segment list changes.
const ActivitySegment* ActivityFile::validSegment(int index) const
{
    if (index < 0 || index >= segmentCount())
        return nullptr;
    return &m_segments[static_cast<std::size_t>(index)];
}

// Copies the segment with its samples. A bad index gives an empty segment with the default trigger
// LOCATION.
ActivitySegment ActivityFile::segmentAt(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    return segment ? *segment : ActivitySegment();
}

ActivitySegment ActivityFile::firstSegment() const
{
    return segmentAt(0);
}

std::vector<ActivitySample> ActivityFile::allSamples() const
{
    std::vector<ActivitySample> all;
    for (const auto& segment : m_segments)
        all.insert(all.end(), segment.samples.begin(), segment.samples.end());
    return all;
}

// all_of is true for an empty range, so a file without segments is empty too.
bool ActivityFile::isEmpty() const
{
    return std::all_of(m_segments.begin(), m_segments.end(),
                       [](const ActivitySegment& segment) { return segment.samples.empty(); });
}

std::optional<ActivitySample> ActivityFile::lastSample() const
{
    // Searches backwards past empty segments, because startNewSegment may just have opened one:
    // after segments of 40 and 0 samples, the 40th is the last.
    for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it) {
        if (!it->samples.empty())
            return it->samples.back();
    }
    return std::nullopt;
}

// The first sample's value is not subtracted: a recording that begins at 200 m counts those 200 m
// until ridingSamplesRebased shifts them away.
double ActivityFile::totalDistance() const
{
    const auto last = lastSample();
    return last ? last->distanceTravelled() : 0.0;
}

std::int64_t ActivityFile::duration() const
{
    const auto last = lastSample();
    return last ? last->timeMs() : 0;
}

double ActivityFile::lastDistanceOnTrack() const
{
    const auto last = lastSample();
    return last ? last->distanceOnTrack() : 0.0;
}

// The first segment is enough for a file filled through addSample and startNewSegment, which leave
// no empty segment ahead of a filled one.
double ActivityFile::firstDistanceOnTrack() const
{
    if (m_segments.empty() || m_segments.front().samples.empty())
        return 0.0;
    return m_segments.front().samples.front().distanceOnTrack();
}

int ActivityFile::lapsDone() const
{
    const auto last = lastSample();
    return last ? last->lapsDone() : 0;
}

int ActivityFile::averageCadence() const
{
    return averageOf(m_segments, [](const ActivitySample& s) { return s.cadence(); });
}

int ActivityFile::averageHeartRate() const
{
    return averageOf(m_segments, [](const ActivitySample& s) { return s.heartRate(); });
}

int ActivityFile::averagePower() const
{
    return averageOf(m_segments, [](const ActivitySample& s) { return s.power(); });
}

int ActivityFile::maximumCadence() const
{
    return maximumOf(m_segments, [](const ActivitySample& s) { return s.cadence(); });
}

int ActivityFile::maximumHeartRate() const
{
    return maximumOf(m_segments, [](const ActivitySample& s) { return s.heartRate(); });
}

int ActivityFile::maximumPower() const
{
    return maximumOf(m_segments, [](const ActivitySample& s) { return s.power(); });
}

// Adds up the rises between neighbouring samples without smoothing: altitudes of 100, 103, 101 and
// 105 m give 3 + 0 + 4 = 7 m.
double ActivityFile::totalAscent() const
{
    double ascent = 0.0;
    const ActivitySample* previous = nullptr;
    visitSamples(m_segments, [&](const ActivitySample& sample) {
        if (previous)
            ascent += std::max(0.0, sample.altitude() - previous->altitude());
        // The address stays valid because visitSamples passes the stored samples by reference and
        // nothing changes them during the walk.
        previous = &sample;
    });
    return ascent;
}

// Counterpart of totalAscent: the same four altitudes give 2 m, and 7 - 2 = 5 m is the difference
// between the last and the first.
double ActivityFile::totalDescent() const
{
    double descent = 0.0;
    const ActivitySample* previous = nullptr;
    visitSamples(m_segments, [&](const ActivitySample& sample) {
        if (previous)
            descent += std::max(0.0, previous->altitude() - sample.altitude());
        previous = &sample;
    });
    return descent;
}

// Measured between the segment's own first and last sample. The stretch from the previous
// segment's last sample to this one's first belongs to neither, so the segments may add up to less
// than the ride.
double ActivityFile::segmentDistance(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    if (!segment || segment->samples.empty())
        return 0.0;
    return segment->samples.back().distanceTravelled() - segment->samples.front().distanceTravelled();
}

std::int64_t ActivityFile::segmentDuration(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    if (!segment || segment->samples.empty())
        return 0;
    return segment->samples.back().timeMs() - segment->samples.front().timeMs();
}

// Sample times count from the ride's start. A bad index or an empty segment falls back to that
// start.
QDateTime ActivityFile::segmentStartTime(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    if (!segment || segment->samples.empty())
        return m_startTime;
    return m_startTime.addMSecs(segment->samples.front().timeMs());
}

int ActivityFile::segmentMaximumHeartRate(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    if (!segment)
        return 0;
    return maximumOf(segment->samples, [](const ActivitySample& s) { return s.heartRate(); });
}

double ActivityFile::segmentMaximumSpeed(int index) const
{
    const ActivitySegment* segment = validSegment(index);
    if (!segment)
        return 0.0;
    return maximumOf(segment->samples, [](const ActivitySample& s) { return s.speed(); });
}

ActivityFile ActivityFile::ridingSamplesRebased() const
{
    // The copy carries the name, description, real flag and all RR intervals along; only the start
    // time and the segments are replaced below.
    ActivityFile rebased = *this;
    std::vector<ActivitySegment> segments;
    for (const auto& segment : m_segments) {
        ActivitySegment kept;
        kept.trigger = segment.trigger;
        std::copy_if(segment.samples.begin(), segment.samples.end(), std::back_inserter(kept.samples),
                     [](const ActivitySample& s) { return s.type() == ActivitySample::RIDING; });
        if (!kept.samples.empty())
            segments.push_back(std::move(kept));
    }
    if (!segments.empty()) {
        const ActivitySample& first = segments.front().samples.front();
        // Both offsets are copied out first, because the loop rewrites the very sample that first
        // refers to; read inside it, they would be 0 from the second sample on. With a first
        // riding sample at 600,000 ms and 3,000 m, one at 660,000 ms and 3,500 m becomes 60,000 ms
        // and 500 m.
        const std::int64_t offsetTime = first.timeMs();
        const double offsetDistance = first.distanceTravelled();
        for (auto& segment : segments) {
            for (auto& sample : segment.samples) {
                sample.setTimeMs(sample.timeMs() - offsetTime);
                sample.setDistanceTravelled(sample.distanceTravelled() - offsetDistance);
            }
        }
        // Moves the start by the same offset, so that start plus sample time still names the same
        // moment.
        rebased.m_startTime = m_startTime.addMSecs(offsetTime);
    }
    rebased.m_segments = std::move(segments);
    return rebased;
}

bool ActivityFile::isFullRide(const velorin::model::Course& course) const
{
    // Once a lap is complete the distance on track has begun again, so last minus first no longer
    // measures what was ridden.
    const int laps = lapsDone();
    if (laps > 0) {
        qCInfo(lcUtil).nospace() << "isFullRide=false (multi-track-lap activity, laps=" << laps << ")";
        return false;
    }
    const double first = firstDistanceOnTrack();
    const double last = lastDistanceOnTrack();
    const double ridden = last - first;
    const double courseDist = course.endDistance() - course.startDistance();
    // A course from 1,000 to 21,000 m ridden from 1,000 to 20,960 m falls 40 m short and passes;
    // 50 m short does not. Riding past the end makes this negative, which passes too.
    const double shortfall = courseDist - ridden;
    const bool notResume = course.type() != velorin::model::Course::ResumeUnfinishedRide;
    // The tolerance applies to the end alone: a ride that began further along the course is not
    // full, however little it missed.
    const bool startMatch = velorin::model::fuzzyEqual(first, course.startDistance());
    const bool distOk = shortfall < fullRideTolerance;
    const bool result = notResume && startMatch && distOk;
    qCInfo(lcUtil).nospace() << "isFullRide=" << result << " | real=" << m_real
                             << "(informational; not a gate since 8.0.0.629)"
                             << " notResume=" << notResume << "(courseType=" << course.type() << ")"
                             << " startMatch=" << startMatch << "(rideStart=" << first
                             << " courseStart=" << course.startDistance() << ")"
                             << " distOk=" << distOk << "(ridden=" << ridden << " courseDist=" << courseDist
                             << " shortfall=" << shortfall << " tol=" << fullRideTolerance << ")";
    return result;
}

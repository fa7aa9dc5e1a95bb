/*
 * Checks a list of timed GPS points and turns it into a route: positions with running distances, a
 * slope profile and a table tying distance to video frames. The check has to run first, because it
 * bounds the time span that resampling then fills with extra points. Positions and profile come
 * from the resampled points, while the frame table is computed from the points as given. The
 * templates take the ground speed as a function of the point's index, so the same steps work
 * whether speeds sit in the points' attributes or in a separate list. The functions share no
 * mutable state; each passes its result on by value.
 */
#include "importer/trackbuilder.h"

#include "core/logging.h"
#include "model/course.h"

#include <QGeoCoordinate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velorin::importer::track {

namespace {

bool hasTime(const QGeoPositionInfo& point)
{
    return point.timestamp().isValid();
}

// 0 when either time is missing, as a gap between an untimed point and any other.
qint64 millisecondsBetween(const QGeoPositionInfo& from, const QGeoPositionInfo& to)
{
    // The 0 has consequences further on: resample() sees a gap below its minimum and drops the
    // point, and distanceBetween() gives 0 m when it works from a speed.
    if (!hasTime(from) || !hasTime(to))
        return 0;
    return from.timestamp().msecsTo(to.timestamp());
}

// A coordinate without an altitude (a 2D coordinate) lies at 0 m, as a GPX point without "ele".
double altitudeOf(const QGeoCoordinate& coordinate)
{
    const double altitude = coordinate.altitude();
    return std::isnan(altitude) ? 0.0 : altitude;
}

double altitudeOf(const GeoPosition& position)
{
    return altitudeOf(position.coordinate());
}

std::optional<double> speedAttribute(const QGeoPositionInfo& point)
{
    // Asking for presence first keeps a missing speed apart from a recorded 0, which
    // distanceBetween() treats as standing still.
    if (!point.hasAttribute(QGeoPositionInfo::GroundSpeed))
        return std::nullopt;
    return point.attribute(QGeoPositionInfo::GroundSpeed);
}

// The steps below read a point's ground speed through speedOf(index): from the point's own
// attributes, or from a list kept beside the points.
auto speedsInAttributes(const TrackPoints& points)
{
    // The function holds a reference, so the list must outlive it, and an index must lie within
    // the list.
    return [&points](std::size_t index) { return speedAttribute(points[index]); };
}

auto speedsBeside(const GroundSpeeds& speeds)
{
    // An index past the end reads as no speed, so a list shorter than the points makes the
    // remaining distances come from the coordinates.
    return [&speeds](std::size_t index) { return index < speeds.size() ? speeds[index] : std::nullopt; };
}

double distanceBetween(const QGeoPositionInfo& a, std::optional<double> speedOfA, const QGeoPositionInfo& b)
{
    // Only the speed at the start of the step counts: 5 m/s held for 2000 ms gives 10 m, whatever
    // the coordinates say. The result is negative when b is earlier than a, which callers have to
    // handle.
    if (speedOfA)
        return *speedOfA * (double(millisecondsBetween(a, b)) * 0.001);
    return a.coordinate().distanceTo(b.coordinate());
}

// Stops at the first point that breaks a limit. speedOf must match the indices of points.
template <typename SpeedOf>
std::optional<QString> unusableReason(const TrackPoints& points, SpeedOf speedOf)
{
    // Starting at the opposite extremes lets the first timed point set both bounds, so the span is
    // 0 at that moment.
    qint64 earliest = std::numeric_limits<qint64>::max();
    qint64 latest = std::numeric_limits<qint64>::min();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QGeoPositionInfo& point = points[i];
        const QGeoCoordinate coordinate = point.coordinate();
        // Latitude and longitude outside their ranges or not numbers make the coordinate invalid.
        if (!coordinate.isValid())
            return QStringLiteral("point %1 has no valid coordinate").arg(i);
        const double altitude = coordinate.altitude();
        // A 2D coordinate has a NaN altitude, which makes both tests false, so it is accepted here
        // and counted as 0 m later.
        if (std::isinf(altitude) || std::abs(altitude) > maximumAltitudeMetres)
            return QStringLiteral("point %1 lies at an altitude of %2 m").arg(i).arg(altitude);
        if (const std::optional<double> speed = speedOf(i)) {
            // Written as a negated range so that a NaN speed, for which every comparison is false,
            // is rejected too.
            if (!(*speed >= 0.0 && *speed <= maximumGroundSpeed))
                return QStringLiteral("point %1 has a ground speed of %2 m/s").arg(i).arg(*speed);
        }
        if (hasTime(point)) {
            const qint64 ms = point.timestamp().toMSecsSinceEpoch();
            earliest = std::min(earliest, ms);
            latest = std::max(latest, ms);
            // The span is taken over all points so far, not between neighbours, so many moderate
            // gaps that add up past the limit are caught as well.
            if (latest - earliest > maximumTrackSpanMilliseconds)
                return QStringLiteral("point %1 lies more than %2 hours from another point in time")
                    .arg(i)
                    .arg(maximumTrackSpanMilliseconds / 3'600'000);
        }
    }
    return std::nullopt;
}

// Hands keep(point, speed) each resampled point in order; a kept point keeps its speed, an
// interpolated one has none.
template <typename SpeedOf, typename Keep>
void resample(const TrackPoints& points, SpeedOf speedOf, Keep keep)
{
    // Points into the list that keep() fills. That list may reallocate as it grows, so the pointer
    // is replaced by keep()'s return value after every append.
    const QGeoPositionInfo* last = nullptr;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QGeoPositionInfo& current = points[i];
        // The first usable point opens the track; until then every point is taken as it is.
        if (!last || !last->isValid()) {
            last = &keep(current, speedOf(i));
            continue;
        }
        qint64 gap = millisecondsBetween(*last, current);
        // The gap is negative for a point earlier than the last kept one, so this also keeps the
        // kept times rising once a valid point has opened the track.
        if (gap < minimumGapMilliseconds)
            continue;
        // The video runs on between sparse points; a point a second keeps the position
        // following it instead of jumping.
        while (gap >= fillGapMilliseconds) {
            // The new point is computed in full before keep() appends it, so reading *last here is
            // sound. With points at 0 and 3200 ms, this adds 1000 and 2000 and stops at a gap of
            // 1200, and the recorded point follows. At least 500 ms always remain before that
            // point.
            last = &keep(interpolateTrackPoint(*last, current, last->timestamp().addMSecs(fillStepMilliseconds)),
                         std::nullopt);
            gap = millisecondsBetween(*last, current);
        }
        last = &keep(current, speedOf(i));
    }
}

// Expects speedOf to use the same indices as points.
template <typename SpeedOf>
std::vector<GeoPosition> prune(const TrackPoints& points, SpeedOf speedOf)
{
    std::vector<GeoPosition> positions;
    positions.reserve(points.size());
    double distance = 0.0;
    // Index of the last kept point, not simply i - 1, since both its coordinate and its speed are
    // needed for the next step.
    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QGeoPositionInfo& point = points[i];
        if (previous) {
            double d = distanceBetween(points[*previous], speedOf(*previous), point);
            // A point before its predecessor in time would run the distance backwards.
            if (!std::isfinite(d) || d < 0.0)
                d = 0.0;
            distance += d;
            // Steps of length 0 end here too, so kept positions always move forward and
            // buildProfileEntries() has a positive length to divide by.
            if (d < minimumSegmentMetres) {
                qCDebug(lcImporter) << "segment distance very small, pruning position.";
                continue;
            }
        }
        // The first point arrives here without being measured, which puts it at distance 0.
        positions.emplace_back(distance, GeoPosition::noBearing, point.coordinate());
        previous = i;
    }
    return positions;
}

} // namespace

std::optional<QString> unusableTrackReason(const TrackPoints& points)
{
    return unusableReason(points, speedsInAttributes(points));
}

TrackPoints resampleTrackPoints(const TrackPoints& points)
{
    TrackPoints result;
    result.reserve(points.size());
    // The speed can be ignored because a recorded point still carries it as an attribute and an
    // interpolated one has none. The returned reference is to the stored element, as resample()
    // requires.
    const auto keep = [&result](QGeoPositionInfo point, std::optional<double>) -> const QGeoPositionInfo& {
        return result.emplace_back(std::move(point));
    };
    resample(points, speedsInAttributes(points), keep);
    return result;
}

QGeoPositionInfo interpolateTrackPoint(const QGeoPositionInfo& previous, const QGeoPositionInfo& next,
                                       const QDateTime& time)
{
    const QGeoCoordinate& from = previous.coordinate();
    const QGeoCoordinate& to = next.coordinate();
    // Covers a rider standing still: the place stays exactly the same and only the time changes.
    if (from == to)
        return QGeoPositionInfo(from, time);

    const qint64 span = millisecondsBetween(previous, next);
    // A time 1000 ms into a 4000 ms span gives 0.25, so altitudes of 100 m and 120 m yield 105 m.
    // A span of 0 yields the previous coordinate. The fraction is not clamped, so a time outside
    // the two points extrapolates. If either end lacks an altitude, the NaN carries over and the
    // result has none.
    const double fraction = span != 0 ? double(previous.timestamp().msecsTo(time)) / double(span) : 0.0;
    const QGeoCoordinate coordinate(from.latitude() + (to.latitude() - from.latitude()) * fraction,
                                    from.longitude() + (to.longitude() - from.longitude()) * fraction,
                                    from.altitude() + (to.altitude() - from.altitude()) * fraction);
    return QGeoPositionInfo(coordinate, time);
}

double segmentDistance(const QGeoPositionInfo& a, const QGeoPositionInfo& b)
{
    return distanceBetween(a, speedAttribute(a), b);
}

std::vector<GeoPosition> prunePositions(const TrackPoints& points)
{
    return prune(points, speedsInAttributes(points));
}

std::vector<GeoPosition> smoothAltitudes(const std::vector<GeoPosition>& positions)
{
    std::vector<GeoPosition> smoothed;
    smoothed.reserve(positions.size());
    const auto altitude = [](const GeoPosition& position) { return altitudeOf(position); };
    // The window reads the untouched input, so a smoothed altitude never feeds into the next one.
    // Distances stay as they were.
    for (std::size_t i = 0; i < positions.size(); ++i)
        smoothed.push_back(positions[i].withAltitude(windowMean(positions, i, altitude)));
    return smoothed;
}

std::vector<ProfileEntry> buildProfileEntries(const std::vector<GeoPosition>& positions)
{
    std::vector<ProfileEntry> entries;
    entries.reserve(positions.size());
    double distance = 0.0;
    double previousAltitude = 0.0;
    const GeoPosition* previous = nullptr;
    for (const GeoPosition& position : positions) {
        const double altitude = altitudeOf(position);
        if (previous) {
            const double step = position.distance() - previous->distance();
            // The entry sits at the start of its step: climbing from 100 m to 105 m over 100 m
            // gives a slope of 5 with altitude 100. A step that does not advance gets no entry,
            // which also avoids dividing by 0.
            if (step > 0.0)
                entries.emplace_back(distance, (altitude - previousAltitude) / step * 100.0, previousAltitude);
            distance += step;
        }
        previousAltitude = altitude;
        previous = &position;
    }
    // The closing entry marks the end of the profile and repeats the last slope, as no step
    // follows it. Without any forward step there is no slope to repeat and the result stays empty.
    if (!entries.empty())
        entries.emplace_back(distance, entries.back().slope, altitudeOf(positions.back()));
    return entries;
}

std::vector<ProfileEntry> smoothSlopes(const std::vector<ProfileEntry>& entries)
{
    std::vector<ProfileEntry> smoothed;
    smoothed.reserve(entries.size());
    const auto clampedSlope = [](const ProfileEntry& entry) {
        return std::clamp(entry.slope, minimumSlopePercent, maximumSlopePercent);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Clamping comes before averaging, so one outlier cannot dominate: slopes of 40, 0 and 0
        // average to about 8.3 instead of 13.3. A mean of clamped values also stays within the
        // clamping range.
        const double slope = windowMean(entries, i, clampedSlope);
        // The altitudes follow the smoothed slopes so that riding the profile climbs exactly
        // what it shows.
        double altitude = entries[i].altitude;
        if (i > 0) {
            const ProfileEntry& before = smoothed.back();
            // The first altitude is taken over unchanged and each later one builds on the entry
            // before it: a slope of 5 over 200 m adds 10 m.
            altitude = before.altitude + before.slope * 0.01 * (entries[i].distance - before.distance);
        }
        smoothed.emplace_back(entries[i].distance, slope, altitude);
    }
    return smoothed;
}

namespace {

// Walks the timed points and records, for each stretch that moves, the distance and frame where it
// starts and the metres covered per frame.
template <typename SpeedOf>
std::vector<DistanceMappingEntry> distanceMapping(double frameRate, const TrackPoints& points,
                                                  SpeedOf speedOf)
{
    std::vector<DistanceMappingEntry> mapping;
    // The negated comparison also turns away a NaN frame rate. The first point must have a time
    // because all frames are counted from it.
    if (!(frameRate > 0.0) || !std::isfinite(frameRate) || points.empty() || !hasTime(points.front()))
        return mapping;

    constexpr double maximumFrame = double(std::numeric_limits<std::uint32_t>::max());
    const QDateTime start = points.front().timestamp();
    // Frames stay fractional for the arithmetic: 2500 ms at 25 frames per second is frame 62.5.
    // Rounding this early would distort the rate of short steps.
    const auto frameAt = [&](const QGeoPositionInfo& point) {
        return double(start.msecsTo(point.timestamp())) * frameRate / 1000.0;
    };

    double distance = 0.0;
    double previousFrame = 0.0;
    std::size_t previous = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QGeoPositionInfo& point = points[i];
        if (!hasTime(point))
            continue;
        const double frame = frameAt(point);
        // A point at the same moment as the last one, or before it, has no frames of its own:
        // measuring it would tie one frame to two distances or send the video backwards.
        if (!(frame > previousFrame))
            continue;
        // Converting a double beyond the 32-bit range to an integer is undefined, so the whole
        // mapping is given up rather than cut short.
        if (frame > maximumFrame) {
            qCWarning(lcImporter, "buildDistanceMapping: frame %.0f does not fit a frame number", frame);
            return {};
        }
        double d = distanceBetween(points[previous], speedOf(previous), point);
        if (!std::isfinite(d))
            d = 0.0;
        // A stretch without movement adds no entry, yet the frame still advances below. The next
        // entry then starts at the later frame with the distance unchanged.
        if (d > 0.0) {
            // The check above guarantees a positive divisor. For example, 10 m in 2 s at 25 frames
            // per second is 10 / 50 = 0.2 m per frame.
            const double metresPerFrame = d / (frame - previousFrame);
            if (std::isfinite(metresPerFrame))
                mapping.emplace_back(distance, std::uint32_t(std::round(previousFrame)), metresPerFrame);
            distance += d;
        }
        previousFrame = frame;
        previous = i;
    }
    // Closes the table at the full distance and the last used frame, repeating the last rate
    // because nothing follows.
    if (!mapping.empty())
        mapping.emplace_back(distance, std::uint32_t(previousFrame), mapping.back().metresPerFrame);
    return mapping;
}

} // namespace

std::vector<DistanceMappingEntry> buildDistanceMapping(double frameRate, const TrackPoints& points)
{
    return distanceMapping(frameRate, points, speedsInAttributes(points));
}

namespace {

// Both public overloads end up here and differ only in where speedOf finds the speeds. Its indices
// refer to trackPoints, not to the resampled list.
template <typename SpeedOf>
RealLifeVideo buildRoute(const RideInformation& information, const TrackPoints& trackPoints, SpeedOf speedOf,
                         const std::vector<RoadSurfaceSection>& surfaceSections,
                         const std::vector<VideoInformation>& videoInformations)
{
    const QString fileName = information.sourceFile;
    // Must come before resampling: with the span limited to 48 hours, gap filling adds at most
    // 172,800 points.
    if (const auto reason = unusableReason(trackPoints, speedOf)) {
        qCWarning(lcImporter, "buildRealLifeVideo: unusable track in [%s]: %s", qUtf8Printable(fileName),
                  qUtf8Printable(*reason));
        return RealLifeVideo();
    }

    TrackPoints resampled;
    GroundSpeeds resampledSpeeds;
    resampled.reserve(trackPoints.size());
    resampledSpeeds.reserve(trackPoints.size());
    // Appends to both lists on each call, so a speed and its point share an index, which
    // speedsBeside() depends on below.
    const auto keep = [&](QGeoPositionInfo point, std::optional<double> speed) -> const QGeoPositionInfo& {
        resampledSpeeds.push_back(speed);
        return resampled.emplace_back(std::move(point));
    };
    resample(trackPoints, speedOf, keep);
    if (resampled.empty()) {
        qCWarning(lcImporter, "buildRealLifeVideo: No trackpoints found for [%s]", qUtf8Printable(fileName));
        return RealLifeVideo();
    }

    // Altitudes are smoothed before slopes are derived, since altitude noise over a short step
    // would turn into a steep slope. The profile then smooths those slopes once more.
    const std::vector<GeoPosition> positions = smoothAltitudes(prune(resampled, speedsBeside(resampledSpeeds)));
    const Profile profile(1, smoothSlopes(buildProfileEntries(positions)));
    const std::vector<model::Course> courses{model::Course::named(QString::fromLatin1(model::Course::wholeRouteName),
                                                                  profile.totalDistance())};

    // Only the first video sets the frame rate of the mapping, though the route receives the whole
    // list.
    const VideoInformation video = videoInformations.empty() ? VideoInformation() : videoInformations.front();
    // The mapping follows the times as recorded: the interpolated points carry no frames of
    // their own.
    std::vector<DistanceMappingEntry> mapping = distanceMapping(video.frameRate(), trackPoints, speedOf);
    // An empty mapping does not stop the build; positions and profile are still handed to the
    // route.
    if (mapping.empty())
        qCWarning(lcImporter,
                  "buildRealLifeVideo: no frame mapping for [%s] (frame rate %g): the track needs time "
                  "stamps and the video a frame rate above 0",
                  qUtf8Printable(fileName), video.frameRate());

    return RealLifeVideo(information, videoInformations, courses, std::move(mapping), profile, {}, positions,
                         surfaceSections);
}

} // namespace

RealLifeVideo buildRealLifeVideo(const RideInformation& information, const TrackPoints& trackPoints,
                                 const std::vector<RoadSurfaceSection>& surfaceSections,
                                 const std::vector<VideoInformation>& videoInformations)
{
    return buildRoute(information, trackPoints, speedsInAttributes(trackPoints), surfaceSections, videoInformations);
}

RealLifeVideo buildRealLifeVideo(const RideInformation& information, const TrackPoints& trackPoints,
                                 const GroundSpeeds& groundSpeeds,
                                 const std::vector<RoadSurfaceSection>& surfaceSections,
                                 const std::vector<VideoInformation>& videoInformations)
{
    return buildRoute(information, trackPoints, speedsBeside(groundSpeeds), surfaceSections, videoInformations);
}

} // namespace velorin::importer::track

#pragma once

#include "model/cyclingphysics.h"
#include "model/geoposition.h"
#include "model/profile.h"
#include "model/reallifevideo.h"

#include <QDateTime>
#include <QGeoPositionInfo>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The steps that turn a recorded track (points with times, as a GPS device or a control file
// gives them) into a route tied to its video. The GPX reader runs all of them through
// buildRealLifeVideo; the control-file reader hands its decoded points to the same function
// and uses prunePositions alone when it only needs the geographic track back.
//
// Every step takes a list and returns a new one, keeps no state and is safe on any thread.
// None of them divides by a value that can be 0, so whatever the input, no distance, slope
// or metres-per-frame comes out infinite or NaN.
namespace velorin::importer::track {

using TrackPoints = std::vector<QGeoPositionInfo>;
// Ground speeds kept beside the points rather than in their attributes, where each one costs
// a hash of its own (about a kilobyte a point): the speed of point i, none where the point
// has none or the list ends before it.
using GroundSpeeds = std::vector<std::optional<double>>;

// Points closer in time than this to the last kept point are dropped, and gaps of
// fillGapMilliseconds or more are filled with a point every fillStepMilliseconds.
inline constexpr qint64 minimumGapMilliseconds = 10;
inline constexpr qint64 fillGapMilliseconds = 1500;
inline constexpr qint64 fillStepMilliseconds = 1000;

// Positions closer than this to the previous kept position are pruned.
inline constexpr double minimumSegmentMetres = 0.1;

// Slopes enter the smoothing clamped to this range, in percent.
inline constexpr double minimumSlopePercent = -15.0;
inline constexpr double maximumSlopePercent = 25.0;

// Limits beyond which a track cannot be a filmed ride. Gap filling adds a point per second
// of the time the track spans, so a bogus time stamp years away from the others (a GPS
// device that starts up in 1970) would otherwise fill memory.
inline constexpr qint64 maximumTrackSpanMilliseconds = 48LL * 3600 * 1000;
inline constexpr double maximumAltitudeMetres = 100'000.0;
inline constexpr double maximumGroundSpeed = 1000.0;  // m/s

// Why a track cannot be used, or nullopt when it can: a coordinate off the globe or not a
// number, an altitude or ground speed out of all reason, or time stamps spanning more than
// maximumTrackSpanMilliseconds. The text names the first offending point.
std::optional<QString> unusableTrackReason(const TrackPoints& points);

// Thins and densifies the points in time: drops points less than minimumGapMilliseconds
// after the last kept one (also those earlier than it, or without a time once a timed point
// was kept) and fills gaps of fillGapMilliseconds or more with interpolated points.
TrackPoints resampleTrackPoints(const TrackPoints& points);

// The point at `time` on the straight line from previous to next (latitude, longitude and
// altitude each interpolated by time), without a ground speed.
QGeoPositionInfo interpolateTrackPoint(const QGeoPositionInfo& previous, const QGeoPositionInfo& next,
                                       const QDateTime& time);

// Metres from a to b: a's ground speed times the time between them when a carries one,
// otherwise the great-circle distance (0 when either coordinate is invalid).
double segmentDistance(const QGeoPositionInfo& a, const QGeoPositionInfo& b);

// Positions with running distances and bearing -1. A point less than minimumSegmentMetres
// from the previous kept one is left out, but its length still counts in the running
// distance; the first point is always kept, at distance 0.
std::vector<GeoPosition> prunePositions(const TrackPoints& points);

// The mean of value(element) over the element at index and up to two neighbours on each
// side (fewer at the ends). Always reads the input list, never results already computed.
template <typename T, typename ValueFunction>
double windowMean(const std::vector<T>& list, std::size_t index, ValueFunction value)
{
    const std::size_t first = index - std::min<std::size_t>(index, 2);
    const std::size_t end = index + std::min<std::size_t>(list.size() - index, 3);
    double sum = 0.0;
    for (std::size_t i = first; i < end; ++i)
        sum += value(list[i]);
    return sum / double(end - first);
}

// Each position with its altitude replaced by the window mean of the altitudes. A
// coordinate without an altitude counts as 0 m.
std::vector<GeoPosition> smoothAltitudes(const std::vector<GeoPosition>& positions);

// One entry per step between positions that moves forward, carrying the slope up to the next
// position, and a closing entry at the last position. Fewer than two positions give none.
std::vector<ProfileEntry> buildProfileEntries(const std::vector<GeoPosition>& positions);

// Slopes clamped to [minimumSlopePercent, maximumSlopePercent] and window-averaged, then the
// altitudes derived again from the first altitude along the new slopes.
std::vector<ProfileEntry> smoothSlopes(const std::vector<ProfileEntry>& entries);

// The frame-to-distance mapping of a video at frameRate frames per second that starts at the
// first point's time. A point without a time, or whose frame does not lie after the last
// used point's frame, is left out of the mapping and the next point is measured from the
// last used one. Empty when the frame rate is not above 0, the first point has no time, no
// point moves forward, or a frame number would not fit in 32 bits.
std::vector<DistanceMappingEntry> buildDistanceMapping(double frameRate, const TrackPoints& points);

// Builds the whole route: resampled, pruned positions with smoothed altitudes, the smoothed
// slope profile (kind 1), one "Complete Distance" course, the mapping of the first video (a
// frame rate of 0 when there is none) over the points as given, and the surface sections
// (none keeps the route's default section). Returns the empty route, with a warning in the
// importer's log, when the track is unusable or has no points; a route without a usable
// mapping comes back invalid, also with a warning.
RealLifeVideo buildRealLifeVideo(const RideInformation& information, const TrackPoints& trackPoints,
                                 const std::vector<RoadSurfaceSection>& surfaceSections,
                                 const std::vector<VideoInformation>& videoInformations);
// The same for points whose ground speeds lie beside them; their attributes are not read.
RealLifeVideo buildRealLifeVideo(const RideInformation& information, const TrackPoints& trackPoints,
                                 const GroundSpeeds& groundSpeeds,
                                 const std::vector<RoadSurfaceSection>& surfaceSections,
                                 const std::vector<VideoInformation>& videoInformations);

} // namespace velorin::importer::track

/*
 * Builds routes, answers questions about a distance along them, and changes the rider's flags and
 * courses. A route's fixed part is filled in while it is built, whereas flags and courses live in
 * riderState and change only through its update(), which every handle of the same data sees.
 * Distance lookups for video go through clampedToRoute(), then mappingEntryAt(), and from there to
 * a frame or a scale. The course list must be sorted again after every insertion; removals keep
 * the order. Equality and ordering use different keys, so they do not agree on which routes are
 * the same.
 */
#include "model/reallifevideo.h"

#include <algorithm>
#include <array>
#include <limits>

using velorin::model::Course;

namespace {

// The index is the RideType value, so the order must follow that enum: index 3 is Rouvy. A new
// type needs its name at the matching place and a larger array size.
constexpr std::array<const char*, 6> rideTypeNames = {
    "", "Tacx", "Cycleops Virtual Training", "Rouvy", "GPX", "Velo Rin Web",
};

void sortCourses(std::vector<Course>& courses)
{
    // Stable, so courses that compare equivalent keep the order they were added in.
    std::stable_sort(courses.begin(), courses.end());
}

// Copies the three flags and leaves the courses alone, which lets withInformation() replace the
// flags without losing the course list.
void takeFlags(RouteRiderState& state, const RideInformation& information)
{
    state.isFavorite = information.isFavorite;
    state.alreadyCompleted = information.alreadyCompleted;
    state.scheduled = information.scheduled;
}

} // namespace

QString rideTypeName(int rideType)
{
    // The negative test has to come before the cast to an unsigned index, where -1 would become a
    // huge number.
    if (rideType < 0 || rideType >= static_cast<int>(rideTypeNames.size()))
        return QString();
    return QString::fromLatin1(rideTypeNames[static_cast<std::size_t>(rideType)]);
}

int rideTypeFromName(const QString& name)
{
    // The comparison is exact and case-sensitive: "GPX" gives 4, while "gpx" matches nothing and
    // falls through to 0.
    for (std::size_t i = 0; i < rideTypeNames.size(); ++i) {
        if (name == QLatin1String(rideTypeNames[i]))
            return static_cast<int>(i);
    }
    return 0;
}

RideInformation::RideInformation(QString sourceFile, QString name, QString description, int rideType)
    : sourceFile(std::move(sourceFile)), name(std::move(name)), description(std::move(description)),
      rideType(rideType)
{
}

RideInformation::RideInformation(int id, QString sourceFile, QString name, QString description, QString country,
                                 QDate releaseDate, QUrl imageUrl, int difficulty, int estimatedRideTimeSeconds,
                                 bool isFavorite, int popularity, float rating, bool alreadyCompleted,
                                 bool scheduled, int rideType, QUrl demoVideoUrl, bool isFreeRide, bool isLoop,
                                 int bikeKind, double maxSpeed)
    : id(id), sourceFile(std::move(sourceFile)), imageUrl(std::move(imageUrl)), name(std::move(name)),
      description(std::move(description)), country(std::move(country)), releaseDate(releaseDate),
      difficulty(difficulty), estimatedRideTimeSeconds(estimatedRideTimeSeconds), isFavorite(isFavorite),
      popularity(popularity), rating(rating), alreadyCompleted(alreadyCompleted), scheduled(scheduled),
      rideType(rideType), demoVideoUrl(std::move(demoVideoUrl)), isFreeRide(isFreeRide), isLoop(isLoop),
      bikeKind(bikeKind), maxSpeed(maxSpeed)
{
}

// A new route starts with one asphalt section at distance 0, so a route built without surface data
// still has a section to look up.
RealLifeVideoData::RealLifeVideoData()
    : roadSurfaceSections{RoadSurfaceSection(0.0, velorin::model::RoadSurface::ASPHALT,
                                             velorin::model::rollingResistanceFor(0, velorin::model::RoadSurface::ASPHALT),
                                             velorin::model::maxSpeedForSurface(velorin::model::RoadSurface::ASPHALT))}
{
}

RealLifeVideo::RealLifeVideo() : m_data(std::make_shared<RealLifeVideoData>()) {}

RealLifeVideo::RealLifeVideo(std::shared_ptr<RealLifeVideoData> data) : m_data(std::move(data)) {}

RealLifeVideo::RealLifeVideo(const RideInformation& information, std::vector<VideoInformation> videoInformations,
                             std::vector<Course> courses, std::vector<DistanceMappingEntry> distanceMapping,
                             const Profile& profile, std::vector<velorin::model::PointOfInterest> pointsOfInterest,
                             std::vector<GeoPosition> track, std::vector<RoadSurfaceSection> roadSurfaceSections)
    : RealLifeVideo()
{
    m_data->information = information;
    m_data->videoInformations = std::move(videoInformations);
    m_data->distanceMapping = DistanceMapping(std::move(distanceMapping));
    m_data->profile = profile;
    m_data->pointsOfInterest = std::move(pointsOfInterest);
    m_data->track = DistanceIndexedList<GeoPosition>(std::move(track));
    // An empty list means no surface data, and the asphalt section from RealLifeVideoData stays in
    // place.
    if (!roadSurfaceSections.empty())
        m_data->roadSurfaceSections = std::move(roadSurfaceSections);
    // The state is completed before it is stored: flags from the catalogue part, then the courses,
    // sorted here because the caller may pass them in any order.
    RouteRiderState state;
    takeFlags(state, information);
    state.courses = std::move(courses);
    sortCourses(state.courses);
    m_data->riderState = PublishedValue<RouteRiderState>(std::move(state));
}

RealLifeVideo RealLifeVideo::withInformation(const RideInformation& information) const
{
    auto data = std::make_shared<RealLifeVideoData>(*m_data);
    data->information = information;
    // The information carries flags but no courses, so the new route takes over the flags given
    // here and keeps the courses this one had when it was copied.
    data->riderState.update([&information](RouteRiderState& state) { takeFlags(state, information); });
    return RealLifeVideo(std::move(data));
}

RealLifeVideo RealLifeVideo::withTrack(std::vector<GeoPosition> track,
                                       std::vector<RoadSurfaceSection> roadSurfaceSections) const
{
    auto data = std::make_shared<RealLifeVideoData>(*m_data);
    data->track = DistanceIndexedList<GeoPosition>(std::move(track));
    // An empty list here keeps the sections the route already has, which need not be the asphalt
    // default.
    if (!roadSurfaceSections.empty())
        data->roadSurfaceSections = std::move(roadSurfaceSections);
    return RealLifeVideo(std::move(data));
}

RealLifeVideo RealLifeVideo::withVideoInformations(std::vector<VideoInformation> videoInformations) const
{
    auto data = std::make_shared<RealLifeVideoData>(*m_data);
    data->videoInformations = std::move(videoInformations);
    return RealLifeVideo(std::move(data));
}

RideInformation RealLifeVideo::information() const
{
    RideInformation information = m_data->information;
    // One snapshot serves all three flags, so they belong to the same moment even if another
    // thread changes the route in between. They overwrite the values stored when the route was
    // built.
    const auto state = riderState();
    information.isFavorite = state->isFavorite;
    information.alreadyCompleted = state->alreadyCompleted;
    information.scheduled = state->scheduled;
    return information;
}

bool RealLifeVideo::isValid() const
{
    // A name that was set counts even when it is empty; only a never-set name does not.
    return !m_data->information.name.isNull() && !m_data->videoInformations.empty()
        && !m_data->distanceMapping.isEmpty();
}

bool RealLifeVideo::has4kVideo() const
{
    return std::any_of(m_data->videoInformations.begin(), m_data->videoInformations.end(),
                       [](const VideoInformation& video) { return video.resolution() > 3839; });
}

VideoInformation RealLifeVideo::videoInformationFor(int videoFileId) const
{
    // The first video with the id wins if several share it.
    for (const auto& video : m_data->videoInformations) {
        if (video.videoFileId() == videoFileId)
            return video;
    }
    return VideoInformation();
}

GeoPosition RealLifeVideo::geoPositionAt(double distance) const
{
    const auto& track = m_data->track;
    if (track.isEmpty()) {
        // Shared, not built anew: the simulation asks at every step.
        static const GeoPosition nowhere;
        return nowhere;
    }
    const auto e = track.entryAt(distance);
    // Interpolation needs two neighbouring points. At the last one there is no next, so that point
    // is returned unchanged, and a track of a single point gives it for every distance.
    const auto next = e + 1;
    if (next == track.end())
        return *e;

    // A point without a bearing of its own gets the direction towards its successor, so the
    // interpolation has a heading to start from.
    double bearingA = e->bearing();
    if (bearingA == GeoPosition::noBearing)
        bearingA = e->coordinate().azimuthTo(next->coordinate());
    // The far end's bearing is worked out only when a further point follows it. If next is the
    // last point, noBearing is handed to the interpolation.
    double bearingB = GeoPosition::noBearing;
    const auto afterNext = next + 1;
    if (afterNext != track.end()) {
        bearingB = next->bearing();
        if (bearingB == GeoPosition::noBearing)
            bearingB = next->coordinate().azimuthTo(afterNext->coordinate());
    }
    return GeoPosition::interpolate(*e, *next, distance, bearingA, bearingB);
}

DistanceMappingEntry RealLifeVideo::mappingEntryAt(double distance) const
{
    const auto& mapping = m_data->distanceMapping;
    if (mapping.isEmpty())
        return DistanceMappingEntry(0.0, 0, 0.0);
    return *mapping.entryAt(distance);
}

double RealLifeVideo::clampedToRoute(double distance) const
{
    // A distance that is not a number fails both comparisons and comes back unchanged, so callers
    // have to cope with it; frameForDistance() does so in its later checks.
    const double total = totalDistance();
    if (distance > total)
        return total;
    if (distance < 0.0)
        return 0.0;
    return distance;
}

std::int64_t RealLifeVideo::frameForDistance(double distance) const
{
    const double d = clampedToRoute(distance);
    const DistanceMappingEntry e = mappingEntryAt(d);
    // Written as a negation so that a scale that is not a number is caught along with zero and
    // negative ones. Without a usable scale the entry's own frame is the answer, and nothing is
    // divided by zero.
    if (!(e.metresPerFrame > 0.0))
        return e.frame;
    // Counts on from the entry's frame: with an entry at 100 m, frame 500 and 0.25 m per frame,
    // 110 m gives 10 / 0.25 + 500 = 540. The negated test below turns negative results and those
    // that are not a number into frame 0.
    double f = (d - e.distance) / e.metresPerFrame + e.frame;
    if (!(f > 0.0))
        f = 0.0;
    // A damaged mapping (a few metres at 1e-300 m per frame) gives a frame no integer can
    // hold; converting it would be undefined and in practice a negative frame.
    constexpr double beyondAnyFrame = 9223372036854775808.0; // 2^63
    // The largest 64-bit integer, 2^63 - 1, has no exact double, so the test is against 2^63 and
    // includes equality. Below it the cast is defined and drops the fraction: 540.8 becomes 540.
    if (f >= beyondAnyFrame)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(f);
}

double RealLifeVideo::metresPerFrameAt(double distance) const
{
    return mappingEntryAt(clampedToRoute(distance)).metresPerFrame;
}

void RealLifeVideo::setAlreadyCompleted(bool completed)
{
    m_data->riderState.update([completed](RouteRiderState& state) { state.alreadyCompleted = completed; });
}

void RealLifeVideo::setFavorite(bool favorite)
{
    m_data->riderState.update([favorite](RouteRiderState& state) { state.isFavorite = favorite; });
}

void RealLifeVideo::setScheduled(bool scheduled)
{
    m_data->riderState.update([scheduled](RouteRiderState& state) { state.scheduled = scheduled; });
}

void RealLifeVideo::addCourse(const Course& course)
{
    m_data->riderState.update([&course](RouteRiderState& state) {
        // Appending before the stable sort puts the new course behind those it ties with.
        // Duplicates are not looked for; a caller that wants none can ask hasCourse() first.
        state.courses.push_back(course);
        sortCourses(state.courses);
    });
}

void RealLifeVideo::removeCourse(const Course& course)
{
    m_data->riderState.update([&course](RouteRiderState& state) {
        auto& courses = state.courses;
        // Removes only the first equal course, so one added twice remains once. A course that is
        // not in the list changes nothing.
        const auto found = std::find(courses.begin(), courses.end(), course);
        if (found != courses.end())
            courses.erase(found);
    });
}

void RealLifeVideo::setResumeCourse(const Course& course)
{
    // Removing the old resume courses and adding the new one happen in a single update, so a
    // reader sees either the former list or the finished one, never the gap between.
    m_data->riderState.update([&course](RouteRiderState& state) {
        std::erase_if(state.courses, [](const Course& c) { return c.type() == Course::ResumeUnfinishedRide; });
        state.courses.push_back(course);
        sortCourses(state.courses);
    });
}

void RealLifeVideo::removeResumeCourses()
{
    m_data->riderState.update([](RouteRiderState& state) {
        std::erase_if(state.courses, [](const Course& c) { return c.type() == Course::ResumeUnfinishedRide; });
    });
}

void RealLifeVideo::setWebCustomCourses(const std::vector<Course>& webCourses)
{
    m_data->riderState.update([&webCourses](RouteRiderState& state) {
        auto& courses = state.courses;
        // The old web courses go first, so those no longer in the new list disappear, while
        // courses of other types stay.
        std::erase_if(courses, [](const Course& c) { return c.type() == Course::WebCustom; });
        for (const auto& course : webCourses) {
            // The search covers what this loop has already added, so a course listed twice in
            // webCourses is taken once, as is one equal to a course that stayed.
            if (std::find(courses.begin(), courses.end(), course) == courses.end())
                courses.push_back(course);
        }
        sortCourses(courses);
    });
}

QUrl RealLifeVideo::localVideoLocation() const
{
    // The empty test also guards front(), which is undefined on an empty vector.
    if (isWebRide() || m_data->videoInformations.empty())
        return {};
    return m_data->videoInformations.front().url();
}

bool RealLifeVideo::hasCourse(const Course& course) const
{
    // The snapshot is held in a variable because both iterators must come from one list; two
    // separate loads could return different lists if a change fell between them.
    const auto state = riderState();
    return std::find(state->courses.begin(), state->courses.end(), course) != state->courses.end();
}

bool operator==(const RealLifeVideo& a, const RealLifeVideo& b)
{
    // This comes before the test for shared data, so an invalid route is not even equal to itself,
    // and a search for one in a list finds nothing.
    if (!a.isValid() || !b.isValid())
        return false;
    if (a.m_data == b.m_data)
        return true;
    const auto& x = a.m_data->information;
    const auto& y = b.m_data->information;
    // The catalogue holds rides of one name and no description (a climb filmed from both
    // sides): its own ids tell them apart, and two different ones are never the same ride.
    if (x.rideType == RideTypeWeb && y.rideType == RideTypeWeb && x.id != y.id)
        return false;
    // Local route files often share a title (a tracker names every export after the time of
    // day), and two folders may hold files of one name: the file and its video's place tell
    // them apart. A catalogue ride keeps its id when its control file is replaced, so its
    // file takes no part.
    if (x.rideType != RideTypeWeb
        && (x.sourceFile != y.sourceFile || a.localVideoLocation() != b.localVideoLocation()))
        return false;
    // Web rides with the same id still have to agree here, so a catalogue ride whose name or
    // description was changed no longer equals its earlier form.
    return x.name == y.name && x.description == y.description && x.rideType == y.rideType;
}

bool operator<(const RealLifeVideo& a, const RealLifeVideo& b)
{
    // Names that differ only in case tie, though operator== tells them apart. An ordered set or
    // map keyed by routes would therefore keep just one of them.
    return a.m_data->information.name.toLower() < b.m_data->information.name.toLower();
}

#include "moc_reallifevideo.cpp"

#pragma once

#include "model/course.h"
#include "model/cyclingphysics.h"
#include "model/geoposition.h"
#include "model/pointofinterest.h"
#include "model/profile.h"
#include "model/publishedvalue.h"
#include "model/videoinformation.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

// Where a route came from.
enum RideType {
    RideTypeControlFileOnly = 0,
    RideTypeTacx = 1,
    RideTypeVirtualTraining = 2,
    RideTypeRouvy = 3,
    RideTypeGpx = 4,
    RideTypeWeb = 5,
};

// The ride-type table's names; an unknown value has the empty name, an unknown name is type 0.
QString rideTypeName(int rideType);
int rideTypeFromName(const QString& name);

// The catalogue part of a route.
struct RideInformation {
    RideInformation() = default;
    RideInformation(QString sourceFile, QString name, QString description, int rideType);
    RideInformation(int id, QString sourceFile, QString name, QString description, QString country,
                    QDate releaseDate, QUrl imageUrl, int difficulty, int estimatedRideTimeSeconds,
                    bool isFavorite, int popularity, float rating, bool alreadyCompleted, bool scheduled,
                    int rideType, QUrl demoVideoUrl, bool isFreeRide, bool isLoop, int bikeKind,
                    double maxSpeed);

    std::int32_t id = 0;                // 0 for a route read from a local file
    QString sourceFile;                 // the route file's name, or the web ride's control-file URL
    QUrl imageUrl;
    QString name;
    QString description;
    QString country;
    QDate releaseDate;
    std::int32_t difficulty = 0;
    std::int32_t estimatedRideTimeSeconds = 0;
    bool isFavorite = false;
    std::int32_t popularity = 0;
    float rating = 0.0f;
    bool alreadyCompleted = false;
    bool scheduled = false;
    std::int32_t rideType = 0;
    QUrl demoVideoUrl;
    bool isFreeRide = false;
    bool isLoop = false;
    std::int32_t bikeKind = 0;          // 0 road, 1 mountain, 2 gravel
    double maxSpeed = 25.0;             // m/s, the pacers' and estimates' speed limit
};

// What the rider changes on a route once it is built.
struct RouteRiderState {
    bool isFavorite = false;
    bool alreadyCompleted = false;
    bool scheduled = false;
    std::vector<velorin::model::Course> courses; // sorted
};

// Everything a route holds. Built once; afterwards only the rider's state changes, and each
// change replaces that state whole, so a reader on another thread never sees one half made.
// (The lookup cursors move too, but each thread has its own.)
struct RealLifeVideoData {
    RealLifeVideoData();

    // The rider flags in here are the ones the route was built with; riderState has them now.
    RideInformation information;
    Profile profile;
    DistanceMapping distanceMapping;
    DistanceIndexedList<GeoPosition> track;
    std::vector<VideoInformation> videoInformations;
    std::vector<velorin::model::PointOfInterest> pointsOfInterest;
    std::vector<RoadSurfaceSection> roadSurfaceSections;
    PublishedValue<RouteRiderState> riderState;
};

// The program's route: a cheap handle whose copies share one data object. The flags and the
// course list change for every copy at once; the with… operations build a separate route
// that shares nothing with this one. Any thread may read a route while another changes it.
class RealLifeVideo {
    Q_GADGET
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QUrl imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(double totalDistance READ totalDistance CONSTANT)
    Q_PROPERTY(int estimatedRideTimeSeconds READ estimatedRideTimeSeconds CONSTANT)
    Q_PROPERTY(int difficulty READ difficulty CONSTANT)
    Q_PROPERTY(float rating READ rating CONSTANT)
    Q_PROPERTY(int popularity READ popularity CONSTANT)
    Q_PROPERTY(bool isFavorite READ isFavorite CONSTANT)
    Q_PROPERTY(bool isWebRide READ isWebRide CONSTANT)
    Q_PROPERTY(bool isFreeRide READ isFreeRide CONSTANT)
    Q_PROPERTY(bool isLoop READ isLoop CONSTANT)
    Q_PROPERTY(bool alreadyCompleted READ alreadyCompleted CONSTANT)
    Q_PROPERTY(bool scheduled READ scheduled CONSTANT)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(bool has4kVideo READ has4kVideo CONSTANT)

public:
    RealLifeVideo();
    RealLifeVideo(const RideInformation& information, std::vector<VideoInformation> videoInformations,
                  std::vector<velorin::model::Course> courses, std::vector<DistanceMappingEntry> distanceMapping,
                  const Profile& profile, std::vector<velorin::model::PointOfInterest> pointsOfInterest,
                  std::vector<GeoPosition> track, std::vector<RoadSurfaceSection> roadSurfaceSections);

    RealLifeVideo withInformation(const RideInformation& information) const;
    RealLifeVideo withTrack(std::vector<GeoPosition> track, std::vector<RoadSurfaceSection> roadSurfaceSections) const;
    RealLifeVideo withVideoInformations(std::vector<VideoInformation> videoInformations) const;

    int id() const { return m_data->information.id; }
    QString name() const { return m_data->information.name; }
    QString description() const { return m_data->information.description; }
    QString country() const { return m_data->information.country; }
    QUrl imageUrl() const { return m_data->information.imageUrl; }
    double totalDistance() const { return m_data->profile.totalDistance(); }
    int estimatedRideTimeSeconds() const { return m_data->information.estimatedRideTimeSeconds; }
    int difficulty() const { return m_data->information.difficulty; }
    float rating() const { return m_data->information.rating; }
    int popularity() const { return m_data->information.popularity; }
    bool isFavorite() const { return riderState()->isFavorite; }
    bool isWebRide() const { return m_data->information.rideType == RideTypeWeb; }
    bool isFreeRide() const { return m_data->information.isFreeRide; }
    bool isLoop() const { return m_data->information.isLoop; }
    bool alreadyCompleted() const { return riderState()->alreadyCompleted; }
    bool scheduled() const { return riderState()->scheduled; }
    bool isValid() const;
    bool has4kVideo() const;

    // With the rider flags as they are now.
    RideInformation information() const;
    QString sourceFile() const { return m_data->information.sourceFile; }
    QDate releaseDate() const { return m_data->information.releaseDate; }
    int rideType() const { return m_data->information.rideType; }
    QUrl demoVideoUrl() const { return m_data->information.demoVideoUrl; }
    int bikeKind() const { return m_data->information.bikeKind; }
    double maxSpeed() const { return m_data->information.maxSpeed; }
    int difficultyLevel() const { return difficultyLevelForScore(difficulty()); }

    const Profile& profile() const { return m_data->profile; }
    int profileKind() const { return m_data->profile.kind(); }
    const DistanceMapping& distanceMapping() const { return m_data->distanceMapping; }
    const DistanceIndexedList<GeoPosition>& track() const { return m_data->track; }
    const std::vector<VideoInformation>& videoInformations() const { return m_data->videoInformations; }
    // Where a local route's video lies. The readers keep only the route file's name, which
    // files in two folders may share; the video beside each file is in a place of its own.
    // Empty for a web ride, whose id tells it apart.
    QUrl localVideoLocation() const;
    // The list as it is now: later changes to the route's courses do not reach this copy.
    std::vector<velorin::model::Course> courses() const { return riderState()->courses; }
    const std::vector<velorin::model::PointOfInterest>& pointsOfInterest() const { return m_data->pointsOfInterest; }
    const std::vector<RoadSurfaceSection>& roadSurfaceSections() const { return m_data->roadSurfaceSections; }
    // A default record, which is not valid, when no video has the id.
    VideoInformation videoInformationFor(int videoFileId) const;

    double altitudeAt(double distance) const { return m_data->profile.altitudeAt(distance); }
    double slopeAt(double distance) const { return m_data->profile.slopeAt(distance); }
    GeoPosition geoPositionAt(double distance) const;
    // All fields 0 when the route has no mapping.
    DistanceMappingEntry mappingEntryAt(double distance) const;
    std::int64_t frameForDistance(double distance) const;
    double metresPerFrameAt(double distance) const;

    // Every copy of this route sees these changes at once.
    void setAlreadyCompleted(bool completed);
    void setFavorite(bool favorite);
    void setScheduled(bool scheduled);
    void addCourse(const velorin::model::Course& course);
    void removeCourse(const velorin::model::Course& course);
    void setResumeCourse(const velorin::model::Course& course);
    void removeResumeCourses();
    void setWebCustomCourses(const std::vector<velorin::model::Course>& courses);
    bool hasCourse(const velorin::model::Course& course) const;

    // Only valid routes are equal: handles of one data object, or separate routes of one name,
    // description and ride type; two web rides of different ids never are.
    friend bool operator==(const RealLifeVideo& a, const RealLifeVideo& b);
    // A handle of the very data object the other one holds, where equality also takes a route
    // built anew (a catalogue loaded again) for the same: an answer about one copy of a route
    // says nothing of another, whose marks and courses may differ.
    bool sharesDataWith(const RealLifeVideo& other) const { return m_data == other.m_data; }
    friend bool operator!=(const RealLifeVideo& a, const RealLifeVideo& b) { return !(a == b); }
    // By lower-cased name, code unit by code unit.
    friend bool operator<(const RealLifeVideo& a, const RealLifeVideo& b);

private:
    explicit RealLifeVideo(std::shared_ptr<RealLifeVideoData> data);
    double clampedToRoute(double distance) const;
    std::shared_ptr<const RouteRiderState> riderState() const { return m_data->riderState.load(); }

    std::shared_ptr<RealLifeVideoData> m_data;
};

using RealLifeVideoList = std::vector<RealLifeVideo>;

Q_DECLARE_METATYPE(RealLifeVideo)
Q_DECLARE_METATYPE(RealLifeVideoList)

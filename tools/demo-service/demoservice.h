#pragma once

#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeoauthserver.h"
#include "tools/demo-service/demotraining.h"
#include "tools/demo-service/demovideos.h"

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velorin::importer {
class VlrtFileParser;
}

namespace velorin::demo {

class HostileAnswers;

// A stand-in for the maker's web service, the map-tile service and Google's sign-in on
// 127.0.0.1, for running the program without the real hosts: one demo rider who may keep a
// few rides for riding offline, a catalogue of nearly twenty demo rides (several countries,
// road, gravel and mountain routes of every difficulty, short and long, loops, each with a
// generated video, six short ones of the kinds a newcomer meets), logs accepted and dropped
// (log lines and errors, the rider's log files put at the upload links it hands out, and
// the note to support),
// the rides' descriptions and courses, generated map tiles of any style;
// anything else is answered 404. It also stands in for the static image host: the
// catalogue's route pictures (in their "/Images/lowres/" and "/Images/thumb/" forms) and the
// flags of its countries are pictures it draws itself.
// It lists itself as the one server of the video settings test, and serves that test's
// download and a small generated video for its decoding part (made with the ffmpeg command on
// first request; without ffmpeg the decoding part reports that the file could not be fetched).
// The consent page agrees at once and sends the browser back to the program's loopback
// listener with a code and the state it was given; the token endpoint trades any code for an
// id token of the demo rider issued for the client that asks.
class DemoService : public QObject {
    Q_OBJECT
public:
    static constexpr int riderId = 1001;
    // The first ride of the catalogue.
    static constexpr int rideId = 1;
    static constexpr char riderEmail[] = "demo.rider@velorinox.invalid";
    // The name the demo rider goes by on every page and board.
    static constexpr char riderName[] = "Demo Rider";
    // The FTP the service reports for the demo rider, in watts.
    static constexpr int riderFtp = 200;
    static constexpr char riderSubject[] = "velorinox-demo-rider";
    static constexpr char authorizationPath[] = "/o/oauth2/v2/auth";
    static constexpr char tokenPath[] = "/token";
    // The demo rider's Google picture, which the id token names.
    static constexpr char riderPicturePath[] = "/avatars/demo-rider.png";
    static constexpr char storePath[] = "/store/";
    // The download regions the demo service's test servers stand for: it is the server of both.
    static constexpr int downloadTestRegion = 1;
    static constexpr int secondDownloadTestRegion = 2;
    // The size of the speed test's download: enough for a measurable speed on a loopback.
    static constexpr int speedTestBytes = 8 * 1024 * 1024;
    // Where the upload links for the rider's log files point.
    static constexpr char logBucketPath[] = "/logs/";

    // An empty key seals the demo rides' control files with the build's own key, which the
    // program opens them with; tests hand in a key of their own.
    explicit DemoService(QByteArray controlFileKey = {}, QObject* parent = nullptr);
    ~DemoService() override;

    // From now on every answer carries values at their edges (HostileAnswers), the same ones
    // for the same seed, but for what the sign-in needs to let the rider in: the Google token
    // exchange whole (its id token is checked before any page opens), and of the account the
    // rider's id, the service's token, the account's being enabled and the address check.
    void setHostile(quint32 seed);
    bool isHostile() const { return m_hostile != nullptr; }
    // The method and path of every request the service has a route of its own for; its fallback
    // answers the others (custom courses, recorded rides, uploads, videos, map tiles).
    QList<QPair<QByteArray, QString>> routes() const { return m_server.routes(); }

    // False when there is no key to seal the control files with (a build without one): the
    // program could not read the demo rides, and its import reports failed downloads.
    bool canSealControlFile() const;

    // Port 0 picks a free one; false when the port cannot be had.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.port(); }
    // "http://127.0.0.1:<port>", the value for VELORINOX_API_URL.
    QUrl baseUrl() const { return m_server.url(QString()); }
    QUrl authorizationUrl() const { return m_oauth.authorizeUrl(); }
    QUrl tokenUrl() const { return m_oauth.tokenUrl(); }

    // The catalogue the ride search answers.
    QJsonArray catalogue() const;
    // A demo ride's route as the program builds it from the control file the service serves;
    // the invalid route for a ride the catalogue does not have. Every figure the service
    // states of a ride (its length and climb, its ride-time estimate, a rider's time and Rings
    // on it) is worked out from this route, so that no two pages can show two figures.
    static RealLifeVideo route(int rideId);
    // The ride time the catalogue states for a demo ride's route: what a rider the service
    // knows nothing of takes (the estimate's weights and power for a rider without an FTP); 0
    // for a ride the catalogue does not have.
    static int estimatedRideTime(int rideId);
    // The whole seconds the demo rider takes for a stretch of a route at a steady power.
    static int riderSeconds(const RealLifeVideo& route, const model::Course& stretch, double watts);
    // The demo rider's weight, and the bike's, as the service has them.
    static constexpr double riderWeight = 72.0;
    static constexpr double riderBikeWeight = 9.0;
    // A demo ride's control file as the service stores it, sealed; empty without a key or
    // for a ride that is not in the catalogue.
    QByteArray sealedControlFile(int rideId) const;
    // The plain body of a demo ride's control file: a track of a point every 50 m with the
    // ride's length and climb (a loop ends where it starts); empty for an unknown ride.
    static QByteArray controlFileBody(int rideId);
    // The demo rider's picture (PNG), drawn.
    static QByteArray riderPicture();
    // A route's picture (JPEG) and a country's flag (PNG), drawn from the id and the name.
    static QByteArray ridePicture(int rideId);
    static QByteArray flagPicture(const QString& country);
    // The long description the description archive carries for a ride of the catalogue.
    static QString rideDescription(const QJsonObject& ride);
    // The description archive: one JSON entry with every catalogue ride's description.
    QByteArray descriptionArchive() const;
    // The update feed of this platform's builds, offering the running version.
    static QByteArray updateFeed();
    // Every demo ride's sealed control file in one zip archive, each under its file name;
    // empty without a key to seal them with.
    QByteArray controlFileArchive() const;
    // The video settings test's server list: this service, for each region.
    QByteArray downloadTestServers() const;
    // The decoding test's video, made once; empty when the ffmpeg command failed.
    QByteArray decodingTestVideo();

    // The rider's custom courses of a ride as the service lists them: one public course
    // every ride has, then the ones the rider saved (kept across restarts in the
    // state file, when there is one).
    QJsonArray customCourses(int rideId) const;
    // The recorded rides of a ride or of one of its custom courses, as the service lists
    // them for racing: a few riders, the demo rider among them; empty for an unknown one.
    QJsonArray recordedActivities(const QString& path) const;

    // The home page and the challenges: the rider's feed (recent rides with their rings, the
    // live challenge, news with an announcement of the first ride, level and explorer), the
    // one news post that reads as an article, the challenge list and the live challenge with
    // its rides and boards. An empty object for a post or challenge there is none of. The
    // rider's figures in them (Rings, level, this week, rides completed, a challenge's rides
    // done and the rider's rows on its boards) are counted from the rider's rides, the ones
    // the rider uploaded among them, as the service counts them.
    static constexpr char articleSlug[] = "spring-news";
    static constexpr int liveChallengeId = 12;
    // The upcoming and the past challenge, whose pages open too.
    static constexpr int upcomingChallengeId = 15;
    static constexpr int pastChallengeId = 9;
    QJsonObject homeFeed() const;
    QJsonObject post(const QString& slug) const;
    QJsonObject challengeList() const;
    QJsonObject challenge(int challengeId) const;
    // The rider's training, the plan catalogue and the plans, as the training routes answer.
    DemoTraining& training() { return m_training; }
    // A challenge's logo (PNG) and where the service keeps it.
    static QByteArray challengeLogo(int challengeId);
    QString challengeLogoUrl(int challengeId) const;
    // Where the service keeps a demo ride's photo.
    QString ridePictureUrl(int rideId) const;
    // The rides' videos, one per ride, which makeDemoVideos makes into a folder; the service
    // serves them from there (with ranges, and the SHA-1 list of their 1 MiB segments) once
    // it knows the folder, and tells the program where a video file streams from.
    static std::vector<DemoVideo> videos();
    void setVideoFolder(const QString& folder);
    static constexpr char videoPath[] = "/videos/";
    static constexpr char hashFileSuffix[] = ".sha1.json";
    static constexpr qsizetype videoSegmentBytes = 1024 * 1024;
    // The document of a video's segment hashes.
    static QByteArray segmentHashes(const QByteArray& video);
    // The points of interest the service lists for a ride; empty for most rides.
    static QJsonArray pointsOfInterest(int rideId);
    // The legacy post, its body in HTML as the older news store kept it.
    static constexpr char htmlArticleSlug[] = "group-ride";

    // The demo rider's account as the sign-in answers it: allowed to ride with a fixed power and
    // to keep a few rides for riding offline.
    static QJsonObject demoRiderAccount();
    // A ride the program uploaded: the figures it sent, then its FIT file. The figures of a
    // ride the rider discarded come without a plan's session and no file follows them: they
    // are the ride's feedback (its rating and heart), not a ride of the rider's.
    struct UploadedRide {
        int activityId = 0;
        QJsonObject metaData;
        QByteArray fit;

        bool hasFile() const { return !fit.isEmpty(); }
        bool isFeedback() const { return !hasFile() && metaData.value(QStringLiteral("trainingSessionID")).toInt() <= 0; }
    };
    QList<UploadedRide> uploads() const { return m_uploads; }
    const UploadedRide* uploadedRide(int activityId) const;
    // The demo rider's rides of a ride uploaded with their file, as the recorded
    // rides list them.
    QJsonArray uploadedActivities(int rideId) const;

    // Keeps what the rider did (the rides uploaded with their files, the courses saved, the
    // rides kept for riding offline, the hearts and scheduled rides, the training, the settings
    // sent; the totals, this week,
    // the routes completed and the challenges are counted from those) in this file across the
    // service's restarts: reads it now, before any request, and writes it anew, whole, after
    // each change. A file it cannot read is set aside beside it and the service starts as
    // new. The line says what it found, for the service's log.
    QString keepStateIn(const QString& file);
    // The version of the kept file's form; a file of another is set aside as unknown.
    static constexpr int stateVersion = 1;

    // One of the demo rider's rides as the service keeps it.
    struct RiderActivity {
        int recordId = 0;
        int rideId = 0;
        int customCourseId = 0;
        // The ride's start in the rider's local time.
        QDateTime start;
        int seconds = 0;
        double startDistance = 0.0;   // m
        double endDistance = 0.0;     // m
        double ascent = 0.0;          // m
        double descent = 0.0;         // m
        int avgPower = 0;
        int avgHeartRate = 0;
        double weight = 0.0;          // kg
        // Ridden from the start of the route to its end.
        bool wholeRoute = false;
        // The service counts Rings for it (not for a ride another program recorded).
        bool countsRings = true;
        int trainingSessionId = 0;
        int workoutSeconds = 0;
    };
    // The rider's rides, newest first: those the program uploaded whose file has come, then
    // the ones from before; alsoActivityId adds that upload whose file is still to come.
    QList<RiderActivity> riderActivities(int alsoActivityId = 0) const;
    // The Rings the service gives a ride, unrounded: none for a ride it counts none for.
    static double ringsOf(const RiderActivity& ride);
    // The routes the rider has ridden whole: the catalogue marks them completed.
    QSet<int> completedRides() const;
    // The rider's level as the service works it out from the rides (alsoActivityId as above).
    QJsonObject riderLevel(int alsoActivityId = 0) const;
    // The rider's rides of a route, or of one of its custom courses, as the recorded rides list
    // them.
    QJsonArray riderRecordedActivities(int rideId, int customCourseId) const;
    // What the service says of an uploaded ride once it has its figures: its Rings, their tier
    // and the rider's level; empty for a ride it does not have.
    QJsonObject activityStats(int activityId) const;

signals:
    // One line per answered request for the console: method, path and the answer's status,
    // never the query or a body.
    void requestServed(const QString& line);
    // A ride's FIT file arrived after its figures: the upload is whole.
    void rideUploaded(int activityId);
    // The kept file could not be written; the service tries again at the next change.
    void stateNotSaved(const QString& reason);

private:
    void addRoutes();
    void addPictureRoutes();
    void addDownloadTestRoutes();
    void addHomeRoutes();
    void addUploadRoutes();
    test::HttpReply rideSaveReply(const test::HttpRequestRecord& request);
    // A heart or a bell sent for a ride of the catalogue, kept in the flags given.
    test::HttpReply rideFlagReply(const test::HttpRequestRecord& request, std::map<int, bool>& flags);
    // The FIT file of an uploaded ride; nothing when the request is none.
    std::optional<test::HttpReply> uploadReply(const test::HttpRequestRecord& request);
    // The rider's ride of a route that could be resumed; nothing when the request is none.
    std::optional<test::HttpReply> resumableRideReply(const test::HttpRequestRecord& request) const;
    // An uploaded ride's stats; nothing when the request is none.
    std::optional<test::HttpReply> statsReply(const test::HttpRequestRecord& request) const;
    // The custom-course requests, whose paths carry ids; nothing when the request is none.
    std::optional<test::HttpReply> customCourseReply(const test::HttpRequestRecord& request);
    test::HttpReply tokenReply(const test::HttpRequestRecord& request) const;
    void addVideoRoutes();
    // A video or its hash list; nothing when the request is for neither.
    std::optional<test::HttpReply> videoReply(const test::HttpRequestRecord& request);
    test::HttpReply videoLocationReply(const test::HttpRequestRecord& request);
    QByteArray videoBytes(const QString& fileName);
    // The rider's rides kept for riding offline: added, and removed by their row's id.
    test::HttpReply preDownloadReply(const test::HttpRequestRecord& request);
    std::optional<test::HttpReply> preDownloadRemovalReply(const test::HttpRequestRecord& request);
    // One upload link per file the request lists, in its order.
    test::HttpReply logUploadLinksReply(const test::HttpRequestRecord& request) const;
    std::unique_ptr<importer::VlrtFileParser> makeSealer() const;
    // What keepStateIn keeps, and taken back: false, with nothing taken, for a state of
    // another shape.
    QJsonObject state() const;
    bool restore(const QJsonObject& state);
    // Written before the answer to the change goes out, so a rider is never told of a change
    // the service would forget.
    void saveStateIfChanged();

    QByteArray m_controlFileKey;
    test::FakeHttpServer m_server;
    test::FakeOAuthServer m_oauth;
    // Ride id to the courses the rider saved.
    std::map<int, QJsonArray> m_savedCourses;
    // Above every shared course's id (5000 and the ride's), so no two courses share one.
    int m_nextCourseId = 6001;
    std::optional<QByteArray> m_decodingTestVideo;
    QString m_videoFolder;
    // The videos read so far, by file name: a demo serves the same few again and again.
    std::map<QString, QByteArray> m_videoBytes;
    QJsonArray m_preDownloads;
    int m_nextDownloadId = 701;
    // The rider's training plan, the plan catalogue and the workout library.
    DemoTraining m_training;
    QList<UploadedRide> m_uploads;
    // The rider's hearts and scheduled rides as last sent, by ride id; the catalogue lists the
    // demo's own marks for the others.
    std::map<int, bool> m_favorites;
    std::map<int, bool> m_scheduled;
    int m_nextActivityId = 70001;
    // The rider's choice to share their rides, once sent.
    std::optional<bool> m_activitySharing;
    QString m_stateFile;
    // Set by every change of what the file keeps but the training, whose own state is
    // compared with the one last written.
    bool m_stateChanged = false;
    QJsonObject m_savedTraining;
    std::unique_ptr<HostileAnswers> m_hostile;
};

} // namespace velorin::demo

/*
 * Answers over a local HTTP server what the riding program asks of its online service, with rides
 * taken from the fixed table in demorides.h. The constructor registers the handlers: known paths
 * have their own, and the rest goes to a fallback that asks one handler after another until one
 * gives a reply. A ride's track is computed by controlFileBody and parsed back by demoRoutes, and
 * the route and ride time that come out feed the catalogue and the recorded activities. Changes
 * such as saved courses and pre-downloads live in members and set m_stateChanged, which is acted
 * on once the reply has gone out. Control files are sealed on request, while videos are read from
 * a folder and kept in memory.
 */
#include "tools/demo-service/demoservice.h"
#include "tools/demo-service/demorides.h"
#include "tools/demo-service/hostileanswers.h"

#include "importer/bulkcontrolfilesdownloader.h"
#include "importer/rideetaestimator.h"
#include "importer/trackbuilder.h"

#include "core/buildversion.h"
#include "core/webendpoints.h"
#include "core/zipwriter.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "importer/vlrtfileparser.h"
#include "model/videoinformation.h"
#include "tests/support/accountfixture.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/logintokens.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/testvideos.h"
#include "video/decodingtest.h"
#include "video/downloadtest.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

// Writes the value low byte first whatever the byte order of the machine, so 1 becomes 01 00 00
// 00. controlFileBody depends on this for its header counts and, through appendInt32, for its
// coordinates.
void appendUInt32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// The cast keeps the bit pattern of a negative number, so -1 is written as FF FF FF FF and a
// longitude west of Greenwich reads back with its sign.
void appendInt32(QByteArray& bytes, qint32 value)
{
    appendUInt32(bytes, quint32(value));
}

// The catalogue's thumbURL and ridePictureUrl both come from here, and addPictureRoutes takes the
// path it serves from the catalogue, so a change here moves all three together.
QString ridePicturePath(int rideId)
{
    return QStringLiteral("/Images/lowres/velorinox-demo-ride-%1.jpg").arg(rideId);
}

// One path with four uses: the address in the catalogue, the route that serves the file, the
// file's name inside the bulk archive and the source file given to the parser. They have to agree,
// so the name is put together nowhere else.
QString controlFilePath(int rideId)
{
    return QString::fromLatin1(DemoService::storePath) + QStringLiteral("velorinox-demo-ride-%1.vlrt").arg(rideId);
}

// The ride whose video the service offers in 4K, beside the lower resolutions every ride of
// the service has: a rider who has not switched 4K on gets one of those, and a ride with
// nothing else would not come through the import for such a rider at all.
constexpr int fourKRideId = 14;

// The pointer goes into the constant table, so it stays valid for as long as the program runs. An
// unknown id gives null, and so does 0, which is what toInt returns for a missing JSON field;
// callers have to check.
const DemoRide* findRide(int rideId)
{
    for (const DemoRide& ride : demoRides) {
        if (ride.id == rideId)
            return &ride;
    }
    return nullptr;
}

// The ride whose points of interest the service lists.
constexpr int pointsOfInterestRideId = 18;

// Every video file of a ride has an id of the ride's tens.
int rideOfVideoFile(int videoFileId)
{
    // The integer division undoes the numbering in catalogue, which is ride id times ten plus the
    // video's index: 140 and 141 both give ride 14. It holds for up to ten videos a ride; file ids
    // 0 to 9 give ride 0, which the table does not have.
    return videoFileId / 10;
}

// A size for a ride whose video has not been made: what such a video comes to.
constexpr qint64 estimatedVideoBytesPerSecond = 28000;

// The rider's mark of a ride as last sent, else the demo's own.
bool markOf(const std::map<int, bool>& sent, int rideId, bool demoMark)
{
    // The map holds just the rides the rider has sent a mark for, so a sent false must win over
    // the demo's own true. Ride 2 is a favorite in the table, yet it stays unmarked once false has
    // been sent for it.
    const auto found = sent.find(rideId);
    return found == sent.end() ? demoMark : found->second;
}

// Long enough that a demo session never sees it run out.
constexpr qint64 idTokenLifetimeSeconds = 10LL * 365 * 24 * 3600;

} // namespace

DemoService::DemoService(QByteArray controlFileKey, QObject* parent)
    : QObject(parent)
    , m_controlFileKey(std::move(controlFileKey))
    , m_oauth(m_server, QString::fromLatin1(authorizationPath), QString::fromLatin1(tokenPath))
{
    // tokenReply compares the code in a token request with this one, read back through m_oauth.
    m_oauth.setCode(QStringLiteral("4/demo-consent-code"));
    // This already builds the catalogue, the routes of the rides and their pictures, so the
    // constructor does that work before listen is called.
    addRoutes();
    // The clearing is queued so that it runs from the event loop after this signal has returned,
    // not while the server is still busy with the request it has just reported.
    connect(&m_server, &test::FakeHttpServer::requestReceived, this, [this](const HttpRequestRecord&) {
        // The fake server keeps every request for a test to look at; a demo runs for hours.
        QMetaObject::invokeMethod(this, [this] { m_server.clearRequests(); }, Qt::QueuedConnection);
    });
    // Saving hangs on the sent reply and not on the single handlers: they just set m_stateChanged,
    // and the rider's answer does not wait for the write.
    connect(&m_server, &test::FakeHttpServer::replySent, this, [this](const HttpRequestRecord& request, int status) {
        saveStateIfChanged();
        emit requestServed(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(request.method), request.path).arg(status));
    });
}

// Defined here, where hostileanswers.h is included, because destroying what m_hostile holds needs
// the complete type.
DemoService::~DemoService() = default;

void DemoService::setHostile(quint32 seed)
{
    // A second call replaces the object. The lambdas below capture this and read m_hostile when
    // they run, so they work with the new one; the kept answers and fields have to be set up again
    // each time, as happens here.
    m_hostile = std::make_unique<HostileAnswers>(seed, riderId);
    // Sign-in has to keep working while other answers are altered, or the program would get no
    // further than the login. The token answer is therefore kept whole, and of the login answer
    // the parts named below.
    m_hostile->keepAnswer(QString::fromLatin1(tokenPath));
    const QString login = QString::fromLatin1(network::apipath::login);
    const QString user = QLatin1Char('/') + QLatin1String(network::accountkey::user);
    // The fields are addressed by slash-separated paths: the user list itself, then its first
    // entry under "/0", then single keys of that entry. The containers are named as well as the
    // keys, since a key is of no use if the list around it is gone.
    m_hostile->keepField(login, user);
    m_hostile->keepField(login, user + QLatin1String("/0"));
    for (const char* key : {network::accountkey::userId, network::accountkey::jwtToken, network::accountkey::enabled,
                            network::accountkey::blockedAddress})
        m_hostile->keepField(login, user + QLatin1String("/0/") + QLatin1String(key));
    // An altered control file body has to be sealed again to be readable, and this uses the same
    // key as sealedControlFile. A new sealer is made for each call.
    m_hostile->setSealer([this](const QByteArray& plain) { return makeSealer()->encrypt(plain); });
    m_server.setReplyRewriter(
        [this](const HttpRequestRecord& request, HttpReply& reply) { m_hostile->rewrite(request, reply); });
}

namespace {

// A demo ride's route with the ride time the catalogue states for it, worked out once.
struct DemoRoute {
    RealLifeVideo route;
    // Seconds; recordedActivities scales it into rideTimeSec.
    int estimatedRideTime = 0;
};

// What a rider the service knows nothing of takes (the estimate's weights and power for a rider
// without an FTP).
int estimateRideTime(const RealLifeVideo& route)
{
    // Weights stay at the defaults of the parameter struct and just the top speed comes from the
    // route. riderSeconds, by contrast, fills in the demo rider's own weights and takes the power
    // from its caller.
    util::RideEtaEstimator::RideTimeCalculationParameters average;
    average.maximumSpeed = route.maxSpeed();
    return int(util::RideEtaEstimator::estimate(route, model::Course::part(0.0, route.totalDistance()), average,
                                                util::RideEtaEstimator::defaultPower)
                   .count());
}

// Built once: the rides never change, and every feed and list names them again (the catalogue
// with each ride's estimate on nearly every request).
const std::map<int, DemoRoute>& demoRoutes()
{
    // The lambda runs at the first call and the language guarantees that it runs once, even if two
    // threads arrive together. The map is constant afterwards, so references into it stay valid.
    static const std::map<int, DemoRoute> routes = [] {
        std::map<int, DemoRoute> built;
        for (const DemoRide& ride : demoRides) {
            RideInformation information;
            information.id = ride.id;
            information.sourceFile = controlFilePath(ride.id);
            information.name = QString::fromUtf16(ride.name);
            information.rideType = RideTypeWeb;
            information.isLoop = ride.loop;
            information.bikeKind = ride.bikeKind;
            // The plain body is parsed, not the sealed file, so routes and ride times are there
            // even when no key for sealing is at hand.
            const std::optional<importer::ControlFileBody> body
                = importer::VlrtFileParser::parseBody(DemoService::controlFileBody(ride.id), information);
            // A ride whose body does not parse is left out of the map; route then returns an empty
            // route for it and estimatedRideTime returns 0.
            if (!body)
                continue;
            // A frame rate as the catalogue states it, for the distance mapping.
            const std::vector<VideoInformation> video{VideoInformation::fromVideoFile(
                ride.id * 10, demoVideoWidth, QStringLiteral("h264"), demoVideoFrameRate, 4000, 0, 0)};
            // The route is built with the importer's own code from the same bytes that the service
            // hands out in sealed form, so lengths and times stated here rest on the track and not
            // on the nominal length in the table.
            const RealLifeVideo route
                = importer::track::buildRealLifeVideo(information, body->trackPoints, body->surfaceSections, video);
            built.emplace(ride.id, DemoRoute{route, estimateRideTime(route)});
        }
        return built;
    }();
    return routes;
}

} // namespace

// Returns a copy, and for an unknown ride a default-constructed route. recordedActivities relies
// on that: with a total distance of 0 its stretch is empty and it lists nothing.
RealLifeVideo DemoService::route(int rideId)
{
    const auto found = demoRoutes().find(rideId);
    return found == demoRoutes().end() ? RealLifeVideo() : found->second.route;
}

int DemoService::estimatedRideTime(int rideId)
{
    const auto found = demoRoutes().find(rideId);
    return found == demoRoutes().end() ? 0 : found->second.estimatedRideTime;
}

int DemoService::riderSeconds(const RealLifeVideo& route, const model::Course& stretch, double watts)
{
    // The braces fill the parameters by position: rider weight, bike weight, top speed. A changed
    // order in that struct would swap the values here without an error.
    const util::RideEtaEstimator::RideTimeCalculationParameters rider{riderWeight, riderBikeWeight, route.maxSpeed()};
    return int(util::RideEtaEstimator::estimate(route, stretch, rider, watts).count());
}

bool DemoService::listen(quint16 port)
{
    return m_server.listen(port);
}

QString DemoService::ridePictureUrl(int rideId) const
{
    return m_server.url(ridePicturePath(rideId)).toString();
}

QJsonArray DemoService::catalogue() const
{
    // Fetched once before the loop, since it is the same for the whole list.
    const QSet<int> completed = completedRides();
    QJsonArray rides;
    for (const DemoRide& demo : demoRides) {
        QJsonArray videos;
        const QList<int> widths = demo.id == fourKRideId ? QList<int>{1280, 3840} : QList<int>{1280};
        // A missing file has size 0 just like an unset folder, and both lead to the estimate in
        // the next statement. A 30 second clip then counts as 30 * 28000 = 840000 bytes, listed as
        // 840; a film of 150 seconds is listed as 4200.
        const qint64 madeSize
            = m_videoFolder.isEmpty() ? 0 : QFileInfo(QDir(m_videoFolder).filePath(videoFileName(demo.id))).size();
        // The service lists sizes in kilobytes of 1000 bytes, rounded down.
        const qint64 sizeKb = (madeSize > 0 ? madeSize : demo.videoSeconds * estimatedVideoBytesPerSecond) / 1000;
        for (const int width : widths) {
            // The size of the list before the append serves as the index, so ride 14 gets file ids
            // 140 and 141 and the other rides just the one ending in 0. rideOfVideoFile depends on
            // this numbering.
            videos.append(QJsonObject{{QStringLiteral("fileID"), demo.id * 10 + int(videos.size())},
                                      {QStringLiteral("name"), QStringLiteral("velorinox-demo-ride-%1%2.mp4")
                                                                   .arg(demo.id)
                                                                   .arg(width > 1280 ? QStringLiteral("-4k") : QString())},
                                      {QStringLiteral("resolution"), width},
                                      {QStringLiteral("effectiveBitRate"), width > 1280 ? 16000 : 4000},
                                      {QStringLiteral("formatName"), QStringLiteral("h264")},
                                      {QStringLiteral("size"), sizeKb}});
        }
        // Yes and no are sent as the numbers 1 and 0, not as JSON booleans. The rideId compared
        // for freeRide is a name of the class, not the loop's ride, so one ride id at most is
        // marked free. The addresses are built from the server's own URL at each call.
        QJsonObject ride{
            {QStringLiteral("rideID"), demo.id},
            {QStringLiteral("name"), QString::fromUtf16(demo.name)},
            {QStringLiteral("rideLocation"), QJsonObject{{QStringLiteral("country"), QString::fromUtf16(demo.country)}}},
            {QStringLiteral("thumbURL"), m_server.url(ridePicturePath(demo.id)).toString()},
            {QStringLiteral("freeRide"), demo.id == rideId ? 1 : 0},
            {QStringLiteral("loop"), demo.loop ? 1 : 0},
            {QStringLiteral("favorite"), markOf(m_favorites, demo.id, demo.favorite) ? 1 : 0},
            {QStringLiteral("scheduled"), markOf(m_scheduled, demo.id, demo.scheduled) ? 1 : 0},
            {QStringLiteral("completed"), completed.contains(demo.id) ? 1 : 0},
            {QStringLiteral("popularity"), demo.popularity},
            {QStringLiteral("rating"), demo.rating},
            {QStringLiteral("ride_type"), demo.bikeKind},
            {QStringLiteral("videoFrameRate"), demoVideoFrameRate},
            {QStringLiteral("rideData"), QJsonObject{{QStringLiteral("vlDifficulty"), demo.difficulty},
                                                     {QStringLiteral("estimatedRideTime"), estimatedRideTime(demo.id)}}},
            {QStringLiteral("controlFileUrl"), m_server.url(controlFilePath(demo.id)).toString()},
            {QStringLiteral("videoFiles"), videos}};
        // Tests the first character: an empty text, as ride 13 has, leaves the key out altogether
        // instead of sending an empty date.
        if (*demo.releaseDate)
            ride.insert(QStringLiteral("releaseDate"), QString::fromLatin1(demo.releaseDate));
        rides.append(ride);
    }
    return rides;
}

// Builds the unsealed control file: a header of 20 bytes, then 12 bytes for each point holding
// latitude, longitude and altitude. A 30 second ride has 31 points and so comes to 20 + 31 * 12 =
// 392 bytes. An unknown ride gives an empty array, which callers take as failure.
QByteArray DemoService::controlFileBody(int rideId)
{
    const DemoRide* ride = findRide(rideId);
    if (!ride)
        return {};
    // One point per second of the ride's video, so the video's frames show the distance the
    // program reads from the track.
    const double spacing = ride->length / ride->videoSeconds;   // m between points
    // The length of one degree of latitude, nearly the same everywhere; a degree of longitude is
    // shorter and is corrected for in the loop.
    constexpr double metresPerDegree = 111320.0;
    constexpr double baseAltitude = 450.0;    // m
    // One more point than seconds, because 30 steps have 31 ends. It also keeps points - 1 above
    // zero for the division in the loop, as long as videoSeconds is at least 1.
    const quint32 points = quint32(ride->videoSeconds) + 1;
    QByteArray bytes;
    appendUInt32(bytes, importer::VlrtFileParser::magic);
    // The version takes one byte and the three zeros after it fill up the four-byte field, so the
    // counts that follow start at byte 8.
    bytes.append(char(1));   // version
    bytes.append(3, '\0');
    appendUInt32(bytes, points);
    appendUInt32(bytes, 0);   // no road-surface sections
    bytes.append(4, '\0');
    using std::numbers::pi;
    double latitude = ride->latitude;
    double longitude = ride->longitude;
    for (quint32 i = 0; i < points; ++i) {
        // Runs from exactly 0 at the first point to exactly 1 at the last. On a loop, the steps
        // between the points head in evenly spaced directions round the full circle and cancel
        // out, which brings the last point back to the start but for tiny rounding along the
        // longitude.
        const double progress = double(i) / double(points - 1);
        // A loop turns steadily round to its start, climbs and comes down again; the other
        // rides wind a little and climb most of the way with two dips on the way, the second
        // a descent after the top.
        const double heading = ride->loop ? ride->heading + 360.0 * progress
                                          : ride->heading + 25.0 * std::sin(progress * 9.0);
        // On a loop the factor goes from 0 over 1 at halfway back to 0, so ride 6 peaks at 450 +
        // 250 = 700 m. Elsewhere the track stands at about 0.97 of the climb five sixths of the
        // way along and ends at 0.85 of it: ride 2 finishes 1530 m above its start, not 1800.
        const double altitude = ride->loop ? baseAltitude + ride->climb * 0.5 * (1.0 - std::cos(2.0 * pi * progress))
                                           : baseAltitude
                + ride->climb * (0.85 * std::sin(progress * pi / 2.0) + 0.15 * std::sin(3.0 * pi * progress));
        // Degrees are stored as whole numbers of ten-millionths: 46.53 becomes 465300000. Even 180
        // degrees gives 1.8 billion, which still fits a signed 32-bit number. Altitude is stored
        // in centimetres. Rounding instead of cutting off keeps the error the same on both sides
        // of zero.
        appendInt32(bytes, qint32(std::lround(latitude * 1e7)));
        appendInt32(bytes, qint32(std::lround(longitude * 1e7)));
        appendInt32(bytes, qint32(std::lround(altitude * 100.0)));
        const double radians = heading * pi / 180.0;
        // The position moves after it has been written, so the first point is exactly the ride's
        // start and the step taken after the last point goes unused. Heading 0 is north, hence
        // cosine for latitude and sine for longitude.
        latitude += spacing * std::cos(radians) / metresPerDegree;
        // Degrees of longitude shrink with the cosine of the latitude: at 46.3 degrees one is
        // about 76900 m long. Without the division by it, tracks would come out squeezed from east
        // to west and shorter than stated.
        longitude += spacing * std::sin(radians) / (metresPerDegree * std::cos(latitude * pi / 180.0));
    }
    return bytes;
}

QByteArray DemoService::ridePicture(int rideId)
{
    // Sky, a far ridge and a near slope, tinted by the ride so that the cards differ.
    QImage picture(640, 360, QImage::Format_RGB32);
    // 47 and 360 share no divisor, so ride ids below 360 all get different hues: ride 1 has 47,
    // ride 8 has 376 - 360 = 16.
    const int hue = (rideId * 47) % 360;
    QPainter painter(&picture);
    // The gradient ends at height 220 and its last colour carries on below. Filling the whole
    // rectangle matters, because a new QImage starts with undefined pixels.
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor::fromHsv(210, 120, 230));
    sky.setColorAt(1, QColor::fromHsv(200, 40, 250));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 60, 150));
    painter.drawPolygon(QPolygonF({{0, 220}, {160, 120}, {300, 190}, {460, 90}, {640, 200}, {640, 360}, {0, 360}}));
    painter.setBrush(QColor::fromHsv((hue + 90) % 360, 140, 120));
    painter.drawPolygon(QPolygonF({{0, 300}, {240, 250}, {640, 320}, {640, 360}, {0, 360}}));
    // Ends the drawing before the image is encoded, so that no painter is still active on it.
    painter.end();
    return test::encodedImage(picture, "JPEG");
}

QByteArray DemoService::flagPicture(const QString& country)
{
    // The flags of the catalogue's countries in their own colours: three bands, across or
    // down, or Switzerland's cross; any other country plain grey.
    struct Bands {
        // English name as the catalogue spells it; flagPicture compares it exactly.
        const char* country;
        // True for bands side by side, with the colours from left to right; false for bands on top
        // of each other, from top to bottom.
        bool vertical;
        QRgb colours[3];
    };
    static constexpr Bands flags[] = {
        {"Austria", false, {0xffc8102e, 0xffffffff, 0xffc8102e}},
        {"Belgium", true, {0xff000000, 0xfffdda24, 0xffef3340}},
        {"France", true, {0xff002395, 0xffffffff, 0xffed2939}},
        {"Italy", true, {0xff009246, 0xffffffff, 0xffce2b37}},
        {"Netherlands", false, {0xffae1c28, 0xffffffff, 0xff21468b}},
        {"Spain", false, {0xffaa151b, 0xfff1bf00, 0xffaa151b}},
        {"C\u00f4te d'Ivoire", true, {0xfff77f00, 0xffffffff, 0xff009e60}},
    };
    QImage flag(60, 40, QImage::Format_ARGB32);
    // Stays visible for a country that matches nothing below, so an unknown name still gives a
    // valid picture.
    flag.fill(QColor(200, 200, 200));
    QPainter painter(&flag);
    if (country == QLatin1String("Switzerland")) {
        painter.fillRect(flag.rect(), QColor(218, 41, 28));
        // Both bars are centred on (30, 20), the middle of the flag, and are 10 wide and 24 long.
        // Switzerland is not in the table, so the loop that follows leaves the cross alone.
        painter.fillRect(QRect(25, 8, 10, 24), Qt::white);
        painter.fillRect(QRect(18, 15, 24, 10), Qt::white);
    }
    for (const Bands& bands : flags) {
        if (country != QString::fromUtf8(bands.country))
            continue;
        // Spain's middle band is as high as the two others together.
        const bool spain = country == QLatin1String("Spain");
        // The four edges of three bands. Side by side they lie at 0, 20, 40 and 60. On top of each
        // other they lie at 0, 13, 27 and 40, because 40 does not divide by three, and for Spain
        // at 0, 10, 30 and 40.
        const int edges[4] = {0, spain ? 10 : (bands.vertical ? 20 : 13), spain ? 30 : (bands.vertical ? 40 : 27),
                              bands.vertical ? 60 : 40};
        for (int band = 0; band < 3; ++band) {
            const QRect area = bands.vertical ? QRect(edges[band], 0, edges[band + 1] - edges[band], 40)
                                              : QRect(0, edges[band], 60, edges[band + 1] - edges[band]);
            painter.fillRect(area, QColor::fromRgba(bands.colours[band]));
        }
    }
    painter.end();
    return test::encodedImage(flag, "PNG");
}

std::unique_ptr<importer::VlrtFileParser> DemoService::makeSealer() const
{
    // The parser is used here just to seal and to say whether it can; it still wants addresses and
    // a video lookup, so it gets an empty list and a lookup that returns nothing.
    const auto noVideo = [](const QUrl&) { return VideoInformation(); };
    // Without a key from the constructor's caller, the parser is made through the constructor that
    // takes none, and canSealControlFile tells whether it is ready in that state.
    if (m_controlFileKey.isEmpty())
        return std::make_unique<importer::VlrtFileParser>(std::vector<QUrl>{}, noVideo);
    return std::make_unique<importer::VlrtFileParser>(m_controlFileKey, std::vector<QUrl>{}, noVideo);
}

bool DemoService::canSealControlFile() const
{
    return makeSealer()->isReady();
}

// An empty result stands for failure: an unknown ride has no body to seal. The route for a single
// file answers 503 on it, and controlFileArchive gives up the whole archive.
QByteArray DemoService::sealedControlFile(int rideId) const
{
    const QByteArray body = controlFileBody(rideId);
    return body.isEmpty() ? QByteArray() : makeSealer()->encrypt(body);
}

HttpReply DemoService::tokenReply(const HttpRequestRecord& request) const
{
    const QUrlQuery form = test::FakeOAuthServer::formOf(request);
    // The code contains a slash, which a form may carry as %2F, so it has to be fully decoded
    // before the comparison. Another code or another grant type gets the error answer with status
    // 400.
    if (form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("authorization_code")
        || form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded) != m_oauth.code())
        return test::FakeOAuthServer::tokenAnswer({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
    const qint64 expiry = QDateTime::currentSecsSinceEpoch() + idTokenLifetimeSeconds;
    // The audience is the client id from the request itself, so the token suits whichever client
    // asked. The expiry lies ten years ahead, while the access token in the answer below is stated
    // to last an hour.
    const QJsonObject claims{{QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
                             {QStringLiteral("aud"), form.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded)},
                             {QStringLiteral("exp"), expiry},
                             {QStringLiteral("email"), QString::fromLatin1(riderEmail)},
                             {QStringLiteral("email_verified"), true},
                             {QStringLiteral("sub"), QString::fromLatin1(riderSubject)},
                             {QStringLiteral("picture"), m_server.url(QString::fromLatin1(riderPicturePath)).toString()}};
    const QString idToken = test::loginTokenWithClaims(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return test::FakeOAuthServer::tokenAnswer({{QStringLiteral("access_token"), QStringLiteral("demo-access-token")},
                                               {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                               {QStringLiteral("expires_in"), 3600},
                                               {QStringLiteral("id_token"), idToken}});
}

QByteArray DemoService::riderPicture()
{
    // A rider's outline on a round badge, as an account without a photo shows one; shapes
    // only, for the service's program has no fonts to draw letters with.
    QImage picture(96, 96, QImage::Format_ARGB32);
    // The corners outside the round badge are not drawn on, so they need a defined transparent
    // value first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x6b, 0xc4));
    painter.drawEllipse(picture.rect());
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(33, 18, 30, 30));
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock, so 180 * 16 fills
    // the upper half of the ellipse. That half covers heights 54 to 82 and makes the shoulders.
    painter.drawChord(QRectF(18, 54, 60, 56), 0, 180 * 16);
    painter.end();
    return test::encodedImage(picture, "PNG");
}

// Works from a catalogue entry rather than from the table, and looks the table up by id just for
// the story. A ride without a story, or one the table does not have, gets the general text alone.
QString DemoService::rideDescription(const QJsonObject& ride)
{
    const QString name = ride.value(QStringLiteral("name")).toString();
    const QString country = ride.value(QStringLiteral("rideLocation")).toObject().value(QStringLiteral("country")).toString();
    const DemoRide* demo = findRide(ride.value(QStringLiteral("rideID")).toInt());
    const QString story = demo && demo->story ? QString::fromUtf16(demo->story) + QLatin1Char('\n') : QString();
    // Name and country go into one arg call, which replaces both markers at once; a percent sign
    // followed by a digit in a name is therefore not filled in again.
    return story
        + QStringLiteral("%1 is a ride of the demo service, filmed nowhere and drawn here%2.\n"
                         "It climbs from the start, dips twice on the way and comes down after the top, so the "
                         "course list, the figures and the profile have something to show.")
              .arg(name, country.isEmpty() ? QString() : QStringLiteral(" as if in ") + country);
}

QByteArray DemoService::descriptionArchive() const
{
    QJsonArray descriptions;
    for (const QJsonValue& entry : catalogue()) {
        const QJsonObject ride = entry.toObject();
        descriptions.append(QJsonObject{{QStringLiteral("rideID"), ride.value(QStringLiteral("rideID"))},
                                        {QStringLiteral("rideDescription"), rideDescription(ride)}});
    }
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    util::ZipWriter zip(&archive);
    zip.addFile(QStringLiteral("descriptions.json"), QJsonDocument(descriptions).toJson(QJsonDocument::Compact));
    // A ZIP file's directory stands at its end and is written on closing, so the buffer may be
    // read only after this.
    zip.close();
    return archive.data();
}

QByteArray DemoService::updateFeed()
{
    // The version and the page address are joined into the XML as they are, without escaping, so
    // neither may contain characters such as & or <.
    const QByteArray version = BuildVersion::current().toString().toLatin1();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Velorinox</title><item><title>Velorinox "
        + version + "</title><enclosure url=\"" + network::downloadPageUrl().toEncoded() + "\" sparkle:version=\""
        + version + "\" length=\"0\" type=\"text/html\"/></item></channel></rss>\n";
}

// All or nothing: a single ride that cannot be sealed makes the result empty and the route answers
// 503, so a client does not get an archive with rides missing.
QByteArray DemoService::controlFileArchive() const
{
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    util::ZipWriter zip(&archive);
    for (const DemoRide& ride : demoRides) {
        const QByteArray sealed = sealedControlFile(ride.id);
        if (sealed.isEmpty())
            return {};
        zip.addFile(QFileInfo(controlFilePath(ride.id)).fileName(), sealed);
    }
    zip.close();
    return archive.data();
}

// The built-in course comes first, with an id of 5000 plus the ride's, such as 5018 for ride 18,
// and is given for any ride id. On a ride of 2000 m, 500 to 1000 m is the quarter meant below. The
// rider's saved courses follow in the order they were saved.
QJsonArray DemoService::customCourses(int rideId) const
{
    // The second quarter of the demo climb, shared by all riders: it cannot be removed.
    QJsonArray courses{QJsonObject{{QStringLiteral("customCourseID"), 5000 + rideId},
                                   {QStringLiteral("courseName"), QStringLiteral("Second quarter")},
                                   {QStringLiteral("startDistance"), 500},
                                   {QStringLiteral("endDistance"), 1000},
                                   {QStringLiteral("private"), 0}}};
    // A lookup with find leaves the map unchanged, so asking for a ride without saved courses does
    // not add an empty list to it.
    const auto saved = m_savedCourses.find(rideId);
    if (saved != m_savedCourses.end()) {
        for (const QJsonValue& course : saved->second)
            courses.append(course);
    }
    return courses;
}

QJsonArray DemoService::recordedActivities(const QString& path) const
{
    static const QRegularExpression ridePath(QStringLiteral("^/api/ride/(\\d+)/activities$"));
    static const QRegularExpression coursePath(QStringLiteral("^/api/customcourse/(\\d+)/activities$"));
    const DemoRide* ride = nullptr;
    double start = 0.0;
    double end = 0.0;
    // Stays 0 when the path names a whole ride; it is handed to riderRecordedActivities below to
    // tell a course from the ride itself.
    int courseId = 0;
    if (const QRegularExpressionMatch match = ridePath.match(path); match.hasMatch()) {
        ride = findRide(match.captured(1).toInt());
        end = ride ? route(ride->id).totalDistance() : 0.0;
    } else if (const QRegularExpressionMatch course = coursePath.match(path); course.hasMatch()) {
        courseId = course.captured(1).toInt();
        // The path gives just the course id, so the courses of all the rides are searched for it.
        // For 5018 this finds ride 18 with start 500 and end 1000.
        for (const DemoRide& demo : demoRides) {
            for (const QJsonValue& entry : customCourses(demo.id)) {
                const QJsonObject object = entry.toObject();
                if (object.value(QStringLiteral("customCourseID")).toInt() != courseId)
                    continue;
                ride = &demo;
                start = object.value(QStringLiteral("startDistance")).toDouble();
                end = object.value(QStringLiteral("endDistance")).toDouble();
            }
        }
    }
    // Covers a path that fits neither pattern, an unknown ride or course, and a stretch with no
    // length, as a saved course may have. The fallback then goes on and ends at 404 unless the
    // path is a map tile.
    if (!ride || end <= start)
        return {};
    // Three riders a little faster or slower than the ride's estimate for the stretch.
    struct Rider {
        int userId;
        const char16_t* name;
        // A factor on the time, not on the speed: 0.86 is faster than the estimate and 1.21
        // slower.
        double pace;
        int power;
        double weight;
        const char* day;
    };
    static constexpr Rider riders[] = {
        {2001, u"Anna Keller", 0.86, 265, 58.0, "2026-03-14T07:42:10"},
        {2002, u"Marco Bianchi", 1.07, 230, 81.0, "2025-11-29T10:15:00"},
        {2003, u"L\u00e9a Dubois", 1.21, 178, 63.5, "2026-01-08T12:30:27"},
    };
    const RealLifeVideo whole = route(ride->id);
    // The part of the ride that the stretch covers: about 0.25 for 500 to 1000 m of a ride close
    // to 2000 m. The lower limit of 1 m rules out a division by zero.
    const double share = (end - start) / std::max(whole.totalDistance(), 1.0);
    QJsonArray activities;
    // Raised before each use, so ride 5 has the activities 501, 502 and 503, and the ids of
    // different rides do not meet.
    int activityId = ride->id * 100;
    for (const Rider& rider : riders) {
        // The estimate is scaled by the share and the rider's pace: with 1000 s for the ride, a
        // quarter of it at 1.21 takes about 302 s. Very short stretches are lifted to 60 s.
        // Scaling by distance ignores how the climb is spread.
        activities.append(QJsonObject{
            {QStringLiteral("ActivityID"), ++activityId},
            {QStringLiteral("userID"), rider.userId},
            {QStringLiteral("userName"), QString::fromUtf16(rider.name)},
            {QStringLiteral("activityLocalTime"), QString::fromLatin1(rider.day)},
            {QStringLiteral("rideTimeSec"), std::max(60, int(estimatedRideTime(ride->id) * share * rider.pace))},
            {QStringLiteral("startDistance"), start},
            {QStringLiteral("rideDistance"), end},
            {QStringLiteral("avgPwr"), rider.power},
            {QStringLiteral("weight"), rider.weight}});
    }
    // And the demo rider's own, the uploaded ones among them.
    for (const QJsonValue& own : riderRecordedActivities(ride->id, courseId))
        activities.append(own);
    return activities;
}

// An empty optional means that the request is not about custom courses and the fallback should ask
// the next handler. Any reply, an error status included, ends the search.
std::optional<HttpReply> DemoService::customCourseReply(const HttpRequestRecord& request)
{
    static const QRegularExpression list(QStringLiteral("^/api/customcourse/(\\d+)$"));
    static const QRegularExpression removal(QStringLiteral("^/api/customcourse/(\\d+)/delete$"));
    const QString coursesPath = QString::fromLatin1(network::apipath::customCourses);
    if (request.method == "GET") {
        const QRegularExpressionMatch match = list.match(request.path);
        if (!match.hasMatch())
            return std::nullopt;
        const QJsonObject body{{QStringLiteral("Customcourses"), customCourses(match.captured(1).toInt())}};
        return HttpReply::json(QJsonDocument(body).toJson());
    }
    if (request.method != "POST")
        return std::nullopt;
    if (request.path == coursesPath) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const int rideId = body.value(QStringLiteral("rideID")).toInt();
        // A missing or non-numeric ride id reads as 0 and is refused, so no courses are kept under
        // a ride that cannot exist.
        if (rideId <= 0)
            return HttpReply::withStatus(400);
        // The first course of a ride creates its list. The id is used up by the increment and not
        // given out again in this run, even after a removal, and private is 1 in contrast to the
        // shared built-in course.
        m_savedCourses[rideId].append(QJsonObject{{QStringLiteral("customCourseID"), m_nextCourseId++},
                                                  {QStringLiteral("courseName"), body.value(QStringLiteral("courseName"))},
                                                  {QStringLiteral("startDistance"), body.value(QStringLiteral("startDistance"))},
                                                  {QStringLiteral("endDistance"), body.value(QStringLiteral("endDistance"))},
                                                  {QStringLiteral("private"), 1}});
        m_stateChanged = true;
        return HttpReply::json(QByteArray("{}"));
    }
    const QRegularExpressionMatch match = removal.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const int courseId = match.captured(1).toInt();
    // The removal path carries no ride id, so each ride's list is searched. The loop binds by
    // reference, as removing from a copy would leave the saved list as it was.
    for (auto& [rideId, courses] : m_savedCourses) {
        for (qsizetype i = 0; i < courses.size(); ++i) {
            if (courses.at(i).toObject().value(QStringLiteral("customCourseID")).toInt() == courseId) {
                // Taking an entry out shifts the ones after it, which does no harm because the
                // function returns at once.
                courses.removeAt(i);
                m_stateChanged = true;
                return HttpReply::json(QByteArray("{}"));
            }
        }
    }
    // A built-in course also ends here, since it is made up in customCourses and not held in
    // m_savedCourses.
    return HttpReply::withStatus(404);
}

HttpReply DemoService::logUploadLinksReply(const HttpRequestRecord& request) const
{
    const QJsonArray files = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("files")).toArray();
    QJsonArray urls;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = files.at(i).toObject().value(QStringLiteral("name")).toString();
        // The index in the path keeps two files of the same name apart. The name is filled in
        // last, so a percent sign in it is not taken for a marker. Links come in the order of the
        // files asked for, and the fallback accepts a PUT to any of them.
        const QString link = QString::fromLatin1(logBucketPath) + QStringLiteral("%1/%2").arg(i).arg(name);
        urls.append(QJsonObject{{QStringLiteral("url"), m_server.url(QString()).toString() + link}});
    }
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("urls"), urls}}));
}

void DemoService::addRoutes()
{
    const auto path = [](const char* text) { return QString::fromLatin1(text); };
    const HttpReply accepted = HttpReply::json(QByteArray("{}"));

    m_server.route("POST", path(tokenPath), [this](const HttpRequestRecord& request) { return tokenReply(request); });
    m_server.route("GET", path(riderPicturePath),
                   [](const HttpRequestRecord&) { return HttpReply::file(riderPicture(), "image/png"); });

    // The account: every sign-in becomes the demo rider's.
    m_server.route("POST", path(network::apipath::login), [this](const HttpRequestRecord&) {
        QJsonObject body = demoRiderAccount();
        // Empty until the rider has changed the setting, and until then the account is answered as
        // the fixture has it.
        if (m_activitySharing) {
            QJsonArray users = body.value(QLatin1String(network::accountkey::user)).toArray();
            // JSON values are copies, so the changed user has to be put back into the array and
            // the array back into the body; without these two steps the setting would be lost. The
            // fixture must hold at least one user.
            QJsonObject user = users.first().toObject();
            user.insert(QLatin1String(network::accountkey::activitySharing), *m_activitySharing ? 1 : 0);
            users.replace(0, user);
            body.insert(QLatin1String(network::accountkey::user), users);
        }
        return HttpReply::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
    });
    // The settings the rider changes: the account answers them from then on.
    const auto saveUserInformation = [this](const HttpRequestRecord& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonValue sharing = body.value(QLatin1String(network::accountkey::activitySharing));
        // A missing key is not a number, so it leaves the setting alone, as does a request for
        // another user. The reply is the same in each case.
        if (body.value(QStringLiteral("userID")).toInt() == riderId && sharing.isDouble()) {
            m_activitySharing = sharing.toInt() > 0;
            m_stateChanged = true;
        }
        return HttpReply::json(QByteArray("{}"));
    };
    m_server.route("POST", path(network::apipath::saveUserInformation), saveUserInformation);
    m_server.route("PUT", path(network::apipath::saveUserInformation), saveUserInformation);
    m_server.route("POST", path(network::apipath::logEvent), accepted);
    m_server.route("POST", path(network::apipath::logError), accepted);
    m_server.route("POST", path(network::apipath::logUploadLinks),
                   [this](const HttpRequestRecord& request) { return logUploadLinksReply(request); });
    m_server.route("POST", path(network::apipath::supportNote), accepted);
    // The rider's hearts, scheduled rides and the ratings of a finished queue.
    m_server.route("POST", path(network::apipath::saveFavorite),
                   [this](const HttpRequestRecord& request) { return rideFlagReply(request, m_favorites); });
    // Favorites and scheduled rides share one handler and differ in the map it is given; the
    // catalogue reads both maps through markOf.
    m_server.route("POST", path(network::apipath::saveScheduled),
                   [this](const HttpRequestRecord& request) { return rideFlagReply(request, m_scheduled); });
    m_server.route("POST", path(network::apipath::saveRating), accepted);


    // The catalogue: the ride search, where the control files are and each ride's control file.
    m_server.route("POST", path(network::apipath::rideSearch),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(catalogue())); });
    m_server.route("POST", path(network::apipath::controlFiles), [this](const HttpRequestRecord&) {
        const QJsonObject location{{QStringLiteral("LocationURL"), m_server.url(QString::fromLatin1(storePath)).toString()},
                                   {QStringLiteral("SASKey"), QString()}};
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ControlFiles"), QJsonArray{location}}}));
    });
    // All the control files at once, as the catalogue asks for them first: each under the name
    // of its own address, so the one-by-one downloads find them in their folder.
    m_server.route("GET",
                   QString::fromLatin1(storePath) + QString::fromLatin1(importer::BulkControlFilesDownloader::archiveName),
                   [this](const HttpRequestRecord&) {
                       const QByteArray archive = controlFileArchive();
                       return archive.isEmpty() ? HttpReply::withStatus(503) : HttpReply::file(archive, "application/zip");
                   });
    for (const DemoRide& ride : demoRides) {
        // The id is captured by value and the file is sealed when asked for, not when the route is
        // registered.
        m_server.route("GET", controlFilePath(ride.id), [this, id = ride.id](const HttpRequestRecord&) {
            const QByteArray sealed = sealedControlFile(id);
            return sealed.isEmpty() ? HttpReply::withStatus(503) : HttpReply::file(sealed);
        });
    }

    // The download storage's update feed of this platform's builds: the running version is
    // the newest there is.
    m_server.route("GET", QString::fromLatin1(network::updateFeedPath),
                   [](const HttpRequestRecord&) { return HttpReply::text(updateFeed(), "application/rss+xml"); });

    // The static host's description archive.
    m_server.route("GET", QStringLiteral("/desc_data.zip"),
                   [this](const HttpRequestRecord&) { return HttpReply::file(descriptionArchive(), "application/zip"); });

    // The custom courses, then the map tiles of every style: generated pictures that show
    // their level, column and row.
    m_server.setFallback([this](const HttpRequestRecord& request) {
        // From here each handler either answers or passes the request on with an empty optional. A
        // new handler has to return an empty optional for foreign paths, or the ones after it, map
        // tiles included, are not reached.
        if (std::optional<HttpReply> courses = customCourseReply(request))
            return *courses;
        if (std::optional<HttpReply> upload = uploadReply(request))
            return *upload;
        if (std::optional<HttpReply> stats = statsReply(request))
            return *stats;
        if (std::optional<HttpReply> resumable = resumableRideReply(request))
            return *resumable;
        if (std::optional<HttpReply> video = videoReply(request))
            return *video;
        if (std::optional<HttpReply> removed = preDownloadRemovalReply(request))
            return *removed;
        // The rider's log files, taken and dropped.
        if (request.method == "PUT" && request.path.startsWith(QLatin1String(logBucketPath)))
            return HttpReply::withStatus(200);
        // The recorded rides the start page races against.
        if (request.method == "GET" && request.path.endsWith(QLatin1String("/activities"))) {
            // An empty list is not answered as such: the request runs on to the tile check and
            // ends in 404.
            const QJsonArray activities = recordedActivities(request.path);
            if (!activities.isEmpty())
                return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("Activities"), activities}}));
        }
        const std::optional<test::TileAddress> tile = request.method == "GET" ? test::parseTileAddress(request.path)
                                                                              : std::nullopt;
        if (!tile)
            return HttpReply::withStatus(404);
        return HttpReply::file(test::generatedTilePng(tile->z, tile->x, tile->y), "image/png");
    });
    addPictureRoutes();
    addDownloadTestRoutes();
    addVideoRoutes();
    addHomeRoutes();
    m_training.addRoutes(m_server);
    addUploadRoutes();
}

QByteArray DemoService::downloadTestServers() const
{
    // One server of its own for each region the test measures, so every region gets a speed.
    QJsonArray servers;
    // Both regions point to this same server, so their speeds are measured over the same
    // connection.
    for (const int region : {downloadTestRegion, secondDownloadTestRegion})
        servers.append(QJsonObject{{QStringLiteral("RegionID"), region},
                                   {QStringLiteral("LocationName"), QStringLiteral("Demo service")},
                                   {QStringLiteral("LocationURL"), baseUrl().toString()}});
    return QJsonDocument(QJsonObject{{QStringLiteral("servers"), servers}}).toJson(QJsonDocument::Compact);
}

QByteArray DemoService::decodingTestVideo()
{
    // The optional tells "not tried yet" from "tried and failed", which is an empty array inside
    // it. The video is made during the first request for it, which therefore takes longer.
    if (m_decodingTestVideo)
        return *m_decodingTestVideo;
    QByteArray video;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("decodingtest.mp4"));
    // The temporary folder is deleted when the function returns, so the file is read into memory
    // completely before that.
    if (folder.isValid() && test::makeTestVideo(path, test::h264TestVideoArguments())) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            video = file.readAll();
    }
    // A failure is kept too: the command would fail the same way at the next request.
    m_decodingTestVideo = video;
    return video;
}

void DemoService::addDownloadTestRoutes()
{
    m_server.route("GET", QString::fromLatin1(network::apipath::downloadServers),
                   [this](const HttpRequestRecord&) { return HttpReply::json(downloadTestServers()); });
    // A fixed reply, filled once with speedTestBytes equal bytes and kept from then on, so making
    // the data does not slow down the measured download.
    m_server.route("GET", QString::fromLatin1(video::DownloadTest::testFilePath),
                   HttpReply::file(QByteArray(speedTestBytes, 'v')));
    m_server.route("GET", QString::fromLatin1(video::DecodingTest::testVideoPath), [this](const HttpRequestRecord&) {
        const QByteArray video = decodingTestVideo();
        return video.isEmpty() ? HttpReply::withStatus(503) : HttpReply::file(video, "video/mp4");
    });
}

std::vector<DemoVideo> DemoService::videos()
{
    return demoRideVideos();
}

void DemoService::setVideoFolder(const QString& folder)
{
    m_videoFolder = folder;
    // The kept bytes are filed by name alone, and a new folder may hold other videos under the
    // same names.
    m_videoBytes.clear();
}

// Reads a file once and then answers from memory, so a file changed on disk is not noticed until
// setVideoFolder is called. The name is not checked here: callers must pass one of the catalogue's
// own file names.
QByteArray DemoService::videoBytes(const QString& fileName)
{
    const auto kept = m_videoBytes.find(fileName);
    if (kept != m_videoBytes.end())
        return kept->second;
    QByteArray bytes;
    QFile file(QDir(m_videoFolder).filePath(fileName));
    // The folder is tested before opening because an empty one would make QDir point to the
    // current directory.
    if (!m_videoFolder.isEmpty() && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A video that is not there yet is looked for again at the next request.
    if (!bytes.isEmpty())
        m_videoBytes[fileName] = bytes;
    return bytes;
}

// Gives one SHA-1 value for each segment in file order. The last segment may be shorter: a video
// of two and a half segments has three hashes, the third over the remaining half. They match only
// on a client that cuts at the same videoSegmentBytes.
QByteArray DemoService::segmentHashes(const QByteArray& video)
{
    QJsonArray hashes;
    for (qsizetype offset = 0; offset < video.size(); offset += videoSegmentBytes)
        hashes.append(QString::fromLatin1(
            QCryptographicHash::hash(video.mid(offset, videoSegmentBytes), QCryptographicHash::Sha1).toHex()));
    return QJsonDocument(QJsonObject{{QStringLiteral("hashes"), hashes}}).toJson(QJsonDocument::Compact);
}

std::optional<HttpReply> DemoService::videoReply(const HttpRequestRecord& request)
{
    const QString prefix = QString::fromLatin1(videoPath);
    if ((request.method != "GET" && request.method != "HEAD") || !request.path.startsWith(prefix))
        return std::nullopt;
    // Only the names of the catalogue's videos are looked up, never a path the request makes.
    QString name = request.path.mid(prefix.size());
    // The suffix is cut off before the name is looked up, so a request for hashes passes the same
    // check as one for the video itself.
    const bool hashes = name.endsWith(QLatin1String(hashFileSuffix));
    if (hashes)
        name.chop(qsizetype(qstrlen(hashFileSuffix)));
    const std::vector<DemoVideo> all = videos();
    if (std::none_of(all.begin(), all.end(), [&name](const DemoVideo& video) { return video.fileName == name; }))
        return HttpReply::withStatus(404);
    const QByteArray video = videoBytes(name);
    // The name is known but the video has not been made yet; since videoBytes does not keep an
    // empty result, a later request can succeed.
    if (video.isEmpty())
        return HttpReply::withStatus(404);
    if (hashes)
        return HttpReply::json(segmentHashes(video));
    HttpReply reply = HttpReply::file(video, "video/mp4");
    // Lets a client fetch parts of the file, which streaming in segments needs.
    reply.servesRanges = true;
    return reply;
}

HttpReply DemoService::videoLocationReply(const HttpRequestRecord& request)
{
    // A missing id reads as 0, which leads to no ride and so to the 404 with an empty list. Ids
    // 140 and 141 both lead to the video of ride 14.
    const int fileId = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("videofileID")).toInt();
    const DemoRide* ride = findRide(rideOfVideoFile(fileId));
    // The 4K entry of a ride plays its one made video: a demo build makes no 4K file.
    if (!ride || videoBytes(videoFileName(ride->id)).isEmpty())
        return HttpReply::json(QByteArray(R"({"videoFile":[]})"), 404);
    // This address falls under videoPath, where videoReply serves it; with the hash suffix added,
    // the same handler gives the segment hashes.
    const QString url = m_server.url(QString::fromLatin1(videoPath) + videoFileName(ride->id)).toString();
    const QJsonObject file{{QStringLiteral("fileName"), url},
                           {QStringLiteral("resolution"), demoVideoWidth},
                           {QStringLiteral("HashFileURL"), url + QLatin1String(hashFileSuffix)},
                           {QStringLiteral("serverID"), downloadTestRegion},
                           {QStringLiteral("LocationName"), QStringLiteral("Demo service")}};
    return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("videoFile"), QJsonArray{file}}}));
}

QJsonArray DemoService::pointsOfInterest(int rideId)
{
    const DemoRide* ride = findRide(rideId);
    if (!ride || rideId != pointsOfInterestRideId)
        return {};
    // Places a point by its share of the ride's nominal length, rounded to whole metres: on the
    // 1600 m of ride 18 the four points lie at 240, 560, 960 and 1280 m.
    const auto point = [ride](const char* type, double share, const char16_t* name, const char16_t* text) {
        return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                           {QStringLiteral("meterMarker"), std::round(ride->length * share)},
                           {QStringLiteral("name"), QString::fromUtf16(name)},
                           {QStringLiteral("description"), QString::fromUtf16(text)},
                           {QStringLiteral("duration"), 8}};
    };
    return {point("geographical", 0.15, u"Markt", u"The market square of Geraardsbergen, with its fountain."),
            point("climb_bot", 0.35, u"Foot of the Muur", u"The cobbles start here: 700 m at 9 % on average."),
            point("climb", 0.6, u"Oudenberg", u"The steepest stretch, up to 19 %, below the trees."),
            point("climb_top", 0.8, u"Kapelmuur", u"The chapel at the top: the hardest part is behind you.")};
}

HttpReply DemoService::preDownloadReply(const HttpRequestRecord& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const int fileId = body.value(QStringLiteral("videoFileID")).toInt();
    const DemoRide* ride = findRide(rideOfVideoFile(fileId));
    if (!ride)
        return HttpReply::withStatus(400);
    // Entries are not compared with earlier ones, so asking twice for a file lists it twice, each
    // time under a new id that preDownloadRemovalReply can remove on its own. The computer's id is
    // passed on unchanged.
    m_preDownloads.append(QJsonObject{{QStringLiteral("downloadedRideID"), m_nextDownloadId++},
                                      {QStringLiteral("rideID"), ride->id},
                                      {QStringLiteral("rideName"), QString::fromUtf16(ride->name)},
                                      {QStringLiteral("videoFileID"), fileId},
                                      {QStringLiteral("shared"), 0},
                                      {QStringLiteral("computerID"), body.value(QStringLiteral("computerID"))}});
    m_stateChanged = true;
    return HttpReply::json(QByteArray("{}"));
}

std::optional<HttpReply> DemoService::preDownloadRemovalReply(const HttpRequestRecord& request)
{
    static const QRegularExpression removal(QStringLiteral("^/api/download/(\\d+)/delete$"));
    // A default match object has no match, so another method than POST takes the same way out as a
    // path that does not fit.
    const QRegularExpressionMatch match = request.method == "POST" ? removal.match(request.path)
                                                                    : QRegularExpressionMatch();
    if (!match.hasMatch())
        return std::nullopt;
    for (qsizetype i = 0; i < m_preDownloads.size(); ++i) {
        if (m_preDownloads.at(i).toObject().value(QStringLiteral("downloadedRideID")).toInt()
            == match.captured(1).toInt()) {
            m_preDownloads.removeAt(i);
            m_stateChanged = true;
            return HttpReply::json(QByteArray("{}"));
        }
    }
    return HttpReply::withStatus(404);
}

void DemoService::addVideoRoutes()
{
    m_server.route("POST", QString::fromLatin1(network::apipath::videoFiles),
                   [this](const HttpRequestRecord& request) { return videoLocationReply(request); });
    // The rider's id is part of the path, so just this rider has a list. The handler reads
    // m_preDownloads at each request and thus shows additions and removals at once.
    m_server.route("GET", QString::fromLatin1(network::apipath::preDownloads).arg(riderId), [this](const HttpRequestRecord&) {
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("downloadedRides"), m_preDownloads}}));
    });
    m_server.route("POST", QString::fromLatin1(network::apipath::addDownload),
                   [this](const HttpRequestRecord& request) { return preDownloadReply(request); });
    for (const DemoRide& ride : demoRides) {
        // Rides without points have the route too and answer with an empty list instead of a 404.
        m_server.route("GET", QString::fromLatin1(network::apipath::ridePois).arg(ride.id), [id = ride.id](const HttpRequestRecord&) {
            return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("poi"), pointsOfInterest(id)}}));
        });
    }
}

void DemoService::addPictureRoutes()
{
    for (const QJsonValue& entry : catalogue()) {
        const QJsonObject ride = entry.toObject();
        const int id = ride.value(QStringLiteral("rideID")).toInt();
        // This runs from the constructor, before the server listens, so just the path of the
        // address is used below, which does not depend on the port.
        const QUrl picture(ride.value(QStringLiteral("thumbURL")).toString());
        // Drawn and encoded once at start. The full picture and the thumbnail share the same
        // bytes, and the thumbnail's path comes from the program's own RideImageProvider, so it
        // follows a change made there.
        const HttpReply pictureReply = HttpReply::file(ridePicture(id), "image/jpeg");
        m_server.route("GET", picture.path(), pictureReply);
        m_server.route("GET", util::RideImageProvider::thumbnailUrl(picture).path(), pictureReply);
        const QString country = ride.value(QStringLiteral("rideLocation")).toObject().value(QStringLiteral("country")).toString();
        // Several rides share a country, such as France, so the same path is registered again with
        // an identical picture.
        if (!country.isEmpty())
            m_server.route("GET", util::FlagProvider::urlFor(m_server.url(QString()), country).path(),
                           HttpReply::file(flagPicture(country), "image/png"));
    }
}

} // namespace velorin::demo

#include "moc_demoservice.cpp"

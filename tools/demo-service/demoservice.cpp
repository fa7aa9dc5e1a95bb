#include "tools/demo-service/demoservice.h"

#include "core/webendpoints.h"
#include "core/zipwriter.h"
#include "dadozarev/flagprovider.h"
#include "dadozarev/rideimageprovider.h"
#include "importer/vlrtfileparser.h"
#include "model/videoinformation.h"
#include "tests/support/accountfixture.h"
#include "tests/support/generatedtiles.h"
#include "tests/support/logintokens.h"
#include "tests/support/picturefixtures.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

namespace velorin::demo {

using test::HttpReply;
using test::HttpRequestRecord;

namespace {

void appendUInt32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendInt32(QByteArray& bytes, qint32 value)
{
    appendUInt32(bytes, quint32(value));
}

QString ridePicturePath(int rideId)
{
    return QStringLiteral("/Images/lowres/velorinox-demo-ride-%1.jpg").arg(rideId);
}

// Long enough that a demo session never sees it run out.
constexpr qint64 idTokenLifetimeSeconds = 10LL * 365 * 24 * 3600;

} // namespace

DemoService::DemoService(QByteArray controlFileKey, QObject* parent)
    : QObject(parent)
    , m_controlFileKey(std::move(controlFileKey))
    , m_oauth(m_server, QString::fromLatin1(authorizationPath), QString::fromLatin1(tokenPath))
{
    m_oauth.setCode(QStringLiteral("4/demo-consent-code"));
    addRoutes();
    connect(&m_server, &test::FakeHttpServer::requestReceived, this, [this](const HttpRequestRecord& request) {
        emit requestServed(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
        // The fake server keeps every request for a test to look at; a demo runs for hours.
        QMetaObject::invokeMethod(this, [this] { m_server.clearRequests(); }, Qt::QueuedConnection);
    });
}

bool DemoService::listen(quint16 port)
{
    return m_server.listen(port);
}

QJsonArray DemoService::catalogue() const
{
    const QJsonObject video{{QStringLiteral("fileID"), rideId * 10},
                            {QStringLiteral("name"), QStringLiteral("velorinox-demo-ride.mp4")},
                            {QStringLiteral("resolution"), 1280},
                            {QStringLiteral("effectiveBitRate"), 4000},
                            {QStringLiteral("formatName"), QStringLiteral("h264")},
                            {QStringLiteral("size"), 1000000}};
    const QJsonObject ride{
        {QStringLiteral("rideID"), rideId},
        {QStringLiteral("name"), QStringLiteral("Demo Ride")},
        {QStringLiteral("rideLocation"), QJsonObject{{QStringLiteral("country"), QStringLiteral("Switzerland")}}},
        {QStringLiteral("thumbURL"), m_server.url(ridePicturePath(rideId)).toString()},
        {QStringLiteral("freeRide"), 1},
        {QStringLiteral("videoFrameRate"), 30},
        {QStringLiteral("rideData"),
         QJsonObject{{QStringLiteral("vlDifficulty"), 2}, {QStringLiteral("estimatedRideTime"), 600}}},
        {QStringLiteral("controlFileUrl"), m_server.url(QString::fromLatin1(storePath) + QString::fromLatin1(controlFileName)).toString()},
        {QStringLiteral("videoFiles"), QJsonArray{video}}};
    return QJsonArray{ride};
}

QByteArray DemoService::controlFileBody()
{
    constexpr quint32 points = 40;
    QByteArray bytes;
    appendUInt32(bytes, importer::VlrtFileParser::magic);
    bytes.append(char(1));   // version
    bytes.append(3, '\0');
    appendUInt32(bytes, points);
    appendUInt32(bytes, 0);   // no road-surface sections
    bytes.append(4, '\0');
    // About 50 m apart heading north, climbing 1.5 m each.
    for (quint32 i = 0; i < points; ++i) {
        appendInt32(bytes, 463000000 + qint32(i) * 4500);   // latitude, 1e-7 degree
        appendInt32(bytes, 84000000);                         // longitude
        appendInt32(bytes, 45000 + qint32(i) * 150);          // altitude, cm
    }
    return bytes;
}

QByteArray DemoService::ridePicture(int rideId)
{
    // Sky, a far ridge and a near slope, tinted by the ride so that the cards differ.
    QImage picture(640, 360, QImage::Format_RGB32);
    const int hue = (rideId * 47) % 360;
    QPainter painter(&picture);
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
    painter.end();
    return test::encodedImage(picture, "JPEG");
}

QByteArray DemoService::flagPicture(const QString& country)
{
    QImage flag(60, 40, QImage::Format_ARGB32);
    QPainter painter(&flag);
    if (country == QLatin1String("Switzerland")) {
        painter.fillRect(flag.rect(), QColor(218, 41, 28));
        painter.fillRect(QRect(25, 8, 10, 24), Qt::white);
        painter.fillRect(QRect(18, 15, 24, 10), Qt::white);
    } else {
        // Three bands of colours drawn from the name.
        const uint seed = qHash(country);
        for (int band = 0; band < 3; ++band)
            painter.fillRect(QRect(band * 20, 0, 20, 40), QColor::fromHsv(int((seed >> (band * 8)) % 360), 180, 200));
    }
    painter.end();
    return test::encodedImage(flag, "PNG");
}

std::unique_ptr<importer::VlrtFileParser> DemoService::makeSealer() const
{
    const auto noVideo = [](const QUrl&) { return VideoInformation(); };
    if (m_controlFileKey.isEmpty())
        return std::make_unique<importer::VlrtFileParser>(std::vector<QUrl>{}, noVideo);
    return std::make_unique<importer::VlrtFileParser>(m_controlFileKey, std::vector<QUrl>{}, noVideo);
}

bool DemoService::canSealControlFile() const
{
    return makeSealer()->isReady();
}

QByteArray DemoService::sealedControlFile() const
{
    return makeSealer()->encrypt(controlFileBody());
}

HttpReply DemoService::tokenReply(const HttpRequestRecord& request) const
{
    const QUrlQuery form = test::FakeOAuthServer::formOf(request);
    if (form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("authorization_code")
        || form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded) != m_oauth.code())
        return test::FakeOAuthServer::tokenAnswer({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
    const qint64 expiry = QDateTime::currentSecsSinceEpoch() + idTokenLifetimeSeconds;
    const QJsonObject claims{{QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
                             {QStringLiteral("aud"), form.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded)},
                             {QStringLiteral("exp"), expiry},
                             {QStringLiteral("email"), QString::fromLatin1(riderEmail)},
                             {QStringLiteral("email_verified"), true},
                             {QStringLiteral("sub"), QString::fromLatin1(riderSubject)}};
    const QString idToken = test::loginTokenWithClaims(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return test::FakeOAuthServer::tokenAnswer({{QStringLiteral("access_token"), QStringLiteral("demo-access-token")},
                                               {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                               {QStringLiteral("expires_in"), 3600},
                                               {QStringLiteral("id_token"), idToken}});
}

QString DemoService::rideDescription(const QJsonObject& ride)
{
    const QString name = ride.value(QStringLiteral("name")).toString();
    const QString country = ride.value(QStringLiteral("rideLocation")).toObject().value(QStringLiteral("country")).toString();
    return QStringLiteral("%1 is a ride of the demo service, filmed nowhere and drawn here%2.\n"
                          "It climbs gently from the start and keeps a steady gradient, so the course list, "
                          "the figures and the profile have something to show.")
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
    zip.close();
    return archive.data();
}

QJsonArray DemoService::customCourses(int rideId) const
{
    // The second quarter of the demo climb, shared by all riders: it cannot be removed.
    QJsonArray courses{QJsonObject{{QStringLiteral("customCourseID"), 5000 + rideId},
                                   {QStringLiteral("courseName"), QStringLiteral("Second quarter")},
                                   {QStringLiteral("startDistance"), 500},
                                   {QStringLiteral("endDistance"), 1000},
                                   {QStringLiteral("private"), 0}}};
    const auto saved = m_savedCourses.find(rideId);
    if (saved != m_savedCourses.end()) {
        for (const QJsonValue& course : saved->second)
            courses.append(course);
    }
    return courses;
}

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
        if (rideId <= 0)
            return HttpReply::withStatus(400);
        m_savedCourses[rideId].append(QJsonObject{{QStringLiteral("customCourseID"), m_nextCourseId++},
                                                  {QStringLiteral("courseName"), body.value(QStringLiteral("courseName"))},
                                                  {QStringLiteral("startDistance"), body.value(QStringLiteral("startDistance"))},
                                                  {QStringLiteral("endDistance"), body.value(QStringLiteral("endDistance"))},
                                                  {QStringLiteral("private"), 1}});
        return HttpReply::json(QByteArray("{}"));
    }
    const QRegularExpressionMatch match = removal.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const int courseId = match.captured(1).toInt();
    for (auto& [rideId, courses] : m_savedCourses) {
        for (qsizetype i = 0; i < courses.size(); ++i) {
            if (courses.at(i).toObject().value(QStringLiteral("customCourseID")).toInt() == courseId) {
                courses.removeAt(i);
                return HttpReply::json(QByteArray("{}"));
            }
        }
    }
    return HttpReply::withStatus(404);
}

void DemoService::addRoutes()
{
    const auto path = [](const char* text) { return QString::fromLatin1(text); };
    const HttpReply accepted = HttpReply::json(QByteArray("{}"));

    m_server.route("POST", path(tokenPath), [this](const HttpRequestRecord& request) { return tokenReply(request); });

    // The account: every sign-in becomes the demo rider's.
    m_server.route("POST", path(network::apipath::login), HttpReply::json(test::AccountFixture::userBody(riderId)));
    m_server.route("POST", path(network::apipath::saveUserInformation), accepted);
    m_server.route("PUT", path(network::apipath::saveUserInformation), accepted);
    m_server.route("POST", path(network::apipath::logEvent), accepted);
    m_server.route("POST", path(network::apipath::logError), accepted);

    // The demo rider has no rides kept for riding offline, which is an answer of its own.
    m_server.route("GET", QString::fromLatin1(network::apipath::preDownloads).arg(riderId),
                   HttpReply::json(QByteArray(R"({"downloadedRides":[]})")));

    // The catalogue: the ride search, where the control files are and the one control file.
    m_server.route("POST", path(network::apipath::rideSearch),
                   [this](const HttpRequestRecord&) { return HttpReply::json(QJsonDocument(catalogue())); });
    m_server.route("POST", path(network::apipath::controlFiles), [this](const HttpRequestRecord&) {
        const QJsonObject location{{QStringLiteral("LocationURL"), m_server.url(QString::fromLatin1(storePath)).toString()},
                                   {QStringLiteral("SASKey"), QString()}};
        return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ControlFiles"), QJsonArray{location}}}));
    });
    m_server.route("GET", path(storePath) + path(controlFileName), [this](const HttpRequestRecord&) {
        const QByteArray sealed = sealedControlFile();
        return sealed.isEmpty() ? HttpReply::withStatus(503) : HttpReply::file(sealed);
    });

    // The static host's description archive.
    m_server.route("GET", QStringLiteral("/desc_data.zip"),
                   [this](const HttpRequestRecord&) { return HttpReply::file(descriptionArchive(), "application/zip"); });

    // The custom courses, then the map tiles of every style: generated pictures that show
    // their level, column and row.
    m_server.setFallback([this](const HttpRequestRecord& request) {
        if (std::optional<HttpReply> courses = customCourseReply(request))
            return *courses;
        const std::optional<test::TileAddress> tile = request.method == "GET" ? test::parseTileAddress(request.path)
                                                                              : std::nullopt;
        if (!tile)
            return HttpReply::withStatus(404);
        return HttpReply::file(test::generatedTilePng(tile->z, tile->x, tile->y), "image/png");
    });
    addPictureRoutes();
}

void DemoService::addPictureRoutes()
{
    for (const QJsonValue& entry : catalogue()) {
        const QJsonObject ride = entry.toObject();
        const int id = ride.value(QStringLiteral("rideID")).toInt();
        const QUrl picture(ride.value(QStringLiteral("thumbURL")).toString());
        const HttpReply pictureReply = HttpReply::file(ridePicture(id), "image/jpeg");
        m_server.route("GET", picture.path(), pictureReply);
        m_server.route("GET", util::RideImageProvider::thumbnailUrl(picture).path(), pictureReply);
        const QString country = ride.value(QStringLiteral("rideLocation")).toObject().value(QStringLiteral("country")).toString();
        if (!country.isEmpty())
            m_server.route("GET", util::FlagProvider::urlFor(m_server.url(QString()), country).path(),
                           HttpReply::file(flagPicture(country), "image/png"));
    }
}

} // namespace velorin::demo

#include "moc_demoservice.cpp"

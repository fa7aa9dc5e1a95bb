#include "services/velorinapiclient.h"

#include "core/buildversion.h"
#include "core/compression.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "core/webendpoints.h"

#include "buildsettings.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QSysInfo>

#include <initializer_list>
#include <optional>

namespace velorin::network {

namespace {

constexpr int standardTimeoutMs = 10000;
constexpr int saveUserInformationTimeoutMs = 2000;
constexpr int saveActivityMetaDataTimeoutMs = 5000;
constexpr int retrieveActivityTimeoutMs = 25000;
constexpr int noTimeout = 0;

// The override is read once per process: a changed environment later in the run must
// not move requests to another service half-way.
QMutex overrideMutex;
std::optional<QString> keptOverride;

QString apiBaseOverride()
{
    QMutexLocker lock(&overrideMutex);
    if (!keptOverride)
        keptOverride = qEnvironmentVariable(VelorinApiClient::overrideVariable).trimmed();
    return *keptOverride;
}

QString withoutTrailingSlash(QString text)
{
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

// The path followed by "/<id>" for each id.
QString pathWithIds(const char* path, std::initializer_list<int> ids)
{
    QString text = QLatin1String(path);
    for (const int id : ids)
        text += QLatin1Char('/') + QString::number(id);
    return text;
}

// The lists of one rider name the rider in the query.
QString withUserQuery(const QString& path, int userId)
{
    return path + QStringLiteral("?userID=") + QString::number(userId);
}

} // namespace

namespace detail {
void resetApiBaseOverride()
{
    QMutexLocker lock(&overrideMutex);
    keptOverride.reset();
}
} // namespace detail

VelorinApiClient::VelorinApiClient(bool useStaging, VelorinSettings& settings, UserProfileProvider userProfile,
                                   QObject* parent, const util::time::Clock& clock, QString apiKey)
    : QObject(parent)
    , m_useStaging(useStaging)
    , m_apiKey(std::move(apiKey))
    , m_settings(&settings)
    , m_userProfile(std::move(userProfile))
    , m_networkAccessManager(new NetworkAccessManager(this, clock))
{
    qCInfo(lcNetwork).noquote() << "Velorinox API endpoint:" << urlForLog(QUrl(baseUrl()));
    if (!apiBaseOverride().isEmpty())
        qCWarning(lcNetwork) << "*** API ENDPOINT OVERRIDDEN by VELORINOX_API_URL -- this is NOT the"
                             << "normal endpoint. Unset the variable to return to default. ***";
    connect(m_networkAccessManager, &NetworkAccessManager::unauthorized, this, &VelorinApiClient::unauthorized);
}

VelorinApiClient::~VelorinApiClient() = default;

QString VelorinApiClient::baseUrl() const
{
    const QString base = apiBaseOverride();
    if (base.isEmpty())
        return withoutTrailingSlash((m_useStaging ? stagingApiBaseUrl() : productionApiBaseUrl()).toString());
    return withoutTrailingSlash(base);
}

QNetworkRequest VelorinApiClient::createRequest(const QString& path) const
{
    return QNetworkRequest(QUrl(baseUrl() + path, QUrl::TolerantMode));
}

QUrl VelorinApiClient::urlForPath(const QString& path) const
{
    QUrl url(baseUrl());
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QNetworkRequest VelorinApiClient::requestForPath(const QString& path) const
{
    return QNetworkRequest(urlForPath(path));
}

void VelorinApiClient::decorateRequest(QNetworkRequest& request) const
{
    request.setRawHeader(apiKeyHeaderName, m_apiKey.toLatin1());
    const services::FullUserProfile& profile = m_userProfile();
    // An expired token still goes out: the service's 401 starts the refresh.
    if (profile.isLoggedIn()) {
        request.setRawHeader(authorizationHeaderName,
                             QStringLiteral("Bearer %1").arg(profile.loginToken().token).toLatin1());
    }
}

int VelorinApiClient::riderId() const
{
    return m_userProfile().userId();
}

QNetworkReply* VelorinApiClient::get(QNetworkRequest request, int timeoutMs)
{
    decorateRequest(request);
    return m_networkAccessManager->get(std::move(request), qint64(timeoutMs));
}

QNetworkReply* VelorinApiClient::postBytes(QNetworkRequest request, const QByteArray& body, int timeoutMs)
{
    decorateRequest(request);
    return m_networkAccessManager->post(std::move(request), body, timeoutMs);
}

QNetworkReply* VelorinApiClient::postJson(QNetworkRequest request, const QJsonDocument& document, int timeoutMs)
{
    decorateRequest(request);
    return m_networkAccessManager->postJson(std::move(request), document, timeoutMs);
}

QNetworkReply* VelorinApiClient::postMultipart(QNetworkRequest request, QHttpMultiPart* multiPart, int timeoutMs)
{
    decorateRequest(request);
    QNetworkReply* reply = m_networkAccessManager->postMultiPart(std::move(request), multiPart, timeoutMs);
    multiPart->setParent(reply);
    return reply;
}

QNetworkReply* VelorinApiClient::putJson(QNetworkRequest request, const QJsonDocument& document, int timeoutMs)
{
    decorateRequest(request);
    return m_networkAccessManager->putJson(std::move(request), document, timeoutMs);
}

QString VelorinApiClient::cpuArchitectureName()
{
    // On this platform the framework asks the kernel, so a program emulated on a 64-bit
    // ARM machine already hears "arm64".
    const QString name = QSysInfo::currentCpuArchitecture();
    if (name == QLatin1String("x86_64"))
        return QStringLiteral("x64");
    if (name == QLatin1String("i386"))
        return QStringLiteral("x86");
    return name;
}

QString VelorinApiClient::operatingSystemText(const QString& prettyName, const QString& productType,
                                              const QString& productVersion, const QString& cpuArchitecture)
{
    QString text = prettyName;
    if (text.isEmpty()) {
        text = productType;
        if (!productVersion.isEmpty() && productVersion.compare(QLatin1String("unknown"), Qt::CaseInsensitive) != 0)
            text += QLatin1Char(' ') + productVersion;
    }
    if (!cpuArchitecture.isEmpty() && cpuArchitecture.size() < 49) {
        const qsizetype room = 49 - cpuArchitecture.size();
        if (text.size() > room)
            text = text.left(room).trimmed();
        text += QLatin1Char(' ') + cpuArchitecture;
    }
    return text;
}

UserReply* VelorinApiClient::login(const QString& email, const QString& subject)
{
    const QString operatingSystem = operatingSystemText(QSysInfo::prettyProductName(), QSysInfo::productType(),
                                                        QSysInfo::productVersion(), cpuArchitectureName());
    qCInfo(lcNetwork) << "Login op_system:" << operatingSystem << "(pretty=" << QSysInfo::prettyProductName()
                      << "type=" << QSysInfo::productType() << "ver=" << QSysInfo::productVersion()
                      << "arch=" << QSysInfo::currentCpuArchitecture() << ")";
    const QJsonObject body{
        {QStringLiteral("email"), email},
        {QStringLiteral("sub"), subject},
        {QStringLiteral("appVersion"), BuildVersion::current().toString()},
        {QStringLiteral("computerID"), m_settings->clientId()},
        {QStringLiteral("op_system"), operatingSystem},
    };
    return new UserReply(postJson(requestForPath(apipath::login), QJsonDocument(body), standardTimeoutMs));
}

NetworkReply* VelorinApiClient::saveUserInformation(int userId, bool activitySharing)
{
    const QJsonObject body{
        {QStringLiteral("userID"), userId},
        {QStringLiteral("activity_sharing"), activitySharing ? 1 : 0},
    };
    return new NetworkReply(postJson(requestForPath(apipath::saveUserInformation), QJsonDocument(body),
                                     saveUserInformationTimeoutMs));
}

WebRidesReply* VelorinApiClient::requestWebRides(QNetworkRequest::Attribute requestSequenceAttribute,
                                                 int requestSequenceNumber, int timeout)
{
    QNetworkRequest request = requestForPath(apipath::rideSearch);
    request.setAttribute(requestSequenceAttribute, requestSequenceNumber);
    const QJsonObject body{
        {QStringLiteral("userID"), riderId()},
        {QStringLiteral("resolution"), QJsonObject{{QStringLiteral("min"), 1280}, {QStringLiteral("max"), 3840}}},
    };
    return new WebRidesReply(postJson(request, QJsonDocument(body), timeout));
}

DownloadsReply* VelorinApiClient::requestPreDownloads()
{
    return new DownloadsReply(
        get(createRequest(QString::fromLatin1(apipath::preDownloads).arg(riderId())), standardTimeoutMs));
}

NetworkReply* VelorinApiClient::addDownload(int videoFileId)
{
    // The service reads the id under both spellings.
    const QJsonObject body{
        {QStringLiteral("userID"), riderId()},
        {QStringLiteral("computerID"), m_settings->clientId()},
        {QStringLiteral("videoFileID"), videoFileId},
        {QStringLiteral("videFileID"), videoFileId},
    };
    return new NetworkReply(postJson(requestForPath(apipath::addDownload), QJsonDocument(body), noTimeout));
}

NetworkReply* VelorinApiClient::removeDownload(int downloadId)
{
    return new NetworkReply(
        postBytes(createRequest(QString::fromLatin1(apipath::removeDownload).arg(downloadId)), {}, noTimeout));
}

SaveActivityDataReply* VelorinApiClient::watchedActivityUpload(QNetworkReply* transfer)
{
    auto* reply = new SaveActivityDataReply(transfer);
    connect(reply, &NetworkReply::finished, this, [this, reply] {
        // A 304 is no saved activity.
        if (reply->reply() && reply->reply()->error() == QNetworkReply::NoError && reply->isSuccessStatus())
            emit activitySaved();
    });
    return reply;
}

QJsonObject VelorinApiClient::activityMetaDataBody(const ActivityUploadMetaData& metaData,
                                                   const ActivitySummary& summary)
{
    const ActivitySummaryMetrics& metrics = summary.metrics();
    QJsonObject body{
        {QStringLiteral("userID"), metaData.riderId},
        {QStringLiteral("rideID"), summary.velorinoxRideId()},
        {QStringLiteral("customCourseID"), metaData.courseId > 0 ? metaData.courseId : 0},
        {QStringLiteral("activityLocalTime"), summary.startTime().toLocalTime().toString(Qt::ISODate)},
        {QStringLiteral("rideRating"), metaData.rating},
        {QStringLiteral("favoriteFlag"), metaData.favorite ? 1 : 0},
        {QStringLiteral("eleCorrection"), metaData.elevationCorrectionPercentage},
        {QStringLiteral("realPower"), !metaData.virtualPower && !metaData.fixedPower ? 1 : 0},
        {QStringLiteral("rideTime"), qint64(summary.rideDuration() / 60)},
        {QStringLiteral("rideTimeSec"), qint64(summary.rideDuration())},
        {QStringLiteral("startDistance"), summary.startDistance()},
        {QStringLiteral("rideDistance"), summary.endDistance()},
        {QStringLiteral("fullRide"), int(summary.completionType())},
        {QStringLiteral("manufacturerID"), metaData.trainerManufacturerId},
        {QStringLiteral("productID"), metaData.trainerModelNumber},
        {QStringLiteral("avgHR"), metrics.averageHeartRate()},
        {QStringLiteral("avgPwr"), metrics.averagePower()},
        {QStringLiteral("avgCad"), metrics.averageCadence()},
        {QStringLiteral("maxHR"), metrics.maximumHeartRate()},
        {QStringLiteral("maxPwr"), metrics.maximumPower()},
        {QStringLiteral("maxCad"), metrics.maximumCadence()},
        {QStringLiteral("eleGain"), metrics.elevationGain()},
        {QStringLiteral("eleLoss"), metrics.elevationLoss()},
        {QStringLiteral("weight"), metrics.riderWeight()},
        // The service keeps the video's width under this name.
        {QStringLiteral("videoCodec"), QString::number(metaData.resolution)},
        {QStringLiteral("serverID"), metaData.serverId},
    };
    if (metaData.trainingSessionId > 0) {
        body.insert(QStringLiteral("trainingSessionID"), metaData.trainingSessionId);
        if (metaData.workoutSeconds > 0)
            body.insert(QStringLiteral("workoutSec"), metaData.workoutSeconds);
    }
    return body;
}

SaveActivityMetaDataReply* VelorinApiClient::saveActivityMetaData(const ActivityUploadMetaData& activityMetaData,
                                                                  const ActivitySummary& activitySummary)
{
    return new SaveActivityMetaDataReply(postJson(requestForPath(apipath::saveActivityMetaData),
                                                  QJsonDocument(activityMetaDataBody(activityMetaData, activitySummary)),
                                                  saveActivityMetaDataTimeoutMs));
}

SaveActivityDataReply* VelorinApiClient::saveActivityFile(int vlnxActivityId, const QString& fileName,
                                                          const QByteArray& tcxBytes)
{
    if (tcxBytes.isEmpty())
        return watchedActivityUpload(nullptr);
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-gzip"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1.gz\"").arg(fileName));
    auto* compressed = new QBuffer(multiPart);
    compressed->setData(util::gzipCompress(tcxBytes));
    compressed->open(QIODevice::ReadOnly);
    filePart.setBodyDevice(compressed);
    multiPart->append(filePart);

    QHttpPart idPart;
    idPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QStringLiteral("form-data; name=\"%1\"").arg(QStringLiteral("activityID")));
    idPart.setBody(QStringLiteral("\r\n%1").arg(vlnxActivityId).toUtf8());
    multiPart->append(idPart);

    return watchedActivityUpload(postMultipart(requestForPath(apipath::saveActivityFile), multiPart, noTimeout));
}

SaveActivityDataReply* VelorinApiClient::saveActivityFileFit(int vlnxActivityId, const QByteArray& fitBytes)
{
    if (fitBytes.isEmpty())
        return watchedActivityUpload(nullptr);
    QNetworkRequest request = requestForPath(QString::fromLatin1(apipath::saveActivityFileFit).arg(vlnxActivityId));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    return watchedActivityUpload(postBytes(request, fitBytes, noTimeout));
}

DownloadsServerReply* VelorinApiClient::retrieveDownloadServers()
{
    return new DownloadsServerReply(get(createRequest(QLatin1String(apipath::downloadServers)), standardTimeoutMs));
}

ControlFilesReply* VelorinApiClient::retrieveControlFileUrls(model::DownloadRegion downloadRegion)
{
    const QJsonObject body{
        {QStringLiteral("regionID"), model::enumToInt(downloadRegion)},
        {QStringLiteral("api_key"), m_apiKey},
    };
    return new ControlFilesReply(
        postJson(createRequest(QLatin1String(apipath::controlFiles)), QJsonDocument(body), standardTimeoutMs));
}

ActivitiesForRideReply* VelorinApiClient::retrieveActivitiesForRide(const RealLifeVideo& rlv,
                                                                   const model::Course& course, int userId)
{
    const QString path = course.id() > 0 ? QString::fromLatin1(apipath::customCourseActivities).arg(course.id())
                                         : QString::fromLatin1(apipath::rideActivities).arg(rlv.id());
    return new ActivitiesForRideReply(rlv, course, get(createRequest(withUserQuery(path, userId)), standardTimeoutMs));
}

ActivityReply* VelorinApiClient::retrieveActivity(const ActivitySummary& summary)
{
    const QJsonObject body{
        {QStringLiteral("activityID"), summary.velorinoxActivityId()},
        {QStringLiteral("time_Data"), 1},
        {QStringLiteral("dist_Data"), 1},
        {QStringLiteral("pwr_Data"), 1},
    };
    return new ActivityReply(summary, postJson(createRequest(QLatin1String(apipath::activity)), QJsonDocument(body),
                                               retrieveActivityTimeoutMs));
}

VideoFileReply* VelorinApiClient::retrieveVideoFilesForVideo(const VideoInformation& videoInformation,
                                                             model::DownloadRegion downloadRegion)
{
    QJsonObject body{
        {QStringLiteral("videofileID"), videoInformation.videoFileId()},
        {QStringLiteral("regionID"), model::enumToInt(downloadRegion)},
        {QStringLiteral("S3support"), 1},
        {QStringLiteral("api_key"), m_apiKey},
    };
    // The route's files are asked for the catalogue's pictures too, with nobody signed in:
    // then no rider id stands in for the rider who is not there.
    if (riderId() > 0)
        body.insert(QStringLiteral("userID"), riderId());
    return new VideoFileReply(videoInformation, postJson(createRequest(QLatin1String(apipath::videoFiles)),
                                                         QJsonDocument(body), standardTimeoutMs));
}

void VelorinApiClient::discardWhenFinished(QNetworkReply* reply, bool warnOnFailure)
{
    connect(reply, &QNetworkReply::finished, this, [reply, warnOnFailure] {
        if (warnOnFailure && reply->error() != QNetworkReply::NoError) {
            qCWarning(lcNetwork).noquote() << "VelorinApiClient::logError -- POST to " + QLatin1String(apipath::logError)
                    + " failed: " + reply->errorString();
        }
        NetworkAccessManager::readReplyData(reply);
        reply->deleteLater();
    });
}

void VelorinApiClient::logEvent(QJsonObject eventJson)
{
    if (!eventJson.contains(QLatin1String("rideID")))
        eventJson.insert(QStringLiteral("rideID"), 0);
    if (!eventJson.contains(QLatin1String("videoFileID")))
        eventJson.insert(QStringLiteral("videoFileID"), 0);
    eventJson.insert(QStringLiteral("logSource"), 0);
    discardWhenFinished(
        postJson(createRequest(QLatin1String(apipath::logEvent)), QJsonDocument(eventJson), standardTimeoutMs), false);
}

void VelorinApiClient::logError(const QJsonObject& errorJson)
{
    discardWhenFinished(
        postJson(createRequest(QLatin1String(apipath::logError)), QJsonDocument(errorJson), standardTimeoutMs), true);
}

CustomCourseGetReply* VelorinApiClient::requestCustomCourses(const RealLifeVideo& rlv)
{
    const QString path = withUserQuery(pathWithIds(apipath::customCourses, {rlv.id()}), riderId());
    return new CustomCourseGetReply(rlv.id(), get(createRequest(path), standardTimeoutMs));
}

CustomCoursePostReply* VelorinApiClient::saveCustomCourse(const RealLifeVideo& rlv, const model::Course& customCourse)
{
    QJsonObject body = customCourse.toJson();
    body.insert(QStringLiteral("rideID"), rlv.id());
    body.insert(QStringLiteral("userID"), riderId());
    return new CustomCoursePostReply(
        customCourse,
        postJson(createRequest(QLatin1String(apipath::customCourses)), QJsonDocument(body), standardTimeoutMs));
}

CustomCourseDeleteReply* VelorinApiClient::deleteCustomCourse(const model::Course& customCourse)
{
    const QString path = pathWithIds(apipath::customCourses, {customCourse.id()}) + QStringLiteral("/delete");
    return new CustomCourseDeleteReply(customCourse, postBytes(createRequest(path), {}, standardTimeoutMs));
}

ResumeRideReply* VelorinApiClient::requestResumableRide(const RealLifeVideo& rlv)
{
    // The route comes first, the rider second.
    const QString path = pathWithIds(apipath::resumableRide, {rlv.id(), riderId()});
    return new ResumeRideReply(rlv, get(createRequest(path), standardTimeoutMs));
}

PoiReply* VelorinApiClient::requestPoisForRide(const RealLifeVideo& rlv)
{
    return new PoiReply(get(createRequest(QString::fromLatin1(apipath::ridePois).arg(rlv.id())), standardTimeoutMs));
}

QString siteUrl(const QString& path)
{
    QString base = QString::fromUtf8(build::website);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

} // namespace velorin::network

#include "moc_velorinapiclient.cpp"

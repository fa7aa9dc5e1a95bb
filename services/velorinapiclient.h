#pragma once

#include "core/clock.h"
#include "core/downloadregion.h"
#include "core/webendpoints.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "services/activitiesforridereply.h"
#include "services/activityreplies.h"
#include "services/activityuploadmetadata.h"
#include "services/cataloguereplies.h"
#include "services/customcoursereplies.h"
#include "services/userprofile.h"
#include "services/userreply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QHttpMultiPart;
class QNetworkReply;
class VelorinSettings;

namespace velorin::network {

class NetworkAccessManager;

// The one client of the maker's web API. Every request gets the API key and, while a
// rider is signed in, the rider's bearer token; each endpoint slot returns a reply object
// that the caller owns and deletes once it has finished.
class VelorinApiClient : public QObject {
    Q_OBJECT
public:
    // Asked afresh for every request: the rider may change between two of them.
    using UserProfileProvider = std::function<const services::FullUserProfile&()>;

    // The variable whose value replaces both built-in bases, for a local or test service.
    static constexpr const char* overrideVariable = apiBaseOverrideVariable;

    // The key is the build's; tests hand in a dummy one.
    VelorinApiClient(bool useStaging, VelorinSettings& settings, UserProfileProvider userProfile,
                     QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock(),
                     QString apiKey = network::apiKey());
    ~VelorinApiClient() override;

    // Without a trailing "/".
    QString baseUrl() const;
    // The base followed directly by the path (which may carry a query); a path part of
    // an overriding base stays.
    QNetworkRequest createRequest(const QString& path) const;
    // The base with its path replaced: a path part of an overriding base is lost.
    QUrl urlForPath(const QString& path) const;
    // The signed-in rider's account id; what the profile holds while nobody is signed in.
    int riderId() const;

    // The verbs decorate the request and hand it on; the caller owns the reply. A time-out
    // of 0 or less leaves only the network layer's transfer time-out.
    QNetworkReply* get(QNetworkRequest request, int timeoutMs);
    QNetworkReply* postBytes(QNetworkRequest request, const QByteArray& body, int timeoutMs);
    QNetworkReply* postJson(QNetworkRequest request, const QJsonDocument& document, int timeoutMs);
    // The multipart body becomes the reply's.
    QNetworkReply* postMultipart(QNetworkRequest request, QHttpMultiPart* multiPart, int timeoutMs);
    QNetworkReply* putJson(QNetworkRequest request, const QJsonDocument& document, int timeoutMs);

    // "arm64", "x64", "x86" or the framework's own name of the machine's processor.
    static QString cpuArchitectureName();
    // The sign-in's description of the system: the product name (or type and version),
    // cut so that it and the processor name fit 50 characters.
    static QString operatingSystemText(const QString& prettyName, const QString& productType,
                                       const QString& productVersion, const QString& cpuArchitecture);
    // The body of the activity save.
    static QJsonObject activityMetaDataBody(const ActivityUploadMetaData& metaData, const ActivitySummary& summary);

public slots:
    UserReply* login(const QString& email, const QString& subject);
    NetworkReply* saveUserInformation(int userId, bool activitySharing);
    WebRidesReply* requestWebRides(QNetworkRequest::Attribute requestSequenceAttribute, int requestSequenceNumber,
                                   int timeout);
    DownloadsReply* requestPreDownloads();
    NetworkReply* addDownload(int videoFileId);
    NetworkReply* removeDownload(int downloadId);
    SaveActivityMetaDataReply* saveActivityMetaData(const velorin::network::ActivityUploadMetaData& activityMetaData,
                                                    const ActivitySummary& activitySummary);
    SaveActivityDataReply* saveActivityFile(int vlnxActivityId, const QString& fileName, const QByteArray& tcxBytes);
    SaveActivityDataReply* saveActivityFileFit(int vlnxActivityId, const QByteArray& fitBytes);
    DownloadsServerReply* retrieveDownloadServers();
    ControlFilesReply* retrieveControlFileUrls(velorin::model::DownloadRegion downloadRegion);
    ActivitiesForRideReply* retrieveActivitiesForRide(const RealLifeVideo& rlv, const velorin::model::Course& course,
                                                      int userId);
    ActivityReply* retrieveActivity(const ActivitySummary& summary);
    VideoFileReply* retrieveVideoFilesForVideo(const VideoInformation& videoInformation,
                                              velorin::model::DownloadRegion downloadRegion);
    void logEvent(QJsonObject eventJson);
    void logError(const QJsonObject& errorJson);
    CustomCourseGetReply* requestCustomCourses(const RealLifeVideo& rlv);
    CustomCoursePostReply* saveCustomCourse(const RealLifeVideo& rlv, const velorin::model::Course& customCourse);
    CustomCourseDeleteReply* deleteCustomCourse(const velorin::model::Course& customCourse);
    ResumeRideReply* requestResumableRide(const RealLifeVideo& rlv);
    PoiReply* requestPoisForRide(const RealLifeVideo& rlv);

signals:
    // A request came back with 401: the token wants refreshing.
    void unauthorized();
    // An activity file upload went through with a 2xx answer.
    void activitySaved();

private:
    void decorateRequest(QNetworkRequest& request) const;
    // The reply of an activity file upload (none when nothing went out); announces a saved activity.
    SaveActivityDataReply* watchedActivityUpload(QNetworkReply* transfer);
    // The base with its path replaced, as urlForPath().
    QNetworkRequest requestForPath(const QString& path) const;
    // Reads and drops the answer of a send-and-forget request.
    void discardWhenFinished(QNetworkReply* reply, bool warnOnFailure);

    bool m_useStaging = false;
    // Secret: goes into headers and two bodies, never into a log line.
    QString m_apiKey;
    VelorinSettings* m_settings = nullptr;
    UserProfileProvider m_userProfile;
    NetworkAccessManager* m_networkAccessManager = nullptr;
};

// A page of the maker's public web site.
QString siteUrl(const QString& path);

namespace detail {
// Forgets the base chosen at the first use. Only tests call this: the program keeps its
// choice for the whole run.
void resetApiBaseOverride();
}

} // namespace velorin::network

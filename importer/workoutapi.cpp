#include "importer/workoutapi.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "core/webendpoints.h"
#include "services/velorinapiclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkRequest>
#include <QSaveFile>

namespace velorin::network {

namespace {

// The decoded last segment of the URL's path, cut after its last separator of either
// kind, with a fingerprint of the whole URL before its suffix: the service may name the
// files of two workouts alike, in two folders or told apart by a query only. Empty when
// the name is empty or holds "..".
QString cacheFileName(const QUrl& url)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.insert(dot > 0 ? dot : name.size(), QLatin1Char('-') + util::urlFingerprint(url));
}

} // namespace

WorkoutApiImpl::WorkoutApiImpl(NetworkAccessManager& networkAccessManager, VelorinApiClient& apiClient)
    : m_networkAccessManager(networkAccessManager)
    , m_apiClient(apiClient)
{
}

WorkoutListReply* WorkoutApiImpl::listWorkouts()
{
    const QString path = QString::fromLatin1(apipath::workoutList).arg(m_apiClient.riderId());
    return new WorkoutListReply(m_apiClient.get(m_apiClient.createRequest(path), serviceTimeoutMs));
}

WorkoutReply* WorkoutApiImpl::fetchWorkout(std::int32_t workoutId)
{
    const QString path = QString::fromLatin1(apipath::workoutData).arg(workoutId);
    return new WorkoutReply(m_apiClient.get(m_apiClient.createRequest(path), serviceTimeoutMs));
}

JsonReply* WorkoutApiImpl::fetchTrainingLibrary()
{
    return new JsonReply(
        m_apiClient.get(m_apiClient.createRequest(QLatin1String(apipath::trainingWorkouts)), serviceTimeoutMs));
}

ZwoWorkoutReply* WorkoutApiImpl::fetchZwoFile(const QUrl& url, const QString& cacheFolder)
{
    // The list comes from the service, but a file: or qrc: address in it must not make
    // us read local files as if they had been downloaded, nor plain http fetch from a host
    // that is not the service's.
    if (!isFollowableAddress(url)) {
        qCWarning(lcNetwork).noquote() << "WorkoutApiImpl: refusing workout file that is neither https nor the service's:"
                                       << urlForLog(url);
        return new ZwoWorkoutReply(nullptr);
    }

    QNetworkRequest request(url);
    const QDateTime cachedTime = cachedFileTime(url, cacheFolder);
    if (cachedTime.isValid())
        request.setRawHeader("If-Modified-Since", httpDate(cachedTime));
    auto* reply = new ZwoWorkoutReply(m_networkAccessManager.get(request, zwoTimeoutMs));
    reply->setData(readCachedFile(url, cacheFolder));
    connect(reply, &NetworkReply::finished, this, [reply, url, cacheFolder] {
        reply->deleteLater();
        if (reply->isHttpNotModified() || reply->responseBody().isEmpty())
            return;
        storeInCache(url, cacheFolder, reply->responseBody());
    });
    return reply;
}

QString WorkoutApiImpl::cacheFilePath(const QUrl& url, const QString& cacheFolder)
{
    const QString name = cacheFileName(url);
    if (name.isEmpty()) {
        qCWarning(lcNetwork).noquote() << "WorkoutApiImpl: rejecting suspicious filename from url" << urlForLog(url);
        return {};
    }
    if (cacheFolder.isEmpty())
        return {};
    const QString path = util::filePathInFolder(cacheFolder, name);
    if (path.isEmpty())
        qCWarning(lcNetwork).noquote() << "WorkoutApiImpl: rejected cache path escapes cache dir"
                                       << QDir::cleanPath(cacheFolder + QLatin1Char('/') + name);
    return path;
}

QDateTime WorkoutApiImpl::cachedFileTime(const QUrl& url, const QString& cacheFolder)
{
    const QString path = cacheFilePath(url, cacheFolder);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return info.isFile() ? info.lastModified().toUTC() : QDateTime();
}

QByteArray WorkoutApiImpl::readCachedFile(const QUrl& url, const QString& cacheFolder)
{
    const QString path = cacheFilePath(url, cacheFolder);
    if (path.isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorkoutApiImpl::storeInCache(const QUrl& url, const QString& cacheFolder, const QByteArray& bytes)
{
    const QString path = cacheFilePath(url, cacheFolder);
    if (path.isEmpty())
        return;
    // Through a save file: a copy cut short by a full disk would otherwise be served as
    // the workout by every later "not modified".
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !util::commitWhole(file))
        qCWarning(lcNetwork).noquote() << "WorkoutApiImpl: unable to cache workout file" << path << file.errorString();
}

QByteArray WorkoutApiImpl::httpDate(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

std::unique_ptr<WorkoutApi> createWorkoutApi(NetworkAccessManager& networkAccessManager, VelorinApiClient& apiClient)
{
    return std::make_unique<WorkoutApiImpl>(networkAccessManager, apiClient);
}

} // namespace velorin::network

#include "moc_workoutapi.cpp"

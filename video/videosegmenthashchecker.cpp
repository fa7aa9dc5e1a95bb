#include "video/videosegmenthashchecker.h"

#include "core/wholesavefile.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "video/cryptfileiodevice.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>

#include <memory>

namespace velorin::video {

VideoSegmentHashChecker::VideoSegmentHashChecker(network::NetworkAccessManager* network, QObject* parent,
                                                 const util::time::Clock& clock)
    : QObject(parent)
    , m_network(network)
    , m_clock(clock)
{
}

VideoSegmentHashChecker::~VideoSegmentHashChecker()
{
    // Nobody would be left to delete a request still running.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

std::optional<QStringList> VideoSegmentHashChecker::parseHashDocument(const QByteArray& document, QString* errorText)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError) {
        if (errorText)
            *errorText = error.errorString();
        return std::nullopt;
    }
    if (!json.isObject()) {
        if (errorText)
            *errorText = QStringLiteral("the top level is not an object");
        return std::nullopt;
    }
    QStringList hashes;
    const QJsonValue entries = json.object().value(QLatin1String("hashes"));
    if (!entries.isArray())
        return hashes;
    const QJsonArray array = entries.toArray();
    hashes.reserve(array.size());
    for (const QJsonValue& entry : array)
        hashes.append(entry.isString() ? entry.toString() : QString(QLatin1String("")));
    return hashes;
}

bool VideoSegmentHashChecker::handleHashDocument(const QByteArray& document, const QUrl& videoUrl)
{
    QString errorText;
    std::optional<QStringList> parsed = parseHashDocument(document, &errorText);
    if (!parsed) {
        util::reportError(util::ErrorCategory::Cache,
                          QStringLiteral("Hash JSON parse failed for %1: %2 (bytes=%3)")
                              .arg(network::urlForLog(videoUrl), errorText)
                              .arg(document.size()),
                          Q_FUNC_INFO, __LINE__, 1);
        return false;
    }
    m_hashes = std::move(*parsed);
    return true;
}

bool VideoSegmentHashChecker::loadHashes(const QByteArray& document)
{
    std::optional<QStringList> parsed = parseHashDocument(document);
    if (!parsed || parsed->isEmpty())
        return false;
    m_hashes = std::move(*parsed);
    return true;
}

QString VideoSegmentHashChecker::hashAt(int index) const
{
    if (index < 0 || index >= m_hashes.size())
        return {};
    return m_hashes.at(index);
}

QString VideoSegmentHashChecker::sha1Hex(const QByteArray& data)
{
    const QByteArray digest = CryptFileIODevice::sha1(data);
    if (digest.isEmpty())
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
    return QString::fromLatin1(digest.toHex());
}

bool VideoSegmentHashChecker::checkSegment(int index, const QByteArray& data) const
{
    if (index < 0 || index >= m_hashes.size())
        return true;
    if (sha1Hex(data) == m_hashes.at(index))
        return true;
    qCDebug(lcVideo) << "segment hash MISMATCH for segment" << index << ", will download again";
    return false;
}

void VideoSegmentHashChecker::downloadSegmentHashes(const QUrl& videoUrl, const QUrl& hashesUrl,
                                                    const QString& jsonHashPath)
{
    ++m_run;
    m_hashes.clear();
    m_attempts = 0;
    m_lastFailure.clear();
    requestHashes(videoUrl, hashesUrl, jsonHashPath);
}

void VideoSegmentHashChecker::requestHashes(const QUrl& videoUrl, const QUrl& hashesUrl, const QString& jsonHashPath)
{
    ++m_attempts;
    qCDebug(lcVideo) << "Download hashes for video from" << network::urlForLog(hashesUrl);
    QNetworkReply* reply = m_network->get(QNetworkRequest(hashesUrl), qint64(0));
    m_reply = reply;

    // Finished and destroyed race when the client rebuilds its connection pool under a
    // running request; whichever comes first speaks for the attempt.
    auto handled = std::make_shared<bool>(false);
    const quint64 run = m_run;
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        if (*handled)
            return;
        *handled = true;
        reply->deleteLater();
        if (run != m_run)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            m_lastFailure = QStringLiteral("network error: %1").arg(reply->errorString());
            qCDebug(lcVideo) << "Video hashes download error" << network::networkErrorName(reply->error());
        } else if (status.toInt() == 200) {
            const QByteArray body = reply->readAll();
            const bool broken = reply->error() != QNetworkReply::NoError;
            if (broken || body.isEmpty()) {
                m_lastFailure = broken ? QStringLiteral("HTTP 200 but the transfer did not finish (%1 bytes): %2")
                                             .arg(body.size())
                                             .arg(reply->errorString())
                                       : QStringLiteral("HTTP 200 with an empty body");
                qCWarning(lcVideo).noquote() << QStringLiteral("VideoSegmentHashChecker: ") + m_lastFailure
                        + QStringLiteral(" for ") + network::urlForLog(hashesUrl);
            } else if (handleHashDocument(body, videoUrl)) {
                storeHashDocument(body, videoUrl, jsonHashPath);
            } else {
                m_lastFailure = QStringLiteral("the hash file did not parse (%1 bytes)").arg(body.size());
            }
        } else {
            m_lastFailure = QStringLiteral("HTTP %1").arg(status.toInt());
            qCWarning(lcVideo, "Error downloading hashes for video %s, error was %d",
                      qUtf8Printable(network::urlForLog(videoUrl)), status.toInt());
        }
        retryOrGiveUp(videoUrl, hashesUrl, jsonHashPath);
    });
    connect(reply, &QObject::destroyed, this, [=, this] {
        if (*handled)
            return;
        *handled = true;
        if (run != m_run)
            return;
        m_lastFailure = QStringLiteral("reply destroyed before finishing (QNAM recreated mid-flight)");
        qCWarning(lcVideo) << "VideoSegmentHashChecker: hash reply destroyed before finishing for"
                           << network::urlForLog(videoUrl);
        retryOrGiveUp(videoUrl, hashesUrl, jsonHashPath);
    });
}

void VideoSegmentHashChecker::retryOrGiveUp(const QUrl& videoUrl, const QUrl& hashesUrl, const QString& jsonHashPath)
{
    if (m_hashes.isEmpty() && m_attempts < maximumAttempts) {
        qCWarning(lcVideo).noquote() << QStringLiteral("VideoSegmentHashChecker: no hashes after attempt %1/%2 for %3"
                                                       " \u2014 retrying in %4ms")
                                            .arg(m_attempts)
                                            .arg(maximumAttempts)
                                            .arg(network::urlForLog(videoUrl))
                                            .arg(retryDelayMs);
        const quint64 run = m_run;
        m_clock.singleShot(util::time::fromMilliseconds(retryDelayMs), this, [=, this] {
            if (run == m_run)
                requestHashes(videoUrl, hashesUrl, jsonHashPath);
        });
        return;
    }
    warnIfNoHashes(videoUrl);
    emit segmentHashesDownloaded();
}

void VideoSegmentHashChecker::warnIfNoHashes(const QUrl& videoUrl) const
{
    if (!m_hashes.isEmpty() || !m_reportsMissingHashes)
        return;
    util::reportError(util::ErrorCategory::Cache,
                      QStringLiteral("Segment hash fetch FAILED for %1 after %2 attempts (last: %3) \u2014 integrity "
                                     "checking is DISABLED for this ride")
                          .arg(network::urlForLog(videoUrl))
                          .arg(maximumAttempts)
                          .arg(m_lastFailure.isEmpty() ? QStringLiteral("no reason recorded") : m_lastFailure),
                      Q_FUNC_INFO, __LINE__, 1);
}

void VideoSegmentHashChecker::storeHashDocument(const QByteArray& document, const QUrl& videoUrl,
                                                const QString& jsonHashPath)
{
    if (jsonHashPath.isEmpty())
        return;
    const QString path = util::urlFilePathInFolder(jsonHashPath, videoUrl, QLatin1String(storedCopySuffix));
    if (path.isEmpty()) {
        qCWarning(lcVideo) << "VideoSegmentHashChecker: not storing the hash file: the video URL"
                           << network::urlForLog(videoUrl) << "names no file that can be kept in" << jsonHashPath;
        return;
    }
    // The copy replaces the earlier one only when it is complete, so a reader never
    // meets half a list.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcVideo, "Unable to write file containing hashes to %s", qUtf8Printable(path));
        return;
    }
    const qint64 written = file.write(document);
    if (written != document.size() || file.error() != QFileDevice::NoError || !util::commitWhole(file)) {
        qCWarning(lcVideo).noquote() << QStringLiteral("Failed to store the hash file (%1 of %2 bytes): %3 -- removing "
                                                       "the partial file %4")
                                            .arg(written)
                                            .arg(document.size())
                                            .arg(file.errorString(), path);
        file.cancelWriting();
    }
}

} // namespace velorin::video

#include "moc_videosegmenthashchecker.cpp"

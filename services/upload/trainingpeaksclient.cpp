/*
 * Sends a ride to TrainingPeaks as a single JSON POST and reads the service's token answers.
 * buildUpload addresses and authorizes the request, takes the body from uploadDocument and leaves
 * the network answer to the inherited watchUploadAnswer, which settles the reply later, once the
 * transfer has finished. The refresh token is kept in the rider's profile, and the last two
 * methods name the profile field that belongs to this service.
 */
#include "services/upload/trainingpeaksclient.h"

#include "core/compression.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include <QJsonDocument>
#include <QNetworkReply>

namespace velorin::network {

namespace {

// Well below the 60000 ms that the uploader's watchdog allows for a try.
constexpr qint64 uploadTimeoutMs = 20000;

} // namespace

TrainingPeaksClient::TrainingPeaksClient(NetworkAccessManager* networkAccessManager,
                                         services::VelorinAccountHandler* accountHandler, QObject* parent)
    : TrainingPeaksClient(networkAccessManager, accountHandler,
                          OAuthClientConfig::fromSettings(trainingPeaksOAuthClientSettings()), trainingPeaksUploadUrl(),
                          parent)
{
}

TrainingPeaksClient::TrainingPeaksClient(NetworkAccessManager* networkAccessManager,
                                         services::VelorinAccountHandler* accountHandler, OAuthClientConfig config,
                                         QUrl uploadUrl, QObject* parent, BrowserOpener openBrowser,
                                         const util::time::Clock& clock)
    : ThirdPartyUploadClient(networkAccessManager, accountHandler, std::move(config), parent, std::move(openBrowser),
                             clock)
    , m_uploadUrl(std::move(uploadUrl))
{
}

// The fields are read as a chain: without a refresh token the access token stays empty, and
// without an access token the lifetime counts as 0. The one check on expiresIn therefore catches a
// missing refresh token, a missing access token and a missing or non-positive lifetime.
TokenReply TrainingPeaksClient::readTokenAnswer(const QJsonObject& answer, util::time::TimestampType now)
{
    TokenReply reply;
    reply.tokens.refreshToken = answer.value(QStringLiteral("refresh_token")).toString();
    if (!reply.tokens.refreshToken.isEmpty())
        reply.tokens.accessToken = answer.value(QStringLiteral("access_token")).toString();
    const int expiresIn = reply.tokens.accessToken.isEmpty() ? 0 : answer.value(QStringLiteral("expires_in")).toInt(0);
    // A lifetime of no time at all (or less) is no usable token either.
    if (expiresIn <= 0) {
        // Tokens read up to here stay in the reply and the expiry is not set, so a caller has to
        // look at the error before it uses them.
        reply.error = QString::fromLatin1(noValidRefreshTokenText);
        return reply;
    }
    // The lifetime is widened before the multiplication, so the product is formed in 64 bits. An
    // expires_in of 3600 puts the expiry 3600 * ticksPerSecond ticks after now.
    reply.tokens.accessTokenExpiry = util::time::toTicks(now) + std::int64_t(expiresIn) * util::time::ticksPerSecond;
    return reply;
}

TokenReply TrainingPeaksClient::parseTokenReply(const QJsonObject& answer) const
{
    return readTokenAnswer(answer, clock().now());
}

QJsonObject TrainingPeaksClient::uploadDocument(const ActivitySummary& summary, const QString& title,
                                                const QByteArray& fileBytes)
{
    // Both date fields come from this one local time, so they agree across midnight: a start at
    // 23:30 UTC on 1 May, on a computer at UTC+2, is sent as day 2 May with start time 01:30.
    const QDateTime start = summary.startTime().toLocalTime();
    return QJsonObject{
        {QStringLiteral("UploadClient"), QStringLiteral("Velorinox")},
        {QStringLiteral("Filename"), QStringLiteral("upload.fit.gz")},
        {QStringLiteral("Data"), QString::fromLatin1(util::gzipCompress(fileBytes).toBase64())},
        {QStringLiteral("Title"), title},
        {QStringLiteral("WorkoutDay"), start.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("StartTime"), start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))},
    };
}

void TrainingPeaksClient::buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary,
                                      const QString& title, const QString& /*description*/,
                                      const QByteArray& fileBytes)
{
    QNetworkRequest request(m_uploadUrl);
    addAuthorization(request);
    QNetworkReply* answer = networkAccessManager()->postJson(
        request, QJsonDocument(uploadDocument(summary, title, fileBytes)), uploadTimeoutMs);
    // A 304 is accepted along with the 2xx range. A 204 passes too, while a 302 or a 401 fails the
    // reply and logs up to 200 bytes of the body.
    watchUploadAnswer(answer, reply,
                      {"Error reply from TrainingPeaks, status code", "Message (truncated)", 200,
                       [](int status) { return (status >= 200 && status <= 299) || status == 304; }});
}

QString TrainingPeaksClient::refreshToken(const services::SavedUserProfile& profile) const
{
    return profile.trainingPeaksRefreshToken();
}

services::SavedUserProfile TrainingPeaksClient::withRefreshToken(const services::SavedUserProfile& profile,
                                                                 const QString& token) const
{
    return profile.withTrainingPeaksRefreshToken(token);
}

} // namespace velorin::network

#include "moc_trainingpeaksclient.cpp"

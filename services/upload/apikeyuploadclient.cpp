/*
 * Holds what the upload clients with a personal API key have in common. uploadRide() creates the
 * reply and checks for a key, then leaves the request to the subclass's buildUpload(), which can
 * sign it with addAuthorization(). The key itself comes from the subclass's apiKey(), applied to
 * the saved profile at each use.
 */
#include "services/upload/apikeyuploadclient.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"
#include "services/velorinaccounthandler.h"

#include <QNetworkRequest>

namespace velorin::network {

ApiKeyUploadClient::ApiKeyUploadClient(NetworkAccessManager* networkAccessManager,
                                       services::VelorinAccountHandler* accountHandler, UploadTarget target,
                                       QObject* parent, const util::time::Clock& clock)
    : UploadClient(parent, clock)
    , m_networkAccessManager(networkAccessManager)
    , m_accountHandler(accountHandler)
    , m_target(target)
{
}

QString ApiKeyUploadClient::currentApiKey() const
{
    return apiKey(m_accountHandler->userProfile().savedUserProfile());
}

QString ApiKeyUploadClient::signedInRider() const
{
    const services::SavedUserProfile& saved = m_accountHandler->userProfile().savedUserProfile();
    // The line feed keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would
    // name the same rider.
    return saved.email() + QLatin1Char('\n') + saved.subject();
}

bool ApiKeyUploadClient::hasRider() const
{
    return m_accountHandler->userProfile().hasValidSavedProfile();
}

bool ApiKeyUploadClient::isConfigured() const
{
    return !currentApiKey().isEmpty();
}

ThirdPartyActivityUploadReply* ApiKeyUploadClient::uploadRide(const ActivitySummary& activitySummary,
                                                              const QString& rlvDescription,
                                                              const QByteArray& tcxBytes)
{
    // The caller gets a reply in either case, never null; without a key it has already been marked
    // as failed.
    auto* reply = new ThirdPartyActivityUploadReply();
    if (isConfigured()) {
        buildUpload(reply, activitySummary, activityTitle(activitySummary), rlvDescription, tcxBytes);
    } else {
        qCWarning(lcNetworkUpload) << "ApiKeyUploadClient::uploadRide called without an API key configured";
        reply->setFailed();
    }
    return reply;
}

void ApiKeyUploadClient::addAuthorization(QNetworkRequest& request) const
{
    // The user name is the fixed text API_KEY and the key is the password: the key "abc" gives
    // "Basic QVBJX0tFWTphYmM=".
    const QByteArray credentials = QStringLiteral("API_KEY:%1").arg(currentApiKey()).toUtf8().toBase64();
    request.setRawHeader(authorizationHeaderName, QByteArrayLiteral("Basic ") + credentials);
}

} // namespace velorin::network

#include "moc_apikeyuploadclient.cpp"

#include "services/upload/thirdpartyuploadclient.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"
#include "services/upload/oauthcallback.h"
#include "services/velorinaccounthandler.h"

#include <QFutureWatcher>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPromise>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrlQuery>
#include <QUuid>

#include <memory>
#include <optional>

namespace velorin::network {

namespace {

constexpr qsizetype loggedBodyLimit = 200;
constexpr std::chrono::milliseconds callbackCloseDelay{1000};
constexpr char receivedProperty[] = "velorinoxCallbackReceived";

// The token answer as it may be logged: the tokens themselves masked.
QString maskedTokenAnswer(QJsonObject answer)
{
    for (const char* key : {"access_token", "refresh_token"}) {
        if (answer.contains(QLatin1String(key)))
            answer.insert(QLatin1String(key), QStringLiteral("********"));
    }
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

} // namespace

OAuthClientConfig OAuthClientConfig::fromSettings(const OAuthClientSettings& settings)
{
    OAuthClientConfig config;
    config.target = UploadTarget(settings.serviceNumber);
    config.clientId = settings.clientId;
    config.clientSecret = settings.clientSecret;
    config.scope = settings.scope;
    config.authorizeUrl = settings.authorizationUrl;
    config.tokenUrl = settings.tokenUrl;
    config.readyPagePath = settings.replyPage;
    return config;
}

ThirdPartyUploadClient::ThirdPartyUploadClient(NetworkAccessManager* networkAccessManager,
                                               services::VelorinAccountHandler* accountHandler,
                                               OAuthClientConfig config, QObject* parent, BrowserOpener openBrowser,
                                               const util::time::Clock& clock)
    : UploadClient(parent, clock)
    , m_networkAccessManager(networkAccessManager)
    , m_accountHandler(accountHandler)
    , m_config(std::move(config))
    , m_openBrowser(std::move(openBrowser))
{
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this,
            &ThirdPartyUploadClient::resetTokens);
    // Nor keep it for nobody: the next sign-in, the same rider's too, asks for one anew.
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoggedOut, this,
            [this] { resetTokens(services::FullUserProfile()); });
}

QString ThirdPartyUploadClient::savedRefreshToken() const
{
    return refreshToken(m_accountHandler->userProfile().savedUserProfile());
}

ThirdPartyUploadClient::Rider ThirdPartyUploadClient::currentRider() const
{
    const services::SavedUserProfile& saved = m_accountHandler->userProfile().savedUserProfile();
    return {saved.email(), saved.subject()};
}

QString ThirdPartyUploadClient::signedInRider() const
{
    const services::SavedUserProfile& saved = m_accountHandler->userProfile().savedUserProfile();
    return saved.email() + QLatin1Char('\n') + saved.subject();
}

bool ThirdPartyUploadClient::hasRider() const
{
    return m_accountHandler->userProfile().hasValidSavedProfile();
}

bool ThirdPartyUploadClient::isConfigured() const
{
    return !savedRefreshToken().isEmpty();
}

bool ThirdPartyUploadClient::hasValidAccessToken() const
{
    // An access token outlives no disconnect: it is of the connection the saved refresh token stands for.
    const std::int64_t margin = expiryMarginSeconds * util::time::ticksPerSecond;
    return isConfigured() && !m_tokens.accessToken.isEmpty()
        && util::time::toTicks(clock().now()) + margin < m_tokens.accessTokenExpiry;
}

void ThirdPartyUploadClient::resetTokens(const services::FullUserProfile& userProfile)
{
    // A rider switch must never upload with the previous rider's access token.
    m_tokens = OAuthTokens();
    m_tokens.refreshToken = refreshToken(userProfile.savedUserProfile());
}

void ThirdPartyUploadClient::addAuthorization(QNetworkRequest& request) const
{
    request.setRawHeader(authorizationHeaderName, QStringLiteral("Bearer %1").arg(m_tokens.accessToken).toLocal8Bit());
}

// ---- connecting the account

void ThirdPartyUploadClient::performAuthorization()
{
    // The refresh token is kept with the rider's saved profile: with nobody signed in it
    // would live in memory only and be gone at the next start, so nothing is begun.
    if (!hasRider()) {
        qCWarning(lcNetworkUpload) << "OAuth: nobody is signed in -- authorization not started";
        emit authorizationFailed(tr("Sign in to Velorinox first: the connection is kept with your account. "
                                    "Nothing was connected."));
        return;
    }
    const quint16 port = startCallbackServer();
    m_redirectUri = QStringLiteral("http://localhost:%1").arg(port);
    m_pendingState = QUuid::createUuid().toString(QUuid::Id128);
    m_authorizingRider = currentRider();

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("scope"), m_config.scope);
    query.addQueryItem(QStringLiteral("redirect_uri"), m_redirectUri);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), m_config.clientId);
    query.addQueryItem(QStringLiteral("approval_prompt"), QStringLiteral("force"));
    query.addQueryItem(QStringLiteral("state"), m_pendingState);
    QUrl url = m_config.authorizeUrl;
    url.setQuery(query);
    qCInfo(lcNetworkUpload).noquote() << "OAuth: opening the authorization page" << urlForLog(url);
    if (!m_openBrowser(url)) {
        qCWarning(lcNetworkUpload) << "OAuth: the browser could not be opened";
        emit browserOpenFailed(url);
    }
}

quint16 ThirdPartyUploadClient::startCallbackServer()
{
    // A server of an earlier authorization ends by itself once its browser has gone.
    m_callbackServer = new QTcpServer(this);
    connect(m_callbackServer, &QTcpServer::newConnection, this, &ThirdPartyUploadClient::onNewCallbackConnection);
    if (!m_callbackServer->listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcNetworkUpload) << "Unable to open server for Strava response";
        return 0;
    }
    return m_callbackServer->serverPort();
}

void ThirdPartyUploadClient::onNewCallbackConnection()
{
    auto* server = qobject_cast<QTcpServer*>(sender());
    if (!server)
        return;
    // Browsers open spare connections and close them unused: only the close of a
    // connection that was answered ends the listener (readCallbackData).
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readCallbackData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ThirdPartyUploadClient::readCallbackData(QTcpSocket* socket)
{
    // The browser's request may come in pieces; nothing beyond the limit is kept.
    QByteArray received = socket->property(receivedProperty).toByteArray();
    received += socket->read(oauth::callbackRequestLimit - received.size());
    socket->setProperty(receivedProperty, received);
    const oauth::CallbackRequest request = oauth::readCallbackRequest(received);
    if (request.kind == oauth::CallbackRequest::Kind::Incomplete)
        return;
    // One answer per connection; whatever follows is not read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    const bool accepted = request.kind == oauth::CallbackRequest::Kind::Target && carriesPendingCode(request.query);
    const QString page = accepted ? m_config.readyPagePath : QString::fromLatin1(oauth::failedPagePath);
    socket->write(oauth::callbackAnswer(oauth::readPageResource(page)));
    socket->flush();
    // The listener is of no use once the browser it answered has gone.
    if (auto* server = qobject_cast<QTcpServer*>(socket->parent()))
        connect(socket, &QTcpSocket::disconnected, server, &QObject::deleteLater);
    clock().singleShot(util::time::fromMilliseconds(callbackCloseDelay.count()), socket,
                       [socket] { socket->disconnectFromHost(); });

    switch (request.kind) {
    case oauth::CallbackRequest::Kind::NoRequestLine:
        qCWarning(lcNetworkUpload) << "No response received from OAuth callback";
        return;
    case oauth::CallbackRequest::Kind::Malformed:
        qCWarning(lcNetworkUpload).noquote()
            << QStringLiteral("Unable to get OAuth code from callback line [%1]")
                   .arg(oauth::requestLineForLog(request.requestLine));
        return;
    case oauth::CallbackRequest::Kind::Target:
        checkStateAndExchange(request.query);
        return;
    case oauth::CallbackRequest::Kind::Incomplete:
        return;
    }
}

void ThirdPartyUploadClient::handleAppRedirect(const QUrl& url)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, url] { handleAppRedirect(url); }, Qt::QueuedConnection);
        return;
    }
    qCInfo(lcNetworkUpload) << "OAuth: app redirect received";
    checkStateAndExchange(QUrlQuery(url));
}

bool ThirdPartyUploadClient::carriesPendingCode(const QUrlQuery& query) const
{
    return !m_pendingState.isEmpty() && query.queryItemValue(QStringLiteral("state")) == m_pendingState
        && !query.queryItemValue(QStringLiteral("code")).isEmpty()
        && !query.hasQueryItem(QStringLiteral("error"));
}

void ThirdPartyUploadClient::checkStateAndExchange(const QUrlQuery& query)
{
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (m_pendingState.isEmpty()) {
        qCInfo(lcNetworkUpload) << "OAuth callback with no authorization pending (state already used) -- duplicate, ignored";
        return;
    }
    if (state == m_pendingState) {
        m_pendingState.clear();
        // An empty code goes out as it is; the service's refusal ends the authorization.
        exchangeCode(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
        return;
    }
    qCWarning(lcNetworkUpload).noquote() << QStringLiteral("OAuth state mismatch on callback -- rejecting. Got %1.")
                                                .arg(state.isEmpty() ? QStringLiteral("(empty)") : QStringLiteral("(set)"));
    m_pendingState.clear();
    emit authorizationFailed(QStringLiteral("OAuth state mismatch -- callback rejected for security"));
}

QNetworkReply* ThirdPartyUploadClient::postToTokenEndpoint(const QByteArray& body)
{
    QNetworkRequest request(m_config.tokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return m_networkAccessManager->post(request, body);
}

void ThirdPartyUploadClient::exchangeCode(const QString& code)
{
    const QByteArray body = oauth::formBody({{QStringLiteral("code"), code},
                                             {QStringLiteral("client_id"), m_config.clientId},
                                             {QStringLiteral("client_secret"), m_config.clientSecret},
                                             {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                             {QStringLiteral("redirect_uri"), m_redirectUri}});
    qCInfo(lcNetworkUpload) << "OAuth: exchanging the authorization code for tokens";
    QNetworkReply* answer = postToTokenEndpoint(body);
    connect(answer, &QNetworkReply::finished, this,
            [this, answer, rider = m_authorizingRider] { onAuthorizationTokenReply(answer, rider); });
}

std::optional<TokenReply> ThirdPartyUploadClient::readTokenAnswer(QNetworkReply* answer, QString& error) const
{
    answer->deleteLater();
    const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCInfo(lcNetworkUpload) << "OAuth: token reply, HTTP" << status
                            << (answer->error() != QNetworkReply::NoError ? "error" : "OK");
    if (answer->error() != QNetworkReply::NoError) {
        qCWarning(lcNetworkUpload) << "Error getting access token" << answer->errorString();
        qCWarning(lcNetworkUpload) << "Response body (truncated):" << QString::fromUtf8(answer->read(loggedBodyLimit));
        error = answer->errorString();
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(answer->readAll()).object();
    const TokenReply reply = parseTokenReply(object);
    if (!reply.error.isEmpty()) {
        qCWarning(lcNetworkUpload).noquote()
            << "Error getting access token from" << uploadTargetToString(m_config.target) << reply.error;
        qCWarning(lcNetworkUpload).noquote() << "Reply content was" << maskedTokenAnswer(object);
        error = reply.error;
        return std::nullopt;
    }
    return reply;
}

void ThirdPartyUploadClient::onAuthorizationTokenReply(QNetworkReply* answer, const Rider& rider)
{
    QString error;
    const std::optional<TokenReply> reply = readTokenAnswer(answer, error);
    if (!reply) {
        emit authorizationFailed(error);
        return;
    }
    // Tokens asked for by a rider who has since signed out or been switched away from
    // belong to no one here: kept, they would send the next rider's rides to that account.
    if (rider != currentRider() || !hasRider()) {
        qCWarning(lcNetworkUpload) << "OAuth: token answer for a rider no longer signed in -- dropped";
        emit authorizationFailed(QStringLiteral("The rider changed before the service answered; nothing was connected"));
        return;
    }
    // Connected is what the store holds: a token kept in memory alone would be gone at the
    // next start while the rider was told the service is connected.
    const services::FullUserProfile before = m_accountHandler->userProfile();
    if (!m_accountHandler->replaceUserProfile(services::FullUserProfile(
            before.apiUserProfile(), withRefreshToken(before.savedUserProfile(), reply->tokens.refreshToken)))) {
        qCWarning(lcNetworkUpload) << "OAuth: the refresh token could not be stored -- nothing connected";
        m_accountHandler->replaceUserProfile(before);
        emit authorizationFailed(tr("Velorinox could not store the connection on this computer, so nothing was "
                                    "connected. Check that the keyring is unlocked and that Velorinox's settings "
                                    "folder can be written, then connect again."));
        return;
    }
    m_tokens = reply->tokens;
    emit authorizationSucceeded();
}

// ---- refreshing and uploading

QFuture<bool> ThirdPartyUploadClient::refreshAccessToken()
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const QString sentToken = savedRefreshToken();
    const QByteArray body = oauth::formBody({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                             {QStringLiteral("refresh_token"), sentToken},
                                             {QStringLiteral("client_id"), m_config.clientId},
                                             {QStringLiteral("client_secret"), m_config.clientSecret}});
    QNetworkReply* answer = postToTokenEndpoint(body);
    connect(answer, &QNetworkReply::finished, this, [this, answer, promise, rider = currentRider(), sentToken] {
        QString error;
        const std::optional<TokenReply> reply = readTokenAnswer(answer, error);
        // The answer is for the connection it was asked with. Once the rider has left, or has
        // disconnected the service (or connected it anew) meanwhile, it connects nothing: a
        // disconnect is as final as a sign-out for the service.
        if (reply && (rider != currentRider() || savedRefreshToken() != sentToken || sentToken.isEmpty())) {
            qCWarning(lcNetworkUpload) << "OAuth: refresh answer for a connection that has ended -- dropped";
        } else if (reply) {
            m_tokens = reply->tokens;
            const services::FullUserProfile& current = m_accountHandler->userProfile();
            // The service may hand out a new refresh token with each refresh; this run goes on
            // with it even when the store refuses it.
            if (!m_accountHandler->replaceUserProfile(services::FullUserProfile(
                    current.apiUserProfile(), withRefreshToken(current.savedUserProfile(), reply->tokens.refreshToken))))
                qCWarning(lcNetworkUpload) << "OAuth: the refreshed token could not be stored";
        }
        // Only the rider's own authorization reports through its signals: a refresh's outcome
        // is the upload's, and the settings window waiting for a connect must not take it as
        // that connect's.
        promise->addResult(reply.has_value());
        promise->finish();
    });
    return promise->future();
}

ThirdPartyActivityUploadReply* ThirdPartyUploadClient::uploadRide(const ActivitySummary& activitySummary,
                                                                  const QString& rlvDescription,
                                                                  const QByteArray& tcxBytes)
{
    auto* reply = new ThirdPartyActivityUploadReply();
    if (!isConfigured()) {
        // Disconnected (or never connected): the access token of a connection that has ended
        // goes with it, and nothing goes out.
        m_tokens = OAuthTokens();
        qCWarning(lcNetworkUpload) << uploadTargetToString(m_config.target) << "is not connected -- upload not sent";
        reply->setFailed();
        return reply;
    }
    if (hasValidAccessToken()) {
        buildUpload(reply, activitySummary, activityTitle(activitySummary), rlvDescription, tcxBytes);
        return reply;
    }
    // The caller's watchdog may delete the reply while the refresh runs.
    const QPointer<ThirdPartyActivityUploadReply> guarded(reply);
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this,
            [this, watcher, guarded, activitySummary, rlvDescription, tcxBytes] {
                watcher->deleteLater();
                uploadAfterRefresh(guarded, activitySummary, rlvDescription, tcxBytes);
            });
    watcher->setFuture(refreshAccessToken());
    return reply;
}

void ThirdPartyUploadClient::uploadAfterRefresh(const QPointer<ThirdPartyActivityUploadReply>& reply,
                                                const ActivitySummary& summary, const QString& description,
                                                const QByteArray& bytes)
{
    if (!reply) {
        qCWarning(lcNetworkUpload) << "Upload was abandoned (watchdog) while the access token was being refreshed";
        return;
    }
    // The token decides, not the refresh's result.
    if (hasValidAccessToken()) {
        buildUpload(reply, summary, activityTitle(summary), description, bytes);
        return;
    }
    qCWarning(lcNetworkUpload) << "Unable to fetch new access token";
    reply->setFailed();
}

void ThirdPartyUploadClient::onUploadAnswered(int status)
{
    // The service no longer takes this access token: the next try refreshes first. The
    // refresh token stays; only the service's refusal of it ends the connection.
    if (status == 401) {
        m_tokens.accessToken.clear();
        m_tokens.accessTokenExpiry = 0;
    }
}

} // namespace velorin::network

#include "moc_thirdpartyuploadclient.cpp"

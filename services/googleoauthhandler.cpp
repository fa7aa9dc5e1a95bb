#include "services/googleoauthhandler.h"

#include "buildsettings.h"
#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "services/googleidtoken.h"
#include "services/interceptingnam.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QStringList>

namespace velorin::services {

namespace {

QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Unguessable text from the operating system's random source: 32 bytes give 43 characters.
QByteArray randomBase64Url(int bytes)
{
    QByteArray random(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), bytes / 4);
    return base64Url(random);
}

} // namespace

GoogleOAuthConfig GoogleOAuthConfig::fromBuildSettings()
{
    return {QUrl(QString::fromUtf8(build::googleAuthorizationUrl)), QUrl(QString::fromUtf8(build::googleTokenUrl)),
            QString::fromUtf8(build::googleApiDomain), QString::fromUtf8(build::googleClientId),
            QString::fromUtf8(build::googleClientSecret)};
}

GoogleOAuthHandler::GoogleOAuthHandler(QObject* parent, GoogleOAuthConfig config, network::BrowserOpener openBrowser,
                                       const util::time::Clock& clock)
    : GoogleSignInFlow(parent)
    , m_config(std::move(config))
    , m_openBrowser(std::move(openBrowser))
    , m_clock(clock)
    , m_networkAccessManager(new InterceptingNAM(m_config.apiDomain, this))
    , m_codeVerifier(randomBase64Url(32))
{
    // The library's plain constructor would listen on every interface at once; the
    // listener belongs on the loopback and only from the moment the sign-in starts.
    m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, m_config.loopbackPort, this);
    m_replyHandler->close();

    m_flow = new QOAuth2AuthorizationCodeFlow(m_networkAccessManager, this);
    m_flow->setAuthorizationUrl(m_config.authorizationUrl);
    m_flow->setAccessTokenUrl(m_config.tokenUrl);
    m_flow->setClientIdentifier(m_config.clientId);
    m_flow->setClientIdentifierSharedKey(m_config.clientSecret);
    m_flow->setScope(QStringLiteral("openid email profile"));
    // The library's own state is short; the redirect must carry one nobody can guess.
    m_flow->setState(QString::fromLatin1(randomBase64Url(24)));
    m_flow->setReplyHandler(m_replyHandler);
    m_flow->setModifyParametersFunction(
        [this](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            addPkceParameters(stage, parameters);
        });

    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, &GoogleOAuthHandler::openAuthorizationUrl);
    connect(m_flow, &QAbstractOAuth::granted, this, &GoogleOAuthHandler::onGranted);
    connect(m_flow, &QAbstractOAuth::requestFailed, this, &GoogleOAuthHandler::onRequestFailed);
    connect(m_flow, &QAbstractOAuth2::error, this, &GoogleOAuthHandler::onServerReportedError);
    connect(m_networkAccessManager, &QNetworkAccessManager::finished, this, &GoogleOAuthHandler::onReplyFinished);
}

GoogleOAuthHandler::~GoogleOAuthHandler() = default;

quint16 GoogleOAuthHandler::loopbackPort() const
{
    return m_replyHandler->isListening() ? m_replyHandler->port() : 0;
}

void GoogleOAuthHandler::addPkceParameters(QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) const
{
    if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
        const QByteArray challenge = base64Url(QCryptographicHash::hash(m_codeVerifier, QCryptographicHash::Sha256));
        parameters->insert(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
        parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
        parameters->insert(QStringLiteral("code_verifier"), QString::fromLatin1(m_codeVerifier));
        // The library hands the code over percent-encoded and then encodes the form once
        // more, so Google's "4/..." codes arrived as "4%2F..." and were refused.
        const QString code = QStringLiteral("code");
        if (parameters->contains(code))
            parameters->replace(code, QUrl::fromPercentEncoding(parameters->value(code).toString().toUtf8()));
    }
}

void GoogleOAuthHandler::performAuthorization()
{
    if (!m_replyHandler->isListening()) {
        if (!m_replyHandler->listen(QHostAddress::LocalHost, m_config.loopbackPort)) {
            qCWarning(lcNetworkOauth) << "GoogleOAuthHandler: failed to bind loopback reply handler";
            // Nothing would ever answer the browser: end now, so the next press starts afresh.
            reportError(QStringLiteral("Could not open the local port for the Google sign-in"));
            return;
        }
    }
    qCDebug(lcNetworkOauth) << "GoogleOAuthHandler: loopback reply handler on port" << m_replyHandler->port();
    m_flow->grant();
}

void GoogleOAuthHandler::openAuthorizationUrl(const QUrl& url)
{
    // The query carries the state, which must not reach a log file.
    qCDebug(lcNetworkOauth).noquote() << "GoogleOAuthHandler: opening browser, auth url:" << network::urlForLog(url);
    if (m_openBrowser(url))
        return;
    // No browser came up (none installed, or no desktop to start it on). The listener stays
    // open: the same address opened by hand in a browser on this computer still signs in.
    qCInfo(lcNetworkOauth) << "GoogleOAuthHandler: the web browser could not be opened; the sign-in waits for "
                                 "its address to be opened by hand";
    emit browserOpenFailed(url);
}

void GoogleOAuthHandler::onGranted()
{
    if (m_resultReported)
        return;
    const QVariantMap extraTokens = m_flow->extraTokens();
    const QString idToken = extraTokens.value(QStringLiteral("id_token")).toString();
    if (idToken.isEmpty()) {
        // Names only: the values are tokens.
        qCWarning(lcNetworkOauth).noquote() << "GoogleOAuthHandler: granted() but no id_token;"
                                            << "extraTokens:" << QStringList(extraTokens.keys()).join(QLatin1String(", "));
        reportError(QStringLiteral("No id_token in response from Google"));
        return;
    }
    decodeIdToken(idToken);
}

void GoogleOAuthHandler::decodeIdToken(const QString& idToken)
{
    const std::optional<QJsonObject> claims = idtoken::decodePayload(idToken);
    if (!claims) {
        qCWarning(lcNetworkOauth) << "GoogleOAuthHandler: malformed id_token";
        reportError(QStringLiteral("Malformed id_token from Google"));
        return;
    }
    const QString rejection = idtoken::rejectionReason(*claims, m_config.clientId, m_clock.now());
    if (!rejection.isEmpty()) {
        qCWarning(lcNetworkOauth).noquote() << "GoogleOAuthHandler: id_token refused:" << rejection;
        reportError(rejection);
        return;
    }
    const GoogleUserProfile profile = idtoken::profile(*claims);
    qCDebug(lcNetworkOauth).noquote() << "GoogleOAuthHandler: logged in as" << util::maskEmailAddress(profile.email);
    m_resultReported = true;
    emit loggedIn(profile);
}

void GoogleOAuthHandler::onRequestFailed(QAbstractOAuth::Error error)
{
    qCWarning(lcNetworkOauth) << "GoogleOAuthHandler: request failed with error" << int(error);
    reportError(QStringLiteral("OAuth request failed (code %1)").arg(int(error)));
}

void GoogleOAuthHandler::onServerReportedError(const QString& error, const QString& errorDescription, const QUrl& uri)
{
    qCWarning(lcNetworkOauth).noquote() << "GoogleOAuthHandler: server reported OAuth error:" << error << "-"
                                        << errorDescription << "(uri:" << network::urlForLog(uri) << ")";
    reportError(QStringLiteral("Google: %1 -- %2").arg(error, errorDescription));
}

void GoogleOAuthHandler::onReplyFinished(QNetworkReply* reply)
{
    if (reply->url().adjusted(QUrl::RemoveQuery) != m_config.tokenUrl.adjusted(QUrl::RemoveQuery))
        return;
    // The library turns a refused or failed token request into a warning of its own and
    // nothing else, which would leave the sign-in waiting for ever. What it made of the
    // reply is known once its own handlers have run, so look on the next turn.
    TokenReplyOutcome outcome{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                              reply->peek(InterceptingNAM::loggedBodyLimit)};
    QMetaObject::invokeMethod(
        this, [this, outcome] { checkTokenReplyAnswered(outcome); }, Qt::QueuedConnection);
}

void GoogleOAuthHandler::checkTokenReplyAnswered(const TokenReplyOutcome& outcome)
{
    if (m_resultReported)
        return;
    const QJsonObject body = QJsonDocument::fromJson(outcome.body).object();
    const QString oauthError = body.value(QLatin1String("error")).toString();
    if (!oauthError.isEmpty()) {
        onServerReportedError(oauthError, body.value(QLatin1String("error_description")).toString(),
                              QUrl(body.value(QLatin1String("error_uri")).toString()));
        return;
    }
    const bool transferFailed = outcome.networkError != QNetworkReply::NoError || outcome.status < 200
        || outcome.status >= 300;
    onRequestFailed(transferFailed ? QAbstractOAuth::Error::NetworkError : QAbstractOAuth::Error::OAuthTokenNotFoundError);
}

void GoogleOAuthHandler::reportError(const QString& reason)
{
    if (m_resultReported)
        return;
    m_resultReported = true;
    emit error(reason);
}

} // namespace velorin::services

#include "moc_googleoauthhandler.cpp"

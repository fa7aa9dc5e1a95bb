#pragma once

#include "services/upload/uploadclient.h"
#include "services/userprofile.h"

#include <QFuture>
#include <QPair>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

class QNetworkReply;
class QNetworkRequest;
class QTcpServer;
class QTcpSocket;
class QUrlQuery;

namespace velorin::services {
class VelorinAccountHandler;
}

namespace velorin::network {

class NetworkAccessManager;
struct OAuthClientSettings;

// One service's fixed OAuth values.
struct OAuthClientConfig {
    UploadTarget target = UploadTarget::STRAVA;
    QString clientId;
    QString clientSecret;
    QString scope;
    QUrl authorizeUrl;
    QUrl tokenUrl;
    QString readyPagePath;

    static OAuthClientConfig fromSettings(const OAuthClientSettings& settings);
};

struct OAuthTokens {
    QString refreshToken;
    QString accessToken;
    // 100 ns ticks since 1970 (util::time::TimestampType); 0 for none.
    std::int64_t accessTokenExpiry = 0;
};

// A token answer as a service's client read it: error is empty when tokens are usable.
struct TokenReply {
    OAuthTokens tokens;
    QString error;
};

inline constexpr char noValidRefreshTokenText[] = "no valid refresh token received";

// The client of a service that authorizes by OAuth 2.0 authorization code: it connects
// the rider's account through the browser and a one-shot loopback listener, keeps the
// refresh token in the rider's saved profile (the credential store holds it) and the
// access token only in memory, refreshes the access token when an upload needs it, and
// sends the upload the concrete client builds with a bearer header.
class ThirdPartyUploadClient : public UploadClient {
    Q_OBJECT
public:
    // An access token this close to its expiry is refreshed before an upload.
    static constexpr std::int64_t expiryMarginSeconds = 600;

    ThirdPartyUploadClient(NetworkAccessManager* networkAccessManager,
                           services::VelorinAccountHandler* accountHandler, OAuthClientConfig config,
                           QObject* parent = nullptr, BrowserOpener openBrowser = systemBrowser(),
                           const util::time::Clock& clock = util::time::currentClock());

    UploadTarget target() const override { return m_config.target; }
    bool isConfigured() const override;
    bool hasRider() const override;
    QString signedInRider() const override;
    bool hasValidAccessToken() const;
    const OAuthClientConfig& config() const { return m_config; }
    // The loopback address of the latest authorization ("http://localhost:<port>").
    const QString& redirectUri() const { return m_redirectUri; }
    bool isAuthorizationPending() const { return !m_pendingState.isEmpty(); }

    // Refreshes the access token with the saved refresh token. The future reports false
    // when the token endpoint could not be reached or refused; it finishes from the event loop.
    QFuture<bool> refreshAccessToken();

    static QString activityTitle(const ActivitySummary& summary) { return uploadActivityTitle(summary); }

signals:
    void authorizationSucceeded();
    void authorizationFailed(const QString& errorMessage);
    // The sign-in page could not be shown in a browser; the authorization still waits for it,
    // so the rider can open the address by hand on this computer.
    void browserOpenFailed(const QUrl& address);

public slots:
    // Opens the service's sign-in page in the browser; the answer comes as one of the two signals.
    void performAuthorization();
    velorin::network::ThirdPartyActivityUploadReply* uploadRide(const ActivitySummary& activitySummary,
                                                               const QString& rlvDescription,
                                                               const QByteArray& tcxBytes) override;
    // A redirect handed to the program (URL scheme); may be called from any thread.
    void handleAppRedirect(const QUrl& url);

protected:
    virtual TokenReply parseTokenReply(const QJsonObject& answer) const = 0;
    virtual void buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary,
                             const QString& title, const QString& description, const QByteArray& fileBytes) = 0;
    virtual QString refreshToken(const services::SavedUserProfile& profile) const = 0;
    virtual services::SavedUserProfile withRefreshToken(const services::SavedUserProfile& profile,
                                                        const QString& token) const = 0;

    // "Authorization: Bearer <access token>".
    void addAuthorization(QNetworkRequest& request) const;
    void onUploadAnswered(int status) override;

    NetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }

private:
    // The rider a token request is for: the e-mail and sign-in subject of the saved profile.
    using Rider = QPair<QString, QString>;
    Rider currentRider() const;

    void resetTokens(const services::FullUserProfile& userProfile);
    quint16 startCallbackServer();
    void onNewCallbackConnection();
    void readCallbackData(QTcpSocket* socket);
    // Whether the query is the answer the pending authorization waits for, with a code.
    bool carriesPendingCode(const QUrlQuery& query) const;
    void checkStateAndExchange(const QUrlQuery& query);
    void exchangeCode(const QString& code);
    QNetworkReply* postToTokenEndpoint(const QByteArray& body);
    // The tokens of a token answer, or nothing with the error text set; the answer is logged.
    std::optional<TokenReply> readTokenAnswer(QNetworkReply* answer, QString& error) const;
    void onAuthorizationTokenReply(QNetworkReply* answer, const Rider& rider);
    void uploadAfterRefresh(const QPointer<ThirdPartyActivityUploadReply>& reply, const ActivitySummary& summary,
                            const QString& description, const QByteArray& bytes);
    QString savedRefreshToken() const;

    NetworkAccessManager* m_networkAccessManager;
    services::VelorinAccountHandler* m_accountHandler;
    OAuthClientConfig m_config;
    BrowserOpener m_openBrowser;
    QPointer<QTcpServer> m_callbackServer;
    QString m_redirectUri;
    QString m_pendingState;
    Rider m_authorizingRider;
    OAuthTokens m_tokens;
};

} // namespace velorin::network

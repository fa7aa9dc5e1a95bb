#pragma once

#include "core/browseropener.h"
#include "core/clock.h"
#include "services/googleuserprofile.h"
#include "services/signinflows.h"

#include <QAbstractOAuth>
#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace velorin::services {

class InterceptingNAM;

// Where a Google sign-in goes and who it signs in for. The program takes every value
// from the build settings; tests point them at a fake server on the loopback.
struct GoogleOAuthConfig {
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QString apiDomain;   // failed replies from hosts ending in it are logged
    QString clientId;
    QString clientSecret;
    quint16 loopbackPort = 0;   // 0: the system picks a free one

    static GoogleOAuthConfig fromBuildSettings();
};

// One Google sign-in on the desktop: the authorization-code flow with PKCE in the
// rider's browser, the redirect caught by a listener on the loopback, the code traded
// for tokens, and the rider's e-mail, subject and picture read from the ID token.
// Reports exactly one outcome. The access and refresh tokens are neither kept nor used.
class GoogleOAuthHandler : public GoogleSignInFlow {
    Q_OBJECT
public:
    static constexpr int codeVerifierLength = 43;

    explicit GoogleOAuthHandler(QObject* parent = nullptr, GoogleOAuthConfig config = GoogleOAuthConfig::fromBuildSettings(),
                                network::BrowserOpener openBrowser = network::systemBrowser(),
                                const util::time::Clock& clock = util::time::currentClock());
    ~GoogleOAuthHandler() override;

    // The loopback listener's port while it listens, else 0.
    quint16 loopbackPort() const;

public slots:
    void performAuthorization() override;
    void onGranted();
    void onRequestFailed(QAbstractOAuth::Error error);

private:
    void openAuthorizationUrl(const QUrl& url);
    void onServerReportedError(const QString& error, const QString& errorDescription, const QUrl& uri);
    void decodeIdToken(const QString& idToken);
    void addPkceParameters(QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) const;
    struct TokenReplyOutcome {
        int status = 0;
        QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
        QByteArray body;
    };
    void onReplyFinished(QNetworkReply* reply);
    void checkTokenReplyAnswered(const TokenReplyOutcome& outcome);
    void reportError(const QString& reason);

    GoogleOAuthConfig m_config;
    network::BrowserOpener m_openBrowser;
    const util::time::Clock& m_clock;
    InterceptingNAM* m_networkAccessManager = nullptr;
    QOAuthHttpServerReplyHandler* m_replyHandler = nullptr;
    QOAuth2AuthorizationCodeFlow* m_flow = nullptr;
    QByteArray m_codeVerifier;
    bool m_resultReported = false;
};

} // namespace velorin::services

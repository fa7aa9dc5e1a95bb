#include "services/googleidtoken.h"
#include "services/googleoauthhandler.h"
#include "services/interceptingnam.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/logintokens.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace velorin::services;
using velorin::test::AccountFixture;
using velorin::test::FakeHttpServer;
using velorin::test::FakeOAuthServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::ScriptedBrowser;
using velorin::test::TempEnvironment;
using velorin::test::base64Url;

namespace {

// The logging category that the log checks filter on; a warning in another category does not
// satisfy them.
const QString oauth = QStringLiteral("velorinox.network.oauth");
const QString clientId = QStringLiteral("12345678901-testclientidforunittests0123.apps.googleusercontent.com");
const QString clientSecret = QStringLiteral("GOCSPX-DummySecretForTests00000001");
const QString accessToken = QStringLiteral("ya29.DummyAccessTokenForTests");
const QString refreshToken = QStringLiteral("1//DummyRefreshTokenForTests");
// The manual clock's start, 2026-01-01T00:00:00Z, in seconds since 1970.
constexpr qint64 clockStart = 1767225600;

// The claims of an acceptable token. Failure rows change one claim of this set through with(), so
// only the check for that claim can refuse the token. It expires an hour after the clock's start:
// 1767225600 + 3600 = 1767229200.
QJsonObject validClaims()
{
    return {{QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
            {QStringLiteral("aud"), clientId},
            {QStringLiteral("exp"), clockStart + 3600},
            {QStringLiteral("sub"), QStringLiteral("110169484474386276334")},
            {QStringLiteral("email"), QStringLiteral("rider@example.org")},
            {QStringLiteral("email_verified"), true},
            {QStringLiteral("picture"), QStringLiteral("https://lh3.example.com/a/photo=s96-c")}};
}

// Returns a changed copy, as the claims come in by value. An undefined value removes the claim,
// which is how rows without an expiry or a picture are made.
QJsonObject with(QJsonObject claims, const QString& key, const QJsonValue& value)
{
    if (value.isUndefined())
        claims.remove(key);
    else
        claims.insert(key, value);
    return claims;
}

QString idToken(const QJsonObject& claims)
{
    return velorin::test::loginTokenWithClaims(QJsonDocument(claims).toJson(QJsonDocument::Compact));
}

QJsonObject tokenReply(const QString& idToken)
{
    QJsonObject reply{{QStringLiteral("access_token"), accessToken},
                      {QStringLiteral("expires_in"), 3599},
                      {QStringLiteral("refresh_token"), refreshToken},
                      {QStringLiteral("scope"), QStringLiteral("openid email profile")},
                      {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
    // Only a null string leaves the field out, so tokenHttpReply({}) gives an answer that has an
    // access token but no id_token.
    if (!idToken.isNull())
        reply.insert(QStringLiteral("id_token"), idToken);
    return reply;
}

HttpReply tokenHttpReply(const QString& idToken)
{
    return HttpReply::json(QJsonDocument(tokenReply(idToken)));
}

} // namespace

// Each test builds its handler from the shared fakes, starts it and waits for its signals. Tests
// that make new sensitive values on the way add them to m_secrets, and the search in cleanup()
// then covers them.
class GoogleOAuthHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loopbackFlowSignsInAtService_data();
    void loopbackFlowSignsInAtService();
    void reportsOneError_data();
    void reportsOneError();
    void laterFailuresOfTheSameFlowAreDropped();
    void redirectWithoutItsStateIsIgnored_data();
    void redirectWithoutItsStateIsIgnored();
    void expiryAllowsSmallClockSkew_data();
    void expiryAllowsSmallClockSkew();
    void listenerThatCannotBindEndsAtOnce();
    void secondStartReusesTheListener();
    void decodesTokenPayload_data();
    void decodesTokenPayload();
    void failedRepliesLoggedForApiHostsOnly_data();
    void failedRepliesLoggedForApiHostsOnly();

private:
    GoogleOAuthConfig config() const;
    GoogleOAuthHandler* makeHandler();
    void verifyNoSecretsLogged() const;

    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeHttpServer> m_http;
    std::unique_ptr<FakeOAuthServer> m_auth;
    std::unique_ptr<ScriptedBrowser> m_browser;
    // Parent of the handlers from makeHandler(). Resetting it deletes them at a known moment,
    // before the fakes they work with.
    std::unique_ptr<QObject> m_owner;
    QStringList m_secrets;
};

// The order matters: the server listens before the fake OAuth endpoints are set up on it, and the
// list of secrets needs the code that those endpoints hand out.
void GoogleOAuthHandlerTest::init()
{
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    m_http = std::make_unique<FakeHttpServer>();
    QVERIFY(m_http->listen());
    m_auth = std::make_unique<FakeOAuthServer>(*m_http, QStringLiteral("/o/oauth2/auth"), QStringLiteral("/token"));
    m_browser = std::make_unique<ScriptedBrowser>();
    m_owner = std::make_unique<QObject>();
    // The code is listed raw and percent-encoded, since a logged address would hold it in the
    // encoded form, which a search for the raw text could miss.
    m_secrets = QStringList{clientSecret, accessToken, refreshToken, m_auth->code(),
                            QString::fromLatin1(QUrl::toPercentEncoding(m_auth->code()))};
}

// Handlers go first because they were given the clock and the browser's opener, and the OAuth
// endpoints go before the server they sit on. The log is searched once all of these are gone, so
// lines written during teardown count as well. A failed check returns only from
// verifyNoSecretsLogged(), so the remaining resets still run.
void GoogleOAuthHandlerTest::cleanup()
{
    m_owner.reset();
    m_browser.reset();
    m_auth.reset();
    m_http.reset();
    verifyNoSecretsLogged();
    m_logs.reset();
    m_clock.reset();
}

// Made on request rather than stored, because the addresses belong to the server of the current
// row. The loopback port is left at its default; only the test with a taken port sets it.
GoogleOAuthConfig GoogleOAuthHandlerTest::config() const
{
    return {m_auth->authorizeUrl(), m_auth->tokenUrl(), QStringLiteral("127.0.0.1"), clientId, clientSecret};
}

// The handler belongs to m_owner, so a test must not delete the pointer it gets.
GoogleOAuthHandler* GoogleOAuthHandlerTest::makeHandler()
{
    return new GoogleOAuthHandler(m_owner.get(), config(), m_browser->opener(), *m_clock);
}

void GoogleOAuthHandlerTest::verifyNoSecretsLogged() const
{
    for (const LogCapture::Entry& entry : m_logs->entries()) {
        // Empty entries are passed over, because every message contains the empty string and would
        // fail.
        for (const QString& secret : m_secrets)
            QVERIFY2(secret.isEmpty() || !entry.message.contains(secret), qPrintable(entry.message));
    }
}

void GoogleOAuthHandlerTest::loopbackFlowSignsInAtService_data()
{
    QTest::addColumn<bool>("browserStarts");
    QTest::newRow("in the browser the desktop opens") << true;
    // No browser could be started: the sign-in waits, and the consent page's address,
    // opened by hand in a browser, completes it.
    QTest::newRow("address opened by hand") << false;
}

// Follows one successful sign-in through all its stations: browser, consent request, token
// request, profile and the login at the account service. Both rows share every check after the
// branch, so an address opened by hand must lead to the same result as the desktop's browser.
void GoogleOAuthHandlerTest::loopbackFlowSignsInAtService()
{
    QFETCH(bool, browserStarts);
    m_browser->setStarts(browserStarts);
    TempEnvironment environment;
    m_auth->setTokenReply(tokenHttpReply(idToken(validClaims())));
    QList<GoogleOAuthHandler*> handlers;
    SignInHandlerFactory factory;
    // The parent is the one the account handler passes in, not m_owner, so the account handler
    // decides how long the sign-in object lives. The list only counts how many were made; its
    // pointers are not used later, when the objects may already be deleted.
    factory.google = [&](QObject* parent) {
        handlers.append(new GoogleOAuthHandler(parent, config(), m_browser->opener(), *m_clock));
        return handlers.last();
    };
    AccountFixture account(factory, *m_clock);
    QVERIFY(account.isValid());
    QList<GoogleUserProfile> profiles;
    // Both signals and errors go into one list, so a single comparison checks the order, the
    // number of signals and the absence of errors.
    QStringList events;
    connect(&account.handler(), &VelorinAccountHandler::googleSignInOAuthSucceeded, this,
            [&](const GoogleUserProfile& profile) {
                profiles.append(profile);
                events.append(QStringLiteral("googleSignInOAuthSucceeded"));
            });
    connect(&account.handler(), &VelorinAccountHandler::userLoginCompleted, this,
            [&] { events.append(QStringLiteral("userLoginCompleted")); });
    connect(&account.handler(), &VelorinAccountHandler::googleSignInError, this,
            [&](const QString& reason) { events.append(QStringLiteral("error: ") + reason); });
    QList<QUrl> addressesToOpen;
    connect(&account.handler(), &VelorinAccountHandler::googleSignInBrowserOpenFailed, this,
            [&](const QUrl& address) { addressesToOpen.append(address); });

    account.handler().signInWithGoogle();
    QCOMPARE(handlers.size(), 1);
    if (!browserStarts) {
        // Told at once, with the very address the desktop was asked to open; no outcome yet.
        QCOMPARE(m_browser->refused().size(), 1);
        // The signal must carry exactly the refused address, as the listener and the state of this
        // one attempt belong to it.
        QCOMPARE(addressesToOpen, m_browser->refused());
        QCOMPARE(events, QStringList());
        QVERIFY(m_browser->opened().isEmpty());
        m_browser->open(addressesToOpen.first());
    } else {
        QVERIFY(addressesToOpen.isEmpty());
    }
    QTRY_COMPARE(events, (QStringList{"googleSignInOAuthSucceeded", "userLoginCompleted"}));

    // The browser was sent to the consent page and from there back to the listener.
    QCOMPARE(m_browser->opened().size(), 1);
    // Two visits are the consent page and the redirect, so index 1 below is the address of the
    // loopback listener.
    QCOMPARE(m_browser->visitedUrls().size(), 2);
    const QUrl redirect = m_browser->visitedUrls().at(1);
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    // Waited for separately, since the sign-in can finish before the browser has received the
    // listener's closing page.
    QTRY_COMPARE(m_browser->lastStatus(), 200);

    QCOMPARE(m_auth->authorizationRequests().size(), 1);
    const QUrlQuery authorization = m_auth->authorizationRequests().first().query;
    // Full decoding is needed for values such as redirect_uri, whose colon and slashes may be
    // percent-encoded inside the query.
    const auto item = [&](const char* name) {
        return authorization.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    QCOMPARE(item("response_type"), QStringLiteral("code"));
    QCOMPARE(item("client_id"), clientId);
    QCOMPARE(item("scope"), QStringLiteral("openid email profile"));
    QCOMPARE(item("code_challenge_method"), QStringLiteral("S256"));
    QVERIFY2(item("state").size() >= 22, qPrintable(item("state")));
    // The port announced to the consent page has to be the one the browser really came back to.
    QCOMPARE(QUrl(item("redirect_uri")).port(), redirect.port());

    QCOMPARE(m_auth->tokenRequests().size(), 1);
    const QUrlQuery form = FakeOAuthServer::formOf(m_auth->tokenRequests().first());
    const auto field = [&](const char* name) { return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    QCOMPARE(field("grant_type"), QStringLiteral("authorization_code"));
    QCOMPARE(field("code"), m_auth->code());
    QCOMPARE(field("client_id"), clientId);
    QCOMPARE(field("client_secret"), clientSecret);
    // OAuth requires the token request to repeat the redirect address of the authorization
    // request, so the two are compared with each other and not with a fixed text.
    QCOMPARE(field("redirect_uri"), item("redirect_uri"));
    const QString verifier = field("code_verifier");
    QCOMPARE(verifier.size(), GoogleOAuthHandler::codeVerifierLength);
    // This is the S256 rule of PKCE: the challenge is the unpadded base64url form of the SHA-256
    // hash of the verifier. The 32 hash bytes become 43 characters. The verifier itself appears
    // only in the token request.
    QCOMPARE(item("code_challenge"), base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)));
    // These values arise during the flow and so could not be listed in init(). Adding them here is
    // in time, as the log is searched in cleanup().
    m_secrets << verifier << item("state") << idToken(validClaims());

    QCOMPARE(profiles.size(), 1);
    QCOMPARE(profiles.first(), (GoogleUserProfile{QStringLiteral("rider@example.org"),
                                                  QStringLiteral("110169484474386276334"),
                                                  QUrl(QStringLiteral("https://lh3.example.com/a/photo=s96-c"))}));
    // One browser sign-in must lead to exactly one login at the account service, with the e-mail
    // and subject taken from the id_token.
    const QList<HttpRequestRecord> signIns = account.api().requests("POST", QString::fromLatin1(AccountFixture::userPath));
    QCOMPARE(signIns.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(signIns.first().body).object();
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("rider@example.org"));
    QCOMPARE(body.value(QStringLiteral("sub")).toString(), QStringLiteral("110169484474386276334"));
    QVERIFY(!m_logs->contains(QtDebugMsg, oauth, QStringLiteral("rider@example.org")));
    // The account handler lets the finished flow go, listener and all.
    QTRY_VERIFY(!m_owner->findChild<GoogleOAuthHandler*>() && !account.handler().findChild<GoogleOAuthHandler*>());
}

// Each row pairs a token answer or a consent answer with the text the rider sees and the start of
// the line that is logged. An empty consentQuery leaves the fake page's normal consent in place.
void GoogleOAuthHandlerTest::reportsOneError_data()
{
    QTest::addColumn<HttpReply>("tokenAnswer");
    QTest::addColumn<QString>("consentQuery");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("logged");

    const auto token = [](const QJsonObject& claims) { return tokenHttpReply(idToken(claims)); };
    QTest::newRow("no id_token") << tokenHttpReply({}) << QString() << "No id_token in response from Google"
                                 << "GoogleOAuthHandler: granted() but no id_token; extraTokens:";
    QTest::newRow("id_token without a dot") << tokenHttpReply(QStringLiteral("abc")) << QString()
                                            << "Malformed id_token from Google" << "GoogleOAuthHandler: malformed id_token";
    // The refusal arrives in the redirect and brings no code, so the token answer in this row
    // plays no part. The %20 in the query must show up as spaces in the reason.
    QTest::newRow("consent declined")
        << tokenHttpReply({}) << "error=access_denied&error_description=The%20rider%20declined"
        << "Google: access_denied -- The rider declined" << "GoogleOAuthHandler: server reported OAuth error: access_denied";
    // The error fields in the body of a 400 answer are reported in the same form as a refusal from
    // the consent page, not as a bare failure code.
    QTest::newRow("token endpoint answers 400")
        << HttpReply::json(QByteArray(R"({"error":"invalid_grant","error_description":"Bad Request"})"), 400)
        << QString() << "Google: invalid_grant -- Bad Request" << "GoogleOAuthHandler[NAM]: reply for";
    // The lambda is called on the spot, only to build a reply with its drop flag set inside the
    // expression.
    QTest::newRow("token endpoint drops the connection")
        << [] { HttpReply reply; reply.drop = true; return reply; }() << QString() << "OAuth request failed (code 1)"
        << "GoogleOAuthHandler: request failed with error 1";
    QTest::newRow("token answer without access token")
        << HttpReply::json(QByteArray(R"({"token_type":"Bearer"})")) << QString() << "OAuth request failed (code 3)"
        << "GoogleOAuthHandler: request failed with error 3";
    QTest::newRow("other issuer") << token(with(validClaims(), "iss", QStringLiteral("https://evil.example.com")))
                                  << QString() << "The id_token was not issued by Google" << "id_token refused";
    QTest::newRow("other audience") << token(with(validClaims(), "aud", QStringLiteral("other.apps.googleusercontent.com")))
                                    << QString() << "The id_token from Google was issued for another application"
                                    << "id_token refused";
    // The token ran out 301 seconds before the clock's start, at 1767225299. The row relies on
    // that being beyond idtoken::allowedClockSkewSeconds; with an allowance of 301 or more the
    // token would be accepted and the row would fail.
    QTest::newRow("expired") << token(with(validClaims(), "exp", clockStart - 301)) << QString()
                             << "The id_token from Google has expired" << "id_token refused";
    QTest::newRow("no expiry") << token(with(validClaims(), "exp", QJsonValue::Undefined)) << QString()
                               << "The id_token from Google has no expiry" << "id_token refused";
    QTest::newRow("e-mail not verified") << token(with(validClaims(), "email_verified", false)) << QString()
                                         << "Google has not verified the e-mail address of this account"
                                         << "id_token refused";
}

// Whatever goes wrong, the handler must emit error once, never loggedIn, and leave a warning that
// helps to find the cause.
void GoogleOAuthHandlerTest::reportsOneError()
{
    QFETCH(HttpReply, tokenAnswer);
    QFETCH(QString, consentQuery);
    QFETCH(QString, reason);
    QFETCH(QString, logged);
    m_auth->setTokenReply(tokenAnswer);
    // The state is copied from the request into the prepared answer, because a redirect without it
    // is ignored and no error would ever be reported.
    if (!consentQuery.isEmpty()) {
        m_auth->setConsent([consentQuery](const QUrlQuery& authorization) {
            return consentQuery + QStringLiteral("&state=") + authorization.queryItemValue(QStringLiteral("state"));
        });
    }
    GoogleOAuthHandler* handler = makeHandler();
    // The spies are attached before the start, since some failures are reported while
    // performAuthorization() is still running.
    QSignalSpy errors(handler, &GoogleOAuthHandler::error);
    QSignalSpy loggedIn(handler, &GoogleOAuthHandler::loggedIn);
    handler->performAuthorization();
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), reason);
    QTRY_VERIFY(m_browser->isIdle());
    // Let anything the flow still has to say arrive before counting.
    QTest::qWait(50);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(loggedIn.size(), 0);
    // On failure the message lists everything logged in the category, so the actual wording is
    // visible at once.
    QVERIFY2(m_logs->contains(QtWarningMsg, oauth, logged), qPrintable(m_logs->messages(oauth).join('\n')));
}

// One flow may fail several times but must tell its owner only once, or the rider would see the
// same failure again for each reload.
void GoogleOAuthHandlerTest::laterFailuresOfTheSameFlowAreDropped()
{
    m_auth->setConsent([](const QUrlQuery& authorization) {
        return QStringLiteral("error=access_denied&error_description=declined&state=")
            + authorization.queryItemValue(QStringLiteral("state"));
    });
    GoogleOAuthHandler* handler = makeHandler();
    QSignalSpy errors(handler, &GoogleOAuthHandler::error);
    handler->performAuthorization();
    QTRY_COMPARE(errors.size(), 1);
    QTRY_VERIFY(m_browser->isIdle());

    // The rider reloads the redirect page: the flow reports the same failure again.
    m_browser->open(m_browser->visitedUrls().last());
    QTRY_VERIFY(m_browser->isIdle());
    // The second warning proves that the reloaded redirect did reach the flow. Only then does the
    // unchanged error count mean that the repeat was dropped.
    QTRY_COMPARE(m_logs->count(QtWarningMsg, oauth, QStringLiteral("server reported OAuth error")), 2);
    QCOMPARE(errors.size(), 1);
}

void GoogleOAuthHandlerTest::redirectWithoutItsStateIsIgnored_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("other state") << "forged";
    // A null string makes the consent answer leave the state parameter out altogether, whereas the
    // other row sends a wrong one.
    QTest::newRow("no state") << QString();
}

// The code in the redirect is the right one and the token endpoint would give a good answer, so
// the state alone keeps the sign-in from going through. Neither signal may appear: an error would
// end a sign-in that can still succeed.
void GoogleOAuthHandlerTest::redirectWithoutItsStateIsIgnored()
{
    QFETCH(QString, state);
    m_auth->setTokenReply(tokenHttpReply(idToken(validClaims())));
    m_auth->setConsent([this, state](const QUrlQuery&) {
        return QStringLiteral("code=") + m_auth->code() + (state.isNull() ? QString() : QStringLiteral("&state=") + state);
    });
    GoogleOAuthHandler* handler = makeHandler();
    QSignalSpy errors(handler, &GoogleOAuthHandler::error);
    QSignalSpy loggedIn(handler, &GoogleOAuthHandler::loggedIn);
    handler->performAuthorization();
    QTRY_COMPARE(m_browser->visitedUrls().size(), 2);
    QTRY_VERIFY(m_browser->isIdle());
    // Nothing announces that a redirect was ignored, so the test allows a short while for a token
    // request or a signal to turn up before it checks that there is none.
    QTest::qWait(50);
    // The code is never traded: a page that forged the redirect gets nothing, and the
    // rider's own consent can still complete the sign-in.
    QVERIFY(m_auth->tokenRequests().isEmpty());
    QCOMPARE(loggedIn.size(), 0);
    QCOMPARE(errors.size(), 0);
}

void GoogleOAuthHandlerTest::expiryAllowsSmallClockSkew_data()
{
    QTest::addColumn<qint64>("expiry");
    QTest::addColumn<bool>("accepted");
    // The limit itself is still accepted, and one second more is refused, so the two rows pin down
    // which side of the comparison the limit falls on.
    QTest::newRow("expired within the allowed skew") << clockStart - idtoken::allowedClockSkewSeconds << true;
    QTest::newRow("expired beyond it") << clockStart - idtoken::allowedClockSkewSeconds - 1 << false;
}

void GoogleOAuthHandlerTest::expiryAllowsSmallClockSkew()
{
    QFETCH(qint64, expiry);
    QFETCH(bool, accepted);
    // Calls the check directly, with no flow around it. The returned text is the reason for
    // refusing a token, and an empty text means that it is accepted.
    const QString reason = idtoken::rejectionReason(with(validClaims(), "exp", expiry), clientId, m_clock->now());
    QCOMPARE(reason.isEmpty(), accepted);
}

void GoogleOAuthHandlerTest::listenerThatCannotBindEndsAtOnce()
{
    // The system picks a free port for this server, and the handler is then told to listen on the
    // same one. The address is the same loopback address, so the second bind fails.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost));
    GoogleOAuthConfig taken = config();
    taken.loopbackPort = occupant.serverPort();
    auto* handler = new GoogleOAuthHandler(m_owner.get(), taken, m_browser->opener(), *m_clock);
    QSignalSpy errors(handler, &GoogleOAuthHandler::error);
    handler->performAuthorization();
    // Compared without waiting: the error is emitted inside performAuthorization(), so a caller
    // that connects only afterwards would miss it.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Could not open the local port for the Google sign-in"));
    QVERIFY(m_logs->contains(QtWarningMsg, oauth, QStringLiteral("GoogleOAuthHandler: failed to bind loopback reply handler")));
    // The browser must not be started, as the consent page would have no listener to send the
    // rider back to.
    QVERIFY(m_browser->opened().isEmpty());
}

void GoogleOAuthHandlerTest::secondStartReusesTheListener()
{
    // A consent page that never answers keeps the first sign-in waiting.
    m_http->route("GET", m_auth->authorizePath(),
                         [] { HttpReply reply; reply.hang = true; return reply; }());
    GoogleOAuthHandler* handler = makeHandler();
    handler->performAuthorization();
    // Read before the second start for the comparison below. A port other than zero shows that the
    // listener is up once performAuthorization() has returned.
    const quint16 port = handler->loopbackPort();
    QVERIFY(port != 0);
    handler->performAuthorization();
    QCOMPARE(handler->loopbackPort(), port);
    // The browser is opened again although the listener stays, so a rider who closed the first
    // page gets another.
    QCOMPARE(m_browser->opened().size(), 2);
    QCOMPARE(m_logs->count(QtDebugMsg, oauth, QStringLiteral("loopback reply handler on port %1").arg(port)), 2);
}

// The rows show how lenient decoding is: what looks like a token in parts is decoded as far as
// possible, and whether its claims are acceptable is decided elsewhere.
void GoogleOAuthHandlerTest::decodesTokenPayload_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<GoogleUserProfile>("profile");

    const GoogleUserProfile full{QStringLiteral("rider@example.org"), QStringLiteral("110169484474386276334"),
                                 QUrl(QStringLiteral("https://lh3.example.com/a/photo=s96-c"))};
    QTest::newRow("unpadded base64url") << idToken(validClaims()) << true << full;
    // Here the payload is indented JSON, keeps any trailing equals signs that base64 adds, and is
    // the last part, so neither the padding nor a missing signature may stop the decoding.
    QTest::newRow("padded, no signature part")
        << QStringLiteral("e30.") + QString::fromLatin1(QJsonDocument(validClaims()).toJson().toBase64(QByteArray::Base64UrlEncoding))
        << true << full;
    // The asterisk is no base64url character. It is put in at position 8, inside the payload, and
    // must be skipped without disturbing the characters around it.
    QTest::newRow("stray characters skipped")
        << QStringLiteral("h.") + base64Url(QJsonDocument(validClaims()).toJson()).insert(8, QLatin1Char('*')) << true << full;
    QTest::newRow("no picture") << idToken(with(validClaims(), "picture", QJsonValue::Undefined)) << true
                                << GoogleUserProfile{full.email, full.subject, QUrl()};
    // A payload that is valid JSON but a list gives an empty set of claims, and so an empty
    // profile, not a decoding failure.
    QTest::newRow("payload not an object") << QStringLiteral("h.") + base64Url("[1,2]") + QStringLiteral(".s") << true
                                           << GoogleUserProfile{};
    QTest::newRow("empty parts kept") << QStringLiteral("..") << true << GoogleUserProfile{};
    // Without a dot there is no payload part at all. This is the one row where decodePayload()
    // returns nothing, and its profile column is therefore not compared.
    QTest::newRow("no dot") << QStringLiteral("abc") << false << GoogleUserProfile{};
}

void GoogleOAuthHandlerTest::decodesTokenPayload()
{
    QFETCH(QString, token);
    QFETCH(bool, decodes);
    QFETCH(GoogleUserProfile, profile);
    const std::optional<QJsonObject> claims = idtoken::decodePayload(token);
    QCOMPARE(claims.has_value(), decodes);
    if (decodes)
        QCOMPARE(idtoken::profile(*claims), profile);
}

// The fake server always answers from 127.0.0.1. Naming another domain as the API domain turns it
// into a foreign host, whose failures must not be logged.
void GoogleOAuthHandlerTest::failedRepliesLoggedForApiHostsOnly_data()
{
    QTest::addColumn<QString>("apiDomain");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("logged");
    QTest::newRow("API host, 400") << "127.0.0.1" << 400 << true;
    QTest::newRow("API host, 200") << "127.0.0.1" << 200 << false;
    QTest::newRow("other host, 400") << "googleapis.com" << 400 << false;
}

void GoogleOAuthHandlerTest::failedRepliesLoggedForApiHostsOnly()
{
    QFETCH(QString, apiDomain);
    QFETCH(int, status);
    QFETCH(bool, logged);
    // The error object has 25 characters, so the body comes to 9025 bytes. It has to be longer
    // than InterceptingNAM::loggedBodyLimit, or the check on the cut at the end could not hold.
    const QByteArray body = QByteArray(R"({"error":"invalid_grant"})") + QByteArray(9000, 'x');
    m_http->route("GET", QStringLiteral("/reply"), HttpReply::withStatus(status, body));
    InterceptingNAM network(apiDomain);
    // Declared after the manager, so the reply is destroyed before the manager that made it.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(m_http->url(QStringLiteral("/reply?key=hidden")))));
    QTRY_VERIFY(reply->isFinished());
    // Whatever was logged, the body is still there for the flow.
    QCOMPARE(reply->readAll(), body);

    const auto lines = m_logs->matching(QtWarningMsg, oauth, QStringLiteral("GoogleOAuthHandler[NAM]: reply for"));
    QCOMPARE(!lines.isEmpty(), logged);
    if (logged) {
        const QString line = lines.first().message;
        QVERIFY2(line.contains(QStringLiteral("/reply -- HTTP 400 -- error() ProtocolInvalidOperationError -- body: {\"error\":\"invalid_grant\"}")),
                 qPrintable(line));
        // The query of the address must be left out of the line, since it can carry keys and
        // codes; the path alone is enough to tell which request failed.
        QVERIFY(!line.contains(QStringLiteral("hidden")));
        // Counts what follows the label: 6 is the length of "body: " with its space. The result
        // must equal the limit exactly, so the line ends with the cut body and nothing is added
        // after it.
        const qsizetype shown = line.size() - line.indexOf(QStringLiteral("body: ")) - 6;
        QCOMPARE(shown, InterceptingNAM::loggedBodyLimit);
    }
}

// The test class is defined in this source file, so the moc output is included right after main();
// without it the signal and slot code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(GoogleOAuthHandlerTest)
#include "tst_googleoauthhandler.moc"

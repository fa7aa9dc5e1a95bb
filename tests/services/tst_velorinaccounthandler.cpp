#include "core/velorinsettings.h"
#include "services/applesigninhandler.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/logintokens.h"
#include "tests/support/accountfixture.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin::services;
using velorin::config::UserSimulationSettings;
using velorin::model::DownloadRegion;
using velorin::network::VelorinApiClient;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::ScriptedAppleSignIn;
using velorin::test::ScriptedGoogleSignIn;
using velorin::test::TempEnvironment;
using velorin::test::loginTokenWithClaims;

namespace {

const QString dummyKey = QStringLiteral("K3yForTest5Only9");
const QString network = QStringLiteral("velorinox.network");
const QString stravaSecret = QStringLiteral("StravaDummySecret4711");
const QString userPath = QStringLiteral("/api/user");
// The manual clock's start, 2026-01-01T00:00:00Z, in seconds since 1970.
constexpr qint64 clockStart = 1767225600;

// A login token that runs out this many seconds after the clock's start.
QString tokenExpiringAfter(qint64 seconds)
{
    return loginTokenWithClaims(QJsonDocument(QJsonObject{{QStringLiteral("exp"), clockStart + seconds}}).toJson());
}

struct Account {
    int userId = 42;
    bool enabled = true;
    int badIp = 0;
    int region = 3;
    QString token = tokenExpiringAfter(3600);
};

QByteArray userBody(const Account& account)
{
    const QJsonObject user{{QStringLiteral("userID"), account.userId},
                           {QStringLiteral("userName"), QStringLiteral("Rider")},
                           {QStringLiteral("jwt_token"), account.token},
                           {QStringLiteral("enabled"), account.enabled},
                           {QStringLiteral("BID"), account.badIp},
                           {QStringLiteral("region"), account.region}};
    return QJsonDocument(QJsonObject{{QStringLiteral("user"), QJsonArray{user}}}).toJson();
}

SavedUserProfile rider(const QString& email = QStringLiteral("rider@example.org"),
                       const QString& subject = QStringLiteral("sub-1"))
{
    return SavedUserProfile(email, subject, {}, {}, {});
}

FullUserProfile signedIn(const SavedUserProfile& saved, const QString& token)
{
    return FullUserProfile(ApiUserProfile(7, QStringLiteral("Old"), parseLoginToken(token), true, false, {}, 1, 200, 1,
                                          false, 0, false),
                           saved);
}

// A reply that misbehaves in one way.
HttpReply reply(bool HttpReply::*misbehaviour, const QByteArray& body = {})
{
    HttpReply reply = HttpReply::json(body);
    reply.*misbehaviour = true;
    return reply;
}

QJsonObject bodyOf(const HttpRequestRecord& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

class VelorinAccountHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signInOutcomes_data();
    void signInOutcomes();
    void savedProfileReusedByExactEmailAndSubject_data();
    void savedProfileReusedByExactEmailAndSubject();
    void downloadRegionAdoptedOnlyWhileUnset_data();
    void downloadRegionAdoptedOnlyWhileUnset();
    void startsKnownButNotSignedIn();
    void refreshesWhenTokenNearsExpiry_data();
    void refreshesWhenTokenNearsExpiry();
    void failedRefreshIsRetriedNextMinute();
    void rejectedTokenStartsOneRefresh();
    void abandonedSignInEndsAsRequestFailed();
    void googleSignInSignsInAtService();
    void googleSignInErrorIsPassedOn();
    void unansweredSignInIsForgotten_data();
    void unansweredSignInIsForgotten();
    void appleSignInIsUnavailableOnDesktop();
    void appleSignInUsesRememberedEmail();
    void logoutForgetsRiderResetKeepsSaved();
    void lateRepliesForARiderWhoLeftChangeNothing_data();
    void lateRepliesForARiderWhoLeftChangeNothing();

private:
    VelorinAccountHandler& makeHandler();
    void route(const HttpReply& reply) { m_server->route("POST", userPath, reply); }
    QStringList events() const { return m_events; }
    void recordSignals();
    void track(UserLoginResult* result);
    int loginAttempts() const
    {
        return m_logs->count(QtDebugMsg, network, QStringLiteral("Attempt to login for user"));
    }
    void advanceMinute() { m_clock->advanceMs(60000); }

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<ProfileSettings> m_profiles;
    std::unique_ptr<VelorinApiClient> m_client;
    std::unique_ptr<VelorinAccountHandler> m_handler;
    SignInHandlerFactory m_factory;
    QList<QPointer<ScriptedGoogleSignIn>> m_googleFlows;
    QList<QPointer<ScriptedAppleSignIn>> m_appleFlows;
    QStringList m_events;
};

void VelorinAccountHandlerTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    qputenv(VelorinApiClient::overrideVariable, m_server->url(QStringLiteral("/")).toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    m_settings = std::make_unique<VelorinSettings>();
    m_credentials = std::make_unique<CredentialStore>(CredentialStore::defaultFolder());
    m_profiles = std::make_unique<ProfileSettings>(*m_credentials);
    m_factory.google = [this](QObject* parent) {
        auto* flow = new ScriptedGoogleSignIn(parent);
        m_googleFlows.append(flow);
        return flow;
    };
    m_factory.apple = [this](QObject* parent) {
        auto* flow = new ScriptedAppleSignIn(parent);
        m_appleFlows.append(flow);
        return flow;
    };
    route(HttpReply::json(userBody({})));
}

void VelorinAccountHandlerTest::cleanup()
{
    m_handler.reset();
    m_client.reset();
    m_profiles.reset();
    m_credentials.reset();
    m_settings.reset();
    m_server.reset();
    m_googleFlows.clear();
    m_appleFlows.clear();
    m_events.clear();
    qunsetenv(VelorinApiClient::overrideVariable);
    velorin::network::detail::resetApiBaseOverride();
    for (const LogCapture::Entry& entry : m_logs->entries()) {
        QVERIFY2(!entry.message.contains(dummyKey), qPrintable(entry.message));
        QVERIFY2(!entry.message.contains(stravaSecret), qPrintable(entry.message));
        QVERIFY2(!entry.message.contains(QStringLiteral("rider@example.org")), qPrintable(entry.message));
    }
    m_logs.reset();
    m_clock.reset();
    m_environment.reset();
}

VelorinAccountHandler& VelorinAccountHandlerTest::makeHandler()
{
    m_client = std::make_unique<VelorinApiClient>(
        false, *m_settings, [this]() -> const FullUserProfile& { return m_handler->userProfile(); }, nullptr,
        *m_clock, dummyKey);
    m_handler = std::make_unique<VelorinAccountHandler>(*m_client, *m_profiles, *m_settings, m_factory, nullptr,
                                                        *m_clock);
    recordSignals();
    return *m_handler;
}

void VelorinAccountHandlerTest::recordSignals()
{
    VelorinAccountHandler* handler = m_handler.get();
    connect(handler, &VelorinAccountHandler::userLoginCompleted, this,
            [this] { m_events.append(QStringLiteral("userLoginCompleted")); });
    connect(handler, &VelorinAccountHandler::accountUnknown, this,
            [this] { m_events.append(QStringLiteral("accountUnknown")); });
    connect(handler, &VelorinAccountHandler::accountDisabled, this,
            [this] { m_events.append(QStringLiteral("accountDisabled")); });
    connect(handler, &VelorinAccountHandler::loginFromBadIpAddress, this,
            [this] { m_events.append(QStringLiteral("loginFromBadIpAddress")); });
    connect(handler, &VelorinAccountHandler::error, this,
            [this](const QString& text) { m_events.append(QStringLiteral("error: ") + text); });
    connect(handler, &VelorinAccountHandler::googleSignInOAuthSucceeded, this,
            [this] { m_events.append(QStringLiteral("googleSignInOAuthSucceeded")); });
    connect(handler, &VelorinAccountHandler::googleSignInError, this,
            [this](const QString& reason) { m_events.append(QStringLiteral("googleSignInError: ") + reason); });
    connect(handler, &VelorinAccountHandler::appleSignInError, this,
            [this](const QString& reason) { m_events.append(QStringLiteral("appleSignInError: ") + reason); });
}

void VelorinAccountHandlerTest::track(UserLoginResult* result)
{
    connect(result, &UserLoginResult::finished, this, [this, result] {
        m_events.append(QStringLiteral("finished %1").arg(result->status()));
    });
}

void VelorinAccountHandlerTest::signInOutcomes_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("signed in") << HttpReply::json(userBody({}))
                               << QStringList{"userLoginCompleted", "finished 0"} << true;
    QTest::newRow("disabled even from a refused address")
        << HttpReply::json(userBody({.enabled = false, .badIp = 1})) << QStringList{"accountDisabled", "finished 2"}
        << false;
    QTest::newRow("refused address") << HttpReply::json(userBody({.badIp = 1}))
                                     << QStringList{"loginFromBadIpAddress", "finished 3"} << false;
    QTest::newRow("no account") << HttpReply::json(QByteArray(R"({"user": []})"))
                                << QStringList{"accountUnknown", "finished 4"} << false;
    QTest::newRow("server error") << HttpReply::withStatus(500)
                                  << QStringList{"error: Unable to get user profile from API", "finished 5"} << false;
    QTest::newRow("connection dropped") << reply(&HttpReply::drop)
                                        << QStringList{"error: Unable to get user profile from API", "finished 5"}
                                        << false;
}

void VelorinAccountHandlerTest::signInOutcomes()
{
    QFETCH(HttpReply, reply);
    QFETCH(QStringList, expected);
    QFETCH(bool, replaced);
    route(reply);
    VelorinAccountHandler& handler = makeHandler();
    const QString oldToken = tokenExpiringAfter(7200);
    handler.replaceUserProfile(signedIn(rider(QStringLiteral("old@example.org"), QStringLiteral("old")), oldToken));

    std::unique_ptr<UserLoginResult> result(handler.login(rider()));
    track(result.get());
    QCOMPARE(result->status(), 4);
    QTRY_VERIFY(result->isFinished());
    QCOMPARE(events(), expected);

    const HttpRequestRecord request = m_server->requests("POST", userPath).value(0);
    QCOMPARE(bodyOf(request).value(QStringLiteral("email")).toString(), QStringLiteral("rider@example.org"));
    QCOMPARE(bodyOf(request).value(QStringLiteral("sub")).toString(), QStringLiteral("sub-1"));
    if (replaced) {
        QCOMPARE(handler.userProfile().userId(), 42);
        QCOMPARE(handler.userProfile().savedUserProfile().email(), QStringLiteral("rider@example.org"));
        QVERIFY(handler.isLoggedIn());
        QCOMPARE(m_profiles->currentUserProfile().email(), QStringLiteral("rider@example.org"));
        QVERIFY(result->isSuccess());
    } else {
        // A failed or refused sign-in keeps the rider who was signed in, token and all.
        QCOMPARE(handler.userProfile().userId(), 7);
        QCOMPARE(handler.userProfile().loginToken().token, oldToken);
        QCOMPARE(m_profiles->currentUserProfile().email(), QStringLiteral("old@example.org"));
        QVERIFY(!result->isSuccess());
        result->apiUserProfile();
        QVERIFY(m_logs->contains(QtWarningMsg, network,
                                 QStringLiteral("Returning API user profile but login was not a success!")));
    }
}

void VelorinAccountHandlerTest::savedProfileReusedByExactEmailAndSubject_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("reused");
    QTest::newRow("same rider") << "rider@example.org" << "sub-1" << true;
    QTest::newRow("other subject") << "rider@example.org" << "sub-9" << false;
    QTest::newRow("other letter case") << "Rider@example.org" << "sub-1" << false;
}

void VelorinAccountHandlerTest::savedProfileReusedByExactEmailAndSubject()
{
    QFETCH(QString, email);
    QFETCH(QString, subject);
    QFETCH(bool, reused);
    m_profiles->saveUserProfile(rider().withStravaRefreshToken(stravaSecret).withUserSimulationSettings(
        UserSimulationSettings().withUserWeight(88.0)));
    VelorinAccountHandler& handler = makeHandler();
    std::unique_ptr<UserLoginResult> result(handler.verifyUserProfile(email, subject));
    QTRY_VERIFY(result->isFinished());
    QVERIFY(result->isSuccess());

    const SavedUserProfile& saved = handler.userProfile().savedUserProfile();
    QCOMPARE(saved.email(), email);
    QCOMPARE(saved.subject(), subject);
    QCOMPARE(saved.stravaRefreshToken(), reused ? stravaSecret : QString());
    QCOMPARE(saved.userSimulationSettings().userWeight(), reused ? 88.0 : UserSimulationSettings().userWeight());
}

void VelorinAccountHandlerTest::downloadRegionAdoptedOnlyWhileUnset_data()
{
    QTest::addColumn<DownloadRegion>("stored");
    QTest::addColumn<DownloadRegion>("after");
    QTest::newRow("never chosen") << DownloadRegion::None << DownloadRegion::AustraliaNewZealand;
    QTest::newRow("chosen") << DownloadRegion::NorthAmerica << DownloadRegion::NorthAmerica;
}

void VelorinAccountHandlerTest::downloadRegionAdoptedOnlyWhileUnset()
{
    QFETCH(DownloadRegion, stored);
    QFETCH(DownloadRegion, after);
    m_settings->setDownloadRegion(stored);
    std::unique_ptr<UserLoginResult> result(makeHandler().login(rider()));
    QTRY_VERIFY(result->isFinished());
    QCOMPARE(m_settings->downloadRegion(), after);
}

void VelorinAccountHandlerTest::startsKnownButNotSignedIn()
{
    m_profiles->saveUserProfile(rider().withStravaRefreshToken(stravaSecret));
    VelorinAccountHandler& handler = makeHandler();
    QVERIFY(handler.userProfile().hasValidSavedProfile());
    QCOMPARE(handler.userProfile().savedUserProfile().stravaRefreshToken(), stravaSecret);
    QVERIFY(!handler.isLoggedIn());
    // Nobody holds a token yet: the minute tick has nothing to refresh.
    advanceMinute();
    QCOMPARE(loginAttempts(), 0);
}

void VelorinAccountHandlerTest::refreshesWhenTokenNearsExpiry_data()
{
    QTest::addColumn<qint64>("expiresAfter");
    QTest::addColumn<int>("attempts");
    QTest::newRow("11 minutes ahead at the tick") << qint64(60 + 11 * 60) << 0;
    QTest::newRow("9 minutes ahead at the tick") << qint64(60 + 9 * 60) << 1;
    QTest::newRow("expired") << qint64(-5) << 1;
}

void VelorinAccountHandlerTest::refreshesWhenTokenNearsExpiry()
{
    QFETCH(qint64, expiresAfter);
    QFETCH(int, attempts);
    VelorinAccountHandler& handler = makeHandler();
    handler.replaceUserProfile(signedIn(rider(), tokenExpiringAfter(expiresAfter)));
    m_clock->advanceMs(59999);
    QCOMPARE(loginAttempts(), 0);
    m_clock->advanceMs(1);
    QCOMPARE(loginAttempts(), attempts);
    if (attempts == 0)
        return;
    QTRY_COMPARE(m_events, QStringList{"userLoginCompleted"});
    QCOMPARE(handler.userProfile().userId(), 42);
    QCOMPARE(handler.userProfile().loginToken().token, tokenExpiringAfter(3600));
    // The fresh token is an hour from expiry: the next tick leaves it alone.
    advanceMinute();
    QCOMPARE(loginAttempts(), 1);
}

void VelorinAccountHandlerTest::failedRefreshIsRetriedNextMinute()
{
    route(HttpReply::withStatus(500));
    VelorinAccountHandler& handler = makeHandler();
    handler.replaceUserProfile(signedIn(rider(), tokenExpiringAfter(300)));
    advanceMinute();
    QTRY_COMPARE(m_events, QStringList{"error: Unable to get user profile from API"});
    QCOMPARE(handler.userProfile().userId(), 7);

    route(HttpReply::json(userBody({})));
    advanceMinute();
    QCOMPARE(loginAttempts(), 2);
    QTRY_COMPARE(m_events.size(), 2);
    QCOMPARE(m_events.last(), QStringLiteral("userLoginCompleted"));
    QCOMPARE(handler.userProfile().userId(), 42);
}

void VelorinAccountHandlerTest::rejectedTokenStartsOneRefresh()
{
    m_server->route("GET", QStringLiteral("/api/protected"), HttpReply::withStatus(401));
    route(reply(&HttpReply::held, userBody({})));
    VelorinAccountHandler& handler = makeHandler();
    const auto rejectedRequest = [this] {
        std::unique_ptr<QNetworkReply> reply(
            m_client->get(m_client->createRequest(QStringLiteral("/api/protected")), 10000));
        QTRY_VERIFY(reply->isFinished());
    };

    // Nobody to sign in again.
    rejectedRequest();
    QCOMPARE(loginAttempts(), 0);

    handler.replaceUserProfile(signedIn(rider(), tokenExpiringAfter(3600)));
    rejectedRequest();
    rejectedRequest();
    QCOMPARE(loginAttempts(), 1);
    QVERIFY(m_logs->contains(QtWarningMsg, network,
                             QStringLiteral("Token was rejected (401); logging in again to refresh it")));
    QTRY_COMPARE(m_server->requests("POST", userPath).size(), 1);
    m_server->releaseHeldReplies();
    QTRY_COMPARE(m_events, QStringList{"userLoginCompleted"});

    // Once that refresh is over, the next rejection starts another.
    rejectedRequest();
    QCOMPARE(loginAttempts(), 2);
}

void VelorinAccountHandlerTest::abandonedSignInEndsAsRequestFailed()
{
    route(reply(&HttpReply::hang));
    VelorinAccountHandler& handler = makeHandler();
    handler.replaceUserProfile(signedIn(rider(), tokenExpiringAfter(300)));
    advanceMinute();
    QCOMPARE(loginAttempts(), 1);
    QTRY_COMPARE(m_server->requests("POST", userPath).size(), 1);

    // The transfer goes away under the reply, as when its network layer is torn down.
    const QList<QNetworkReply*> transfers = m_client->findChildren<QNetworkReply*>();
    QCOMPARE(transfers.size(), 1);
    delete transfers.first();
    QCOMPARE(m_events, QStringList{"error: Unable to get user profile from API"});

    // The refresh is over, so the next tick tries again.
    route(HttpReply::json(userBody({})));
    advanceMinute();
    QCOMPARE(loginAttempts(), 2);
    QTRY_COMPARE(m_events.last(), QStringLiteral("userLoginCompleted"));
}

void VelorinAccountHandlerTest::googleSignInSignsInAtService()
{
    VelorinAccountHandler& handler = makeHandler();
    handler.signInWithGoogle();
    handler.signInWithGoogle();
    QCOMPARE(m_googleFlows.size(), 1);
    QCOMPARE(m_googleFlows.first()->started, 1);
    QVERIFY(m_logs->contains(QtDebugMsg, network,
                             QStringLiteral("signInWithGoogle: a sign-in is already in progress, ignoring")));

    emit m_googleFlows.first()->loggedIn(
        {QStringLiteral("rider@example.org"), QStringLiteral("google-sub"), QUrl(QStringLiteral("https://p/x.png"))});
    QTRY_COMPARE(m_events, (QStringList{"googleSignInOAuthSucceeded", "userLoginCompleted"}));
    const QJsonObject body = bodyOf(m_server->requests("POST", userPath).value(0));
    QCOMPARE(body.value(QStringLiteral("email")).toString(), QStringLiteral("rider@example.org"));
    QCOMPARE(body.value(QStringLiteral("sub")).toString(), QStringLiteral("google-sub"));
    QTRY_VERIFY(m_googleFlows.first().isNull());

    handler.signInWithGoogle();
    QCOMPARE(m_googleFlows.size(), 2);
}

void VelorinAccountHandlerTest::googleSignInErrorIsPassedOn()
{
    VelorinAccountHandler& handler = makeHandler();
    handler.signInWithGoogle();
    emit m_googleFlows.first()->error(QStringLiteral("access_denied"));
    // Only the first outcome of a flow counts.
    emit m_googleFlows.first()->error(QStringLiteral("second"));
    QCOMPARE(m_events, QStringList{"googleSignInError: access_denied"});
    QVERIFY(m_logs->contains(QtWarningMsg, network,
                             QStringLiteral("VelorinAccountHandler: Google sign-in failed: access_denied")));
    QCOMPARE(loginAttempts(), 0);
}

void VelorinAccountHandlerTest::unansweredSignInIsForgotten_data()
{
    QTest::addColumn<bool>("google");
    QTest::newRow("Google") << true;
    QTest::newRow("Apple") << false;
}

void VelorinAccountHandlerTest::unansweredSignInIsForgotten()
{
    QFETCH(bool, google);
    VelorinAccountHandler& handler = makeHandler();
    const auto press = [&] { google ? handler.signInWithGoogle() : handler.signInWithApple(); };
    const auto flows = [&] { return google ? m_googleFlows.size() : m_appleFlows.size(); };
    press();
    m_clock->advanceMs(VelorinAccountHandler::signInWait.count() - 1);
    press();
    QCOMPARE(flows(), 1);

    m_clock->advanceMs(1);
    QCOMPARE(m_events, QStringList());
    press();
    QCOMPARE(flows(), 2);
    // The first flow reporting late changes nothing.
    if (google && m_googleFlows.first())
        emit m_googleFlows.first()->loggedIn({QStringLiteral("late@example.org"), QStringLiteral("s"), {}});
    if (!google && m_appleFlows.first())
        emit m_appleFlows.first()->loggedIn(QStringLiteral("late@example.org"), QStringLiteral("s"), {});
    QCOMPARE(m_events, QStringList());
    QCOMPARE(loginAttempts(), 0);
    QTRY_VERIFY(google ? m_googleFlows.first().isNull() : m_appleFlows.first().isNull());
}

void VelorinAccountHandlerTest::appleSignInIsUnavailableOnDesktop()
{
    m_factory.apple = [](QObject* parent) { return new AppleSignInHandler(parent); };
    VelorinAccountHandler& handler = makeHandler();
    handler.signInWithApple();
    const QString reported = QStringLiteral("appleSignInError: Sign in with Apple is only available on iOS.");
    QCOMPARE(m_events, QStringList{reported});
    QVERIFY(m_logs->contains(QtWarningMsg, network,
                             QStringLiteral("AppleSignInHandler::performSignIn called on a non-iOS platform")));
    // The stub has reported, so a second press runs it again.
    handler.signInWithApple();
    QCOMPARE(m_events, (QStringList{reported, reported}));
}

void VelorinAccountHandlerTest::appleSignInUsesRememberedEmail()
{
    VelorinAccountHandler& handler = makeHandler();
    const auto appleSignIn = [&](const QString& email, const QString& subject) {
        handler.signInWithApple();
        emit m_appleFlows.last()->loggedIn(email, subject, QStringLiteral("Full Name"));
    };
    appleSignIn(QStringLiteral("rider@example.org"), QStringLiteral("apple-sub"));
    QCOMPARE(QSettings().value(QStringLiteral("appleSignIn/email/apple-sub")).toString(),
             QStringLiteral("rider@example.org"));
    QTRY_COMPARE(m_events, QStringList{"userLoginCompleted"});
    handler.logout();

    // Later sign-ins bring the subject alone.
    appleSignIn(QString(), QStringLiteral("apple-sub"));
    QTRY_COMPARE(m_server->requests("POST", userPath).size(), 2);
    QCOMPARE(bodyOf(m_server->requests("POST", userPath).at(1)).value(QStringLiteral("email")).toString(),
             QStringLiteral("rider@example.org"));
    QTRY_COMPARE(m_events.size(), 2);

    appleSignIn(QString(), QStringLiteral("unknown-sub"));
    QCOMPARE(m_events.last(),
             QStringLiteral("appleSignInError: ") + QLatin1String(VelorinAccountHandler::appleMissingEmailText));
    QVERIFY(m_logs->contains(QtWarningMsg, network,
                             QStringLiteral("Apple returned no email and none was cached for the subject")));
    QCOMPARE(loginAttempts(), 2);
}

void VelorinAccountHandlerTest::logoutForgetsRiderResetKeepsSaved()
{
    const SavedUserProfile other = rider(QStringLiteral("other@example.org"), QStringLiteral("sub-2"));
    m_profiles->saveUserProfile(other);
    m_profiles->saveUserProfile(rider());
    VelorinAccountHandler& handler = makeHandler();
    handler.replaceApiUserProfile(signedIn(rider(), tokenExpiringAfter(3600)).apiUserProfile());
    QVERIFY(handler.isLoggedIn());
    QSignalSpy signedOut(&handler, &VelorinAccountHandler::userLoggedOut);

    QCOMPARE(handler.resetUserProfile().savedUserProfile().email(), QString());
    QCOMPARE(signedOut.size(), 1);
    QVERIFY(!handler.userProfile().hasValidSavedProfile());
    QCOMPARE(handler.savedUserProfiles().size(), 2);

    handler.replaceSavedUserProfile(rider());
    handler.logout();
    QCOMPARE(signedOut.size(), 2);
    QVERIFY(!handler.userProfile().hasValidSavedProfile());
    const QList<SavedUserProfile> saved = handler.savedUserProfiles();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().email(), other.email());
    QVERIFY(!m_profiles->hasCurrentUserProfile());
    QCOMPARE(m_events, QStringList());
    QCOMPARE(m_server->requestCount(), 0);
}

void VelorinAccountHandlerTest::lateRepliesForARiderWhoLeftChangeNothing_data()
{
    QTest::addColumn<bool>("refresh");        // the late reply is the token refresh's, else a sign-in's
    QTest::addColumn<QString>("meanwhile");   // "sign-out", "switch", or "switch begun first"
    QTest::newRow("refresh, then sign-out") << true << "sign-out";
    QTest::newRow("refresh, then switch") << true << "switch";
    QTest::newRow("sign-in, then sign-out") << false << "sign-out";
    QTest::newRow("sign-in, then switch") << false << "switch";
    // The refresh starts while the switch is on its way and answers after it.
    QTest::newRow("switch, then refresh") << true << "switch begun first";
}

void VelorinAccountHandlerTest::lateRepliesForARiderWhoLeftChangeNothing()
{
    QFETCH(bool, refresh);
    QFETCH(QString, meanwhile);
    const bool switchesRider = meanwhile != QLatin1String("sign-out");
    const SavedUserProfile first = rider().withStravaRefreshToken(stravaSecret);
    const SavedUserProfile second = rider(QStringLiteral("other@example.org"), QStringLiteral("sub-2"));
    // The first rider's answers wait until the test lets them go.
    m_server->route("POST", userPath, [](const HttpRequestRecord& request) {
        const bool late = bodyOf(request).value(QStringLiteral("email")).toString() == QLatin1String("rider@example.org");
        HttpReply reply = HttpReply::json(userBody({.userId = late ? 42 : 43}));
        reply.held = late;
        return reply;
    });
    m_profiles->saveUserProfile(second);
    VelorinAccountHandler& handler = makeHandler();
    handler.replaceUserProfile(signedIn(first, tokenExpiringAfter(refresh ? 300 : 3600)));
    std::unique_ptr<UserLoginResult> switched;
    if (meanwhile == QLatin1String("switch begun first")) {
        // A second before the token check, well inside the sign-in's own time-out.
        m_clock->advanceMs(59000);
        switched.reset(handler.login(second));
    }
    std::unique_ptr<UserLoginResult> signIn;
    if (refresh)
        m_clock->advanceMs(switched ? 1000 : 60000);
    else
        signIn.reset(handler.login(first));
    QTRY_COMPARE(m_server->heldReplyCount(), 1);

    if (switchesRider) {
        if (!switched)
            switched.reset(handler.login(second));
        QTRY_VERIFY(switched->isFinished());
        QCOMPARE(switched->status(), 0);
    } else {
        handler.logout();
    }
    m_events.clear();
    m_server->releaseHeldReplies();
    QTRY_VERIFY(!m_events.isEmpty()
                || m_logs->contains(QtDebugMsg, network, QStringLiteral("for a rider no longer wanted")));

    if (switchesRider) {
        QCOMPARE(handler.userProfile().userId(), 43);
        QCOMPARE(handler.userProfile().savedUserProfile().email(), second.email());
        QCOMPARE(m_profiles->currentUserProfile().email(), second.email());
    } else {
        QVERIFY(!handler.isLoggedIn());
        QVERIFY(!handler.userProfile().hasValidSavedProfile());
        QVERIFY(!m_profiles->hasCurrentUserProfile());
        // The rider who signed out stays forgotten, credentials and all.
        const QList<SavedUserProfile> saved = handler.savedUserProfiles();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().email(), second.email());
    }
    QCOMPARE(m_events, QStringList());
    if (signIn) {
        QVERIFY(signIn->isFinished());
        QVERIFY(!signIn->isSuccess());
    }
}

QTEST_GUILESS_MAIN(VelorinAccountHandlerTest)
#include "tst_velorinaccounthandler.moc"

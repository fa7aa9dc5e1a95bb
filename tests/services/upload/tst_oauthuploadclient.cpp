/*
 * Runs the Strava and TrainingPeaks upload clients through authorization, token refresh and ride
 * upload against a local fake server, a scripted browser and a manual clock. A typical test signs
 * a rider in through the rig, builds the client for one service, scripts the server's answers,
 * drives the client and then checks its signals, the recorded requests, the log and the saved
 * refresh tokens. The helpers share the rig, the fake authorization server and the client, which
 * live for one test row. Building the client also picks the service, so it comes before scripting
 * token answers.
 */
#include "services/upload/oauthcallback.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/trainingpeaksclient.h"
#include "tests/services/upload/uploadrig.h"
#include "tests/support/undeletablefile.h"

#include <QJsonArray>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <thread>

using velorin::network::OAuthClientConfig;
using velorin::network::StravaApiClient;
using velorin::network::ThirdPartyActivityUploadReply;
using velorin::network::ThirdPartyUploadClient;
using velorin::network::TokenReply;
using velorin::network::TrainingPeaksClient;
using namespace velorin::test;
namespace oauth = velorin::network::oauth;
namespace clocks = velorin::util::time;

namespace {

// The manual clock's start, 2026-01-01T00:00:00Z, in seconds since 1970.
constexpr qint64 clockStart = 1767225600;
// The log category that the log checks filter by. It has to equal the category the clients log
// under, or a check for an expected message finds nothing.
const QString upload = QStringLiteral("velorinox.network.upload");

using Items = QList<QPair<QString, QString>>;

// What the tests need to know of a service besides its client class: where the fake server listens
// for it and what its success page says.
struct Service {
    QString name;
    QString authorizePath;
    QString uploadPath;
    // The sentence looked for in the page the browser gets after a successful authorization. It
    // has to match the text of the page named by readyPagePath in makeClient.
    QString readyText;
};

// Strava is matched by name and any other name gets the TrainingPeaks values, so a misspelt name
// in a data row would quietly test TrainingPeaks. makeClient and tokenAnswerValidFor branch the
// same way.
Service service(const QString& name)
{
    if (name == QLatin1String("strava"))
        return {name, QStringLiteral("/oauth/authorize"), QStringLiteral("/api/v3/uploads"),
                QStringLiteral("Strava authorization has succeeded. This window/tab can now be closed")};
    return {name, QStringLiteral("/OAuth/Authorize"), QStringLiteral("/v3/file"),
            QStringLiteral("TrainingPeaks authorization has succeeded. This window/tab can now be closed")};
}

// Builds the login answer for riderSwitchDropsTheAccessToken: an object whose "user" is an array
// holding one user. With userId 99 the login is answered for an account number of the test's
// choosing.
QByteArray userBody(int userId)
{
    const QJsonObject user{{QStringLiteral("userID"), userId},
                           {QStringLiteral("userName"), QStringLiteral("Other")},
                           {QStringLiteral("jwt_token"), QString()},
                           {QStringLiteral("enabled"), true},
                           {QStringLiteral("BID"), 0},
                           {QStringLiteral("region"), 3}};
    return QJsonDocument(QJsonObject{{QStringLiteral("user"), QJsonArray{user}}}).toJson();
}

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each data row, and
// takes a test's rows from the slot of the same name ending in _data. The helpers are declared
// outside the slots section, or Qt Test would take those without parameters for tests.
class OAuthUploadClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void authorizationConnectsTheAccount();
    void spareConnectionsEndNothing_data();
    void spareConnectionsEndNothing();
    void rejectedCallbacks_data();
    void rejectedCallbacks();
    void requestsWithoutTarget_data();
    void requestsWithoutTarget();
    void appRedirectFromAnotherThread();
    void callbackRequestReader_data();
    void callbackRequestReader();
    void tokenAnswers_data();
    void tokenAnswers();
    void expiryMargin_data();
    void expiryMargin();
    void uploadFaults_data();
    void uploadFaults();
    void refusedRefreshFailsTheUpload_data();
    void refusedRefreshFailsTheUpload();
    void replyDeletedDuringRefreshSendsNothing();
    void riderSwitchDropsTheAccessToken();
    void aSignOutDropsTheAccessToken();
    void tokenAnswerForARiderWhoLeftIsDropped_data();
    void tokenAnswerForARiderWhoLeftIsDropped();
    void connectedIsWhatTheStoreKeeps_data();
    void connectedIsWhatTheStoreKeeps();
    void aDisconnectIsFinal_data();
    void aDisconnectIsFinal();

private:
    // Replaces m_service, m_oauth and m_client together. The returned reference points into
    // m_client and is valid until cleanup resets it.
    ThirdPartyUploadClient& makeClient(const QString& name);
    std::unique_ptr<ThirdPartyActivityUploadReply> uploadAndWait()
    {
        // The qualified name is needed: inside the class the plain name finds this member first,
        // which takes no arguments and hides the function in the test namespace.
        return velorin::test::uploadAndWait(*m_client, ActivitySummary().setRideName(QStringLiteral("Home loop")));
    }
    // A token answer good for that many seconds from the clock's now.
    HttpReply tokenAnswerValidFor(qint64 seconds, const QString& refresh = dummyNewRefreshToken);
    // Counts what reached the server, so an upload that the client dropped before sending it
    // doesn't show up here.
    QList<HttpRequestRecord> uploads() const { return m_rig->server.requests("POST", m_service.uploadPath); }
    // Signs the rider in with a Strava refresh token and uploads once through a new Strava
    // client (m_client); true when the upload went through and left the client an access token.
    [[nodiscard]] bool holdAnAccessToken();

    // Declared first and therefore destroyed last, because the fake authorization server and the
    // client hold on to parts of the rig.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<FakeOAuthServer> m_oauth;
    std::unique_ptr<ScriptedBrowser> m_browser;
    // Empty until makeClient fills it. Before that, uploads would ask for an empty path and
    // tokenAnswerValidFor would give the TrainingPeaks form of the answer.
    Service m_service;
    std::unique_ptr<ThirdPartyUploadClient> m_client;
};

void OAuthUploadClientTest::init()
{
    // A new rig per row starts with its own server, log and clock, so request counts and log
    // searches begin from nothing and a moved clock doesn't carry over to the next row.
    m_rig = std::make_unique<UploadRig>();
    m_browser = std::make_unique<ScriptedBrowser>();
    // Each test sends the browser's requests itself.
    m_browser->setLoadsOpenedPages(false);
}

// Takes the row apart from the user to the used: the client first, as it works with the rig's
// network manager and accounts, then the fake authorization server, then the rig. The leak check
// sits in between, once the client is gone and while the rig still has its records.
void OAuthUploadClientTest::cleanup()
{
    m_client.reset();
    m_oauth.reset();
    // Applies to every test here: a secret that turns up where the rig looks for it fails the row,
    // even when the test's own checks passed.
    const QStringList leaked = m_rig->leakedSecrets(
        {dummyClientSecret, dummyRefreshToken, dummyNewRefreshToken, dummyAccessToken, dummyCode});
    m_rig.reset();
    // Comes last because a failing QVERIFY2 returns from the function at once. Placed earlier, it
    // would leave the rig standing.
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

// Builds the client the way the program would, but with its addresses pointing at the fake server
// and with the scripted browser's opener and the manual clock handed in. A test that needs a rider
// with tokens can sign them in before or after this call, as the client reads the account through
// the rig.
ThirdPartyUploadClient& OAuthUploadClientTest::makeClient(const QString& name)
{
    m_service = service(name);
    // Has to exist before the configuration is filled in, since the authorize and token addresses
    // below come from it.
    m_oauth = std::make_unique<FakeOAuthServer>(m_rig->server, m_service.authorizePath, QStringLiteral("/oauth/token"));
    OAuthClientConfig config;
    config.clientSecret = dummyClientSecret;
    config.authorizeUrl = m_oauth->authorizeUrl();
    config.tokenUrl = m_oauth->tokenUrl();
    const QUrl uploadUrl = m_rig->server.url(m_service.uploadPath);
    if (name == QLatin1String("strava")) {
        config.target = UploadTarget::STRAVA;
        // The tests compare this id and the scope below with the authorization page's query and
        // with the token request's form, so a change here has to be made there too.
        config.clientId = QStringLiteral("12345");
        config.scope = QStringLiteral("activity:write,activity:read,read,profile:read_all");
        config.readyPagePath = QStringLiteral(":/network/strava_auth_ready.html");
        m_client = std::make_unique<StravaApiClient>(m_rig->networkAccessManager.get(), m_rig->accounts.get(), config,
                                                     uploadUrl, QStringLiteral("https://www.velorin.invalid"),
                                                     nullptr, m_browser->opener(), m_rig->clock);
    } else {
        config.target = UploadTarget::TRAINING_PEAKS;
        config.clientId = QStringLiteral("velorinox");
        config.scope = QStringLiteral("file:write");
        config.readyPagePath = QStringLiteral(":/network/trainingpeaks_auth_ready.html");
        m_client = std::make_unique<TrainingPeaksClient>(m_rig->networkAccessManager.get(), m_rig->accounts.get(),
                                                         config, uploadUrl, nullptr, m_browser->opener(), m_rig->clock);
    }
    return *m_client;
}

// Returns a bool instead of using QVERIFY, which would leave only this helper and let the calling
// test go on. The caller wraps it in QVERIFY and so stops itself.
bool OAuthUploadClientTest::holdAnAccessToken()
{
    m_rig->signIn(UploadRig::rider(dummyRefreshToken));
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    m_rig->server.route("POST", m_service.uploadPath, HttpReply::withStatus(201));
    // The answer repeats the refresh token the rider already has, so the saved one stays
    // dummyRefreshToken and later checks can tell it from another rider's. This is the first of
    // the token requests that the callers count.
    m_oauth->setTokenReply(tokenAnswerValidFor(21600, dummyRefreshToken));
    return uploadAndWait()->isSuccess() && client.hasValidAccessToken();
}

// Strava states the expiry as a point in time, TrainingPeaks as a lifetime. At the clock's start,
// 21600 seconds give "expires_at" 1767247200 for Strava and "expires_in" 21600 for TrainingPeaks.
// The Strava answer is thus tied to the moment of this call: move the clock first, then build the
// answer.
HttpReply OAuthUploadClientTest::tokenAnswerValidFor(qint64 seconds, const QString& refresh)
{
    const qint64 now = clocks::toTicks(m_rig->clock.now()) / clocks::ticksPerSecond;
    if (m_service.name == QLatin1String("strava"))
        return FakeOAuthServer::tokenAnswer({{QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                             {QStringLiteral("refresh_token"), refresh},
                                             {QStringLiteral("access_token"), dummyAccessToken},
                                             {QStringLiteral("expires_at"), now + seconds}});
    return FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), refresh},
                                         {QStringLiteral("access_token"), dummyAccessToken},
                                         {QStringLiteral("expires_in"), seconds}});
}

// Follows one connect from the browser page to the stored refresh token, including a restarted
// authorization and a browser that asks twice.
void OAuthUploadClientTest::authorizationConnectsTheAccount()
{
    m_rig->signIn(UploadRig::rider());
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    QVERIFY(!client.isConfigured());
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);
    m_oauth->setCode(dummyCode);
    m_oauth->setTokenReply(tokenAnswerValidFor(21600));

    // Opens the service's page in the browser and starts listening for the redirect. The scripted
    // browser only notes the address, so nothing goes on until the test visits the redirect
    // itself.
    client.performAuthorization();
    QCOMPARE(m_browser->opened().size(), 1);
    const QUrl page = m_browser->opened().constFirst();
    QCOMPARE(page.adjusted(QUrl::RemoveQuery), m_oauth->authorizeUrl());
    const auto items = QUrlQuery(page).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 6);
    const QStringList keys{QStringLiteral("scope"), QStringLiteral("redirect_uri"), QStringLiteral("response_type"),
                           QStringLiteral("client_id"), QStringLiteral("approval_prompt"), QStringLiteral("state")};
    // The order of the query items is checked too, so the positions used below stand for these
    // keys.
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(items.at(i).first, keys.at(i));
    QCOMPARE(items.at(0).second, QStringLiteral("activity:write,activity:read,read,profile:read_all"));
    QCOMPARE(items.at(1).second, client.redirectUri());
    QVERIFY(client.redirectUri().startsWith(QLatin1String("http://localhost:")));
    QCOMPARE(items.at(2).second, QStringLiteral("code"));
    QCOMPARE(items.at(3).second, QStringLiteral("12345"));
    QCOMPARE(items.at(4).second, QStringLiteral("force"));
    const QString state = items.at(5).second;
    // The state has 32 lower-case hex digits, which is 128 bits. It ties a later callback to this
    // authorization, as rejectedCallbacks shows with a state that doesn't match.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(state).hasMatch());

    // Every authorization gets a fresh state.
    client.performAuthorization();
    const QString secondState = QUrlQuery(m_browser->opened().constLast()).queryItemValue(QStringLiteral("state"));
    QVERIFY(secondState != state);

    // The last opened page is the one to follow: its state belongs to the authorization now
    // pending, while the first page's state was replaced by the second call.
    const QUrl redirect = ScriptedBrowser::followRedirect(m_browser->opened().constLast());
    QVERIFY(redirect.isValid());
    std::unique_ptr<LoopbackVisit> visit = ScriptedBrowser::visit(redirect);
    // The end of the page marks a complete answer. The lines are split only after that, since the
    // bytes may arrive in several pieces.
    QTRY_VERIFY(visit->received().endsWith("</html>\r\n\r\n"));
    const QList<QByteArray> lines = visit->received().split('\n');
    // Splitting at the line feed leaves the carriage return on each line, so the expected texts
    // end in one, and the blank line that ends the headers is a lone "\r".
    QCOMPARE(lines.at(0), "HTTP/1.0 200 OK\r");
    QCOMPARE(lines.at(1), "Server: Velo Rin Indoor Video Cycling\r");
    QCOMPARE(lines.at(2), "Content-Type: text/html\r");
    QCOMPARE(lines.at(3), "\r");
    QVERIFY(visit->received().contains(m_service.readyText.toUtf8()));
    QTRY_COMPARE(succeeded.count(), 1);

    // The browser asks again while the listener is still there: nothing but the info
    // line, and no success page.
    std::unique_ptr<LoopbackVisit> again = ScriptedBrowser::visit(redirect);
    QTRY_VERIFY(again->received().endsWith("</html>\r\n\r\n"));
    QVERIFY(!again->received().contains("succeeded"));
    QVERIFY(m_rig->logs.contains(QtInfoMsg, upload, QStringLiteral("duplicate, ignored")));

    // The program closes the connections a second later.
    QVERIFY(!visit->isClosed());
    // The delay runs on the manual clock, so the connection is still open just before this step
    // and closes after it without a real second passing. Real time spent in the waits above
    // doesn't count.
    m_rig->clock.advanceMs(1000);
    QTRY_VERIFY(visit->isClosed());
    QTRY_VERIFY(again->isClosed());

    QCOMPARE(failed.count(), 0);
    const QList<HttpRequestRecord> tokenRequests = m_oauth->tokenRequests();
    QCOMPARE(tokenRequests.size(), 1);
    QCOMPARE(tokenRequests.at(0).header("content-type"), "application/x-www-form-urlencoded");
    // The form is compared as an ordered list, so both the items and their order are fixed. The
    // redirect address has to be the one sent with the authorization page, which the standard
    // requires of the code exchange.
    QCOMPARE(FakeOAuthServer::formItems(tokenRequests.at(0).body),
             (Items{{QStringLiteral("code"), dummyCode},
                    {QStringLiteral("client_id"), QStringLiteral("12345")},
                    {QStringLiteral("client_secret"), dummyClientSecret},
                    {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                    {QStringLiteral("redirect_uri"), client.redirectUri()}}));
    // The refresh token went to the saved profile and through it to the credential store.
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken(), dummyNewRefreshToken);
    QCOMPARE(m_rig->profiles->currentUserProfile().stravaRefreshToken(), dummyNewRefreshToken);
    QVERIFY(client.isConfigured());
    QVERIFY(client.hasValidAccessToken());
    // Repeated after the account checks: asking whether the client is configured or has an access
    // token must not set off another token request.
    QCOMPARE(m_oauth->tokenRequests().size(), 1);
    // Exactly one outcome in all, so neither the restarted authorization nor the repeated browser
    // request reported one of its own.
    QCOMPARE(succeeded.count() + failed.count(), 1);
}

void OAuthUploadClientTest::spareConnectionsEndNothing_data()
{
    // Browsers open connections ahead of need and close them unused.
    QTest::addColumn<bool>("redirectOpensFirst");
    QTest::newRow("spare closed before the redirect's connection") << false;
    QTest::newRow("spare closed while the redirect's connection is open") << true;
}

void OAuthUploadClientTest::spareConnectionsEndNothing()
{
    QFETCH(bool, redirectOpensFirst);
    m_rig->signIn(UploadRig::rider());
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    m_oauth->setCode(dummyCode);
    m_oauth->setTokenReply(tokenAnswerValidFor(21600));
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);
    client.performAuthorization();
    // Yields the address the service would send the browser to, without visiting it, so the test
    // decides when and over which connection the request goes out.
    const QUrl redirect = ScriptedBrowser::followRedirect(m_browser->opened().constLast());
    const auto port = quint16(redirect.port());

    // An empty request makes a connection that sends nothing, like one a browser opens ahead of
    // need.
    LoopbackVisit spare(port, QByteArray());
    QTRY_VERIFY(spare.isConnected());
    std::unique_ptr<LoopbackVisit> answer;
    if (redirectOpensFirst) {
        // Opened but still silent, so the spare connection closes while this one is waiting. A
        // listener that stopped at the first closed connection would lose it.
        answer = std::make_unique<LoopbackVisit>(port, QByteArray());
        QTRY_VERIFY(answer->isConnected());
    }
    spare.close();
    QTRY_VERIFY(spare.isClosed());
    // The listener's side hears of the close on its next turns.
    QTest::qWait(50);
    if (answer)
        answer->send(ScriptedBrowser::requestFor(redirect));
    else
        answer = std::make_unique<LoopbackVisit>(port, ScriptedBrowser::requestFor(redirect));
    QTRY_VERIFY(answer->received().endsWith("</html>\r\n\r\n"));
    QVERIFY(answer->received().contains(m_service.readyText.toUtf8()));
    QTRY_COMPARE(succeeded.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken(), dummyNewRefreshToken);

    // The answered connection's close still ends the listener.
    m_rig->clock.advanceMs(1000);
    QTRY_VERIFY(answer->isClosed());
    // The same redirect that was answered before. Now the connection closes without a byte in
    // reply, which shows that the listener is gone and not just ignoring a duplicate as it does
    // before the delay is over.
    LoopbackVisit late(port, ScriptedBrowser::requestFor(redirect));
    QTRY_VERIFY(late.isClosed());
    QVERIFY(late.received().isEmpty());
}

void OAuthUploadClientTest::rejectedCallbacks_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<QString>("state");   // "pending", "other" or "none"
    QTest::addColumn<bool>("declines");
    // Tells the two kinds of refusal apart: with a wrong state the client must stop before it
    // contacts the token address, while a declined authorization is refused by the service and so
    // costs one request.
    QTest::addColumn<int>("tokenRequests");
    QTest::addColumn<QString>("error");   // empty: any text
    const QString mismatch = QStringLiteral("OAuth state mismatch -- callback rejected for security");
    QTest::newRow("strava other state") << "strava" << "other" << false << 0 << mismatch;
    QTest::newRow("strava no state") << "strava" << "none" << false << 0 << mismatch;
    QTest::newRow("trainingpeaks other state") << "trainingpeaks" << "other" << false << 0 << mismatch;
    // The service's own refusal: the empty code goes out and is refused there.
    QTest::newRow("strava declined") << "strava" << "pending" << true << 1 << QString();
    QTest::newRow("trainingpeaks declined") << "trainingpeaks" << "pending" << true << 1 << QString();
}

// Sends a callback that must fail, then the correct one, which must come too late. The first has
// ended the authorization, so the second may neither succeed nor fail again.
void OAuthUploadClientTest::rejectedCallbacks()
{
    QFETCH(QString, serviceName);
    QFETCH(QString, state);
    QFETCH(bool, declines);
    QFETCH(int, tokenRequests);
    QFETCH(QString, error);
    m_rig->signIn(UploadRig::rider());
    ThirdPartyUploadClient& client = makeClient(serviceName);
    m_oauth->setDeclines(declines);
    m_oauth->setTokenReply(HttpReply::json(QByteArray("{\"error\":\"invalid_grant\"}"), 400));
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);

    client.performAuthorization();
    const QUrl redirect = ScriptedBrowser::followRedirect(m_browser->opened().constLast());
    QUrl sent = redirect;
    QUrlQuery query(redirect);
    if (state != QLatin1String("pending")) {
        // Taken out in both cases, because adding an item doesn't replace one with the same key.
        // The row "none" leaves it at that.
        query.removeAllQueryItems(QStringLiteral("state"));
        if (state == QLatin1String("other"))
            query.addQueryItem(QStringLiteral("state"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    }
    sent.setQuery(query);
    std::unique_ptr<LoopbackVisit> visit = ScriptedBrowser::visit(sent);
    QTRY_VERIFY(visit->received().endsWith("</html>\r\n\r\n"));
    QVERIFY(visit->received().contains("authorization has failed"));
    QTRY_COMPARE(failed.count(), 1);
    if (!error.isEmpty())
        QCOMPARE(failed.at(0).at(0).toString(), error);
    // Unlike the requests in requestsWithoutTarget, a callback with a readable target uses up the
    // authorization even when it is refused.
    QVERIFY(!client.isAuthorizationPending());

    // The right answer after that finds nothing pending.
    std::unique_ptr<LoopbackVisit> late = ScriptedBrowser::visit(redirect);
    QTRY_VERIFY(late->received().endsWith("</html>\r\n\r\n"));
    // Proving that nothing more happens takes a wait, since there is no signal to wait for. The
    // counts below would otherwise be read before a wrong second outcome could arrive.
    QTest::qWait(50);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(m_oauth->tokenRequests().size(), tokenRequests);
    // The warning says only whether a state came along, "(empty)" or "(set)". The row "pending"
    // has no mismatch and so no such warning.
    if (state != QLatin1String("pending"))
        QVERIFY(m_rig->logs.contains(QtWarningMsg, upload,
                                     state == QLatin1String("none") ? QStringLiteral("Got (empty).")
                                                                    : QStringLiteral("Got (set).")));
}

void OAuthUploadClientTest::requestsWithoutTarget_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty line") << QByteArray("\r\n\r\n") << QStringLiteral("No response received from OAuth callback");
    // Has no line end at all. The client has to give up once the limit is reached, or it would
    // wait for the rest of the line for as long as the connection stays open.
    QTest::newRow("endless line") << QByteArray(oauth::callbackRequestLimit + 100, 'A')
                                  << QStringLiteral("No response received from OAuth callback");
    QTest::newRow("no target") << QByteArray("GET\r\n\r\n")
                               << QStringLiteral("Unable to get OAuth code from callback line [GET]");
}

// A request from which no target can be read gets the failure page but doesn't end the
// authorization, so a stray connection to the port can't spoil the rider's connect. The real
// redirect afterwards must still succeed.
void OAuthUploadClientTest::requestsWithoutTarget()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, warning);
    m_rig->signIn(UploadRig::rider());
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    m_oauth->setTokenReply(tokenAnswerValidFor(21600));
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    client.performAuthorization();
    const QUrl redirect = ScriptedBrowser::followRedirect(m_browser->opened().constLast());

    LoopbackVisit visit(quint16(redirect.port()), request);
    QTRY_VERIFY(visit.received().endsWith("</html>\r\n\r\n"));
    QVERIFY(visit.received().contains("authorization has failed"));
    QVERIFY(m_rig->logs.contains(QtWarningMsg, upload, warning));
    // Still waiting for the browser's real answer.
    QVERIFY(client.isAuthorizationPending());
    std::unique_ptr<LoopbackVisit> answer = ScriptedBrowser::visit(redirect);
    QTRY_COMPARE(succeeded.count(), 1);
}

// Hands the redirect over as a platform callback would, from a thread other than the client's,
// with no visit to the local listener.
void OAuthUploadClientTest::appRedirectFromAnotherThread()
{
    m_rig->signIn(UploadRig::rider());
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("trainingpeaks"));
    m_oauth->setCode(dummyCode);
    m_oauth->setTokenReply(tokenAnswerValidFor(3600));
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    client.performAuthorization();
    const QUrl redirect = ScriptedBrowser::followRedirect(m_browser->opened().constLast());

    // The client is captured by reference and the address by copy. Joining before anything else
    // keeps the client alive for the whole call, and the test's event loop runs only afterwards,
    // so the outcome arrives on the test's own thread.
    std::thread platform([&client, redirect] { client.handleAppRedirect(redirect); });
    platform.join();
    QTRY_COMPARE(succeeded.count(), 1);
    QVERIFY(m_rig->logs.contains(QtInfoMsg, upload, QStringLiteral("OAuth: app redirect received")));
    // value() gives an empty record or item when there is none, so a missing request shows up as a
    // failed comparison and not as an access beyond the list's end.
    QCOMPARE(FakeOAuthServer::formItems(m_oauth->tokenRequests().value(0).body).value(0).second, dummyCode);
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().trainingPeaksRefreshToken(), dummyNewRefreshToken);
}

void OAuthUploadClientTest::callbackRequestReader_data()
{
    QTest::addColumn<QByteArray>("received");
    // The kind travels as an int, so a failed comparison prints a number instead of a type Qt Test
    // can't show.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    using Kind = oauth::CallbackRequest::Kind;
    // Without a line end the code may still be cut short, here "ab" of something longer, so the
    // reader has to ask for more instead of taking it.
    QTest::newRow("partial") << QByteArray("GET /?code=ab") << int(Kind::Incomplete) << QString();
    QTest::newRow("nothing") << QByteArray() << int(Kind::Incomplete) << QString();
    QTest::newRow("line end first") << QByteArray("\r\nGET / HTTP/1.1\r\n") << int(Kind::NoRequestLine) << QString();
    // Exactly as many bytes as the limit, without a line end: reaching the limit is already too
    // much. The next row adds the line end right after, which must not rescue the line.
    QTest::newRow("over the limit") << QByteArray(oauth::callbackRequestLimit, 'x') << int(Kind::NoRequestLine)
                                    << QString();
    QTest::newRow("line end beyond the limit")
        << QByteArray(oauth::callbackRequestLimit, 'x') + "\r\n" << int(Kind::NoRequestLine) << QString();
    QTest::newRow("method only") << QByteArray("GET\r\n") << int(Kind::Malformed) << QString();
    // The code is compared decoded: "a%2Fb" in the request has to come out as "a/b". The state and
    // the header lines after the first line have no part in it.
    QTest::newRow("target") << QByteArray("GET /?code=a%2Fb&state=s HTTP/1.1\r\nHost: x\r\n\r\n")
                            << int(Kind::Target) << QStringLiteral("a/b");
    QTest::newRow("target without version") << QByteArray("GET /?code=c\r\n") << int(Kind::Target)
                                            << QStringLiteral("c");
}

void OAuthUploadClientTest::callbackRequestReader()
{
    QFETCH(QByteArray, received);
    QFETCH(int, kind);
    QFETCH(QString, code);
    const oauth::CallbackRequest request = oauth::readCallbackRequest(received);
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(request.query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), code);
}

// Rows for reading token answers alone, without a client or a server. An answer is usable only
// with both tokens non-empty and an expiry the service's own key gives in a usable form. Anything
// less gives the same error.
void OAuthUploadClientTest::tokenAnswers_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<QJsonObject>("answer");
    // Seconds after the clock's start when the access token expires; -1: not usable.
    QTest::addColumn<qint64>("expiresAfter");
    const QString refresh = QStringLiteral("refresh_token");
    const QString access = QStringLiteral("access_token");
    const QString at = QStringLiteral("expires_at");
    const QString in = QStringLiteral("expires_in");
    // Fills in two valid tokens, so that a row built with it differs from a good answer only in
    // its expiry.
    auto tokens = [&](const QString& key, const QJsonValue& value) {
        return QJsonObject{{refresh, QStringLiteral("r")}, {access, QStringLiteral("a")}, {key, value}};
    };
    QTest::newRow("strava") << "strava" << tokens(at, clockStart + 21600) << qint64(21600);
    // 2100-01-01: beyond what 32 bits hold.
    QTest::newRow("strava after 2038") << "strava" << tokens(at, qint64(4102444800)) << qint64(4102444800 - clockStart);
    QTest::newRow("strava expiry missing") << "strava" << QJsonObject{{refresh, QStringLiteral("r")},
                                                                      {access, QStringLiteral("a")}}
                                           << qint64(-1);
    QTest::newRow("strava expiry zero") << "strava" << tokens(at, 0) << qint64(-1);
    // The same instant as in the first row, clockStart + 21600, but as a string. Only a JSON
    // number counts.
    QTest::newRow("strava expiry text") << "strava" << tokens(at, QStringLiteral("1767247200")) << qint64(-1);
    // A number that is valid as seconds but is expected to be refused, because the expiry is kept
    // in ticks, many to the second.
    QTest::newRow("strava expiry beyond ticks") << "strava" << tokens(at, 1e15) << qint64(-1);
    QTest::newRow("strava refresh empty") << "strava" << QJsonObject{{refresh, QString()}, {access, QStringLiteral("a")},
                                                                     {at, clockStart + 60}}
                                          << qint64(-1);
    QTest::newRow("strava access missing") << "strava" << QJsonObject{{refresh, QStringLiteral("r")},
                                                                      {at, clockStart + 60}}
                                           << qint64(-1);
    QTest::newRow("trainingpeaks") << "trainingpeaks" << tokens(in, 3600) << qint64(3600);
    QTest::newRow("trainingpeaks lifetime zero") << "trainingpeaks" << tokens(in, 0) << qint64(-1);
    QTest::newRow("trainingpeaks lifetime negative") << "trainingpeaks" << tokens(in, -30) << qint64(-1);
    QTest::newRow("trainingpeaks lifetime missing") << "trainingpeaks" << QJsonObject{{refresh, QStringLiteral("r")},
                                                                                      {access, QStringLiteral("a")}}
                                                    << qint64(-1);
    QTest::newRow("trainingpeaks access empty") << "trainingpeaks" << QJsonObject{{refresh, QStringLiteral("r")},
                                                                                  {access, QString()}, {in, 3600}}
                                                << qint64(-1);
    QTest::newRow("empty object") << "trainingpeaks" << QJsonObject() << qint64(-1);
}

void OAuthUploadClientTest::tokenAnswers()
{
    QFETCH(QString, serviceName);
    QFETCH(QJsonObject, answer);
    QFETCH(qint64, expiresAfter);
    // Strava's reader needs no clock because its answer names the instant. The TrainingPeaks
    // reader gets the current time to add the lifetime to.
    const TokenReply reply = serviceName == QLatin1String("strava")
        ? StravaApiClient::readTokenAnswer(answer)
        : TrainingPeaksClient::readTokenAnswer(answer, m_rig->clock.now());
    // The rows' real lifetimes are positive, so any negative number can stand for an unusable
    // answer. The expiry must then stay zero and not hold half a result.
    if (expiresAfter < 0) {
        QCOMPARE(reply.error, QStringLiteral("no valid refresh token received"));
        QCOMPARE(reply.tokens.accessTokenExpiry, 0);
        return;
    }
    QVERIFY(reply.error.isEmpty());
    QCOMPARE(reply.tokens.refreshToken, QStringLiteral("r"));
    QCOMPARE(reply.tokens.accessToken, QStringLiteral("a"));
    // For the row "trainingpeaks" this is (1767225600 + 3600) times the ticks per second. The
    // clock still stands at its start here, as nothing in this test moves it.
    QCOMPARE(reply.tokens.accessTokenExpiry, (clockStart + expiresAfter) * clocks::ticksPerSecond);
}

// Pins the boundary: with 601 seconds left the token is used again, with exactly 600 it counts as
// used up and a refresh comes first. The count includes the refresh made for the first upload.
void OAuthUploadClientTest::expiryMargin_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<qint64>("leftAtSecondUpload");
    QTest::addColumn<int>("tokenRequests");
    QTest::newRow("strava 601 s left") << "strava" << qint64(601) << 1;
    QTest::newRow("strava 600 s left") << "strava" << qint64(600) << 2;
    QTest::newRow("trainingpeaks 601 s left") << "trainingpeaks" << qint64(601) << 1;
    QTest::newRow("trainingpeaks 600 s left") << "trainingpeaks" << qint64(600) << 2;
    QTest::newRow("trainingpeaks expired") << "trainingpeaks" << qint64(-5) << 2;
}

void OAuthUploadClientTest::expiryMargin()
{
    QFETCH(QString, serviceName);
    QFETCH(qint64, leftAtSecondUpload);
    QFETCH(int, tokenRequests);
    // Gives the rider a refresh token for both services, so one line serves the rows of either.
    m_rig->signIn(UploadRig::rider(dummyRefreshToken, dummyRefreshToken));
    makeClient(serviceName);
    m_rig->server.route("POST", m_service.uploadPath, HttpReply::withStatus(201));
    m_oauth->setTokenReply(tokenAnswerValidFor(3600, dummyRefreshToken));

    // Without an access token the first upload refreshes first.
    QVERIFY(uploadAndWait()->isSuccess());
    QCOMPARE(m_oauth->tokenRequests().size(), 1);
    QCOMPARE(FakeOAuthServer::formItems(m_oauth->tokenRequests().at(0).body),
             (Items{{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                    {QStringLiteral("refresh_token"), dummyRefreshToken},
                    {QStringLiteral("client_id"), m_client->config().clientId},
                    {QStringLiteral("client_secret"), dummyClientSecret}}));
    QCOMPARE(uploads().constLast().header("authorization"), "Bearer " + dummyAccessToken.toUtf8());

    // Moves the clock to where the wanted time is left: for 601 seconds it goes 2999 seconds on
    // from the first upload, for -5 it goes 3605 and passes the expiry.
    m_rig->clock.setNow(m_rig->clock.now() + clocks::DurationType((3600 - leftAtSecondUpload) * clocks::ticksPerSecond));
    // Built again after the clock has moved, because Strava's answer carries a fixed instant. The
    // old one would hand the refresh a token with the same little time left.
    m_oauth->setTokenReply(tokenAnswerValidFor(3600, dummyRefreshToken));
    QVERIFY(uploadAndWait()->isSuccess());
    QCOMPARE(m_oauth->tokenRequests().size(), tokenRequests);
    // Both uploads arrive whether or not a refresh came between them, so the margin costs a token
    // request but not a ride.
    QCOMPARE(uploads().size(), 2);
}

void OAuthUploadClientTest::uploadFaults_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<HttpReply>("answer");
    // Zero stands for an error answer, whose HTTP status is written to the log and not handed on.
    // In retryAfter, -1 means that no waiting time was given.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("retryAfter");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("tokenRequestsForNextUpload");
    for (const char* name : {"strava", "trainingpeaks"}) {
        QTest::addRow("%s 201", name) << name << HttpReply::withStatus(201) << 201 << -1 << false << 1;
        QTest::addRow("%s 202", name) << name << HttpReply::withStatus(202) << 202 << -1 << false << 1;
        // Passed on as it is, without a word; no success.
        QTest::addRow("%s 304", name) << name << HttpReply::withStatus(304) << 304 << -1 << false << 1;
        // The access token is dropped: the next upload refreshes first.
        QTest::addRow("%s 401", name) << name << HttpReply::withStatus(401, "Authorization Error") << 0 << -1 << true
                                      << 2;
        QTest::addRow("%s 429", name) << name << HttpReply::withStatus(429).withHeader("Retry-After", "900") << 0
                                      << 900 << true << 1;
        QTest::addRow("%s 503", name) << name << HttpReply::withStatus(503).withHeader("Retry-After", "60") << 0 << 60
                                      << true << 1;
        // The body is longer than the 200 bytes that the test below lets into the warning.
        QTest::addRow("%s 500", name) << name << HttpReply::withStatus(500, QByteArray(300, 'e')) << 0 << -1 << true
                                      << 1;
        QTest::addRow("%s drop", name) << name << droppedReply() << 0 << -1 << true << 1;
    }
}

void OAuthUploadClientTest::uploadFaults()
{
    QFETCH(QString, serviceName);
    QFETCH(HttpReply, answer);
    QFETCH(int, status);
    QFETCH(int, retryAfter);
    QFETCH(bool, warned);
    QFETCH(int, tokenRequestsForNextUpload);
    m_rig->signIn(UploadRig::rider(dummyRefreshToken, dummyRefreshToken));
    makeClient(serviceName);
    m_oauth->setTokenReply(tokenAnswerValidFor(21600, dummyRefreshToken));
    // The refresh before this upload succeeds in all rows, so the fault is the upload's own.
    m_rig->server.route("POST", m_service.uploadPath, answer);

    std::unique_ptr<ThirdPartyActivityUploadReply> reply = uploadAndWait();
    QVERIFY(reply->hasOutcome());
    QCOMPARE(reply->statusCode(), status);
    QCOMPARE(reply->retryAfterSeconds(), retryAfter);
    const QString lead = serviceName == QLatin1String("strava") ? QStringLiteral("Error reply from Strava, status code")
                                                                : QStringLiteral("Error reply from TrainingPeaks, status code");
    const auto warnings = m_rig->logs.matching(QtWarningMsg, upload, lead);
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (answer.body.size() > 200)
        QVERIFY(!warnings.first().message.contains(QString::fromUtf8(answer.body.left(201))));

    // The next upload: success after a refresh where the token was dropped.
    m_rig->server.route("POST", m_service.uploadPath, HttpReply::withStatus(201));
    QVERIFY(uploadAndWait()->isSuccess());
    // One request means the access token outlived the fault. After a 401 it is two: one before the
    // first upload and one before the second.
    QCOMPARE(m_oauth->tokenRequests().size(), tokenRequestsForNextUpload);
    // The refresh token is kept whatever the upload's answer.
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken(), dummyRefreshToken);
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().trainingPeaksRefreshToken(), dummyRefreshToken);
}

void OAuthUploadClientTest::refusedRefreshFailsTheUpload_data()
{
    QTest::addColumn<HttpReply>("tokenAnswer");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no usable token") << FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), dummyRefreshToken}})
                                     << QStringLiteral("Error getting access token from");
    QTest::newRow("refused") << HttpReply::json(QByteArray("{\"message\":\"Bad Request\"}"), 400)
                             << QStringLiteral("Error getting access token");
    QTest::newRow("not JSON") << HttpReply::text("<html>maintenance</html>") << QStringLiteral("Reply content was");
    QTest::newRow("drop") << droppedReply() << QStringLiteral("Response body (truncated):");
}

// An upload that can't get an access token must still end with an outcome, or whoever waits for
// the reply would wait forever. It must also send no ride to the service.
void OAuthUploadClientTest::refusedRefreshFailsTheUpload()
{
    QFETCH(HttpReply, tokenAnswer);
    QFETCH(QString, warning);
    m_rig->signIn(UploadRig::rider(dummyRefreshToken));
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    m_oauth->setTokenReply(tokenAnswer);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);

    std::unique_ptr<ThirdPartyActivityUploadReply> reply = uploadAndWait();
    QVERIFY(reply->hasOutcome());
    QCOMPARE(reply->statusCode(), 0);
    // A refresh is the upload's: a settings window waiting for a connect hears nothing of it.
    QCOMPARE(failed.count(), 0);
    QVERIFY(m_rig->logs.contains(QtWarningMsg, upload, warning));
    QVERIFY(m_rig->logs.contains(QtWarningMsg, upload, QStringLiteral("Unable to fetch new access token")));
    QCOMPARE(uploads().size(), 0);
    // The saved refresh token stays.
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken(), dummyRefreshToken);
}

// The caller may delete an upload's reply while the refresh behind it is still running. The
// refresh then has to notice that the reply is gone, and the ride must not go out.
void OAuthUploadClientTest::replyDeletedDuringRefreshSendsNothing()
{
    m_rig->signIn(UploadRig::rider(dummyRefreshToken));
    makeClient(QStringLiteral("strava"));
    HttpReply held = tokenAnswerValidFor(21600, dummyRefreshToken);
    // The server receives the request but keeps its answer until releaseHeldReplies, which leaves
    // the refresh open for as long as the test needs.
    held.held = true;
    m_oauth->setTokenReply(held);
    m_rig->server.route("POST", m_service.uploadPath, HttpReply::withStatus(201));

    ActivitySummary summary;
    summary.setRideName(QStringLiteral("Home loop"));
    // Deleted at once, before the event loop has run again, so the token request arrives at the
    // server only after the reply has gone.
    delete m_client->uploadRide(summary, {}, sampleFitBytes);
    QTRY_COMPARE(m_oauth->tokenRequests().size(), 1);
    m_rig->server.releaseHeldReplies();
    // Waits for the log line because nothing else marks the end of an abandoned upload. Only after
    // it does the empty upload list below prove anything.
    QTRY_VERIFY(m_rig->logs.contains(
        QtWarningMsg, upload, QStringLiteral("Upload was abandoned (watchdog) while the access token was being refreshed")));
    QCOMPARE(uploads().size(), 0);
}

void OAuthUploadClientTest::riderSwitchDropsTheAccessToken()
{
    const QString otherToken = QStringLiteral("otherRiderRefresh");
    QVERIFY(holdAnAccessToken());
    ThirdPartyUploadClient& client = *m_client;

    // The other rider's profile is known on this machine with a refresh token of their own.
    m_rig->signIn(UploadRig::rider(otherToken, {}, {}, QStringLiteral("other@example.org")));
    m_rig->signIn(UploadRig::rider(dummyRefreshToken));
    // The login goes through the server, unlike the rig's signIn, and takes this answer as the
    // other rider's account.
    m_rig->server.route("POST", QStringLiteral("/api/user"), HttpReply::json(userBody(99)));
    std::unique_ptr<velorin::services::UserLoginResult> login(
        m_rig->accounts->login(UploadRig::rider(otherToken, {}, {}, QStringLiteral("other@example.org"))));
    QTRY_VERIFY(login->isFinished());
    QVERIFY(login->isSuccess());
    // Checked before the next upload, since that one would fetch a new access token and hide an
    // old one that was kept.
    QVERIFY(!client.hasValidAccessToken());

    m_oauth->setTokenReply(tokenAnswerValidFor(21600, otherToken));
    QVERIFY(uploadAndWait()->isSuccess());
    QCOMPARE(m_oauth->tokenRequests().size(), 2);
    // The second form item is the refresh token, as the order in expiryMargin shows. It must be
    // the new rider's, or their ride would go to the other account.
    QCOMPARE(FakeOAuthServer::formItems(m_oauth->tokenRequests().at(1).body).value(1).second, otherToken);
}

// The access token is the rider's: gone with them, so the next sign-in, theirs too, asks for
// one of its own.
void OAuthUploadClientTest::aSignOutDropsTheAccessToken()
{
    QVERIFY(holdAnAccessToken());
    ThirdPartyUploadClient& client = *m_client;

    m_rig->accounts->logout();
    // Read straight after the sign-out with no event loop turn between, so the access token has to
    // be dropped within the call and not some time later.
    QVERIFY(!client.hasValidAccessToken());
    m_rig->signIn(UploadRig::rider(dummyRefreshToken));
    QVERIFY(uploadAndWait()->isSuccess());
    QCOMPARE(m_oauth->tokenRequests().size(), 2);
}

void OAuthUploadClientTest::tokenAnswerForARiderWhoLeftIsDropped_data()
{
    QTest::addColumn<bool>("connecting");   // the answer is the connect's code exchange, else a refresh's
    QTest::addColumn<bool>("signsOut");     // meanwhile the rider signs out, else another rider signs in
    QTest::newRow("connect, then switch") << true << false;
    QTest::newRow("connect, then sign-out") << true << true;
    QTest::newRow("refresh, then switch") << false << false;
}

// Changes the rider while the server is holding back a token answer, then lets the answer through.
// The answer carries dummyNewRefreshToken, which no profile has beforehand, so finding it anywhere
// would show that it was taken over.
void OAuthUploadClientTest::tokenAnswerForARiderWhoLeftIsDropped()
{
    QFETCH(bool, connecting);
    QFETCH(bool, signsOut);
    const QString otherEmail = QStringLiteral("other@example.org");
    // A connect starts without a refresh token, while a refresh can't start without one.
    m_rig->signIn(UploadRig::rider(connecting ? QString() : dummyRefreshToken));
    ThirdPartyUploadClient& client = makeClient(QStringLiteral("strava"));
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);
    HttpReply held = tokenAnswerValidFor(21600);
    held.held = true;
    m_oauth->setTokenReply(held);
    std::unique_ptr<LoopbackVisit> visit;
    if (connecting) {
        client.performAuthorization();
        visit = ScriptedBrowser::visit(ScriptedBrowser::followRedirect(m_browser->opened().constLast()));
    } else {
        client.refreshAccessToken();
    }
    // Makes sure that the request has left on behalf of the first rider before the account
    // changes. Otherwise the test could pass without a late answer.
    QTRY_COMPARE(m_rig->server.heldReplyCount(), 1);

    if (signsOut)
        m_rig->accounts->logout();
    else
        m_rig->signIn(UploadRig::rider({}, {}, {}, otherEmail));
    m_rig->server.releaseHeldReplies();
    // A connect reports its end through one of the two signals. A refresh started directly reports
    // none, so its warning in the log serves as the end mark.
    if (connecting)
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
    else
        QTRY_VERIFY(m_rig->logs.contains(QtWarningMsg, upload, QStringLiteral("for a connection that has ended")));

    // The answer was for the rider who left: neither the rider now signed in nor the one
    // who left gets its tokens, and nothing is uploaded with them.
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().email(), signsOut ? QString() : otherEmail);
    QCOMPARE(m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken(), QString());
    QVERIFY(!client.hasValidAccessToken());
    // Includes the profile of the rider who left, if it is still saved: the late answer must not
    // be filed under their name either.
    for (const auto& saved : m_rig->accounts->savedUserProfiles())
        QVERIFY(saved.stravaRefreshToken() != dummyNewRefreshToken);
    // The settings window hears that the connect ended; a refresh is no connect.
    QCOMPARE(failed.count(), connecting ? 1 : 0);
    QCOMPARE(succeeded.count(), 0);
}

void OAuthUploadClientTest::connectedIsWhatTheStoreKeeps_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<QString>("rider");   // "signed in", "nobody" (signed out) or "store refuses"
    for (const QString name : {QStringLiteral("strava"), QStringLiteral("trainingpeaks")}) {
        QTest::addRow("%s, signed in", qPrintable(name)) << name << QStringLiteral("signed in");
        QTest::addRow("%s, nobody signed in", qPrintable(name)) << name << QStringLiteral("nobody");
        QTest::addRow("%s, the store refuses", qPrintable(name)) << name << QStringLiteral("store refuses");
    }
}

// The rider is told "connected" only when the store holds the refresh token: kept in memory
// alone, it would be gone at the next start and no ride would go to the service any more.
void OAuthUploadClientTest::connectedIsWhatTheStoreKeeps()
{
    QFETCH(QString, serviceName);
    QFETCH(QString, rider);
    const bool connects = rider == QLatin1String("signed in");
    m_rig->signIn(UploadRig::rider());
    // Signed in and out again, so the case is a rider who left and not a program that had no
    // account yet.
    if (rider == QLatin1String("nobody"))
        m_rig->accounts->logout();
    ThirdPartyUploadClient& client = makeClient(serviceName);
    QSignalSpy succeeded(&client, &ThirdPartyUploadClient::authorizationSucceeded);
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);
    m_oauth->setCode(dummyCode);
    m_oauth->setTokenReply(tokenAnswerValidFor(21600));
    // Making the folder of the settings file read-only lets the store's write fail. This comes
    // after the sign-in, which has to be able to save the profile.
    const velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(QSettings().fileName()).absolutePath(),
                                                         rider == QLatin1String("store refuses"));
    // Some accounts, such as root, can write despite the folder's permissions. The refusal can't
    // be brought about there, so the row is skipped and not failed.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");

    client.performAuthorization();
    // With nobody signed in no page was opened, so there is no last page to follow and the failure
    // has to come without a callback.
    if (rider != QLatin1String("nobody")) {
        std::unique_ptr<LoopbackVisit> visit =
            ScriptedBrowser::visit(ScriptedBrowser::followRedirect(m_browser->opened().constLast()));
        QTRY_VERIFY(visit->received().endsWith("</html>\r\n\r\n"));
    }
    // Waiting for the sum lets a wrong outcome end the wait as well. The comparison of the
    // successes below then says which one it was.
    QTRY_COMPARE(succeeded.count() + failed.count(), 1);
    QTest::qWait(50);

    QCOMPARE(succeeded.count(), connects ? 1 : 0);
    QCOMPARE(client.isConfigured(), connects);
    // When the store refuses, the access token has to go as well, though the service did issue it.
    // Keeping it would let uploads run until it expired and then stop.
    QCOMPARE(client.hasValidAccessToken(), connects);
    // With nobody signed in no browser is sent to the service for a connection nobody keeps.
    QCOMPARE(m_browser->opened().size(), rider == QLatin1String("nobody") ? 0 : 1);
    const auto tokenOf = [&serviceName](const velorin::services::SavedUserProfile& profile) {
        return serviceName == QLatin1String("strava") ? profile.stravaRefreshToken()
                                                      : profile.trainingPeaksRefreshToken();
    };
    // Looks at the account in memory first and then at the profiles in the store. Both have to
    // agree, so a refused write can't leave a connection that lasts only until the program ends.
    QCOMPARE(tokenOf(m_rig->accounts->userProfile().savedUserProfile()), connects ? dummyNewRefreshToken : QString());
    for (const velorin::services::SavedUserProfile& saved : m_rig->profiles->savedUserProfiles())
        QCOMPARE(tokenOf(saved), connects ? dummyNewRefreshToken : QString());
    // The rider gets a reason with the failure. The first signal can be read here because the
    // checks above have established that there was exactly one.
    if (!connects)
        QVERIFY(!failed.constFirst().constFirst().toString().isEmpty());
}

void OAuthUploadClientTest::aDisconnectIsFinal_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<QString>("stage");   // "refresh on its way" or "access token held"
    QTest::addColumn<bool>("disconnects");
    for (const QString name : {QStringLiteral("strava"), QStringLiteral("trainingpeaks")}) {
        for (const QString stage : {QStringLiteral("refresh on its way"), QStringLiteral("access token held")}) {
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(stage)) << name << stage << true;
            // The counterpart without a disconnect. It proves that the same steps do upload the
            // ride, so the other rows can't pass merely because nothing worked.
            QTest::addRow("%s, %s, staying connected", qPrintable(name), qPrintable(stage)) << name << stage << false;
        }
    }
}

// The rider disconnects the service while its upload waits for a new access token, or while
// the client still holds one: the late answer connects nothing and nothing goes out.
void OAuthUploadClientTest::aDisconnectIsFinal()
{
    QFETCH(QString, serviceName);
    QFETCH(QString, stage);
    QFETCH(bool, disconnects);
    const bool strava = serviceName == QLatin1String("strava");
    m_rig->signIn(strava ? UploadRig::rider(dummyRefreshToken) : UploadRig::rider({}, dummyRefreshToken));
    ThirdPartyUploadClient& client = makeClient(serviceName);
    m_rig->server.route("POST", m_service.uploadPath, HttpReply::withStatus(201));
    // Takes the token out of a copy of the saved profile and puts the copy in its place. The
    // client isn't told directly and has to learn of it through the account.
    const auto disconnect = [&] {
        const velorin::services::SavedUserProfile saved = m_rig->accounts->userProfile().savedUserProfile();
        m_rig->accounts->replaceSavedUserProfile(strava ? saved.withoutStravaRefreshToken()
                                                        : saved.withoutTrainingPeaksRefreshToken());
    };
    ActivitySummary summary;
    summary.setRideName(QStringLiteral("Home loop"));

    std::unique_ptr<ThirdPartyActivityUploadReply> reply;
    if (stage == QLatin1String("refresh on its way")) {
        HttpReply held = tokenAnswerValidFor(21600);
        held.held = true;
        m_oauth->setTokenReply(held);
        // The test owns the returned reply and keeps it in the unique_ptr, since a deleted reply
        // would abandon the upload for another reason than the disconnect.
        reply.reset(client.uploadRide(summary, {}, sampleFitBytes));
        // The disconnect must fall between the request and its answer, so the test goes on only
        // once the server holds the answer.
        QTRY_COMPARE(m_rig->server.heldReplyCount(), 1);
        if (disconnects)
            disconnect();
        m_rig->server.releaseHeldReplies();
    } else {
        // Answers with the refresh token the rider already has, so the upload before the
        // disconnect leaves the saved connection as it was.
        m_oauth->setTokenReply(tokenAnswerValidFor(21600, dummyRefreshToken));
        QVERIFY(uploadAndWait()->isSuccess());
        QVERIFY(client.hasValidAccessToken());
        if (disconnects)
            disconnect();
        reply.reset(client.uploadRide(summary, {}, sampleFitBytes));
    }
    QSignalSpy finished(reply.get(), &ThirdPartyActivityUploadReply::finished);
    QTRY_VERIFY(reply->hasOutcome());
    QTest::qWait(50);

    // With an access token held, one upload has gone out before the disconnect. A disconnect
    // leaves the total at 1, staying connected brings it to 2. With the refresh on its way the
    // totals are 0 and 1.
    const int uploadsBefore = stage == QLatin1String("refresh on its way") ? 0 : 1;
    QCOMPARE(reply->isSuccess(), !disconnects);
    QCOMPARE(uploads().size(), uploadsBefore + (disconnects ? 0 : 1));
    QCOMPARE(client.isConfigured(), !disconnects);
    QCOMPARE(client.hasValidAccessToken(), !disconnects);
    const QString left = strava ? m_rig->accounts->userProfile().savedUserProfile().stravaRefreshToken()
                                : m_rig->accounts->userProfile().savedUserProfile().trainingPeaksRefreshToken();
    const QString stored = strava ? m_rig->profiles->currentUserProfile().stravaRefreshToken()
                                  : m_rig->profiles->currentUserProfile().trainingPeaksRefreshToken();
    if (disconnects) {
        QVERIFY(left.isEmpty());
        QVERIFY(stored.isEmpty());
    } else {
        QVERIFY(!left.isEmpty());
        // Which token is left depends on the stage: the refresh on its way brings
        // dummyNewRefreshToken, the held access token came with the old one. Memory and store have
        // to show the same one either way.
        QCOMPARE(stored, left);
    }
}

// Runs the tests under a QCoreApplication, which gives the event loop that the network and the
// waits need without a display. The moc file is included after it because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(OAuthUploadClientTest)
#include "tst_oauthuploadclient.moc"

/*
 * Runs an account connection from the pane's connect call to the message box at its end, then
 * checks the pane's state, the stored refresh token and the notice for links that no browser
 * opened. Each test first calls makeHost(), which puts one upload client, a fake token server and
 * the preferences window on top of the rig built in init(). askToConnect() starts the flow, and
 * the tests wait for the first recorded box before they look at results. cleanup() takes
 * everything down in order of dependence and fails the test if a secret was written out.
 */
#include "dadozarev/settingshost/preferencesqmlwindow.h"

#include "dadozarev/common/linkopener.h"
#include "dadozarev/settings/integrationspanebackend.h"
#include "tests/services/upload/uploadrig.h"
#include "tests/support/messageboxrecorder.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::IntegrationsPaneBackend;
using velorin::dadozarev::LinkOpener;
using velorin::dadozarev::PreferencesQmlWindow;
using velorin::network::OAuthClientConfig;
using velorin::network::ThirdPartyUploadClient;
using velorin::test::dummyAccessToken;
using velorin::test::dummyClientSecret;
using velorin::test::dummyCode;
using velorin::test::dummyNewRefreshToken;
using velorin::test::dummyRefreshToken;
using velorin::test::FakeOAuthServer;
using velorin::test::HttpReply;
using velorin::test::ScriptedBrowser;
using velorin::test::UploadRig;
using Box = MessageDialogs::OpenBox;

// Connecting Strava and TrainingPeaks from the integrations pane, end to end: the real
// clients, the rider's browser on their consent pages and the token services, all on
// 127.0.0.1; the refresh token goes to the rider's saved profile and its credential store.
class SettingsHostConnectsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just each test function, so the
    // Strava and TrainingPeaks rows share no fixture.
    void init();
    void cleanup();

    void aConnectionShowsOneBoxAndTheNewState_data();
    void aConnectionShowsOneBoxAndTheNewState();
    void aDeclinedConsentShowsTheClientsText_data();
    void aDeclinedConsentShowsTheClientsText();
    void withoutABrowserTheConsentAddressIsShown_data();
    void withoutABrowserTheConsentAddressIsShown();
    void anotherUnopenedLinkOutlastsTheConnection();

private:
    // Needs the rig and browser from init(). The reference points into m_strava or m_trainingPeaks
    // and is valid until cleanup().
    ThirdPartyUploadClient& makeHost(bool strava);
    // Asks the pane, not the profile, so it shows what the rider would see. m_host is null until
    // makeHost() has run.
    bool connected(bool strava) const
    {
        return strava ? m_host->integrationsPane()->stravaConnected()
                      : m_host->integrationsPane()->trainingPeaksConnected();
    }
    void askToConnect(bool strava)
    {
        if (strava)
            m_host->integrationsPane()->connectStrava();
        else
            m_host->integrationsPane()->connectTrainingPeaks();
    }

    // Declared with the users after what they use: members are destroyed in reverse order, so the
    // window would still go first and the rig last.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<velorin::test::MessageBoxRecorder> m_boxes;
    std::unique_ptr<ScriptedBrowser> m_browser;
    std::unique_ptr<FakeOAuthServer> m_oauth;
    // A test fills one of these two, the one makeHost() was asked for; the other stays null.
    std::unique_ptr<velorin::network::StravaApiClient> m_strava;
    std::unique_ptr<velorin::network::TrainingPeaksClient> m_trainingPeaks;
    std::unique_ptr<PreferencesQmlWindow> m_host;
};

void SettingsHostConnectsTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    m_boxes = std::make_unique<velorin::test::MessageBoxRecorder>();
    m_browser = std::make_unique<ScriptedBrowser>();
    m_rig->signIn(UploadRig::rider());
}

void SettingsHostConnectsTest::cleanup()
{
    // The window holds raw pointers to the client and the rig's objects, and the client to the
    // rig's network manager and accounts, so users go before what they use. The rig stays until
    // the leak check has run, which therefore also covers anything written while the others were
    // destroyed.
    m_host.reset();
    m_strava.reset();
    m_trainingPeaks.reset();
    m_oauth.reset();
    m_browser.reset();
    m_boxes.reset();
    // Neither a token nor the code nor the client's secret reaches a log line or a file in
    // the clear, the settings file among them.
    const QStringList leaked = m_rig->leakedSecrets(
        {dummyClientSecret, dummyRefreshToken, dummyNewRefreshToken, dummyAccessToken, dummyCode});
    m_rig.reset();
    // Checked last because a failing QVERIFY2 returns at once: placed above the reset, it would
    // leave the rig alive into the next init().
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

ThirdPartyUploadClient& SettingsHostConnectsTest::makeHost(bool strava)
{
    // The two consent paths differ in letter case as well as in service, while the token path is
    // the same for both.
    const QString authorizePath = strava ? QStringLiteral("/oauth/authorize") : QStringLiteral("/OAuth/Authorize");
    m_oauth = std::make_unique<FakeOAuthServer>(m_rig->server, authorizePath, QStringLiteral("/oauth/token"));
    m_oauth->setCode(dummyCode);
    OAuthClientConfig config;
    config.clientSecret = dummyClientSecret;
    // Both addresses come from the fake server, so m_oauth has to exist before the config is
    // filled in.
    config.authorizeUrl = m_oauth->authorizeUrl();
    config.tokenUrl = m_oauth->tokenUrl();
    velorin::dadozarev::BackendServices services;
    // These are borrowed pointers; the rig keeps ownership and has to outlive the window.
    services.settings = m_rig->settings.get();
    services.apiClient = m_rig->apiClient.get();
    services.accountHandler = m_rig->accounts.get();
    services.clock = &m_rig->clock;
    // Both branches set it, so the dereference at the end never meets null.
    ThirdPartyUploadClient* client = nullptr;
    if (strava) {
        config.target = UploadTarget::STRAVA;
        config.clientId = QStringLiteral("12345");
        config.readyPagePath = QStringLiteral(":/network/strava_auth_ready.html");
        // The scripted browser's opener goes in here, so the consent page is requested from the
        // test's browser and not from the desktop's.
        m_strava = std::make_unique<velorin::network::StravaApiClient>(
            m_rig->networkAccessManager.get(), m_rig->accounts.get(), config,
            m_rig->server.url(velorin::test::stravaUploadPath), QStringLiteral("https://www.velorin.invalid"), nullptr,
            m_browser->opener(), m_rig->clock);
        services.stravaClient = m_strava.get();
        client = m_strava.get();
    } else {
        config.target = UploadTarget::TRAINING_PEAKS;
        config.clientId = QStringLiteral("velorinox");
        config.readyPagePath = QStringLiteral(":/network/trainingpeaks_auth_ready.html");
        m_trainingPeaks = std::make_unique<velorin::network::TrainingPeaksClient>(
            m_rig->networkAccessManager.get(), m_rig->accounts.get(), config,
            m_rig->server.url(velorin::test::trainingPeaksUploadPath), nullptr, m_browser->opener(), m_rig->clock);
        services.trainingPeaksClient = m_trainingPeaks.get();
        client = m_trainingPeaks.get();
    }
    m_host = std::make_unique<PreferencesQmlWindow>(services, nullptr);
    // No test shows the window, so the pane backends are asked for directly; the tests use
    // integrationsPane() straight after this.
    m_host->ensurePaneBackends();
    return *client;
}

void SettingsHostConnectsTest::aConnectionShowsOneBoxAndTheNewState_data()
{
    QTest::addColumn<bool>("strava");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Strava") << true << "Connected to Strava"
                            << "Velorinox is now connected to Strava.<br>Rides will be uploaded to Strava after saving.";
    QTest::newRow("TrainingPeaks") << false << "Connected to TrainingPeaks"
                                   << "Velorinox is now connected to TrainingPeaks.<br>Rides will be uploaded to "
                                      "TrainingPeaks after saving.";
}

void SettingsHostConnectsTest::aConnectionShowsOneBoxAndTheNewState()
{
    QFETCH(bool, strava);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ThirdPartyUploadClient& client = makeHost(strava);
    // The refresh token in this reply is the one expected in the profile below. The expires_at
    // value is above 2147483647 and needs the qint64, whereas expires_in is a count of seconds:
    // 21600 is six hours.
    m_oauth->setTokenReply(FakeOAuthServer::tokenAnswer({{QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                                         {QStringLiteral("refresh_token"), dummyNewRefreshToken},
                                                         {QStringLiteral("access_token"), dummyAccessToken},
                                                         {QStringLiteral("expires_at"), qint64(4102444800)},
                                                         {QStringLiteral("expires_in"), 21600}}));
    // Set up after the host is built, so the count covers the connection alone and not the pane's
    // own start.
    QSignalSpy state(m_host->integrationsPane(), &IntegrationsPaneBackend::stateChanged);
    QVERIFY(!connected(strava));

    askToConnect(strava);
    // A plain compare will do, as the browser is opened within the connect call. The box comes
    // only after the token exchange, which needs the event loop, hence the QTRY below.
    QCOMPARE(m_browser->opened().size(), 1);
    QTRY_COMPARE(m_boxes->shown.size(), 1);
    const Box box = m_boxes->shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Information);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    // The pane read the new state before the box came.
    QCOMPARE(state.size(), 1);
    QVERIFY(connected(strava));
    const velorin::services::SavedUserProfile stored = m_rig->profiles->currentUserProfile();
    QCOMPARE(strava ? stored.stravaRefreshToken() : stored.trainingPeaksRefreshToken(), dummyNewRefreshToken);

    // The client reports its later token refreshes the same way: they are no answer to
    // the rider's request.
    emit client.authorizationSucceeded();
    emit client.authorizationFailed(QStringLiteral("refresh refused"));
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(state.size(), 1);
}

void SettingsHostConnectsTest::aDeclinedConsentShowsTheClientsText_data()
{
    QTest::addColumn<bool>("strava");
    QTest::addColumn<QString>("title");
    QTest::newRow("Strava") << true << "Unable to connect to Strava";
    // This title has a space in the service's name, unlike the title for success; the compare is
    // exact.
    QTest::newRow("TrainingPeaks") << false << "Unable to connect to Training Peaks";
}

void SettingsHostConnectsTest::aDeclinedConsentShowsTheClientsText()
{
    QFETCH(bool, strava);
    QFETCH(QString, title);
    ThirdPartyUploadClient& client = makeHost(strava);
    m_oauth->setDeclines(true);
    // Should a token request still come, it is refused too, so no route through this test ends in
    // a connection.
    m_oauth->setTokenReply(HttpReply::json(QByteArray("{\"error\":\"access_denied\"}"), 400));
    QSignalSpy state(m_host->integrationsPane(), &IntegrationsPaneBackend::stateChanged);
    // Captures the client's own wording, so the box is compared with what was emitted and not with
    // a text fixed here.
    QSignalSpy failed(&client, &ThirdPartyUploadClient::authorizationFailed);

    askToConnect(strava);
    QTRY_COMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(failed.size(), 1);
    const Box box = m_boxes->shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Warning);
    QCOMPARE(box.title, title);
    const QString error = failed.first().first().toString();
    QVERIFY(!error.isEmpty());
    // Box texts may carry markup, such as the line break in the success text, so the client's text
    // has to arrive escaped.
    QCOMPARE(box.text, error.toHtmlEscaped());
    QCOMPARE(state.size(), 0);
    QVERIFY(!connected(strava));

    // A later success (a refresh after the rider connected some other way) shows nothing.
    emit client.authorizationSucceeded();
    QCOMPARE(m_boxes->shown.size(), 1);
}

void SettingsHostConnectsTest::withoutABrowserTheConsentAddressIsShown_data()
{
    QTest::addColumn<bool>("strava");
    QTest::addColumn<bool>("declines");
    QTest::addColumn<QString>("title");
    QTest::newRow("Strava") << true << false << "Connected to Strava";
    QTest::newRow("TrainingPeaks") << false << false << "Connected to TrainingPeaks";
    QTest::newRow("Strava, declined") << true << true << "Unable to connect to Strava";
}

// No browser could be started for the consent page: its address is shown for the rider to
// open by hand, and opened so, it connects the account as a browser would have (or tells
// why not). Used either way, the address no longer stays on show.
void SettingsHostConnectsTest::withoutABrowserTheConsentAddressIsShown()
{
    QFETCH(bool, strava);
    QFETCH(bool, declines);
    QFETCH(QString, title);
    makeHost(strava);
    m_browser->setStarts(false);
    m_oauth->setDeclines(declines);
    m_oauth->setTokenReply(declines ? HttpReply::json(QByteArray("{\"error\":\"access_denied\"}"), 400)
                                    : FakeOAuthServer::tokenAnswer(
                                          {{QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                           {QStringLiteral("refresh_token"), dummyNewRefreshToken},
                                           {QStringLiteral("access_token"), dummyAccessToken},
                                           {QStringLiteral("expires_at"), qint64(4102444800)},
                                           {QStringLiteral("expires_in"), 21600}}));
    // The unopened address is shared through static functions of LinkOpener, so this instance sees
    // what the connection reports. It would also outlast the test, and the guard clears it even
    // when a failed compare returns early.
    const LinkOpener notice;
    auto forget = qScopeGuard([] { LinkOpener::clearUnopened(); });

    askToConnect(strava);
    QCOMPARE(m_browser->refused().size(), 1);
    const QUrl consent = m_browser->refused().constFirst();
    // The notice holds the fully encoded form, so building a QUrl from it gives the consent
    // address again.
    QCOMPARE(notice.unopenedAddress(), consent.toString(QUrl::FullyEncoded));
    QVERIFY(m_boxes->shown.isEmpty());

    // Opens the text on show, not the saved QUrl, which proves that the shown address works by
    // itself. setStarts(false) holds back only the opener given to the client, not this direct
    // call.
    m_browser->open(QUrl(notice.unopenedAddress()));
    QTRY_COMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown.first().title, title);
    // The declined row has declines true and so expects connected() to be false; the other two
    // expect true.
    QCOMPARE(connected(strava), !declines);
    QCOMPARE(notice.unopenedAddress(), QString());
}

// A link of another page that no browser opened meanwhile is still on show when the
// connection ends.
void SettingsHostConnectsTest::anotherUnopenedLinkOutlastsTheConnection()
{
    makeHost(true);
    m_browser->setStarts(false);
    m_oauth->setDeclines(true);
    m_oauth->setTokenReply(HttpReply::json(QByteArray("{\"error\":\"access_denied\"}"), 400));
    const LinkOpener notice;
    auto forget = qScopeGuard([] { LinkOpener::clearUnopened(); });

    askToConnect(true);
    const QUrl consent = m_browser->refused().constFirst();
    const QUrl help(QStringLiteral("https://help.velorin.invalid/strava"));
    // Reported after the consent address, so this one is on show when the connection ends.
    // Clearing without comparing addresses would leave an empty string and fail the last check.
    LinkOpener::reportUnopened(help);
    // Uses the copy taken earlier, as the notice now speaks of the help page.
    m_browser->open(consent);
    QTRY_COMPARE(m_boxes->shown.size(), 1);
    // Nothing in this address needs encoding, so the plain toString() equals the encoded form.
    QCOMPARE(notice.unopenedAddress(), help.toString());
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the full definition.
QTEST_MAIN(SettingsHostConnectsTest)
#include "tst_settingshostconnects.moc"

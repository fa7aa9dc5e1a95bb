/*
 * Checks how the integrations pane backend shows, saves, tests and removes a rider's connections
 * to outside services. The pane reads the signed-in profile from the account handler and has its
 * key tested by an IntervalsIcuClient that talks to a local fake server. A test signs a rider in,
 * builds the pane, sets the server's answer, then acts on the pane and compares its status text,
 * its signals and the stored profile. Several tests hold the server's answer back, so that the key
 * or the rider can change while a connection test is still running. After each test, logs and
 * files are searched for keys that leaked.
 */
#include "dadozarev/settings/integrationspanebackend.h"

#include "tests/services/upload/uploadrig.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/undeletablefile.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::IntegrationsPaneBackend;
using velorin::network::IntervalsIcuClient;
using velorin::test::dummyApiKey;
using velorin::test::dummyRefreshToken;
using velorin::test::HttpReply;
using velorin::test::MarkingTranslator;
using velorin::test::UploadRig;

namespace {

// The path the server sees: the client is given a base ending in /api/v1 and the rest is its own
// request.
const QString athletePath = QStringLiteral("/api/v1/athlete/0");
// Differs from dummyApiKey, so a request or a text field shows which of the two keys was used. It
// is also among the secrets cleanup searches for.
const QString typedKey = QStringLiteral("typedButUnsaved9P");

// The backend's status texts are char constants; this makes them comparable with QString and lets
// a caller fill their %1 with arg().
QString html(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

class IntegrationsPaneBackendTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void statesFollowTheSavedProfile_data();
    void statesFollowTheSavedProfile();
    void statusSentencesAreTranslatedWhole();
    void disconnectsOfUnconnectedServicesAskNothing();
    void confirmedDisconnectsClearTheSavedProfile();
    void savingAKey_data();
    void savingAKey();
    void connectionTest_data();
    void connectionTest();
    void twoPressesStartOneTest();
    void testsTheSavedKeyNotTheTypedOne();
    void clientErrorIsEscaped();
    void anAnswerForAKeyNoLongerSavedSaysNothingOfIt_data();
    void anAnswerForAKeyNoLongerSavedSaysNothingOfIt();
    void anotherRiderBringsTheirKey();
    void aTestOfTheLastRidersKeyPassesNothingToTheNext();
    void anAnsweredTestStaysWithItsRider_data();
    void anAnsweredTestStaysWithItsRider();

private:
    void makePane(const velorin::services::SavedUserProfile& rider);
    // A rider with a saved key, and a service that holds its answer until the test lets it go.
    void makePaneWithAHeldAnswer();
    // Another rider, of the key given, signs in from the account pane.
    void signInAnotherRider(const QString& apiKey = {});
    // Reads the profile the account holds at this moment. Tests that ask what a later start would
    // find read m_rig->profiles instead.
    velorin::services::SavedUserProfile saved() const { return m_rig->accounts->userProfile().savedUserProfile(); }

    // Declared in order of dependence, as the client uses the rig and the pane uses both;
    // destruction runs the other way round.
    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<IntervalsIcuClient> m_client;
    std::unique_ptr<IntegrationsPaneBackend> m_pane;
};

void IntegrationsPaneBackendTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    // The base address points at the rig's server, so a connection test in here does not reach the
    // real service.
    m_client = std::make_unique<IntervalsIcuClient>(m_rig->networkAccessManager.get(), m_rig->accounts.get(),
                                                    m_rig->server.url(QStringLiteral("/api/v1")).toString(),
                                                    nullptr, m_rig->clock);
}

// The pane and the client go first, so that what they might still write while closing is searched
// too. The search needs the rig, and the verdict comes last because a failing QVERIFY2 returns and
// would leave the rig alive into the next test.
void IntegrationsPaneBackendTest::cleanup()
{
    m_pane.reset();
    m_client.reset();
    // Neither the saved key nor a typed one may reach a log line or a file in the clear
    // (the settings file among them).
    const QStringList leaked = m_rig->leakedSecrets({dummyApiKey, typedKey, dummyRefreshToken});
    m_rig.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

void IntegrationsPaneBackendTest::makePane(const velorin::services::SavedUserProfile& rider)
{
    // The rider is signed in before the pane exists, so the first state the pane shows is already
    // this rider's.
    m_rig->signIn(rider);
    // Just the three services this pane is tested with are filled in; the others keep their
    // defaults.
    BackendServices services;
    services.settings = m_rig->settings.get();
    services.accountHandler = m_rig->accounts.get();
    services.intervalsIcuClient = m_client.get();
    m_pane = std::make_unique<IntegrationsPaneBackend>(services);
}

void IntegrationsPaneBackendTest::makePaneWithAHeldAnswer()
{
    makePane(UploadRig::rider({}, {}, dummyApiKey));
    // The answer waiting behind the hold is a success. A pane that wrongly took it for the present
    // key would therefore show the "passed" text, which the tests look for.
    HttpReply held = HttpReply::withStatus(200, "{}");
    held.held = true;
    m_rig->server.route("GET", athletePath, held);
}

// The profile is replaced before the signal is sent, so a listener that asks the account on
// userLoginCompleted finds the new rider. Without an argument this rider has no key. The address
// differs from the first rider's, which makes it another account and not a new sign-in of the same
// one.
void IntegrationsPaneBackendTest::signInAnotherRider(const QString& apiKey)
{
    const velorin::services::FullUserProfile other(
        velorin::services::ApiUserProfile(8, QStringLiteral("Other"), {}, true, false, {}, 1, 200, 1, false, 0, false),
        UploadRig::rider({}, {}, apiKey, QStringLiteral("other@example.org")));
    m_rig->accounts->replaceUserProfile(other);
    emit m_rig->accounts->userLoginCompleted(other);
}

// The rows switch the connections separately, so a state wired to the wrong service fails in at
// least one of them.
void IntegrationsPaneBackendTest::statesFollowTheSavedProfile_data()
{
    QTest::addColumn<bool>("strava");
    QTest::addColumn<bool>("trainingPeaks");
    QTest::addColumn<bool>("intervals");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("Strava") << true << false << false;
    QTest::newRow("TrainingPeaks and Intervals.icu") << false << true << true;
}

void IntegrationsPaneBackendTest::statesFollowTheSavedProfile()
{
    QFETCH(bool, strava);
    QFETCH(bool, trainingPeaks);
    QFETCH(bool, intervals);
    // An empty token or key is how the profile says "not connected", so each flag picks between a
    // dummy value and an empty string.
    makePane(UploadRig::rider(strava ? dummyRefreshToken : QString(), trainingPeaks ? dummyRefreshToken : QString(),
                              intervals ? dummyApiKey : QString()));
    QCOMPARE(m_pane->stravaConnected(), strava);
    QCOMPARE(m_pane->trainingPeaksConnected(), trainingPeaks);
    QCOMPARE(m_pane->intervalsIcuConnected(), intervals);
    // The two sentences exclude each other: one must appear exactly when the other does not. The
    // link to the site belongs to both.
    QCOMPARE(m_pane->stravaStatusHtml().contains("Connected with Strava, your activities will be uploaded to"), strava);
    QCOMPARE(m_pane->stravaStatusHtml().contains("Connect with Strava to have your activities upload to"), !strava);
    QVERIFY(m_pane->stravaStatusHtml().contains(QLatin1String(IntegrationsPaneBackend::stravaSite)));
    QCOMPARE(m_pane->trainingPeaksStatusHtml().contains("Connected with TrainingPeaks"), trainingPeaks);
    QVERIFY(m_pane->trainingPeaksStatusHtml().contains(QLatin1String(IntegrationsPaneBackend::trainingPeaksSite)));
    QCOMPARE(m_pane->intervalsIcuApiKey(), intervals ? dummyApiKey : QString());
    // A stored key is reported as saved from the start, without a test having run. Without a key
    // the line stays empty, and the missing key is mentioned only after an attempt to save.
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), intervals ? html(IntegrationsPaneBackend::keySavedHtml) : QString());
    QVERIFY(!m_pane->intervalsIcuTestInFlight());
}

// A language puts the words around the site's link in its own order: the sentence is one
// text, the link in it.
void IntegrationsPaneBackendTest::statusSentencesAreTranslatedWhole()
{
    makePane(UploadRig::rider(dummyRefreshToken, QString(), QString()));
    // The translator puts angle brackets around each text it is asked for. One pair around the
    // sentence shows it was translated in one piece; a sentence glued from parts would show
    // several.
    const MarkingTranslator translation({"velorin::dadozarev::IntegrationsPaneBackend"});
    const auto link = [](const char* site) {
        return QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline;\">%1</span></a>")
            .arg(QLatin1String(site));
    };
    // The %1 inside the brackets is filled after translation, so a translator can move the link
    // but does not have to repeat its markup.
    QCOMPARE(m_pane->stravaStatusHtml(),
             QStringLiteral("<html><head/><body><p><Connected with Strava, your activities will be uploaded to %1 "
                            "automatically.></p></body></html>")
                 .arg(link(IntegrationsPaneBackend::stravaSite)));
    QCOMPARE(m_pane->trainingPeaksStatusHtml(),
             QStringLiteral("<html><head/><body><p><Connect with TrainingPeaks to have your activities upload to %1 "
                            "automatically.></p></body></html>")
                 .arg(link(IntegrationsPaneBackend::trainingPeaksSite)));
}

void IntegrationsPaneBackendTest::disconnectsOfUnconnectedServicesAskNothing()
{
    makePane(UploadRig::rider());
    QSignalSpy strava(m_pane.get(), &IntegrationsPaneBackend::requestStravaDisconnectConfirm);
    QSignalSpy trainingPeaks(m_pane.get(), &IntegrationsPaneBackend::requestTrainingPeaksDisconnectConfirm);
    QSignalSpy intervals(m_pane.get(), &IntegrationsPaneBackend::requestIntervalsIcuDisconnectConfirm);
    QSignalSpy state(m_pane.get(), &IntegrationsPaneBackend::stateChanged);
    // With nothing connected, neither asking nor confirming has an effect. The confirm calls come
    // without a question before them, so they must check the state for themselves.
    m_pane->disconnectStrava();
    m_pane->disconnectTrainingPeaks();
    m_pane->disconnectIntervalsIcu();
    m_pane->confirmStravaDisconnect();
    m_pane->confirmTrainingPeaksDisconnect();
    m_pane->confirmIntervalsIcuDisconnect();
    QVERIFY(strava.isEmpty());
    QVERIFY(trainingPeaks.isEmpty());
    QVERIFY(intervals.isEmpty());
    // Covers all six calls above: a state that did not change is not announced.
    QVERIFY(state.isEmpty());

    // Connecting always goes to the host, which owns the browser authorization.
    QSignalSpy connectStrava(m_pane.get(), &IntegrationsPaneBackend::requestStravaConnect);
    QSignalSpy connectTrainingPeaks(m_pane.get(), &IntegrationsPaneBackend::requestTrainingPeaksConnect);
    m_pane->connectStrava();
    m_pane->connectTrainingPeaks();
    QCOMPARE(connectStrava.size(), 1);
    QCOMPARE(connectTrainingPeaks.size(), 1);
}

void IntegrationsPaneBackendTest::confirmedDisconnectsClearTheSavedProfile()
{
    // All three are connected, so that each removal can be seen to leave the others alone.
    makePane(UploadRig::rider(dummyRefreshToken, dummyRefreshToken, dummyApiKey));
    QSignalSpy strava(m_pane.get(), &IntegrationsPaneBackend::requestStravaDisconnectConfirm);
    QSignalSpy intervals(m_pane.get(), &IntegrationsPaneBackend::requestIntervalsIcuDisconnectConfirm);
    QSignalSpy state(m_pane.get(), &IntegrationsPaneBackend::stateChanged);
    QSignalSpy key(m_pane.get(), &IntegrationsPaneBackend::intervalsIcuApiKeyChanged);
    // These calls merely ask the host to show a question; the profile changes in the confirm calls
    // further down.
    m_pane->disconnectStrava();
    m_pane->disconnectIntervalsIcu();
    QCOMPARE(strava.size(), 1);
    QCOMPARE(intervals.size(), 1);
    // Asking changes nothing.
    QVERIFY(saved().hasStravaRefreshToken());

    m_pane->confirmStravaDisconnect();
    QVERIFY(!saved().hasStravaRefreshToken());
    // Removing one token must not take the other with it, though both live in the same saved
    // profile.
    QVERIFY(saved().hasTrainingPeaksRefreshToken());
    // Confirmed without disconnectTrainingPeaks before it: the confirm call acts on the saved
    // token and does not depend on a question having been asked.
    m_pane->confirmTrainingPeaksDisconnect();
    QVERIFY(!saved().hasTrainingPeaksRefreshToken());
    m_pane->confirmIntervalsIcuDisconnect();
    QVERIFY(!saved().hasIntervalsIcuApiKey());
    // One announcement for each of the three confirmed removals, and none for the two questions.
    QCOMPARE(state.size(), 3);
    // The field's text changed once, with the removal of the key; the two token removals leave it
    // alone.
    QCOMPARE(key.size(), 1);
    QVERIFY(m_pane->intervalsIcuApiKey().isEmpty());
    QVERIFY(m_pane->intervalsIcuStatusHtml().isEmpty());
    QVERIFY(!m_pane->stravaConnected());
    // What was stored is what a later start reads.
    const QList<velorin::services::SavedUserProfile> stored = m_rig->profiles->savedUserProfiles();
    QCOMPARE(stored.size(), 1);
    QVERIFY(!stored.front().hasIntervalsIcuApiKey());
    QVERIFY(!stored.front().hasStravaRefreshToken());
}

// An empty stored column means that nothing may be saved. The status is either one of the pane's
// whole HTML texts or plain words that the pane wraps in markup of its own.
void IntegrationsPaneBackendTest::savingAKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rider");   // "signed in", "nobody" (signed out) or "store refuses"
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("status");   // the status line, or the start of a refusal's text
    const QString signedIn = QStringLiteral("signed in");
    // The blanks and the tab around the key, as picked up when copying, must be gone from what is
    // stored.
    QTest::newRow("padded") << "  " + dummyApiKey + "\t" << signedIn << dummyApiKey
                            << html(IntegrationsPaneBackend::keySavedHtml);
    // White space alone is trimmed to nothing and treated like an empty field.
    QTest::newRow("blank") << QStringLiteral(" \t ") << signedIn << QString()
                           << html(IntegrationsPaneBackend::keyMissingHtml);
    QTest::newRow("empty") << QString() << signedIn << QString() << html(IntegrationsPaneBackend::keyMissingHtml);
    // Saved is what the next start finds: nothing is said to be saved that is not.
    QTest::newRow("nobody signed in") << dummyApiKey << QStringLiteral("nobody") << QString()
                                      << QStringLiteral("Sign in first: your API key is saved with your Velorinox "
                                                        "account. Nothing was saved.");
    QTest::newRow("the store refuses") << dummyApiKey << QStringLiteral("store refuses") << QString()
                                       << QStringLiteral("The API key could not be stored on this computer, so "
                                                         "nothing was saved.");
}

void IntegrationsPaneBackendTest::savingAKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, rider);
    QFETCH(QString, stored);
    QFETCH(QString, status);
    makePane(UploadRig::rider());
    // Signed out after the pane was built, as a rider would do with the page open, so the pane has
    // to notice at the moment of saving.
    if (rider == QLatin1String("nobody"))
        m_rig->accounts->logout();
    // The folder that holds the settings file is closed to writing in just the row where the store
    // refuses. It has a name so that it lasts beyond the save below; a temporary would be gone
    // before it.
    const velorin::test::OptionalReadOnlyFolder readOnly(
        QFileInfo(QSettings().fileName()).absolutePath(), rider == QLatin1String("store refuses"));
    // An account such as root writes regardless of permissions, and the refusal cannot be brought
    // about there.
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    QSignalSpy state(m_pane.get(), &IntegrationsPaneBackend::stateChanged);
    m_pane->setIntervalsIcuApiKey(typed);
    // Typing stores nothing.
    QVERIFY(!saved().hasIntervalsIcuApiKey());

    m_pane->saveIntervalsIcuApiKey();
    QCOMPARE(saved().intervalsIcuApiKey(), stored);
    // Whole texts must match exactly. A refusal is searched for in escaped form, because the pane
    // puts it into HTML.
    if (status.startsWith(QLatin1String("<html>")))
        QCOMPARE(m_pane->intervalsIcuStatusHtml(), status);
    else
        QVERIFY2(m_pane->intervalsIcuStatusHtml().contains(status.toHtmlEscaped()),
                 qPrintable(m_pane->intervalsIcuStatusHtml()));
    // Whatever the row, the words "API key saved." may show only if something was stored.
    QVERIFY(!m_pane->intervalsIcuStatusHtml().contains(QLatin1String("API key saved.")) || !stored.isEmpty());
    QCOMPARE(m_pane->intervalsIcuConnected(), !stored.isEmpty());
    // A change is announced for a stored key and also when the store refuses. Blank or empty input
    // and a signed-out rider announce nothing.
    QCOMPARE(state.size() > 0, !stored.isEmpty() || rider == QLatin1String("store refuses"));
    // A padded key is held as it was stored; a key not stored stays in the field.
    QCOMPARE(m_pane->intervalsIcuApiKey(), stored.isEmpty() ? typed : stored);
    const QList<velorin::services::SavedUserProfile> profiles = m_rig->profiles->savedUserProfiles();
    // The account's copy was checked above; this is the stored list. With an empty list value(0)
    // gives a blank profile, whose key matches the empty expectation.
    QCOMPARE(profiles.value(0).intervalsIcuApiKey(), stored);
    for (const velorin::services::SavedUserProfile& profile : profiles)
        QCOMPARE(profile.intervalsIcuApiKey(), stored);
}

// The failed text has a %1 that takes the client's reason. In the last row "network" is a marker
// for connectionTest and not a text to compare.
void IntegrationsPaneBackendTest::connectionTest_data()
{
    QTest::addColumn<HttpReply>("answer");
    QTest::addColumn<QString>("status");
    QTest::newRow("passed") << HttpReply::withStatus(200, "{}") << html(IntegrationsPaneBackend::testPassedHtml);
    // The client's own texts: the network layer's for a refusal, the status for an answer
    // that is no success.
    QTest::newRow("HTTP 401") << HttpReply::withStatus(401, "bad key")
                              << html(IntegrationsPaneBackend::testFailedHtml).arg("Host requires authentication");
    // A status of 202 counts as a failure here, although HTTP places it among the successes.
    QTest::newRow("HTTP 202") << HttpReply::withStatus(202)
                              << html(IntegrationsPaneBackend::testFailedHtml).arg("HTTP status 202");
    QTest::newRow("network error") << velorin::test::droppedReply() << QStringLiteral("network");
}

void IntegrationsPaneBackendTest::connectionTest()
{
    QFETCH(HttpReply, answer);
    QFETCH(QString, status);
    makePane(UploadRig::rider({}, {}, dummyApiKey));
    m_rig->server.route("GET", athletePath, answer);
    QSignalSpy inFlight(m_pane.get(), &IntegrationsPaneBackend::intervalsIcuTestInFlightChanged);
    m_pane->testIntervalsIcuConnection();
    // Checked before the event loop turns, so the pane must show the running test as soon as the
    // button is pressed.
    QVERIFY(m_pane->intervalsIcuTestInFlight());
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), QStringLiteral("Testing connection..."));
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    // One change when the test starts and one when it ends; a third would mean the state
    // flickered.
    QCOMPARE(inFlight.size(), 2);
    if (status == QLatin1String("network")) {
        // Takes what stands before the %1, since the reason that follows comes from the network
        // layer and its wording is not fixed here.
        const QString failedLead = html(IntegrationsPaneBackend::testFailedHtml).section(QStringLiteral("%1"), 0, 0);
        QVERIFY2(m_pane->intervalsIcuStatusHtml().startsWith(failedLead), qPrintable(m_pane->intervalsIcuStatusHtml()));
        // A dropped connection brings no HTTP status, so none may be named.
        QVERIFY(!m_pane->intervalsIcuStatusHtml().contains(QLatin1String("HTTP status")));
    } else {
        QCOMPARE(m_pane->intervalsIcuStatusHtml(), status);
    }
}

void IntegrationsPaneBackendTest::twoPressesStartOneTest()
{
    makePaneWithAHeldAnswer();
    m_pane->testIntervalsIcuConnection();
    m_pane->testIntervalsIcuConnection();
    // The first answer is held, which keeps that test running while the second press is made; a
    // second request would be counted here.
    QTRY_COMPARE(m_rig->server.requestCount(), 1);
    m_rig->server.releaseHeldReplies();
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), html(IntegrationsPaneBackend::testPassedHtml));
    // Asked again after the end, in case the second press was merely put off until the first test
    // was done.
    QCOMPARE(m_rig->server.requests("GET", athletePath).size(), 1);

    // The next press is a test of its own, answered once.
    QSignalSpy status(m_pane.get(), &IntegrationsPaneBackend::intervalsIcuStatusHtmlChanged);
    // Replaces the held answer with an immediate one. A 204 fails the test, which makes the new
    // result differ from the "passed" text still showing.
    m_rig->server.route("GET", athletePath, HttpReply::withStatus(204));
    m_pane->testIntervalsIcuConnection();
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), html(IntegrationsPaneBackend::testFailedHtml).arg("HTTP status 204"));
    // Two changes, the "testing" text and the result. A leftover connection from the first press
    // would add to them.
    QCOMPARE(status.size(), 2);
}

void IntegrationsPaneBackendTest::testsTheSavedKeyNotTheTypedOne()
{
    makePane(UploadRig::rider({}, {}, dummyApiKey));
    m_rig->server.route("GET", athletePath, HttpReply::withStatus(200, "{}"));
    // The key is typed but not saved, so the field and the profile now differ.
    m_pane->setIntervalsIcuApiKey(typedKey);
    m_pane->testIntervalsIcuConnection();
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    // Basic authorization is the Base64 form of "user:password". The user is the literal API_KEY
    // and the password must be the saved key.
    QCOMPARE(m_rig->server.requests("GET", athletePath).value(0).header("authorization"),
             "Basic " + ("API_KEY:" + dummyApiKey.toUtf8()).toBase64());
    // Testing leaves the field alone, so an edit in progress is not lost.
    QCOMPARE(m_pane->intervalsIcuApiKey(), typedKey);

    // The saved key comes back to the field when the panes are refreshed.
    QSignalSpy key(m_pane.get(), &IntegrationsPaneBackend::intervalsIcuApiKeyChanged);
    m_pane->refreshAll();
    QCOMPARE(m_pane->intervalsIcuApiKey(), dummyApiKey);
    QCOMPARE(key.size(), 1);
}

void IntegrationsPaneBackendTest::clientErrorIsEscaped()
{
    makePaneWithAHeldAnswer();
    m_pane->testIntervalsIcuConnection();
    // Sent by hand while the server still holds the true answer, so this failure is the one thing
    // the pane hears.
    emit m_client->testConnectionFailed(QStringLiteral("<img src=x> & more"));
    // The status line is HTML, so the client's words must arrive as text: "<img" becomes "&lt;img"
    // and "&" becomes "&amp;".
    QCOMPARE(m_pane->intervalsIcuStatusHtml(),
             html(IntegrationsPaneBackend::testFailedHtml).arg("&lt;img src=x&gt; &amp; more"));
    QVERIFY(!m_pane->intervalsIcuTestInFlight());
    // Let go after the checks, as the passing answer behind it would otherwise compete with the
    // failure.
    m_rig->server.releaseHeldReplies();
}

// The status column is what the pane shows for its new state: the "saved" text for a new key, and
// nothing where no key is left.
void IntegrationsPaneBackendTest::anAnswerForAKeyNoLongerSavedSaysNothingOfIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("status");
    QTest::newRow("another key saved") << "save" << html(IntegrationsPaneBackend::keySavedHtml);
    QTest::newRow("key removed") << "remove" << QString();
    QTest::newRow("another rider without a key") << "rider" << QString();
}

void IntegrationsPaneBackendTest::anAnswerForAKeyNoLongerSavedSaysNothingOfIt()
{
    QFETCH(QString, change);
    QFETCH(QString, status);
    makePaneWithAHeldAnswer();
    m_pane->testIntervalsIcuConnection();
    // Makes sure the request with the old key has arrived before the key changes; otherwise the
    // change could come first and nothing would be outdated.
    QTRY_COMPARE(m_rig->server.heldReplyCount(), 1);
    if (change == QLatin1String("save")) {
        m_pane->setIntervalsIcuApiKey(typedKey);
        m_pane->saveIntervalsIcuApiKey();
    } else if (change == QLatin1String("remove")) {
        // Removes the key straight away, without the question that the host would show.
        m_pane->confirmIntervalsIcuDisconnect();
    } else {
        signInAnotherRider();
    }
    // The old key passed; the pane must not say so of what it holds now.
    m_rig->server.releaseHeldReplies();
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    // The held answer was a success, so a pane that did not compare the tested key with the
    // present one would show "passed" here.
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), status);
}

void IntegrationsPaneBackendTest::anotherRiderBringsTheirKey()
{
    makePane(UploadRig::rider({}, {}, dummyApiKey));
    QSignalSpy state(m_pane.get(), &IntegrationsPaneBackend::stateChanged);
    signInAnotherRider();
    QVERIFY(m_pane->intervalsIcuApiKey().isEmpty());
    // Taking over a new rider is announced once, not separately for each connection.
    QCOMPARE(state.size(), 1);
}

void IntegrationsPaneBackendTest::aTestOfTheLastRidersKeyPassesNothingToTheNext()
{
    makePaneWithAHeldAnswer();
    m_pane->testIntervalsIcuConnection();
    QTRY_COMPARE(m_rig->server.heldReplyCount(), 1);
    // Another rider, without a key, signs in while the first rider's key is tested.
    signInAnotherRider();
    m_rig->server.releaseHeldReplies();
    QTRY_VERIFY(!m_pane->intervalsIcuTestInFlight());
    // The sign-in may itself end the running test, and then the check above passes at once. The
    // short wait turns the event loop, so that a late answer has time to reach the pane before the
    // text is read.
    QTest::qWait(50);
    QVERIFY2(m_pane->intervalsIcuStatusHtml() != html(IntegrationsPaneBackend::testPassedHtml),
             qPrintable(m_pane->intervalsIcuStatusHtml()));
}

// The counterpart to a change during a test: here the result is already on show, and the rows tell
// whether it may stay. It stays for the same rider and key and goes with a change of rider or a
// sign-out.
void IntegrationsPaneBackendTest::anAnsweredTestStaysWithItsRider_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("status");
    QTest::newRow("the page shows again") << "refresh" << html(IntegrationsPaneBackend::testPassedHtml);
    QTest::newRow("another rider without a key") << "rider" << QString();
    // The new rider's key has not been tested, so the pane falls back to "saved" and does not hand
    // on the first rider's "passed".
    QTest::newRow("another rider with a key") << "rider with key" << html(IntegrationsPaneBackend::keySavedHtml);
    QTest::newRow("signed out") << "sign out" << QString();
}

void IntegrationsPaneBackendTest::anAnsweredTestStaysWithItsRider()
{
    QFETCH(QString, change);
    QFETCH(QString, status);
    makePaneWithAHeldAnswer();
    m_pane->testIntervalsIcuConnection();
    QTRY_COMPARE(m_rig->server.heldReplyCount(), 1);
    m_rig->server.releaseHeldReplies();
    // The result must be showing before the change is made, or the rows that expect it gone would
    // prove nothing.
    QTRY_COMPARE(m_pane->intervalsIcuStatusHtml(), html(IntegrationsPaneBackend::testPassedHtml));
    if (change == QLatin1String("sign out")) {
        m_rig->accounts->logout();
        // The page is refreshed as it is when shown again, and must then find nobody signed in and
        // drop the old result.
        m_pane->refreshAll();
    } else if (change == QLatin1String("refresh")) {
        m_pane->refreshAll();
    } else {
        // The typed key serves as the second rider's saved key, so it differs from the one that
        // was tested.
        signInAnotherRider(change == QLatin1String("rider with key") ? typedKey : QString());
    }
    QCOMPARE(m_pane->intervalsIcuStatusHtml(), status);
}

// Needs no display: the pane backend is used through its methods and signals, with an event loop
// for the local server's answers.
QTEST_GUILESS_MAIN(IntegrationsPaneBackendTest)
#include "tst_integrationspanebackend.moc"

/*
 * Runs the download test dialog's backend from the press on start to the stored settings, with two
 * local HTTP servers as the regions and a clock that moves when a test says so. A run asks for the
 * server list, downloads from Europe and then North America, proposes the faster one and ends with
 * a decoding test. The region downloads are real requests; the decoding is mostly scripted, so a
 * test emits its signals by hand. The server replies are held back until the clock has moved,
 * which makes the measured rates exact. The settings and clock are lent to the dialog as raw
 * pointers, so the dialog has to go first.
 */
#include "dadozarev/settings/downloadtestdialogbackend.h"

#include "core/velorinsettings.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"
#include "video/decodingtest.h"
#include "video/downloadtest.h"

#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::DownloadTestDialogBackend;
using velorin::model::DownloadRegion;
using velorin::model::DownloadTestServer;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::video::DecodingTest;
using velorin::video::DownloadTest;

namespace {

// Compared word for word with the speed text after the server list request has answered false.
const QString unreachable =
    QStringLiteral("Unable to reach the Velorinox server. Check your connection and try again.");
// Takes the place of the best region's text when both regions fail, as in the "both fail" row
// below.
const QString notMeasured =
    QStringLiteral("<b>Could not be measured</b> — check your internet connection and run the test again.");
// A real decoding of a real file on a loaded machine: generous, and a failure says so.
constexpr int decodingTimeoutMs = 60000;

// Reports the rates a test chooses instead of decoding.
class ScriptedDecodingTest : public DecodingTest {
public:
    using DecodingTest::DecodingTest;
    // Starts no work and emits nothing, so the dialog stays in its decoding phase until a test
    // emits downloadingTestFile, testBusy, testReady or testFailed on this object.
    void startTest() override { ++starts; }
    int starts = 0;
};

// 256 KiB, held until the test has moved the clock: 2048 kilobits over the time moved.
HttpReply heldFile()
{
    // 256 * 1024 bytes * 8 = 2,097,152 bits, or 2048 kilobits of 1024 bits. A clock moved by 1000
    // ms gives 2048 kb/s, by 2000 ms 1024 kb/s.
    HttpReply file = HttpReply::file(QByteArray(256 * 1024, 'v'));
    file.held = true;
    return file;
}

} // namespace

// The two servers listen for the whole run, while the environment, log, clock and settings are
// made anew for each test. The dialog is made by the test itself, so that it can change the
// settings first.
class DownloadTestDialogBackendTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unreachableServersKeepOk();
    void regionsRunInOrderWithTheirOwnBar();
    void proposedRegion_data();
    void proposedRegion();
    void qualityAtEachBoundary_data();
    void qualityAtEachBoundary();
    void okStoresTheRegionOnlyWhenMeasured_data();
    void okStoresTheRegionOnlyWhenMeasured();
    void cancelStoresNothing();
    void decodingFailureEnablesStartOnly();
    void secondRunDisablesOkUntilItsResult();
    void realDecodingOfAMadeVideo();

private:
    BackendServices services();
    void makeDialog(bool realDecoding = false);
    // Lets the region test under way receive its file after the clock has moved.
    void finishRegion(FakeHttpServer& server, int elapsedMs);
    // Runs both regions with those times (a negative time: the server refuses) up to the
    // start of the decoding test.
    void runRegions(int europeMs, int northAmericaMs);
    ScriptedDecodingTest* decoding() const { return m_decoding.data(); }

    // Members are destroyed in reverse order, so the dialog, declared last, goes before the clock,
    // settings and servers it uses. Keep that order when adding members; cleanup() follows the
    // same rule.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::test::LogCapture> m_log;
    std::unique_ptr<velorin::test::ManualClock> m_clock;
    std::unique_ptr<VelorinSettings> m_settings;
    FakeHttpServer m_europe;
    FakeHttpServer m_northAmerica;
    // The answer to the next server list request. It is copied when the request is made, so a
    // change after startTest() affects the following run.
    bool m_serversKnown = true;
    int m_serverRequests = 0;
    // The server address handed to the factory for each decoding test, in the order of creation.
    // It shows which region's server the dialog chose.
    QList<QUrl> m_decodingServers;
    // The latest scripted test. The dialog's side may delete it, and QPointer then turns null
    // instead of dangling. init() does not clear it: tests that expect it null at their start rely
    // on the earlier test object having been deleted with its dialog.
    QPointer<ScriptedDecodingTest> m_decoding;
    std::unique_ptr<DownloadTestDialogBackend> m_dialog;
};

void DownloadTestDialogBackendTest::initTestCase()
{
    // DownloadRegion is an argument of DownloadTest::progress; registration lets it be carried by
    // queued connections and recorded by signal spies.
    qRegisterMetaType<DownloadRegion>();
    QVERIFY(m_europe.listen());
    QVERIFY(m_northAmerica.listen());
}

void DownloadTestDialogBackendTest::init()
{
    // The temporary environment is built before the settings, so that the settings object starts
    // out inside it and not in the user's own store.
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_log = std::make_unique<velorin::test::LogCapture>();
    m_clock = std::make_unique<velorin::test::ManualClock>();
    m_settings = std::make_unique<VelorinSettings>();
    // The servers outlive the tests. A request left from an earlier test would upset
    // finishRegion(), which waits for a count of exactly one.
    m_europe.clearRoutes();
    m_europe.clearRequests();
    m_northAmerica.clearRoutes();
    m_northAmerica.clearRequests();
    m_serversKnown = true;
    m_serverRequests = 0;
    m_decodingServers.clear();
}

void DownloadTestDialogBackendTest::cleanup()
{
    // The dialog holds raw pointers to the settings and the clock, and a scripted decoding test a
    // reference to the clock, so it is destroyed before them. The environment goes last, once
    // nothing uses its store.
    m_dialog.reset();
    m_settings.reset();
    m_clock.reset();
    m_log.reset();
    m_environment.reset();
}

BackendServices DownloadTestDialogBackendTest::services()
{
    BackendServices services;
    services.settings = m_settings.get();
    services.clock = m_clock.get();
    // Answers from the event loop and not inside the call, so startTest() returns first and tests
    // can look at the state while the answer is pending.
    services.requestDownloadServers = [this](QObject* context, std::function<void(bool)> done) {
        ++m_serverRequests;
        // With context as the timer's receiver, the answer is dropped if that object is destroyed
        // before the timer fires.
        QTimer::singleShot(0, context, [done = std::move(done), known = m_serversKnown] { done(known); });
    };
    // Region 2 is North America; every other number falls back to Europe's server as region 1. A
    // stored region 3 with nothing measured therefore fetches its decoding video from Europe.
    services.downloadServer = [this](int region) {
        FakeHttpServer& server = region == 2 ? m_northAmerica : m_europe;
        return DownloadTestServer(region == 2 ? 2 : 1, QStringLiteral("Test"), server.url(QString()).toString());
    };
    return services;
}

void DownloadTestDialogBackendTest::makeDialog(bool realDecoding)
{
    DownloadTestDialogBackend::DecodingTestFactory decodingTests;
    if (!realDecoding) {
        decodingTests = [this](const QUrl& serverUrl, QObject* parent) {
            m_decodingServers << serverUrl;
            // The test keeps to the parent the backend passes in, which decides its lifetime;
            // m_decoding merely watches it.
            auto* test = new ScriptedDecodingTest(serverUrl, parent, *m_clock);
            m_decoding = test;
            return test;
        };
    } else {
        decodingTests = [this](const QUrl& serverUrl, QObject* parent) {
            m_decodingServers << serverUrl;
            // Frames a second need real time.
            return new DecodingTest(serverUrl, parent);
        };
    }
    // The region test factory is left empty, so the dialog makes its own DownloadTest objects and
    // these send real requests to the local servers.
    m_dialog = std::make_unique<DownloadTestDialogBackend>(services(), nullptr,
                                                           DownloadTestDialogBackend::RegionTestFactory{},
                                                           std::move(decodingTests));
}

// Works with held replies: the server has to have a file routed by heldFile() and its request
// count cleared before the run.
void DownloadTestDialogBackendTest::finishRegion(FakeHttpServer& server, int elapsedMs)
{
    // The clock may move only once the request has arrived. Moved earlier, the time would pass
    // before the download had begun and the rate would come out wrong.
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(), 1, 10000);
    m_clock->advanceMs(elapsedMs);
    server.releaseHeldReplies();
}

// Needs a dialog made with scripted decoding. On return the decoding test has been started but has
// reported nothing, so the caller decides how the run ends.
void DownloadTestDialogBackendTest::runRegions(int europeMs, int northAmericaMs)
{
    // Requests of an earlier run would make the count two and finishRegion() would wait in vain
    // for one.
    m_europe.clearRequests();
    m_northAmerica.clearRequests();
    m_europe.route("GET", DownloadTest::testFilePath, europeMs < 0 ? HttpReply::withStatus(404) : heldFile());
    m_northAmerica.route("GET", DownloadTest::testFilePath,
                         northAmericaMs < 0 ? HttpReply::withStatus(404) : heldFile());
    // On a second run m_decoding may still point to the last test, so being non-null is not enough
    // to tell that the new one exists. If the old test has been deleted, both pointers are null
    // and the wait goes on until the factory runs.
    const QPointer<ScriptedDecodingTest> before = m_decoding;
    m_dialog->startTest();
    if (europeMs >= 0)
        finishRegion(m_europe, europeMs);
    if (northAmericaMs >= 0)
        finishRegion(m_northAmerica, northAmericaMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_decoding && m_decoding != before, 10000);
    QCOMPARE(m_decoding->starts, 1);
}

// Covers both states of OK: disabled before a first result, and enabled by an earlier full run.
void DownloadTestDialogBackendTest::unreachableServersKeepOk()
{
    makeDialog();
    QSignalSpy ok(m_dialog.get(), &DownloadTestDialogBackend::okButtonEnabledChanged);
    m_serversKnown = false;
    m_dialog->startTest();
    // The answer comes from the event loop, never inside the press.
    QVERIFY(!m_dialog->startButtonEnabled());
    QCOMPARE(m_dialog->currentSpeedText(), QStringLiteral("-"));
    QTRY_VERIFY(m_dialog->startButtonEnabled());
    QCOMPARE(m_dialog->currentSpeedText(), unreachable);
    QCOMPARE(m_europe.requestCount(), 0);
    // Without a server list the run ends before its first region: no download was requested and no
    // decoding test made.
    QVERIFY(!m_decoding);

    // After a full run, an unreachable list leaves OK as it was.
    m_serversKnown = true;
    runRegions(1000, 1000);
    // 60 frames a second are enough for a proposal, and a finished decoding test enables OK.
    emit m_decoding->testReady(60);
    QVERIFY(m_dialog->okButtonEnabled());
    m_serversKnown = false;
    m_dialog->startTest();
    QTRY_VERIFY(m_dialog->startButtonEnabled());
    QCOMPARE(m_dialog->currentSpeedText(), unreachable);
    QVERIFY(m_dialog->okButtonEnabled());
    // One change in total, from the result of the full run. The two unreachable runs did not touch
    // the button, not even to switch it off and on again.
    QCOMPARE(ok.size(), 1);
    // One request for each press on start: unreachable, full run, unreachable.
    QCOMPARE(m_serverRequests, 3);
}

void DownloadTestDialogBackendTest::regionsRunInOrderWithTheirOwnBar()
{
    makeDialog();
    QCOMPARE(m_dialog->currentDownloadRegionText(), QString());
    QCOMPARE(m_dialog->testProgressPercent(), 0);
    // Routed by hand instead of through runRegions(), because the state between the two regions is
    // what this test looks at.
    m_europe.route("GET", DownloadTest::testFilePath, heldFile());
    m_northAmerica.route("GET", DownloadTest::testFilePath, heldFile());
    m_dialog->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_europe.requestCount(), 1, 10000);
    QCOMPARE(m_northAmerica.requestCount(), 0);
    QCOMPARE(m_dialog->currentDownloadRegionText(), QStringLiteral("Europe"));
    QCOMPARE(m_dialog->currentSpeedText(), QStringLiteral("-"));

    // What the running test reports: the bar only ever moves on, within 0 to 100.
    auto* test = m_dialog->findChild<DownloadTest*>();
    QVERIFY(test);
    // The arguments are the region, the rate in kb/s and the percentage. Emitting them on the
    // dialog's own test object takes the same path as a real report.
    emit test->progress(DownloadRegion::Europe, 1, 40);
    QCOMPARE(m_dialog->testProgressPercent(), 40);
    QCOMPARE(m_dialog->currentSpeedText(), QStringLiteral("1 kb/s"));
    QCOMPARE(m_dialog->europeSpeedText(), QStringLiteral("1 kb/s"));
    // A fast line's figure runs to millions: grouped as the rider's language writes numbers,
    // Spanish too, which leaves only four digits together.
    for (const auto& [language, text] : {std::pair{QLocale::English, "2,184,533 kb/s"}, std::pair{QLocale::Spanish, "2.184.533 kb/s"},
                                         std::pair{QLocale::German, "2.184.533 kb/s"}}) {
        // A default-constructed QLocale copies the current default. It is put back before the
        // comparison, since a failing QCOMPARE leaves the function at once and would leave the
        // foreign locale to later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        emit test->progress(DownloadRegion::Europe, 2184533, 40);
        QLocale::setDefault(before);
        QCOMPARE(m_dialog->currentSpeedText(), QString::fromLatin1(text));
    }
    // A rate of 0 shows as "-" and not as "0 kb/s", and 30 percent after 40 leaves the bar at 40.
    emit test->progress(DownloadRegion::Europe, 0, 30);
    QCOMPARE(m_dialog->testProgressPercent(), 40);
    QCOMPARE(m_dialog->currentSpeedText(), QStringLiteral("-"));
    emit test->progress(DownloadRegion::Europe, 5, -5);
    QCOMPARE(m_dialog->testProgressPercent(), 40);
    // A value above the range is cut to 100, while the -5 before it left the bar at 40.
    emit test->progress(DownloadRegion::Europe, 5, 120);
    QCOMPARE(m_dialog->testProgressPercent(), 100);

    // 2048 kilobits in 2 seconds make 1024 kb/s, which replaces the 5 kb/s of the last emitted
    // report.
    m_clock->advanceMs(2000);
    m_europe.releaseHeldReplies();
    QTRY_COMPARE_WITH_TIMEOUT(m_northAmerica.requestCount(), 1, 10000);
    QCOMPARE(m_dialog->europeSpeedText(), QStringLiteral("1024 kb/s"));
    QCOMPARE(m_dialog->currentDownloadRegionText(), QStringLiteral("North America"));
    // A new region's bar starts again.
    QCOMPARE(m_dialog->testProgressPercent(), 0);
    QCOMPARE(m_dialog->currentSpeedText(), QStringLiteral("-"));
    QCOMPARE(m_dialog->northAmericaSpeedText(), QStringLiteral("-"));
    // Decoding has to wait for both regions, since the proposal decides which server its video
    // comes from.
    QVERIFY(!m_decoding);

    finishRegion(m_northAmerica, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(m_decoding, 10000);
    QCOMPARE(m_dialog->northAmericaSpeedText(), QStringLiteral("2048 kb/s"));
    QCOMPARE(m_dialog->testProgressPercent(), 100);
    QCOMPARE(m_dialog->bestDownloadRegionText(), QStringLiteral("<b>North America @ 2048 kb/s</b>"));
    // The finished tests are gone.
    QTRY_VERIFY(!m_dialog->findChild<DownloadTest*>());
    // The decoding video comes from the proposed region's server.
    QCOMPARE(m_decodingServers, QList<QUrl>{m_northAmerica.url(QString())});
}

// Times are in milliseconds for the same 2048 kilobit file, so the shorter time is the faster
// region; -1 makes that server answer 404.
void DownloadTestDialogBackendTest::proposedRegion_data()
{
    QTest::addColumn<int>("europeMs");
    QTest::addColumn<int>("northAmericaMs");
    QTest::addColumn<QString>("best");
    // Both come to 2048 / 2 = 1024 kb/s; on a tie region 1, Europe, stays ahead of region 2.
    QTest::newRow("equal: the lower region number") << 2000 << 2000 << "<b>Europe @ 1024 kb/s</b>";
    QTest::newRow("Europe faster") << 1000 << 2000 << "<b>Europe @ 2048 kb/s</b>";
    QTest::newRow("North America faster") << 2000 << 1000 << "<b>North America @ 2048 kb/s</b>";
    // A failed region does not take part, so North America wins at 1024 kb/s without a rival.
    QTest::newRow("Europe fails") << -1 << 2000 << "<b>North America @ 1024 kb/s</b>";
    QTest::newRow("both fail") << -1 << -1 << notMeasured;
}

void DownloadTestDialogBackendTest::proposedRegion()
{
    QFETCH(int, europeMs);
    QFETCH(int, northAmericaMs);
    QFETCH(QString, best);
    makeDialog();
    runRegions(europeMs, northAmericaMs);
    QCOMPARE(m_dialog->bestDownloadRegionText(), best);
    // A failed region keeps the placeholder; it is not shown as a rate of zero.
    if (europeMs < 0)
        QCOMPARE(m_dialog->europeSpeedText(), QStringLiteral("-"));
}

// The rows sit on both sides of the limits: below 50 gives 720, 50 to 99 gives 1080, and from 100
// on 4K. The HD flag stays set for 4K, so the two flags are not alternatives.
void DownloadTestDialogBackendTest::qualityAtEachBoundary_data()
{
    QTest::addColumn<int>("framesPerSecond");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("fourK");
    QTest::newRow("0: nothing played") << 0 << "720 HD" << false << false;
    QTest::newRow("49") << 49 << "720 HD" << false << false;
    QTest::newRow("50") << 50 << "1080 HD" << true << false;
    QTest::newRow("99") << 99 << "1080 HD" << true << false;
    QTest::newRow("100") << 100 << "4K UHD" << true << true;
}

void DownloadTestDialogBackendTest::qualityAtEachBoundary()
{
    QFETCH(int, framesPerSecond);
    QFETCH(QString, quality);
    QFETCH(bool, hd);
    QFETCH(bool, fourK);
    // The braces stand in parentheses because the preprocessor would otherwise split QCOMPARE's
    // arguments at their commas.
    QCOMPARE(DownloadTestDialogBackend::qualityFor(framesPerSecond),
             (DownloadTestDialogBackend::QualityProposal{quality, hd, fourK}));

    makeDialog();
    runRegions(2000, 2000);
    emit m_decoding->downloadingTestFile();
    QCOMPARE(m_dialog->decodingStatusText(), QStringLiteral("Downloading test file"));
    // The interim figure differs from the final one on purpose: for the row 49 it is 56, already
    // past the limit of 50, yet no quality may be proposed before testReady. The 130 percent
    // passes through uncut, unlike in the region bar.
    emit m_decoding->testBusy(framesPerSecond + 7, 130);
    QCOMPARE(m_dialog->decodingStatusText(), QStringLiteral("Testing"));
    QCOMPARE(m_dialog->decodingSpeedText(), QStringLiteral("%1 frames per second").arg(framesPerSecond + 7));
    QCOMPARE(m_dialog->decodingProgressPercent(), 130);
    QCOMPARE(m_dialog->optimalVideoQualityText(), QStringLiteral("-"));

    emit m_decoding->testReady(framesPerSecond);
    QCOMPARE(m_dialog->decodingStatusText(), QStringLiteral("Ready"));
    QCOMPARE(m_dialog->decodingSpeedText(), QStringLiteral("%1 frames per second").arg(framesPerSecond));
    // The end of the test sets the bar to 100, here down from 130.
    QCOMPARE(m_dialog->decodingProgressPercent(), 100);
    QCOMPARE(m_dialog->optimalVideoQualityText(), quality);
    QVERIFY(m_dialog->okButtonEnabled());
    QVERIFY(m_dialog->startButtonEnabled());

    m_dialog->acceptDialog();
    QCOMPARE(m_settings->isHdVideoEnabled(), hd);
    QCOMPARE(m_settings->is4kVideoEnabled(), fourK);
    // A flag that reads false could also be a missing key. The rows below 50 need this check to
    // show that false was really written.
    QVERIFY(QSettings().contains(QStringLiteral("hdVideoEnabled")));
    QVERIFY(QSettings().contains(QStringLiteral("4kVideoEnabled")));
}

void DownloadTestDialogBackendTest::okStoresTheRegionOnlyWhenMeasured_data()
{
    QTest::addColumn<int>("europeMs");
    QTest::addColumn<int>("northAmericaMs");
    QTest::addColumn<int>("storedRegion");
    QTest::newRow("North America measured faster") << 2000 << 1000 << 2;
    QTest::newRow("nothing measured: the stored region stays") << -1 << -1 << 3;
}

// A region other than the two tested ones is stored first, so keeping it can be told apart from
// writing Europe or North America.
void DownloadTestDialogBackendTest::okStoresTheRegionOnlyWhenMeasured()
{
    QFETCH(int, europeMs);
    QFETCH(int, northAmericaMs);
    QFETCH(int, storedRegion);
    m_settings->setDownloadRegion(DownloadRegion::AustraliaNewZealand);
    makeDialog();
    runRegions(europeMs, northAmericaMs);
    // 120 frames a second propose 4K, so the quality is stored in both rows, even where no region
    // was measured.
    emit m_decoding->testReady(120);
    QSignalSpy applied(m_dialog.get(), &DownloadTestDialogBackend::settingsApplied);
    QSignalSpy close(m_dialog.get(), &DownloadTestDialogBackend::shouldClose);
    // Both signals write to one list, which shows their order; two separate spies would show only
    // their counts.
    QStringList order;
    connect(m_dialog.get(), &DownloadTestDialogBackend::settingsApplied, this, [&order] { order << "applied"; });
    connect(m_dialog.get(), &DownloadTestDialogBackend::shouldClose, this, [&order] { order << "close"; });
    m_dialog->acceptDialog();
    QCOMPARE(order, (QStringList{"applied", "close"}));
    QCOMPARE(int(m_settings->downloadRegion()), storedRegion);
    QVERIFY(m_settings->is4kVideoEnabled());
}

// Cancels in mid-run, with Europe's download still waiting for its reply.
void DownloadTestDialogBackendTest::cancelStoresNothing()
{
    makeDialog();
    m_europe.route("GET", DownloadTest::testFilePath, heldFile());
    m_dialog->startTest();
    QTRY_COMPARE_WITH_TIMEOUT(m_europe.requestCount(), 1, 10000);
    QSignalSpy close(m_dialog.get(), &DownloadTestDialogBackend::shouldClose);
    QSignalSpy applied(m_dialog.get(), &DownloadTestDialogBackend::settingsApplied);
    m_dialog->cancelDialog();
    QCOMPARE(close.size(), 1);
    QVERIFY(applied.isEmpty());
    // The running test ends with the dialog that owns it.
    m_dialog.reset();
    m_europe.releaseHeldReplies();
    // Gives the event loop 50 ms to deliver anything the late reply might still set off before the
    // store is examined.
    QTest::qWait(50);
    for (const char* key : {"downloadRegion", "hdVideoEnabled", "4kVideoEnabled"})
        QVERIFY2(!QSettings().contains(QLatin1String(key)), key);
}

void DownloadTestDialogBackendTest::decodingFailureEnablesStartOnly()
{
    makeDialog();
    runRegions(1000, 2000);
    QVERIFY(!m_dialog->startButtonEnabled());
    // The message is shown as it was sent. Both regions were measured, yet OK stays off because
    // there is no quality to store.
    emit m_decoding->testFailed(QStringLiteral("Unable to download test file"));
    QCOMPARE(m_dialog->decodingStatusText(), QStringLiteral("Unable to download test file"));
    QVERIFY(m_dialog->startButtonEnabled());
    QVERIFY(!m_dialog->okButtonEnabled());
    QCOMPARE(m_dialog->optimalVideoQualityText(), QStringLiteral("-"));
}

void DownloadTestDialogBackendTest::secondRunDisablesOkUntilItsResult()
{
    makeDialog();
    runRegions(1000, 2000);
    emit m_decoding->testReady(120);
    QVERIFY(m_dialog->okButtonEnabled());
    const QString firstBest = m_dialog->bestDownloadRegionText();

    // Set up by hand, since runRegions() would return only after the moment at which OK has to go
    // off.
    m_europe.clearRequests();
    m_northAmerica.clearRequests();
    m_europe.route("GET", DownloadTest::testFilePath, heldFile());
    m_northAmerica.route("GET", DownloadTest::testFilePath, heldFile());
    m_dialog->startTest();
    // OK stays on while the server list is pending, so that an unreachable list can leave it as it
    // was. It goes off once the regions are under way.
    QVERIFY(m_dialog->okButtonEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(m_europe.requestCount(), 1, 10000);
    QVERIFY(!m_dialog->okButtonEnabled());
    QVERIFY(!m_dialog->startButtonEnabled());
    // The last run's texts stay until the new one replaces them.
    QCOMPARE(m_dialog->bestDownloadRegionText(), firstBest);
    QCOMPARE(m_dialog->optimalVideoQualityText(), QStringLiteral("4K UHD"));

    const QPointer<ScriptedDecodingTest> first = m_decoding;
    // Europe now takes 4 seconds, 2048 / 4 = 512 kb/s, and North America 1 second, 2048 kb/s. The
    // proposal changes from Europe to North America, so a text left from the first run would be
    // noticed.
    m_clock->advanceMs(4000);
    m_europe.releaseHeldReplies();
    finishRegion(m_northAmerica, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(m_decoding != first, 10000);
    QCOMPARE(m_dialog->bestDownloadRegionText(), QStringLiteral("<b>North America @ 2048 kb/s</b>"));
    QVERIFY(!m_dialog->okButtonEnabled());
    // 55 gives 1080 after the first run's 4K, so the new text can't be the old one.
    emit m_decoding->testReady(55);
    QVERIFY(m_dialog->okButtonEnabled());
    QCOMPARE(m_dialog->optimalVideoQualityText(), QStringLiteral("1080 HD"));
}

void DownloadTestDialogBackendTest::realDecodingOfAMadeVideo()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("decodingtest.mp4"));
    QVERIFY(velorin::test::makeTestVideo(path, velorin::test::h264TestVideoArguments()));
    QFile video(path);
    QVERIFY(video.open(QIODevice::ReadOnly));
    m_europe.route("GET", DecodingTest::testVideoPath, HttpReply::file(video.readAll(), "video/mp4"));
    makeDialog(true);
    // Both regions are refused at once, so no reply is held and the manual clock needs no moving.
    m_europe.route("GET", DownloadTest::testFilePath, HttpReply::withStatus(404));
    m_northAmerica.route("GET", DownloadTest::testFilePath, HttpReply::withStatus(404));
    m_dialog->startTest();
    // startTest() switches the start button off before it returns, so this waits for the end of
    // the run and can't succeed on the state before it.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->startButtonEnabled(), decodingTimeoutMs);
    QVERIFY2(m_dialog->okButtonEnabled(), qPrintable(m_dialog->decodingStatusText()));
    QCOMPARE(m_dialog->decodingStatusText(), QStringLiteral("Ready"));
    QCOMPARE(m_dialog->decodingProgressPercent(), 100);
    // The figure depends on the machine, so only its form is checked and that some quality was
    // proposed.
    QVERIFY(m_dialog->decodingSpeedText().endsWith(QLatin1String(" frames per second")));
    QVERIFY(m_dialog->optimalVideoQualityText() != QStringLiteral("-"));
    // Nothing measured: the stored region's server, here the fallback to Europe's.
    QCOMPARE(m_europe.requests("GET", DecodingTest::testVideoPath).size(), 1);
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included below.
QTEST_MAIN(DownloadTestDialogBackendTest)
#include "tst_downloadtestdialogbackend.moc"

/*
 * Runs the feed updater against a fake HTTP server and a manual clock, so outcomes, boxes, log
 * lines and request counts can be compared without the internet or long waits. init() builds the
 * server and the network manager and installs a responder that answers each opened box and records
 * it in m_boxes. A test routes a reply, starts a check and then reads the spies, the recorded
 * boxes and the server's request list. Notices are queued, so box counts mean something only after
 * settle(). cleanup() looks at the requests before it takes the objects down.
 */
#include "core/buildversion.h"
#include "core/feedautoupdater.h"
#include "core/messagedialogs.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::util::AutoUpdater;
using velorin::util::FeedAutoUpdater;
using Outcome = velorin::util::FeedAutoUpdater::Outcome;

namespace {

// This platform's feed.
const QString releasePath = QString::fromLatin1(velorin::network::updateFeedPath);
// Must stay below releasePath: namespace-scope objects in one file are initialised in the order
// they are written. The replace changes each ".xml" in the path, while the updater changes the
// last one, so both agree as long as the path holds a single ".xml".
const QString betaPath = QString(releasePath).replace(QStringLiteral(".xml"), QStringLiteral("-beta.xml"));
const QString util = QStringLiteral("velorinox.util");

// The version goes into the title, the enclosure address and sparkle:version. It is pasted in
// unescaped, so it must not hold characters that are special in XML. The ".invalid" host cannot
// resolve, so nothing can be fetched from the enclosure.
QByteArray feedOffering(const QByteArray& version)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Velorinox</title><item><title>Velorinox "
           + version + "</title><enclosure url=\"https://downloads.invalid/Velorinox-" + version
           + ".exe\" sparkle:version=\"" + version + "\" length=\"1024\" type=\"application/octet-stream\"/>"
           "</item></channel></rss>\n";
}

HttpReply feedReply(const QByteArray& version)
{
    return HttpReply::text(feedOffering(version), "application/rss+xml");
}

// Lets the queued notice open its box (the responder closes it at once).
void settle()
{
    // Several passes, so that work queued or made ready during one pass can still run in the next.
    // This does not wait: an empty m_boxes afterwards means that nothing was pending, not that
    // nothing can arrive later.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// What the tests need of an opened box, copied out by the responder so it can be read after the
// box has closed.
struct Box {
    velorin::ui::Icon icon;
    QString title;
    QString text;
};

} // namespace

// QTest calls init() and cleanup() around each test function and each data row. Every test keeps
// its updater in a local variable, so the updater is gone before cleanup() resets the network
// manager and the server.
class FeedAutoUpdaterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void feedUrl_data();
    void feedUrl();
    void choosesTheFeedByAccessLevel_data();
    void choosesTheFeedByAccessLevel();
    void choosesTheFeedOncePerRun();
    void checksAgainEveryFiveHours();
    void tellsTheOutcome_data();
    void tellsTheOutcome();
    void givesUpOnAHangingFeedAfterTenSeconds();
    void noticeWaitsForTheEndOfTheRide();
    void riderAskingDuringASilentCheckHearsItsOutcome();
    void destroyedWhileReadingTheFeed();

private:
    // The installed version is fixed at 3.2.0.1456, and the data rows are written around it: a
    // feed with 3.2.0.1457 is newer, one with 3.2.0.1456 is not. No beta predicate is set here.
    std::unique_ptr<FeedAutoUpdater> makeUpdater(const QString& path = releasePath)
    {
        return std::make_unique<FeedAutoUpdater>(m_server->url(path), *m_network,
                                                 BuildVersion(QStringLiteral("3.2.0.1456"), {}), m_clock);
    }
    // Runs one check to its end; the box it brings, if any, has been answered.
    Outcome check(AutoUpdater& updater, bool riderAsked)
    {
        // createAutoUpdater() hands out the AutoUpdater interface, while the spy needs the signal
        // of FeedAutoUpdater.
        auto* feedUpdater = qobject_cast<FeedAutoUpdater*>(&updater);
        // The spy has to exist before the check starts, because it records just the signals sent
        // after its construction.
        QSignalSpy finished(feedUpdater, &FeedAutoUpdater::checkFinished);
        riderAsked ? updater.checkForUpdates() : updater.checkForUpdatesInBackground();
        // After five seconds without a signal the caller gets -1, instead of a read of
        // finished.at(0) on an empty spy.
        if (!finished.wait(5000))
            return Outcome(-1);
        settle();
        return finished.at(0).at(0).value<Outcome>();
    }

    // init() does not replace the clock, so its time carries on from test to test. Tests therefore
    // move it by relative steps and do not rely on a starting time.
    ManualClock m_clock;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<NetworkAccessManager> m_network;
    // In the order of opening, so at(0) is the first box of the current test or data row.
    QList<Box> m_boxes;
};

void FeedAutoUpdaterTest::init()
{
    m_server = std::make_unique<FakeHttpServer>();
    // A failure here makes QTest skip the test function, so no test runs without a listening
    // server.
    QVERIFY(m_server->listen());
    // Shares m_clock with the updaters, so one advance() moves the time for both.
    m_network = std::make_unique<NetworkAccessManager>(nullptr, m_clock);
    m_boxes.clear();
    // Answering Ok at once keeps an opened box from waiting for a person. The lambda holds this,
    // which is why cleanup() takes it out again.
    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes.append({box.icon, box.title, box.text});
        return int(QMessageBox::Ok);
    });
}

void FeedAutoUpdaterTest::cleanup()
{
    // The updater reads the feed and nothing else: no download, no page, no installer.
    const auto requests = m_server->requests();
    for (const auto& request : requests) {
        QCOMPARE(request.method, QByteArray("GET"));
        QVERIFY2(request.path == releasePath || request.path == betaPath, qPrintable(request.path));
    }
    // The responder refers to this object and must not stay installed after the test.
    MessageDialogs::setResponder({});
    // The client side goes first, so a reply that is still open ends while its server exists.
    m_network.reset();
    m_server.reset();
}

void FeedAutoUpdaterTest::feedUrl_data()
{
    QTest::addColumn<int>("beta");   // -1: no predicate
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("logLine");

    const QString feed = QStringLiteral("https://downloads.invalid/download/appcast-win-qt6.xml");
    const QString betaFeed = QStringLiteral("https://downloads.invalid/download/appcast-win-qt6-beta.xml");
    QTest::newRow("no predicate") << -1 << feed << feed << "auto updater: release feed \"" + feed + "\"";
    QTest::newRow("rider") << 0 << feed << feed << "auto updater: release feed \"" + feed + "\"";
    QTest::newRow("tester") << 1 << feed << betaFeed
                            << "auto updater: TEST-build feed (admin / tester) \"" + betaFeed + "\"";
    // Here and below the log text is just the start of the line, as contains() looks for a part.
    // The ".xml" in the folder name stays and the last one gets "-beta" before it.
    QTest::newRow("last .xml only") << 1 << "https://h.invalid/a.xml/feed.xml" << "https://h.invalid/a.xml/feed-beta.xml"
                                    << "auto updater: TEST-build feed";
    // With nothing to replace, a tester reads the address as given, and the log still calls it the
    // TEST-build feed.
    QTest::newRow("no .xml") << 1 << "https://h.invalid/feed.rss" << "https://h.invalid/feed.rss"
                             << "auto updater: TEST-build feed";
    // The suffix needs something in front of it: a ".xml" at position 0 is left unchanged.
    QTest::newRow(".xml at the start") << 1 << ".xml" << ".xml" << "auto updater: TEST-build feed";
    // The search is case-sensitive, so "feed.XML" counts as having no ".xml" and stays as it is.
    QTest::newRow("case counts") << 1 << "https://h.invalid/feed.XML" << "https://h.invalid/feed.XML"
                                 << "auto updater: TEST-build feed";
}

void FeedAutoUpdaterTest::feedUrl()
{
    QFETCH(int, beta);
    QFETCH(QString, release);
    QFETCH(QString, chosen);
    QFETCH(QString, logLine);

    auto updater = makeUpdater();
    // Counts the predicate calls: one feedUrl() call must ask exactly once.
    int asked = 0;
    // A row with -1 leaves the predicate unset, and the updater must then fall back to the release
    // feed.
    if (beta >= 0)
        updater->setBetaPredicate([beta, &asked] {
            ++asked;
            return beta == 1;
        });
    LogCapture log;
    QCOMPARE(updater->feedUrl(release), chosen);
    QVERIFY(log.contains(QtInfoMsg, util, logLine));
    QCOMPARE(asked, beta >= 0 ? 1 : 0);
}

// Levels 0 and 1 lead to the beta feed, 2 and 999 to the release feed. The updater gets the
// release address in all rows and derives the beta one itself.
void FeedAutoUpdaterTest::choosesTheFeedByAccessLevel_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<QString>("path");

    QTest::newRow("administrator") << 0 << betaPath;
    QTest::newRow("tester") << 1 << betaPath;
    QTest::newRow("rider") << 2 << releasePath;
    QTest::newRow("nobody signed in") << 999 << releasePath;
}

void FeedAutoUpdaterTest::choosesTheFeedByAccessLevel()
{
    QFETCH(int, accessLevel);
    QFETCH(QString, path);

    // Both feeds answer, so a wrong choice shows up as a wrong request path and not as a missing
    // feed. createAutoUpdater() is given no version here, so the feeds offer a low 1.0 and the
    // check is expected to end as UpToDate.
    m_server->route("GET", releasePath, feedReply("1.0"));
    m_server->route("GET", betaPath, feedReply("1.0"));
    const std::unique_ptr<AutoUpdater> updater
        = velorin::util::createAutoUpdater(m_server->url(releasePath), *m_network, [accessLevel] { return accessLevel; },
                                           m_clock);
    // Without a parent the unique_ptr is the sole owner; a QObject parent would delete the updater
    // as well.
    QCOMPARE(updater->parent(), nullptr);
    QCOMPARE(check(*updater, false), Outcome::UpToDate);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_server->requests().at(0).path, path);
    QVERIFY(m_boxes.isEmpty());
}

// The feed is chosen at the first check and kept: a changed access level has no effect on later
// checks of the same updater.
void FeedAutoUpdaterTest::choosesTheFeedOncePerRun()
{
    m_server->route("GET", releasePath, feedReply("1.0"));
    m_server->route("GET", betaPath, feedReply("1.0"));
    int accessLevel = 2;
    // The level is captured by reference, so an updater that asked again would see the change made
    // below.
    const std::unique_ptr<AutoUpdater> updater = velorin::util::createAutoUpdater(
        m_server->url(releasePath), *m_network, [&accessLevel] { return accessLevel; }, m_clock);
    LogCapture log;

    QCOMPARE(check(*updater, false), Outcome::UpToDate);
    // A tester signing in later does not move this run to the beta feed.
    accessLevel = 1;
    QCOMPARE(check(*updater, true), Outcome::UpToDate);

    QCOMPARE(m_server->requests("GET", releasePath).size(), 2);
    QCOMPARE(m_server->requests("GET", betaPath).size(), 0);
    // Two checks but one line, because the line belongs to the choice of the feed and not to the
    // check.
    QCOMPARE(log.count(QtInfoMsg, util, "auto updater: release feed"), 1);
    QCOMPARE(log.count(QtInfoMsg, util, "TEST-build feed"), 0);
    // Only the silent check writes this line; the one the rider asks for does not.
    QCOMPARE(log.count(QtDebugMsg, util, "auto updater: Checking for new version in background"), 1);
    // One automatic check, not one per configuration.
    int automatic = 0;
    // Each repeating five-hour timer adds 1 to the sum, and any other timer adds 0.
    for (const auto& timer : m_clock.runningTimers())
        automatic += timer.interval == std::chrono::hours(5) && !timer.singleShot;
    QCOMPARE(automatic, 1);
    // The rider's own check answers even when there is nothing new.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).title, QStringLiteral("No update available"));
}

void FeedAutoUpdaterTest::checksAgainEveryFiveHours()
{
    m_server->route("GET", releasePath, feedReply("3.3.0.0"));
    auto updater = makeUpdater();
    QCOMPARE(check(*updater, false), Outcome::NewerRelease);
    QCOMPARE(m_boxes.size(), 1);

    // The spy inside check() is gone by now, so the checks started by the timer need one of their
    // own.
    QSignalSpy finished(updater.get(), &FeedAutoUpdater::checkFinished);
    // At 4:59:59 the timer must not have fired; the one second added below completes the five
    // hours.
    m_clock.advance(std::chrono::hours(5) - std::chrono::seconds(1));
    settle();
    QCOMPARE(m_server->requestCount(), 1);
    m_clock.advance(std::chrono::seconds(1));
    // The clock is manual but the HTTP exchange is real, so the event loop has to run until the
    // reply is read.
    QVERIFY(finished.wait(5000));
    settle();
    QCOMPARE(m_server->requestCount(), 2);
    // A silent check tells of a release once a run, not every five hours.
    QCOMPARE(m_boxes.size(), 1);

    m_server->route("GET", releasePath, feedReply("3.4.0.0"));
    m_clock.advance(std::chrono::hours(5));
    QVERIFY(finished.wait(5000));
    settle();
    QCOMPARE(m_server->requestCount(), 3);
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(m_boxes.at(1).text.contains(QStringLiteral("3.4.0.0")));

    // The rider asking is always answered.
    QCOMPARE(check(*updater, true), Outcome::NewerRelease);
    QCOMPARE(m_boxes.size(), 3);
}

// Most situations come as a silent and an asked row. A silent check opens a box just for a newer
// release; an asked one opens a box for whatever the outcome is.
void FeedAutoUpdaterTest::tellsTheOutcome_data()
{
    QTest::addColumn<HttpReply>("reply");
    QTest::addColumn<bool>("riderAsked");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("title");   // empty: no box
    QTest::addColumn<QString>("logLine");

    const QString available = QStringLiteral("Update available");
    const QString upToDate = QStringLiteral("No update available");
    const QString failed = QStringLiteral("Update check failed");
    const QString found = QStringLiteral("Updates found");
    const QString none = QStringLiteral("no updates found");
    const QString error = QStringLiteral("Updater error");

    // A well-formed feed with a newer version, blown up by an XML comment as long as the limit
    // itself. The rest of the feed takes it over the limit, so size is the one reason for the
    // Failed outcome.
    QByteArray large = feedOffering("9.0");
    large.insert(large.indexOf("<channel>"), "<!--" + QByteArray(FeedAutoUpdater::maximumFeedBytes, 'x') + "-->");

    QTest::newRow("newer, silent") << feedReply("3.2.0.1457") << false << Outcome::NewerRelease << available << found;
    // Parts compare as numbers: 10 is more than 2, so 3.10 is newer than 3.2.0.1456, although as
    // text it would sort before it.
    QTest::newRow("newer, asked") << feedReply("3.10") << true << Outcome::NewerRelease << available << found;
    QTest::newRow("same, silent") << feedReply("3.2.0.1456") << false << Outcome::UpToDate << QString() << none;
    QTest::newRow("same, asked") << feedReply("3.2.0.1456") << true << Outcome::UpToDate << upToDate << none;
    // The second part decides, 1 against 2, so the large last part does not matter.
    QTest::newRow("older, silent") << feedReply("3.1.9.9999") << false << Outcome::UpToDate << QString() << none;
    // A version may have fewer than four parts; a bare "2" is still read and is older.
    QTest::newRow("older, asked") << feedReply("2") << true << Outcome::UpToDate << upToDate << none;
    QTest::newRow("garbage, silent") << HttpReply::text("\x01\x02<<garbage") << false << Outcome::Failed << QString()
                                     << error;
    QTest::newRow("garbage, asked") << HttpReply::text("<rss><channel>") << true << Outcome::Failed << failed << error;
    // A version that is not purely numeric is a failure, even though its leading 9 would be newer.
    QTest::newRow("bad version, silent") << feedReply("9.0-beta") << false << Outcome::Failed << QString() << error;
    QTest::newRow("bad version, asked") << feedReply("v9") << true << Outcome::Failed << failed << error;
    // No feed for this platform's builds (yet): said calmly, never as a failure.
    QTest::newRow("no feed, asked") << HttpReply::withStatus(404, feedOffering("9.0")) << true << Outcome::NoFeed
                                    << upToDate << none;
    // The asked row above carries a feed for 9.0 in its 404 reply. The status decides, so that
    // body must not be taken as an offer.
    QTest::newRow("no feed, silent") << HttpReply::withStatus(404) << false << Outcome::NoFeed << QString() << none;
    // Unlike a 404, a 500 counts as a failure.
    QTest::newRow("server error") << HttpReply::withStatus(500) << false << Outcome::Failed << QString() << error;
    QTest::newRow("larger than 1 MiB") << HttpReply::text(large) << true << Outcome::Failed << failed << error;
    HttpReply dropped;
    dropped.drop = true;
    QTest::newRow("dropped") << dropped << true << Outcome::Failed << failed << error;
}

void FeedAutoUpdaterTest::tellsTheOutcome()
{
    QFETCH(HttpReply, reply);
    QFETCH(bool, riderAsked);
    QFETCH(Outcome, outcome);
    QFETCH(QString, title);
    QFETCH(QString, logLine);

    m_server->route("GET", releasePath, reply);
    auto updater = makeUpdater();
    // The updater only tells about a release, so it must not ask the application to close,
    // whatever the outcome.
    QSignalSpy shutdown(updater.get(), &AutoUpdater::shutdownRequested);
    LogCapture log;

    QCOMPARE(check(*updater, riderAsked), outcome);
    QCOMPARE(log.count(QtDebugMsg, util, logLine), 1);
    // The network layer itself sends a request again once when a connection drops.
    if (!reply.drop)
        QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(shutdown.count(), 0);
    // Returns here because the checks below read m_boxes.at(0), which needs at least one box.
    if (title.isEmpty()) {
        QCOMPARE(m_boxes.size(), 0);
        return;
    }
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).title, title);
    // The box names the installed version and the download page, where the rider fetches the
    // release.
    if (outcome == Outcome::NewerRelease) {
        QCOMPARE(m_boxes.at(0).icon, velorin::ui::Icon::Information);
        QVERIFY(m_boxes.at(0).text.contains(QStringLiteral("3.2.0.1456")));
        QVERIFY(m_boxes.at(0).text.contains(velorin::network::downloadPageUrl().toString()));
    }
    if (outcome == Outcome::Failed)
        QCOMPARE(m_boxes.at(0).icon, velorin::ui::Icon::Warning);
    // A missing feed shares its title with UpToDate, but its box also gives the installed version
    // and the download page.
    if (outcome == Outcome::NoFeed) {
        QCOMPARE(m_boxes.at(0).icon, velorin::ui::Icon::Information);
        QVERIFY(m_boxes.at(0).text.contains(QStringLiteral("3.2.0.1456")));
        QVERIFY(m_boxes.at(0).text.contains(velorin::network::downloadPageUrl().toString()));
    }
    // Only a real failure is a warning in the log.
    QCOMPARE(log.count(QtWarningMsg, util, QStringLiteral("update check failed")), outcome == Outcome::Failed ? 1 : 0);
}

void FeedAutoUpdaterTest::givesUpOnAHangingFeedAfterTenSeconds()
{
    HttpReply hanging;
    // The server takes the request and leaves it unanswered, so the timeout has to end the check.
    hanging.hang = true;
    m_server->route("GET", releasePath, hanging);
    auto updater = makeUpdater();
    QSignalSpy finished(updater.get(), &FeedAutoUpdater::checkFinished);
    LogCapture log;

    updater->checkForUpdates();
    // The clock moves only once the request has arrived, so the timeout is tried on a request that
    // is under way.
    QTRY_COMPARE(m_server->requestCount(), 1);
    // With a limit of 10000 ms this stops at 9900 ms, where the check must still be running. The
    // next 100 ms reach the limit exactly.
    m_clock.advanceMs(FeedAutoUpdater::feedTimeoutMs - 100);
    settle();
    QCOMPARE(finished.count(), 0);
    QVERIFY(m_boxes.isEmpty());

    m_clock.advanceMs(100);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), Outcome::Failed);
    settle();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).title, QStringLiteral("Update check failed"));
    QVERIFY(log.contains(QtWarningMsg, util, "no answer within 10000 ms"));
}

void FeedAutoUpdaterTest::noticeWaitsForTheEndOfTheRide()
{
    m_server->route("GET", releasePath, feedReply("4.0"));
    auto updater = makeUpdater();
    QSignalSpy shutdown(updater.get(), &AutoUpdater::shutdownRequested);

    // A ride holds back the notice, not the check: both checks below finish with their outcome,
    // and even the one the rider asked for opens no box.
    updater->setRideInProgress(true);
    QCOMPARE(check(*updater, false), Outcome::NewerRelease);
    QCOMPARE(check(*updater, true), Outcome::NewerRelease);
    settle();
    QVERIFY(m_boxes.isEmpty());

    updater->setRideInProgress(false);
    settle();
    // The two notices of the ride make one box after it.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).title, QStringLiteral("Update available"));
    // The feed says 4.0, but the box shows the version filled up to four parts.
    QVERIFY(m_boxes.at(0).text.contains(QStringLiteral("4.0.0.0")));

    // A second ride that ends without a new check must not bring the same notice again.
    updater->setRideInProgress(true);
    updater->setRideInProgress(false);
    settle();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(shutdown.count(), 0);
}

void FeedAutoUpdaterTest::riderAskingDuringASilentCheckHearsItsOutcome()
{
    // The feed offers the installed version, for which a silent check opens no box. The box at the
    // end can therefore come only from the rider's question.
    HttpReply held = feedReply("3.2.0.1456");
    held.held = true;
    m_server->route("GET", releasePath, held);
    auto updater = makeUpdater();
    QSignalSpy finished(updater.get(), &FeedAutoUpdater::checkFinished);

    updater->checkForUpdatesInBackground();
    QTRY_COMPARE(m_server->requestCount(), 1);
    // Joins the running check instead of starting another: one request, one checkFinished and one
    // box in the end.
    updater->checkForUpdates();
    m_server->releaseHeldReplies();
    QVERIFY(finished.wait(5000));
    settle();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.at(0).title, QStringLiteral("No update available"));
}

void FeedAutoUpdaterTest::destroyedWhileReadingTheFeed()
{
    // A newer release and a rider who asked: a check that outlived its updater would open a box.
    HttpReply held = feedReply("9.0");
    held.held = true;
    m_server->route("GET", releasePath, held);
    auto updater = makeUpdater();
    updater->checkForUpdates();
    QTRY_COMPARE(m_server->requestCount(), 1);
    // Destroys the updater while its request is still open; the late reply must then have no
    // effect.
    updater.reset();
    m_server->releaseHeldReplies();
    settle();
    // Six hours go past the five-hour interval, so a timer left behind would show up as a second
    // request.
    m_clock.advance(std::chrono::hours(6));
    settle();
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(m_server->requestCount(), 1);
}

// Message boxes need a GUI application object, which the guiless main does not create.
QTEST_MAIN(FeedAutoUpdaterTest)
#include "tst_feedautoupdater.moc"

/*
 * Drives PreDownloadManager against a local HTTP service, a clock moved by hand and, except in one
 * test, fake download jobs, all held by a PreDownloadManagerRig. A typical test adds rides to the
 * ride list, lets the manager receive a list of rows from the service, puts segment files on the
 * disk and then calls the manager. Results are read from its signals, from the requests that
 * reached the service, from the folders and from the captured log. Time passes for the manager
 * only when a test advances the clock, so calls that wait for downloads to end need a running
 * ticker. The order of setup matters: routes have to be in place before the call that sends the
 * request.
 */
#include "core/networkaccessmanager.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/predownloadmanagerrig.h"
#include "tests/video/segmentfixtures.h"
#include "video/predownloadjob.h"

#include <QTimer>

using velorin::model::PreDownload;
using velorin::test::FakePreDownloadJob;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::PreDownloadManagerRig;
using velorin::video::PreDownloadLookup;
using velorin::video::PreDownloadManager;

namespace {

// The log checks look for messages under this category, so a message logged under another one is
// not counted.
const QString utilCategory = QStringLiteral("velorinox.util");
// Equals one segment of a download: a video of 4 * mebibyte + 1 bytes needs five segments.
constexpr qint64 mebibyte = 1048576;

// Signals carry the ride wrapped in a QVariant as their first argument; this takes it out and
// reduces it to its id for comparing.
int rideIdOf(const QVariant& value)
{
    return value.value<RealLifeVideo>().id();
}

} // namespace

class PreDownloadManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The registry at the service.
    void fetchesTheListAfterSignIn();
    void aTokenRefreshLeavesTheDownloadsAlone_data();
    void aTokenRefreshLeavesTheDownloadsAlone();
    void aSignOutEndsTheRidersDownloadsAndList_data();
    void aSignOutEndsTheRidersDownloadsAndList();
    void failedListRepliesKeepTheRows_data();
    void failedListRepliesKeepTheRows();
    void retriesTheListAtMostThreeTimes();
    void aFailureWhileARetryWaitsSchedulesNoOther();
    void countsDownloadsAgainstTheLimit();
    void answersLookupsForThisComputer();
    void addsAndRemovesRowsAtTheService();
    void aRowWithoutAnIdOfItsOwnIsNotRemovedByIt_data();
    void aRowWithoutAnIdOfItsOwnIsNotRemovedByIt();
    void stopsADownloadTheServiceRefusedToRegister_data();
    void stopsADownloadTheServiceRefusedToRegister();

    // Downloads.
    void downloadsOneRideAtATime();
    void aPausedDownloadHoldsTheQueue();
    void escapesRideNamesInTheHtmlList();
    void reportsTheTimeLeft_data();
    void reportsTheTimeLeft();
    void fetchesFewerSegmentsDuringARide();
    void resumesFromTheFirstMissingSegment_data();
    void resumesFromTheFirstMissingSegment();
    void startsAfreshWhatCannotBeContinued();
    void keepsAFolderOfAnotherAccountOrComplete_data();
    void keepsAFolderOfAnotherAccountOrComplete();
    void countsSegmentsOfAVideo_data();
    void countsSegmentsOfAVideo();
    void abortsOneDownloadOrAll();
    void givesUpWaitingForAbortsAfterFiveSeconds();
    void removesADownloadAtTheRidersRequest_data();
    void removesADownloadAtTheRidersRequest();
    void keepsAFolderWhoseRemovalIsAnsweredAfterASwitch();
    void aRemovalKeepsAFolderAnotherAccountOwns_data();
    void aRemovalKeepsAFolderAnotherAccountOwns();
    void removesByRuleNothingOfThePreviousRider();
    void removesDownloadsTheRideListNoLongerOffers();
    void removesUnfinishedDownloads();
    void listsAtMostThreeUnfinishedDownloads();
    void refusesToStartWhileTheFolderMoves();
    void downloadsWithARealPreDownloader();

private:
    // Asks for the removal of the ride's row (its download id is the ride's times 100) and
    // holds the service's agreement back; true once the request has arrived.
    bool removeWithTheAnswerHeld(const RealLifeVideo& ride);

    // The service, clock, folders, ride list, jobs and manager of one test. It is made anew for
    // every data row, so rows and files of one row are not seen by the next.
    std::unique_ptr<PreDownloadManagerRig> m_rig;
    // Has to outlive m_rig, so that messages from building and taking down the rig are captured
    // too.
    std::unique_ptr<LogCapture> m_log;
};

// The log capture comes first, because the rig may already log while it is being built.
void PreDownloadManagerTest::init()
{
    m_log = std::make_unique<LogCapture>();
    m_rig = std::make_unique<PreDownloadManagerRig>();
    QVERIFY(m_rig->isValid());
}

// Takes the two down in the reverse order of init, the rig while its messages are still being
// captured.
void PreDownloadManagerTest::cleanup()
{
    m_rig.reset();
    m_log.reset();
}

// The held route is set before the manager is called, otherwise the request could be answered at
// once. Ride 1 gives the path /api/download/100/delete. The count must be exactly 1, so a test can
// use this once per ride. The caller lets the answer go with releaseHeldReplies.
bool PreDownloadManagerTest::removeWithTheAnswerHeld(const RealLifeVideo& ride)
{
    const QString path = QStringLiteral("/api/download/%1/delete").arg(ride.id() * 100);
    HttpReply agreed = HttpReply::json(QByteArray("{}"));
    agreed.held = true;
    m_rig->api.route("POST", path, agreed);
    m_rig->manager->removePreDownloadForRlv(ride);
    return QTest::qWaitFor([&] { return m_rig->api.requests("POST", path).size() == 1; }, 5000);
}

// Follows one sign-in from the end of the running downloads to the received list. The rows include
// a shared one and one of another computer, and all three have to arrive unchanged in the manager
// and in the signal.
void PreDownloadManagerTest::fetchesTheListAfterSignIn()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const std::vector<PreDownload> rows{m_rig->row(1, 10), m_rig->row(2, 20, true),
                                        m_rig->row(3, 30, false, PreDownloadManagerRig::otherComputer)};
    m_rig->serveList(rows);
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    QSignalSpy finished(&manager, &PreDownloadManager::finished);
    manager.startPreDownload(m_rig->addWebRide(7, 70));
    manager.startPreDownload(m_rig->addWebRide(8, 80));
    // Each started download is registered at the service and the list is then asked for again.
    // Both of these lists must be in before the requests are counted, or they would be mistaken
    // for the one the sign-in causes.
    QTRY_COMPARE(changed.size(), 2);
    changed.clear();
    const int requestsBefore = m_rig->listRequests();

    // A sign-in ends every download, waiting for their ends in periods of the clock.
    QTimer ticker;
    // onUserLoggedIn returns only after its wait for the downloads, and the wait is measured on
    // the rig's clock. The timer fires inside that wait and moves the clock by 250 ms per real
    // millisecond; without it the wait would have no time passing.
    connect(&ticker, &QTimer::timeout, this, [this] { m_rig->clock.advanceMs(250); });
    ticker.start(1);
    manager.onUserLoggedIn();
    ticker.stop();
    QCOMPARE(finished.size(), 2);
    QVERIFY(!manager.hasDownloadsInProgress());
    // Real time passes here while the rig's clock stands still, so the list request must not go
    // out yet. It is due 100 ms after the sign-in on that clock, which the next advance supplies.
    QTest::qWait(50);
    QCOMPARE(m_rig->listRequests(), requestsBefore);
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);

    QCOMPARE(m_rig->listRequests(), requestsBefore + 1);
    QVERIFY(manager.isPreDownloadListReceived());
    QCOMPARE(manager.preDownloads(), rows);
    QCOMPARE(changed.first().first().value<std::vector<PreDownload>>(), rows);

    // An empty object is a reply without the list, not an account without downloads.
    m_rig->api.route("GET", PreDownloadManagerRig::listPath, HttpReply::json(QByteArray("{\"downloadedRides\":[]}")));
    QVERIFY(m_rig->receiveList({}));
    QVERIFY(manager.isPreDownloadListReceived());
    QVERIFY(manager.preDownloads().empty());
}

// The same call, onUserLoggedIn, means different things depending on what came before it. With the
// same account and no sign-out it is a token refresh and must not disturb anything; the other two
// rows begin a new sign-in.
void PreDownloadManagerTest::aTokenRefreshLeavesTheDownloadsAlone_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("leftAlone");
    QTest::newRow("the rider's token is refreshed") << "refresh" << true;
    QTest::newRow("another rider signs in") << "switch" << false;
    QTest::newRow("the rider signs out and in again") << "sign-out" << false;
}

// Two downloads and one unanswered removal are in progress when the sign-in arrives. A refresh
// lets all three go on; a new sign-in ends the downloads and makes the removal's late answer count
// for nothing.
void PreDownloadManagerTest::aTokenRefreshLeavesTheDownloadsAlone()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, leftAlone);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo kept = m_rig->addWebRide(1, 10);
    m_rig->serveList({m_rig->row(1, 10)});
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.onUserLoggedIn();
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);
    m_rig->writeSegments(10, {0, 1});
    manager.startPreDownload(m_rig->addWebRide(7, 70));
    manager.startPreDownload(m_rig->addWebRide(8, 80));
    // One list came after the sign-in, and one more follows the registration of each of the two
    // downloads, which makes three.
    QTRY_COMPARE(changed.size(), 3);
    // The rider deletes a download; the service's answer is still on its way.
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    QSignalSpy finished(&manager, &PreDownloadManager::finished);
    QVERIFY(removeWithTheAnswerHeld(kept));

    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [this] { m_rig->clock.advanceMs(250); });
    ticker.start(1);
    // The profile is changed before the manager is told, since the manager compares accounts when
    // onUserLoggedIn runs. In the sign-out row the account stays the same, so the sign-out alone
    // has to make the difference.
    if (meanwhile == QLatin1String("switch"))
        m_rig->setProfile(7, 5);
    if (meanwhile == QLatin1String("sign-out"))
        manager.onUserLoggedOut();
    manager.onUserLoggedIn();
    ticker.stop();
    m_rig->api.releaseHeldReplies();
    // Waits for either outcome, the ignored answer or the carried out removal. A wrong outcome
    // then fails in the checks below, which tell what went wrong, and not in a timeout here.
    QTRY_VERIFY(m_log->contains(QtDebugMsg, utilCategory, "Removal answered for an earlier sign-in ignored")
                || !removed.isEmpty());

    // Ride 7 is the active download and ride 8 waits behind it, so the first is checked for
    // activity and the second only for still having a downloader. The removal goes through and
    // takes the folder of video 10 with it.
    if (leftAlone) {
        QVERIFY(finished.isEmpty());
        QVERIFY(manager.isDownloadActive(m_rig->webRides[7]));
        QVERIFY(manager.downloaderFor(m_rig->webRides[8]));
        QCOMPARE(removed.size(), 1);
        QVERIFY(!QFileInfo::exists(m_rig->folder(10)));
    } else {
        QCOMPARE(finished.size(), 2);
        QVERIFY(!manager.hasDownloadsInProgress());
        QVERIFY(removed.isEmpty());
        // The answer belonged to the earlier sign-in, so the files stay although the service
        // agreed to the removal.
        QVERIFY(QFileInfo::exists(m_rig->folder(10) + "/video.mp4_0.dat"));
    }
}

// The refresh row is the counterpart: the same held lists are released, but there they still
// belong to the signed-in rider and have to be taken over.
void PreDownloadManagerTest::aSignOutEndsTheRidersDownloadsAndList_data()
{
    QTest::addColumn<bool>("signsOut");
    QTest::newRow("the rider signs out") << true;
    QTest::newRow("the rider's token is refreshed") << false;
}

// The list and the downloads are the rider's: a sign-out ends the downloads and forgets the
// list, as another rider's sign-in does, and the list still on its way for them changes nothing.
void PreDownloadManagerTest::aSignOutEndsTheRidersDownloadsAndList()
{
    QFETCH(bool, signsOut);
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->addWebRide(1, 10);
    m_rig->serveList({m_rig->row(1, 10)});
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.onUserLoggedIn();
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);
    QSignalSpy finished(&manager, &PreDownloadManager::finished);
    manager.startPreDownload(m_rig->addWebRide(7, 70));
    QTRY_VERIFY(manager.downloaderFor(m_rig->webRides[7]));
    // Row 7 appears only in this held list, so its presence later tells whether the late list was
    // taken over. Row 1 was received before and tells whether the old list was forgotten.
    HttpReply later = HttpReply::json(PreDownloadManagerRig::listBody({m_rig->row(1, 10), m_rig->row(7, 70)}));
    later.held = true;
    m_rig->api.route("GET", QString::fromLatin1(PreDownloadManagerRig::listPath), later);
    // Asked for by the download's registration and once more here.
    manager.requestCurrentDownloadsFromApi();
    // Both requests must be waiting at the service before the sign-out, otherwise one of them
    // could be sent after it and would not be a reply to an earlier sign-in.
    QTRY_COMPARE(m_rig->api.heldReplyCount(), 2);

    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [this] { m_rig->clock.advanceMs(250); });
    ticker.start(1);
    if (signsOut) {
        // The profile is emptied first, so that the manager finds no signed-in rider when it
        // handles the sign-out.
        m_rig->profile = velorin::services::FullUserProfile();
        manager.onUserLoggedOut();
    } else {
        manager.onUserLoggedIn();
    }
    ticker.stop();
    m_rig->api.releaseHeldReplies();
    // In the sign-out row the log message ends the wait, in the refresh row the arrival of row 7.
    QTRY_VERIFY(m_log->contains(QtDebugMsg, utilCategory, "Download list of an earlier sign-in ignored")
                || manager.hasPreDownload(7));

    QCOMPARE(manager.hasPreDownload(1), !signsOut);
    QCOMPARE(manager.hasPreDownload(7), !signsOut);
    QCOMPARE(manager.preDownloads().empty(), signsOut);
    QCOMPARE(finished.size(), signsOut ? 1 : 0);
    QCOMPARE(manager.hasDownloadsInProgress(), !signsOut);
}

// A reply counts as a list only if the status is a success and downloadedRides is an array. The
// first row has a valid body with status 500, the next three have status 200 with a body that
// holds no such array.
void PreDownloadManagerTest::failedListRepliesKeepTheRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("server error") << 500 << QByteArray("{\"downloadedRides\":[]}");
    QTest::newRow("captive portal page") << 200 << QByteArray("<html><body>Sign in to the hotel Wi-Fi</body></html>");
    QTest::newRow("empty object") << 200 << QByteArray("{}");
    QTest::newRow("list not an array") << 200 << QByteArray("{\"downloadedRides\":{\"rideID\":1}}");
    QTest::newRow("not found") << 404 << QByteArray();
}

// A failure still emits preDownloadsChanged, with the rows kept from the last good list, so the
// kept rows are compared both in the manager and in the signal.
void PreDownloadManagerTest::failedListRepliesKeepTheRows()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    PreDownloadManager& manager = m_rig->makeManager();
    const std::vector<PreDownload> rows{m_rig->row(1, 10)};
    QVERIFY(m_rig->receiveList(rows));

    m_rig->api.route("GET", PreDownloadManagerRig::listPath, HttpReply::json(body, status));
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.requestCurrentDownloadsFromApi();
    QTRY_COMPARE(changed.size(), 1);

    QVERIFY(!manager.isPreDownloadListReceived());
    // While the current list is unknown the account limit counts as reached, which keeps new
    // downloads from being offered, even though the one kept row alone may be below the limit.
    QVERIFY(manager.isAccountDownloadLimitReached());
    QCOMPARE(manager.preDownloads(), rows);
    QCOMPARE(changed.first().first().value<std::vector<PreDownload>>(), rows);
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "Error receiving Predownloads from API. Not allowing downloading."));
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 1 in 5 s"), 1);
}

// The waits are 5, 15 and 30 seconds, each counted from the failure before it. The first request
// and three retries make four requests, after which the manager stops asking by itself.
void PreDownloadManagerTest::retriesTheListAtMostThreeTimes()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->api.route("GET", PreDownloadManagerRig::listPath, HttpReply::withStatus(503));
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.requestCurrentDownloadsFromApi();
    QTRY_COMPARE(changed.size(), 1);

    const QList<std::pair<int, int>> retries{{1, 5}, {2, 15}, {3, 30}};
    for (const auto& [count, delay] : retries) {
        QCOMPARE(m_log->count(QtInfoMsg, utilCategory, QStringLiteral("Download list: retry %1 in %2 s").arg(count).arg(delay)),
                 1);
        // One millisecond short of the delay nothing may go out. Before retry number count there
        // have been count requests, the first one and count - 1 retries; for retry 2 that is 2
        // requests, and 3 after the last millisecond.
        m_rig->clock.advanceMs(delay * 1000 - 1);
        QTest::qWait(20);
        QCOMPARE(m_rig->listRequests(), count);
        m_rig->clock.advanceMs(1);
        QTRY_COMPARE(changed.size(), count + 1);
        QCOMPARE(m_rig->listRequests(), count + 1);
    }
    // The fourth failure schedules nothing.
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry"), 3);
    m_rig->clock.advanceMs(120000);
    QTest::qWait(50);
    QCOMPARE(m_rig->listRequests(), 4);

    // A success resets the count.
    QVERIFY(m_rig->receiveList({}));
    m_rig->api.route("GET", PreDownloadManagerRig::listPath, HttpReply::withStatus(503));
    manager.requestCurrentDownloadsFromApi();
    // The log is not cleared in between, so the second message for retry 1 shows that counting
    // began again after the success.
    QTRY_COMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 1 in 5 s"), 2);
    m_rig->clock.advanceMs(5000);
    QTRY_COMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 2 in 15 s"), 2);

    // So does a sign-in; its own request comes 100 ms later and fails again.
    m_rig->clock.advanceMs(15000);
    QTRY_COMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 3 in 30 s"), 2);
    m_rig->clock.advanceMs(30000);
    // Four requests from the first round, one successful, one failing again and its three retries
    // make nine.
    QTRY_COMPARE(m_rig->listRequests(), 9);
    // The request has been counted but its reply may still be on the way. The pause lets the
    // failure be handled before the sign-in resets the count, so it is not taken for a failure
    // after it.
    QTest::qWait(20);
    manager.onUserLoggedIn();
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 1 in 5 s"), 3);
}

// Two failures in a row leave one retry waiting. After 5 seconds exactly one more request goes
// out, the third, and its failure is followed by retry 2, not retry 3, because the failure in
// between was not counted.
void PreDownloadManagerTest::aFailureWhileARetryWaitsSchedulesNoOther()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->api.route("GET", PreDownloadManagerRig::listPath, HttpReply::withStatus(500));
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.requestCurrentDownloadsFromApi();
    QTRY_COMPARE(changed.size(), 1);
    // Another path asks while the retry waits: its failure leaves the count alone.
    manager.requestCurrentDownloadsFromApi();
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry"), 1);

    m_rig->clock.advanceMs(5000);
    QTRY_COMPARE(changed.size(), 3);
    QCOMPARE(m_rig->listRequests(), 3);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "Download list: retry 2 in 15 s"), 1);
}

// The limit of this account is 2. What counts is the number of different rides in rows that are
// not shared, on whichever computer they are.
void PreDownloadManagerTest::countsDownloadsAgainstTheLimit()
{
    m_rig->setProfile(PreDownloadManagerRig::accountId, 2);
    PreDownloadManager& manager = m_rig->makeManager();
    // Before the first list has been received the limit counts as reached, as it does after a
    // failed reply.
    QVERIFY(manager.isAccountDownloadLimitReached());

    // One ride on two computers counts once, a shared row not at all.
    const QString other = PreDownloadManagerRig::otherComputer;
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(1, 10, false, other), m_rig->row(2, 20, true)}));
    QCOMPARE(manager.accountPreDownloadCount(), 1);
    QCOMPARE(manager.accountPreDownloads(), std::vector<PreDownload>{m_rig->row(1, 10)});
    QVERIFY(!manager.isAccountDownloadLimitReached());

    // Ride 3 is only on the other computer and still counts: rides 1 and 3 make 2, which reaches
    // the limit.
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(1, 10, false, other), m_rig->row(2, 20, true),
                                m_rig->row(3, 30, false, other)}));
    QCOMPARE(manager.accountPreDownloadCount(), 2);
    QVERIFY(manager.isAccountDownloadLimitReached());
}

// Lookups by ride see the rows of this computer, shared ones included, although shared rows do not
// count against the account limit. Ride 1 is only on the other computer and gives an invalid row.
void PreDownloadManagerTest::answersLookupsForThisComputer()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const PreDownload elsewhere = m_rig->row(1, 10, false, PreDownloadManagerRig::otherComputer);
    const PreDownload shared = m_rig->row(2, 20, true);
    const PreDownload own = m_rig->row(3, 30);
    QVERIFY(m_rig->receiveList({elsewhere, shared, own}));

    // Goes through the interface the manager offers to its users, which hides the members used
    // below for shared rows and the whole list.
    const PreDownloadLookup& lookup = manager;
    QVERIFY(!lookup.hasPreDownload(1));
    QVERIFY(lookup.hasPreDownload(2));
    QVERIFY(lookup.hasPreDownload(3));
    QVERIFY(!lookup.preDownloadFor(PreDownloadManagerRig::ride(1, {{10, 1}})).isValid());
    QCOMPARE(lookup.preDownloadFor(PreDownloadManagerRig::ride(3, {{30, 1}})), own);
    QVERIFY(manager.isPreDownloadShared(PreDownloadManagerRig::ride(2, {{20, 1}})));
    QVERIFY(!manager.isPreDownloadShared(PreDownloadManagerRig::ride(3, {{30, 1}})));
    QCOMPARE(manager.preDownloadsOnThisComputer(), (std::vector<PreDownload>{shared, own}));

    // An account that may not download sees nothing and asks nothing.
    m_rig->setProfile(PreDownloadManagerRig::accountId, 0);
    QVERIFY(manager.accountPreDownloads().empty());
    QVERIFY(manager.preDownloadsOnThisComputer().empty());
    const int requests = m_rig->api.requestCount();
    manager.requestCurrentDownloadsFromApi();
    QTest::qWait(50);
    QCOMPARE(m_rig->api.requestCount(), requests);
}

// Covers both directions at the service: what a registration sends, when it is left out, and how
// an agreed and a refused removal differ. After each answered change the list is asked for once
// more, which is how listRequests goes from 1 to 4.
void PreDownloadManagerTest::addsAndRemovesRowsAtTheService()
{
    PreDownloadManager& manager = m_rig->makeManager();
    QVERIFY(m_rig->receiveList({m_rig->row(3, 30), m_rig->row(4, 40)}));

    manager.registerPreDownload(7, 70);
    QTRY_COMPARE(m_rig->listRequests(), 2);
    const QList<HttpRequestRecord> adds = m_rig->api.requests("POST", PreDownloadManagerRig::addPath);
    QCOMPARE(adds.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(adds.first().body).object();
    QCOMPARE(body.value("userID").toInt(), PreDownloadManagerRig::accountId);
    QCOMPARE(body.value("computerID").toString(), m_rig->thisComputer());
    QCOMPARE(body.value("videoFileID").toInt(), 70);
    // The body carries the video file's id a second time under the key videFileID. Both keys are
    // checked, so neither can be dropped unnoticed.
    QCOMPARE(body.value("videFileID").toInt(), 70);

    // Ride 3 already has a row on this computer, so nothing is sent, even though the row names
    // video file 30 and the call names 31.
    manager.registerPreDownload(3, 31);
    QTest::qWait(50);
    QCOMPARE(m_rig->api.requests("POST", PreDownloadManagerRig::addPath).size(), 1);

    int removed = 0;
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);
    // The path holds the row's own id, 300, not the ride's id 3. The callback runs only after the
    // service has agreed.
    manager.unregisterPreDownload(3, [&removed] { ++removed; });
    QTRY_COMPARE(m_rig->listRequests(), 3);
    const QList<HttpRequestRecord> deletes = m_rig->api.requests("POST", "/api/download/300/delete");
    QCOMPARE(deletes.size(), 1);
    QVERIFY(deletes.first().body.isEmpty());
    QCOMPARE(removed, 1);
    QCOMPARE(refused.size(), 0);

    // On a refusal the callback is left out and unableToRemoveDownload names the ride. The list is
    // fetched in this case as well.
    m_rig->api.route("POST", "/api/download/400/delete", HttpReply::withStatus(500));
    manager.unregisterPreDownload(4, [&removed] { ++removed; });
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused.first().first().toInt(), 4);
    QCOMPARE(removed, 1);
    QTRY_COMPARE(m_rig->listRequests(), 4);

    // No row on this computer: nothing goes out and nothing is called.
    const int requests = m_rig->api.requestCount();
    manager.unregisterPreDownload(9, [&removed] { ++removed; });
    QTest::qWait(50);
    QCOMPARE(m_rig->api.requestCount(), requests);
    QCOMPARE(removed, 1);
}

// The download starts before the service has answered the registration, so a refusal has to stop a
// job that is already running.
void PreDownloadManagerTest::stopsADownloadTheServiceRefusedToRegister_data()
{
    QTest::addColumn<int>("addStatus");
    QTest::addColumn<bool>("refused");
    QTest::newRow("registered") << 200 << false;
    QTest::newRow("refused") << 500 << true;
}

void PreDownloadManagerTest::stopsADownloadTheServiceRefusedToRegister()
{
    QFETCH(int, addStatus);
    QFETCH(bool, refused);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, 10, 5 * mebibyte);
    QVERIFY(m_rig->receiveList({}));
    m_rig->api.route("POST", PreDownloadManagerRig::addPath,
                     addStatus == 200 ? HttpReply::json(QByteArray("{}")) : HttpReply::withStatus(addStatus));
    // After a successful registration the list the manager asks for again should contain the new
    // row.
    if (!refused)
        m_rig->serveList({m_rig->row(1, 10)});
    QSignalSpy failed(&manager, &PreDownloadManager::downloadFailed);
    QSignalSpy finished(&manager, &PreDownloadManager::finished);

    manager.startPreDownload(ride);
    // Held in a QPointer because the refused download's job can be deleted before the checks run;
    // a plain pointer would dangle then.
    QPointer<FakePreDownloadJob> job = m_rig->jobs.last(1);
    // The list is asked for again once the add has been answered.
    QTRY_COMPARE(m_rig->listRequests(), 2);
    QCOMPARE(failed.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(rideIdOf(failed.first().at(0)), 1);
        QCOMPARE(failed.first().at(1).toString(),
                 QStringLiteral("The video service did not register this download, so it was stopped. "
                                "Try to download it again later."));
        // A stopped download reports both the failure with its text and an end whose success flag
        // is false, and leaves the manager with nothing in progress.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!manager.hasDownloadsInProgress());
    } else {
        QVERIFY(job && job->isDownloading());
        QVERIFY(finished.isEmpty());
    }
}

// Three rides are started, and only the first runs while the others wait in the order they were
// added. The end of one, whether complete or failed, starts the next before the call that reported
// it returns, which is why most of the checks need no waiting.
void PreDownloadManagerTest::downloadsOneRideAtATime()
{
    PreDownloadManager& manager = m_rig->makeManager();
    QVERIFY(m_rig->receiveList({}));
    const RealLifeVideo first = m_rig->addWebRide(1, 10);
    const RealLifeVideo second = m_rig->addWebRide(2, 20);
    const RealLifeVideo third = m_rig->addWebRide(3, 30);
    QSignalSpy started(&manager, &PreDownloadManager::downloadStarted);
    QSignalSpy progress(&manager, &PreDownloadManager::progress);
    QSignalSpy finished(&manager, &PreDownloadManager::finished);

    manager.startPreDownload(first);
    manager.startPreDownload(second);
    FakePreDownloadJob* firstJob = m_rig->jobs.last(1);
    FakePreDownloadJob* secondJob = m_rig->jobs.last(2);
    QVERIFY(firstJob && secondJob);
    QCOMPARE(firstJob->downloadRoot(), m_rig->root());
    QCOMPARE(started.size(), 2);
    // Every start, also that of a waiting download, reports progress once, with -1 for the total
    // and for the time left, since neither is known yet.
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.first().at(2).toInt(), -1);
    QCOMPARE(progress.first().at(3).toLongLong(), -1);
    QVERIFY(manager.isDownloadActive(first));
    QVERIFY(manager.isDownloadIdle(second));
    // Waiting downloads count towards this limit too: with two it is not reached, with the third
    // it is.
    QVERIFY(!manager.isDownloadLimitReached());
    QVERIFY(manager.hasDownloadsInProgress());
    // The folder of each started download names the signed-in account as an owner.
    QCOMPARE(velorin::video::readFolderOwners(m_rig->folder(20)), QSet<int>{PreDownloadManagerRig::accountId});
    QTRY_COMPARE(m_rig->api.requests("POST", PreDownloadManagerRig::addPath).size(), 2);

    manager.startPreDownload(third);
    QVERIFY(manager.isDownloadLimitReached());
    QCOMPARE(manager.downloadingRideNames(false), QStringLiteral("Ride 1, Ride 2, Ride 3"));
    QCOMPARE(manager.downloadingRideNames(true),
             QStringLiteral("<ul><li>Ride 1</li><li>Ride 2</li><li>Ride 3</li></ul>"));

    // A second start of a ride with a downloader is refused.
    manager.startPreDownload(second);
    QCOMPARE(m_rig->jobs.made().size(), 3);
    QCOMPARE(started.size(), 3);

    // The second download starts as soon as the first has completed, while the third stays idle.
    // The finished ride leaves the list of names at the same moment.
    firstJob->complete();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rideIdOf(finished.first().at(0)), 1);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(secondJob->isDownloading());
    QVERIFY(m_rig->jobs.last(3)->isIdle());
    QCOMPARE(manager.downloadingRideNames(false), QStringLiteral("Ride 2, Ride 3"));

    // An error is reported, and the end follows as the downloader reports it.
    QSignalSpy failed(&manager, &PreDownloadManager::downloadFailed);
    QSignalSpy tooBig(&manager, &PreDownloadManager::sizeTooBig);
    // Too little space is only passed on with its two sizes; the download ends with the failure
    // that the job reports afterwards.
    secondJob->reportTooLittleSpace(5000, 300);
    QCOMPARE(tooBig.size(), 1);
    QCOMPARE(tooBig.first().at(1).toLongLong(), 5000);
    QCOMPARE(tooBig.first().at(2).toLongLong(), 300);
    secondJob->fail(QStringLiteral("disk full"));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("disk full"));
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory, "Download for Ride 2 failed: disk full"));
    QCOMPARE(finished.size(), 2);
    QVERIFY(m_rig->jobs.last(3)->isDownloading());
    // The ended job is deleted on a later turn of the event loop, not inside its own signal, so
    // the entry turns null only after some waiting.
    QTRY_VERIFY(!m_rig->jobs.made().at(0));
}

// The plain list shows the name as it is, while the HTML list has the angle brackets, the
// ampersand and the quotation marks replaced. Otherwise a ride name could bring markup of its own
// into the text shown to the rider.
void PreDownloadManagerTest::escapesRideNamesInTheHtmlList()
{
    PreDownloadManager& manager = m_rig->makeManager();
    QVERIFY(m_rig->receiveList({}));
    const QString name = QStringLiteral("<img src=\"x\"> Col & \"Co\"");
    manager.startPreDownload(PreDownloadManagerRig::ride(1, {{10, 1048576}}, name));
    manager.startPreDownload(m_rig->addWebRide(2, 20));

    QCOMPARE(manager.downloadingRideNames(false), name + QStringLiteral(", Ride 2"));
    QCOMPARE(manager.downloadingRideNames(true),
             QStringLiteral("<ul><li>&lt;img src=&quot;x&quot;&gt; Col &amp; &quot;Co&quot;</li><li>Ride 2</li></ul>"));
}

// A paused download keeps its place at the head of the queue. Aborting a ride behind it must not
// start the waiting one, while aborting the paused ride itself frees the place and starts the
// second.
void PreDownloadManagerTest::aPausedDownloadHoldsTheQueue()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo first = m_rig->addWebRide(1, 10);
    const RealLifeVideo second = m_rig->addWebRide(2, 20);
    manager.startPreDownload(first);
    manager.startPreDownload(second);
    FakePreDownloadJob* firstJob = m_rig->jobs.last(1);
    FakePreDownloadJob* secondJob = m_rig->jobs.last(2);

    manager.downloaderFor(first)->pause();
    QVERIFY(!manager.isDownloadActive(first));
    // A paused download's neighbour waiting behind it does not start when a third ends.
    const RealLifeVideo third = m_rig->addWebRide(3, 30);
    manager.startPreDownload(third);
    manager.abortDownload(3);
    QVERIFY(secondJob->isIdle());

    manager.downloaderFor(first)->startDownload();
    QVERIFY(firstJob->isDownloading());
    // Paused a second time so that the abort below meets a paused download, not a running one.
    firstJob->pause();
    manager.abortDownload(1);
    QCOMPARE(firstJob->state(), FakePreDownloadJob::State::Aborted);
    QVERIFY(!manager.downloaderFor(first));
    QVERIFY(secondJob->isDownloading());
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "Aborted download for rlv 1 \"Ride 1\""));
}

// In the first row segment 9 of 40 leaves 40 - 9 - 1 = 30 segments. A speed of 1000 kbit/s is
// taken as 1000 * 1024 / 8 = 128000 bytes per second, so 31457280 / 128000 gives 245 seconds,
// rounded down. A speed of 0 or less gives -1 for unknown, and a segment at or past the last one
// gives 0, not a negative time.
void PreDownloadManagerTest::reportsTheTimeLeft_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("speedKbps");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("segment 9 of 40 at 1000 kbit/s") << 9 << 40 << 1000 << qint64(30 * mebibyte / 128000);
    QTest::newRow("no speed") << 9 << 40 << 0 << qint64(-1);
    QTest::newRow("negative speed") << 9 << 40 << -5 << qint64(-1);
    QTest::newRow("last segment") << 39 << 40 << 1000 << qint64(0);
    QTest::newRow("beyond the total") << 45 << 40 << 1000 << qint64(0);
}

void PreDownloadManagerTest::reportsTheTimeLeft()
{
    QFETCH(int, segment);
    QFETCH(int, total);
    QFETCH(int, speedKbps);
    QFETCH(qint64, seconds);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, 10);
    manager.startPreDownload(ride);
    // Created after the start, so the progress reported by the start itself is not among the
    // counted signals.
    QSignalSpy progress(&manager, &PreDownloadManager::progress);
    m_rig->jobs.last(1)->reportProgress(segment, total, speedKbps);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(rideIdOf(progress.first().at(0)), 1);
    QCOMPARE(progress.first().at(1).toInt(), segment);
    QCOMPARE(progress.first().at(2).toInt(), total);
    QCOMPARE(progress.first().at(3).toLongLong(), seconds);
}

// The number of segments fetched at once is 4 normally and 1 during a ride. A change reaches the
// downloads that already exist, and a download started during the ride begins with the lower
// number.
void PreDownloadManagerTest::fetchesFewerSegmentsDuringARide()
{
    PreDownloadManager& manager = m_rig->makeManager();
    manager.startPreDownload(m_rig->addWebRide(1, 10));
    FakePreDownloadJob* before = m_rig->jobs.last(1);
    QCOMPARE(before->maxConcurrentSegments(), 4);

    manager.setRideActive(true);
    // Telling the manager the same state twice must have no effect; the single log line shows that
    // the second call was dropped.
    manager.setRideActive(true);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "PreDownloadManager: ride started"), 1);
    QVERIFY(m_log->contains(QtInfoMsg, utilCategory, "-- pre-downloads fetch 1 segment(s) at a time"));
    QCOMPARE(before->maxConcurrentSegments(), 1);
    manager.startPreDownload(m_rig->addWebRide(2, 20));
    FakePreDownloadJob* during = m_rig->jobs.last(2);
    QCOMPARE(during->maxConcurrentSegments(), 1);

    manager.setRideActive(false);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "PreDownloadManager: ride ended -- pre-downloads fetch 4"), 1);
    QCOMPARE(before->maxConcurrentSegments(), 4);
    QCOMPARE(during->maxConcurrentSegments(), 4);
}

// The files column lists what lies in the ride's folder, and firstMissing is the lowest segment
// number without a file. With segments 0, 1, 2 and 4 that is 3, although a later one is present.
void PreDownloadManagerTest::resumesFromTheFirstMissingSegment_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qint64>("videoSize");
    QTest::addColumn<int>("firstMissing");
    QTest::addColumn<int>("segments");

    const qint64 fiveSegments = 4 * mebibyte + 1;
    QTest::newRow("a gap") << QStringList{"v.mp4_0.dat", "v.mp4_1.dat", "v.mp4_2.dat", "v.mp4_4.dat"} << fiveSegments
                           << 3 << 5;
    // A video of 10 segments has the numbers 0 to 9, so files 10 and 12 do not count. The two
    // files must not be taken for two finished segments either, and the first missing one is 0.
    QTest::newRow("number beyond the video")
        << QStringList{"x_12.dat", "x_10.dat"} << 10 * mebibyte << 0 << 10;
    // The name only has to contain the number followed by .dat, so x_3.dat.part counts as segment
    // 3 and the first missing one is 4.
    QTest::newRow("unanchored name") << QStringList{"x_0.dat", "x_1.dat", "x_2.dat", "x_3.dat.part"} << fiveSegments
                                     << 4 << 5;
    // The name a segment is written under until it is whole.
    QTest::newRow("segment still being written")
        << QStringList{"v.mp4_0.dat", "v.mp4_1.dat", "v.mp4_2.tmp", "v.mp4_3.dat", "v.mp4_4.dat"} << fiveSegments << 2
        << 5;
    // Of several numbers in a name the last one before .dat is the segment: a_0_b_1.dat is segment
    // 1 and clip_3_0.dat is segment 0, which leaves 2 as the first missing.
    QTest::newRow("last number taken") << QStringList{"a_0_b_1.dat", "clip_3_0.dat"} << fiveSegments << 2 << 5;
    QTest::newRow("no folder") << QStringList{} << fiveSegments << 0 << 5;
    QTest::newRow("other names only") << QStringList{".velorinox-owners", "v.mp4.sha1.json", "v_-1.dat"}
                                      << fiveSegments << 0 << 5;
}

// The manager works out the segment from the folder before the start and must give the job the
// same number. After the start it answers with the same value again, and the files already there
// have not been deleted.
void PreDownloadManagerTest::resumesFromTheFirstMissingSegment()
{
    QFETCH(QStringList, files);
    QFETCH(qint64, videoSize);
    QFETCH(int, firstMissing);
    QFETCH(int, segments);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, 10, videoSize);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    if (!files.isEmpty())
        m_rig->writeFiles(10, files);

    QCOMPARE(manager.currentSegment(ride), firstMissing);
    QCOMPARE(manager.totalSegments(ride), segments);
    QVERIFY(!manager.isPreDownloadPlayable(ride));
    manager.startPreDownload(ride);
    FakePreDownloadJob* job = m_rig->jobs.last(1);
    QCOMPARE(job->startSegment(), firstMissing);
    QCOMPARE(job->totalNumberOfSegments(), segments);
    QCOMPARE(manager.currentSegment(ride), firstMissing);
    if (!files.isEmpty())
        QVERIFY(QFileInfo::exists(m_rig->folder(10) + "/" + files.first()));
}

// Compares three rows that differ in what can be continued: a complete download, a shared row and
// a row whose video file, 30, the ride no longer offers because it now has 31.
void PreDownloadManagerTest::startsAfreshWhatCannotBeContinued()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo complete = m_rig->addWebRide(1, 10, 3 * mebibyte);
    const RealLifeVideo shared = m_rig->addWebRide(2, 20);
    const RealLifeVideo unoffered = m_rig->addWebRide(3, 31);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(2, 20, true), m_rig->row(3, 30)}));
    m_rig->writeSegments(10, {0, 1, 2});
    m_rig->writeSegments(20, {0});

    QVERIFY(manager.isPreDownloadPlayable(complete));
    QVERIFY(!manager.isPreDownloadPlayable(unoffered));
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory,
                            "No videoInformation for predownload is present for 'Ride 3' (videoFileId: 30)"));
    // -1 means that no segment can be named: here because the row's video file is not among the
    // ride's, for ride 4 below because there is no row at all.
    QCOMPARE(manager.currentSegment(unoffered), -1);
    QCOMPARE(manager.totalSegments(unoffered), -1);
    QCOMPARE(manager.currentSegment(m_rig->addWebRide(4, 40)), -1);
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory, "No predownload is present for Ride 4"));

    // A complete download is kept: it carries on from its end.
    manager.startPreDownload(complete);
    // Segments 0 to 2 are present, so the start segment equals the total of 3 and there is nothing
    // left to fetch.
    QCOMPARE(m_rig->jobs.last(1)->startSegment(), 3);
    QCOMPARE(m_rig->jobs.last(1)->totalNumberOfSegments(), 3);
    QVERIFY(QFileInfo::exists(m_rig->folder(10) + "/video.mp4_0.dat"));

    manager.startPreDownload(shared);
    // Segment 0 of this video is on the disk, yet a shared row is not continued: the job starts at
    // 0, and the total stays unknown at -1.
    QCOMPARE(m_rig->jobs.last(2)->startSegment(), 0);
    QCOMPARE(m_rig->jobs.last(2)->totalNumberOfSegments(), -1);

    manager.startPreDownload(unoffered);
    QCOMPARE(m_rig->jobs.last(3)->startSegment(), 0);
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory, "No video information is present for pre-download for Ride 3"));
}

// A folder is kept if its owners file names another account or if it holds every segment;
// otherwise its files are deleted and the download starts at 0. The account signed in here is 42.
// Afterwards 42 is among the owners in every row, next to the other account if there was one.
void PreDownloadManagerTest::keepsAFolderOfAnotherAccountOrComplete_data()
{
    QTest::addColumn<QByteArray>("owners");
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("startSegment");
    QTest::addColumn<QSet<int>>("ownersAfter");

    const QList<int> all{0, 1, 2, 3, 4};
    QTest::newRow("another account's finished copy") << QByteArray("7\n") << all << true << 5 << QSet<int>{7, 42};
    // A kept but unfinished copy is continued from its gap: with segments 0, 1 and 3 the job
    // starts at 2.
    QTest::newRow("another account's unfinished copy")
        << QByteArray("7\n") << QList<int>{0, 1, 3} << true << 2 << QSet<int>{7, 42};
    QTest::newRow("shared with another account") << QByteArray("42\n7\n") << QList<int>{0} << true << 1
                                                 << QSet<int>{7, 42};
    QTest::newRow("a finished copy of this account") << QByteArray("42\n") << all << true << 5 << QSet<int>{42};
    QTest::newRow("this account's leftover") << QByteArray("42\n") << QList<int>{0, 1} << false << 0 << QSet<int>{42};
    QTest::newRow("a leftover of no known account") << QByteArray() << QList<int>{0, 1} << false << 0 << QSet<int>{42};
}

void PreDownloadManagerTest::keepsAFolderOfAnotherAccountOrComplete()
{
    QFETCH(QByteArray, owners);
    QFETCH(QList<int>, segments);
    QFETCH(bool, kept);
    QFETCH(int, startSegment);
    QFETCH(QSet<int>, ownersAfter);
    PreDownloadManager& manager = m_rig->makeManager();
    // This account has no row for the ride: the folder is whoever's the owners file names.
    const RealLifeVideo ride = m_rig->addWebRide(1, 10, 5 * mebibyte);
    QVERIFY(m_rig->receiveList({}));
    m_rig->writeSegments(10, segments);
    if (!owners.isEmpty())
        m_rig->writeOwners(10, owners);

    manager.startPreDownload(ride);
    // The file is looked up after the start, since starting is what clears a leftover folder.
    QCOMPARE(QFileInfo::exists(m_rig->folder(10) + "/video.mp4_0.dat"), kept);
    QCOMPARE(m_rig->jobs.last(1)->startSegment(), startSegment);
    QCOMPARE(velorin::video::readFolderOwners(m_rig->folder(10)), ownersAfter);
}

// Sizes are rounded up to whole segments, with at least one for an empty video. The last row has
// more bytes than fit into 32 bits, so the calculation has to stay in 64 bits; one byte short of
// 5000 segments still needs all 5000.
void PreDownloadManagerTest::countsSegmentsOfAVideo_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("segments");
    QTest::newRow("empty") << qint64(0) << 1;
    QTest::newRow("one segment exactly") << mebibyte << 1;
    QTest::newRow("one byte more") << mebibyte + 1 << 2;
    QTest::newRow("large") << 5000 * mebibyte - 1 << 5000;
}

void PreDownloadManagerTest::countsSegmentsOfAVideo()
{
    QFETCH(qint64, size);
    QFETCH(int, segments);
    QCOMPARE(PreDownloadManager::numberOfSegments(VideoInformation::fromVideoFile(1, 1280, "h264", 30, 4000, size, 1)),
             segments);
}

// First aborts with nothing in progress, then a waiting download, then the running one, and
// finally the remaining two together. abortDownload returns at once and the end is reported later,
// whereas abortAllDownloads waits for the ends.
void PreDownloadManagerTest::abortsOneDownloadOrAll()
{
    PreDownloadManager& manager = m_rig->makeManager();
    QSignalSpy finished(&manager, &PreDownloadManager::finished);
    manager.abortAllDownloads();
    // With no downloads there is nothing to wait for, so not even one waiting period is logged.
    QCOMPARE(m_log->count(QtDebugMsg, utilCategory, "wait finished"), 0);
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "Aborted for all current downloads done... 0"));

    // Downloads with requests in flight report their end only on a later turn.
    m_rig->jobs.setAbortsLater(true);
    for (int ride = 1; ride <= 4; ++ride)
        manager.startPreDownload(m_rig->addWebRide(ride, ride * 10));
    manager.abortDownload(2);
    // The aborted ride has lost its downloader right after the call, although its job reports the
    // end only on a later turn. Ride 1 keeps running, since ride 2 was only waiting.
    QVERIFY(!manager.downloaderFor(m_rig->webRides[2]));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(rideIdOf(finished.first().at(0)), 2);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(m_rig->jobs.last(1)->isDownloading());

    manager.abortDownload(1);
    // Ride 3 starts with the abort call itself, without waiting for the end of ride 1 to be
    // reported. Ride 2, which would have been next, is already gone.
    QVERIFY(m_rig->jobs.last(3)->isDownloading());
    QTRY_COMPARE(finished.size(), 2);

    // Cleared so that the messages counted below come from the last call alone; the first
    // abortAllDownloads also logged a finished line.
    m_log->clear();
    int periods = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] {
        ++periods;
        m_rig->clock.advanceMs(250);
    });
    ticker.start(1);
    manager.abortAllDownloads();
    ticker.stop();
    QVERIFY(!manager.hasDownloadsInProgress());
    // Two ends were reported before, and rides 3 and 4 add the other two. The manager must have
    // waited for these, because the jobs report them only on a later turn.
    QCOMPARE(finished.size(), 4);
    QVERIFY(m_log->count(QtDebugMsg, utilCategory, "wait finished") <= 5);
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "Aborted for all current downloads done... 0"));
    // At least one tick shows that the event loop ran during the call, without which the delayed
    // ends could not have arrived.
    QVERIFY(periods >= 1);
}

// The job does not react to the abort, so the manager waits its full time: 20 periods of 250 ms
// are 5 seconds. They are numbered from 0, which makes 19 the last. The call then returns with the
// download still in its map.
void PreDownloadManagerTest::givesUpWaitingForAbortsAfterFiveSeconds()
{
    PreDownloadManager& manager = m_rig->makeManager();
    manager.startPreDownload(m_rig->addWebRide(1, 10));
    m_rig->jobs.last(1)->setIgnoresAbort(true);
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { m_rig->clock.advanceMs(250); });
    ticker.start(1);
    manager.abortAllDownloads();
    ticker.stop();
    QCOMPARE(m_log->count(QtDebugMsg, utilCategory, "wait finished"), 20);
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "wait finished 19 _currentDownloadMap size: 1"));
    QVERIFY(manager.hasDownloadsInProgress());
}

// A row's id is what the removal path is built from. Only ids above 0 name a row of the service; 0
// and -1 are the placeholders checked here.
void PreDownloadManagerTest::aRowWithoutAnIdOfItsOwnIsNotRemovedByIt_data()
{
    QTest::addColumn<int>("rowId");
    QTest::newRow("its own") << 500;
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
}

void PreDownloadManagerTest::aRowWithoutAnIdOfItsOwnIsNotRemovedByIt()
{
    QFETCH(int, rowId);
    PreDownloadManager& manager = m_rig->makeManager();
    // Built by hand because the rig's own rows take their id from the ride's, which would not
    // allow 0 or -1.
    const PreDownload row(rowId, 5, QStringLiteral("Ride 5"), 50, false, m_rig->thisComputer());
    QVERIFY(m_rig->receiveList({row}));
    int removed = 0;
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);
    manager.unregisterPreDownload(5, [&removed] { ++removed; });
    const bool own = rowId > 0;
    // Exactly one of the two outcomes has to happen, the callback or the refusal. Waiting for
    // their sum works for all rows, and the checks below tell which one it was.
    QTRY_COMPARE(removed + int(refused.size()), 1);
    // A placeholder names no row of the service's: nothing is sent for it, and the rider hears
    // the download could not be removed.
    QCOMPARE(m_rig->api.requests("POST", QStringLiteral("/api/download/%1/delete").arg(rowId)).size(), own ? 1 : 0);
    QCOMPARE(removed, own ? 1 : 0);
    QCOMPARE(refused.size(), own ? 0 : 1);
}

void PreDownloadManagerTest::removesADownloadAtTheRidersRequest_data()
{
    QTest::addColumn<bool>("serviceAgrees");
    QTest::newRow("service agrees") << true;
    QTest::newRow("service refuses") << false;
}

// Removes a ride that is still downloading. The job is aborted before the service has answered, in
// both rows, while the folder and the log event depend on the answer.
void PreDownloadManagerTest::removesADownloadAtTheRidersRequest()
{
    QFETCH(bool, serviceAgrees);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, 10);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    m_rig->writeSegments(10, {0, 1});
    if (!serviceAgrees)
        m_rig->api.route("POST", "/api/download/100/delete", HttpReply::withStatus(403));
    manager.startPreDownload(ride);
    FakePreDownloadJob* job = m_rig->jobs.last(1);
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);
    const int listRequests = m_rig->listRequests();

    manager.removePreDownloadForRlv(ride);
    // Checked without waiting, because the abort is part of the call. If the service then refuses,
    // the download stays stopped but its files remain.
    QCOMPARE(job->state(), FakePreDownloadJob::State::Aborted);
    // The new list request follows the answer, so once it has arrived the outcome of the removal
    // can be checked.
    QTRY_COMPARE(m_rig->listRequests(), listRequests + 1);
    QCOMPARE(m_rig->api.requests("POST", "/api/download/100/delete").size(), 1);
    QCOMPARE(removed.size(), serviceAgrees ? 1 : 0);
    QCOMPARE(refused.size(), serviceAgrees ? 0 : 1);
    // The folder goes only if the service agreed, otherwise the row would still be listed there
    // without its files.
    QCOMPARE(QFileInfo::exists(m_rig->folder(10)), !serviceAgrees);
    QCOMPARE(m_rig->logEvents.contains("Download removed, 1/10"), serviceAgrees);
    if (serviceAgrees) {
        const QJsonObject event = m_rig->logEventObjects.at(m_rig->logEvents.indexOf("Download removed, 1/10"));
        QCOMPARE(event.value("rideID").toInt(), 1);
        QCOMPARE(event.value("videoFileID").toInt(), 10);
    }
}

// The service agrees to a removal, but only after another rider has signed in. The answer must
// change nothing: no signal, no deleted folder and no new list request.
void PreDownloadManagerTest::keepsAFolderWhoseRemovalIsAnsweredAfterASwitch()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, 10);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    m_rig->writeSegments(10, {0, 1});
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);
    QVERIFY(removeWithTheAnswerHeld(ride));

    // Another rider signs in while the removal is on its way; the folder may be theirs too.
    m_rig->setProfile(7, 5);
    manager.onUserLoggedIn();
    // Counted after the sign-in. Its own list request is due only once the rig's clock moves,
    // which it does not here, so any further request would come from the late answer.
    const int listRequests = m_rig->listRequests();
    m_rig->api.releaseHeldReplies();
    QTRY_VERIFY(m_log->contains(QtDebugMsg, utilCategory, "Removal answered for an earlier sign-in ignored")
                || !removed.isEmpty());
    QVERIFY(removed.isEmpty());
    QVERIFY(refused.isEmpty());
    QVERIFY(QFileInfo::exists(m_rig->folder(10) + "/video.mp4_0.dat"));
    QCOMPARE(m_rig->listRequests(), listRequests);
}

// ownersAfter is empty where the folder is deleted, since a folder that is gone has no owners.
// Where another account is named as well, only the entry of this account, 42, is taken out.
void PreDownloadManagerTest::aRemovalKeepsAFolderAnotherAccountOwns_data()
{
    QTest::addColumn<bool>("byRule");
    QTest::addColumn<QByteArray>("owners");
    QTest::addColumn<bool>("folderKept");
    QTest::addColumn<QSet<int>>("ownersAfter");
    QTest::newRow("rider's, ours alone") << false << QByteArray("42\n") << false << QSet<int>{};
    QTest::newRow("rider's, no owners file") << false << QByteArray() << false << QSet<int>{};
    QTest::newRow("rider's, another's too") << false << QByteArray("7\n42\n") << true << QSet<int>{7};
    QTest::newRow("by rule, ours alone") << true << QByteArray("42\n") << false << QSet<int>{};
    QTest::newRow("by rule, another's too") << true << QByteArray("42\n7\n") << true << QSet<int>{7};
}

// Runs the same checks for a removal by the rider and for one by rule. In both the row at the
// service is removed, and the owners file decides about the folder.
void PreDownloadManagerTest::aRemovalKeepsAFolderAnotherAccountOwns()
{
    QFETCH(bool, byRule);
    QFETCH(QByteArray, owners);
    QFETCH(bool, folderKept);
    QFETCH(QSet<int>, ownersAfter);
    PreDownloadManager& manager = m_rig->makeManager();
    // Ride 3 is gone from the ride list, which the rule-based removal acts on.
    const RealLifeVideo ride = byRule ? PreDownloadManagerRig::ride(3, {{30, mebibyte}}) : m_rig->addWebRide(3, 30);
    QVERIFY(m_rig->receiveList({m_rig->row(3, 30)}));
    m_rig->writeSegments(30, {0});
    if (!owners.isEmpty())
        m_rig->writeOwners(30, owners);
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);

    if (byRule)
        manager.removeAllNoneVideoSettingsMatchingPreDownloads();
    else
        manager.removePreDownloadForRlv(ride);
    QTRY_COMPARE(removed.size(), 1);
    QCOMPARE(m_rig->api.requests("POST", "/api/download/300/delete").size(), 1);
    // This account's download is gone either way; the other account's copy stays theirs.
    QCOMPARE(QFileInfo::exists(m_rig->folder(30) + "/video.mp4_0.dat"), folderKept);
    QCOMPARE(velorin::video::readFolderOwners(m_rig->folder(30)), ownersAfter);
}

// The rows known from the previous rider name ride 3, which the ride list does not offer, so the
// rule would remove it. Between the sign-in and the new rider's own list the rule must find
// nothing to act on.
void PreDownloadManagerTest::removesByRuleNothingOfThePreviousRider()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->addWebRide(1, 10);
    QVERIFY(m_rig->receiveList({m_rig->row(3, 30)}));
    m_rig->writeSegments(30, {0});
    m_rig->writeOwners(30, "42\n");
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);

    // Another rider signs in; the catalogue reloaded for them comes before their list.
    m_rig->setProfile(7, 5);
    manager.onUserLoggedIn();
    // This is the call that applies the rule when the ride list changes. It comes before the clock
    // moves, and so before the new list has even been asked for.
    manager.onWebRidesChanged();
    QTest::qWait(100);
    QVERIFY(m_rig->api.requests("POST", "/api/download/300/delete").isEmpty());
    QVERIFY(removed.isEmpty());
    QVERIFY(refused.isEmpty());
    QVERIFY(QFileInfo::exists(m_rig->folder(30) + "/video.mp4_0.dat"));

    // With the new rider's own list the rule applies to their rows.
    m_rig->api.route("GET", "/api/download/7", HttpReply::json(QByteArray(
        "{\"downloadedRides\":[{\"downloadedRideID\":400,\"rideID\":4,\"videoFileID\":40,\"computerID\":\"")
        + m_rig->thisComputer().toUtf8() + "\"}]}"));
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    // Lets the list request that the sign-in put off by 100 ms go out.
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);
    manager.removeAllNoneVideoSettingsMatchingPreDownloads();
    QTRY_COMPARE(m_rig->api.requests("POST", "/api/download/400/delete").size(), 1);
    QVERIFY(m_rig->api.requests("POST", "/api/download/300/delete").isEmpty());
}

// Five rows, of which two are removed. Ride 1 still offers video 10; ride 2 now offers 21 and not
// the downloaded 20; ride 3 is not in the list at all. Rides 4 and 5 are not in it either, but one
// row is shared and the other belongs to another computer, so both are left alone.
void PreDownloadManagerTest::removesDownloadsTheRideListNoLongerOffers()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->addWebRide(1, 10);
    m_rig->addWebRide(2, 21);
    const QString other = PreDownloadManagerRig::otherComputer;
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(2, 20), m_rig->row(3, 30), m_rig->row(4, 40, true),
                                m_rig->row(5, 50, false, other)}));
    for (int videoFileId : {10, 20, 30, 40, 50})
        m_rig->writeSegments(videoFileId, {0});
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);

    manager.removeAllNoneVideoSettingsMatchingPreDownloads();
    QTRY_COMPARE(removed.size(), 2);
    QCOMPARE(m_rig->api.requests("POST", "/api/download/200/delete").size(), 1);
    QCOMPARE(m_rig->api.requests("POST", "/api/download/300/delete").size(), 1);
    QTest::qWait(50);
    // The list requests are subtracted because their number does not matter here. The two that
    // remain are the removals of rows 200 and 300, so nothing was sent for the other rows.
    QCOMPARE(m_rig->api.requests().size() - m_rig->api.requests("GET", PreDownloadManagerRig::listPath).size(), 2);
    QVERIFY(QFileInfo::exists(m_rig->folder(10)));
    QVERIFY(!QFileInfo::exists(m_rig->folder(20)));
    QVERIFY(!QFileInfo::exists(m_rig->folder(30)));
    QVERIFY(QFileInfo::exists(m_rig->folder(40)));
    QVERIFY(QFileInfo::exists(m_rig->folder(50)));
    QVERIFY(m_rig->logEvents.contains("Download removed, 2/20"));
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory,
                            "Removing downloaded segments because video settings does not match anylonger \"Ride 3\" 3"));
}

// Both videos have two segments. Video 10 has both files and stays, while video 20 has only
// segment 1 and is removed, although its last segment is present.
void PreDownloadManagerTest::removesUnfinishedDownloads()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->addWebRide(1, 10, 2 * mebibyte);
    m_rig->addWebRide(2, 20, 2 * mebibyte);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(2, 20)}));
    m_rig->writeSegments(10, {0, 1});
    m_rig->writeSegments(20, {1});
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);

    manager.removeAllUnfinishedPreDownloads();
    QTRY_COMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toInt(), 2);
    QVERIFY(QFileInfo::exists(m_rig->folder(10)));
    QVERIFY(!QFileInfo::exists(m_rig->folder(20)));
}

// Rows 6 and 7 drop out as shared and as belonging to another computer, 8 because its ride is not
// in the ride list, and 1 because both of its segments are present. Of rides 2 to 5 the first
// three in list order are taken and returned last one first, so ride 5 is left out.
void PreDownloadManagerTest::listsAtMostThreeUnfinishedDownloads()
{
    PreDownloadManager& manager = m_rig->makeManager();
    for (int ride = 1; ride <= 7; ++ride)
        m_rig->addWebRide(ride, ride * 10, 2 * mebibyte);
    m_rig->writeSegments(10, {0, 1});
    QVERIFY(m_rig->receiveList({m_rig->row(6, 60, true), m_rig->row(7, 70, false, PreDownloadManagerRig::otherComputer),
                                m_rig->row(8, 80), m_rig->row(1, 10), m_rig->row(2, 20), m_rig->row(3, 30),
                                m_rig->row(4, 40), m_rig->row(5, 50)}));
    const std::vector<PreDownload> unfinished = manager.incompletePreDownloads();
    QCOMPARE(unfinished, (std::vector<PreDownload>{m_rig->row(4, 40), m_rig->row(3, 30), m_rig->row(2, 20)}));
}

// The move goes on after moveDownloadsTo has returned, until downloadsMoveFinished. A start in
// between makes no job and emits nothing; it is not kept for later, so the ride has to be started
// again.
void PreDownloadManagerTest::refusesToStartWhileTheFolderMoves()
{
    PreDownloadManager& manager = m_rig->makeManager();
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);
    QSignalSpy started(&manager, &PreDownloadManager::downloadStarted);
    QVERIFY(manager.moveDownloadsTo(m_rig->environment->filePath("Elsewhere")));
    manager.startPreDownload(m_rig->addWebRide(1, 10));
    QVERIFY(m_rig->jobs.made().isEmpty());
    QCOMPARE(started.size(), 0);
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory,
                            "Download of \"Ride 1\" not started: the download folder is being moved"));
    QTRY_COMPARE(moved.size(), 1);
    manager.startPreDownload(m_rig->webRides[1]);
    QCOMPARE(started.size(), 1);
}

// Uses the real downloader in place of the fake jobs, with the video and its segment hashes served
// by the local service. Segments are fetched, written and registered as in use, and the result has
// to count as playable from the disk.
void PreDownloadManagerTest::downloadsWithARealPreDownloader()
{
    using velorin::test::FakeVideoUrlChooser;
    const QByteArray key = QByteArray::fromHex("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    // Two whole segments and 777 bytes, so three files numbered 0 to 2 are expected, the last one
    // short.
    const QByteArray content = velorin::test::videoBytes(2 * mebibyte + 777, 3);
    m_rig->api.route("GET", "/videos/coast.mp4", [&content](const HttpRequestRecord&) {
        HttpReply reply = HttpReply::file(content);
        // Lets the service answer requests for a part of the video, which is how single segments
        // can be fetched from one file.
        reply.servesRanges = true;
        return reply;
    });
    m_rig->api.route("GET", "/hashes/coast.json",
                     HttpReply::json(velorin::test::hashDocument(velorin::test::segmentHashes(content))));
    const RealLifeVideo ride = m_rig->addWebRide(5, 55, content.size());
    const VideoInformation located = ride.videoInformations().front().withSource(
        m_rig->api.url("/videos/coast.mp4?Signature=abc"), 1280, m_rig->api.url("/hashes/coast.json"), 3,
        QStringLiteral("Coast"), key);

    velorin::network::NetworkAccessManager network(nullptr, m_rig->clock);
    PreDownloadManager& manager = m_rig->makeManager(velorin::video::preDownloaderFactory(
        [located] {
            // The chooser answers every request with the prepared address, so no choice of video
            // is made at a service. The factory makes a new chooser on each call.
            return std::make_unique<FakeVideoUrlChooser>([located](const FakeVideoUrlChooser::Request&) {
                return FakeVideoUrlChooser::Answer{located, {}, {}, false};
            });
        },
        &network, m_rig->volumes, m_rig->clock));
    QVERIFY(m_rig->receiveList({}));
    QSignalSpy finished(&manager, &PreDownloadManager::finished);
    QSignalSpy progress(&manager, &PreDownloadManager::progress);

    manager.startPreDownload(ride);
    QVERIFY(manager.isDownloadActive(ride));
    // wait returns true only for a signal that arrives while it is waiting. The second condition
    // accepts a download that had already finished before the wait began.
    QVERIFY(finished.wait(30000) || !finished.isEmpty());
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(!manager.hasDownloadsInProgress());
    QVERIFY(progress.size() >= 2);
    // The segment files take their name from the last part of the video address, coast.mp4,
    // without the query behind it.
    for (int segment = 0; segment < 3; ++segment)
        QVERIFY(QFileInfo::exists(m_rig->folder(55) + QStringLiteral("/coast.mp4_%1.dat").arg(segment)));
    QCOMPARE(velorin::video::readFolderOwners(m_rig->folder(55)), QSet<int>{PreDownloadManagerRig::accountId});

    // Once the service lists it, the download is complete and plays from the disk.
    QTRY_COMPARE(m_rig->api.requests("POST", PreDownloadManagerRig::addPath).size(), 1);
    QVERIFY(m_rig->receiveList({m_rig->row(5, 55)}));
    QVERIFY(manager.isPreDownloadPlayable(ride));
}

// No window is needed, only an event loop for the timers and the network. The moc output has to be
// included here, as the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(PreDownloadManagerTest)
#include "tst_predownloadmanager.moc"

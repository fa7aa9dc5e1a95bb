#include "tests/support/undeletablefile.h"
#include "tests/support/predownloadmanagerrig.h"
#include "video/foldermove.h"

#include <QSettings>

using velorin::model::PreDownload;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::PreDownloadManagerRig;
using velorin::video::FolderMoveJournal;
using velorin::video::PreDownloadManager;
using velorin::video::readFolderOwners;

namespace {

const QString utilCategory = QStringLiteral("velorinox.util");
constexpr char postponed[] = "Download cleanup: postponed (ride, download or folder move in progress)";

enum class RowKind { None, Own, Shared, OtherVideo };

QStringList storedUnreadable()
{
    return QSettings().value(QLatin1String(PreDownloadManager::unreadableKey)).toStringList();
}

} // namespace

Q_DECLARE_METATYPE(RowKind)
Q_DECLARE_METATYPE(velorin::video::FolderMoveJournal::Stage)

class PreDownloadHousekeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Cleanup of the folders the service no longer lists.
    void cleansFoldersTheServiceNoLongerLists();
    void keepsEverythingWhenTheServiceListsNothing_data();
    void keepsEverythingWhenTheServiceListsNothing();
    void cleansOncePerSignIn();
    void ignoresTheListOfARiderWhoLeft_data();
    void ignoresTheListOfARiderWhoLeft();
    void postponesTheCleanupWhileBusy_data();
    void postponesTheCleanupWhileBusy();
    void cleansOnlyAfterTheFirstMigration();

    // Downloads found unreadable during a ride.
    void removesUnreadableDownloads_data();
    void removesUnreadableDownloads();
    void keepsUnreadableEntriesUntilTheWayIsClear();
    void reportsOnlyRemovalsThatHappened_data();
    void reportsOnlyRemovalsThatHappened();

    // Moving the download folder.
    void refusesAMoveWhileBusy();
    void movesThisComputersFolders_data();
    void movesThisComputersFolders();
    void aFailedMoveChangesNothing();
    void settlesAnInterruptedMoveAtStart_data();
    void settlesAnInterruptedMoveAtStart();

private:
    // Receives the list first and then lets a migration pass finish, so the cleanup runs.
    void runCleanup(const std::vector<PreDownload>& rows);
    std::unique_ptr<PreDownloadManagerRig> m_rig;
    std::unique_ptr<LogCapture> m_log;
};

void PreDownloadHousekeepingTest::init()
{
    m_log = std::make_unique<LogCapture>();
    m_rig = std::make_unique<PreDownloadManagerRig>();
    QVERIFY(m_rig->isValid());
    m_rig->addWebRide(1000, 1000);
}

void PreDownloadHousekeepingTest::cleanup()
{
    m_rig.reset();
    m_log.reset();
}

void PreDownloadHousekeepingTest::runCleanup(const std::vector<PreDownload>& rows)
{
    QVERIFY(m_rig->receiveList(rows));
    m_rig->manager->onWebRidesChanged();
}

void PreDownloadHousekeepingTest::cleansFoldersTheServiceNoLongerLists()
{
    m_rig->makeManager();
    m_rig->writeSegments(101, {0});
    m_rig->writeOwners(102, "42\n");
    {
        // A sparse file: the size counts, the disk hardly notices.
        QFile big(m_rig->folder(102) + "/clip.mp4_0.dat");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(1610612736));
    }
    m_rig->writeOwners(103, "42\n7\n");
    m_rig->writeOwners(104, "0\n-5\nabc\n\n");
    m_rig->writeOwners(105, "7\n");
    m_rig->writeOwners(109, "42\n");
    QDir().mkpath(m_rig->root() + "/abc");
    QDir().mkpath(m_rig->root() + "/Old Ride");
    QFile(m_rig->root() + "/abc/.velorinox-owners").open(QIODevice::WriteOnly);
    QDir().mkpath(m_rig->root() + "/99999999999");
    QFile tooLarge(m_rig->root() + "/99999999999/.velorinox-owners");
    QVERIFY(tooLarge.open(QIODevice::WriteOnly));
    tooLarge.write("42\n");
    tooLarge.close();

    m_rig->addWebRide(1, 101);
    runCleanup({m_rig->row(1, 101), m_rig->row(9, 109, false, PreDownloadManagerRig::otherComputer)});
    QTRY_VERIFY(m_rig->logEvents.contains("Download cleanup: 3 download(s) removed from this device (1.50 GB)"));
    QVERIFY(m_log->contains(QtInfoMsg, utilCategory,
                            "Download cleanup: 1 listed for this computer, 1 folder(s) marked as ours, 3 to remove, "
                            "2 of other accounts kept, 1 unknown kept"));
    QVERIFY(m_log->contains(QtInfoMsg, utilCategory,
                            "Download cleanup: removed 3 download(s) no longer on the server, 1.50 GB freed"));
    QCOMPARE(readFolderOwners(m_rig->folder(101)), QSet<int>{42});
    QVERIFY(QFileInfo::exists(m_rig->folder(101) + "/video.mp4_0.dat"));
    QVERIFY(!QFileInfo::exists(m_rig->folder(102)));
    QVERIFY(!QFileInfo::exists(m_rig->folder(109)));
    QVERIFY(!QFileInfo::exists(m_rig->root() + "/99999999999"));
    for (const char* kept : {"103", "104", "105", "abc", "Old Ride"})
        QVERIFY2(QFileInfo::exists(m_rig->root() + "/" + kept), kept);
}

void PreDownloadHousekeepingTest::keepsEverythingWhenTheServiceListsNothing_data()
{
    QTest::addColumn<int>("removable");
    QTest::addColumn<bool>("ownRowListed");
    QTest::addColumn<int>("removed");
    QTest::newRow("four go") << 4 << false << 4;
    QTest::newRow("five stay") << 5 << false << 0;
    QTest::newRow("six go with one listed") << 6 << true << 6;
}

void PreDownloadHousekeepingTest::keepsEverythingWhenTheServiceListsNothing()
{
    QFETCH(int, removable);
    QFETCH(bool, ownRowListed);
    QFETCH(int, removed);
    m_rig->makeManager();
    for (int folder = 0; folder < removable; ++folder)
        m_rig->writeOwners(200 + folder, "42\n");
    std::vector<PreDownload> rows{m_rig->row(9, 900, false, PreDownloadManagerRig::otherComputer)};
    if (ownRowListed) {
        rows.push_back(m_rig->row(5, 500));
        m_rig->addWebRide(5, 500);
        m_rig->writeOwners(500, "42\n");
    }
    runCleanup(rows);
    if (removed > 0) {
        QTRY_VERIFY(m_rig->logEvents.contains(
            QStringLiteral("Download cleanup: %1 download(s) removed from this device (0.00 GB)").arg(removed)));
    } else {
        QVERIFY(m_log->contains(QtWarningMsg, utilCategory,
                                QStringLiteral("Download cleanup: SKIPPED -- the server lists nothing for this computer "
                                               "but %1 folders would go (clientId \"%2\" )")
                                    .arg(removable)
                                    .arg(m_rig->thisComputer())));
        QVERIFY(m_rig->logEvents.contains(
            "Download cleanup skipped: server lists no downloads for this computer, 5 folders kept"));
    }
    int left = 0;
    for (int folder = 0; folder < removable; ++folder)
        left += QFileInfo::exists(m_rig->folder(200 + folder)) ? 1 : 0;
    QCOMPARE(left, removable - removed);

    // Either way the pass has had its turn for this sign-in.
    m_log->clear();
    QVERIFY(m_rig->receiveList(rows));
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));
}

void PreDownloadHousekeepingTest::cleansOncePerSignIn()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->writeOwners(201, "42\n");
    runCleanup({});
    QTRY_VERIFY(!QFileInfo::exists(m_rig->folder(201)));
    QTRY_COMPARE(m_log->count(QtInfoMsg, utilCategory, "listed for this computer"), 1);

    m_rig->writeOwners(202, "42\n");
    QVERIFY(m_rig->receiveList({}));
    QTest::qWait(50);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "listed for this computer"), 1);
    QVERIFY(QFileInfo::exists(m_rig->folder(202)));

    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.onUserLoggedIn();
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);
    QTRY_VERIFY(!QFileInfo::exists(m_rig->folder(202)));
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "listed for this computer"), 2);
}

void PreDownloadHousekeepingTest::ignoresTheListOfARiderWhoLeft_data()
{
    QTest::addColumn<bool>("answeredAfterTheChange");
    QTest::addColumn<bool>("signedOutFirst");
    QTest::newRow("answered before the switch") << false << false;
    QTest::newRow("answered after the switch") << true << false;
    QTest::newRow("answered after a sign-out") << true << true;
}

void PreDownloadHousekeepingTest::ignoresTheListOfARiderWhoLeft()
{
    QFETCH(bool, answeredAfterTheChange);
    QFETCH(bool, signedOutFirst);
    m_rig->setProfile(7, 5);
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->writeSegments(107, {0});
    m_rig->writeOwners(107, "7\n");
    m_rig->writeSegments(142, {0});
    m_rig->writeOwners(142, "42\n");
    manager.onWebRidesChanged();
    QTRY_VERIFY(m_log->contains(QtDebugMsg, utilCategory, "legacyVideoFileIdMover finished"));

    // Rider 7's list is on its way when the rider changes.
    HttpReply oldList = HttpReply::json(PreDownloadManagerRig::listBody({m_rig->row(1, 107)}));
    oldList.held = true;
    m_rig->api.route("GET", "/api/download/7", oldList);
    QSignalSpy changed(&manager, &PreDownloadManager::preDownloadsChanged);
    manager.requestCurrentDownloadsFromApi();
    QTRY_COMPARE(m_rig->api.requests("GET", "/api/download/7").size(), 1);
    if (!answeredAfterTheChange) {
        m_rig->api.releaseHeldReplies();
        QTRY_COMPARE(changed.size(), 1);
    }
    if (signedOutFirst) {
        m_rig->setProfile(0, 0);
    } else {
        m_rig->setProfile(42, 5);
        manager.onUserLoggedIn();
    }
    if (answeredAfterTheChange) {
        m_rig->api.releaseHeldReplies();
        QTRY_VERIFY(!changed.isEmpty()
                    || m_log->contains(QtDebugMsg, utilCategory, "Download list of an earlier sign-in ignored"));
        QVERIFY(changed.isEmpty());
        QVERIFY(manager.preDownloads().empty());
    }
    if (signedOutFirst) {
        m_rig->setProfile(42, 5);
        manager.onUserLoggedIn();
    }

    // Rider 42's own list drives rider 42's cleanup.
    m_rig->serveList({m_rig->row(2, 142)});
    changed.clear();
    m_rig->clock.advanceMs(100);
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(manager.preDownloads(), std::vector<PreDownload>{m_rig->row(2, 142)});
    QTRY_VERIFY(m_log->contains(QtInfoMsg, utilCategory,
                                "Download cleanup: 1 listed for this computer, 0 folder(s) marked as ours, 0 to remove, "
                                "1 of other accounts kept, 0 unknown kept"));
    QVERIFY(QFileInfo::exists(m_rig->folder(142) + "/video.mp4_0.dat"));
    QCOMPARE(readFolderOwners(m_rig->folder(107)), QSet<int>{7});
    QCOMPARE(readFolderOwners(m_rig->folder(142)), QSet<int>{42});
}

void PreDownloadHousekeepingTest::postponesTheCleanupWhileBusy_data()
{
    QTest::addColumn<QString>("busyWith");
    QTest::newRow("ride") << "ride";
    QTest::newRow("download") << "download";
    QTest::newRow("folder move") << "move";
}

void PreDownloadHousekeepingTest::postponesTheCleanupWhileBusy()
{
    QFETCH(QString, busyWith);
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->writeOwners(201, "42\n");
    QVERIFY(m_rig->receiveList({}));
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);
    if (busyWith == "ride")
        manager.setRideActive(true);
    else if (busyWith == "download")
        manager.startPreDownload(m_rig->addWebRide(1, 10));
    else
        QVERIFY(manager.moveDownloadsTo(m_rig->root()));

    manager.onWebRidesChanged();
    QVERIFY(m_log->contains(QtInfoMsg, utilCategory, postponed));
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));

    if (busyWith == "ride")
        manager.setRideActive(false);
    else if (busyWith == "download")
        manager.abortDownload(1);
    else
        QTRY_COMPARE(moved.size(), 1);
    QVERIFY(QFileInfo::exists(m_rig->folder(201)));
    // The next arrival of the list runs the pass.
    QVERIFY(m_rig->receiveList({}));
    QTRY_VERIFY(!QFileInfo::exists(m_rig->folder(201)));
}

void PreDownloadHousekeepingTest::cleansOnlyAfterTheFirstMigration()
{
    PreDownloadManager& manager = m_rig->makeManager();
    m_rig->writeOwners(201, "42\n");
    QDir().mkpath(m_rig->root() + "/Old Ride");
    m_rig->addWebRide(1, 101);
    PreDownloadManager::reportUnreadable(3, 301);
    QVERIFY(m_rig->receiveList({m_rig->row(1, 101)}));
    // The list alone handles the unreadable entries but cleans nothing.
    QVERIFY(storedUnreadable().isEmpty());
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));

    // An empty ride list starts no migration.
    const std::map<int, RealLifeVideo> rides = m_rig->webRides;
    m_rig->webRides.clear();
    manager.onWebRidesChanged();
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "ignoring event cause current webRides cache is empty"));
    QVERIFY(m_rig->receiveList({m_rig->row(1, 101)}));
    QTest::qWait(50);
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));
    QVERIFY(QFileInfo::exists(m_rig->folder(201)));

    // The migration asks the service where the video lay; the cleanup waits for its end.
    m_rig->webRides = rides;
    m_rig->api.route("POST", "/api/videofile", [](const HttpRequestRecord&) {
        return HttpReply::json(QByteArray(
            R"({"videoFile":[{"fileName":"https://cdn.example/videos/Old%20Ride/clip.mp4","resolution":1280}]})"));
    });
    manager.onWebRidesChanged();
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory, "legacyVideoFileIdMover created"));
    // A change while the pass runs starts no second one.
    manager.onWebRidesChanged();
    QVERIFY(m_log->contains(QtDebugMsg, utilCategory,
                            "request to clean up all video downloads that will not match current existing webRides cache"));
    QCOMPARE(m_log->count(QtDebugMsg, utilCategory, "legacyVideoFileIdMover created"), 1);
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));
    QTRY_VERIFY(m_log->contains(QtInfoMsg, utilCategory, "listed for this computer"));
    QCOMPARE(m_rig->api.requests("POST", "/api/videofile").size(), 1);
    QVERIFY(QFileInfo::exists(m_rig->folder(101)));
    QTRY_VERIFY(!QFileInfo::exists(m_rig->folder(201)));
}

void PreDownloadHousekeepingTest::removesUnreadableDownloads_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("owners");
    QTest::addColumn<bool>("segments");
    QTest::addColumn<RowKind>("row");
    QTest::addColumn<bool>("serviceRefuses");
    QTest::addColumn<bool>("folderStays");
    QTest::addColumn<bool>("askService");
    QTest::addColumn<QString>("event");

    const QByteArray ours("42\n");
    QTest::newRow("without a colon") << "1" << ours << true << RowKind::Own << false << true << false << "";
    QTest::newRow("empty video") << "1:" << ours << true << RowKind::Own << false << true << false << "";
    QTest::newRow("ride not a number") << "one:10" << ours << true << RowKind::Own << false << true << false << "";
    QTest::newRow("negative ride") << "-1:10" << ours << true << RowKind::Own << false << true << false << "";
    QTest::newRow("folder already gone") << "1:10" << ours << false << RowKind::Own << false << true << false << "";
    QTest::newRow("shared with another account") << "1:10" << QByteArray("42\n7\n") << true << RowKind::Own << false
                                                 << true << false << "";
    QTest::newRow("no row") << "1:10" << ours << true << RowKind::None << false << false << false
                            << "Unreadable download folder removed, 1/10";
    QTest::newRow("no owners file") << "1:10" << QByteArray() << true << RowKind::None << false << false << false
                                    << "Unreadable download folder removed, 1/10";
    QTest::newRow("shared row") << "1:10" << ours << true << RowKind::Shared << false << false << false
                                << "Unreadable download folder removed, 1/10";
    QTest::newRow("row of another video") << "1:10" << ours << true << RowKind::OtherVideo << false << false << false
                                          << "Unreadable download folder removed, 1/10";
    QTest::newRow("own row") << "1:10" << ours << true << RowKind::Own << false << false << true
                             << "Unreadable download removed, 1/10 -- download it again";
    QTest::newRow("service refuses") << "1:10" << ours << true << RowKind::Own << true << true << true << "";
}

void PreDownloadHousekeepingTest::removesUnreadableDownloads()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, owners);
    QFETCH(bool, segments);
    QFETCH(RowKind, row);
    QFETCH(bool, serviceRefuses);
    QFETCH(bool, folderStays);
    QFETCH(bool, askService);
    QFETCH(QString, event);

    PreDownloadManager& manager = m_rig->makeManager();
    QSettings().setValue(QLatin1String(PreDownloadManager::unreadableKey), QStringList{entry});
    m_rig->writeFiles(10, segments ? QStringList{"clip.mp4_0.dat"} : QStringList{"clip.mp4.sha1.json"});
    if (!owners.isEmpty())
        m_rig->writeOwners(10, owners);
    std::vector<PreDownload> rows;
    if (row == RowKind::Own)
        rows.push_back(m_rig->row(1, 10));
    else if (row == RowKind::Shared)
        rows.push_back(m_rig->row(1, 10, true));
    else if (row == RowKind::OtherVideo)
        rows.push_back(m_rig->row(1, 11));
    if (serviceRefuses)
        m_rig->api.route("POST", "/api/download/100/delete", HttpReply::withStatus(500));
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    QSignalSpy refused(&manager, &PreDownloadManager::unableToRemoveDownload);

    QVERIFY(m_rig->receiveList(rows));
    QVERIFY(storedUnreadable().isEmpty());
    if (askService) {
        QTRY_COMPARE(removed.size() + refused.size(), 1);
        // The list is fetched again afterwards.
        QTRY_COMPARE(m_rig->listRequests(), 2);
    }
    QTest::qWait(20);
    QCOMPARE(m_rig->api.requests("POST", "/api/download/100/delete").size(), askService ? 1 : 0);
    QCOMPARE(QFileInfo::exists(m_rig->folder(10)), folderStays);
    QCOMPARE(removed.size(), folderStays ? 0 : 1);
    QCOMPARE(refused.size(), serviceRefuses ? 1 : 0);
    if (!event.isEmpty()) {
        QVERIFY(m_rig->logEvents.contains(event));
        QCOMPARE(m_rig->logEvents.contains("Download removed, 1/10"), askService);
    } else {
        QVERIFY(!m_rig->logEvents.join('\n').contains("removed"));
    }
}

void PreDownloadHousekeepingTest::keepsUnreadableEntriesUntilTheWayIsClear()
{
    PreDownloadManager::reportUnreadable(1, 0);
    PreDownloadManager::reportUnreadable(0, 10);
    QVERIFY(storedUnreadable().isEmpty());
    PreDownloadManager::reportUnreadable(1, 10);
    PreDownloadManager::reportUnreadable(1, 10);
    QCOMPARE(storedUnreadable(), QStringList{"1:10"});
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory,
                          "Download cleanup: video 10 of ride 1 was unreadable -- it is removed after the ride"),
             2);
    m_rig->writeSegments(10, {0});
    m_rig->writeOwners(10, "42\n");

    PreDownloadManager& manager = m_rig->makeManager();
    // Before the list has arrived since the sign-in.
    manager.setRideActive(true);
    manager.setRideActive(false);
    QCOMPARE(storedUnreadable(), QStringList{"1:10"});
    // During a ride.
    manager.setRideActive(true);
    QVERIFY(m_rig->receiveList({}));
    QCOMPARE(storedUnreadable(), QStringList{"1:10"});
    manager.setRideActive(false);
    QVERIFY(storedUnreadable().isEmpty());
    QVERIFY(!QFileInfo::exists(m_rig->folder(10)));

    // During a folder move.
    PreDownloadManager::reportUnreadable(2, 20);
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);
    QVERIFY(manager.moveDownloadsTo(m_rig->root()));
    manager.setRideActive(true);
    manager.setRideActive(false);
    QCOMPARE(storedUnreadable(), QStringList{"2:20"});
    QTRY_COMPARE(moved.size(), 1);
}

void PreDownloadHousekeepingTest::reportsOnlyRemovalsThatHappened_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("ownRow");
    QTest::newRow("by the rider") << "rider" << true;
    QTest::newRow("by rule") << "rule" << true;
    QTest::newRow("unreadable, own row") << "unreadable" << true;
    QTest::newRow("unreadable, no row") << "unreadable" << false;
}

void PreDownloadHousekeepingTest::reportsOnlyRemovalsThatHappened()
{
    QFETCH(QString, way);
    QFETCH(bool, ownRow);
    PreDownloadManager& manager = m_rig->makeManager();
    const RealLifeVideo ride = m_rig->addWebRide(1, way == "rule" ? 11 : 10);
    m_rig->writeSegments(10, {0, 1});
    m_rig->writeOwners(10, "42\n");
    velorin::test::UndeletableFile stuck(m_rig->folder(10) + "/video.mp4_1.dat");
    if (!stuck.isValid())
        QSKIP("No way to keep a file from being removed here");
    if (way == "unreadable")
        PreDownloadManager::reportUnreadable(1, 10);
    QVERIFY(m_rig->receiveList(ownRow ? std::vector<PreDownload>{m_rig->row(1, 10)} : std::vector<PreDownload>{}));
    QSignalSpy removed(&manager, &PreDownloadManager::preDownloadRemoved);
    if (way == "rider")
        manager.removePreDownloadForRlv(ride);
    else if (way == "rule")
        manager.removeAllNoneVideoSettingsMatchingPreDownloads();

    if (ownRow)
        QTRY_COMPARE(m_rig->api.requests("POST", "/api/download/100/delete").size(), 1);
    QTRY_VERIFY(m_log->contains(QtWarningMsg, utilCategory, "Could not remove the download folder"));
    QTest::qWait(20);
    QVERIFY(QFileInfo::exists(m_rig->folder(10) + "/video.mp4_1.dat"));
    QCOMPARE(removed.size(), 0);
    QVERIFY2(!m_rig->logEvents.join('\n').contains("removed"), qPrintable(m_rig->logEvents.join('\n')));
}

void PreDownloadHousekeepingTest::refusesAMoveWhileBusy()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const QString target = m_rig->environment->filePath("Elsewhere");
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);
    manager.setRideActive(true);
    QVERIFY(!manager.moveDownloadsTo(target));
    manager.setRideActive(false);
    manager.startPreDownload(m_rig->addWebRide(1, 10));
    QVERIFY(!manager.moveDownloadsTo(target));
    manager.abortDownload(1);
    QVERIFY(!m_log->contains(QtInfoMsg, utilCategory, "Moving"));

    QVERIFY(!manager.moveDownloadsTo(QString()));
    QVERIFY(manager.moveDownloadsTo(target));
    QVERIFY(!manager.moveDownloadsTo(target));
    QTRY_COMPARE(moved.size(), 1);
    QCOMPARE(m_log->count(QtInfoMsg, utilCategory, "Moving"), 1);
}

void PreDownloadHousekeepingTest::movesThisComputersFolders_data()
{
    QTest::addColumn<bool>("acrossVolumes");
    QTest::newRow("same volume") << false;
    QTest::newRow("another volume") << true;
}

void PreDownloadHousekeepingTest::movesThisComputersFolders()
{
    QFETCH(bool, acrossVolumes);
    PreDownloadManager& manager = m_rig->makeManager();
    const QString oldRoot = m_rig->root();
    const QString newRoot = m_rig->environment->root() + "/Disk2/Rides/";
    if (acrossVolumes)
        m_rig->volumes.addVolume(m_rig->environment->root() + "/Disk2");
    m_rig->writeSegments(10, {0, 1});
    m_rig->writeOwners(10, "42\n");
    m_rig->writeSegments(30, {0});
    m_rig->writeSegments(40, {0});
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10), m_rig->row(2, 10), m_rig->row(3, 20),
                                m_rig->row(4, 30, false, PreDownloadManagerRig::otherComputer)}));
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);

    QVERIFY(manager.moveDownloadsTo(newRoot));
    // Until the move is through, everything uses the old folder.
    QCOMPARE(m_rig->root(), oldRoot);
    QTRY_COMPARE(moved.size(), 1);
    QCOMPARE(moved.first().at(0).toBool(), true);
    QCOMPARE(moved.first().at(1).toInt(), 1);
    QCOMPARE(moved.first().at(2).toString(), QString());

    const QString stored = m_rig->environment->root() + "/Disk2/Rides";
    QCOMPARE(m_rig->root(), stored);
    QCOMPARE(PreDownloadSettings().downloadFolder(), stored);
    QVERIFY(QFileInfo::exists(stored + "/10/video.mp4_1.dat"));
    QCOMPARE(readFolderOwners(stored + "/10"), QSet<int>{42});
    QVERIFY(!QFileInfo::exists(oldRoot + "/10"));
    QVERIFY(QFileInfo::exists(oldRoot + "/30/video.mp4_0.dat"));
    QVERIFY(QFileInfo::exists(oldRoot + "/40/video.mp4_0.dat"));
    QVERIFY(!QFileInfo::exists(stored + "/30"));
    QVERIFY(!QFileInfo::exists(velorin::video::folderMoveJournalPath()));
    QVERIFY(m_rig->logEvents.contains("Download folder moved, 1 ride(s)"));
    QVERIFY(m_log->contains(QtInfoMsg, utilCategory, "Download folder move finished: 1 ride(s)"));
}

void PreDownloadHousekeepingTest::aFailedMoveChangesNothing()
{
    PreDownloadManager& manager = m_rig->makeManager();
    const QString oldRoot = m_rig->root();
    const QString disk = m_rig->environment->root() + "/Small";
    m_rig->volumes.addVolume(disk, 1000);
    m_rig->writeSegments(10, {0, 1});
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    QSignalSpy moved(&manager, &PreDownloadManager::downloadsMoveFinished);

    QVERIFY(manager.moveDownloadsTo(disk + "/Rides"));
    QTRY_COMPARE(moved.size(), 1);
    QCOMPARE(moved.first().at(0).toBool(), false);
    QCOMPARE(moved.first().at(1).toInt(), 1);
    QVERIFY(moved.first().at(2).toString().startsWith("Not enough free space in the new folder"));
    QVERIFY(m_log->contains(QtWarningMsg, utilCategory, "Download folder move failed, nothing changed:"));
    QCOMPARE(m_rig->root(), oldRoot);
    QVERIFY(QFileInfo::exists(oldRoot + "/10/video.mp4_1.dat"));
    QVERIFY(!QFileInfo::exists(disk + "/Rides/10"));
    QVERIFY(!m_rig->logEvents.join('\n').contains("moved"));

    // The next move may start.
    QVERIFY(manager.moveDownloadsTo(oldRoot));
    QTRY_COMPARE(moved.size(), 2);
}

void PreDownloadHousekeepingTest::settlesAnInterruptedMoveAtStart_data()
{
    QTest::addColumn<FolderMoveJournal::Stage>("stage");
    QTest::addColumn<bool>("onNewRoot");
    QTest::newRow("moving: put back") << FolderMoveJournal::Stage::Moving << false;
    QTest::newRow("moved but not stored: put back") << FolderMoveJournal::Stage::Moved << false;
    QTest::newRow("committed: finished") << FolderMoveJournal::Stage::Committed << true;
}

void PreDownloadHousekeepingTest::settlesAnInterruptedMoveAtStart()
{
    QFETCH(FolderMoveJournal::Stage, stage);
    QFETCH(bool, onNewRoot);
    const QString oldRoot = m_rig->root();
    const QString newRoot = m_rig->environment->root() + "/NewRides";
    // The ride folder had arrived by a rename when the program stopped.
    QDir().mkpath(newRoot + "/10");
    QFile segment(newRoot + "/10/video.mp4_0.dat");
    QVERIFY(segment.open(QIODevice::WriteOnly));
    segment.write("segment");
    segment.close();
    FolderMoveJournal journal;
    journal.oldRoot = oldRoot;
    journal.newRoot = newRoot;
    journal.stage = stage;
    journal.entries.push_back({QStringLiteral("10"), FolderMoveJournal::Way::Rename, false, true});
    QFile file(velorin::video::folderMoveJournalPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(journal.toJson());
    file.close();

    m_rig->makeManager();
    const QString root = onNewRoot ? newRoot : oldRoot;
    QCOMPARE(m_rig->root(), root);
    QVERIFY(QFileInfo::exists(root + "/10/video.mp4_0.dat"));
    QVERIFY(!QFileInfo::exists((onNewRoot ? oldRoot : newRoot) + "/10"));
    QVERIFY(!QFileInfo::exists(velorin::video::folderMoveJournalPath()));
}

QTEST_GUILESS_MAIN(PreDownloadHousekeepingTest)
#include "tst_predownloadhousekeeping.moc"

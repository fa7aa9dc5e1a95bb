/*
 * Tests the videos pane's backend with real ride, account and download managers on top of a rig
 * that supplies settings, folders and volumes. Three areas are covered: video quality and region,
 * the rider's own video folders, and the move of the download folder. Changes are checked in the
 * stored settings, in the pane's signals and in the imports started at the ride manager. A move
 * runs on after the call that starts it, so those tests look at the busy state first and then wait
 * for the end. Pane and managers are rebuilt for each row.
 */
#include "dadozarev/settings/videospanebackend.h"

#include "importer/ridemanager.h"
#include "services/credentialstore.h"
#include "services/livesessionmanager.h"
#include "services/profilesettings.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/predownloadmanagerrig.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::VideosPaneBackend;
using velorin::test::PreDownloadManagerRig;
using velorin::video::PreDownloadManager;

namespace {

// The pane itself refuses with this text, before it asks the download manager. The next text is
// for a refusal that comes from the manager. The tests compare both word for word.
const QString refusedWhileDownloading =
    QStringLiteral("A ride is still downloading. Wait for it to finish (or cancel it), then change the location.");
const QString refusedByTheManager = QStringLiteral(
    "The download location can't be changed right now (a ride or a download is active). Try again later.");
const QString moving = QStringLiteral("Moving your downloaded rides to the new location…");

} // namespace

class VideosPaneBackendTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void qualityReadsTheStoredPair_data();
    void qualityReadsTheStoredPair();
    void qualityWritesOnlyDifferingFlags_data();
    void qualityWritesOnlyDifferingFlags();
    void unknownQualityTokensChangeNothing();
    void regionsAreStoredAlsoOutsideTheList();
    void videoFoldersAddedAndRemoved();
    void downloadLocationFollowsTheAccount();
    void downloadLocationRefusedWhileDownloading();
    void downloadLocationRefusedByTheManager();
    void failedMoveKeepsTheFolder();
    void successfulMoveStoresThePathAsGiven_data();
    void successfulMoveStoresThePathAsGiven();
    void aForeignMoveIsIgnored();
    void sameFolderComparedByThePlatformRule_data();
    void sameFolderComparedByThePlatformRule();
    void refreshAllClearsAFinishedMovesMessage();

private:
    void signIn(int downloadLimit);
    // Asks whether the key exists, not what it holds. This tells a setting that was written from
    // one that merely reads as its default.
    bool stored(const QString& key) const { return QSettings().contains(key); }
    // The move state as "busy|message|failed".
    QString moveState() const;
    // The trailing slash is deliberate test data: a successful move must store the path with it,
    // unchanged.
    QString newRoot() const { return m_rig->environment->root() + "/Disk2/Rides/"; }

    std::unique_ptr<PreDownloadManagerRig> m_rig;
    std::unique_ptr<velorin::services::CredentialStore> m_credentials;
    std::unique_ptr<velorin::services::ProfileSettings> m_profiles;
    std::unique_ptr<velorin::services::VelorinAccountHandler> m_account;
    std::unique_ptr<velorin::network::LiveSessionManager> m_live;
    std::unique_ptr<velorin::util::RideManager> m_rides;
    std::unique_ptr<VideosPaneBackend> m_pane;
    std::unique_ptr<QSignalSpy> m_webImports;
    std::unique_ptr<QSignalSpy> m_localImports;
};

// The order follows the dependencies: the account handler takes the profiles, which take the
// credentials, and the ride manager takes the live sessions. The pane comes last, as it receives
// pointers to the others.
void VideosPaneBackendTest::init()
{
    m_rig = std::make_unique<PreDownloadManagerRig>();
    QVERIFY(m_rig->isValid());
    m_rig->makeManager();
    m_credentials = std::make_unique<velorin::services::CredentialStore>(velorin::services::CredentialStore::defaultFolder());
    m_profiles = std::make_unique<velorin::services::ProfileSettings>(*m_credentials);
    m_account = std::make_unique<velorin::services::VelorinAccountHandler>(
        *m_rig->client, *m_profiles, *m_rig->settings, velorin::services::SignInHandlerFactory{}, nullptr, m_rig->clock);
    // The download limit of 5 turns downloads on for this rider. It is set before the pane is
    // built, so the pane starts with the download location available.
    signIn(5);
    m_live = std::make_unique<velorin::network::LiveSessionManager>(nullptr, nullptr, m_rig->clock);
    m_rides = std::make_unique<velorin::util::RideManager>(m_rig->environment->cacheHome(), nullptr,
                                                           m_rig->settings.get(), m_live.get(),
                                                           [](const QUrl&) { return VideoInformation(); });
    // The spies start before the pane exists, so an import started by its construction would be
    // counted too, and the tests that expect none would fail.
    m_webImports = std::make_unique<QSignalSpy>(m_rides.get(), &velorin::util::RideManager::webImportStarted);
    m_localImports = std::make_unique<QSignalSpy>(m_rides.get(), &velorin::util::RideManager::localImportStarted);
    BackendServices services;
    services.settings = m_rig->settings.get();
    services.accountHandler = m_account.get();
    services.preDownloads = m_rig->manager.get();
    services.rideManager = m_rides.get();
    m_pane = std::make_unique<VideosPaneBackend>(services);
}

// Takes things down users first: the pane, then the spies and the managers it worked with, and the
// rig at the end, since its client, settings and clock were handed to the others.
void VideosPaneBackendTest::cleanup()
{
    m_pane.reset();
    m_webImports.reset();
    m_localImports.reset();
    m_rides.reset();
    m_live.reset();
    m_account.reset();
    m_profiles.reset();
    m_credentials.reset();
    m_rig.reset();
}

// Replaces the profile with one that has the given download limit; 0 means no downloads. The login
// signal isn't emitted here, so a test that wants the pane to notice has to emit it afterwards.
void VideosPaneBackendTest::signIn(int downloadLimit)
{
    m_account->replaceUserProfile(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(42, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false,
                                          downloadLimit, false),
        velorin::services::SavedUserProfile()));
}

QString VideosPaneBackendTest::moveState() const
{
    // The three parts go in with one arg call, so a message that happened to contain a place
    // marker such as %3 would not be filled in again. Without a move or a message the result is
    // "idle||ok".
    return QStringLiteral("%1|%2|%3")
        .arg(m_pane->downloadMoveBusy() ? "busy" : "idle", m_pane->downloadMoveMessage(),
             m_pane->downloadMoveFailed() ? "failed" : "ok");
}

void VideosPaneBackendTest::qualityReadsTheStoredPair_data()
{
    QTest::addColumn<QVariant>("hd");
    QTest::addColumn<QVariant>("fourK");
    QTest::addColumn<QString>("quality");
    // An invalid QVariant stands for a flag that was never stored. The expected "hd" shows the
    // defaults: HD on and 4K off.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << "hd";
    QTest::newRow("both") << QVariant(true) << QVariant(true) << "4k";
    QTest::newRow("hd only") << QVariant(true) << QVariant(false) << "hd";
    // HD decides first: without it the 4K flag has no effect, so this pair reads as "sd" and not
    // as "4k".
    QTest::newRow("mixed pair: 4K without HD") << QVariant(false) << QVariant(true) << "sd";
    QTest::newRow("neither") << QVariant(false) << QVariant(false) << "sd";
}

void VideosPaneBackendTest::qualityReadsTheStoredPair()
{
    QFETCH(QVariant, hd);
    QFETCH(QVariant, fourK);
    QFETCH(QString, quality);
    // Unset flags are skipped and not written as false, which would turn the first row into
    // "neither" and the answer into "sd".
    if (hd.isValid())
        m_rig->settings->setHdVideoEnabled(hd.toBool());
    if (fourK.isValid())
        m_rig->settings->set4kVideoEnabled(fourK.toBool());
    QCOMPARE(m_pane->videoQuality(), quality);
}

void VideosPaneBackendTest::qualityWritesOnlyDifferingFlags_data()
{
    QTest::addColumn<bool>("mixedPairStored");
    QTest::addColumn<QString>("quality");
    // These two columns say whether the key exists afterwards, whoever wrote it. From the
    // defaults, "4k" needs just the 4K flag and "sd" just the HD flag. In the mixed row both keys
    // are already there from the setup.
    QTest::addColumn<bool>("hdWritten");
    QTest::addColumn<bool>("fourKWritten");
    QTest::newRow("hd over the defaults: a re-import alone") << false << "hd" << false << false;
    QTest::newRow("4k over the defaults") << false << "4k" << false << true;
    QTest::newRow("sd over the defaults") << false << "sd" << true << false;
    QTest::newRow("sd over a mixed pair: HD left alone") << true << "sd" << true << true;
}

void VideosPaneBackendTest::qualityWritesOnlyDifferingFlags()
{
    QFETCH(bool, mixedPairStored);
    QFETCH(QString, quality);
    QFETCH(bool, hdWritten);
    QFETCH(bool, fourKWritten);
    if (mixedPairStored) {
        m_rig->settings->setHdVideoEnabled(false);
        m_rig->settings->set4kVideoEnabled(true);
    }
    QSignalSpy changed(m_pane.get(), &VideosPaneBackend::videoQualityChanged);
    m_pane->setVideoQuality(quality);
    QCOMPARE(m_pane->videoQuality(), quality);
    QCOMPARE(stored(QStringLiteral("hdVideoEnabled")), hdWritten);
    QCOMPARE(stored(QStringLiteral("4kVideoEnabled")), fourKWritten);
    // Choosing a quality counts even if it is the one shown. For "hd" over the defaults no flag is
    // written, yet the signal comes once and the catalogue is imported once.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_webImports->size(), 1);
}

void VideosPaneBackendTest::unknownQualityTokensChangeNothing()
{
    QSignalSpy changed(m_pane.get(), &VideosPaneBackend::videoQualityChanged);
    // The accepted words are lower case and compared exactly, so "HD" and "4K" are as unknown as
    // "uhd". The checks after the loop cover the four calls together: no signal, no import and no
    // key.
    for (const QString& token : {QStringLiteral("HD"), QStringLiteral("4K"), QStringLiteral(""), QStringLiteral("uhd")})
        m_pane->setVideoQuality(token);
    QVERIFY(changed.isEmpty());
    QVERIFY(m_webImports->isEmpty());
    QVERIFY(!stored(QStringLiteral("hdVideoEnabled")));
    QVERIFY(!stored(QStringLiteral("4kVideoEnabled")));
}

void VideosPaneBackendTest::regionsAreStoredAlsoOutsideTheList()
{
    const QVariantList regions = m_pane->availableRegions();
    QCOMPARE(regions.size(), 2);
    QCOMPARE(regions.at(0).toMap().value("id").toInt(), 2);
    QCOMPARE(regions.at(0).toMap().value("displayName").toString(), QStringLiteral("North America"));
    QCOMPARE(regions.at(1).toMap().value("id").toInt(), 1);
    // With nothing stored the region reads as 0, an id that is not in the list of two.
    QCOMPARE(m_pane->currentDownloadRegion(), 0);

    QSignalSpy changed(m_pane.get(), &VideosPaneBackend::currentDownloadRegionChanged);
    // Setting the value already shown writes nothing, so the key must still be missing.
    m_pane->setCurrentDownloadRegion(0);
    QVERIFY(changed.isEmpty());
    QVERIFY(!stored(QStringLiteral("downloadRegion")));
    // Region 3 is not offered either, but it is stored and announced. The setter does not check
    // the id against the list.
    m_pane->setCurrentDownloadRegion(3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("downloadRegion")).toInt(), 3);
    m_pane->setCurrentDownloadRegion(3);
    QCOMPARE(changed.size(), 1);
    // The catalogue is not imported again for a region.
    QVERIFY(m_webImports->isEmpty());
}

void VideosPaneBackendTest::videoFoldersAddedAndRemoved()
{
    const QString defaultFolder = m_rig->settings->defaultVideoFolder();
    const QString added = m_rig->environment->filePath(QStringLiteral("Rides/Own"));
    QSignalSpy listChanged(m_pane.get(), &VideosPaneBackend::localVideoFoldersChanged);
    QSignalSpy exists(m_pane.get(), &VideosPaneBackend::videoFolderAlreadyExists);

    // An empty path is ignored without a signal, so the counts of 1 below belong to the second
    // call alone.
    m_pane->tryAddVideoFolder(QString());
    m_pane->tryAddVideoFolder(added);
    QStringList expected{defaultFolder, added};
    // The pane returns its folders sorted, not in the order they were added, so the expected list
    // is sorted as well.
    expected.sort();
    QCOMPARE(m_pane->localVideoFolders(), expected);
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(m_localImports->size(), 1);

    m_pane->tryAddVideoFolder(added);
    // The default folder counts as present although the rider never added it. Both calls are
    // answered with the "already exists" signal and leave the list alone.
    m_pane->tryAddVideoFolder(defaultFolder);
    QCOMPARE(exists.size(), 2);
    QCOMPARE(listChanged.size(), 1);
    // Folder names are case-sensitive here: another spelling is another folder.
    m_pane->tryAddVideoFolder(added.toUpper());
    QCOMPARE(m_pane->localVideoFolders().size(), 3);

    m_pane->removeVideoFolderAt(-1);
    // With three folders the valid positions are 0 to 2, so -1 and 3 lie just outside. The count
    // stays at 2, from the two folders added.
    m_pane->removeVideoFolderAt(3);
    QCOMPARE(listChanged.size(), 2);
    // The position is looked up because the list is sorted and the place of the folder depends on
    // the paths.
    const int index = int(m_pane->localVideoFolders().indexOf(added));
    m_pane->removeVideoFolderAt(index);
    QVERIFY(!m_pane->localVideoFolders().contains(added));
    QCOMPARE(listChanged.size(), 3);

    // The default folder is always listed: removing it rescans and it comes back.
    m_pane->removeVideoFolderAt(int(m_pane->localVideoFolders().indexOf(defaultFolder)));
    QVERIFY(m_pane->localVideoFolders().contains(defaultFolder));
    QCOMPARE(listChanged.size(), 4);
    // Two additions and two removals make four scans, matching the four list changes. The refused
    // calls started none.
    QCOMPARE(m_localImports->size(), 4);
}

void VideosPaneBackendTest::downloadLocationFollowsTheAccount()
{
    QCOMPARE(m_pane->downloadLocationPath(), m_rig->root());
    QVERIFY(m_pane->preDownloadEnabled());
    QSignalSpy enabled(m_pane.get(), &VideosPaneBackend::preDownloadEnabledChanged);
    // A limit of 0 switches downloads off. The pane is then told through the login signal, and the
    // location reads as empty although the folder in the settings is untouched.
    signIn(0);
    emit m_account->userLoginCompleted(m_account->userProfile());
    QCOMPARE(enabled.size(), 1);
    QVERIFY(!m_pane->preDownloadEnabled());
    QVERIFY(m_pane->downloadLocationPath().isEmpty());
}

void VideosPaneBackendTest::downloadLocationRefusedWhileDownloading()
{
    // A download under way makes the pane refuse by itself. That is one change of state, straight
    // to failed, where a refusal by the manager takes two.
    m_rig->manager->startPreDownload(m_rig->addWebRide(1, 10));
    QVERIFY(m_rig->manager->hasDownloadsInProgress());
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    const QString before = m_rig->root();
    m_pane->setDownloadLocation(newRoot());
    QCOMPARE(moveState(), "idle|" + refusedWhileDownloading + "|failed");
    QCOMPARE(moveChanged.size(), 1);
    QCOMPARE(m_rig->root(), before);
    // Ends the download the test started, so it isn't still running when cleanup takes the manager
    // down.
    m_rig->manager->abortDownload(1);
}

void VideosPaneBackendTest::downloadLocationRefusedByTheManager()
{
    // An active ride is not a download in progress, so the pane's own check lets the change
    // through and the refusal comes from the manager.
    m_rig->manager->setRideActive(true);
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    const QString before = m_rig->root();
    m_pane->setDownloadLocation(newRoot());
    // Moving was entered and left again.
    QCOMPARE(moveChanged.size(), 2);
    QCOMPARE(moveState(), "idle|" + refusedByTheManager + "|failed");
    QCOMPARE(m_rig->root(), before);

    // The state of a refusal is no move of this pane's: a later foreign end is ignored.
    m_rig->manager->setRideActive(false);
    // The end of a move is emitted by hand, as if someone else had started it. If the refusal had
    // left the pane waiting, it would take this for its own move and announce a third change.
    emit m_rig->manager->downloadsMoveFinished(true, 2, QString());
    QCOMPARE(moveChanged.size(), 2);
    QCOMPARE(m_rig->root(), before);
}

void VideosPaneBackendTest::failedMoveKeepsTheFolder()
{
    const QString disk = m_rig->environment->root() + "/Small";
    // The new volume is too small for the segments written next, so the move can start but has to
    // fail for lack of space.
    m_rig->volumes.addVolume(disk, 1000);
    m_rig->writeSegments(10, {0, 1});
    // The manager must know the ride from a received list, as well as having its files on the
    // disk, before there is something to move.
    QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    const QString before = m_rig->root();
    QSignalSpy pathChanged(m_pane.get(), &VideosPaneBackend::downloadLocationPathChanged);

    m_pane->setDownloadLocation(disk + "/Rides");
    // The call returns with the move running and no error yet. The lack of space is reported
    // later, which is why the test waits before it checks the failure.
    QCOMPARE(moveState(), "busy|" + moving + "|ok");
    QTRY_VERIFY(!m_pane->downloadMoveBusy());
    QVERIFY(m_pane->downloadMoveFailed());
    QVERIFY2(m_pane->downloadMoveMessage().startsWith("Not enough free space in the new folder"),
             qPrintable(m_pane->downloadMoveMessage()));
    QCOMPARE(m_rig->root(), before);
    QCOMPARE(m_pane->downloadLocationPath(), before);
    // The folder did not change, so nothing may be announced for it. Just the move state reports
    // the failure.
    QVERIFY(pathChanged.isEmpty());
}

void VideosPaneBackendTest::successfulMoveStoresThePathAsGiven_data()
{
    QTest::addColumn<bool>("withRide");
    QTest::addColumn<QString>("message");
    // The sentence with the number appears when rides were moved; with none the message ends after
    // the first sentence.
    QTest::newRow("one ride") << true << "Download location changed. 1 downloaded ride(s) moved.";
    QTest::newRow("no rides") << false << "Download location changed.";
}

void VideosPaneBackendTest::successfulMoveStoresThePathAsGiven()
{
    QFETCH(bool, withRide);
    QFETCH(QString, message);
    if (withRide) {
        m_rig->writeSegments(10, {0, 1});
        QVERIFY(m_rig->receiveList({m_rig->row(1, 10)}));
    }
    QSignalSpy pathChanged(m_pane.get(), &VideosPaneBackend::downloadLocationPathChanged);
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    m_pane->setDownloadLocation(newRoot());
    // The pane is busy as soon as the call returns. The second choice below depends on that, as it
    // must arrive during the first move.
    QVERIFY(m_pane->downloadMoveBusy());
    // A second choice while the first moves is ignored.
    m_pane->setDownloadLocation(m_rig->environment->filePath(QStringLiteral("Third")));
    // One change so far, from entering the move. The ignored call neither announces anything nor,
    // as the last check shows, creates its folder.
    QCOMPARE(moveChanged.size(), 1);

    QTRY_VERIFY(!m_pane->downloadMoveBusy());
    QCOMPARE(moveState(), "idle|" + message + "|ok");
    QCOMPARE(pathChanged.size(), 1);
    // The path is stored as the rider gave it, including the slash at the end, and not in a tidied
    // form.
    QCOMPARE(m_rig->settings->preDownload().downloadFolder(), newRoot());
    QCOMPARE(m_pane->downloadLocationPath(), newRoot());
    // The ride's files have to arrive in the new folder under their old relative path; in the row
    // without a ride there must be none.
    QCOMPARE(QFileInfo::exists(newRoot() + "10/video.mp4_1.dat"), withRide);
    QVERIFY(!QFileInfo::exists(m_rig->environment->filePath(QStringLiteral("Third"))));
}

void VideosPaneBackendTest::aForeignMoveIsIgnored()
{
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    QSignalSpy pathChanged(m_pane.get(), &VideosPaneBackend::downloadLocationPathChanged);
    QSignalSpy finished(m_rig->manager.get(), &PreDownloadManager::downloadsMoveFinished);
    // The move is started at the manager, past the pane. The pane hears the same finished signal
    // but did not ask for the move, so its state and its announced path stay as they were.
    QVERIFY(m_rig->manager->moveDownloadsTo(newRoot()));
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(moveChanged.isEmpty());
    QVERIFY(pathChanged.isEmpty());
    QCOMPARE(moveState(), "idle||ok");
}

void VideosPaneBackendTest::sameFolderComparedByThePlatformRule_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("moves");
    QTest::newRow("trailing separator") << "/" << false;
    // Leads out of the folder and back into it, so the cleaned path is the current one and no move
    // may start.
    QTest::newRow("dot-dot part") << "/../Download" << false;
    QTest::newRow("dot part") << "/./" << false;
    // Folder names are case-sensitive on this platform: another spelling is another folder,
    // and the rider's change must not be dropped.
    QTest::newRow("other letter case") << "UPPER" << true;
}

void VideosPaneBackendTest::sameFolderComparedByThePlatformRule()
{
    QFETCH(QString, spelling);
    QFETCH(bool, moves);
    const QString current = m_rig->root();
    QCOMPARE(QFileInfo(current).fileName(), QStringLiteral("Download"));
    // "UPPER" is a marker and not a suffix. The last 8 characters, the length of "Download", are
    // replaced, so a path ending in /Download becomes one ending in /DOWNLOAD. The check above
    // makes sure the name really has that length.
    const QString path = spelling == QLatin1String("UPPER") ? current.left(current.size() - 8) + "DOWNLOAD"
                                                            : current + spelling;
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    m_pane->setDownloadLocation(path);
    QCOMPARE(m_pane->downloadMoveBusy(), moves);
    QCOMPARE(moveChanged.size(), moves ? 1 : 0);
    // The static comparison must agree with what the setter did: the same folder means no move,
    // and another folder means one.
    QCOMPARE(VideosPaneBackend::isSameFolder(path, current), !moves);
    // Waits for a started move, so that the stored folder can be checked and no move is left
    // running. Rows without a move pass at once.
    QTRY_VERIFY(!m_pane->downloadMoveBusy());
    if (moves)
        QCOMPARE(m_rig->settings->preDownload().downloadFolder(), path);
}

void VideosPaneBackendTest::refreshAllClearsAFinishedMovesMessage()
{
    QSignalSpy moveChanged(m_pane.get(), &VideosPaneBackend::downloadMoveChanged);
    m_pane->setDownloadLocation(newRoot());
    // During the move the message stays.
    m_pane->refreshAll();
    QCOMPARE(moveState(), "busy|" + moving + "|ok");
    QTRY_VERIFY(!m_pane->downloadMoveBusy());
    // The two changes are the start and the end of the move. The refresh in between therefore
    // announced no change of the move state.
    QCOMPARE(moveChanged.size(), 2);

    QStringList order;
    // Pairs each signal with a short name, so that the order across different signals can be
    // compared as one list. Separate spies would give counts but not the order between them.
    for (const auto& [signal, name] : std::initializer_list<std::pair<void (VideosPaneBackend::*)(), const char*>>{
             {&VideosPaneBackend::currentDownloadRegionChanged, "region"},
             {&VideosPaneBackend::videoQualityChanged, "quality"},
             {&VideosPaneBackend::downloadLocationPathChanged, "location"},
             {&VideosPaneBackend::preDownloadEnabledChanged, "enabled"},
             {&VideosPaneBackend::localVideoFoldersChanged, "folders"},
             {&VideosPaneBackend::downloadMoveChanged, "move"}}) {
        connect(m_pane.get(), signal, this, [&order, name] { order << QString::fromLatin1(name); });
    }
    m_pane->refreshAll();
    // The message of the finished move is cleared by this refresh, so the move signal comes too,
    // after the other five.
    QCOMPARE(order, (QStringList{"region", "quality", "location", "enabled", "folders", "move"}));
    QCOMPARE(moveState(), "idle||ok");
    order.clear();
    // There is no message left to clear, so the second refresh must leave the move signal out.
    m_pane->refreshAll();
    QCOMPARE(order, (QStringList{"region", "quality", "location", "enabled", "folders"}));
    // The lambdas hold a reference to the local list, while this test object lives on after the
    // function returns. They are cut off before the list goes away.
    disconnect(m_pane.get(), nullptr, this, nullptr);
}

// Needs no GUI, but the application object matters: the moves finish while the waiting checks run
// the event loop.
QTEST_GUILESS_MAIN(VideosPaneBackendTest)
#include "tst_videospanebackend.moc"

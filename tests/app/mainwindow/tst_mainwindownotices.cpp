/*
 * Drives a real main window through a test rig and checks which message boxes it opens, in what
 * situation and with what text. Each test builds its own rig, opens the window, lets queued
 * start-up work run through settle(), then emits a signal or acts on the window and reads the
 * boxes the rig recorded. The recorded list keeps growing until a test clears it, so tests that
 * expect silence clear it first. Scripted answers stand in for the rider's clicks.
 */
#include "app/mainwindow.h"

#include "dadozarev/common/linkopener.h"
#include "importer/webrideimporter.h"
#include "model/activitysummary.h"
#include "sensors/ant/antcentraldispatch.h"
#include "services/upload/uploadmanager.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/logcapture.h"
#include "tests/support/undeletablefile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <optional>

using velorin::dadozarev::LinkOpener;
using velorin::maingui::MainWindow;
using velorin::test::LogCapture;
using velorin::test::MainWindowRig;
using velorin::test::pressStart;
using velorin::test::RideRig;
using Box = MessageDialogs::OpenBox;

namespace {

// Logging category under which the last test counts the quit guard's messages.
const QString gui = QStringLiteral("velorinox.gui");

// Lets the start-up notices queued by the window have their turn.
void settle()
{
    // One pass may post new events while it handles the old ones; the second pass gives those
    // their turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Answers only the box with exactly this title, so a scripted value can't reach another box that
// opens during the same test.
std::optional<int> answerFor(const Box& box, const QString& title, int value)
{
    return box.title == title ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the test of the same name.
class MainWindowNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void warnsOnceAboutACloudSyncedFolder();
    void offersToRemoveAStaleSensor_data();
    void offersToRemoveAStaleSensor();
    void opensTheFolderOfARestoredRide_data();
    void opensTheFolderOfARestoredRide();
    void reportsRetriedAndGivenUpUploads();
    void catalogueErrorsAskOnlyOutsideARide();
    void theCloseButtonReleasesTheStickAndQuits();
};

void MainWindowNoticesTest::warnsOnceAboutACloudSyncedFolder()
{
    MainWindowRig rig;
    rig.buildState();
    rig.settings().setOnboardingCompleted(true);
    PreDownloadSettings downloads;
    // Written before the window opens, so the folder is already in place when the start-up check
    // runs.
    downloads.setDownloadFolder(rig.environment.root() + QStringLiteral("/OneDrive/Velo-Rin/Download"));
    rig.openWindow();
    // The notice is queued, not opened while the window is built, so nothing may show before
    // settle().
    QVERIFY(rig.boxes.isEmpty());
    settle();
    QCOMPARE(rig.boxTitles(), QStringList { QStringLiteral("Your Velorinox folder is cloud-synced") });
    QVERIFY(rig.boxes.first().text.contains(QStringLiteral("<b>OneDrive</b>")));

    // The list isn't cleared between the two windows: the one box counted at the end is the first
    // window's, and the second adds none.
    rig.closeWindow();
    rig.openWindow();
    settle();
    QCOMPARE(rig.boxes.size(), 1);
}

void MainWindowNoticesTest::offersToRemoveAStaleSensor_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("neverRemind");
    // The answers are the values handed back to the box: 1 removes, 2 postpones, 3 silences the
    // reminder. In the second row the sensor still leaves the configuration, although the settings
    // folder refuses the write.
    QTest::newRow("remove it") << 1 << true << true << false;
    QTest::newRow("remove it, a folder that takes no file") << 1 << false << true << false;
    QTest::newRow("not now") << 2 << true << false << false;
    QTest::newRow("never remind me") << 3 << true << false << true;
}

void MainWindowNoticesTest::offersToRemoveAStaleSensor()
{
    QFETCH(int, answer);
    QFETCH(bool, folderWritable);
    QFETCH(bool, removed);
    QFETCH(bool, neverRemind);
    RideRig rig;
    rig.answer = [answer](const Box& box) { return answerFor(box, QStringLiteral("A sensor is not connecting"), answer); };
    LogCapture logs;
    rig.openRideWindow();
    const QString file = QSettings().fileName();
    // Locked after the window has opened but before settle(), so the folder already refuses writes
    // when the answer is handled.
    const velorin::test::OptionalReadOnlyFolder readOnly(QFileInfo(file).absolutePath(), !folderWritable);
    if (!readOnly.isValid())
        QSKIP("this account can write in any folder");
    settle();

    QCOMPARE(rig.boxes.first().title, QStringLiteral("A sensor is not connecting"));
    QVERIFY(rig.boxes.first().informativeText.startsWith(QStringLiteral("Belt (AA:BB:CC:DD:EE:01)")));
    const auto group = velorin::sensor::loadSelectedSensorConfigurationGroup();
    QCOMPARE(!group.sensors().contains(velorin::ant::AntSensorType::HeartRate), removed);
    // A removal that holds only until the program ends is told as that, not as done.
    QCOMPARE(rig.boxTitles().contains(QStringLiteral("Sensor removed")), removed && folderWritable);
    // With answer 1 and a locked folder, removed is true and folderWritable false: "Sensor
    // removed" must be absent and this title present.
    QCOMPARE(rig.boxTitles().contains(QStringLiteral("Sensor configuration not saved")), !folderWritable);
    if (removed) {
        // The Bluetooth sensors were rebuilt without the belt.
        QVERIFY(rig.boxes.last().text.contains(folderWritable ? QStringLiteral("href=\"velorinox:settings/sensors\"")
                                                              : file));
    }
    // The reminder choice is kept per sensor address, so it is looked up by the belt's.
    QSettings store;
    QCOMPARE(SensorHealthSettings::neverRemind(store, QString::fromLatin1(RideRig::beltAddress)), neverRemind);
}

void MainWindowNoticesTest::opensTheFolderOfARestoredRide_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("the file manager starts") << true;
    QTest::newRow("nothing can open it") << false;
}

void MainWindowNoticesTest::opensTheFolderOfARestoredRide()
{
    QFETCH(bool, opens);
    MainWindowRig rig;
    rig.answer = [](const Box& box) {
        return answerFor(box, QStringLiteral("Interrupted ride recovered"), int(QMessageBox::Yes));
    };
    // The folder opens through the one opener of the pages and links.
    QList<QUrl> opened;
    velorin::maingui::MainWindowParts parts = rig.parts();
    // Replaces the real opener: it records each URL and reports success or failure as the data row
    // says.
    parts.openBrowser = [&opened, opens](const QUrl& url) {
        opened.append(url);
        return opens;
    };
    rig.openWindow(false, std::move(parts));
    settle();
    const LinkOpener notice;
    // The unopened address is shared static state. The guard clears it even when a failed check
    // returns early, so it can't leak into the next row.
    auto forget = qScopeGuard([] { LinkOpener::clearUnopened(); });
    const QString folder = rig.environment.root() + QStringLiteral("/Rides");
    QVERIFY(QDir().mkpath(folder));
    // Only the folder is created, not the file. The name holds markup characters so that the
    // escaping in the box text can be checked.
    const QString tcx = folder + QStringLiteral("/<b>Alpe & Co.tcx");
    emit rig.state->autoSaveFileSavedToTcx(tcx);
    QCOMPARE(rig.boxes.last().title, QStringLiteral("Interrupted ride recovered"));
    QVERIFY(rig.boxes.last().text.contains(QStringLiteral("&lt;b&gt;Alpe &amp; Co.tcx")));
    // Exactly one open is expected in both rows, and for the folder rather than the ride file.
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
    // Not lost in the log: the notice tells where the folder is.
    QCOMPARE(notice.unopenedAddress(), opens ? QString() : QDir::toNativeSeparators(folder));
}

void MainWindowNoticesTest::reportsRetriedAndGivenUpUploads()
{
    MainWindowRig rig;
    rig.openWindow();
    settle();
    rig.boxes.clear();
    velorin::util::UploadManager* uploads = rig.state->uploadManager();
    // An empty list of finished uploads must stay silent.
    emit uploads->uploadsFinished({});
    QVERIFY(rig.boxes.isEmpty());

    ActivitySummary summary;
    summary.setRideName(QStringLiteral("<b>Alpe</b>")).setStartTime(QDateTime(QDate(2026, 3, 4), QTime(7, 0), Qt::UTC));
    emit uploads->uploadsFinished({ summary });
    QCOMPARE(rig.boxTitles(), QStringList { QStringLiteral("Uploads completed") });
    QVERIFY(rig.boxes.last().informativeText.contains(QStringLiteral("<li>&lt;b&gt;Alpe&lt;/b&gt; ridden on")));

    emit uploads->uploadsGivenUp({ QStringLiteral("Alpe to Strava") }, true, false, true);
    QCOMPARE(rig.boxes.last().title, QStringLiteral("Upload stopped"));
    QVERIFY(rig.boxes.last().text.contains(QStringLiteral("This ride recorded no data")));
    QVERIFY(rig.boxes.last().text.contains(QStringLiteral("please contact support")));
}

void MainWindowNoticesTest::catalogueErrorsAskOnlyOutsideARide()
{
    RideRig rig;
    MainWindow& window = rig.openRideWindow();
    settle();
    rig.boxes.clear();
    velorin::importer::WebRideImporter* importer = rig.state->webRideImporter();
    // A missing login is no reason for a box, while the failed download below is.
    emit importer->error(velorin::importer::WebRideImporter::NotLoggedIn);
    QVERIFY(rig.boxes.isEmpty());
    emit importer->error(velorin::importer::WebRideImporter::DownloadFailed);
    QCOMPARE(rig.boxTitles(), QStringList { QStringLiteral("Unable to download web rides") });

    pressStart(window, RideRig::localRide());
    // Proves the ride is running; without it, the empty list below could not be put down to the
    // ride.
    QVERIFY(window.rideContext());
    rig.boxes.clear();
    emit importer->error(velorin::importer::WebRideImporter::DownloadFailed);
    QVERIFY(rig.boxes.isEmpty());
}

void MainWindowNoticesTest::theCloseButtonReleasesTheStickAndQuits()
{
    MainWindowRig rig;
    LogCapture logs;
    velorin::maingui::MainWindowParts parts = rig.parts();
    parts.antNetworkKey = velorin::ant::AntNetworkKey { 0x1f, 0x2e, 0x3d, 0x4c, 0x5b, 0x6a, 0x79, 0x88 };
    MainWindow& window = rig.openWindow(false, std::move(parts));
    settle();
    QVERIFY(rig.ant.settle());
    // The stick has to be open here, or finding it closed after the request would prove nothing.
    QVERIFY(rig.ant.isOpen());

    window.handleShellCloseRequest();
    // Checked before the event loop runs: the request itself releases the stick and leaves only
    // the quit queued.
    QVERIFY(!rig.ant.isOpen());
    QVERIFY(rig.boxes.isEmpty());
    // The quit it queued passes the guard again, without a question.
    // The bound goes with this test: left pending, it would end a later test's loop.
    QObject bound;
    // If the quit never comes, exec() returns 1 after five seconds and the comparison fails
    // instead of hanging.
    QTimer::singleShot(5000, &bound, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // Two passes through the guard: one in the close request, one in the quit handled by exec().
    QCOMPARE(logs.count(QtInfoMsg, gui, QStringLiteral("MainWindow: quit guard -- rideActive=false anyCurrentDownloads=false")), 2);
    QVERIFY(rig.boxes.isEmpty());
}

QTEST_MAIN(MainWindowNoticesTest)
#include "tst_mainwindownotices.moc"

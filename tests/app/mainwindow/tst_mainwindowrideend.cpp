// The end of a ride in the program: the main window's own end-of-ride and save windows over
// the real saver on the fake services, with stand-ins of their pages, and once with the
// program's own pages.

#include "app/mainwindow.h"

#include "dadozarev/endofride/endrundialogbackend.h"
#include "dadozarev/endofride/saveridedialogbackend.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "ride/ridecontext.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/velorinapiclient.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/dialogpages.h"
#include "tests/support/riderscript.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using velorin::dadozarev::EndRunDialogBackend;
using velorin::dadozarev::SaveRideDialogBackend;
using velorin::maingui::MainWindow;
using velorin::ride::RideContext;
using velorin::test::contextObject;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::openQuickWindow;
using velorin::test::pressStart;
using velorin::test::RideRig;
using velorin::test::RiderScript;

namespace {

const QString endTitle = QStringLiteral("End Ride?");
const QString saveTitle = QStringLiteral("Saving Activity");

// The main window with the program's end-of-ride windows in place of the rig's script, on
// stand-ins of their pages or on the program's own.
MainWindow& openProgramWindow(RideRig& rig, bool programPages = false)
{
    velorin::maingui::MainWindowParts parts = rig.rideParts();
    parts.endRunDialog = nullptr;
    if (!programPages)
        parts.endRunPages = {QUrl(QStringLiteral("qrc:/endofride/EndRunDialog.qml")),
                             QUrl(QStringLiteral("qrc:/endofride/SaveRideDialog.qml"))};
    return rig.openWindow(false, parts);
}

// The rider's save on the end-of-ride window: the backend asked directly (the stand-in page).
void askSave(QQuickView* view)
{
    QMetaObject::invokeMethod(contextObject<EndRunDialogBackend>(view, "ert"), "requestSave", Qt::QueuedConnection);
}

// The page's item of that name, or null.
QQuickItem* pageItem(QQuickView* view, const char* name)
{
    return view && view->rootObject() ? velorin::test::namedItem(view->rootObject(), name) : nullptr;
}

// The maker's service and intervals.icu take the ride.
void servicesAccept(RideRig& rig)
{
    rig.api.route("POST", QStringLiteral("/api/user/ride/save"),
                  HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), 4711}})));
    rig.api.route("POST", QStringLiteral("/api/activity/4711/fit"), HttpReply::withStatus(200));
    rig.api.route("POST", QString::fromLatin1(RideRig::intervalsIcuUploads), HttpReply::withStatus(201));
}

// Rides the local route for a while and saves it through both windows, the save window
// closing by itself. True once the ride has ended and gone.
bool rideAndSaveThroughTheWindows(RideRig& rig, MainWindow& window, QStringList& statusLines,
                                  const std::function<void(QQuickView*)>& save = askSave,
                                  const RideStartModel& ride = RideRig::localRide())
{
    pressStart(window, ride);
    QPointer<RideContext> context = window.rideContext();
    if (!context)
        return false;
    rig.pedal(20);
    RiderScript script;
    script.atWindow(endTitle, save);
    script.then([&]() {
        QQuickView* view = openQuickWindow(saveTitle);
        auto* srd = contextObject<SaveRideDialogBackend>(view, "srd");
        if (!srd)
            return !statusLines.isEmpty();
        // What the rider reads: the page's own step line where the page has one.
        const QQuickItem* step = pageItem(view, "step");
        const QString line = step ? step->property("text").toString() : srd->message();
        if (!line.isEmpty() && !statusLines.contains(line))
            statusLines.append(line);
        // The success closes the window a second later.
        if (srd->message() == QStringLiteral("Ride has been saved successfully"))
            rig.clock.advanceMs(1000);
        return false;
    });
    context->askStopQueue();
    return !script.timedOut() && QTest::qWaitFor([&context] { return context.isNull(); }, 10000);
}

} // namespace

class MainWindowRideEndTest : public QObject {
    Q_OBJECT

private slots:
    void aSavedRideLeavesNoCrashSafeCopy();
    void aFailedSaveKeepsTheCrashSafeCopy();
    void theProgramsPagesEndTheRide();
    void aHeartSetAtTheEndReachesTheCatalogue_data();
    void aHeartSetAtTheEndReachesTheCatalogue();
};

void MainWindowRideEndTest::aSavedRideLeavesNoCrashSafeCopy()
{
    RideRig rig;
    rig.signInWithIntervalsIcu();
    servicesAccept(rig);
    MainWindow& window = openProgramWindow(rig);
    QStringList lines;
    QVERIFY(rideAndSaveThroughTheWindows(rig, window, lines));
    QVERIFY2(lines.contains(QStringLiteral("Ride has been saved successfully")), qPrintable(lines.join(" | ")));
    // No box of the save window came up.
    QVERIFY2(!rig.boxTitles().contains(QStringLiteral("Error uploading activity")), qPrintable(rig.boxTitles().join(" | ")));
    QVERIFY(!rig.boxTitles().contains(QStringLiteral("Error saving activity")));

    const std::vector<ActivitySummary> stored
        = rig.state->activityDatabase()->findActivitySummariesForRide(RideRig::localRide().realLifeVideo());
    QCOMPARE(stored.size(), std::size_t(1));
    QVERIFY(QFileInfo::exists(velorin::util::RideSaver::fitPathFor(stored.front().activityFilePath())));
    QVERIFY(rig.state->activityAutoSaveManager()->leftOverFiles().isEmpty());
    QCOMPARE(rig.api.requests("POST", QString::fromLatin1(RideRig::intervalsIcuUploads)).size(), 1);
}

void MainWindowRideEndTest::aFailedSaveKeepsTheCrashSafeCopy()
{
    RideRig rig;
    rig.signInWithIntervalsIcu();
    servicesAccept(rig);
    // A file where the rides folder should be: the ride file cannot be written.
    const QString blocked = rig.environment.root() + QStringLiteral("/blocked");
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    rig.settings().setTcxSaveFolder(blocked + QStringLiteral("/Rides"));
    MainWindow& window = openProgramWindow(rig);
    QStringList lines;
    QVERIFY(rideAndSaveThroughTheWindows(rig, window, lines));
    QVERIFY2(!lines.contains(QStringLiteral("Ride has been saved successfully")), qPrintable(lines.join(" | ")));
    QVERIFY(rig.boxTitles().contains(QStringLiteral("Error saving activity")));

    // The copy waits for the next start's recovery.
    QCOMPARE(rig.state->activityAutoSaveManager()->leftOverFiles().size(), 1);
}

// The program's own pages in the windows: the end-of-ride page shows the ride and takes the
// rider's S (its save key), the save page starts the save and shows its steps to the end.
void MainWindowRideEndTest::theProgramsPagesEndTheRide()
{
    RideRig rig;
    rig.signInWithIntervalsIcu();
    servicesAccept(rig);
    MainWindow& window = openProgramWindow(rig, true);
    QString routeName;
    QStringList lines;
    QVERIFY(rideAndSaveThroughTheWindows(rig, window, lines, [&routeName](QQuickView* view) {
        if (const QQuickItem* name = pageItem(view, "routeName"))
            routeName = name->property("text").toString();
        auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
        QCoreApplication::postEvent(view, press);
    }));
    QCOMPARE(routeName, RideRig::localRide().realLifeVideo().name());
    QVERIFY2(lines.contains(QStringLiteral("Ride has been saved successfully")), qPrintable(lines.join(" | ")));
    QCOMPARE(rig.state->activityDatabase()->findActivitySummariesForRide(RideRig::localRide().realLifeVideo()).size(),
             std::size_t(1));
}

void MainWindowRideEndTest::aHeartSetAtTheEndReachesTheCatalogue_data()
{
    QTest::addColumn<bool>("setHeart");
    QTest::newRow("heart set") << true;
    QTest::newRow("heart left as it was") << false;
}

// The rider hearts a catalogue ride in the end-of-ride window and saves: the catalogue's
// card, details and favourites filter show it, and the service hears of it.
void MainWindowRideEndTest::aHeartSetAtTheEndReachesTheCatalogue()
{
    QFETCH(bool, setHeart);
    RideRig rig;
    rig.signInWithIntervalsIcu();
    servicesAccept(rig);
    QList<QJsonObject> hearts;
    rig.api.route("POST", QStringLiteral("/api/user/favorite/save"), [&hearts](const HttpRequestRecord& request) {
        hearts.append(QJsonDocument::fromJson(request.body).object());
        return HttpReply::withStatus(200);
    });
    const RideStartModel ride = RideRig::webRide();
    const int rideId = ride.realLifeVideo().id();
    emit rig.state->webRideImporter()->allRlvsImported({ride.realLifeVideo()});
    QVERIFY(rig.state->rideManager()->findWebRide(rideId).isValid());
    QVERIFY(!rig.state->rideManager()->findWebRide(rideId).isFavorite());
    MainWindow& window = openProgramWindow(rig);
    QStringList lines;
    QVERIFY(rideAndSaveThroughTheWindows(
        rig, window, lines,
        [setHeart](QQuickView* view) {
            if (setHeart)
                contextObject<EndRunDialogBackend>(view, "ert")->setFavorite(true);
            askSave(view);
        },
        ride));
    QVERIFY2(lines.contains(QStringLiteral("Ride has been saved successfully")), qPrintable(lines.join(" | ")));
    QCOMPARE(rig.state->rideManager()->findWebRide(rideId).isFavorite(), setHeart);
    if (!setHeart) {
        QTest::qWait(100);
        QVERIFY(hearts.isEmpty());
        return;
    }
    QTRY_COMPARE(hearts.size(), 1);
    QCOMPARE(hearts.first(), (QJsonObject{{QStringLiteral("rideID"), rideId},
                                          {QStringLiteral("userID"), rig.state->apiClient()->riderId()},
                                          {QStringLiteral("favoriteFlag"), 1}}));
    QTest::qWait(100);
    QVERIFY(rig.state->rideManager()->findWebRide(rideId).isFavorite());
}

QTEST_MAIN(MainWindowRideEndTest)
#include "tst_mainwindowrideend.moc"

// The end of a ride in the program: the main window's own end-of-ride and save windows over
// the real saver on the fake services, with stand-ins of their pages.

#include "app/mainwindow.h"

#include "dadozarev/endrundialogbackend.h"
#include "dadozarev/saveridedialogbackend.h"
#include "ride/ridecontext.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/riderscript.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

using velorin::dadozarev::EndRunDialogBackend;
using velorin::dadozarev::SaveRideDialogBackend;
using velorin::maingui::MainWindow;
using velorin::ride::RideContext;
using velorin::test::contextObject;
using velorin::test::HttpReply;
using velorin::test::openQuickWindow;
using velorin::test::pressStart;
using velorin::test::RideRig;
using velorin::test::RiderScript;

namespace {

const QString endTitle = QStringLiteral("End Ride?");
const QString saveTitle = QStringLiteral("Saving Activity");

// The main window with the program's end-of-ride windows in place of the rig's script, on
// stand-ins of their pages.
MainWindow& openProgramWindow(RideRig& rig)
{
    velorin::maingui::MainWindowParts parts = rig.rideParts();
    parts.endRunDialog = nullptr;
    parts.endRunPages = {QUrl(QStringLiteral("qrc:/endofride/EndRunDialog.qml")),
                         QUrl(QStringLiteral("qrc:/endofride/SaveRideDialog.qml"))};
    return rig.openWindow(false, parts);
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
bool rideAndSaveThroughTheWindows(RideRig& rig, MainWindow& window, QStringList& statusLines)
{
    pressStart(window, RideRig::localRide());
    QPointer<RideContext> context = window.rideContext();
    if (!context)
        return false;
    rig.pedal(20);
    RiderScript script;
    script.atWindow(endTitle, [](QQuickView* view) {
        QMetaObject::invokeMethod(contextObject<EndRunDialogBackend>(view, "ert"), "requestSave",
                                  Qt::QueuedConnection);
    });
    script.then([&]() {
        auto* srd = contextObject<SaveRideDialogBackend>(openQuickWindow(saveTitle), "srd");
        if (!srd)
            return !statusLines.isEmpty();
        if (!statusLines.contains(srd->message()))
            statusLines.append(srd->message());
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

QTEST_MAIN(MainWindowRideEndTest)
#include "tst_mainwindowrideend.moc"

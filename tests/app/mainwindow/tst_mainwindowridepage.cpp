// The program's own ride page in the real shell: a local route ridden on the rig's fake
// sensors, its video a file made by ffmpeg, the page's keys reaching the ride's controller
// and through it the program.

#include "app/mainwindow.h"

#include "model/activitymetrics.h"
#include "model/videoinformation.h"
#include "ride/quickvideowidget.h"
#include "ride/ridecontext.h"
#include "ride/rideviewbackends.h"
#include "tests/app/mainwindow/riderig.h"
#include "tests/support/logcapture.h"
#include "tests/support/testvideos.h"

#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using velorin::maingui::MainWindow;
using velorin::ride::EndRunDialog;
using velorin::ride::QuickVideoWidget;
using velorin::ride::RideContext;
using velorin::ride::RideViewControl;
using velorin::test::LogCapture;
using velorin::test::pressStart;
using velorin::test::RideRig;
using velorin::test::shownItems;

namespace {

// What the program does with a key beyond its controller's request.
enum class Response { None, FullScreenFlips, StopPrompt, ViewMoves };

} // namespace

Q_DECLARE_METATYPE(Response)

namespace {

// The rig with the route's video made for the test: the video source chooser answers with it.
class RidePageRig : public RideRig {
public:
    RidePageRig()
    {
        videoFile = environment.root() + QStringLiteral("/Videos/route.mp4");
        QDir().mkpath(QFileInfo(videoFile).absolutePath());
        made = velorin::test::makeTestVideo(videoFile, velorin::test::h264TestVideoArguments());
        // 2 s at 25 frames a second.
        videoAnswer = {VideoInformation::fromUrlAndDetails(QUrl::fromLocalFile(videoFile), 25.0, QStringLiteral("h264"),
                                                           50, QFileInfo(videoFile).size()),
                       {}, {}, false};
    }

    // The shell's ride loader's page once a ride has started.
    QQuickItem* ridePage() const
    {
        auto* loader = root() ? root()->findChild<QObject*>(QStringLiteral("rideLoader")) : nullptr;
        return loader ? qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>()) : nullptr;
    }

    // Starts the local route and waits for its video to reach the player; the page's warnings
    // go to the log capture.
    bool startLocalRide()
    {
        MainWindow& shown = openRideWindow();
        pressStart(shown, localRide());
        return shown.rideContext()
            && QTest::qWaitFor([this] { return !players.isEmpty() && players.last() && !players.last()->source().isEmpty(); },
                               5000);
    }

    QString videoFile;
    bool made = false;
};

QStringList qmlWarnings(const LogCapture& logs)
{
    QStringList found;
    for (const QString& line : logs.warnings()) {
        if (line.contains(QLatin1String(".qml")) || line.contains(QLatin1String("qrc:")))
            found.append(line);
    }
    return found;
}

} // namespace

class MainWindowRidePageTest : public QObject {
    Q_OBJECT

private slots:
    void aLocalRideRidesOnTheProgramsPage();
    void thePagesKeysReachTheRidesController_data();
    void thePagesKeysReachTheRidesController();
};

void MainWindowRidePageTest::aLocalRideRidesOnTheProgramsPage()
{
    RidePageRig rig;
    QVERIFY2(rig.made, "ffmpeg made no video");
    LogCapture logs;
    QVERIFY(rig.startLocalRide());
    MainWindow& window = *rig.window;

    // The program's page is the shell's ride page, not a stand-in, made in the ride's context.
    QQuickItem* page = rig.ridePage();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("rideGuiMain"));
    QCOMPARE(qmlContext(page)->baseUrl(), QuickVideoWidget::rideSceneUrl());
    QuickVideoWidget* view = window.rideContext()->videoWidget();
    QCOMPARE(page->property("guiControl").value<QObject*>(), static_cast<QObject*>(&view->rideGuiControl()));

    // Built, the page told the controller so: the ride asked for its video only then, and the
    // made file reached the ride's player with the page's own video output.
    velorin::test::FakeMediaPlayer* media = rig.players.last();
    QCOMPARE(media->source(), QUrl::fromLocalFile(rig.videoFile));
    // The page makes its output apart, as the window incubates it.
    QTRY_VERIFY(media->videoOutput());
    const QList<QQuickItem*> outputs = shownItems(page, QStringLiteral("videoOutput"));
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(media->videoOutput(), static_cast<QObject*>(outputs.first()));

    // The player reports the file opened and buffered, and the rider rides on: the page shows
    // the ride's own figures as they move.
    media->setDuration(2000);
    media->setMediaStatus(QMediaPlayer::LoadedMedia);
    media->setBufferProgress(1.0f, false);
    media->setMediaStatus(QMediaPlayer::BufferedMedia);
    auto* metrics = page->property("activityMetrics").value<velorin::model::ActivityMetrics*>();
    QCOMPARE(metrics, window.rideContext()->activityMetrics());
    rig.pedal(10);
    QVERIFY(metrics->distanceTravelled() > 0.0);
    QCOMPARE(qmlWarnings(logs), QStringList());

    // The ride ends and the page goes with it, without a warning on the way.
    QPointer<QQuickItem> gone = page;
    rig.dialog.result = EndRunDialog::Result::DISCARD;
    window.rideContext()->askStopQueue();
    QTRY_VERIFY(!window.rideContext());
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(qmlWarnings(logs), QStringList());
}

void MainWindowRidePageTest::thePagesKeysReachTheRidesController_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<Response>("response");

    QTest::newRow("space marks a lap") << Qt::Key_Space << QByteArray(SIGNAL(spacePressed())) << Response::None;
    QTest::newRow("escape asks to stop") << Qt::Key_Escape << QByteArray(SIGNAL(escapePressed())) << Response::StopPrompt;
    // The shell's own F is off during a ride: the page's alone flips the ride's full screen.
    QTest::newRow("F toggles full screen") << Qt::Key_F << QByteArray(SIGNAL(fullscreenToggle()))
                                           << Response::FullScreenFlips;
    QTest::newRow("period raises the fixed power") << Qt::Key_Period
                                                   << QByteArray(SIGNAL(increaseFixedPowerRequested())) << Response::None;
    QTest::newRow("comma lowers the fixed power") << Qt::Key_Comma
                                                  << QByteArray(SIGNAL(decreaseFixedPowerRequested())) << Response::None;
    QTest::newRow("up goes to the trainer keys") << Qt::Key_Up << QByteArray(SIGNAL(keyPressed(Qt::Key)))
                                                 << Response::None;
    QTest::newRow("V moves to the next view") << Qt::Key_V << QByteArray(SIGNAL(mainViewModeAsStringChanged(QString)))
                                              << Response::ViewMoves;
}

void MainWindowRidePageTest::thePagesKeysReachTheRidesController()
{
    QFETCH(Qt::Key, key);
    QFETCH(QByteArray, request);
    QFETCH(Response, response);

    RidePageRig rig;
    QVERIFY(rig.startLocalRide());
    auto* shell = qobject_cast<QQuickWindow*>(rig.root());
    QVERIFY(shell);
    shell->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(shell));
    QQuickItem* page = rig.ridePage();
    QVERIFY(page);
    // Back in the window, the shell handed the page the keys: at once its frame's key handler
    // holds them, not after the page's own refocus.
    QVERIFY(shell->activeFocusItem());
    QCOMPARE(shell->activeFocusItem()->objectName(), QStringLiteral("contentRect"));

    RideViewControl& control = rig.window->rideContext()->videoWidget()->rideGuiControl();
    QSignalSpy requested(&control, request.constData());
    const bool fullScreen = rig.root()->property("rideFullScreen").toBool();
    const MainViewMode view = control.mainViewMode();
    const std::size_t prompts = rig.dialog.shownInputs.size();
    rig.dialog.result = EndRunDialog::Result::CANCEL;

    QTest::keyClick(shell, key);

    QCOMPARE(requested.size(), 1);
    if (key == Qt::Key_Up)
        QCOMPARE(requested.first().first().value<Qt::Key>(), Qt::Key_Up);
    QCOMPARE(rig.root()->property("rideFullScreen").toBool(), response == Response::FullScreenFlips ? !fullScreen : fullScreen);
    QCOMPARE(rig.dialog.shownInputs.size(), prompts + (response == Response::StopPrompt ? 1 : 0));
    QCOMPARE(control.mainViewMode() != view, response == Response::ViewMoves);
    // Asked to stop, the rider rode on.
    QVERIFY(rig.window->rideContext());
}

QTEST_MAIN(MainWindowRidePageTest)
#include "tst_mainwindowridepage.moc"

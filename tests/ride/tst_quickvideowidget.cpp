/*
 * Tests the ride view widget against a simulated ride, with no real trainer, network or media
 * backend behind it. A RideViewRig builds a Run on a fake clock, then the metrics, then the
 * widget, whose control, route and race objects come from TestBackends and write down the calls
 * they get as text such as "centre|message|0|0". A test pushes on one side, through control
 * signals, the simulation, the metrics, the clock or the widget's own methods, and reads the
 * result from those call lists, from signal spies or from the simulation state. Steps that pass
 * through the event loop are awaited with the QTRY macros, while waits of many seconds are made by
 * moving the fake clock.
 */
#include "ride/quickvideowidget.h"

#include "model/activityfile.h"
#include "model/activitymetrics.h"
#include "ride/run.h"
#include "ride/screensaverblocker.h"
#include "ride/workoutplayer.h"
#include "services/activitiesforridereply.h"
#include "services/storage/activitydatabase.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/ride/runrig.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/generatedroute.h"
#include "video/predownloadmanager.h"
#include "video/videoplayer.h"
#include "video/videoplayerwrapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSettings>
#include <QTimeZone>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::model::ActivityMetrics;
using velorin::model::Course;
using velorin::model::SimulationState;
using velorin::ride::ActuatorMode;
using velorin::ride::QuickVideoWidget;
using velorin::test::FakeMediaPlayer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::RunRig;

namespace {

// The control as the stand-in scene uses it: it shows the centre and top texts and reports
// the scene built.
class SceneControl : public velorin::test::FakeRideViewControl {
    Q_OBJECT
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageTextChanged)
    Q_PROPERTY(QString topMessageText READ topMessageText NOTIFY topMessageTextChanged)

public:
    // The scene binds to these two properties, so a test can compare what the scene's text items
    // show with what the widget asked for.
    QString messageText() const { return m_messageText; }
    QString topMessageText() const { return m_topMessageText; }

    // The stand-alone scene calls this once it is built, and the signal sets the widget loading
    // the video. Tests with an embedded view have no scene and emit guiLoadingCompleted
    // themselves.
    Q_INVOKABLE void guiSetupCompleted() { emit guiLoadingCompleted(); }

    // The base class runs first so that the call is on record before the text property changes.
    // The durations go to the record alone: the text here stays until another message replaces it.
    void displayMessage(const QString& message, std::chrono::milliseconds clearAfter,
                        std::chrono::milliseconds transparentAfter) override
    {
        FakeRideViewControl::displayMessage(message, clearAfter, transparentAfter);
        setMessageText(message);
    }
    // Shares the centre text with displayMessage, so the buffering message replaces "Loading
    // Video" in the scene while both remain in the recorded calls.
    void displayBufferingMessage(const QString& message) override
    {
        FakeRideViewControl::displayBufferingMessage(message);
        setMessageText(message);
    }
    void displayTopMessage(const QString& message) override
    {
        FakeRideViewControl::displayTopMessage(message);
        setTopMessageText(message);
    }
    void displayTopMessageWithTimeout(const QString& message, std::chrono::milliseconds showDuration) override
    {
        FakeRideViewControl::displayTopMessageWithTimeout(message, showDuration);
        setTopMessageText(message);
    }

signals:
    void messageTextChanged();
    void topMessageTextChanged();

private:
    // Notifies even when the text is unchanged; a repeated message therefore reaches the bindings
    // again.
    void setMessageText(const QString& text)
    {
        m_messageText = text;
        emit messageTextChanged();
    }
    void setTopMessageText(const QString& text)
    {
        m_topMessageText = text;
        emit topMessageTextChanged();
    }

    QString m_messageText;
    QString m_topMessageText;
};

// Writes each setter call down as "kind|value" in order of arrival, so one list comparison checks
// the values and their sequence. A bool is formatted as a number: no loop ride gives "loop|0".
class RecordingRoute : public velorin::ride::RideViewRoute {
public:
    QStringList calls;
    void setRlv(const RealLifeVideo& rlv) override { calls << QStringLiteral("rlv|") + rlv.name(); }
    void setCourse(const Course& course) override { calls << QStringLiteral("course|%1").arg(course.endDistance()); }
    void setLoopRide(bool loopRide) override { calls << QStringLiteral("loop|%1").arg(loopRide); }
};

using RecordingRace = velorin::test::RecordingRideViewRace;

// Hands the widget recording objects and keeps a plain pointer to each one. Ownership of the
// control, route and race goes to the caller with the unique_ptr, so these pointers are of use
// only as long as the widget keeps the objects alive. A second create call would overwrite the
// pointer to the first object.
class TestBackends : public velorin::ride::RideViewBackends {
public:
    std::unique_ptr<velorin::ride::RideViewControl> createControl(VelorinSettings&) const override
    {
        auto made = std::make_unique<SceneControl>();
        control = made.get();
        return made;
    }
    std::unique_ptr<velorin::ride::RideViewRoute> createRoute() const override
    {
        auto made = std::make_unique<RecordingRoute>();
        route = made.get();
        return made;
    }
    std::unique_ptr<velorin::ride::RideViewRace> createRace() const override
    {
        auto made = std::make_unique<RecordingRace>();
        race = made.get();
        return made;
    }
    // Encodes the profile in the object name: user id 7 gives "user 7" and a null profile gives
    // "nobody". The object belongs to the given parent, not to this class.
    QObject* createUser(const velorin::services::FullUserProfile* profile, QObject* parent) const override
    {
        user = new QObject(parent);
        user->setObjectName(profile ? QStringLiteral("user %1").arg(profile->userId()) : QStringLiteral("nobody"));
        return user;
    }

    // Mutable because the factory methods that fill them in are const.
    mutable SceneControl* control = nullptr;
    mutable RecordingRoute* route = nullptr;
    mutable RecordingRace* race = nullptr;
    mutable QObject* user = nullptr;
};

// The file id comes back in the list of unreadable downloads, where an entry has the form "route
// id:77".
constexpr int videoFileId = 77;

// Varies only in its location, which tests look for again in the openingVideo signal and in the
// "server|eu-west" debug call.
VideoInformation videoOf(const QString& location)
{
    return VideoInformation(QUrl::fromLocalFile(QStringLiteral("/videos/route.mp4")), QUrl(), 3, location, 30.0,
                            QStringLiteral("h264"), videoFileId, 3000, 4000, 50 * 1048576, 100, QByteArray(), false,
                            1920);
}

// A 10000 m route with a default course, whose end distance of 0 is what the route object records
// as "course|0". Finishing such a ride ranks it against the service's activities.
RideStartModel plainRide(bool lapRide = false)
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000), {}, {}, false, 0, lapRide);
}

// Differs from plainRide in its GPX type, which has its finish ranked against the activity
// database, and in a course that spans the whole 10000 m, the distance stored for the earlier
// rides.
RideStartModel localRide()
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000, QStringLiteral("Local"), RideTypeGpx),
                          Course::part(0.0, 10000.0), {}, false, 0, false);
}

// Carries a workout of a single steady interval, so the run has a workout player and the widget
// treats the workout as active.
RideStartModel workoutRide()
{
    const auto workout = velorin::model::Workout::ownWorkout(QStringLiteral("Steady"), {}, {}, {},
                                                             {velorin::model::Interval::steadyPower(60, 200, 0, 0)});
    return RideStartModel(velorin::test::generatedRollingRoute(10000), {}, {}, false, workout);
}

// Its length, 7 characters, is also used to cut the prefix off a recorded message.
const QString centreStart = QStringLiteral("centre|");

// The pipe is escaped because a bare one would mean "or nothing" in the pattern, and every
// recorded call would then match.
QStringList centreMessages(const QStringList& calls)
{
    return calls.filter(QRegularExpression(QStringLiteral("^centre\\|")));
}

// A ride view on a run of its own, as the ride context makes it.
class RideViewRig {
public:
    // With embeddedInShell true the widget makes no QQuickView of its own; pass false for a test
    // that needs the real scene loaded.
    explicit RideViewRig(const RideStartModel& startModel, bool embeddedInShell = true)
    {
        // The order is fixed by what each step borrows: the metrics take the run's simulation, and
        // the widget takes the run's actuators and workout player as well as the metrics.
        run = std::make_unique<Run>(&rig.antLink, nullptr, rig.services(), startModel, rig.dialog, nullptr, rig.clock);
        metrics = std::make_unique<ActivityMetrics>(startModel, run->simulation(), &rig.account->settings(), 200.0);
        auto madeChooser = std::make_unique<FakeVideoUrlChooser>([](const FakeVideoUrlChooser::Request&) {
            return FakeVideoUrlChooser::Answer{videoOf(QStringLiteral("eu-west")), {}, {}, false};
        });
        // The pointer is taken before the move, since afterwards the unique_ptr here is empty and
        // the widget holds the chooser.
        chooser = madeChooser.get();
        // The last argument is the factory the widget calls for each video player. It appends a
        // new fake to media, so media.first() belongs to the first player and media.size() counts
        // the players made. It captures this, so the rig must stay where it was built.
        widget = std::make_unique<QuickVideoWidget>(
            rig.services(), backends, std::move(madeChooser), rig.store->database.get(), *run->actuators(), *metrics,
            startModel, run->workoutPlayer(), embeddedInShell, nullptr, rig.clock, [this](bool loop, QObject* parent) {
                media.append(new FakeMediaPlayer(rig.clock));
                return new velorin::video::VideoPlayer(loop, parent, media.last(), rig.clock);
            });
        // The simulation isn't among the constructor's arguments, so without this call the rig
        // would be left with a widget that was not given one.
        widget->setSimulation(*run->simulation());
    }

    // The widget refers to the metrics and to parts of the run, and the metrics were built on the
    // run's simulation, so they go in the reverse order of construction. The explicit resets keep
    // that order even if the members are rearranged.
    ~RideViewRig()
    {
        widget.reset();
        metrics.reset();
        run.reset();
    }

    SceneControl& control() const { return *backends.control; }
    // Returns the calls so far and leaves the list empty, so that the next check sees only what
    // happened after this point.
    QStringList takeCalls() { return std::exchange(backends.control->calls, {}); }

    // The ranking tests call this before the finish; a ride finished without it gets the plain
    // message and asks for no activities.
    void signInSharing()
    {
        rig.account->handler().replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0,
                                              true),
            velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {},
                                                {})));
    }

    // An earlier ride of the course, 10 km in that many milliseconds, kept in the activity
    // database.
    bool storeEarlierRide(const RideStartModel& startModel, qint64 durationMs)
    {
        const QDateTime start(QDate(2026, 5, 2), QTime(7, 30), QTimeZone::utc());
        ActivityFile file(QStringLiteral("ride"), QString(), start.addSecs(durationMs), true);
        // Two samples are enough to describe the ride: 0 m at time 0 and 10000 m at durationMs,
        // which matches the length of the generated route and so counts as the full course.
        file.addSample(velorin::model::ActivitySample::atTime(0)
                           .setType(velorin::model::ActivitySample::RIDING)
                           .setDistanceOnTrack(0.0)
                           .setPower(180));
        file.addSample(velorin::model::ActivitySample::atTime(durationMs)
                           .setType(velorin::model::ActivitySample::RIDING)
                           .setDistanceOnTrack(10000.0)
                           .setDistanceTravelled(10000.0)
                           .setPower(200));
        // A positive id means that the row was written. Callers check the result, so a failed save
        // stops the test there and does not show up later as an odd rank.
        return rig.store->database
                   ->saveRideSummary(startModel.realLifeVideo(), startModel.course(), file, QStringLiteral("Ann"), 70.0,
                                     QString())
                   .id()
            > 0;
    }

    // The service's earlier rides of the web ride, 10 km each in these times.
    void serveEarlierRides(const RealLifeVideo& route, const QList<int>& seconds)
    {
        QJsonArray activities;
        for (const int time : seconds) {
            // The id is worked out before the append, so the first ride gets 500, the next 501 and
            // so on. The user id 8 differs from the signed-in rider's 7.
            activities.append(QJsonObject{{QStringLiteral("ActivityID"), 500 + activities.size()},
                                          {QStringLiteral("userName"), QStringLiteral("Ann")},
                                          {QStringLiteral("userID"), 8},
                                          {QStringLiteral("rideTimeSec"), time},
                                          {QStringLiteral("startDistance"), 0.0},
                                          {QStringLiteral("rideDistance"), 10000.0}});
        }
        // The path holds the route's id, so the reply answers requests for this route and not for
        // another one.
        rig.account->api().route(
            "GET", QStringLiteral("/api/ride/%1/activities").arg(route.id()),
            velorin::test::HttpReply{200, {}, QJsonDocument(QJsonObject{{QStringLiteral("Activities"), activities}}).toJson()});
    }

    // Reporting the video as ready takes the simulation past its wait for the video, and two
    // seconds of pedalling then start the ride. A finish straight afterwards has a time of a few
    // seconds at most, which the ranking tests count on.
    void startRiding()
    {
        run->simulation()->setVideoReady();
        rig.ride(2);
        QCOMPARE(run->simulation()->simulationState(), SimulationState::RIDING);
    }

    // Declared first, and so destroyed last: the run, the metrics and the widget all use its
    // services, account settings, database or clock.
    RunRig rig;
    TestBackends backends;
    std::unique_ptr<Run> run;
    std::unique_ptr<ActivityMetrics> metrics;
    // Not owned here; it points into the widget and is of no use once the widget is gone.
    FakeVideoUrlChooser* chooser = nullptr;
    QList<FakeMediaPlayer*> media;
    std::unique_ptr<QuickVideoWidget> widget;
};

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot with the suffix _data fills
// the table for the test of the same name, which then runs once for each row. Every test builds a
// rig of its own.
class QuickVideoWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void bindsTheScenesObjects();
    void standAloneSceneLoadsTheVideoAndShowsTheTexts();
    void readyVideoLetsTheRideStart();
    void noPowerDataPrompt_data();
    void noPowerDataPrompt();
    void keysAndControlRequestsBecomeSignals();
    void workoutRideHasNoModeTargetOrLapMessages_data();
    void workoutRideHasNoModeTargetOrLapMessages();
    void lapSummaryCarriesTheFinishedLap();
    void lapRideSwapsPlayersFromTheMetrics_data();
    void lapRideSwapsPlayersFromTheMetrics();
    void unreadablePreDownloadIsNoted_data();
    void unreadablePreDownloadIsNoted();
    void finishWithoutSharingShowsThePlainMessage();
    void finishOnAWebRideRanksAgainstTheService();
    void finishReplyWithoutActivitiesOrForAnotherRoute();
    void finishOnALocalRideRanksAgainstTheDatabase();
    void finishBeforeTheWorkoutShowsOnlyTheBanner();
    void onlyARideToTheEndIsRanked_data();
    void onlyARideToTheEndIsRanked();
};

// Runs once before the tests, so the variable is gone before the first widget creates its blocker.
void QuickVideoWidgetTest::initTestCase()
{
    // The screen-saver blocker has its own tests; here it finds no bus and says so once.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void QuickVideoWidgetTest::bindsTheScenesObjects()
{
    RideViewRig view(plainRide());
    QVERIFY(!view.widget->quickView());
    // The display stays awake while the view lives: one request per view.
    QCOMPARE(view.widget->findChildren<velorin::ride::ScreenSaverBlocker*>().size(), 1);
    // A bare engine and context are enough here: binding only sets the context properties, and no
    // scene has to be loaded to read them back. The context is declared after its engine so that
    // it is destroyed first.
    QQmlEngine engine;
    QQmlContext context(engine.rootContext());
    view.widget->bindRideContext(&context);

    QCOMPARE(context.contextProperty(QStringLiteral("metrics")).value<QObject*>(), view.metrics.get());
    QCOMPARE(context.contextProperty(QStringLiteral("rideGuiControl")).value<QObject*>(), view.backends.control);
    QCOMPARE(context.contextProperty(QStringLiteral("rideWrapper")).value<QObject*>(), view.backends.route);
    QCOMPARE(context.contextProperty(QStringLiteral("raceCompetitors")).value<QObject*>(), view.backends.race);
    QCOMPARE(context.contextProperty(QStringLiteral("userWrapper")).value<QObject*>(), view.backends.user);
    QCOMPARE(view.backends.user->objectName(), QStringLiteral("user 7"));
    // A plain ride has no workout player, but the property must still exist with a null value.
    // Checking isValid() first tells a null object apart from a name that was never set, which
    // value() alone would not.
    const QVariant workout = context.contextProperty(QStringLiteral("workoutPlayerProperty"));
    QVERIFY(workout.isValid());
    QCOMPARE(workout.value<QObject*>(), nullptr);
    // The scene gets a wrapper and not the player itself; the wrapper has to lead to the player
    // that is current at the time of binding.
    auto* wrapper = qobject_cast<velorin::video::VideoPlayerWrapper*>(
        context.contextProperty(QStringLiteral("videoPlayer")).value<QObject*>());
    QVERIFY(wrapper);
    QCOMPARE(wrapper->videoPlayer(), view.widget->currentVideoPlayer());

    // The whole list is compared, so an extra call, a missing one or a change of order fails too.
    QCOMPARE(view.backends.route->calls,
             (QStringList{QStringLiteral("rlv|Generated"), QStringLiteral("course|0"), QStringLiteral("loop|0")}));
    QCOMPARE(QuickVideoWidget::rideSceneUrl(), QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/RideGuiMain.qml")));
}

void QuickVideoWidgetTest::standAloneSceneLoadsTheVideoAndShowsTheTexts()
{
    RideViewRig view(plainRide(), false);
    QQuickView* quickView = view.widget->quickView();
    QVERIFY(quickView);
    QCOMPARE(quickView->status(), QQuickView::Ready);
    QQuickItem* root = quickView->rootObject();
    QVERIFY(root);

    // The scene took its video output from the player and reported itself built.
    QObject* output = root->findChild<QObject*>(QStringLiteral("videoOutput"));
    QVERIFY(output);
    QCOMPARE(view.media.first()->videoOutput(), output);
    QVERIFY(view.media.first()->calls().contains(QStringLiteral("stop")));
    // One request is made for the view, and retries are left to the chooser through the limit of 3
    // it is given.
    QCOMPARE(view.chooser->requests().size(), 1);
    QCOMPARE(view.chooser->requests().first().maxNrOfTries, 3);
    QObject* centre = root->findChild<QObject*>(QStringLiteral("centreText"));
    QCOMPARE(centre->property("text").toString(), QStringLiteral("Getting Video Information"));

    // The spy is set up before the event loop runs again. The chooser's answer arrives only then,
    // so the signal can't be missed.
    QSignalSpy opening(view.widget.get(), &QuickVideoWidget::openingVideo);
    QTRY_COMPARE(opening.size(), 1);
    QCOMPARE(opening.first().first().value<VideoInformation>().locationName(), QStringLiteral("eu-west"));
    // Read from the record and not from the scene, because the buffering message has already
    // replaced this text there.
    QVERIFY(view.takeCalls().contains(QStringLiteral("centre|Loading Video|0|0")));
    // Without a warm-up the simulation waits for the video: the buffering message follows.
    QCOMPARE(view.run->simulation()->simulationState(), SimulationState::WAITING_FOR_VIDEO);
    QCOMPARE(centre->property("text").toString(), QStringLiteral("Buffering Video"));
    QVERIFY(view.control().debug.calls.contains(QStringLiteral("server|eu-west")));

    // The top text is shown as rich text, so the characters <, & and > in a device name must be
    // escaped or they would be read as markup.
    view.widget->showSensorNotResponding(QStringLiteral("Trainer <A&B>"));
    const QString top = root->findChild<QObject*>(QStringLiteral("topText"))->property("text").toString();
    QVERIFY2(top.startsWith(QStringLiteral("<b>Trainer &lt;A&amp;B&gt; isn't responding.</b>")), qPrintable(top));

    // Loading that makes no progress for 30 s while the simulation waits for it.
    view.rig.clock.advanceMs(30000);
    QVERIFY(centre->property("text").toString().startsWith(
        QStringLiteral("The video is taking longer than usual to load.")));
}

// Follows an embedded view from loading to riding: a buffered video moves the simulation from
// waiting for the video to waiting for the start, and pedalling moves it on to riding.
void QuickVideoWidgetTest::readyVideoLetsTheRideStart()
{
    RideViewRig view(plainRide());
    // Stands in for the scene's own report, as an embedded view has no scene here to send it.
    emit view.control().guiLoadingCompleted();
    QTRY_VERIFY(view.control().calls.contains(QStringLiteral("centre|Loading Video|0|0")));
    QCOMPARE(view.run->simulation()->simulationState(), SimulationState::WAITING_FOR_VIDEO);

    FakeMediaPlayer* media = view.media.first();
    media->setBufferProgress(1.0f, false);
    media->setMediaStatus(QMediaPlayer::BufferedMedia);
    QVERIFY(view.widget->currentVideoPlayer()->readyToPlay());
    QCOMPARE(view.run->simulation()->simulationState(), SimulationState::WAITING_FOR_START);
    const QString startPrompt = QStringLiteral(
        "centre|Begin cycling to start ride.<br>Press SPACE BAR to mark a lap.<br>Press ESC to end ride.|0|0");
    QCOMPARE(view.control().last(), startPrompt);
    view.takeCalls();

    // The video is ready, so the load watch is over; the missing power is not.
    view.rig.clock.advanceMs(30000);
    const QStringList centre = centreMessages(view.takeCalls());
    // Exactly one message proves both halves: the prompt about missing power is due after 20 s,
    // while a load watch still running would have added its own message at 30 s.
    QCOMPARE(centre.size(), 1);
    QVERIFY(centre.first().startsWith(QStringLiteral("centre|No power data from your trainer or power meter.")));

    view.rig.ride(2);
    QCOMPARE(view.run->simulation()->simulationState(), SimulationState::RIDING);
    // The start prompt has no timeout, so it has to be taken down explicitly once the rider is
    // moving.
    QVERIFY(view.takeCalls().contains(QStringLiteral("clearCentre")));
}

void QuickVideoWidgetTest::noPowerDataPrompt_data()
{
    QTest::addColumn<bool>("powerArrived");
    QTest::newRow("no power") << false;
    QTest::newRow("power") << true;
}

// Pins the prompt to exactly 20 s after the start prompt: nothing new at 19999 ms, the message one
// millisecond later. Power that arrived before the start prompt keeps it away.
void QuickVideoWidgetTest::noPowerDataPrompt()
{
    QFETCH(bool, powerArrived);
    RideViewRig view(plainRide());
    if (powerArrived)
        view.rig.ride(1);
    view.widget->showStartRiding();
    QCOMPARE(view.control().last(),
             QStringLiteral("centre|Begin cycling to start ride.<br>Press SPACE BAR to mark a lap.<br>Press ESC to "
                            "end ride.|0|0"));
    view.rig.clock.advanceMs(19999);
    // The one message counted here is the start prompt itself.
    QCOMPARE(centreMessages(view.control().calls).size(), 1);
    view.rig.clock.advanceMs(1);
    const QStringList centre = centreMessages(view.control().calls);
    if (powerArrived) {
        QCOMPARE(centre.size(), 1);
    } else {
        QCOMPARE(centre.size(), 2);
        QVERIFY(centre.last().startsWith(QStringLiteral("centre|No power data from your trainer or power meter.")));
    }
}

// Emits the control's signals in place of real key presses and checks what the widget passes on. Q
// and Plus both raise the pacer's power, hence the count of two, and A lowers it.
void QuickVideoWidgetTest::keysAndControlRequestsBecomeSignals()
{
    RideViewRig view(plainRide());
    QSignalSpy coach(view.widget.get(), &QuickVideoWidget::coachToggled);
    QSignalSpy up(view.widget.get(), &QuickVideoWidget::increasePacerPower);
    QSignalSpy down(view.widget.get(), &QuickVideoWidget::decreasePacerPower);
    QSignalSpy stop(view.widget.get(), &QuickVideoWidget::activityStopRequested);
    QSignalSpy fullscreen(view.widget.get(), &QuickVideoWidget::toggleFullscreen);
    QSignalSpy fixedUp(view.widget.get(), &QuickVideoWidget::increaseFixedPower);
    QSignalSpy skip(view.widget.get(), &QuickVideoWidget::queueBoundarySkip);

    SceneControl& control = view.control();
    emit control.keyPressed(Qt::Key_C);
    emit control.keyPressed(Qt::Key_Q);
    emit control.keyPressed(Qt::Key_Plus);
    emit control.keyPressed(Qt::Key_A);
    emit control.escapePressed();
    emit control.fullscreenToggle();
    emit control.increaseFixedPowerRequested();
    emit control.boundarySkipRequested();
    QCOMPARE(coach.size(), 1);
    QCOMPARE(up.size(), 2);
    QCOMPARE(down.size(), 1);
    QCOMPARE(stop.size(), 1);
    QCOMPARE(fullscreen.size(), 1);
    QCOMPARE(fixedUp.size(), 1);
    QCOMPARE(skip.size(), 1);

    // E is handled by the widget itself: it switches the run's actuators from SIM to ERG and tells
    // the rider. The check stops before the target power, so the test does not depend on its
    // value.
    QCOMPARE(view.run->actuators()->mode(), ActuatorMode::SIM);
    emit control.keyPressed(Qt::Key_E);
    QCOMPARE(view.run->actuators()->mode(), ActuatorMode::ERG);
    QVERIFY2(view.control().last().startsWith(QStringLiteral("top|Changed to ERG MODE with target power ")),
             qPrintable(view.control().last()));
}

void QuickVideoWidgetTest::workoutRideHasNoModeTargetOrLapMessages_data()
{
    QTest::addColumn<bool>("workout");
    QTest::newRow("plain ride") << false;
    QTest::newRow("workout ride") << true;
}

// The signals are emitted straight from the actuators and the metrics, so only the widget's
// reaction is tested and no ride is needed. The same three signals give three messages on a plain
// ride and none on a workout ride.
void QuickVideoWidgetTest::workoutRideHasNoModeTargetOrLapMessages()
{
    QFETCH(bool, workout);
    RideViewRig view(workout ? workoutRide() : plainRide());
    QCOMPARE(view.control().isWorkoutActive(), workout);
    // Drops whatever was recorded while the view was set up, since the list is compared as a whole
    // below.
    view.takeCalls();

    emit view.run->actuators()->modeChanged(ActuatorMode::SIM);
    emit view.run->actuators()->targetPowerChanged(220);
    emit view.metrics->lapMarked(1, QTime(0, 1, 5));
    const QStringList calls = view.takeCalls();
    if (workout) {
        QCOMPARE(calls, QStringList());
        // The workout's own banners stay.
        emit view.run->workoutPlayer()->ftpMultiplierChanged(1.05);
        // The multiplier is shown as a percentage: 1.05 becomes 105%.
        QCOMPARE(view.control().last(), QStringLiteral("top|Workout difficulty changed to 105%|3000"));
    } else {
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0], QStringLiteral("top|Changed to SIMULATION MODE.<br>Will use grades of track.|3000"));
        QCOMPARE(calls[1], QStringLiteral("top|Changed target power to 220W|3000"));
        // The lap time of 0 h 1 min 5 s appears as minutes and seconds, 01:05.
        QVERIFY2(calls[2].startsWith(QStringLiteral("centre|Lap 1 — 01:05")), qPrintable(calls[2]));
        QVERIFY(calls[2].endsWith(QStringLiteral("|6000|0")));
    }
}

// The first mark closes lap 1, whose message is thrown away. After 20 s at 300 W the second mark
// closes lap 2, giving a time of 00:20 and 300 W / 75 kg = 4.0 W/kg.
void QuickVideoWidgetTest::lapSummaryCarriesTheFinishedLap()
{
    RideViewRig view(plainRide());
    view.startRiding();
    // The first lap holds the start; the second one only the steady 300 W.
    view.run->simulation()->markInterval();
    view.rig.ride(20, 300);
    view.takeCalls();
    view.run->simulation()->markInterval();
    const QStringList centre = centreMessages(view.control().calls);
    QCOMPARE(centre.size(), 1);
    // Only the prefix is cut off. The timings at the end of the record stay attached to the last
    // line, which is why that line is checked by its beginning.
    const QStringList lines = centre.first().mid(centreStart.size()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Lap 2 — 00:20")), qPrintable(lines[0]));
    // Some tens of metres at a road speed.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ m at \\d+\\.\\d km/h$")).match(lines[1]).hasMatch(),
             qPrintable(lines[1]));
    // The rider's 75 kg.
    QVERIFY2(lines[2].startsWith(QStringLiteral("Avg 300 W (4.0 W/kg)")), qPrintable(lines[2]));
}

void QuickVideoWidgetTest::lapRideSwapsPlayersFromTheMetrics_data()
{
    QTest::addColumn<bool>("lapRide");
    QTest::newRow("lap ride") << true;
    QTest::newRow("single pass") << false;
}

// Moves the metrics by hand: at 9800 m of 10000 a lap ride must have its next player prepared, and
// the jump back to 5 m counts as the start of a new lap and makes that player the current one. On
// a single pass the same moves create no second player.
void QuickVideoWidgetTest::lapRideSwapsPlayersFromTheMetrics()
{
    QFETCH(bool, lapRide);
    RideViewRig view(plainRide(lapRide));
    velorin::video::VideoPlayer* first = view.widget->currentVideoPlayer();
    QVERIFY(first);

    view.metrics->setDistanceOnTrack(9800.0);
    velorin::video::VideoPlayer* successor = view.widget->nextVideoPlayer();
    QCOMPARE(successor != nullptr, lapRide);
    view.metrics->setDistanceOnTrack(5.0);
    if (lapRide) {
        QCOMPARE(view.widget->currentVideoPlayer(), successor);
        QCOMPARE(view.widget->nextVideoPlayer(), nullptr);
        // Binding again after the swap must give the scene the new player; a wrapper still holding
        // the first one would show the finished lap's video.
        QQmlEngine engine;
        QQmlContext context(engine.rootContext());
        view.widget->bindRideContext(&context);
        auto* wrapper = qobject_cast<velorin::video::VideoPlayerWrapper*>(
            context.contextProperty(QStringLiteral("videoPlayer")).value<QObject*>());
        QCOMPARE(wrapper->videoPlayer(), successor);
    } else {
        QCOMPARE(view.widget->currentVideoPlayer(), first);
        QCOMPARE(view.media.size(), 1);
    }
}

void QuickVideoWidgetTest::unreadablePreDownloadIsNoted_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("noted");
    // The reason text decides: a segment without data marks the download as unreadable, while a
    // decoder error does not. The rider sees the same message in both cases.
    QTest::newRow("no data") << QStringLiteral("segment 4 returned no data") << true;
    QTest::newRow("other reason") << QStringLiteral("decoder error") << false;
}

void QuickVideoWidgetTest::unreadablePreDownloadIsNoted()
{
    QFETCH(QString, reason);
    QFETCH(bool, noted);
    RideViewRig view(plainRide());
    emit view.control().guiLoadingCompleted();
    // The file id in the expected entry comes with the chooser's answer, so the test waits until
    // loading has begun before it reports the fallback.
    QTRY_VERIFY(view.control().calls.contains(QStringLiteral("centre|Loading Video|0|0")));

    emit view.widget->currentVideoPlayer()->preDownloadFellBackToStreaming(reason);
    QCOMPARE(view.control().last(),
             QStringLiteral("top|Downloaded video couldn't be read — switching to streaming. Your ride continues."));
    const QStringList unreadable =
        QSettings().value(QLatin1String(velorin::video::PreDownloadManager::unreadableKey)).toStringList();
    // The entry joins the route's id and the file id of the chosen video, 77, with a colon, and is
    // looked up in the string list kept in the settings.
    const QString entry = QStringLiteral("%1:%2").arg(plainRide().realLifeVideo().id()).arg(videoFileId);
    QCOMPARE(unreadable.contains(entry), noted);
}

// Without sharing there is nothing to rank against, so the message is there as soon as finishRide
// returns and has a full stop after the time in place of a position.
void QuickVideoWidgetTest::finishWithoutSharingShowsThePlainMessage()
{
    RideViewRig view(plainRide());
    view.startRiding();
    view.takeCalls();
    view.run->simulation()->finishRide(true);
    const QString finish = view.run->simulation()->finishTime().toString(QStringLiteral("hh:mm:ss"));
    QVERIFY(view.control().calls.contains(
        QStringLiteral("centre|Ride Finished in %1.<br>Continue cycling to perform cooling down.<br>Press ESC or stop "
                       "cycling to end ride.<br>|0|5000")
            .arg(finish)));
    // The check for an empty list comes first because last() must not be called on one.
    QVERIFY(view.rig.account->api().requests().isEmpty()
            || view.rig.account->api().requests().last().path.indexOf(QLatin1String("/activities")) < 0);
    QCOMPARE(view.backends.race->calls.last(), QStringLiteral("finished|1"));
}

// The ride takes about two seconds, so the two earlier rides of 1 s are ahead of it and those of
// 3600 s and 7200 s behind: position 3 of 5. The two equal times each count as a place.
void QuickVideoWidgetTest::finishOnAWebRideRanksAgainstTheService()
{
    RideViewRig view(plainRide());
    view.signInSharing();
    // Two quicker rides and two slower ones.
    view.serveEarlierRides(plainRide().realLifeVideo(), {1, 1, 3600, 7200});
    view.startRiding();
    view.takeCalls();

    view.run->simulation()->finishRide(true);
    // The message waits for the service's reply, which comes through the event loop, so it can't
    // be expected right after the finish.
    QTRY_VERIFY(!centreMessages(view.control().calls).isEmpty());
    const QString finish = view.run->simulation()->finishTime().toString(QStringLiteral("hh:mm:ss"));
    const QString third =
        QStringLiteral("This is the third fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p3s.png'><br>");
    QCOMPARE(centreMessages(view.control().calls).last(),
             QStringLiteral("centre|Ride Finished in %1 <br>%2Continue cycling to perform cooling down.<br>Press ESC "
                            "or stop cycling to end ride.<br>|0|5000")
                 .arg(finish, third));
    QCOMPARE(view.widget->finishPositionText(), third);
    QVERIFY(view.rig.logs.contains(QtInfoMsg, QStringLiteral("velorinox.qml"), QStringLiteral("RIDE FINISH: finish position displayed (position 3 of 5 )")));

    // The cool-down countdown repeats the position.
    view.widget->onRiderIdle(std::chrono::seconds(12), SimulationState::COOLING_DOWN);
    QVERIFY2(view.control().last().contains(third + QStringLiteral("Continue cycling")), qPrintable(view.control().last()));
    QVERIFY(view.control().last().endsWith(QStringLiteral("<br>12|0|5000")));
}

// Passes replies to the widget by hand, without a ride. One for another route must change nothing
// on screen; one for this route without activities still ranks the ride.
void QuickVideoWidgetTest::finishReplyWithoutActivitiesOrForAnotherRoute()
{
    RideViewRig view(plainRide());
    view.takeCalls();
    // Replies whose transfer never started: they finish without activities.
    QPointer<velorin::network::ActivitiesForRideReply> other = new velorin::network::ActivitiesForRideReply(
        velorin::test::generatedRollingRoute(20000, QStringLiteral("Other")), {}, nullptr);
    QSignalSpy otherFinished(other.data(), &velorin::network::NetworkReply::finished);
    QTRY_COMPARE(otherFinished.size(), 1);
    // The reply is ignored but still disposed of: the widget takes over its deletion, which the
    // QPointer shows by turning null once the event loop has run.
    view.widget->onActivitiesForRideReceived(other);
    QCOMPARE(centreMessages(view.control().calls), QStringList());
    QTRY_VERIFY(!other);

    auto* same = new velorin::network::ActivitiesForRideReply(plainRide().realLifeVideo(), {}, nullptr);
    QSignalSpy sameFinished(same, &velorin::network::NetworkReply::finished);
    QTRY_COMPARE(sameFinished.size(), 1);
    view.widget->onActivitiesForRideReceived(same);
    // The route's first ride: first of one.
    const QStringList centre = centreMessages(view.control().calls);
    QCOMPARE(centre.size(), 1);
    QVERIFY2(centre.first().contains(QStringLiteral("<br>This is the fastest time!<br>")), qPrintable(centre.first()));
    QVERIFY(view.rig.logs.contains(QtInfoMsg, QStringLiteral("velorinox.qml"),
                                   QStringLiteral("RIDE FINISH: finish position displayed (position 1 of 1 )")));
}

// The earlier rides took 1 s and 5400 s (90 minutes), and this one about two seconds, so it comes
// second of three.
void QuickVideoWidgetTest::finishOnALocalRideRanksAgainstTheDatabase()
{
    const RideStartModel startModel = localRide();
    RideViewRig view(startModel);
    view.signInSharing();
    for (qint64 durationMs : {1000, 5400000})
        QVERIFY(view.storeEarlierRide(startModel, durationMs));
    view.startRiding();
    view.takeCalls();
    view.run->simulation()->finishRide(true);
    // No waiting is needed here: the database is asked directly, and the message is on record when
    // finishRide returns.
    const QStringList centre = centreMessages(view.control().calls);
    QCOMPARE(centre.size(), 1);
    QVERIFY2(centre.first().contains(QStringLiteral("This is the second fastest time!")), qPrintable(centre.first()));
    QVERIFY(view.rig.logs.contains(QtInfoMsg, QStringLiteral("velorinox.qml"), QStringLiteral("RIDE FINISH: finish position displayed (position 2 of 3 )")));
}

// While the workout is still running, the end of the ride gives only a banner at the top. The
// comparison of the whole list shows that no centre message and no ranking come with it, though
// the race is still told of the finish.
void QuickVideoWidgetTest::finishBeforeTheWorkoutShowsOnlyTheBanner()
{
    RideViewRig view(workoutRide());
    view.signInSharing();
    view.takeCalls();
    view.widget->showFinishedRide(false);
    QCOMPARE(view.takeCalls(),
             QStringList{QStringLiteral(
                 "top|Ride has ended but workout is not finished. Please continue the workout.|30000")});
    QCOMPARE(view.backends.race->calls.last(), QStringLiteral("finished|0"));
}

// A ride left early (Cool down part-way along) covered less than the course the earlier rides
// covered: its time ranks against none of them, and no list of them is asked for.
void QuickVideoWidgetTest::onlyARideToTheEndIsRanked_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<bool>("riddenToEnd");
    QTest::newRow("web ride to the end") << true << true;
    QTest::newRow("web ride left early") << true << false;
    QTest::newRow("local ride to the end") << false << true;
    QTest::newRow("local ride left early") << false << false;
}

// Crosses the kind of ride with the way it ended. The earlier ride of 3600 s is slower than these
// few seconds, so a ride to the end is the fastest, while one left early gets the plain message
// and no position.
void QuickVideoWidgetTest::onlyARideToTheEndIsRanked()
{
    QFETCH(bool, webRide);
    QFETCH(bool, riddenToEnd);
    const RideStartModel startModel = webRide ? plainRide() : localRide();
    RideViewRig view(startModel);
    view.signInSharing();
    const QString activitiesPath = QStringLiteral("/api/ride/%1/activities").arg(startModel.realLifeVideo().id());
    // One earlier ride of an hour that covered the course.
    if (webRide)
        view.serveEarlierRides(startModel.realLifeVideo(), {3600});
    else
        QVERIFY(view.storeEarlierRide(startModel, 3600000));
    view.startRiding();
    view.takeCalls();

    view.run->simulation()->finishRide(riddenToEnd);
    // Needed for the web ride to the end, whose message follows the reply; the wait ends at once
    // when the message is already there.
    QTRY_VERIFY(!centreMessages(view.control().calls).isEmpty());
    const QString finish = view.run->simulation()->finishTime().toString(QStringLiteral("hh:mm:ss"));
    const QString fastest =
        QStringLiteral("This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>");
    const QString message = riddenToEnd
        ? QStringLiteral("centre|Ride Finished in %1 <br>%2Continue cycling to perform cooling down.<br>Press ESC or "
                         "stop cycling to end ride.<br>|0|5000")
              .arg(finish, fastest)
        : QStringLiteral("centre|Ride Finished in %1.<br>Continue cycling to perform cooling down.<br>Press ESC or "
                         "stop cycling to end ride.<br>|0|5000")
              .arg(finish);
    // Comparing the whole list also rules out a plain message shown first and replaced by a ranked
    // one.
    QCOMPARE(centreMessages(view.control().calls), QStringList{message});
    QCOMPARE(view.widget->finishPositionText(), riddenToEnd ? fastest : QString());
    // One request is expected only for a web ride to the end: a local ride uses the database, and
    // a ride left early asks for nothing.
    QCOMPARE(view.rig.account->api().requests("GET", activitiesPath).size(), webRide && riddenToEnd ? 1 : 0);
    QCOMPARE(view.backends.race->calls.last(), riddenToEnd ? QStringLiteral("finished|1") : QStringLiteral("finished|0"));
}

// The moc output is included below because classes with Q_OBJECT are declared in this source file
// and not in a header.
QTEST_MAIN(QuickVideoWidgetTest)
#include "tst_quickvideowidget.moc"

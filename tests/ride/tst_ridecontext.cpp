/*
 * Exercises a ride context from creation to destruction with the real simulation, race thread and
 * video window, but with fake sensors, media, dialogs and HTTP server, and a clock that the tests
 * move by hand. A rig makes the context through the same calls as the main window; a test then
 * emits signals of the window, the simulation or a sensor link, and checks the context's own
 * signals, the recorded ride-view calls and the logged events. Three lists are shared: logged
 * events are global, shown message boxes belong to the test class, and ride-view calls sit in the
 * fakes the window was built with. The first two are emptied before each test row. A live link, a
 * Bluetooth hub or a queue segment has to be set before the context is started, the first two even
 * before it is made.
 */
#include "ride/ridecontext.h"

#include "core/appidentity.h"
#include "core/errorreporting.h"
#include "core/messagedialogs.h"
#include "model/activitymetrics.h"
#include "model/simulation.h"
#include "ride/quickvideowidget.h"
#include "ride/race.h"
#include "ride/ridesensors.h"
#include "ride/run.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/sensorlogger.h"
#include "services/livesessionmanager.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/ride/runrig.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/generatedroute.h"
#include "tests/support/scriptedliveclient.h"
#include "video/videoplayer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <tuple>

using velorin::model::ActivityMetrics;
using velorin::model::Course;
using velorin::ride::EndRunDialog;
using velorin::ride::QuickVideoWidget;
using velorin::ride::Race;
using velorin::ride::RideContext;
using velorin::test::FakeMediaPlayer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::RunRig;
namespace ant = velorin::ant;

namespace {

// Filled by the sink that initTestCase() registers and emptied by init(). Tests that look only at
// events after the start clear it once more, because starting a ride logs a loading line of its
// own.
QStringList loggedEvents;

using RecordingRace = velorin::test::RecordingRideViewRace;

// Swallows what the window says about its route; the tests here look at the control and race sides
// only, so there is nothing to record.
class NullRoute : public velorin::ride::RideViewRoute {
public:
    void setRlv(const RealLifeVideo&) override { }
    void setCourse(const Course&) override { }
    void setLoopRide(bool) override { }
};

// Gives the window fakes in place of the real view parts. Ownership goes to the caller with the
// returned pointer, while a plain pointer stays behind through which a test reads the recorded
// calls. Both pointers are null until a window has asked for its parts, so a refused ride leaves
// them null.
class TestBackends : public velorin::ride::RideViewBackends {
public:
    std::unique_ptr<velorin::ride::RideViewControl> createControl(VelorinSettings&) const override
    {
        // The plain pointer has to be taken before the return, since returning moves the object
        // out of this local.
        auto made = std::make_unique<velorin::test::FakeRideViewControl>();
        control = made.get();
        return made;
    }
    std::unique_ptr<velorin::ride::RideViewRoute> createRoute() const override { return std::make_unique<NullRoute>(); }
    std::unique_ptr<velorin::ride::RideViewRace> createRace() const override
    {
        auto made = std::make_unique<RecordingRace>();
        race = made.get();
        return made;
    }
    QObject* createUser(const velorin::services::FullUserProfile*, QObject* parent) const override
    {
        // A bare object stands in for the user; the parent given by the caller owns it.
        return new QObject(parent);
    }

    // Mutable because the create functions are const and still have to note down what they made.
    mutable velorin::test::FakeRideViewControl* control = nullptr;
    mutable RecordingRace* race = nullptr;
};

// The course spans the whole 10000 m of the route. The route name turns up in the expected loading
// event, "Local ride loading, Local", so changing it here breaks that check.
RideStartModel localRide(bool usePacer = false, int pacerPower = 200)
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000, QStringLiteral("Local"), RideTypeGpx),
        Course::part(0.0, 10000.0), {}, usePacer, pacerPower, false);
}

// A web ride with no course, no competitors and no coach. Such a ride needs a signed-in account to
// start, whereas a local one starts without.
RideStartModel webRide()
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000), {}, {}, false, 0, false);
}

// What the main window does with a ride: it makes the context with its own ride-view maker,
// starts it and later destroys it through the event loop.
class ContextRig {
public:
    explicit ContextRig(const RideStartModel& startModel)
        : startModel(startModel)
    { }

    // Destroys the context while all members are still alive, since the body runs before they go.
    // A test that deleted the context itself must have set the pointer to null first, or it would
    // be deleted twice.
    ~ContextRig()
    {
        if (context)
            destroyContext();
    }

    // Makes the context without starting it, so that a test can still attach spies or set a queue
    // segment. The live link and the hub are read here, so setting those members later has no
    // effect on this context.
    RideContext* makeContext()
    {
        // The window maker below reads the context member, which is assigned only when the
        // constructor has returned. It relies on being called from start() and not from within the
        // constructor.
        context = new RideContext(
            startModel, &rig.antLink, bleHub, live, rig.services(), rig.dialog,
            [this](Run& run, ActivityMetrics& metrics, const RideStartModel& model, bool embeddedInShell) {
                // The graph exists up to the window; the race waits for its thread.
                madeWithGraph = context->run() == &run && context->activityMetrics() == &metrics && context->race()
                    && context->raceThread() && !context->raceThread()->isRunning();
                // Counts the calls, so that a test can show that a refused ride makes no window
                // and that a second start makes no further one.
                ++widgetsMade;
                // Answers each request with an empty choice, so no real chooser opens during a
                // test.
                auto chooser = std::make_unique<FakeVideoUrlChooser>(
                    [](const FakeVideoUrlChooser::Request&) { return FakeVideoUrlChooser::Answer {}; });
                return new QuickVideoWidget(rig.services(), backends, std::move(chooser), rig.store->database.get(),
                    *run.actuators(), metrics, model, run.workoutPlayer(), embeddedInShell, nullptr, rig.clock,
                    [this](bool loop, QObject* parent) {
                        // The player runs on the ride's clock too, so video time moves only when a
                        // test moves that clock.
                        auto* media = new FakeMediaPlayer(rig.clock);
                        return new velorin::video::VideoPlayer(loop, parent, media, rig.clock);
                    });
            },
            &mainWindow, true, rig.clock);
        return context;
    }

    // Makes the context and starts it, as the main window does.
    QuickVideoWidget* start()
    {
        makeContext();
        return context->start();
    }

    void destroyContext()
    {
        // deleteLater() acts only when the event loop runs, and the macro below runs it until the
        // guard turns null. Returning sooner would let a test check its results before the
        // destructor had done its work.
        QPointer<RideContext> guard(context);
        context->deleteLater();
        QTRY_VERIFY(guard.isNull());
        // Tells the rig's destructor that there is nothing left to destroy.
        context = nullptr;
    }

    // Lets the ride start and run on for a while, so that the race places its competitors.
    void rideOn(int seconds)
    {
        // The ride waits for its video before it starts; the fake one does not report by itself
        // here, so it is reported ready by hand. Later calls of rideOn() repeat this on a ride
        // already under way.
        context->run()->simulation()->setVideoReady();
        rig.ride(seconds);
        // Handles what has been posted to this thread before the race thread is asked to catch up.
        QCoreApplication::sendPostedEvents();
        // An empty call used as a barrier. The race thread handles its posted events in order, so
        // when this one returns it has dealt with those posted to the race before it. It needs the
        // race thread to be running: on a stopped thread it would wait for ever.
        QMetaObject::invokeMethod(
            context->race(), [] {}, Qt::BlockingQueuedConnection);
        // What the race posted back while it caught up is delivered here. Without this second
        // round the ride view would not yet show the positions of the last step.
        QCoreApplication::sendPostedEvents();
    }

    // Competitor ids with the colours the ride view was given for them. Before a window exists the
    // map is empty, so count() on it gives 0 and a polling test can simply try again.
    std::map<int, QColor> placedCompetitors() const
    {
        return backends.race ? backends.race->colours : std::map<int, QColor> {};
    }

    // As a sign-out leaves it: no account at all.
    void signOut() { rig.account->handler().replaceUserProfile(velorin::services::FullUserProfile()); }

    // Declared first and so destroyed last: the context and its window use its clock, services,
    // store and dialog by reference or pointer.
    RunRig rig;
    RideStartModel startModel;
    TestBackends backends;
    // The parent of the ride window. It comes after the rig and the backends because the window
    // refers to both, and members are destroyed in reverse order.
    QWidget mainWindow;
    RideContext* context = nullptr;
    // Null means a ride without a live link, and a null hub below means one without Bluetooth.
    // Tests that want either set it before makeContext().
    velorin::network::LiveSessionManager* live = nullptr;
    velorin::ble::BleLiveSensorHub* bleHub = nullptr;
    // Declared before the manager, which is built with a pointer to this client and so has to go
    // first.
    std::unique_ptr<velorin::test::ScriptedLiveClient> liveClient;
    std::unique_ptr<velorin::network::LiveSessionManager> liveManager;
    // Set by the window maker: true if run, metrics and race already existed, and the race thread
    // was made but not yet running, when the window was asked for.
    bool madeWithGraph = false;
    int widgetsMade = 0;
};

// The real Bluetooth hub on the fake radio, on the ride's clock; it connects to the selected
// group's Bluetooth sensors as soon as it is made.
struct BluetoothStream {
    explicit BluetoothStream(velorin::test::ManualClock& clock)
        : frameLog(clock)
        , radio(clock)
    { }

    // Returns the fake peripheral so that a caller can script it further, for example to make its
    // connections fail. Devices are added before make(), because the hub starts connecting on
    // creation.
    velorin::test::FakePeripheral& device(
        const QString& name, const QString& address, velorin::test::SensorProfile profile)
    {
        return velorin::test::addProfileServices(radio.addPeripheral(name, address), profile);
    }

    // The group with the Bluetooth sensors has to be selected before this call too, since the new
    // hub goes by the selected group. The stream keeps the hub; the returned pointer is for the
    // rig.
    velorin::ble::BleLiveSensorHub* make(velorin::test::ManualClock& clock)
    {
        hub = std::make_unique<velorin::ble::BleLiveSensorHub>(nullptr, radio, permission, frameLog, clock);
        return hub.get();
    }

    // There for its side effect: members are initialised in the order of declaration, so the
    // documents folder exists before the logger below is built.
    bool documentsReady = QDir().mkpath(velorin::config::documentsFolder());
    velorin::sensor::SensorLogger frameLog;
    velorin::test::FakeBluetooth radio;
    velorin::test::FakeBluetoothPermission permission;
    // Declared last so that it is destroyed before the radio, the permission and the log it was
    // given.
    std::unique_ptr<velorin::ble::BleLiveSensorHub> hub;
};

// Stores a sensor group and makes it the selected one. The rig's own group, "Trainer", stays
// stored beside it; a test that wants this to be the only group removes that one itself.
void selectGroup(const QString& name, const QList<velorin::sensor::SensorConfiguration>& sensors, int simulation = 1,
    int fixedPower = 0)
{
    // Keyed by sensor type, so a list passed in should hold one sensor for each type.
    velorin::sensor::SensorConfigurations map;
    for (const velorin::sensor::SensorConfiguration& configuration : sensors)
        map.insert(configuration.sensorType(), configuration);
    velorin::sensor::SensorConfigurationGroup group(name, map, simulation);
    group.setFixedPower(fixedPower);
    velorin::sensor::addNamedSensorConfigurationGroup(group);
    // The selection is made by name, so the group is stored first.
    velorin::sensor::saveSelectedConfigurationGroup(name);
}

// Messages the ride view was told to show at the top and that contain the fragment. They are
// recorded as "top|", the text, "|" and a number, so a fragment may also begin with "top|" to pin
// the start of the text. Without a ride view the list is empty.
QStringList topMessages(const ContextRig& rig, const QString& fragment)
{
    return rig.backends.control ? rig.backends.control->calls.filter(QStringLiteral("top|")).filter(fragment)
                                : QStringList {};
}

} // namespace

// Qt Test runs a function once for each row of its _data partner, with init() and cleanup() around
// each row. Rows therefore start with empty lists and the default answer to message boxes.
class RideContextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedRideBuildsNothing_data();
    void refusedRideBuildsNothing();
    void startBuildsTheGraphAndStartsTheRaceThread_data();
    void startBuildsTheGraphAndStartsTheRaceThread();
    void raceSignalsReachTheWindowQueued();
    void destructionStopsTheRaceThread();
    void recordedCompetitorsTakeIdsColoursAndTraces();
    void competitorTraceDownloads_data();
    void competitorTraceDownloads();
    void aRideEndedBeforeItsTraceCameLeavesNoTransfer();
    void pacerButtons_data();
    void pacerButtons();
    void pacerToggle();
    void videoSourceEvent_data();
    void videoSourceEvent();
    void boundaryCountsDownAndContinues_data();
    void boundaryCountsDownAndContinues();
    void boundaryChoices_data();
    void boundaryChoices();
    void queueStopPrompt_data();
    void queueStopPrompt();
    void cancelReplaysADeferredBoundary();
    void contextDestroyedWithThePromptOpen();
    void powerMeterOnlyTrainerWarnedOnce_data();
    void powerMeterOnlyTrainerWarnedOnce();
    void bluetoothPowerMeterThatIsATrainer_data();
    void bluetoothPowerMeterThatIsATrainer();
    void notRespondingSensorsReportedAfterTheDelay_data();
    void notRespondingSensorsReportedAfterTheDelay();
    void fixedPowerKeysNeedThePermission_data();
    void fixedPowerKeysNeedThePermission();
    void roadSurfaceReachesTheWindowAtOnce();
    void liveRidersReachTheRaceAndTheRiderTheLiveLink();
    void queueTotalsReachTheMetrics_data();
    void queueTotalsReachTheMetrics();
    void raceThreadThatWillNotStopIsLeftRunning();
    void rideStartedEventNamesWorkoutAndTrainer_data();
    void rideStartedEventNamesWorkoutAndTrainer();
    void webRideLiveActivity_data();
    void webRideLiveActivity();
    void stopOfASingleRide_data();
    void stopOfASingleRide();
    void aFinishWhileTheEndWindowIsOpenAsksAgain_data();
    void aFinishWhileTheEndWindowIsOpenAsksAgain();

private:
    // The message boxes opened in the current row, copied by the responder, so that title, text
    // and buttons can be checked after the box has been answered.
    QList<MessageDialogs::OpenBox> m_boxes;
};

// The sink is added once for the whole run. Adding it in init() would register one more for each
// row, and a single event would then be listed several times.
void RideContextTest::initTestCase()
{
    velorin::util::addLogEntrySink(
        1, [](const QJsonObject& event) { loggedEvents << event.value(QStringLiteral("logEntry")).toString(); });
}

void RideContextTest::init()
{
    loggedEvents.clear();
    m_boxes.clear();
    // Answers boxes at once with 0, so that none waits for a click. In the queue prompt 0 is
    // Cancel. Tests that need another answer replace this responder, and init() puts it back for
    // the next row.
    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes << box;
        return 0;
    });
}

void RideContextTest::cleanup()
{
    // The responder may hold references to objects of the test that has just ended, so it is
    // dropped before anything else can open a box.
    MessageDialogs::setResponder({});
}

void RideContextTest::refusedRideBuildsNothing_data()
{
    QTest::addColumn<bool>("webRide");
    // "in", "out" (signed out: no account left), or "offline" (the account on this PC, never
    // signed in at the service).
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("sensors");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString sensorsText = QStringLiteral(
        "Open <a href=\"velorinox:settings/sensors\">Settings → Sensors</a> and click "
        "<b>Create New Configuration (ANT+ / BLE)…</b> to set up your trainer and sensors.");
    // Signed out is told before the missing sensors, and points to where the rider signs in.
    QTest::newRow("web ride signed out")
        << true << "out" << false << QStringLiteral("Signed out")
        << QStringLiteral("You signed out of Velorinox. Click <b>Sign In</b> in "
                          "<a href=\"velorinox:settings/account\">Settings → Account</a> to start this ride.");
    QTest::newRow("web ride offline") << true << "offline" << false << QStringLiteral("Not authenticated")
                                      << QStringLiteral("Velorin is in offline mode. Please restart and authenticate.");
    QTest::newRow("no sensor groups") << false << "in" << false << QStringLiteral("No sensors configured") << sensorsText;
    // An empty title marks the row in which the ride is not refused: a local ride starts without
    // any account, as long as sensors are set up.
    QTest::newRow("local ride signed out") << false << "out" << true << QString() << QString();
}

void RideContextTest::refusedRideBuildsNothing()
{
    QFETCH(bool, webRide);
    QFETCH(QString, account);
    QFETCH(bool, sensors);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The fetched bool hides the function of the same name, hence the leading colons.
    ContextRig rig(webRide ? ::webRide() : localRide());
    if (account == QLatin1String("out"))
        rig.signOut();
    // Offline is a profile with only its saved part; signed out is a profile with neither part.
    // The two give different messages, which is what these rows tell apart.
    if (account == QLatin1String("offline"))
        rig.rig.account->handler().replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    if (!sensors)
        velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
    RideContext* context = rig.makeContext();
    QuickVideoWidget* widget = context->start();

    // The row that must start: it shows a window and no message box, and the rig's destructor then
    // takes the running ride down.
    if (title.isEmpty()) {
        QVERIFY(widget);
        QVERIFY(m_boxes.isEmpty());
        return;
    }
    QVERIFY(!widget);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, title);
    QCOMPARE(m_boxes[0].text, text);
    // A refused start must leave nothing half built: none of the four parts exists, no window was
    // asked for and not even a loading event was logged.
    QVERIFY(!context->run() && !context->activityMetrics() && !context->race() && !context->raceThread());
    QCOMPARE(rig.widgetsMade, 0);
    QVERIFY(loggedEvents.isEmpty());
    // Destroys a context that never built its parts, which its destructor has to cope with: there
    // is no thread to stop and no window to delete.
    rig.destroyContext();
}

void RideContextTest::startBuildsTheGraphAndStartsTheRaceThread_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<bool>("usePacer");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("local ride") << false << false << QStringList { QStringLiteral("Local ride loading, Local") };
    // The order counts: the coach is switched on, and logged, before the loading line.
    QTest::newRow("local ride with the coach")
        << false << true
        << QStringList { QStringLiteral("Coach activated"), QStringLiteral("Local ride loading, Local") };
    // The marker is filled in by the test, since the route's id is known only once the model has
    // been made.
    QTest::newRow("web ride") << true << false << QStringList { QStringLiteral("Ride loading, id: %1") };
}

void RideContextTest::startBuildsTheGraphAndStartsTheRaceThread()
{
    QFETCH(bool, webRide);
    QFETCH(bool, usePacer);
    QFETCH(QStringList, events);
    ContextRig rig(webRide ? ::webRide() : localRide(usePacer, 180));
    RideContext* context = rig.makeContext();
    // Attached between making and starting, because a ride set up with the coach activates it
    // within start(); a spy added afterwards would miss the signal.
    QSignalSpy activated(context, &RideContext::pacerActivated);
    QuickVideoWidget* widget = context->start();

    QVERIFY(widget);
    QCOMPARE(rig.widgetsMade, 1);
    QVERIFY(rig.madeWithGraph);
    QCOMPARE(widget->parentWidget(), &rig.mainWindow);
    QThread* thread = context->raceThread();
    QCOMPARE(thread->objectName(), QStringLiteral("RaceRankingThread"));
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->priority(), QThread::LowPriority);
    QCOMPARE(context->race()->thread(), thread);
    // Qt refuses to move an object that has a parent to another thread, so the race has to stay
    // without one.
    QVERIFY(!context->race()->parent());
    if (webRide)
        events[0] = events[0].arg(rig.startModel.realLifeVideo().id());
    QCOMPARE(loggedEvents, events);
    QCOMPARE(context->pacerActive(), usePacer);
    QCOMPARE(activated.size(), usePacer ? 1 : 0);
    // A second start builds nothing more.
    QVERIFY(!context->start());
    QCOMPARE(rig.widgetsMade, 1);
}

// The signals are emitted on the race's own thread, as in a real ride, and must still reach the
// window on the test's thread and in the order they were emitted.
void RideContextTest::raceSignalsReachTheWindowQueued()
{
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    QVERIFY(context->start());
    Race* race = context->race();
    const Competitor competitor(
        3, QStringLiteral("Ann"), 60.0, QDate(2026, 1, 2), QColor(Qt::red), Competitor::Recorded);
    QThread* gui = QThread::currentThread();
    // Starts as true, the wrong answer, so that the last check fails if the posted function never
    // ran. It is atomic because the race thread writes it and this thread reads it.
    std::atomic<bool> onGuiThread { true };
    QMetaObject::invokeMethod(race, [race, competitor, gui, &onGuiThread]() {
        onGuiThread = QThread::currentThread() == gui;
        emit race->competitorRemoved(competitor);
        emit race->rankingUpdated(Ranking());
    });
    // Queued delivery needs the event loop, which this macro runs between its tries. Once both
    // calls are seen, the posted function has set the flag, because it does so before it emits.
    QTRY_COMPARE(rig.backends.race->calls, (QStringList { QStringLiteral("removed|3"), QStringLiteral("ranking") }));
    QVERIFY(!onGuiThread);
}

void RideContextTest::destructionStopsTheRaceThread()
{
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    // These pointers turn null when their object is deleted, so they can still be asked after the
    // context has gone.
    QPointer<QuickVideoWidget> widget = context->start();
    QPointer<QThread> thread = context->raceThread();
    QPointer<Race> race = context->race();
    QVERIFY(widget && thread && race);
    rig.destroyContext();
    QVERIFY(widget.isNull());
    // The thread has finished within the bound and the two delete themselves.
    QTRY_VERIFY(thread.isNull());
    QTRY_VERIFY(race.isNull());
    // The warning belongs to a thread that missed the time allowed for stopping. An idle race has
    // to stop without it.
    QVERIFY(!rig.rig.logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("race thread")));
}

void RideContextTest::stopOfASingleRide_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("cancel") << int(EndRunDialog::Result::CANCEL) << false;
    QTest::newRow("continue") << int(EndRunDialog::Result::CONTINUE) << false;
    QTest::newRow("save") << int(EndRunDialog::Result::SAVE) << true;
    QTest::newRow("discard") << int(EndRunDialog::Result::DISCARD) << true;
}

// A ride outside a queue asks with the end dialog of the rig. Each stop interrupts the ride once
// and then either stops it or resumes it, never both.
void RideContextTest::stopOfASingleRide()
{
    QFETCH(int, result);
    QFETCH(bool, stopped);
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    QuickVideoWidget* widget = context->start();
    QVERIFY(widget);
    context->run()->simulation()->setVideoReady();
    rig.rig.ride(3);
    QSignalSpy interrupted(context, &RideContext::rideInterrupted);
    QSignalSpy resumed(context, &RideContext::rideResumed);
    QSignalSpy rideStopped(context, &RideContext::rideStopped);
    // The fake dialog returns this result, so the whole exchange is over when the emit below
    // returns.
    rig.rig.dialog.result = EndRunDialog::Result(result);
    // The stop button of the ride view asks the context.
    emit widget->activityStopRequested();
    QCOMPARE(rig.rig.dialog.shownInputs.size(), std::size_t(1));
    QCOMPARE(interrupted.size(), 1);
    QCOMPARE(resumed.size(), stopped ? 0 : 1);
    QCOMPARE(rideStopped.size(), stopped ? 1 : 0);
    if (!stopped) {
        // The rider rode on: a later stop asks again.
        emit widget->activityStopRequested();
        QCOMPARE(rig.rig.dialog.shownInputs.size(), std::size_t(2));
    }
}

void RideContextTest::aFinishWhileTheEndWindowIsOpenAsksAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("windows");
    // Cancel and continue send the rider back to a ride that has finished meanwhile, so the
    // question comes a second time. Save and discard settle it in the first window.
    QTest::newRow("cancel") << int(EndRunDialog::Result::CANCEL) << 2;
    QTest::newRow("continue") << int(EndRunDialog::Result::CONTINUE) << 2;
    QTest::newRow("save ends it") << int(EndRunDialog::Result::SAVE) << 1;
    QTest::newRow("discard ends it") << int(EndRunDialog::Result::DISCARD) << 1;
}

void RideContextTest::aFinishWhileTheEndWindowIsOpenAsksAgain()
{
    QFETCH(int, answer);
    QFETCH(int, windows);
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    QVERIFY(context->start());
    velorin::model::Simulation* simulation = context->run()->simulation();
    simulation->setVideoReady();
    rig.rig.ride(3);
    QSignalSpy finished(simulation, &velorin::model::Simulation::activityFinished);
    rig.rig.dialog.result = EndRunDialog::Result(answer);
    // Over the line with the window open, a little cooling down, then idle until the ride ends.
    rig.rig.dialog.whileOpen = [&rig, simulation]() {
        simulation->finishRide(true);
        rig.rig.ride(2);
        // Goes 2 s past the idle timeout, so that the simulation ends the activity while the
        // window is still open.
        rig.rig.clock.advanceMs(velorin::model::Simulation::idleTimeoutMs + 2000);
    };
    emit context->videoWidget()->activityStopRequested();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rig.rig.dialog.shownInputs.size(), std::size_t(windows));
    QCOMPARE(rig.rig.dialog.shownInputs.front().ridePhase, 1);
    // The first window shows phase 1, as it opened before the line. A second one opens after the
    // finish and shows phase 2. With one window, front and back are the same entry, hence the 1.
    QCOMPARE(rig.rig.dialog.shownInputs.back().ridePhase, windows == 1 ? 1 : 2);
}

namespace {

// One start time for all the listed activities. With the rider name also the same, the activity
// number is what tells two of them apart.
const QDateTime sameStart(QDate(2026, 3, 4), QTime(7, 8, 9), Qt::UTC);

// Account 7 is the rider's own in these tests and any other number is another rider. The default
// ride name matches the generated web route; another name makes the trace one of a different
// route.
ActivitySummary catalogueActivity(
    int activityId, int riderAccountId, const QString& rideName = QStringLiteral("Generated"))
{
    return ActivitySummary()
        .setVelorinoxActivityId(activityId)
        .setRideKind(1)
        .setRiderAccountId(riderAccountId)
        .setRiderName(QStringLiteral("Ann"))
        .setStartTime(sameStart)
        .setRideName(rideName)
        .setStartDistance(0.0);
}

// A steady trace of ten minutes at 8 m/s.
QByteArray traceBody()
{
    QJsonArray times, distances, powers;
    // Both ends are included, which gives 601 samples. The last distance is 8 × 600 = 4800 m, well
    // within the 10000 m route.
    for (int second = 0; second <= 600; ++second) {
        times.append(second);
        distances.append(8.0 * second);
        powers.append(200);
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("time_Data"), times },
                             { QStringLiteral("dist_Data"), distances }, { QStringLiteral("pwr_Data"), powers } })
        .toJson();
}

RideStartModel webRideWith(std::vector<ActivitySummary> competitors)
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000), {}, std::move(competitors), false, 0, false);
}

} // namespace

void RideContextTest::recordedCompetitorsTakeIdsColoursAndTraces()
{
    // Thirteen of the rider's own activities, the first two with one rider name and start time,
    // one of another rider while sharing is off, and one the service listed without its
    // number: those two take an id and a colour but are never asked for.
    std::vector<ActivitySummary> competitors;
    for (int i = 0; i < 13; ++i)
        competitors.push_back(catalogueActivity(100 + i, 7));
    // Goes in at the third place, so this activity of another rider takes id 3 and the rider's
    // third activity moves on to id 4. With the one appended below there are 15 entries and 13 to
    // ask for.
    competitors.insert(competitors.begin() + 2, catalogueActivity(500, 9));
    competitors.push_back(catalogueActivity(0, 7));
    ContextRig rig(webRideWith(competitors));
    rig.rig.account->api().route("POST", QStringLiteral("/api/activity"), velorin::test::HttpReply::json(traceBody()));
    QVERIFY(rig.start());
    QTRY_COMPARE(rig.rig.account->api().requests("POST", QStringLiteral("/api/activity")).size(), 13);
    // Gives surplus requests time to arrive: the wait above ends as soon as the count is 13 and
    // would not notice a fourteenth.
    QTest::qWait(100);
    for (const auto& request : rig.rig.account->api().requests("POST", QStringLiteral("/api/activity"))) {
        QVERIFY(!request.body.contains("500"));
        QVERIFY2(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("activityID")).toInt() > 0,
                 request.body.constData());
    }
    // The traces come in over the loopback connection while the rider rides on.
    const auto placedIds = [&rig]() {
        // Each try rides on for one more second, since the ride view learns of a competitor only
        // when the race places it.
        rig.rideOn(1);
        QStringList ids;
        // The map is ordered by id, so the list comes out in numeric order. Ids from 1000 up are
        // left out, because the recorded competitors here are numbered from 1.
        for (const auto& [id, colour] : rig.placedCompetitors())
            if (id < 1000)
                ids << QString::number(id);
        return ids;
    };
    // 3 and 15 are missing: the other rider's activity and the one without a number have an id but
    // no trace, so the race cannot place them.
    QTRY_COMPARE(placedIds(), (QStringList { "1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14" }));
    const std::map<int, QColor> placed = rig.placedCompetitors();
    QCOMPARE(placed.at(1), QColor(Qt::red));
    QCOMPARE(placed.at(2), QColor(Qt::green));
    // The third colour is used up by id 3, although that competitor is never placed, so colours
    // follow the place in the list and not the order in which traces arrive.
    QCOMPARE(placed.at(4), QColor(Qt::cyan));
    QCOMPARE(placed.at(12), QColor(Qt::darkYellow));
    // The colours begin again after twelve: id 13 is red, as id 1 is.
    QCOMPARE(placed.at(13), QColor(Qt::red));
}

void RideContextTest::competitorTraceDownloads_data()
{
    QTest::addColumn<int>("answer"); // 0 no answer at all, otherwise the HTTP status
    QTest::addColumn<QString>("rideName");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("placed");
    // Two requests: the first try and one retry. A 404, or a trace that belongs to another route,
    // is final after one.
    QTest::newRow("no answer") << 0 << QStringLiteral("Generated") << 2 << false;
    QTest::newRow("404 is not retried") << 404 << QStringLiteral("Generated") << 1 << false;
    QTest::newRow("trace of another route") << 200 << QStringLiteral("Elsewhere") << 1 << false;
    QTest::newRow("trace of this route") << 200 << QStringLiteral("Generated") << 1 << true;
}

void RideContextTest::competitorTraceDownloads()
{
    QFETCH(int, answer);
    QFETCH(QString, rideName);
    QFETCH(int, requests);
    QFETCH(bool, placed);
    // A second competitor of this route, always answered, shows when the first one's answer
    // has been dealt with.
    ContextRig rig(webRideWith({ catalogueActivity(100, 7, rideName), catalogueActivity(200, 7) }));
    velorin::test::HttpReply reply = velorin::test::HttpReply::json(traceBody(), answer);
    // An answer of 0 stands for a server that accepts the request and never replies.
    reply.hang = answer == 0;
    const velorin::test::HttpReply witness = velorin::test::HttpReply::json(traceBody());
    rig.rig.account->api().route(
        "POST", QStringLiteral("/api/activity"), [reply, witness](const velorin::test::HttpRequestRecord& request) {
            // The two activity numbers, 100 and 200, tell the requests apart by their body, so the
            // second competitor gets its trace whatever the first one gets.
            return request.body.contains("200") ? witness : reply;
        });
    const auto firstRequests = [&rig]() {
        int count = 0;
        for (const auto& request : rig.rig.account->api().requests("POST", QStringLiteral("/api/activity")))
            count += request.body.contains("100") ? 1 : 0;
        return count;
    };
    QVERIFY(rig.start());
    if (answer == 0) {
        // Unanswered until the client gives up: retried at once, then given up.
        QTRY_COMPARE(firstRequests(), 1);
        // The witness must be in before the clock jumps, or its own request would time out
        // with the first one's whenever its answer is slow to arrive on a loaded machine.
        QTRY_VERIFY((rig.rideOn(1), rig.placedCompetitors().count(2) == 1));
        // 25 s is more than the client waits for a reply, so the first request times out and the
        // retry goes out. The second jump of the same length uses up the retry as well.
        rig.rig.clock.advanceMs(25000);
        QTRY_COMPARE(firstRequests(), 2);
        rig.rig.clock.advanceMs(25000);
        QTRY_VERIFY(loggedEvents.filter(QStringLiteral("Unable to download competitor ride (")).size() == 1);
    }
    // The ride goes on by a second in each try, until the always answered second competitor is
    // placed.
    QTRY_VERIFY((rig.rideOn(1), rig.placedCompetitors().count(2) == 1));
    QCOMPARE(firstRequests(), requests);
    // A 200 is not enough: the trace must also belong to this route. "Elsewhere" is fetched and
    // then dropped, so competitor 1 stays off the road.
    QCOMPARE(rig.placedCompetitors().count(1), std::size_t(placed ? 1 : 0));
    const auto& logs = rig.rig.logs;
    // Without an answer the log shows one failure, one giving up and one event about the download.
    // The 404 and the foreign trace give none of the three.
    QCOMPARE(
        logs.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("Competitor trace failed for Ann (")),
        answer == 0 ? 1 : 0);
    QCOMPARE(logs.count(
                 QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("Competitor trace GAVE UP for Ann (")),
        answer == 0 ? 1 : 0);
    QCOMPARE(loggedEvents.filter(QStringLiteral("Unable to download competitor ride (")).size(), answer == 0 ? 1 : 0);
}

// Under the leak check, a transfer that outlived its ride would fail this test at exit.
void RideContextTest::aRideEndedBeforeItsTraceCameLeavesNoTransfer()
{
    ContextRig rig(webRideWith({ catalogueActivity(100, 7) }));
    velorin::test::HttpReply hanging = velorin::test::HttpReply::json(traceBody());
    hanging.hang = true;
    rig.rig.account->api().route("POST", QStringLiteral("/api/activity"), hanging);
    QVERIFY(rig.start());
    // The request has to be on its way before the ride ends, or there would be no transfer to
    // cancel.
    QTRY_COMPARE(rig.rig.account->api().requests("POST", QStringLiteral("/api/activity")).size(), 1);
    rig.destroyContext();
    // Far beyond the request's time limit: a transfer still alive would now time out and retry,
    // and the count below would become 2.
    rig.rig.clock.advanceMs(60000);
    // Deferred deletions are not carried out by an ordinary round of event handling outside a
    // running loop, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rig.rig.account->api().requests("POST", QStringLiteral("/api/activity")).size(), 1);
    QCOMPARE(rig.rig.logs.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("Competitor trace")), 0);
}

void RideContextTest::pacerButtons_data()
{
    QTest::addColumn<int>("startPower");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("step"); // +1 harder, -1 easier
    QTest::addColumn<QList<int>>("powers");
    // A press moves the power by 5 W and the limits hold it: 990 becomes 995, then 1000, and the
    // third press leaves it at 1000. In the other direction 30 becomes 25 and stays there.
    QTest::newRow("harder up to 1000") << 990 << true << 1 << QList<int> { 995, 1000, 1000 };
    QTest::newRow("easier down to 25") << 30 << true << -1 << QList<int> { 25, 25 };
    QTest::newRow("off: harder does nothing") << 200 << false << 1 << QList<int> { 200 };
    QTest::newRow("off: easier does nothing") << 200 << false << -1 << QList<int> { 200 };
}

void RideContextTest::pacerButtons()
{
    QFETCH(int, startPower);
    QFETCH(bool, active);
    QFETCH(int, step);
    QFETCH(QList<int>, powers);
    ContextRig rig(localRide(active, startPower));
    QuickVideoWidget* widget = rig.start();
    QVERIFY(widget);
    QSignalSpy changed(rig.context, &RideContext::pacerPowerChanged);
    QList<int> seen;
    for (qsizetype i = 0; i < powers.size(); ++i) {
        if (step > 0)
            emit widget->increasePacerPower();
        else
            emit widget->decreasePacerPower();
        seen << rig.context->pacerPower();
    }
    QCOMPARE(seen, powers);
    // An active coach reports each press, even one that leaves the power at its limit: three
    // presses from 990 give three signals. An inactive one reports none.
    QCOMPARE(changed.size(), active ? powers.size() : 0);
}

void RideContextTest::pacerToggle()
{
    // The coach starts switched off, but its power of 240 W is already set, and switching it on
    // passes that value along.
    ContextRig rig(localRide(false, 240));
    QuickVideoWidget* widget = rig.start();
    QSignalSpy activated(rig.context, &RideContext::pacerActivated);
    QSignalSpy deactivated(rig.context, &RideContext::pacerDeactivated);
    // Removes the line logged while loading, so that only the two toggles are compared.
    loggedEvents.clear();
    emit widget->coachToggled();
    QVERIFY(rig.context->pacerActive());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated[0][0].toInt(), 240);
    emit widget->coachToggled();
    QVERIFY(!rig.context->pacerActive());
    QCOMPARE(deactivated.size(), 1);
    QCOMPARE(loggedEvents, (QStringList { QStringLiteral("Coach activated"), QStringLiteral("Coach deactivated") }));
}

void RideContextTest::videoSourceEvent_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("videoFileId");
    QTest::addColumn<QString>("event");
    // A file number of 0 marks the local file. Its size is the 50 × 1048576 = 52428800 bytes given
    // to the video information in the test.
    QTest::newRow("local file") << QStringLiteral("local") << 0
                                << QStringLiteral("Playing local video, route.mp4. Size 52428800");
    QTest::newRow("streaming") << QStringLiteral("eu-west") << 77 << QStringLiteral("Playing streaming video, %1/77");
}

void RideContextTest::videoSourceEvent()
{
    QFETCH(QString, location);
    QFETCH(int, videoFileId);
    QFETCH(QString, event);
    ContextRig rig(webRide());
    QuickVideoWidget* widget = rig.start();
    loggedEvents.clear();
    const QUrl url = videoFileId ? QUrl(QStringLiteral("https://cdn.example.org/videos/route.mp4"))
                                 : QUrl::fromLocalFile(QStringLiteral("/videos/route.mp4"));
    const VideoInformation information(url, QUrl(), 3, location, 30.0, QStringLiteral("h264"), videoFileId, 3000, 4000,
        50 * 1048576, 100, QByteArray(), false, 1920);
    QCOMPARE(
        int(information.sourceKind()), videoFileId ? int(VideoInformation::Streaming) : int(VideoInformation::Local));
    emit widget->openingVideo(information);
    // arg() is called only for the streaming text, as it prints a warning for a text without a
    // marker.
    QCOMPARE(loggedEvents,
        QStringList { event.contains(QStringLiteral("%1")) ? event.arg(rig.startModel.realLifeVideo().id()) : event });
}

namespace {

// A queue segment that has been ridden for a while.
struct QueueRig {
    // Makes the second segment of a queue and rides it for 10 s, so that there are figures to sum
    // up at the boundary. The segment has to be set between making and starting the context, so
    // start() of the inner rig, which does both at once, cannot be used.
    QueueRig(bool hasNext, int count = 3, const QString& nextName = QStringLiteral("Col"))
        : rig(localRide())
    {
        rig.makeContext();
        RideContext::QueueSegment segment;
        segment.hasNextSegment = hasNext;
        segment.segmentNumber = 2;
        segment.segmentCount = count;
        segment.nextSegmentName = nextName;
        rig.context->setQueueSegment(segment);
        widget = rig.context->start();
        rig.context->run()->simulation()->setVideoReady();
        rig.rig.ride(10);
        // The spies are attached before any boundary and live in the rig, so they can still be
        // read after the context has been deleted.
        ended = std::make_unique<QSignalSpy>(rig.context, &RideContext::segmentEnded);
        totals = std::make_unique<QSignalSpy>(rig.context, &RideContext::segmentTotals);
        figures = std::make_unique<QSignalSpy>(rig.context, &RideContext::segmentFigures);
        skipped = std::make_unique<QSignalSpy>(rig.context, &RideContext::skipNextRequested);
    }

    // Calls that show, count down or hide the boundary, in order. The figures depend on how the
    // simulated rider went, so a part such as "0.09 km  ·  0:10  ·  205 W avg" is replaced by
    // "summary" and the rest can be compared word for word.
    QStringList boundaryCalls() const
    {
        QStringList calls = rig.backends.control->calls.filter(
            QRegularExpression(QStringLiteral("^(boundary|countdown|hideBoundary)")));
        for (QString& call : calls)
            call.replace(
                QRegularExpression(QStringLiteral("\\|[^|]*  ·  [^|]*  ·  [^|]*\\|")), QStringLiteral("|summary|"));
        return calls;
    }

    ContextRig rig;
    QuickVideoWidget* widget = nullptr;
    std::unique_ptr<QSignalSpy> ended, totals, figures, skipped;
};

} // namespace

void RideContextTest::boundaryCountsDownAndContinues_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("nextName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("named next") << 3 << QStringLiteral("Col")
                                << QStringLiteral("boundary|Segment 2 of 3 complete|summary|Next up: Col|5|1");
    // A count of 0 drops "2 of 3" from the heading, and an empty name leaves the next-up part
    // empty.
    QTest::newRow("no count, no name") << 0 << QString() << QStringLiteral("boundary|Segment complete|summary||5|1");
}

void RideContextTest::boundaryCountsDownAndContinues()
{
    QFETCH(int, count);
    QFETCH(QString, nextName);
    QFETCH(QString, shown);
    QueueRig queue(true, count, nextName);
    // Emitted by hand, so the boundary comes without riding the rest of the route.
    emit queue.rig.context->run()->simulation()->rideFinished(true);
    for (int tick = 0; tick < 4; ++tick)
        queue.rig.rig.clock.advanceMs(1000);
    QCOMPARE(queue.ended->size(), 0);
    queue.rig.rig.clock.advanceMs(1000);
    // The panel opens at 5, four ticks show 4 to 1, and the fifth hides it and ends the segment.
    // That is why the segment has not yet ended after the loop of four.
    QCOMPARE(queue.boundaryCalls(),
        (QStringList { shown, "countdown|4", "countdown|3", "countdown|2", "countdown|1", "hideBoundary" }));
    const QStringList shownBoundaries = queue.rig.backends.control->calls.filter(QStringLiteral("boundary|Segment"));
    QCOMPARE(shownBoundaries.size(), 1);
    // Metric distance with two decimals, minutes and seconds, and the average power.
    QVERIFY2(QRegularExpression(QStringLiteral("\\|\\d+\\.\\d\\d km  ·  0:10  ·  2\\d\\d W avg\\|"))
                 .match(shownBoundaries[0])
                 .hasMatch(),
        qPrintable(shownBoundaries[0]));
    QCOMPARE(queue.ended->size(), 1);
    // False means that the segment ended but the queue goes on to the next one.
    QCOMPARE(queue.ended->at(0).at(0).toBool(), false);
    QCOMPARE(queue.totals->size(), 1);
    QVERIFY(queue.totals->at(0).at(0).toDouble() > 0.0);
    QCOMPARE(queue.figures->size(), 1);
    // Once ended, nothing finishes it again.
    emit queue.rig.context->run()->simulation()->activityFinished();
    queue.rig.rig.clock.advanceMs(5000);
    QCOMPARE(queue.ended->size(), 1);
}

void RideContextTest::boundaryChoices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("endQueue");
    QTest::addColumn<int>("skips");
    QTest::newRow("continue") << QStringLiteral("continue") << false << 0;
    QTest::newRow("end") << QStringLiteral("end") << true << 0;
    QTest::newRow("skip") << QStringLiteral("skip") << false << 1;
    QTest::newRow("stop button at the boundary") << QStringLiteral("stop") << true << 0;
}

void RideContextTest::boundaryChoices()
{
    QFETCH(QString, choice);
    QFETCH(bool, endQueue);
    QFETCH(int, skips);
    QueueRig queue(true);
    emit queue.rig.context->run()->simulation()->rideFinished(true);
    if (choice == QStringLiteral("continue"))
        emit queue.widget->queueBoundaryContinue();
    else if (choice == QStringLiteral("end"))
        emit queue.widget->queueBoundaryEnd();
    else if (choice == QStringLiteral("skip"))
        emit queue.widget->queueBoundarySkip();
    else
        emit queue.widget->activityStopRequested();
    // At the boundary the segment is already complete, so even the stop button ends the queue
    // without the question about stopping.
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(queue.ended->size(), 1);
    QCOMPARE(queue.ended->at(0).at(0).toBool(), endQueue);
    QCOMPARE(queue.skipped->size(), skips);
    // All four choices hand over the totals, skip included: it passes over the next segment and
    // not the one just ridden.
    QCOMPARE(queue.totals->size(), 1);
    // Longer than the countdown of 5 s: had a choice left it running, the segment would end a
    // second time here.
    queue.rig.rig.clock.advanceMs(6000);
    QCOMPARE(queue.ended->size(), 1);
}

void RideContextTest::queueStopPrompt_data()
{
    QTest::addColumn<bool>("hasNext");
    // The value of the button pressed, as listed in the checks below: 1 saves and continues, 2
    // saves and ends, 3 discards and ends, 0 cancels.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("ended"); // -1 not ended, else endQueueRequested
    QTest::addColumn<bool>("saved");
    QTest::newRow("middle: save and continue") << true << 1 << 0 << true;
    QTest::newRow("middle: save and end") << true << 2 << 1 << true;
    QTest::newRow("middle: discard") << true << 3 << 1 << false;
    QTest::newRow("middle: cancel") << true << 0 << -1 << false;
    QTest::newRow("last: save and finish") << false << 2 << 1 << true;
    QTest::newRow("last: discard") << false << 3 << 1 << false;
}

void RideContextTest::queueStopPrompt()
{
    QFETCH(bool, hasNext);
    QFETCH(int, answer);
    QFETCH(int, ended);
    QFETCH(bool, saved);
    QueueRig queue(hasNext);
    // Replaces the default responder, since this prompt must be answered differently in each row.
    MessageDialogs::setResponder([this, answer](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes << box;
        return answer;
    });
    QSignalSpy resumed(queue.rig.context, &RideContext::rideResumed);
    emit queue.widget->activityStopRequested();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QStringLiteral("Stop the queue?"));
    QCOMPARE(m_boxes[0].text, QStringLiteral("You're partway through this segment."));
    QStringList buttons;
    for (const QVariant& button : m_boxes[0].buttons) {
        const QVariantMap map = button.toMap();
        // Writes a button as its text, "=" and its value, with a star on the default one:
        // "Cancel=0*". Comparing these lists checks order, values and default together.
        buttons << QStringLiteral("%1=%2%3")
                       .arg(map.value(QStringLiteral("text")).toString())
                       .arg(map.value(QStringLiteral("value")).toInt())
                       .arg(map.value(QStringLiteral("isDefault")).toBool() ? QStringLiteral("*") : QString());
    }
    if (hasNext) {
        QCOMPARE(m_boxes[0].informativeText,
            QStringLiteral(
                "Save this segment and ride the next one, save it and stop the queue, or discard this segment."));
        QCOMPARE(buttons,
            (QStringList { "Save and continue=1", "Save and end queue=2", "Discard and end queue=3", "Cancel=0*" }));
    } else {
        QCOMPARE(m_boxes[0].informativeText, QStringLiteral("This is the last segment in the queue."));
        QCOMPARE(buttons, (QStringList { "Save and finish=2", "Discard and finish=3", "Cancel=0*" }));
    }
    QCOMPARE(queue.ended->size(), ended < 0 ? 0 : 1);
    // The signal's argument says whether the whole queue ends: false for save and continue, true
    // for the others that end the segment.
    if (ended >= 0)
        QCOMPARE(queue.ended->at(0).at(0).toBool(), bool(ended));
    // A discarded segment still ends but hands over neither totals nor figures, so it does not
    // count towards the queue.
    QCOMPARE(queue.totals->size(), saved ? 1 : 0);
    QCOMPARE(queue.figures->size(), saved ? 1 : 0);
    QCOMPARE(resumed.size(), ended < 0 ? 1 : 0);
}

// A finish that comes while the prompt is open is held back, as two questions at once would
// confuse the rider. Cancel then shows the boundary that had been waiting.
void RideContextTest::cancelReplaysADeferredBoundary()
{
    QueueRig queue(true);
    velorin::model::Simulation* simulation = queue.rig.context->run()->simulation();
    // The ride part ends while the rider reads the prompt.
    MessageDialogs::setResponder([simulation](const MessageDialogs::OpenBox&) -> std::optional<int> {
        emit simulation->rideFinished(true);
        return 0;
    });
    emit queue.widget->activityStopRequested();
    // One call means the panel is up and no tick has passed, as the clock stands still. The
    // segment ends only after the countdown or a choice.
    QCOMPARE(queue.boundaryCalls().size(), 1);
    QVERIFY(queue.boundaryCalls()[0].startsWith(QStringLiteral("boundary|Segment 2 of 3 complete|")));
    QCOMPARE(queue.ended->size(), 0);
}

void RideContextTest::contextDestroyedWithThePromptOpen()
{
    QueueRig queue(true);
    RideContext* context = queue.rig.context;
    MessageDialogs::setResponder([context](const MessageDialogs::OpenBox&) -> std::optional<int> {
        // Deleted directly and not through the event loop, so the context is already gone when the
        // prompt returns to the code that opened it.
        delete context;
        // Asks to save and continue, which must have no effect any more: acting on it would use a
        // deleted context.
        return 1;
    });
    emit queue.widget->activityStopRequested();
    // Keeps the rig's destructor from destroying the context again.
    queue.rig.context = nullptr;
    QVERIFY(queue.rig.rig.logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
        QStringLiteral("queue stop dialog: ride context was destroyed while the dialog was open")));
    QCOMPARE(queue.ended->size(), 0);
}

void RideContextTest::powerMeterOnlyTrainerWarnedOnce_data()
{
    QTest::addColumn<bool>("trainerConfigured");
    QTest::addColumn<bool>("heardBefore"); // the stream knew the device as FE-C before the ride
    QTest::addColumn<bool>("windowKept");
    QTest::newRow("power meter only") << false << false << true;
    QTest::newRow("power meter only, already heard as FE-C") << false << true << true;
    QTest::newRow("power meter only, window gone before the message") << false << false << false;
    QTest::newRow("trainer and power meter") << true << true << true;
}

// A trainer may announce itself over ANT+ both as a power meter and as a trainer under one number.
// If the group uses it only as a meter, the event is logged at once, while the message to the
// rider follows 10 s after the start.
void RideContextTest::powerMeterOnlyTrainerWarnedOnce()
{
    QFETCH(bool, trainerConfigured);
    QFETCH(bool, heardBefore);
    QFETCH(bool, windowKept);
    ContextRig rig(localRide());
    // Replaces the rig's own group, which has a trainer as well, by one with the power meter
    // alone.
    if (!trainerConfigured)
        selectGroup(QStringLiteral("Meter"),
            { velorin::sensor::SensorConfiguration(ant::AntSensorType::Power, RunRig::powerMeterNumber, {}) });
    // With the device already known as a trainer, the context finds it when it starts, so the
    // event is there before any signal is emitted.
    if (heardBefore)
        rig.rig.antLink.feCDevices.insert(RunRig::powerMeterNumber);
    const QString name = QStringLiteral("Your trainer (ANT+ %1)").arg(RunRig::powerMeterNumber);
    const QString event = QStringLiteral("Smart trainer set up as power meter only (%1): resistance not controlled");
    QPointer<QuickVideoWidget> widget = rig.start();
    QVERIFY(widget);
    QCOMPARE(loggedEvents.filter(QStringLiteral("Smart trainer")).size(), heardBefore && !trainerConfigured ? 1 : 0);
    // Another device announcing itself as a trainer is not the configured power meter.
    emit rig.rig.antLink.sensorFound(RunRig::powerMeterNumber + 1, ant::AntSensorType::SmartTrainer);
    emit rig.rig.antLink.sensorFound(RunRig::powerMeterNumber, ant::AntSensorType::Power);
    QCOMPARE(loggedEvents.filter(QStringLiteral("Smart trainer")).size(), heardBefore && !trainerConfigured ? 1 : 0);
    emit rig.rig.antLink.sensorFound(RunRig::powerMeterNumber, ant::AntSensorType::SmartTrainer);
    // Sent twice because a device may announce itself again and again; the rider must be warned
    // once.
    emit rig.rig.antLink.sensorFound(RunRig::powerMeterNumber, ant::AntSensorType::SmartTrainer);
    if (trainerConfigured) {
        QVERIFY(loggedEvents.filter(QStringLiteral("Smart trainer")).isEmpty());
    } else {
        QCOMPARE(loggedEvents.filter(QStringLiteral("Smart trainer")), QStringList { event.arg(name) });
        QCOMPARE(rig.rig.logs.count(QtInfoMsg, QStringLiteral("velorinox.ride"),
                     QStringLiteral(
                         "Trainer set up as power meter only: %1 -- warning the rider (resistance not controlled)")
                         .arg(name)),
            1);
    }
    // The message is already due at this point, so the timer has to cope with the window having
    // gone.
    if (!windowKept)
        delete widget.data();
    const auto warnings = [&rig]() { return topMessages(rig, QStringLiteral("is set up only as your power meter")); };
    // 9999 ms and then 1 ms pin the delay to exactly 10000 ms.
    rig.rig.clock.advanceMs(9999);
    QCOMPARE(warnings().size(), 0);
    rig.rig.clock.advanceMs(1);
    QCOMPARE(warnings().size(), windowKept && !trainerConfigured ? 1 : 0);
}

void RideContextTest::bluetoothPowerMeterThatIsATrainer_data()
{
    QTest::addColumn<bool>("seenBefore"); // the hub saw the trainer service before the ride
    QTest::newRow("seen before the ride") << true;
    QTest::newRow("seen during the ride") << false;
}

// The Bluetooth counterpart of the ANT+ case: the sensor is set up for power but offers the
// trainer service. The hub may have found that out before the ride, when start() asks it, or
// during the ride, when its signal tells.
void RideContextTest::bluetoothPowerMeterThatIsATrainer()
{
    QFETCH(bool, seenBefore);
    ContextRig rig(localRide());
    const QString address = QStringLiteral("C0:FF:EE:00:00:11");
    selectGroup(QStringLiteral("Meter"),
        { velorin::sensor::SensorConfiguration(ant::AntSensorType::Power, address, QStringLiteral("KICKR POWER"), 0) });
    BluetoothStream bluetooth(rig.rig.clock);
    bluetooth.device(QStringLiteral("KICKR POWER"), address, velorin::test::SensorProfile::FitnessMachine);
    rig.bleHub = bluetooth.make(rig.rig.clock);
    if (seenBefore) {
        // Lets the hub connect and read the services before the context exists. In the other row
        // the same call comes after the start.
        rig.rig.clock.fireDueTimers();
        QCOMPARE(rig.bleHub->powerDeviceTrainerName(), QStringLiteral("KICKR POWER"));
    }
    QVERIFY(rig.start());
    const QString event
        = QStringLiteral("Smart trainer set up as power meter only (KICKR POWER): resistance not controlled");
    QCOMPARE(loggedEvents.filter(event).size(), seenBefore ? 1 : 0);
    if (!seenBefore)
        rig.rig.clock.fireDueTimers();
    QCOMPARE(loggedEvents.filter(event).size(), 1);
    // Heard again, or the hub rebuilt: still once.
    emit rig.bleHub->powerDeviceIsTrainer(QStringLiteral("KICKR POWER"));
    QCOMPARE(loggedEvents.filter(QStringLiteral("Smart trainer")).size(), 1);
    // The ten seconds run from the start in both rows: firing the timers that are due does not
    // move the clock on, and the repeated signal does not begin a new delay.
    rig.rig.clock.advanceMs(9999);
    QCOMPARE(topMessages(rig, QStringLiteral("is set up only as your power meter")).size(), 0);
    rig.rig.clock.advanceMs(1);
    QCOMPARE(topMessages(rig, QStringLiteral("is set up only as your power meter")),
        QStringList { QStringLiteral("top|<b>KICKR POWER is set up only as your power meter.</b><br>Velorinox reads "
                                     "your watts but can't change the resistance, so it won't follow the road.<br>Set "
                                     "it as your Smart Trainer in Settings → Sensors.|15000") });
}

void RideContextTest::notRespondingSensorsReportedAfterTheDelay_data()
{
    QTest::addColumn<bool>("windowKept");
    QTest::newRow("window kept") << true;
    QTest::newRow("window gone before the report") << false;
}

void RideContextTest::notRespondingSensorsReportedAfterTheDelay()
{
    QFETCH(bool, windowKept);
    ContextRig rig(localRide());
    const QString strapAddress = QStringLiteral("C0:FF:EE:00:00:78");
    const QString powerAddress = QStringLiteral("C0:FF:EE:00:00:11");
    // The strap's name is blank, so the report must call it "Your heart-rate strap", while the
    // power meter appears under its own name.
    selectGroup(QStringLiteral("Bluetooth"),
        { velorin::sensor::SensorConfiguration(ant::AntSensorType::HeartRate, strapAddress, QStringLiteral("   "), 0),
            velorin::sensor::SensorConfiguration(
                ant::AntSensorType::Power, powerAddress, QStringLiteral("Stages P"), 0),
            velorin::sensor::SensorConfiguration(ant::AntSensorType::SmartTrainer, RunRig::trainerNumber, {}) });
    BluetoothStream bluetooth(rig.rig.clock);
    for (const auto& [name, address, profile] :
        { std::tuple(QStringLiteral("Strap"), strapAddress, velorin::test::SensorProfile::HeartRate),
            std::tuple(QStringLiteral("Stages P"), powerAddress, velorin::test::SensorProfile::CyclingPower) })
        bluetooth.device(name, address, profile)
            .failConnections(QLowEnergyController::UnknownRemoteDeviceError, QStringLiteral("no answer"));
    rig.bleHub = bluetooth.make(rig.rig.clock);
    // The hub gives both up before the ride.
    for (int second = 0; second < 15 * 60 && rig.bleHub->notRespondingSensorNames().size() < 2; ++second)
        rig.rig.clock.advanceMs(1000);
    // Both have to be given up before the ride starts, because this test is about reporting what
    // the hub already knows.
    QCOMPARE(rig.bleHub->notRespondingSensorNames(),
        (QStringList { QStringLiteral("Your heart-rate strap"), QStringLiteral("Stages P") }));

    QPointer<QuickVideoWidget> widget = rig.start();
    QVERIFY(widget);
    const QString joined = QStringLiteral("Your heart-rate strap, Stages P isn't responding.");
    // The report for sensors lost before the start comes after 8000 ms, checked as 7999 and then
    // 1. Both names share one message.
    rig.rig.clock.advanceMs(7999);
    QCOMPARE(topMessages(rig, joined).size(), 0);
    if (!windowKept)
        delete widget.data();
    rig.rig.clock.advanceMs(1);
    QCOMPARE(topMessages(rig, joined).size(), windowKept ? 1 : 0);
    if (!windowKept)
        return;
    // A sensor that stops answering during the ride is told at once.
    emit rig.bleHub->sensorNotResponding(QStringLiteral("Stages P"));
    // No time passes on the clock between the signal and this check, so the message cannot have
    // come from a timer.
    QCOMPARE(topMessages(rig, QStringLiteral("top|<b>Stages P isn't responding.")).size(), 1);
}

void RideContextTest::fixedPowerKeysNeedThePermission_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("fixedPowerFlag");
    QTest::addColumn<bool>("onlyGroup"); // the fixed-power group is the only one stored
    QTest::addColumn<bool>("permitted");
    // Either the flag or access level 0 is enough for the permission; the rows with neither are
    // refused it.
    QTest::newRow("fixed power flag") << 1 << true << false << true;
    QTest::newRow("access level 0") << 0 << false << true << true;
    QTest::newRow("neither") << 1 << false << false << false;
    QTest::newRow("neither, fixed-power group only") << 1 << false << true << false;
}

void RideContextTest::fixedPowerKeysNeedThePermission()
{
    QFETCH(int, accessLevel);
    QFETCH(bool, fixedPowerFlag);
    QFETCH(bool, onlyGroup);
    QFETCH(bool, permitted);
    ContextRig rig(localRide());
    // The profile must be in place before the start, when the context decides whether a
    // fixed-power group may be used and whether the keys are connected.
    rig.rig.account->handler().replaceUserProfile(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(
            7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, accessLevel, fixedPowerFlag, 0, false),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    if (onlyGroup)
        velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
    selectGroup(QStringLiteral("Steady"), {}, int(velorin::sensor::SimulationSetting::FixedPower), 200);
    QuickVideoWidget* widget = rig.start();
    if (onlyGroup && !permitted) {
        // Without the permission a fixed-power group does not count as a configuration.
        QVERIFY(!widget);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].title, QStringLiteral("No sensors configured"));
        return;
    }
    QVERIFY(widget);
    rig.rideOn(1);
    Run* run = rig.context->run();
    velorin::ride::Sensors* sensors = run->sensors();
    const int before = sensors->fixedPower();
    // Without the permission the ride still starts as long as another group is stored, but no
    // fixed power is in force.
    QCOMPARE(before, permitted ? 200 : 0);
    emit widget->increaseFixedPower();
    emit widget->increaseFixedPower();
    emit widget->decreaseFixedPower();
    // Two steps up and one down, 5 W each: 200 + 5 + 5 − 5 = 205. Without the permission the value
    // stays at 0.
    QCOMPARE(sensors->fixedPower(), permitted ? 205 : before);
    // The keys reach the run only with the permission.
    QCOMPARE(
        QObject::disconnect(widget, &QuickVideoWidget::increaseFixedPower, run, &Run::increaseFixedPower), permitted);
    QCOMPARE(
        QObject::disconnect(widget, &QuickVideoWidget::decreaseFixedPower, run, &Run::decreaseFixedPower), permitted);
}

void RideContextTest::roadSurfaceReachesTheWindowAtOnce()
{
    ContextRig rig(localRide());
    QVERIFY(rig.start());
    velorin::model::Simulation* simulation = rig.context->run()->simulation();
    const auto surfaces = [&rig]() { return rig.backends.control->debug.calls.filter(QStringLiteral("surface|")); };
    // Before any time passes the window shows the surface the ride starts on.
    QCOMPARE(surfaces(),
        QStringList {
            QStringLiteral("surface|") + velorin::model::roadSurfaceToString(simulation->currentRoadSurface()) });
    // Emitted without any event handling afterwards: the window has to show the new surface within
    // the call.
    emit simulation->currentRoadSurfaceChanged(velorin::model::RoadSurface::WOODEN_BOARDS);
    QCOMPARE(surfaces().size(), 2);
    QCOMPARE(surfaces().last(),
        QStringLiteral("surface|") + velorin::model::roadSurfaceToString(velorin::model::RoadSurface::WOODEN_BOARDS));
}

// Follows the live link in both directions: the rider's samples go out, and other riders' samples
// come in, pass through the race thread and end up in the ride view.
void RideContextTest::liveRidersReachTheRaceAndTheRiderTheLiveLink()
{
    ContextRig rig(webRide());
    rig.liveClient = std::make_unique<velorin::test::ScriptedLiveClient>();
    velorin::test::ScriptedLiveClient& client = *rig.liveClient;
    client.bringUp();
    rig.liveManager = std::make_unique<velorin::network::LiveSessionManager>(&client, nullptr, rig.rig.clock);
    rig.live = rig.liveManager.get();
    // The profile allows sharing and must reach the manager before the ride, or there would be no
    // samples to look for.
    rig.liveManager->onUserProfileChanged(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, true),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    QVERIFY(rig.start());
    // Drops what was sent while the ride was being set up, so a sample found below comes from
    // riding.
    client.clearSent();
    rig.rideOn(3);
    // Every sample the rider's run takes goes to the live link.
    QVERIFY(client.sentTypes().contains(QStringLiteral("sample")));

    using velorin::model::LiveCompetitorServerSample;
    using velorin::model::LiveServerSample;
    // Live riders are numbered from firstLiveId upwards, so session 12 has the id firstLiveId + 12
    // and cannot clash with the low ids of recorded competitors.
    const auto live = [](int session) {
        return Competitor(Competitor::firstLiveId + session, QStringLiteral("C%1").arg(session), 75.0,
            QDate(2026, 1, 1), QColor(Qt::gray), Competitor::Live);
    };
    const auto now = rig.rig.clock.now();
    emit rig.liveManager->competitorAdded(live(12), { LiveServerSample(now, 12, 20.0, 8.0, 210) });
    // Session 13 was never announced. Its sample carries the competitor with it, and that has to
    // be enough for the race to place it.
    emit rig.liveManager->samplesReceived(
        { LiveCompetitorServerSample(live(13), LiveServerSample(now, 13, 30.0, 9.0, 260)) });
    rig.rideOn(1);
    QCOMPARE(rig.placedCompetitors().count(Competitor::firstLiveId + 12), std::size_t(1));
    QCOMPARE(rig.placedCompetitors().count(Competitor::firstLiveId + 13), std::size_t(1));
    emit rig.liveManager->competitorRemoved(live(12));
    // The removal travels to the race thread and back to the window, so it has to be waited for.
    QTRY_VERIFY(rig.backends.race->calls.contains(QStringLiteral("removed|%1").arg(Competitor::firstLiveId + 12)));
}

void RideContextTest::queueTotalsReachTheMetrics_data()
{
    QTest::addColumn<bool>("totalsValid");
    QTest::newRow("queue figures so far") << true;
    QTest::newRow("no figures yet") << false;
}

void RideContextTest::queueTotalsReachTheMetrics()
{
    QFETCH(bool, totalsValid);
    ContextRig rig(localRide());
    rig.makeContext();
    RideContext::QueueSegment segment;
    segment.hasNextSegment = true;
    segment.segmentNumber = 2;
    segment.segmentCount = 3;
    segment.totals.distanceTravelled = 12000.0;
    segment.totals.elevationGain = 340.0;
    segment.totals.durationMs = 1800000;
    segment.totals.distanceToGo = 8000.0;
    // The figures are set in both rows; this flag alone decides whether the metrics take them, so
    // zeros are not needed to say "nothing yet".
    segment.totalsValid = totalsValid;
    rig.context->setQueueSegment(segment);
    QVERIFY(rig.context->start());
    ActivityMetrics* metrics = rig.context->activityMetrics();
    QCOMPARE(metrics->queueActive(), totalsValid);
    if (totalsValid) {
        QCOMPARE(metrics->queueDistanceTravelled(), 12000.0);
        QCOMPARE(metrics->queueElevationGain(), 340.0);
    }
}

// If the race does not finish in time, the context must leave the thread and the race alive, since
// deleting them while they run would pull memory from under running code.
void RideContextTest::raceThreadThatWillNotStopIsLeftRunning()
{
    ContextRig rig(localRide());
    QVERIFY(rig.start());
    QPointer<QThread> thread = rig.context->raceThread();
    QPointer<Race> race = rig.context->race();
    // The race is busy and will not see the request to quit; meanwhile the clock moves on.
    std::atomic<bool> busy { false };
    std::atomic<bool> release { false };
    velorin::test::ManualClock& clock = rig.rig.clock;
    QMetaObject::invokeMethod(race, [&busy, &release, &clock]() {
        busy = true;
        while (!release) {
            // The limit of 2 s is measured on the ride's clock, which this loop moves by 100 ms
            // per round. About twenty rounds use it up, so the test does not have to wait the two
            // real seconds.
            clock.jump(std::chrono::milliseconds(100));
            QThread::msleep(1);
        }
    });
    // The loop has to be running before the context goes. Otherwise the thread could quit normally
    // and there would be nothing to test.
    QTRY_VERIFY(busy);
    rig.destroyContext();
    QVERIFY(rig.rig.logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
        QStringLiteral("ride context: race thread did not stop within 2 s -- leaving it running rather than freeing "
                       "data under it")));
    // Neither was freed under the running race; both go once the thread has finished.
    QVERIFY(thread && race);
    QVERIFY(thread->isRunning());
    // Ends the loop, after which the thread sees the request to quit. The two flags are locals
    // captured by reference, so the thread must be past the loop before this function returns,
    // which the waits below see to.
    release = true;
    QTRY_VERIFY(thread.isNull());
    QTRY_VERIFY(race.isNull());
}

void RideContextTest::rideStartedEventNamesWorkoutAndTrainer_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<bool>("workout");
    QTest::addColumn<int>("trainer"); // 0 ANT+ (the rig's own group), 1 BLE FE-C, 2 BLE FTMS, 3 none
    QTest::addColumn<QString>("event");
    // Here %1 belongs to the route's name and must come out unchanged. The place for the route's
    // id is %2.
    QTest::newRow("local ride, ANT+") << false << false << 0 << QStringLiteral("Local ride started, Col %1, ANT+");
    QTest::newRow("web ride, no trainer") << true << false << 3 << QStringLiteral("Ride started, id: %2, no trainer");
    QTest::newRow("local workout ride, FTMS")
        << false << true << 2 << QStringLiteral("Local ride started, Col %1, workout: Steady, BLE FTMS");
    QTest::newRow("web ride, BLE FE-C") << true << false << 1 << QStringLiteral("Ride started, id: %2, BLE FE-C");
}

void RideContextTest::rideStartedEventNamesWorkoutAndTrainer()
{
    QFETCH(bool, webRide);
    QFETCH(bool, workout);
    QFETCH(int, trainer);
    QFETCH(QString, event);
    // A name with a place marker of its own must come through as it is.
    const RealLifeVideo route
        = velorin::test::generatedRollingRoute(10000, QStringLiteral("Col %1"), webRide ? RideTypeWeb : RideTypeGpx);
    const auto steady = velorin::model::Workout::ownWorkout(
        QStringLiteral("Steady"), {}, {}, {}, { velorin::model::Interval::steadyPower(60, 200, 0, 0) });
    ContextRig rig(workout ? RideStartModel(route, {}, {}, false, 0, false, steady)
                           : RideStartModel(route, {}, {}, false, 0, false));
    // Row value 0 leaves the rig's own ANT+ group selected. The others store a new group with a
    // power meter, to which 1 and 2 add a Bluetooth trainer and 3 adds none.
    if (trainer > 0) {
        velorin::sensor::SensorConfigurations sensors;
        sensors.insert(ant::AntSensorType::Power,
            velorin::sensor::SensorConfiguration(ant::AntSensorType::Power, RunRig::powerMeterNumber, {}));
        if (trainer < 3)
            sensors.insert(ant::AntSensorType::SmartTrainer,
                velorin::sensor::SensorConfiguration(ant::AntSensorType::SmartTrainer,
                    QStringLiteral("AA:BB:CC:DD:EE:FF"), QStringLiteral("Kickr"),
                    std::int32_t(trainer == 1 ? velorin::sensor::BleTrainerProtocol::TacxFec
                                              : velorin::sensor::BleTrainerProtocol::Ftms)));
        velorin::sensor::addNamedSensorConfigurationGroup(
            velorin::sensor::SensorConfigurationGroup(QStringLiteral("Other"), sensors, 1));
        velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Other"));
    }
    QVERIFY(rig.start());
    // The start has logged its loading line, which would otherwise be compared as well.
    loggedEvents.clear();
    emit rig.context->run()->simulation()->rideStarted();
    // Uses replace() because arg() fills the lowest marker first and would put the id into the %1
    // of the route's name.
    QCOMPARE(loggedEvents, QStringList { event.replace(QStringLiteral("%2"), QString::number(route.id())) });
}

void RideContextTest::webRideLiveActivity_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("ridden") << true;
    QTest::newRow("refused") << false;
}

// The live link hears of the activity when the context is made and of its end when the context is
// destroyed. A refused ride must send both as well, or the activity would stay open for the
// others.
void RideContextTest::webRideLiveActivity()
{
    QFETCH(bool, signedIn);
    ContextRig rig(webRide());
    rig.liveClient = std::make_unique<velorin::test::ScriptedLiveClient>();
    velorin::test::ScriptedLiveClient& client = *rig.liveClient;
    client.bringUp();
    rig.liveManager = std::make_unique<velorin::network::LiveSessionManager>(&client, nullptr, rig.rig.clock);
    rig.live = rig.liveManager.get();
    // The rider shares activities, so the live link hears of them.
    rig.liveManager->onUserProfileChanged(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, true),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    // Signs out only after the manager has its profile: the link still shares activities while the
    // account no longer allows a web ride.
    if (!signedIn)
        rig.signOut();
    client.clearSent();
    rig.makeContext();
    QCOMPARE(client.sentTypes().filter(QStringLiteral("activityStarted")).size(), 1);
    QCOMPARE(bool(rig.context->start()), signedIn);
    // A refused start does not send the end by itself; that is left to the destructor, so exactly
    // one end follows one start.
    QCOMPARE(client.sentTypes().filter(QStringLiteral("activityEnded")).size(), 0);
    rig.destroyContext();
    QCOMPARE(client.sentTypes().filter(QStringLiteral("activityEnded")).size(), 1);
}

// The rig holds a real QWidget as the main window, so these tests need the application object this
// macro sets up; the variant without a GUI would not do.
QTEST_MAIN(RideContextTest)
#include "tst_ridecontext.moc"

#include "ride/ridecontext.h"

#include "core/errorreporting.h"
#include "core/messagedialogs.h"
#include "model/activitymetrics.h"
#include "ride/quickvideowidget.h"
#include "ride/race.h"
#include "ride/run.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/ride/runrig.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/generatedroute.h"
#include "video/videoplayer.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <memory>

using velorin::model::ActivityMetrics;
using velorin::model::Course;
using velorin::ride::EndRunDialog;
using velorin::ride::QuickVideoWidget;
using velorin::ride::Race;
using velorin::ride::RideContext;
using velorin::test::FakeMediaPlayer;
using velorin::test::FakeVideoUrlChooser;
using velorin::test::RunRig;

namespace {

QStringList loggedEvents;

class RecordingRace : public velorin::ride::RideViewRace {
public:
    QStringList calls;
    void setPositionForCompetitor(const Competitor& competitor, const velorin::model::RacePosition&,
                                  const velorin::model::RacePosition&) override
    {
        calls << QStringLiteral("position|%1").arg(competitor.id());
    }
    void setCompetitorRemoved(const Competitor& competitor) override
    {
        calls << QStringLiteral("removed|%1").arg(competitor.id());
    }
    void setRanking(const Ranking&) override { calls << QStringLiteral("ranking"); }
    void setCurrentRaceTime(velorin::util::time::TimestampType) override {}
    void setRaceFinished(bool) override {}
};

class NullRoute : public velorin::ride::RideViewRoute {
public:
    void setRlv(const RealLifeVideo&) override {}
    void setCourse(const Course&) override {}
    void setLoopRide(bool) override {}
};

class TestBackends : public velorin::ride::RideViewBackends {
public:
    std::unique_ptr<velorin::ride::RideViewControl> createControl(VelorinSettings&) const override
    {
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
        return new QObject(parent);
    }

    mutable velorin::test::FakeRideViewControl* control = nullptr;
    mutable RecordingRace* race = nullptr;
};

RideStartModel localRide(bool usePacer = false, int pacerPower = 200)
{
    return RideStartModel(velorin::test::generatedRollingRoute(10000, QStringLiteral("Local"), RideTypeGpx),
                          Course::part(0.0, 10000.0), {}, usePacer, pacerPower, false);
}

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
    {
    }

    ~ContextRig()
    {
        if (context)
            destroyContext();
    }

    RideContext* makeContext()
    {
        context = new RideContext(
            startModel, &rig.antLink, nullptr, nullptr, rig.services(), rig.dialog,
            [this](Run& run, ActivityMetrics& metrics, const RideStartModel& model, bool embeddedInShell) {
                // The graph exists up to the window; the race waits for its thread.
                madeWithGraph = context->run() == &run && context->activityMetrics() == &metrics && context->race()
                                && context->raceThread() && !context->raceThread()->isRunning();
                ++widgetsMade;
                auto chooser = std::make_unique<FakeVideoUrlChooser>(
                    [](const FakeVideoUrlChooser::Request&) { return FakeVideoUrlChooser::Answer{}; });
                return new QuickVideoWidget(rig.services(), backends, std::move(chooser), rig.store->database.get(),
                                            *run.actuators(), metrics, model, run.workoutPlayer(), embeddedInShell,
                                            nullptr, rig.clock, [this](bool loop, QObject* parent) {
                                                auto* media = new FakeMediaPlayer(rig.clock);
                                                return new velorin::video::VideoPlayer(loop, parent, media, rig.clock);
                                            });
            },
            &mainWindow, true, rig.clock);
        return context;
    }

    void destroyContext()
    {
        QPointer<RideContext> guard(context);
        context->deleteLater();
        QTRY_VERIFY(guard.isNull());
        context = nullptr;
    }

    void signOut() { rig.account->handler().replaceUserProfile(velorin::services::FullUserProfile()); }

    RunRig rig;
    RideStartModel startModel;
    TestBackends backends;
    QWidget mainWindow;
    RideContext* context = nullptr;
    bool madeWithGraph = false;
    int widgetsMade = 0;
};

} // namespace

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
    void stopOfASingleRide_data();
    void stopOfASingleRide();

private:
    QList<MessageDialogs::OpenBox> m_boxes;
};

void RideContextTest::initTestCase()
{
    velorin::util::addLogEntrySink(1, [](const QJsonObject& event) {
        loggedEvents << event.value(QStringLiteral("logEntry")).toString();
    });
}

void RideContextTest::init()
{
    loggedEvents.clear();
    m_boxes.clear();
    MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        m_boxes << box;
        return 0;
    });
}

void RideContextTest::cleanup()
{
    MessageDialogs::setResponder({});
}

void RideContextTest::refusedRideBuildsNothing_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("sensors");
    QTest::addColumn<QString>("title");
    // Signed out is told before the missing sensors.
    QTest::newRow("web ride signed out") << true << false << false << QStringLiteral("Not authenticated");
    QTest::newRow("no sensor groups") << false << true << false << QStringLiteral("No sensors configured");
    QTest::newRow("local ride signed out") << false << false << true << QString();
}

void RideContextTest::refusedRideBuildsNothing()
{
    QFETCH(bool, webRide);
    QFETCH(bool, signedIn);
    QFETCH(bool, sensors);
    QFETCH(QString, title);
    ContextRig rig(webRide ? ::webRide() : localRide());
    if (!signedIn)
        rig.signOut();
    if (!sensors)
        velorin::sensor::removeSensorConfigurationGroup(QStringLiteral("Trainer"));
    RideContext* context = rig.makeContext();
    QuickVideoWidget* widget = context->start();

    if (title.isEmpty()) {
        QVERIFY(widget);
        QVERIFY(m_boxes.isEmpty());
        return;
    }
    QVERIFY(!widget);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, title);
    if (title == QStringLiteral("No sensors configured"))
        QCOMPARE(m_boxes[0].text,
                 QStringLiteral("Open <a href=\"velorinox:settings/sensors\">Settings → Sensors</a> and click "
                                "<b>Create New Configuration (ANT+ / BLE)…</b> to set up your trainer and sensors."));
    else
        QCOMPARE(m_boxes[0].text, QStringLiteral("Velorin is in offline mode. Please restart and authenticate."));
    QVERIFY(!context->run() && !context->activityMetrics() && !context->race() && !context->raceThread());
    QCOMPARE(rig.widgetsMade, 0);
    QVERIFY(loggedEvents.isEmpty());
    rig.destroyContext();
}

void RideContextTest::startBuildsTheGraphAndStartsTheRaceThread_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<bool>("usePacer");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("local ride") << false << false << QStringList{QStringLiteral("Local ride loading, Local")};
    QTest::newRow("local ride with the coach")
        << false << true << QStringList{QStringLiteral("Coach activated"), QStringLiteral("Local ride loading, Local")};
    QTest::newRow("web ride") << true << false << QStringList{QStringLiteral("Ride loading, id: %1")};
}

void RideContextTest::startBuildsTheGraphAndStartsTheRaceThread()
{
    QFETCH(bool, webRide);
    QFETCH(bool, usePacer);
    QFETCH(QStringList, events);
    ContextRig rig(webRide ? ::webRide() : localRide(usePacer, 180));
    RideContext* context = rig.makeContext();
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

void RideContextTest::raceSignalsReachTheWindowQueued()
{
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    QVERIFY(context->start());
    Race* race = context->race();
    const Competitor competitor(3, QStringLiteral("Ann"), 60.0, QDate(2026, 1, 2), QColor(Qt::red), Competitor::Recorded);
    QThread* gui = QThread::currentThread();
    bool onGuiThread = true;
    QMetaObject::invokeMethod(race, [race, competitor, gui, &onGuiThread]() {
        onGuiThread = QThread::currentThread() == gui;
        emit race->competitorRemoved(competitor);
        emit race->rankingUpdated(Ranking());
    });
    QTRY_COMPARE(rig.backends.race->calls, (QStringList{QStringLiteral("removed|3"), QStringLiteral("ranking")}));
    QVERIFY(!onGuiThread);
}

void RideContextTest::destructionStopsTheRaceThread()
{
    ContextRig rig(localRide());
    RideContext* context = rig.makeContext();
    QPointer<QuickVideoWidget> widget = context->start();
    QPointer<QThread> thread = context->raceThread();
    QPointer<Race> race = context->race();
    QVERIFY(widget && thread && race);
    rig.destroyContext();
    QVERIFY(widget.isNull());
    // The thread has finished within the bound and the two delete themselves.
    QTRY_VERIFY(thread.isNull());
    QTRY_VERIFY(race.isNull());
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

QTEST_MAIN(RideContextTest)
#include "tst_ridecontext.moc"

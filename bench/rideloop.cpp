// The ride loop in real time: what one ride costs the machine while the rider pedals. A
// workout ride with its simulation, sensors, trainer commands, recording and crash-safe
// copy, fed power and cadence four times a second, and the race on its own thread, fed at
// every simulation step with ten recorded competitors and the coach. The figure is the CPU
// time of every thread of the process per second of ride, against the wall-clock second.
// Target: at most 1.5 times the share of the bare 20 ms timer loop measured in the same run,
// the floor that one wake-up per simulation step costs on this machine.

#include "bench/benchmain.h"
#include "bench/processcpu.h"
#include "core/velorinsettings.h"
#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/ridesampler.h"
#include "ride/endrundialog.h"
#include "ride/race.h"
#include "ride/racerelay.h"
#include "ride/run.h"
#include "sensors/sensorconfiguration.h"
#include "services/storage/activityautosavemanager.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/faketrainerlinks.h"
#include "tests/support/generatedroute.h"
#include "tests/support/tempenvironment.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

namespace ut = velorin::util::time;
using velorin::model::Interval;

constexpr int trainerNumber = 1700;
constexpr int powerMeterNumber = 1800;
constexpr int recordedCompetitors = 10;
constexpr int startSeconds = 5;
constexpr double ratioTarget = 1.5;

// Shares of one core of the whole loop and of the bare timer loop, once each has run.
double g_rideLoopPercent = -1.0;
double g_barePercent = -1.0;

int rideSeconds()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("VELORINOX_RIDELOOP_SECONDS", &ok);
    return ok && asked > 30 ? asked : 30;
}

using velorin::bench::processCpuSeconds;

// The ride loop never reaches the end of the ride, so the dialog is never asked.
class UnusedEndRunDialog : public velorin::ride::EndRunDialog {
public:
    Result runEndRunDialogQml(const Inputs&, QWidget*, std::function<void()>, int) override { return Result::CANCEL; }
    velorin::model::ActivityMetaData activityMetaData(const Inputs&, bool) override { return {}; }
};

// An hour of a recorded ride at a steady 7.5 m/s.
std::vector<velorin::model::ActivitySample> recordedTrace(int index)
{
    std::vector<velorin::model::ActivitySample> samples;
    const double speed = 7.0 + 0.1 * index;
    for (int second = 0; second < 3600; ++second) {
        samples.push_back(velorin::model::ActivitySample::atTime(second * 1000LL)
                              .setType(velorin::model::ActivitySample::RIDING)
                              .setDistanceTravelled(second * speed)
                              .setDistanceOnTrack(second * speed)
                              .setPower(180 + index)
                              .setCadence(88));
    }
    return samples;
}

struct Figures {
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double rideSeconds = 0.0;
    int samples = 0;
    int positionUpdates = 0;
    int rankings = 0;
    int trainerCommands = 0;
};

Figures rideInRealTime(int seconds, bool withRace)
{
    velorin::test::TempEnvironment environment;
    const ut::Clock& clock = ut::currentClock();
    velorin::test::AccountFixture account(velorin::services::SignInHandlerFactory {}, clock);
    account.settings().setWarmingUpEnabled(false);
    account.handler().replaceUserProfile(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 250, 1, false, 0, false),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    velorin::sensor::SensorConfigurations sensors;
    sensors.insert(velorin::ant::AntSensorType::SmartTrainer,
        velorin::sensor::SensorConfiguration(velorin::ant::AntSensorType::SmartTrainer, trainerNumber, {}));
    sensors.insert(velorin::ant::AntSensorType::Power,
        velorin::sensor::SensorConfiguration(velorin::ant::AntSensorType::Power, powerMeterNumber, {}));
    velorin::sensor::addNamedSensorConfigurationGroup(
        velorin::sensor::SensorConfigurationGroup(QStringLiteral("Trainer"), sensors, 1));
    velorin::sensor::saveSelectedConfigurationGroup(QStringLiteral("Trainer"));
    const QString dataFolder = environment.filePath(QStringLiteral("data"));
    QDir().mkpath(dataFolder);
    velorin::ride::ActivityAutoSaveManager autoSave { QFileInfo(dataFolder) };

    QStringList journal;
    velorin::test::RecordingAntTrainerLink antLink(journal);
    UnusedEndRunDialog dialog;
    const auto workout = velorin::model::Workout::ownWorkout(QStringLiteral("Ride loop"), {}, {}, {},
        { Interval::steadyPower(15, 0.6, 1, 90), Interval::ramp(20, 0.6, 0.9, 1, 90),
            Interval::steadyPower(600, 0.8, 1, 90) });
    const RideStartModel startModel(velorin::test::generatedRollingRoute(40000), {}, {}, false, workout);
    const velorin::ride::RideServices services { &account.settings(), &account.handler(), &account.client(), &autoSave,
        {} };
    auto run = std::make_unique<Run>(&antLink, nullptr, services, startModel, dialog, nullptr, clock);
    velorin::model::Simulation* simulation = run->simulation();

    Figures figures;
    QObject receiver;
    QObject::connect(run.get(), &Run::activitySampleTaken, &receiver, [&figures]() { ++figures.samples; });
    // The race as the ride context sets it up and feeds it.
    QThread* raceThread = nullptr;
    std::unique_ptr<velorin::ride::RaceRelay> relay;
    if (withRace) {
        velorin::ride::registerRaceMetaTypes();
        auto* race = new velorin::ride::Race(QStringLiteral("Rider"), startModel,
            account.handler().userProfile().savedUserProfile().userSimulationSettings());
        raceThread = velorin::ride::moveRaceToOwnThread(race);
        velorin::ride::feedRaceFromSimulation(race, simulation, &receiver);
        relay = std::make_unique<velorin::ride::RaceRelay>(race);
        for (int i = 0; i < recordedCompetitors; ++i) {
            const Competitor competitor(i + 1, QStringLiteral("Recorded %1").arg(i + 1), 70.0, QDate(2026, 5, 1),
                QColor(Qt::red), Competitor::Recorded);
            race->addCompetitorSamples(competitor, recordedTrace(i));
        }
        race->addPacer(200);
        QObject::connect(relay.get(), &velorin::ride::RaceRelay::competitorUpdated, &receiver,
            [&figures]() { ++figures.positionUpdates; });
        QObject::connect(
            relay.get(), &velorin::ride::RaceRelay::rankingUpdated, &receiver, [&figures]() { ++figures.rankings; });
        raceThread->start(QThread::LowPriority);
    }

    // The power meter, four readings a second.
    ut::Timer* hub = clock.createTimer(&receiver, ut::TimerPrecision::Precise);
    hub->setInterval(ut::fromMilliseconds(250));
    QObject::connect(hub, &ut::Timer::timeout, &antLink, [&antLink]() {
        emit antLink.powerReceived(powerMeterNumber, velorin::ant::AntSensorType::Power, 210);
        emit antLink.cadenceReceived(powerMeterNumber, velorin::ant::AntSensorType::Power, 90);
    });

    simulation->setVideoReady();
    hub->start();
    QEventLoop loop;
    const auto runFor = [&loop, &clock](std::int64_t ms) {
        clock.singleShot(ut::fromMilliseconds(ms), &loop, [&loop]() { loop.quit(); });
        loop.exec();
    };
    // The ride starts and the race takes in the recorded rides before the measured stretch,
    // so that it holds the ride's steady cost alone.
    runFor(startSeconds * 1000LL);
    const double rideStart = double(ut::toMilliseconds(simulation->rideTime())) / 1000.0;
    const int samplesAtStart = figures.samples;
    const int rankingsAtStart = figures.rankings;
    const int positionsAtStart = figures.positionUpdates;
    const qsizetype commandsAtStart = journal.size();
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    runFor(seconds * 1000LL);
    figures.cpuSeconds = processCpuSeconds() - cpuStart;
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    figures.rideSeconds = double(ut::toMilliseconds(simulation->rideTime())) / 1000.0 - rideStart;
    figures.samples -= samplesAtStart;
    figures.rankings -= rankingsAtStart;
    figures.positionUpdates -= positionsAtStart;
    figures.trainerCommands = int(journal.size() - commandsAtStart);
    hub->stop();

    run->stop();
    run.reset();
    if (raceThread) {
        raceThread->quit();
        // The race calls the relay from its thread: a race that does not stop keeps it.
        if (!raceThread->wait(2000))
            (void)relay.release();
    }
    return figures;
}

void rideLoopInRealTime(benchmark::State& state)
{
    const int seconds = rideSeconds();
    Figures figures;
    for (auto _ : state) {
        figures = rideInRealTime(seconds, state.range(0) != 0);
        state.SetIterationTime(figures.wallSeconds);
    }
    const bool raceMissing = state.range(0) != 0 && (figures.rankings < seconds / 2 || figures.positionUpdates == 0);
    if (figures.samples < seconds / 2 || raceMissing || figures.trainerCommands == 0
        || figures.rideSeconds < seconds / 2.0) {
        state.SkipWithError("the ride loop did not ride: no samples, rankings, positions or trainer commands");
        return;
    }
    const double percentOfCore = figures.cpuSeconds / figures.wallSeconds * 100.0;
    state.counters["ride_s"] = figures.rideSeconds;
    state.counters["wall_s"] = figures.wallSeconds;
    state.counters["cpu_ms_per_ride_s"] = figures.cpuSeconds * 1000.0 / figures.rideSeconds;
    state.counters["cpu_pct_of_core"] = percentOfCore;
    state.counters["samples"] = figures.samples;
    state.counters["rankings"] = figures.rankings;
    if (state.range(0) != 0)
        g_rideLoopPercent = percentOfCore;
    std::printf("ride loop%s: %.1f s ridden in %.1f s wall, %.1f ms CPU (all threads), %.2f ms CPU per ride second, "
                "%.3f %% of one core\n",
        state.range(0) != 0 ? "" : " without the race", figures.rideSeconds, figures.wallSeconds,
        figures.cpuSeconds * 1000.0, figures.cpuSeconds * 1000.0 / figures.rideSeconds, percentOfCore);
}
// Argument 1: the whole loop, the figure that counts; 0: the run alone, to tell the race's share.
BENCHMARK(rideLoopInRealTime)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The anchor: the event loop with nothing but a timer at the simulation's 20 ms step, the
// floor that any ride on this machine pays.
void bareSimulationTicks(benchmark::State& state)
{
    const int seconds = rideSeconds();
    const ut::Clock& clock = ut::currentClock();
    int ticks = 0;
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        QObject owner;
        ut::Timer* timer = clock.createTimer(&owner, ut::TimerPrecision::Precise);
        timer->setInterval(ut::fromMilliseconds(20));
        QObject::connect(timer, &ut::Timer::timeout, &owner, [&ticks]() { ++ticks; });
        timer->start();
        QEventLoop loop;
        clock.singleShot(ut::fromMilliseconds(seconds * 1000LL), &loop, [&loop]() { loop.quit(); });
        const double cpuStart = processCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        loop.exec();
        cpuSeconds = processCpuSeconds() - cpuStart;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.SetIterationTime(wallSeconds);
    }
    if (ticks < seconds * 25) {
        state.SkipWithError("the timer hardly ticked");
        return;
    }
    g_barePercent = cpuSeconds / wallSeconds * 100.0;
    state.counters["cpu_pct_of_core"] = g_barePercent;
    std::printf("bare 20 ms ticks: %d ticks in %.1f s wall, %.1f ms CPU, %.3f %% of one core\n", ticks, wallSeconds,
        cpuSeconds * 1000.0, g_barePercent);
}
BENCHMARK(bareSimulationTicks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.debug=false;velorinox.*.debug=false;velorinox.*.info=false");
    QCoreApplication app(argc, argv);
    const int result = velorin::bench::runBenchmarks(argc, argv);
    if (result != 0)
        return result;
    if (g_rideLoopPercent < 0.0 || g_barePercent <= 0.0) {
        std::printf("ride loop against the bare timer loop: not both measured: MISSED\n");
        return 1;
    }
    const double ratio = g_rideLoopPercent / g_barePercent;
    std::printf("ride loop against the bare timer loop: %.3f %% / %.3f %% of one core = %.2fx: %s (<= %.1fx)\n",
        g_rideLoopPercent, g_barePercent, ratio, ratio <= ratioTarget ? "met" : "MISSED", ratioTarget);
    return ratio <= ratioTarget ? 0 : 1;
}

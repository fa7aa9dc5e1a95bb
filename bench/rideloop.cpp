// The ride loop in real time: what one ride costs the machine while the rider pedals. A
// workout ride with its simulation, sensors, trainer commands, recording and crash-safe
// copy, fed power and cadence four times a second, and the race on its own thread, fed at
// every simulation step with ten recorded competitors and the coach. The figure is the CPU
// time of the ride's threads (the process's less the bare loop's beside it) per second of
// wall clock (the table's "time").
// Target: at most 1.5 times the share of the bare 20 ms timer loop, the floor that one
// wake-up per simulation step costs on this machine. Two thirds of the race's share is the
// event loop handing each step to the race's thread (its wake-up, the queued call and its
// allocation), paid at every step. The bare loop, the ride alone and the
// ride with the race each ride a stretch per round (VELORINOX_RIDELOOP_SECONDS, 8 s by
// default; 21 rounds by default, --benchmark_repetitions), in an order of its own each round.
// A wake-up's cost on a virtual machine moves by half and more from one stretch to the next
// and from one processor to another (the host's other guests, its processors' idle states),
// more than the ride's own work weighs. So every thread is held on one processor, and each
// ride is judged against a bare loop that ticks on a thread of its own beside it, on that
// processor through the same stretch, paying the same wake-ups: the target is judged on the
// median of those ratios over the rounds. The bare loop alone is ridden and printed beside
// them, and each ride's ratio to it. The ride without the race has no target: it tells the
// race's share.
#include "bench/median.h"
#include "bench/processcpu.h"
#include "bench/ratioreporter.h"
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
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <pthread.h>
#include <random>
#include <regex>
#include <sched.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace ut = velorin::util::time;
using velorin::model::Interval;

constexpr int trainerNumber = 1700;
constexpr int powerMeterNumber = 1800;
constexpr int recordedCompetitors = 10;
constexpr int startSeconds = 5;
constexpr double ratioTarget = 1.5;
// Over 11 rounds the median moved by up to 0.06 between runs of one build on one machine.
constexpr int defaultRounds = 21;
constexpr char anchorName[] = "bareTimerLoop";
constexpr char rideLoopName[] = "rideLoop";
constexpr char rideAloneName[] = "rideLoopWithoutRace";

int rideSeconds()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("VELORINOX_RIDELOOP_SECONDS", &ok);
    return ok && asked >= 5 ? asked : 8;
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
    // The ride's own threads: the process's time less the bare loop's beside it.
    double cpuSeconds = 0.0;
    double besideCpuSeconds = 0.0;
    int besideTicks = 0;
    double rideSeconds = 0.0;
    int samples = 0;
    int positionUpdates = 0;
    int rankings = 0;
    int trainerCommands = 0;
};

// Holds the calling thread, and every thread it starts from now on, on the last processor
// it may run on; that processor's number, or -1 when it could not.
int holdOnOneProcessor()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return -1;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof one, &one) == 0 ? cpu : -1;
    }
    return -1;
}

// The bare 20 ms timer loop on a thread of its own, ticking beside a ride; its processor time
// is read on that thread's own clock.
class BareLoopBeside {
public:
    explicit BareLoopBeside(const ut::Clock& clock)
    {
        // Named, so that a profile tells its samples from the ride's.
        m_thread.setObjectName(QStringLiteral("BareLoopBeside"));
        m_owner.moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, &m_owner, [this, &clock]() {
            pthread_getcpuclockid(pthread_self(), &m_cpuClock);
            m_timer = clock.createTimer(&m_owner, ut::TimerPrecision::Precise);
            m_timer->setInterval(ut::fromMilliseconds(20));
            QObject::connect(
                m_timer, &ut::Timer::timeout, &m_owner, [this]() { m_ticks.fetch_add(1, std::memory_order_relaxed); });
            m_timer->start();
            m_running.release();
        });
        m_thread.start();
        m_running.acquire();
    }
    ~BareLoopBeside()
    {
        // The timer belongs to the loop's thread and is stopped there.
        QMetaObject::invokeMethod(
            &m_owner, [this]() { delete m_timer; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    BareLoopBeside(const BareLoopBeside&) = delete;
    BareLoopBeside& operator=(const BareLoopBeside&) = delete;

    double cpuSeconds() const { return velorin::bench::clockNanoseconds(m_cpuClock) / 1e9; }
    int ticks() const { return m_ticks.load(std::memory_order_relaxed); }

private:
    QThread m_thread;
    QObject m_owner;
    QSemaphore m_running;
    ut::Timer* m_timer = nullptr;
    clockid_t m_cpuClock {};
    std::atomic<int> m_ticks { 0 };
};

Figures rideInRealTime(int seconds, bool withRace)
{
    velorin::test::TempEnvironment environment;
    const ut::Clock& clock = ut::currentClock();
    BareLoopBeside beside(clock);
    velorin::test::AccountFixture account(velorin::services::SignInHandlerFactory {}, clock);
    account.settings().setWarmingUpEnabled(false);
    account.handler().replaceUserProfile(velorin::services::FullUserProfile(
        velorin::services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 250, 1, false, 0, false),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));
    // The fixture's fake web service is no part of a ride, which asks nothing of it: listening,
    // its socket would be polled at every wake-up of the ride's thread and of none of the bare
    // loop's.
    account.api().stopListening();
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
    // The ramp runs through the measured stretch, so that the trainer is sent new targets in it.
    const auto workout = velorin::model::Workout::ownWorkout(QStringLiteral("Ride loop"), {}, {}, {},
        { Interval::steadyPower(startSeconds, 0.6, 1, 90), Interval::ramp(60, 0.6, 0.9, 1, 90),
            Interval::steadyPower(600, 0.8, 1, 90) });
    const RideStartModel startModel(velorin::test::generatedRollingRoute(40000), {}, {}, false, workout);
    const velorin::ride::RideServices services { &account.settings(), &account.handler(), &account.client(), &autoSave,
        {}, {} };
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
        relay = std::make_unique<velorin::ride::RaceRelay>(race, simulation);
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
    const int besideTicksAtStart = beside.ticks();
    const double besideStart = beside.cpuSeconds();
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    runFor(seconds * 1000LL);
    const double cpuEnd = processCpuSeconds();
    figures.besideCpuSeconds = beside.cpuSeconds() - besideStart;
    figures.besideTicks = beside.ticks() - besideTicksAtStart;
    figures.cpuSeconds = cpuEnd - cpuStart - figures.besideCpuSeconds;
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

// The anchor's stretch: the event loop with nothing but a timer at the simulation's 20 ms
// step; its ticks are counted as samples.
Figures bareTimerLoopFor(int seconds)
{
    const ut::Clock& clock = ut::currentClock();
    Figures figures;
    QObject owner;
    ut::Timer* timer = clock.createTimer(&owner, ut::TimerPrecision::Precise);
    timer->setInterval(ut::fromMilliseconds(20));
    QObject::connect(timer, &ut::Timer::timeout, &owner, [&figures]() { ++figures.samples; });
    timer->start();
    QEventLoop loop;
    clock.singleShot(ut::fromMilliseconds(seconds * 1000LL), &loop, [&loop]() { loop.quit(); });
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    loop.exec();
    figures.cpuSeconds = processCpuSeconds() - cpuStart;
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return figures;
}

// One stretch of one side, as it ran.
enum Side { BareLoop, RideAlone, RideWithRace, sideCount };
constexpr const char* sideNames[sideCount] = { anchorName, rideAloneName, rideLoopName };

struct Stretch {
    Figures figures;
    double load = 0.0;
    std::string error;

    double percentOfCore() const { return figures.cpuSeconds / figures.wallSeconds * 100.0; }
    double besidePercentOfCore() const { return figures.besideCpuSeconds / figures.wallSeconds * 100.0; }
};

Stretch rideStretch(Side side, int seconds)
{
    Stretch stretch;
    if (side == BareLoop) {
        stretch.figures = bareTimerLoopFor(seconds);
        if (stretch.figures.samples < seconds * 25)
            stretch.error = "the timer hardly ticked";
    } else {
        const bool withRace = side == RideWithRace;
        stretch.figures = rideInRealTime(seconds, withRace);
        const Figures& figures = stretch.figures;
        const bool raceMissing = withRace && (figures.rankings < seconds / 2 || figures.positionUpdates == 0);
        if (figures.samples < seconds / 2 || raceMissing || figures.trainerCommands == 0
            || figures.rideSeconds < seconds / 2.0)
            stretch.error = "the ride loop did not ride: no samples, rankings, positions or trainer commands";
        else if (figures.besideTicks < seconds * 25 || figures.besideCpuSeconds <= 0.0)
            stretch.error = "the bare loop beside the ride hardly ticked";
    }
    double load[1] = { 0.0 };
    getloadavg(load, 1);
    stretch.load = load[0];
    return stretch;
}

// What the command line asks: how many rounds, and which sides (the benchmark filter).
struct Plan {
    int rounds = defaultRounds;
    bool sides[sideCount] = { true, true, true };
};
Plan g_plan;

// Every round, k-th stretch of each side, ridden the first time a side is asked for, once the
// application exists; the benchmarks hand them on in round order.
struct Rounds {
    bool ridden = false;
    std::vector<std::vector<Stretch>> bySide = std::vector<std::vector<Stretch>>(sideCount);
    std::vector<std::pair<Side, std::size_t>> runOrder;
    std::size_t handedOut[sideCount] = {};
};
Rounds g_rounds;

void rideTheRounds()
{
    if (g_rounds.ridden)
        return;
    g_rounds.ridden = true;
    const int seconds = rideSeconds();
    std::vector<Side> sides;
    for (int side = 0; side < sideCount; ++side)
        if (g_plan.sides[side])
            sides.push_back(Side(side));
    std::mt19937 random(std::random_device {}());
    for (int round = 0; round < g_plan.rounds; ++round) {
        std::shuffle(sides.begin(), sides.end(), random);
        for (Side side : sides) {
            g_rounds.runOrder.emplace_back(side, g_rounds.bySide[side].size());
            g_rounds.bySide[side].push_back(rideStretch(side, seconds));
        }
    }
}

void handOnStretch(benchmark::State& state, Side side)
{
    rideTheRounds();
    for (auto _ : state) {
        std::vector<Stretch>& stretches = g_rounds.bySide[side];
        std::size_t& next = g_rounds.handedOut[side];
        if (next >= stretches.size()) {
            state.SkipWithError("more repetitions than rounds ridden");
            return;
        }
        const Stretch& stretch = stretches[next++];
        if (!stretch.error.empty()) {
            state.SkipWithError(stretch.error.c_str());
            return;
        }
        state.SetIterationTime(stretch.percentOfCore() / 100.0);
        state.counters["cpu_pct_of_core"] = stretch.percentOfCore();
        if (side == BareLoop)
            continue;
        const Figures& figures = stretch.figures;
        state.counters["ride_s"] = figures.rideSeconds;
        state.counters["cpu_ms_per_ride_s"] = figures.cpuSeconds * 1000.0 / figures.rideSeconds;
        state.counters["samples"] = figures.samples;
        state.counters["rankings"] = figures.rankings;
    }
}
// The whole loop, the figure that counts, and the run alone, to tell the race's share.
void rideLoop(benchmark::State& state) { handOnStretch(state, RideWithRace); }
void rideLoopWithoutRace(benchmark::State& state) { handOnStretch(state, RideAlone); }
// The anchor: the event loop with nothing but a timer at the simulation's 20 ms step, the
// floor that any ride on this machine pays.
void bareTimerLoop(benchmark::State& state) { handOnStretch(state, BareLoop); }
BENCHMARK(rideLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(rideLoopWithoutRace)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(bareTimerLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The median over the rounds of a ride's ratios to the bare loop that ticked beside it, over
// the stretches that rode without an error; -1 when there is none.
double medianOfBesideRatios(Side side)
{
    std::vector<double> ratios;
    for (const Stretch& ride : g_rounds.bySide[side])
        if (ride.error.empty())
            ratios.push_back(ride.percentOfCore() / ride.besidePercentOfCore());
    return velorin::bench::median(std::move(ratios));
}

// The median of a ride's ratios to the bare loop ridden alone in its round.
double medianOfAloneRatios(Side side)
{
    const auto& bySide = g_rounds.bySide;
    std::vector<double> ratios;
    for (std::size_t k = 0; k < std::min(bySide[BareLoop].size(), bySide[side].size()); ++k) {
        const Stretch& bare = bySide[BareLoop][k];
        const Stretch& ride = bySide[side][k];
        if (bare.error.empty() && ride.error.empty() && bare.percentOfCore() > 0.0)
            ratios.push_back(ride.percentOfCore() / bare.percentOfCore());
    }
    return velorin::bench::median(std::move(ratios));
}

// The rounds, each ride with its ratio to the bare loop beside it and to the one ridden alone
// in its round, for reading the spread.
void printRounds()
{
    if (g_rounds.runOrder.empty())
        return;
    std::printf("\n%% of one core, in the order run: ");
    for (const auto& [side, index] : g_rounds.runOrder) {
        const Stretch& stretch = g_rounds.bySide[side][index];
        std::printf("%s %.3f", sideNames[side], stretch.percentOfCore());
        if (side != BareLoop)
            std::printf(" beside %.3f", stretch.besidePercentOfCore());
        std::printf(" (load %.1f)  ", stretch.load);
    }
    const auto& bySide = g_rounds.bySide;
    const std::size_t rounds = std::min({ bySide[BareLoop].size(), bySide[RideAlone].size(), bySide[RideWithRace].size() });
    if (rounds == 0)
        return;
    std::printf("\n%-6s %7s | %7s %7s %8s %6s | %7s %7s %8s %6s\n", "round", "bare %", "alone %", "beside", "x beside",
        "x bare", "race %", "beside", "x beside", "x bare");
    for (std::size_t k = 0; k < rounds; ++k) {
        const double bare = bySide[BareLoop][k].percentOfCore();
        const Stretch& alone = bySide[RideAlone][k];
        const Stretch& race = bySide[RideWithRace][k];
        std::printf("%-6zu %7.3f | %7.3f %7.3f %8.2f %6.2f | %7.3f %7.3f %8.2f %6.2f\n", k + 1, bare,
            alone.percentOfCore(), alone.besidePercentOfCore(), alone.percentOfCore() / alone.besidePercentOfCore(),
            alone.percentOfCore() / bare, race.percentOfCore(), race.besidePercentOfCore(),
            race.percentOfCore() / race.besidePercentOfCore(), race.percentOfCore() / bare);
    }
    std::printf("%-6s %7s | %7s %7s %8.2f %6.2f | %7s %7s %8.2f %6.2f\n", "median", "", "", "",
        medianOfBesideRatios(RideAlone), medianOfAloneRatios(RideAlone), "", "", medianOfBesideRatios(RideWithRace),
        medianOfAloneRatios(RideWithRace));
}

// The rounds and the sides the command line asks for, read before the benchmark library
// takes the arguments over.
Plan planFrom(int argc, char** argv)
{
    Plan plan;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--benchmark_repetitions="))
            plan.rounds = std::max(1, std::atoi(argv[i] + std::strlen("--benchmark_repetitions=")));
        else if (argument.starts_with("--benchmark_filter=")) {
            std::string filter(argument.substr(std::strlen("--benchmark_filter=")));
            const bool negative = filter.starts_with('-');
            if (negative)
                filter.erase(0, 1);
            if (filter.empty() || filter == "all")
                continue;
            const std::regex pattern(filter);
            for (int side = 0; side < sideCount; ++side) {
                const std::string name = std::string(sideNames[side]) + "/iterations:1/manual_time";
                plan.sides[side] = std::regex_search(name, pattern) != negative;
            }
        }
    }
    return plan;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.debug=false;velorinox.*.debug=false;velorinox.*.info=false");
    // Rounds of the three side by side. The table sets each side's median against the bare
    // loop's alone; the target is judged on the median of each ride's ratio to the bare loop
    // beside it, which a machine whose cost drifts moves least.
    g_plan = planFrom(argc, argv);
    // Before any thread starts, so that the race's, Qt's and the bare loop's beside a ride
    // all run on it.
    const int processor = holdOnOneProcessor();
    if (processor < 0)
        std::printf("could not hold the ride on one processor: its threads run where the system puts them\n");
    else
        std::printf("every thread on processor %d\n", processor);
    velorin::bench::ArgumentsWithRounds arguments(argc, argv, defaultRounds);
    const int result = velorin::bench::runWithVerdict(arguments.argc(), arguments.argv(), anchorName,
        "CPU time of the process per wall-clock second, median of the rounds",
        [](const std::string& name, double, double) {
            if (name != rideLoopName)
                return std::string();
            const double ratio = medianOfBesideRatios(RideWithRace);
            char text[160];
            std::snprintf(text, sizeof text, "%s (<= %gx %s beside it, the rounds' own ratios: median %.2f)",
                ratio > 0.0 && ratio <= ratioTarget ? "met" : "MISSED", ratioTarget, anchorName, ratio);
            return std::string(text);
        });
    printRounds();
    return result;
}

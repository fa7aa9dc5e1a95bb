// The training page's workouts list is built again whenever the page comes on screen and
// whenever one of the rider's own workout files changes: 1,000 workouts of the service's
// library and 200 of the rider's own, each row with its power graph. Against the targets of
// the same workouts at the same interval bounds (the workout's effortAt, the graph's points),
// in the same run. Both rebuilds should stay within three times the targets themselves: the
// one that hands out the rows it built before (the page shown again) and the one after the
// rider's FTP changed, which draws every row's graph anew, and so computes every target the
// anchor computes (the texts of a row stay while its workout does). Exits non-zero on a miss.
// A library taken anew, which reads every entry's workout again and builds every row with
// its texts, is shown beside them without a target.
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/trainingworkoutreader.h"
#include "importer/workoutapi.h"
#include "importer/workoutmanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/accountfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>
#include <vector>

using velorin::dadozarev::TrainingBackend;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::util::WorkoutManager;

namespace {

constexpr char anchorName[] = "effortAtTheBoundsAlone";
constexpr double ratioTarget = 3.0;
constexpr int libraryWorkouts = 1000;
constexpr int ownWorkouts = 200;
constexpr int riderFtp = TrainingBackend::defaultFtp;

QJsonObject rampStep(const char* type, int seconds, double low, double high)
{
    return QJsonObject{{"type", type}, {"durationSec", seconds}, {"powerLow", low}, {"powerHigh", high}};
}

// A library workout as the service sends it: a warm-up, 2 to 9 repeats of an effort and a
// rest, a tempo block, now and then a free-ride stretch, and a cool-down (8 to 22 intervals).
QJsonObject libraryEntry(int index)
{
    const int repeats = 2 + index % 8;
    QJsonArray steps{rampStep("warmup", 600, 0.45, 0.7),
                     QJsonObject{{"type", "intervals"},
                                 {"repeat", repeats},
                                 {"on", QJsonObject{{"durationSec", 120 + (index % 5) * 60}, {"power", 0.9 + (index % 7) * 0.05}}},
                                 {"off", QJsonObject{{"durationSec", 120}, {"power", 0.5}}}},
                     QJsonObject{{"type", "steady"}, {"durationSec", 600}, {"power", 0.75}}};
    if (index % 10 == 0)
        steps.append(QJsonObject{{"type", "freeride"}, {"durationSec", 300}, {"slope", 3.0}});
    steps.append(rampStep("cooldown", 600, 0.6, 0.4));
    return QJsonObject{{"workoutID", index + 1},
                       {"name", QStringLiteral("Library workout %1").arg(index + 1)},
                       {"typeName", index % 2 ? "Threshold" : "Endurance"},
                       {"summary", "Efforts with rests between them."},
                       {"description", "A workout of the benchmark's library."},
                       {"tags", "intervals, ftp"},
                       {"tssAt100", 40.0 + index % 50},
                       {"intensityFactor", 0.7 + (index % 20) * 0.01},
                       {"durationSec", 3600},
                       {"steps", steps}};
}

// One of the rider's own files: 10 to 30 steady blocks and ramps.
Workout ownWorkout(int index)
{
    QList<Interval> intervals;
    const int count = 10 + index % 21;
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0)
            intervals.append(Interval::ramp(180, 0.5 + i * 0.01, 0.8 + i * 0.01, 1, 0));
        else
            intervals.append(Interval::steadyPower(60 + (i % 4) * 30, 0.6 + (i % 5) * 0.1, 1, 90));
    }
    // Names out of order, with capitals and accents, so that the sort has work to do.
    static const QStringList stems{"Über climb", "alpine", "Zwift-free", "évasion", "Base", "sweet spot"};
    return Workout::ownWorkout(QStringLiteral("%1 %2").arg(stems.at(index % stems.size())).arg((index * 37) % 211),
                               QStringLiteral("Own words"), QStringLiteral("Me"), {QStringLiteral("own")}, intervals);
}

// The library and the rider's files loaded into a workout manager on the fake service, and a
// training backend whose page is on screen and has taken them.
struct TrainingHome {
    TrainingHome()
    {
        QJsonArray entries;
        for (int i = 0; i < libraryWorkouts; ++i)
            entries.append(libraryEntry(i));
        account.api().route("GET", QString::fromLatin1(velorin::network::apipath::trainingWorkouts),
                            velorin::test::HttpReply::json(QJsonDocument(QJsonObject{{"workouts", entries}})));
        for (int i = 0; i < ownWorkouts; ++i)
            files.emplace(QStringLiteral("/bench/own-%1.zwo").arg(i), ownWorkout(i));
        manager = std::make_unique<WorkoutManager>(
            QFileInfo(environment.documents() + QStringLiteral("/Velo-Rin")), environment.cacheHome(),
            std::make_unique<velorin::network::WorkoutApiImpl>(network, account.client()), nullptr, clock,
            [this](const QString&) { return files; });
        velorin::dadozarev::BackendServices services;
        services.accountHandler = &account.handler();
        services.workoutManager = manager.get();
        services.clock = &clock;
        backend = std::make_unique<TrainingBackend>(services);
        backend->setActive(true);
        waitFor(&WorkoutManager::trainingLibraryFinished, [this] { manager->fetchTrainingLibrary(false); });
        waitFor(&WorkoutManager::localWorkoutsImported, [this] { manager->loadLocalWorkoutsInBackground(); });
    }

    // A rider with that FTP, not signed in at the service (so the page loads nothing).
    void setFtp(int ftp)
    {
        account.handler().replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(-1, QString(), {}, true, false, {}, 1, ftp, 0, false, 0, false),
            velorin::services::SavedUserProfile()));
    }

    template <typename Signal, typename Start>
    void waitFor(Signal signal, Start start)
    {
        QEventLoop loop;
        QObject::connect(manager.get(), signal, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        start();
        loop.exec();
    }

    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    velorin::test::AccountFixture account{velorin::services::SignInHandlerFactory{}, clock};
    velorin::network::NetworkAccessManager network{nullptr, clock};
    WorkoutManager::WorkoutMap files;
    std::unique_ptr<WorkoutManager> manager;
    std::unique_ptr<TrainingBackend> backend;
};

bool everyRowHasItsGraph(const QVariantList& rows, int ftp = riderFtp)
{
    if (rows.size() != libraryWorkouts + ownWorkouts)
        return false;
    for (const QVariant& value : rows) {
        if (value.metaType() != QMetaType::fromType<velorin::dadozarev::TrainingWorkoutRow>())
            return false;
        const auto& row = *static_cast<const velorin::dadozarev::TrainingWorkoutRow*>(value.constData());
        if (row.samples.size() < 10 || row.maxPower < ftp / 2)
            return false;
    }
    return true;
}

} // namespace

static void rebuildWorkouts(benchmark::State& state)
{
    TrainingHome home;
    if (!everyRowHasItsGraph(home.backend->workouts())) {
        state.SkipWithError("the workouts list was not loaded");
        return;
    }
    for (auto _ : state) {
        home.backend->rebuildWorkouts();
        benchmark::DoNotOptimize(home.backend->workouts().constData());
    }
    if (!everyRowHasItsGraph(home.backend->workouts())) {
        state.SkipWithError("the rebuilt list lost rows or graphs");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (libraryWorkouts + ownWorkouts));
}
BENCHMARK(rebuildWorkouts)->Unit(benchmark::kMillisecond);

static void rebuildWorkoutsForAnotherFtp(benchmark::State& state)
{
    TrainingHome home;
    int ftp = riderFtp;
    for (auto _ : state) {
        state.PauseTiming();
        ftp = ftp == riderFtp ? riderFtp + 1 : riderFtp;
        home.setFtp(ftp);
        state.ResumeTiming();
        home.backend->rebuildWorkouts();
        benchmark::DoNotOptimize(home.backend->workouts().constData());
    }
    if (home.backend->ftp() != ftp || !everyRowHasItsGraph(home.backend->workouts(), ftp)) {
        state.SkipWithError("the rebuilt list lost rows or graphs");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (libraryWorkouts + ownWorkouts));
}
BENCHMARK(rebuildWorkoutsForAnotherFtp)->Unit(benchmark::kMillisecond);

static void takeTheLibraryAgain(benchmark::State& state)
{
    TrainingHome home;
    for (auto _ : state) {
        emit home.manager->trainingLibraryFinished(true);
        benchmark::DoNotOptimize(home.backend->workouts().constData());
    }
    if (!everyRowHasItsGraph(home.backend->workouts())) {
        state.SkipWithError("the list of the library taken again lost rows or graphs");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (libraryWorkouts + ownWorkouts));
}
BENCHMARK(takeTheLibraryAgain)->Unit(benchmark::kMillisecond);

// The anchor: the same workouts' targets at every interval's first moment and last
// millisecond, as the workout itself gives them.
static void effortAtTheBoundsAlone(benchmark::State& state)
{
    std::vector<Workout> workouts;
    for (int i = 0; i < libraryWorkouts; ++i)
        workouts.push_back(velorin::importer::readJsonWorkout(libraryEntry(i)));
    for (int i = 0; i < ownWorkouts; ++i)
        workouts.push_back(ownWorkout(i));
    double total = 0.0;
    for (auto _ : state) {
        for (const Workout& workout : workouts) {
            std::int64_t t = 0;
            for (const Interval& interval : workout.intervals()) {
                const std::int64_t d = interval.duration();
                if (d <= 0)
                    continue;
                total += workout.effortAt(t * 1000, riderFtp);
                total += workout.effortAt((t + d) * 1000 - 1, riderFtp);
                t += d;
            }
        }
        benchmark::DoNotOptimize(total);
    }
    if (total <= 0.0) {
        state.SkipWithError("no target was computed");
        return;
    }
    state.SetItemsProcessed(state.iterations() * (libraryWorkouts + ownWorkouts));
}
BENCHMARK(effortAtTheBoundsAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithRatioTargets(argc, argv, "per rebuild of 1,200 workouts",
                                               {{"rebuildWorkouts", anchorName, ratioTarget},
                                                {"rebuildWorkoutsForAnotherFtp", anchorName, ratioTarget}});
}

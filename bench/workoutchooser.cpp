// The workout chooser lists the whole library as ready-made rows, each with a profile
// thumbnail of two points per interval: the rows of 1,000 generated workouts (8 to 40
// intervals each, steady, ramps and slopes) against calling the workout's target power at
// the same interval bounds alone, in the same run. The rows should stay within three times
// the targets themselves. Exits non-zero on a miss.
#include "dadozarev/workouts/workoutchooserdialogbackend.h"
#include "importer/workoutitemmodel.h"
#include "model/interval.h"
#include "model/workout.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

using velorin::dadozarev::WorkoutChooserDialogBackend;
using velorin::model::Interval;
using velorin::model::Workout;

namespace {

constexpr char anchorName[] = "effortAtIntervalBounds";
constexpr double ratioTarget = 3.0;
constexpr int workoutCount = 1000;
constexpr int ftp = 250;

// A workout of the library: a warm-up ramp, blocks of work and rest, now and then a climb,
// and a cool-down, the same every run.
Workout generatedWorkout(int index)
{
    std::uint32_t seed = 2654435761u * std::uint32_t(index + 1);
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    const int intervals = 8 + int(next(33));
    QList<Interval> list;
    list.append(Interval::ramp(300 + next(300), 0.4, 0.75, 1, 0));
    while (list.size() < intervals - 1) {
        switch (next(4)) {
        case 0:
            list.append(Interval::slopeInterval(60 + next(600), 2.0 + next(8), 0));
            break;
        case 1:
            list.append(Interval::ramp(30 + next(300), 0.6, 1.1, 1, 0));
            break;
        default:
            list.append(Interval::steadyPower(30 + next(900), 0.5 + 0.05 * next(12), 1, 85));
            list.append(Interval::steadyPower(30 + next(300), 0.45, 1, 0));
            break;
        }
    }
    list.append(Interval::ramp(300, 0.6, 0.3, 1, 0));
    const QStringList tags{QStringLiteral("Endurance"), QStringLiteral("sweet spot"), QStringLiteral("Z%1").arg(index % 7)};
    return Workout::ownWorkout(QStringLiteral("Workout %1").arg(index), QStringLiteral("Generated"),
                               QStringLiteral("Coach %1").arg(index % 13), tags, list);
}

const std::map<QString, Workout>& library()
{
    static const std::map<QString, Workout> workouts = [] {
        std::map<QString, Workout> made;
        for (int index = 0; index < workoutCount; ++index)
            made.emplace(QStringLiteral("w%1").arg(index, 4, 10, QLatin1Char('0')), generatedWorkout(index));
        return made;
    }();
    return workouts;
}

} // namespace

static void workoutRows(benchmark::State& state)
{
    const velorin::util::WorkoutItemModel table(library());
    QVariantList rows;
    for (auto _ : state) {
        rows = WorkoutChooserDialogBackend::workoutRows(table, ftp, nullptr);
        benchmark::DoNotOptimize(rows.constData());
    }
    if (rows.size() != workoutCount) {
        state.SkipWithError("a workout gave no row");
        return;
    }
    qsizetype points = 0;
    qsizetype expected = 0;
    for (const QVariant& row : rows)
        points += row.value<velorin::dadozarev::WorkoutRow>().samples.size();
    for (const auto& [id, workout] : library())
        expected += 2 * workout.intervals().size();
    if (points != expected) {
        state.SkipWithError("the thumbnails do not have two points an interval");
        return;
    }
    state.SetItemsProcessed(state.iterations() * workoutCount);
}
BENCHMARK(workoutRows)->Unit(benchmark::kMillisecond);

// The anchor: the targets at the start and at the last millisecond of every interval.
static void effortAtIntervalBounds(benchmark::State& state)
{
    std::vector<Workout> workouts;
    for (const auto& [id, workout] : library())
        workouts.push_back(workout);
    double sum = 0.0;
    for (auto _ : state) {
        for (const Workout& workout : workouts) {
            std::int64_t offset = 0;
            for (const Interval& interval : workout.intervals()) {
                const std::int64_t duration = interval.duration();
                if (duration <= 0)
                    continue;
                sum += workout.effortAt(offset * 1000, ftp);
                sum += workout.effortAt((offset + duration) * 1000 - 1, ftp);
                offset += duration;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    if (!(sum > 0.0)) {
        state.SkipWithError("no targets");
        return;
    }
    state.SetItemsProcessed(state.iterations() * workoutCount);
}
BENCHMARK(effortAtIntervalBounds)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Both sides in turns, several times, judged by their medians: on a shared machine one run
    // of each, one after the other, can fall into a busy and a quiet moment.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    const bool chosen = std::any_of(arguments.begin() + 1, arguments.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_repetitions");
    });
    if (!chosen) {
        arguments.push_back(repetitions);
        arguments.push_back(interleaving);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    return velorin::bench::runWithRatioTarget(count, arguments.data(), anchorName,
                                              "1,000 workouts, rows vs targets at the bounds", ratioTarget);
}

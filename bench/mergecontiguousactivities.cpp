// Merging four one-hour queue segments into one recording, against copying the same
// samples into one vector: the merge's own work (rewritten times and distances, new
// segments) should stay within twice the bare copy.
#include "services/upload/mergecontiguousactivities.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

using velorin::model::ActivitySample;

namespace {

constexpr char anchorName[] = "copySamplesAnchor";
constexpr double ratioTarget = 2.0;
constexpr int parts = 4;
constexpr int samplesPerPart = 3600 * 4; // an hour at four samples a second

const std::vector<ActivityFile>& fourHours()
{
    static const std::vector<ActivityFile> files = [] {
        std::vector<ActivityFile> built;
        const QDateTime start(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);
        for (int part = 0; part < parts; ++part) {
            ActivityFile file(QStringLiteral("segment %1").arg(part), {}, start.addSecs(part * 3660), true);
            for (int i = 0; i < samplesPerPart; ++i) {
                if (i % 3600 == 0 && i > 0)
                    file.startNewSegment(ActivitySegment::LOCATION);
                file.addSample(ActivitySample::atTime(qint64(i) * 250)
                                   .setDistanceTravelled(i * 2.5)
                                   .setPower(200 + i % 50)
                                   .setCadence(90)
                                   .setHeartRate(140));
            }
            built.push_back(file);
        }
        return built;
    }();
    return files;
}

} // namespace

static void mergeFourHours(benchmark::State& state)
{
    const std::vector<ActivityFile>& files = fourHours();
    std::size_t samples = 0;
    double lastDistance = 0.0;
    for (auto _ : state) {
        const ActivityFile merged = velorin::util::mergeContiguousActivities(files);
        samples = 0;
        for (const ActivitySegment& segment : merged.segments())
            samples += segment.samples.size();
        lastDistance = merged.lastSegment().samples.back().distanceTravelled();
        // Not DoNotOptimize(lastDistance): this library version can clobber a double
        // handed to it in an optimised build, and the check below reads it.
        benchmark::DoNotOptimize(merged);
    }
    const double expectedDistance = parts * (samplesPerPart - 1) * 2.5;
    if (samples != std::size_t(parts * samplesPerPart) || lastDistance != expectedDistance) {
        state.SkipWithError(("the merge lost samples or distance: " + std::to_string(samples)).c_str());
        return;
    }
    state.counters["samples"] = double(samples);
}
BENCHMARK(mergeFourHours)->Unit(benchmark::kMicrosecond);

// The anchor: the same samples copied into one vector, nothing rewritten.
static void copySamplesAnchor(benchmark::State& state)
{
    const std::vector<ActivityFile>& files = fourHours();
    std::size_t samples = 0;
    for (auto _ : state) {
        std::vector<ActivitySample> copied;
        copied.reserve(parts * samplesPerPart);
        for (const ActivityFile& file : files) {
            for (const ActivitySegment& segment : file.segments())
                copied.insert(copied.end(), segment.samples.begin(), segment.samples.end());
        }
        samples = copied.size();
        benchmark::DoNotOptimize(copied.data());
    }
    if (samples != std::size_t(parts * samplesPerPart)) {
        state.SkipWithError("the copy lost samples");
        return;
    }
}
BENCHMARK(copySamplesAnchor)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithRatioTarget(argc, argv, anchorName, "per four one-hour segments", ratioTarget);
}

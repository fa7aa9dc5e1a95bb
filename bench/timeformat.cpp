/*
 * Times two conversions of the time helpers, each checking its result as it goes so that a broken
 * conversion ends as an error, not as a fast number.
 */
#include "core/timeformat.h"

#include <benchmark/benchmark.h>

namespace ut = velorin::util::time;

// The ranking list formats one gap per competitor four times a second.
static void formatGaps(benchmark::State& state)
{
    // Starts below zero and crosses it in the 2,917th step, so a long run formats gaps of both
    // signs.
    std::int64_t ticks = -36'000'000'000;
    for (auto _ : state) {
        const QString words = ut::formatDurationWords(ut::durationFromTicks(ticks));
        if (words.isEmpty()) {
            state.SkipWithError("a gap was formatted as nothing");
            return;
        }
        ticks += 12'345'678;
    }
}
BENCHMARK(formatGaps);

static void isoRoundTrip(benchmark::State& state)
{
    const auto stamp = ut::timestampFromTicks(17'949'975'651'230'000);
    for (auto _ : state) {
        if (ut::isoDateTimeStringToTicks(ut::ticksToIsoDateTimeString(stamp)) != stamp) {
            state.SkipWithError("the time did not survive the round trip");
            return;
        }
    }
}
BENCHMARK(isoRoundTrip);

BENCHMARK_MAIN();

#include "model/cyclingphysics.h"

#include <benchmark/benchmark.h>

using namespace velorin::model;

// One hour of riding as the simulation steps it: 360,000 steps of 10 ms on a rolling
// course with changing power.
static void oneHourOfRiding(benchmark::State& state)
{
    const crr rolling = rollingResistanceFor(0, RoadSurface::ASPHALT);
    for (auto _ : state) {
        double speed = 0.0;
        double distance = 0.0;
        for (int i = 0; i < 360'000; ++i) {
            const double power = 150.0 + (i / 6000 % 5) * 40.0;
            const double gradient = ((i / 30'000) % 3) * 2.5 - 2.5;
            const CyclingStepResult result =
                cyclingPhysicsStep(10, speed, 83.0, power, gradient, rolling, 0, defaultSpeedLimit);
            speed = result.speed;
            distance += result.distance;
        }
        // An hour at these powers covers tens of kilometres; a step that stalls covers nothing.
        if (!(distance > 10'000.0)) {
            state.SkipWithError("the rider went nowhere in an hour");
            return;
        }
    }
}
BENCHMARK(oneHourOfRiding)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// The whole-route ride-time estimate of a generated route of about three hours, against a
// bare loop of the physics step over the same number of steps: what the estimate adds to
// the physics (its own profile and surface lookups) should stay within twice the physics.
#include "importer/rideetaestimator.h"
#include "model/cyclingphysics.h"
#include "tests/support/generatedroute.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>

using velorin::util::RideEtaEstimator;

namespace {

constexpr char anchorName[] = "bareStepLoopAnchor";
constexpr double ratioTarget = 2.0;
constexpr double riderWeight = 75.0;
constexpr double bikeWeight = 8.0;
constexpr double power = 200.0;

const RealLifeVideo& threeHourRoute()
{
    static const RealLifeVideo route = velorin::test::generatedRollingRoute(56000.0, QStringLiteral("Three hours"));
    return route;
}

RideEtaEstimator::RideTimeCalculationParameters parameters()
{
    return {riderWeight, bikeWeight, threeHourRoute().maxSpeed()};
}

qint64 estimateSeconds()
{
    const RealLifeVideo& route = threeHourRoute();
    return RideEtaEstimator::estimate(route, velorin::model::Course::part(0.0, route.totalDistance()), parameters(),
                                      power)
        .count();
}

} // namespace

static void wholeRouteEstimate(benchmark::State& state)
{
    qint64 seconds = 0;
    for (auto _ : state) {
        seconds = estimateSeconds();
        benchmark::DoNotOptimize(seconds);
    }
    // Between two and a half and four hours at 200 W over 56 rolling kilometres.
    if (seconds < 9000 || seconds > 14400) {
        state.SkipWithError(("the estimate is not a ride of about three hours: " + std::to_string(seconds) + " s").c_str());
        return;
    }
    state.counters["steps"] = double(seconds);
}
BENCHMARK(wholeRouteEstimate)->Unit(benchmark::kMillisecond);

// The anchor: the same number of physics steps with nothing looked up.
static void bareStepLoopAnchor(benchmark::State& state)
{
    const qint64 steps = estimateSeconds();
    const velorin::model::crr rolling = velorin::model::defaultCrr();
    const double speedLimit = threeHourRoute().maxSpeed();
    for (auto _ : state) {
        double speed = 0.0;
        double distance = 0.0;
        for (qint64 i = 0; i < steps; ++i) {
            const double gradient = double(i % 900) / 100.0 - 3.0;
            const velorin::model::CyclingStepResult step = velorin::model::cyclingPhysicsStep(
                1000, speed, riderWeight + bikeWeight, power, gradient, rolling, 0, speedLimit);
            speed = step.speed;
            distance += step.distance;
        }
        if (!(distance > 10000.0)) {
            state.SkipWithError("the bare loop went nowhere");
            return;
        }
        benchmark::DoNotOptimize(distance);
    }
}
BENCHMARK(bareStepLoopAnchor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithRatioTarget(argc, argv, anchorName, "per three-hour route", ratioTarget);
}

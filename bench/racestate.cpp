#include "model/course.h"
#include "ride/linearracestate.h"
#include "ride/loopracestate.h"

#include <QLoggingCategory>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>

using velorin::model::RacePosition;
using velorin::model::RacePositions;
using velorin::util::time::TimestampType;

namespace {

const TimestampType start = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);

RealLifeVideo route(double length)
{
    const Profile profile(1, {ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(length, 1.0, 100.0 + length / 100.0)});
    return RealLifeVideo(RideInformation("bench.rlv", "Bench", "", RideTypeTacx), {}, {}, {}, profile, {},
                         {GeoPosition(0.0, 90.0, QGeoCoordinate(50.0, 6.0)),
                          GeoPosition(length, 90.0, QGeoCoordinate(50.0, 6.0 + length * 1.4e-5))},
                         {});
}

// An hour of one recorded ride a second, each competitor a little slower than the last.
RacePositions hourOfRiding(double speed, double lapLength)
{
    RacePositions positions;
    positions.reserve(3600);
    for (int s = 0; s < 3600; ++s) {
        const double distance = lapLength > 0.0 ? std::fmod(speed * s, lapLength) : speed * s;
        positions.emplace_back(start + velorin::util::time::fromMilliseconds(s * 1000LL), distance, 100.0, 200,
                               speed, GeoPosition());
    }
    return positions;
}

Competitor competitor(int id, int type)
{
    return Competitor(id, QStringLiteral("C%1").arg(id), 70.0, QDate(2026, 1, 1), QColor(Qt::blue), type);
}

template <typename State>
void fill(State& state, int field, double lapLength)
{
    state.setStartTime(start);
    for (int i = 1; i < field; ++i)
        state.setRacePositions(competitor(i, Competitor::Recorded), hourOfRiding(8.0 + 0.01 * i, lapLength));
    state.setRacePositions(competitor(Competitor::selfId, Competitor::Self), hourOfRiding(8.5, lapLength));
}

} // namespace

// What the race does four times a second and once a second during a ride with a large field.
// The time walks through the recorded hour and starts over, so every call finds recorded
// positions to place the competitors by, as during a real race.
template <typename State>
void positionsAndRanking(benchmark::State& bench, State& state, double lapLength)
{
    const int field = static_cast<int>(bench.range(0));
    fill(state, field, lapLength);
    const Competitor self = competitor(Competitor::selfId, Competitor::Self);
    constexpr int quartersInTheHour = 4 * 3600;
    int quarter = 0;
    // The race fills one list in the room of the last.
    velorin::ride::CompetitorPositionList positions;
    for (auto _ : bench) {
        quarter = quarter % (quartersInTheHour - 1) + 1;
        const TimestampType t = start + velorin::util::time::fromMilliseconds(quarter * 250LL);
        state.fillPositionsAt(t, positions);
        const auto ranking = state.ranking(self, t);
        if (positions.size() != std::size_t(field) || ranking.entries().empty()) {
            bench.SkipWithError("the race placed fewer competitors than ride in it");
            return;
        }
    }
}

static void linearPositionsAndRanking(benchmark::State& bench)
{
    const RealLifeVideo r = route(40000.0);
    velorin::ride::LinearRaceState state(r, velorin::model::Course::part(0.0, 30000.0));
    positionsAndRanking(bench, state, 0.0);
}
BENCHMARK(linearPositionsAndRanking)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

static void loopPositionsAndRanking(benchmark::State& bench)
{
    const RealLifeVideo r = route(5000.0);
    velorin::ride::LoopRaceState state(r, competitor(Competitor::fastestLapPacerId, Competitor::FastestLapPacer));
    positionsAndRanking(bench, state, 5000.0);
}
BENCHMARK(loopPositionsAndRanking)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // A debug line per competitor and call would be measured instead of the race.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.debug=false"));
    return velorin::bench::runBenchmarks(argc, argv);
}

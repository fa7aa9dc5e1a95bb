// The race time of the ride view with a field of 100 competitors: every simulation step
// places each competitor between its two known positions and updates the live map's model
// in place. Against a bare loop of the same 100 interpolations into a vector, in the same
// run, what the hub adds (the rider left out, the list, the map rows and their signals)
// should stay within three times the interpolations themselves; with the ride screen's
// moving route profile listening as well (its 100 markers placed in pixels at every race
// time), within four times. Exits non-zero on a miss.
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"

#include "bench/ratioreporter.h"
#include "tests/support/generatedroute.h"

#include <benchmark/benchmark.h>

#include <QGeoCoordinate>
#include <QGuiApplication>

#include <vector>

using velorin::dadozarev::RaceCompetitors;
using velorin::model::RacePosition;
using velorin::util::time::fromMilliseconds;
using velorin::util::time::TimestampType;

namespace {

constexpr char anchorName[] = "bareInterpolationsAnchor";
constexpr double ratioTarget = 3.0;
constexpr char withProfileName[] = "setCurrentRaceTime100WithProfile";
constexpr double withProfileTarget = 4.0;
constexpr int field = 100;
// The race reports every 250 ms; the simulation steps every 20 ms in between.
constexpr std::int64_t reportMs = 250;
constexpr std::int64_t stepMs = 20;

const TimestampType start = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);
const QGeoCoordinate origin(46.0, 7.0);

struct Pair {
    Competitor competitor;
    RacePosition position;
    RacePosition next;
};

RacePosition at(std::int64_t ms, double distance)
{
    return RacePosition(start + fromMilliseconds(ms), distance, 100.0 + distance / 50.0, 220, 8.0,
                        GeoPosition(distance, 45.0, origin.atDistanceAndAzimuth(distance, 45.0)));
}

// Each competitor a little farther along, moving two metres in the report's quarter second.
const std::vector<Pair>& pairs()
{
    static const std::vector<Pair> made = [] {
        std::vector<Pair> list;
        for (int i = 1; i <= field; ++i) {
            const double distance = 1000.0 + 15.0 * i;
            list.push_back({Competitor(i, QStringLiteral("Rider %1").arg(i), 70.0, QDate(2026, 1, 1),
                                       RaceCompetitors::competitorColor(i), Competitor::Recorded),
                            at(0, distance), at(reportMs, distance + 2.0)});
        }
        return list;
    }();
    return made;
}

// The race times of one report's steps, over and over.
TimestampType stepTime(std::int64_t step)
{
    return start + fromMilliseconds((step * stepMs) % reportMs);
}

} // namespace

static void setCurrentRaceTime100(benchmark::State& state)
{
    RaceCompetitors race;
    for (const Pair& pair : pairs())
        race.setPositionForCompetitor(pair.competitor, pair.position, pair.next);
    race.setCurrentRaceTime(start);
    std::int64_t step = 0;
    for (auto _ : state)
        race.setCurrentRaceTime(stepTime(++step));

    // The map holds every competitor where the last race time puts it.
    const auto* map = race.competitorPositionModel();
    const Pair& last = pairs().back();
    const RacePosition expected = RacePosition::interpolateAtTime(last.position, last.next, stepTime(step));
    const QGeoCoordinate shown
        = map->index(field - 1).data(velorin::dadozarev::CompetitorPositionModel::CoordinateRole).value<QGeoCoordinate>();
    if (map->rowCount() != field || shown != expected.geoPosition().coordinate()) {
        state.SkipWithError("the map does not show the field at the last race time");
        return;
    }
    state.counters["competitors"] = field;
}
BENCHMARK(setCurrentRaceTime100)->Unit(benchmark::kMicrosecond);

// The same race times with the moving profile of a 10 km ride attached, as the ride screen
// has it: each race time also places the 100 markers on the profile.
static void setCurrentRaceTime100WithProfile(benchmark::State& state)
{
    RaceCompetitors race;
    for (const Pair& pair : pairs())
        race.setPositionForCompetitor(pair.competitor, pair.position, pair.next);
    velorin::dadozarev::RideWrapper ride;
    ride.setRlv(velorin::test::generatedRollingRoute(10000.0));
    ride.setCourse(velorin::model::Course::named(QStringLiteral("Whole"), 10000.0));
    velorin::dadozarev::CombinedProfileQuickItem profile;
    profile.setSize(QSizeF(800.0, 120.0));
    profile.setMoving(true);
    profile.setRide(&ride);
    profile.setRiderDistance(1800.0);
    profile.setRaceCompetitors(&race);
    race.setCurrentRaceTime(start);
    std::int64_t step = 0;
    for (auto _ : state)
        race.setCurrentRaceTime(stepTime(++step));

    // The profile holds every competitor where the last race time puts it.
    const Pair& last = pairs().back();
    const RacePosition expected = RacePosition::interpolateAtTime(last.position, last.next, stepTime(step));
    const auto* markers = profile.competitorsModel();
    const double x = markers->index(field - 1)
                         .data(velorin::dadozarev::CompetitorsOnProfileModel::PosRole)
                         .toPointF()
                         .x();
    const double shownX
        = velorin::dadozarev::profileDistanceToX(expected.distance(), profile.distanceRange(), profile.width());
    if (markers->rowCount() != field || std::abs(x - shownX) > 1e-3) {
        state.SkipWithError("the profile does not show the field at the last race time");
        return;
    }
    state.counters["competitors"] = field;
}
BENCHMARK(setCurrentRaceTime100WithProfile)->Unit(benchmark::kMicrosecond);

// The anchor: the same interpolations, into a vector kept between rounds.
static void bareInterpolationsAnchor(benchmark::State& state)
{
    std::vector<RacePosition> positions;
    positions.reserve(field);
    std::int64_t step = 0;
    for (auto _ : state) {
        positions.clear();
        const TimestampType t = stepTime(++step);
        for (const Pair& pair : pairs())
            positions.push_back(RacePosition::interpolateAtTime(pair.position, pair.next, t));
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    if (positions.size() != std::size_t(field) || !positions.back().isValid()) {
        state.SkipWithError("the bare loop placed nobody");
        return;
    }
    state.counters["competitors"] = field;
}
BENCHMARK(bareInterpolationsAnchor)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return velorin::bench::runWithVerdict<QGuiApplication>(
        argc, argv, anchorName, "per step of 100 competitors", [](const std::string& name, double, double ratio) {
            if (name == anchorName)
                return std::string();
            const bool withProfile = name == withProfileName;
            const double target = withProfile ? withProfileTarget : ratioTarget;
            return std::string(ratio <= target ? "met" : "MISSED") + (withProfile ? " (<= 4x)" : " (<= 3x)");
        });
}

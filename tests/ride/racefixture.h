#pragma once

#include "model/competitor.h"
#include "model/raceposition.h"
#include "model/reallifevideo.h"
#include "ride/abstractracestate.h"

#include <QColor>
#include <QDate>

// Small builders shared by the race tests: a straight route, positions at whole
// milliseconds after a fixed race start, and one competitor of each kind.
namespace racefixture {

using velorin::model::RacePosition;
using velorin::util::time::TimestampType;

inline const TimestampType raceStart = velorin::util::time::timestampFromTicks(17'000'000'000'000'000);

inline TimestampType atMs(std::int64_t ms)
{
    return raceStart + velorin::util::time::fromMilliseconds(ms);
}

inline TimestampType atSeconds(double seconds)
{
    return atMs(static_cast<std::int64_t>(seconds * 1000.0));
}

inline velorin::util::time::DurationType seconds(double s)
{
    return velorin::util::time::fromMilliseconds(static_cast<std::int64_t>(s * 1000.0));
}

// The time stamps of a history in whole milliseconds after an origin.
inline std::vector<std::int64_t> millisecondsOf(const velorin::model::RacePositions& positions,
                                                TimestampType origin = raceStart)
{
    std::vector<std::int64_t> result;
    for (const auto& p : positions)
        result.push_back(velorin::util::time::toMilliseconds(p.timestamp() - origin));
    return result;
}

// A straight route heading east and climbing 1 m every 100 m.
inline RealLifeVideo straightRoute(double length)
{
    const Profile profile(1, {ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(length, 1.0, 100.0 + length / 100.0)});
    const std::vector<GeoPosition> track{GeoPosition(0.0, 90.0, QGeoCoordinate(50.0, 6.0, 100.0)),
                                         GeoPosition(length, 90.0, QGeoCoordinate(50.0, 6.0 + length * 1.4e-5))};
    return RealLifeVideo(RideInformation("straight.rlv", "Straight", "", RideTypeTacx), {}, {}, {}, profile, {},
                         track, {});
}

inline RacePosition position(std::int64_t ms, double distance, double speed = 8.0, int power = 200)
{
    return RacePosition(atMs(ms), distance, 100.0 + distance / 100.0, power, speed,
                        GeoPosition(distance, GeoPosition::noBearing, QGeoCoordinate(50.0, 6.0 + distance * 1.4e-5)));
}

inline Competitor competitor(int id, int type, const QString& name = QString())
{
    return Competitor(id, name.isEmpty() ? QStringLiteral("C%1").arg(id) : name, 70.0, QDate(2026, 5, 1),
                      QColor(Qt::blue), type);
}

inline Competitor rider() { return competitor(Competitor::selfId, Competitor::Self, "Me"); }
inline Competitor recorded(int id) { return competitor(id, Competitor::Recorded); }
inline Competitor live(int id) { return competitor(Competitor::firstLiveId + id, Competitor::Live); }
inline Competitor coach(int power)
{
    return competitor(Competitor::coachPacerId, Competitor::CoachPacer, QStringLiteral("Coach %1W").arg(power))
        .withPower(power);
}
inline Competitor fastestLapPacer()
{
    return Competitor(Competitor::fastestLapPacerId, "Fastest lap", 70.0, QDate(2026, 5, 1), QColor("orangered"),
                      Competitor::FastestLapPacer);
}

// Where a list of positions filled in the room of an earlier one differs from the positions
// told afresh: empty when it tells the same competitors, names, powers and positions in the
// same order.
inline QString differenceOf(const velorin::ride::CompetitorPositionList& list,
                            const velorin::ride::CompetitorPositions& fresh)
{
    if (list.size() != fresh.size())
        return QStringLiteral("%1 entries against %2").arg(list.size()).arg(fresh.size());
    auto told = fresh.begin();
    for (const auto& [competitor, position, next] : list) {
        const Competitor& expected = told->first;
        if (competitor.id() != expected.id() || competitor.name() != expected.name()
            || competitor.power() != expected.power())
            return QStringLiteral("%1 %2 %3W where %4 %5 %6W").arg(competitor.id()).arg(competitor.name())
                .arg(competitor.power()).arg(expected.id()).arg(expected.name()).arg(expected.power());
        if (!(position == told->second.first) || !(next == told->second.second))
            return QStringLiteral("%1 at %2-%3 where %4-%5").arg(competitor.id()).arg(position.distance())
                .arg(next.distance()).arg(told->second.first.distance()).arg(told->second.second.distance());
        ++told;
    }
    return QString();
}

} // namespace racefixture

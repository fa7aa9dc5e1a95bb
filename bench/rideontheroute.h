#pragma once

// A ride along the tile map's route as the ride view hands it to the ride screen: a rolling
// profile of the route's length along the same points, the rider's metrics, the race with a
// field spread along the route, and the ride view's controller made from the rider's stored
// display settings. The live map's benchmark and the ride screen's tick it.
#include "bench/tilemapride.h"
#include "core/velorinsettings.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "model/activitymetrics.h"
#include "model/competitor.h"
#include "model/course.h"
#include "model/geoposition.h"
#include "model/raceposition.h"
#include "model/ranking.h"
#include "tests/support/generatedroute.h"

#include <QGeoCoordinate>
#include <QList>

#include <algorithm>
#include <memory>
#include <vector>

namespace velorin::bench {

// The race reports every 250 ms; the ticks fall in between.
constexpr std::int64_t raceReportMs = 250;
constexpr std::int64_t rideTickMs = 20;

inline util::time::TimestampType raceStart()
{
    return util::time::timestampFromTicks(17'000'000'000'000'000);
}

struct RideOnTheRoute {
    // What the controller reads of the rider's display settings when it is made.
    struct Display {
        bool mapOn = false;
        MainViewMode view = MainViewMode::ALL;
    };

    QList<QGeoCoordinate> points = mapRoute();
    std::vector<double> distances;
    std::unique_ptr<dadozarev::RideGuiControl> control;
    model::ActivityMetrics metrics;
    dadozarev::RaceCompetitors race;
    dadozarev::RideWrapper ride;
    std::vector<std::vector<model::CompetitorRacePosition>> fieldAtTick;

    explicit RideOnTheRoute(bool mapOn, int competitors = mapCompetitors)
        : RideOnTheRoute(Display{mapOn, MainViewMode::ALL}, competitors)
    {
    }

    RideOnTheRoute(Display display, int competitors)
    {
        VelorinSettings settings;
        settings.setMapMode(display.mapOn ? MapMode::STREET : MapMode::OFF);
        settings.setRideMapSize(QStringLiteral("large"));
        settings.setMainViewMode(display.view);
        control = std::make_unique<dadozarev::RideGuiControl>();

        std::vector<GeoPosition> track;
        double distance = 0.0;
        for (int i = 0; i < points.size(); ++i) {
            if (i > 0)
                distance += points[i - 1].distanceTo(points[i]);
            distances.push_back(distance);
            track.emplace_back(distance, 0.0, points[i]);
        }
        ride.setRlv(test::generatedRollingRoute(distance).withTrack(std::move(track), {}));
        ride.setCourse(model::Course::part(0.0, distance));

        std::vector<RankingEntry> ranking;
        const Competitor rider(Competitor::selfId, QStringLiteral("Rider"), 72.0, QDate(2026, 1, 1), Qt::black,
                               Competitor::Self);
        for (int n = 0; n < competitors; ++n) {
            const Competitor competitor(n + 1, QStringLiteral("Rider %1").arg(n + 1), 70.0, QDate(2026, 1, 1),
                                        dadozarev::RaceCompetitors::competitorColor(n), Competitor::Recorded);
            const int at = mapCompetitorPoint(n);
            const QGeoCoordinate from = points[at];
            const double heading = from.azimuthTo(points[std::min(at + 1, mapRoutePoints - 1)]);
            // Two metres on in the report's quarter second.
            race.setPositionForCompetitor(competitor, positionAt(0, distances[at], heading, from),
                                          positionAt(raceReportMs, distances[at] + 2.0, heading,
                                                     from.atDistanceAndAzimuth(2.0, heading)));
            ranking.emplace_back(n + 1, competitor, distances[at], 8.0, 220);
        }
        race.setRanking(Ranking(rider, std::move(ranking)));
        // The field at each tick of a report, worked out by the race as it goes.
        for (std::int64_t ms = 0; ms < raceReportMs; ms += rideTickMs) {
            race.setCurrentRaceTime(raceStart() + util::time::fromMilliseconds(ms));
            fieldAtTick.push_back(race.currentCompetitorPositions());
        }
        tick(0);
    }

    static model::RacePosition positionAt(std::int64_t ms, double distance, double heading, const QGeoCoordinate& at)
    {
        return model::RacePosition(raceStart() + util::time::fromMilliseconds(ms), distance, 0.0, 220, 8.0,
                                   GeoPosition(distance, heading, at));
    }

    // What the ride view hands the screen at a simulation step: the rider's new place, and the
    // race time, at which the race places its field again for the profile and the map.
    void tick(int step)
    {
        moveRider(step);
        race.setCurrentRaceTime(raceStart() + util::time::fromMilliseconds((step * rideTickMs) % raceReportMs));
    }

    // The same for the map alone: the field the race worked out for this tick goes into the
    // map's model, the race's own interpolation left out, as it is no work of the map's and
    // runs whether the map shows or not (the race has a benchmark of its own).
    void mapTick(int step)
    {
        moveRider(step);
        race.competitorPositionModel()->setCompetitorPositions(fieldAtTick[std::size_t(step) % fieldAtTick.size()]);
    }

    void moveRider(int step)
    {
        const int at = mapRiderPoint(step);
        const double bearing = points[at].azimuthTo(points[at + 1]);
        metrics.setDistanceOnTrack(distances[at]);
        metrics.setElevation(ride.rlv().profile().altitudeAt(distances[at]));
        metrics.setGeoPosition(GeoPosition(distances[at], bearing, points[at]));
    }
};

} // namespace velorin::bench

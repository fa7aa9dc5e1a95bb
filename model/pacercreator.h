#pragma once

#include "core/clock.h"
#include "model/competitor.h"
#include "model/raceposition.h"

#include <QObject>

#include <cstdint>
#include <vector>

class RealLifeVideo;

namespace velorin::util {

// Moves the coach pacer along the route with the rider's own physics, in fixed 50 ms steps.
// It keeps nothing between calls: the race holds the pacer's last position and the part of
// the elapsed time that did not fill a whole step, and hands both back on the next call.
class PacerCreator : public QObject {
    Q_OBJECT

public:
    struct AdvanceResult {
        model::RacePosition position;
        time::DurationType remainder{};
    };

    static constexpr time::DurationType stepLength{500'000};
    // A pacer never rides below this inside the physics, so it never stalls on a climb.
    static constexpr int powerFloorWatts = 25;

    PacerCreator(double totalMass, double powerForElevationCorrection, QObject* parent = nullptr);

    double totalMass() const { return m_totalMass; }
    double powerForElevationCorrection() const { return m_powerForElevationCorrection; }

    // Rides the span from the given position at the given power and slope. The position
    // records the power as asked for, not the floored power the physics used.
    AdvanceResult advance(int power, const model::RacePosition& from, double slope, time::DurationType span,
                          const RealLifeVideo& route) const;

signals:
    void pacerCreated(const Competitor& competitor, const std::vector<velorin::model::RacePosition>& racePositions);

private:
    double m_totalMass;
    double m_powerForElevationCorrection;
};

} // namespace velorin::util

/*
 * Picks a marker's opacity from the competitor's type; a type not named in the switch is drawn
 * fully opaque.
 */
#include "dadozarev/ridescreen/competitormarkers.h"

namespace velorin::dadozarev {

double competitorMarkerOpacity(const Competitor& competitor)
{
    switch (competitor.type()) {
    case Competitor::Recorded:
        return 0.9;
    case Competitor::CoachPacer:
        return 0.7;
    default:
        return 1.0;
    }
}

} // namespace velorin::dadozarev

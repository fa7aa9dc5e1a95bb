#pragma once

#include "dadozarev/common/inplacelistrows.h"
#include "model/competitor.h"

#include <vector>

namespace velorin::dadozarev {

// How strongly a competitor's marker shows: recorded rides and the coach pacer a little
// see-through, so live riders stand out among them.
double competitorMarkerOpacity(const Competitor& competitor);

// The rows of a list of competitor markers (the map's, the profile's), each a Row with a
// `competitor`, refilled at the simulation rate with the field in ascending id.
template <class Row>
class CompetitorMarkerRows : public InPlaceListRows<Row> {
protected:
    explicit CompetitorMarkerRows(QObject* parent)
        : InPlaceListRows<Row>(parent)
    {
    }

    // The field is updated in place, so the views keep their marker delegates: a row that
    // holds the same competitor and for which `unmoved` (old row, new row) holds is left alone
    // and not signalled, another of the same competitor names only `movedRole`, and a row that
    // now holds another competitor names every role. A larger or smaller field adds or removes
    // rows at the end.
    template <class Unmoved>
    void setRows(const std::vector<Row>& rows, int movedRole, Unmoved unmoved)
    {
        InPlaceListRows<Row>::setRows(
            rows, movedRole, [](const Row& shown, const Row& next) { return shown.competitor == next.competitor; },
            unmoved);
    }
};

} // namespace velorin::dadozarev

#pragma once

#include "model/pointofinterest.h"
#include "model/reallifevideo.h"

#include <QObject>

#include <vector>

namespace velorin::network {
class VelorinApiClient;
}

namespace velorin::ride {

// Tells the rider about the points of interest of the route as they pass them: places
// and sights, and for every climb of a service route a summary at its foot and a note
// one large distance unit (km or mi) apart on the way to its top. A local route's own
// points are shown as they stand.
class PointOfInterestManager : public QObject {
    Q_OBJECT

public:
    // A point stays the current one for this far after it.
    static constexpr double windowMetres = 50.0;
    // Smaller moves than this are not looked at.
    static constexpr double minimumStepMetres = 1.0;
    static constexpr std::int64_t climbNoteSeconds = 10;

    explicit PointOfInterestManager(const RealLifeVideo& rlv, QObject* parent = nullptr);

    // Sorted by distance for a service route; a local route's points in its own order.
    const std::vector<model::PointOfInterest>& pointsOfInterest() const { return m_points; }

    // The service's points with the climb notes and summaries added, sorted by distance.
    std::vector<model::PointOfInterest> preparedPoints(std::vector<model::PointOfInterest> points) const;

public slots:
    void loadPoi(velorin::network::VelorinApiClient& apiClient);
    void setDistance(double distanceOnTrack);

signals:
    void showPoiMessage(const velorin::model::PointOfInterest& pointOfInterest);
    // The service's points arrived (an empty list when the request failed).
    void pointsOfInterestLoaded();

private:
    void addClimbNotes(const model::PointOfInterest& bottom, const model::PointOfInterest& top,
        std::vector<model::PointOfInterest>& notes) const;
    QString climbSummary(const model::PointOfInterest& bottom, const model::PointOfInterest& top) const;
    int elevationGainMetres(double from, double to) const;

    const RealLifeVideo m_route;
    std::vector<model::PointOfInterest> m_points;
    model::PointOfInterest m_currentPoint;
    double m_lastDistance = 0.0;
};

} // namespace velorin::ride

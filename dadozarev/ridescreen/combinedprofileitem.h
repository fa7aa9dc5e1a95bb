#pragma once

#include "dadozarev/profile/profilerulers.h"
#include "dadozarev/ridescreen/competitorsonprofilemodel.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "model/profile.h"
#include "model/quantities.h"
#include "model/raceposition.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <vector>

namespace velorin::dadozarev {

class SceneGraphProfileItem;

// x of a distance when the range fills the width; 0 when the range has no positive, finite
// length or the width is not finite.
float profileDistanceToX(double distance, const Range& range, double width);
// y of an altitude when the range fills the height, its minimum at the bottom; the bottom
// when the range has no positive, finite length, 0 when the height is not finite.
float profileAltitudeToY(double altitude, const Range& range, double height);

// The route profile of the ride screen, shown either for the whole ride or as a window
// that moves with the rider. It holds the slope-coloured silhouette in its lower three
// quarters, decides what stretch and what altitudes are visible, and gives the page the
// points of the rider and of every competitor and the rows of both rulers; the page draws
// the pins, the labels and the gridlines from them. The upper quarter stays free for the
// distance labels and the heads of the pins.
//
// While riding, a new rider distance only moves the silhouette's transform and the rulers'
// rows: nothing is rebuilt or repainted.
class CombinedProfileQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(velorin::dadozarev::RideWrapper* ride READ ride WRITE setRide)
    Q_PROPERTY(velorin::dadozarev::RaceCompetitors* raceCompetitors READ raceCompetitors WRITE setRaceCompetitors
                   NOTIFY raceCompetitorsChanged)
    Q_PROPERTY(double riderDistance READ riderDistance WRITE setRiderDistance)
    Q_PROPERTY(double riderAltitude READ riderAltitude WRITE setRiderAltitude)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool fullWidth READ fullWidth WRITE setFullWidth NOTIFY fullWidthChanged)
    Q_PROPERTY(QPointF riderPosition READ riderPosition NOTIFY riderPositionChanged)
    Q_PROPERTY(velorin::dadozarev::ProfileRulerTextModel* distanceTextModel READ distanceTextModel CONSTANT)
    Q_PROPERTY(velorin::dadozarev::ProfileRulerTextModel* altitudeTextModel READ altitudeTextModel CONSTANT)
    Q_PROPERTY(velorin::dadozarev::CompetitorsOnProfileModel* competitorsModel READ competitorsModel CONSTANT)

public:
    explicit CombinedProfileQuickItem(QQuickItem* parent = nullptr);

    // Metres of route the moving window shows, and how far behind the rider it starts; in
    // the unit system of the last item made.
    static float windowLength();
    static float windowLead();

    RideWrapper* ride() const { return m_ride; }
    RaceCompetitors* raceCompetitors() const { return m_raceCompetitors; }
    double riderDistance() const { return m_riderDistance; }
    double riderAltitude() const { return m_riderAltitude; }
    bool moving() const { return m_moving; }
    bool fullWidth() const { return m_rulers->fullWidth(); }
    QPointF riderPosition() const { return m_riderPosition; }
    ProfileRulerTextModel* distanceTextModel() const { return m_rulers->distanceTextModel(); }
    ProfileRulerTextModel* altitudeTextModel() const { return m_rulers->altitudeTextModel(); }
    CompetitorsOnProfileModel* competitorsModel() const { return m_competitorsModel; }

    Range distanceRange() const { return m_distanceRange; }
    Range altitudeRange() const { return m_altitudeRange; }
    const Profile& profile() const { return m_profile; }
    // The band the silhouette fills: the lower three quarters of the item.
    QRectF profileRect() const { return m_profileRect; }
    SceneGraphProfileItem* sceneGraphItem() const { return m_sceneGraphItem; }

    // The stretch of the route the whole ride covers.
    Range rideRange() const;
    // The stretch the moving profile shows for the rider's distance.
    Range movingWindow() const;

signals:
    void riderPositionChanged(QPointF riderPosition);
    void movingChanged(bool moving);
    void fullWidthChanged(bool fullWidth);
    void raceCompetitorsChanged(velorin::dadozarev::RaceCompetitors* raceCompetitors);

public slots:
    // The profile and the whole ride's stretch are taken here, once: later changes of the
    // ride object do not reach them.
    void setRide(velorin::dadozarev::RideWrapper* ride);
    void setRiderDistance(double riderDistance);
    void setRiderAltitude(double riderAltitude);
    void setMoving(bool moving);
    void setFullWidth(bool fullWidth);
    void setRaceCompetitors(velorin::dadozarev::RaceCompetitors* raceCompetitors);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateAltitudeRange();
    void updateRiderPosition();
    void updateCompetitorMarkers(const std::vector<model::CompetitorRacePosition>& positions);
    void layoutProfile();
    void layoutRulers();

    SceneGraphProfileItem* m_sceneGraphItem;
    QRectF m_profileRect;
    ProfileRulersItem* m_rulers;
    QPointer<RideWrapper> m_ride;
    // A copy of its own: its lookups never move the cursor of the route's or the
    // silhouette's copy.
    Profile m_profile;
    QPointer<RaceCompetitors> m_raceCompetitors;
    bool m_moving = false;
    double m_riderDistance = 0.0;
    double m_riderAltitude = 0.0;
    Range m_distanceRange;
    Range m_altitudeRange;
    QPointF m_riderPosition;
    CompetitorsOnProfileModel* m_competitorsModel;
};

} // namespace velorin::dadozarev

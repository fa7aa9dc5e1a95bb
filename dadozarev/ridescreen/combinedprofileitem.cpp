/*
 * Maps a ride's profile, the rider and the competitors into item coordinates. A distance range is
 * chosen first, either the whole ride or a window near the rider; the altitude range follows from
 * it, and both go to the silhouette and the rulers. The points of the rider and the competitors
 * are computed from the same two ranges, so these have to be up to date before a point is worked
 * out. A resize changes the band and the points but leaves the ranges alone.
 */
#include "dadozarev/ridescreen/combinedprofileitem.h"

#include "dadozarev/profile/profilepainter.h"
#include "dadozarev/profile/scenegraphprofileitem.h"
#include "model/unitconverter.h"

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

namespace {

// The silhouette's share of the item's height, from the bottom.
constexpr double profileShare = 0.75;
// Metres left below the lowest road, so a route at sea level keeps its 0 m line above the
// floor, and the least height of the altitude range, so a flat stretch fills only the
// lower part of the band instead of being stretched over all of it.
constexpr double altitudeFloorMargin = 1.0;
constexpr double minimumAltitudeSpan = 20.0;

// In metres, shared by all items and written again by each constructor.
float s_windowLength = 1000.0f;
float s_windowLead = 200.0f;

} // namespace

float profileDistanceToX(double distance, const Range& range, double width)
{
    if (!hasPositiveFiniteLength(range) || !std::isfinite(width))
        return 0.0f;
    // The result is not clamped: with a range of 1000 to 2000 m and a width of 500, 1200 m lies at
    // 100 and 900 m at -50, left of the item.
    return float((distance - range.minimum()) / range.length() * width);
}

float profileAltitudeToY(double altitude, const Range& range, double height)
{
    if (!std::isfinite(height))
        return 0.0f;
    if (!hasPositiveFiniteLength(range))
        return float(height);
    // Item y grows downwards, hence the subtraction: with a range of 0 to 100 m and a height of
    // 300, an altitude of 25 m lies at 225.
    return float(height - (altitude - range.minimum()) / range.length() * height);
}

CombinedProfileQuickItem::CombinedProfileQuickItem(QQuickItem* parent)
    : QQuickItem(parent), m_sceneGraphItem(new SceneGraphProfileItem(this)),
      m_rulers(new ProfileRulersItem(profileDistanceToX, profileAltitudeToY, this)),
      m_competitorsModel(new CompetitorsOnProfileModel(this))
{
    const bool imperial = UnitConverter::isImperial();
    // In imperial units the window is half a mile long and starts a tenth of a mile behind the
    // rider, both given in metres.
    s_windowLength = imperial ? 804.672f : 1000.0f;
    s_windowLead = imperial ? 160.9344f : 200.0f;
    // The floor of the silhouette lies far below the band.
    m_sceneGraphItem->setClip(true);
    layoutProfile();
    layoutRulers();
}

float CombinedProfileQuickItem::windowLength()
{
    return s_windowLength;
}

float CombinedProfileQuickItem::windowLead()
{
    return s_windowLead;
}

Range CombinedProfileQuickItem::rideRange() const
{
    if (!m_ride)
        return {};
    // A loop ride covers the route from 0 to its total length, whatever the start and end of its
    // course.
    if (m_ride->loopRide())
        return {0.0, m_ride->rlv().totalDistance()};
    return {m_ride->course().startDistance(), m_ride->course().endDistance()};
}

Range CombinedProfileQuickItem::movingWindow() const
{
    if (!m_ride)
        return {};
    const Range ride = rideRange();
    const bool hasCourse = m_ride->course().type() != model::Course::NoCourse;
    // The zero length makes updateAltitudeRange() clear the altitudes and profileDistanceToX()
    // return 0.
    if (!hasCourse)
        return {0.0, 0.0};
    double start = 0.0;
    // On a ride from 0 to 5000 m in metric units, a rider at 1500 m gets 1300 to 2300 m. At 4900 m
    // the window stops at 4000 to 5000 m, so it stays full to the end while the rider moves on
    // inside it.
    if (m_riderDistance >= 0.0)
        start = std::min(ride.maximum() - s_windowLength, std::max(m_riderDistance - s_windowLead, 0.0));
    // On a ride shorter than the window the line above can give a start before the ride: 600 m
    // gives -400, which is raised to 0 here, and the end is then cut to 600.
    start = std::max(start, ride.minimum());
    return {start, std::min(ride.maximum(), start + s_windowLength)};
}

void CombinedProfileQuickItem::setRide(RideWrapper* ride)
{
    m_ride = ride;
    if (m_ride) {
        m_profile = m_ride->rlv().profile();
        m_distanceRange = rideRange();
    } else {
        m_profile = Profile();
        m_distanceRange = Range();
    }
    m_sceneGraphItem->setProfile(m_profile);
    // Reads m_profile and m_distanceRange, so both must already belong to the new ride.
    updateAltitudeRange();
    m_sceneGraphItem->setDistanceAndAltitudeRange(m_distanceRange, m_altitudeRange);
    m_rulers->setDistanceRange(m_distanceRange);
    m_rulers->setCourseStartDistance(m_distanceRange.minimum());
    m_rulers->setAltitudeRange(m_altitudeRange);
}

void CombinedProfileQuickItem::setRiderDistance(double riderDistance)
{
    m_riderDistance = riderDistance;
    if (m_moving && m_ride) {
        m_distanceRange = movingWindow();
        updateAltitudeRange();
        m_sceneGraphItem->setDistanceAndAltitudeRange(m_distanceRange, m_altitudeRange);
        m_rulers->setDistanceRange(m_distanceRange);
        m_rulers->setAltitudeRange(m_altitudeRange);
    }
    // Needed in the whole-ride view too, where the ranges stand still and only the rider's point
    // moves.
    updateRiderPosition();
}

void CombinedProfileQuickItem::setRiderAltitude(double riderAltitude)
{
    m_riderAltitude = riderAltitude;
    updateRiderPosition();
}

void CombinedProfileQuickItem::setMoving(bool moving)
{
    m_moving = moving;
    m_rulers->setMoving(moving);
    emit movingChanged(moving);
    m_sceneGraphItem->update();
}

void CombinedProfileQuickItem::setFullWidth(bool fullWidth)
{
    m_rulers->setFullWidth(fullWidth);
    emit fullWidthChanged(fullWidth);
}

void CombinedProfileQuickItem::setRaceCompetitors(RaceCompetitors* raceCompetitors)
{
    // Drops the old object's link first; otherwise its updates would keep overwriting the markers,
    // and setting the same object twice would run the slot twice per update.
    if (m_raceCompetitors)
        disconnect(m_raceCompetitors, &RaceCompetitors::currentCompetitorPositionsUpdated, this, nullptr);
    m_raceCompetitors = raceCompetitors;
    if (m_raceCompetitors)
        connect(m_raceCompetitors, &RaceCompetitors::currentCompetitorPositionsUpdated, this,
                &CombinedProfileQuickItem::updateCompetitorMarkers);
    emit raceCompetitorsChanged(raceCompetitors);
    m_sceneGraphItem->update();
}

void CombinedProfileQuickItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Must come before the points are computed, since they are placed with the m_profileRect set
    // here.
    layoutProfile();
    layoutRulers();
    updateRiderPosition();
    if (m_raceCompetitors)
        updateCompetitorMarkers(m_raceCompetitors->currentCompetitorPositions());
}

void CombinedProfileQuickItem::updateAltitudeRange()
{
    // Written as a negation so that a length that is not a number also ends here.
    if (!(m_distanceRange.length() > 0.0)) {
        m_altitudeRange = Range();
        return;
    }
    const Range lowered = m_profile.altitudeRange(m_distanceRange.minimum(), m_distanceRange.maximum())
                              .extendedBelow(altitudeFloorMargin);
    // A road between 10 and 14 m is lowered to 9 to 14 m, a span of 5, and so gets 15 m on top: 9
    // to 29 m. A span already above 20 m is not extended.
    m_altitudeRange = lowered.extendedAbove(std::max(minimumAltitudeSpan - lowered.length(), 0.0));
}

void CombinedProfileQuickItem::updateRiderPosition()
{
    // profileAltitudeToY() counts from the top of the band, so the band's own offset in the item
    // is added.
    m_riderPosition = QPointF(profileDistanceToX(m_riderDistance, m_distanceRange, width()),
                              m_profileRect.top()
                                  + profileAltitudeToY(m_riderAltitude, m_altitudeRange, m_profileRect.height()));
    emit riderPositionChanged(m_riderPosition);
}

void CombinedProfileQuickItem::updateCompetitorMarkers(const std::vector<model::CompetitorRacePosition>& positions)
{
    std::vector<CompetitorOnProfile> markers;
    markers.reserve(positions.size());
    for (const model::CompetitorRacePosition& position : positions) {
        const QPointF point(profileDistanceToX(position.racePosition.distance(), m_distanceRange, width()),
                            m_profileRect.top()
                                + profileAltitudeToY(position.racePosition.altitude(), m_altitudeRange,
                                                     m_profileRect.height()));
        markers.push_back({position.competitor, point});
    }
    m_competitorsModel->setCompetitorPositions(markers);
}

void CombinedProfileQuickItem::layoutProfile()
{
    const double profileHeight = profileShare * height();
    // An item 400 high gets a band 300 high that starts at y = 100.
    m_profileRect = QRectF(0.0, height() - profileHeight, width(), profileHeight);
    m_sceneGraphItem->setPosition(m_profileRect.topLeft());
    m_sceneGraphItem->setSize(m_profileRect.size());
    m_rulers->setProfileHeight(profileHeight);
}

void CombinedProfileQuickItem::layoutRulers()
{
    // The rulers get the size of the whole item here, while the band's height reaches them through
    // layoutProfile().
    m_rulers->setTotalSize(size());
}

} // namespace velorin::dadozarev

#include "moc_combinedprofileitem.cpp"

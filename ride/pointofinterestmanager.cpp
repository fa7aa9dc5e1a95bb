/*
 * Turns a route's points of interest into messages timed by the rider's distance. loadPoi fills
 * m_points, at once for a local route and after the reply for a service route, whose list first
 * passes through preparedPoints to gain climb summaries and notes. setDistance is then fed the
 * distance on track and emits showPoiMessage when the point just behind the rider changes. The
 * last distance looked at and the current point are kept between calls, so a point is announced
 * once while it stays current.
 */
#include "ride/pointofinterestmanager.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"
#include "services/cataloguereplies.h"
#include "services/velorinapiclient.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velorin::ride {

namespace {

using model::PointOfInterest;

// Points at equal distance keep their order, so a service point stays ahead of a climb note
// appended later for the same place.
void sortByDistance(std::vector<PointOfInterest>& points)
{
    std::stable_sort(points.begin(), points.end(),
        [](const PointOfInterest& a, const PointOfInterest& b) { return a.distance() < b.distance(); });
}

double largeUnitMetres()
{
    return UnitConverter::toMetres(1.0, UnitConverter::distanceUnit());
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

PointOfInterestManager::PointOfInterestManager(const RealLifeVideo& rlv, QObject* parent)
    : QObject(parent)
    , m_route(rlv)
{ }

void PointOfInterestManager::loadPoi(network::VelorinApiClient& apiClient)
{
    if (!m_route.isWebRide()) {
        // The list is ready on return, and pointsOfInterestLoaded is not emitted on this path.
        m_points = m_route.pointsOfInterest();
        return;
    }
    network::PoiReply* reply = apiClient.requestPoisForRide(m_route);
    // Owned here, so a ride that ends before the answer takes the request with it.
    reply->setParent(this);
    connect(reply, &network::NetworkReply::finished, this, [this, reply]() {
        reply->deleteLater();
        if (reply->hasFailed())
            qCWarning(lcRide) << "Points of interest could not be loaded; riding without them";
        m_points = preparedPoints(reply->pointsOfInterest());
        emit pointsOfInterestLoaded();
    });
}

std::vector<PointOfInterest> PointOfInterestManager::preparedPoints(std::vector<PointOfInterest> points) const
{
    sortByDistance(points);
    for (const PointOfInterest& point : points)
        qCDebug(lcRide) << "POI" << point.distance() << point.title() << point.text();

    // Notes gather in a list of their own: inserting into points inside the loop would invalidate
    // bottom, top and searchFrom.
    std::vector<PointOfInterest> notes;
    const auto isType = [](int type) { return [type](const PointOfInterest& p) { return p.type() == type; }; };
    auto searchFrom = points.begin();
    for (;;) {
        const auto bottom = std::find_if(searchFrom, points.end(), isType(PointOfInterest::ClimbBottom));
        if (bottom == points.end())
            break;
        // A second bottom before this top is passed over. A bottom with no top after it ends the
        // search, as no later climb could be complete either.
        const auto top = std::find_if(bottom + 1, points.end(), isType(PointOfInterest::ClimbTop));
        if (top == points.end())
            break;
        addClimbNotes(*bottom, *top, notes);
        // A top that is not beyond its bottom has no length to average a grade over.
        if (top->distance() > bottom->distance())
            *bottom = bottom->withText(climbSummary(*bottom, *top));
        searchFrom = top + 1;
    }
    points.insert(points.end(), notes.begin(), notes.end());
    sortByDistance(points);
    return points;
}

void PointOfInterestManager::addClimbNotes(
    const PointOfInterest& bottom, const PointOfInterest& top, std::vector<PointOfInterest>& notes) const
{
    const double step = largeUnitMetres();
    // Only the notes a rider can pass, from the route's start to its end: a marker far off
    // the route (a fault in the service's data) would otherwise ask for notes without end.
    const double lowest = std::max(bottom.distance(), -windowMetres);
    // With 1000 m steps, a top at 12500 m on a 10000 m route gives floor(2.5) + 1 = 3, so the
    // first note lies at 9500 m. A top on the route gives 1 or less, which the loop raises to 1.
    // The upper limit leaves n room to count up.
    const std::optional<int> firstOnRoute
        = util::wholeNumber<int>(std::floor((top.distance() - m_route.totalDistance()) / step) + 1.0,
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max() / 2);
    if (!firstOnRoute) {
        qCWarning(lcRide) << "Climb" << bottom.title() << "ends far beyond the route; no notes on its way up";
        return;
    }
    const QString distanceUnit = QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit).toLower();
    const QString altitudeUnit = QuantityPrinter::altitudeUnitString().toLower();
    for (int n = std::max(1, *firstOnRoute);; ++n) {
        const double d = top.distance() - n * step;
        // With the top at 5000 m and the bottom at 2000 m, notes fall at 4000 and 3000 m; the foot
        // itself is left to the summary. The negated test also ends the loop when a distance is
        // NaN.
        if (!(d > lowest))
            break;
        const double grade = (m_route.altitudeAt(d + step) - m_route.altitudeAt(d)) / step * 100.0;
        const QString text = tr("%1%2 to go, %3%4 to climb, next %5 %6%")
                                 .arg(QString::number(n), distanceUnit,
                                     QuantityPrinter::altitudeValueString(elevationGainMetres(d, top.distance())),
                                     altitudeUnit, distanceUnit, oneDecimal(grade));
        notes.emplace_back(PointOfInterest::Climb, d, bottom.title(), text, climbNoteSeconds);
    }
}

// Needs the top beyond the bottom, since the length is a divisor. The grade comes from the two end
// altitudes alone: from 100 m up to 400 m over 5000 m it is 6.0%, whatever dips lie between.
QString PointOfInterestManager::climbSummary(const PointOfInterest& bottom, const PointOfInterest& top) const
{
    const double length = top.distance() - bottom.distance();
    const double grade = (m_route.altitudeAt(top.distance()) - m_route.altitudeAt(bottom.distance())) / length * 100.0;
    return tr("%1%2 to go, %3%4 to climb, average grade %6%")
        .arg(QuantityPrinter::distanceValueString(length, QuantityPrinter::LargeUnit, 5),
            QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit).toLower(),
            QuantityPrinter::altitudeValueString(elevationGainMetres(bottom.distance(), top.distance())),
            QuantityPrinter::altitudeUnitString().toLower(), oneDecimal(grade));
}

int PointOfInterestManager::elevationGainMetres(double from, double to) const
{
    // The cast drops the fraction: 149.9 m is told as 149.
    return int(m_route.profile().elevationGainBetween(from, to));
}

void PointOfInterestManager::setDistance(double distanceOnTrack)
{
    // A new lap starts again near the route's start: every point is ahead once more.
    if (distanceOnTrack < m_lastDistance - m_route.totalDistance() / 2.0) {
        // On a 10000 m route, going from 9990 m to 5 m is a new lap, as 5 < 4990. A smaller step
        // back resets nothing, and points wait until the rider is past the old distance again.
        m_lastDistance = 0.0;
        m_currentPoint = {};
    }
    if (!(distanceOnTrack > m_lastDistance + minimumStepMetres))
        return;

    PointOfInterest found;
    // Searching from the back picks the last listed point in the window: at 1030 m, with points at
    // 990 and 1010 m, the one at 1010 m is found.
    const auto inWindow = std::find_if(m_points.rbegin(), m_points.rend(), [distanceOnTrack](const PointOfInterest& p) {
        return p.distance() > distanceOnTrack - windowMetres && p.distance() < distanceOnTrack;
    });
    if (inWindow != m_points.rend())
        found = *inWindow;
    // An empty result also becomes the current point, silently, once the window has been left.
    if (found != m_currentPoint) {
        m_currentPoint = found;
        if (!found.isEmpty())
            emit showPoiMessage(found);
    }
    m_lastDistance = distanceOnTrack;
}

} // namespace velorin::ride

#include "moc_pointofinterestmanager.cpp"

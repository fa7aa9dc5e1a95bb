/*
 * Turns the climb just ahead of the rider into a whole lever level, using a profile copied when
 * the ride is set and a distance fed in separately, and signals only when that level changes.
 */
#include "dadozarev/overlays/wattbikeindicator.h"

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

namespace {

constexpr double lookAheadMetres = 100.0;
constexpr double lowestLevel = 1.0;
constexpr double highestLevel = 10.0;

} // namespace

WattBikeIndicator::WattBikeIndicator(QObject* parent)
    : QObject(parent)
{
}

void WattBikeIndicator::setRide(RideWrapper* ride)
{
    m_ride = ride;
    m_profile = ride ? ride->rlv().profile() : Profile();
}

void WattBikeIndicator::setRiderDistance(double distance)
{
    m_riderDistance = distance;
}

void WattBikeIndicator::updateValue()
{
    if (m_profile.entries().isEmpty())
        return;
    // Metres gained over the next 100 m are the grade in percent.
    const double gain = m_profile.altitudeAt(m_riderDistance + lookAheadMetres) - m_profile.altitudeAt(m_riderDistance);
    // A gain of 3.6 m gives 4; a descent is clamped to 1 and a gain of 14 m to 10 before rounding.
    const int level = int(std::lround(std::clamp(gain, lowestLevel, highestLevel)));
    if (level == m_value)
        return;
    m_value = level;
    emit valueChanged(level);
}

} // namespace velorin::dadozarev

#include "moc_wattbikeindicator.cpp"

/*
 * Makes the UI pages' classes and hands most of them out as the ride view's base types. The
 * factory keeps only a reference to the clock, so the clock must outlive it and the controls made
 * with it.
 */
#include "dadozarev/ridescreen/rideviewbackendfactory.h"

#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/userwrapper.h"

namespace velorin::dadozarev {

RideViewBackendFactory::RideViewBackendFactory(const util::time::Clock& clock)
    : m_clock(clock)
{
}

std::unique_ptr<ride::RideViewControl> RideViewBackendFactory::createControl(VelorinSettings& settings) const
{
    // No QObject parent, so the unique_ptr is the only owner.
    return std::make_unique<RideGuiControl>(settings, nullptr, m_clock);
}

std::unique_ptr<ride::RideViewRoute> RideViewBackendFactory::createRoute() const
{
    return std::make_unique<RideWrapper>();
}

std::unique_ptr<ride::RideViewRace> RideViewBackendFactory::createRace() const
{
    return std::make_unique<RaceCompetitors>();
}

QObject* RideViewBackendFactory::createUser(const services::FullUserProfile* profile, QObject* parent) const
{
    // A null profile is allowed and is never dereferenced.
    return profile ? new UserWrapper(*profile, parent) : new UserWrapper(parent);
}

} // namespace velorin::dadozarev

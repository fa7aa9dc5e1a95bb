#pragma once

#include "core/clock.h"
#include "ride/rideviewbackends.h"

namespace velorin::dadozarev {

// The ride view's backends as the program uses them: the UI pages' own classes. The ride
// screen's controller times its banners on the clock the factory is given, the program's own.
class RideViewBackendFactory : public ride::RideViewBackends {
public:
    explicit RideViewBackendFactory(const util::time::Clock& clock = util::time::currentClock());

    std::unique_ptr<ride::RideViewControl> createControl(VelorinSettings& settings) const override;
    std::unique_ptr<ride::RideViewRoute> createRoute() const override;
    std::unique_ptr<ride::RideViewRace> createRace() const override;
    QObject* createUser(const services::FullUserProfile* profile, QObject* parent) const override;

private:
    const util::time::Clock& m_clock;
};

} // namespace velorin::dadozarev

#pragma once

#include "ride/rideviewbackends.h"

namespace velorin::dadozarev {

// The ride view's backends as the program uses them: the UI pages' own classes.
class RideViewBackendFactory : public ride::RideViewBackends {
public:
    std::unique_ptr<ride::RideViewControl> createControl(VelorinSettings& settings) const override;
    std::unique_ptr<ride::RideViewRoute> createRoute() const override;
    std::unique_ptr<ride::RideViewRace> createRace() const override;
    QObject* createUser(const services::FullUserProfile* profile, QObject* parent) const override;
};

} // namespace velorin::dadozarev

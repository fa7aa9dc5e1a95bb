#pragma once

#include "core/usersimulationsettings.h"

namespace velorin::services {
class VelorinAccountHandler;
}

namespace velorin::dadozarev {

// The simulation values of the rider the account handler holds now (the defaults while
// nobody is known), read afresh on every call.
config::UserSimulationSettings riderSimulationSettings(const services::VelorinAccountHandler& accountHandler);

// Stores changed simulation values in the rider's saved profile, so they last beyond this
// run, and makes them the current profile's. Every other part of the profile stays.
void storeRiderSimulationSettings(services::VelorinAccountHandler& accountHandler,
                                  const config::UserSimulationSettings& settings);

// Doubles the rider typed count as equal when they differ only by rounding.
bool sameRiderValue(double a, double b);

} // namespace velorin::dadozarev

/*
 * Reads and writes the simulation values through the account handler's saved rider profile,
 * keeping no copy here.
 */
#include "dadozarev/common/ridersimulationsettings.h"

#include "services/velorinaccounthandler.h"

#include <QtGlobal>

namespace velorin::dadozarev {

config::UserSimulationSettings riderSimulationSettings(const services::VelorinAccountHandler& accountHandler)
{
    return accountHandler.userProfile().savedUserProfile().userSimulationSettings();
}

void storeRiderSimulationSettings(services::VelorinAccountHandler& accountHandler,
                                  const config::UserSimulationSettings& settings)
{
    accountHandler.replaceSavedUserProfile(
        accountHandler.userProfile().savedUserProfile().withUserSimulationSettings(settings));
}

bool sameRiderValue(double a, double b)
{
    // The tolerance is relative, about one part in 10^12: 75.0 equals 75.0000000000001 but not
    // 75.001.
    return qFuzzyCompare(a, b);
}

} // namespace velorin::dadozarev

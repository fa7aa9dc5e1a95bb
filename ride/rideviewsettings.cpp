/*
 * Copies the view choices from the scene's control into the settings: the view, profile and map
 * modes only if restoring is on, the map size whenever it differs.
 */
#include "ride/rideviewsettings.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "ride/rideviewbackends.h"

namespace velorin::ride {

void saveRideViewSettings(VelorinSettings& settings, const RideViewControl& control)
{
    if (settings.restoreRideView()) {
        qCDebug(lcQml) << "will save ride view settings";
        settings.setMainViewMode(control.mainViewMode());
        // One current mode, two stored ones: the mode kept for the other kind of ride stays
        // untouched.
        if (control.isWorkoutActive())
            settings.setProfileModeWorkout(control.currentProfileMode());
        else
            settings.setProfileMode(control.currentProfileMode());
        settings.setMapMode(control.mapMode());
    } else {
        qCDebug(lcQml) << "do not save ride view settings";
    }
    if (settings.rideMapSize() != control.mapSize())
        settings.setRideMapSize(control.mapSize());
}

} // namespace velorin::ride

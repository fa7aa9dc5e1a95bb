#pragma once

class VelorinSettings;

namespace velorin::ride {

class RideViewControl;

// Keeps the rider's view choices of the ride that ends for the next ride, when the rider
// wants the view restored. The map size is kept either way.
void saveRideViewSettings(VelorinSettings& settings, const RideViewControl& control);

} // namespace velorin::ride

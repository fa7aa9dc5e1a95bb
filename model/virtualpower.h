#pragma once

#include "core/sensortables.h"

#include <functional>

namespace velorin::model {

// Watts from wheel speed on a classic trainer: the first argument is the speed in m/s,
// the second is accepted for the caller's convenience and not used. The function
// carries its own copy of the trainer's curve, so it stays valid whatever the caller's
// configuration does later. A trainer without a curve gives 1 W at every speed: a
// rider who picked an unknown model still sees that power is being computed.
std::function<double(double, double)> virtualPowerFunctionForTrainer(VirtualPowerTrainer trainer);

} // namespace velorin::model

/*
 * Looks up a trainer's power curve, falling back to a constant one, and wraps a copy of it in a
 * function that turns speed into power.
 */
#include "model/virtualpower.h"

namespace velorin::model {

namespace {

// Metres per second, power 1 W whatever the speed.
TrainerPowerCurve fallbackCurve()
{
    return TrainerPowerCurve{0, {1.0}};
}

} // namespace

std::function<double(double, double)> virtualPowerFunctionForTrainer(VirtualPowerTrainer trainer)
{
    const auto& curves = trainerPowerCurves();
    const auto found = curves.find(trainer);
    const TrainerPowerCurve curve = found == curves.end() ? fallbackCurve() : found->second;
    return [curve](double metresPerSecond, double) { return curve.powerAt(metresPerSecond); };
}

} // namespace velorin::model

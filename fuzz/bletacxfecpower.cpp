// The FE-C trainer over Bluetooth reads power and cadence from its Cycling Power
// Measurement notifications, bounded to what a rider can make.
#include "fuzz/blenotifications.h"
#include "sensors/ble/bletacxfecsensor.h"

using namespace velorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Trainer = ble::BleTacxFecSensor;
    fuzz::FedDevice<Trainer> fed;
    Trainer& trainer = fed.device;
    QObject::connect(&trainer, &Trainer::instantaneousPowerUpdated,
        [](int watts) { fuzz::require(watts >= 0 && watts <= Trainer::powerBoundWatts); });
    QObject::connect(&trainer, &Trainer::cadenceRpmUpdated,
        [](int rpm) { fuzz::require(rpm >= 0 && rpm <= Trainer::cadenceBoundRpm); });

    fed.feed(data, size, [&trainer](const QByteArray& payload) { trainer.parseCyclingPowerMeasurement(payload); });
    return 0;
}

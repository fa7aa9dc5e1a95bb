// Indoor Bike Data notifications arrive from any fitness-machine trainer in range.
#include "fuzz/blenotifications.h"
#include "sensors/ble/blefitnessmachinesensor.h"
#include "sensors/ble/measurements.h"

using namespace velorin;

// Runs one trainer through the input's notifications, with range checks on its signals connected
// before the first payload. Each payload is parsed alone and then given to the trainer, whose
// state carries over to the next one. Unlike the shared sensor feed, this one also hands empty
// payloads to the device.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Trainer = ble::BleFitnessMachineSensor;
    fuzz::FedDevice<Trainer> fed;
    Trainer& trainer = fed.device;
    // The raw speed is 16 bits in hundredths of km/h, hence 655.35.
    QObject::connect(&trainer, &Trainer::speedKmhUpdated, [](double kmh) { fuzz::require(kmh >= 0 && kmh <= 655.35); });
    // Cadence comes in half revolutions: 65535 is 32767.5 rpm, which may round up to 32768.
    QObject::connect(&trainer, &Trainer::cadenceRpmUpdated, [](int rpm) { fuzz::require(rpm >= 0 && rpm <= 32768); });
    QObject::connect(
        &trainer, &Trainer::totalDistanceMetresUpdated, [](unsigned metres) { fuzz::require(metres <= 0xffffff); });
    QObject::connect(&trainer, &Trainer::instantaneousPowerUpdated,
        [](int watts) { fuzz::require(watts >= -32768 && watts <= 32767); });
    QObject::connect(&trainer, &Trainer::heartRateBpmUpdated, [](int bpm) { fuzz::require(bpm >= 0 && bpm <= 255); });
    QObject::connect(
        &trainer, &Trainer::elapsedTimeUpdated, [](int seconds) { fuzz::require(seconds >= 0 && seconds <= 65535); });

    fed.feed(data, size, [&trainer](const QByteArray& payload) {
        const ble::IndoorBikeData parsed = ble::parseIndoorBikeData(payload);
        // A value too short for its flags holds no field.
        if (payload.size() < 2)
            fuzz::require(parsed == ble::IndoorBikeData());
        trainer.parseIndoorBikeData(payload);
    });
    return 0;
}

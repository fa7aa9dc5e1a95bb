// Power meters in range: power-only, torque and CTF pages and calibration messages
// with any counters, from any sender, with any gap.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antpowermessagehandler.h"

using velorin::ant::AntPowerMessageHandler;
using velorin::ant::AntSensorType;
using velorin::fuzz::check;

// Feeds one power handler the pages and outcomes cut from the input and aborts when a signalled
// power, cadence or pedal balance breaks its rule. An input shorter than the two channel ids
// builds no handler and checks nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velorin::fuzz::runPageSequence<AntPowerMessageHandler>(data, size, [](AntPowerMessageHandler& handler) {
        // Power and cadence may be reported under the handler's own type or as plain Power.
        const auto typeMatches = [&handler](AntSensorType type) {
            return type == handler.deviceType() || type == AntSensorType::Power;
        };
        QObject::connect(&handler, &AntPowerMessageHandler::powerReceived, &handler,
                         [&handler, typeMatches](int deviceNumber, AntSensorType type, int watts) {
                             check(deviceNumber == handler.deviceNumber() && typeMatches(type));
                             check(watts >= 0);
                         });
        QObject::connect(&handler, &AntPowerMessageHandler::cadenceReceived, &handler,
                         [&handler, typeMatches](int deviceNumber, AntSensorType type, int cadence) {
                             check(deviceNumber == handler.deviceNumber() && typeMatches(type));
                             check(cadence >= 0);
                         });
        QObject::connect(&handler, &AntPowerMessageHandler::pedalBalanceReceived, &handler,
                         [&handler](int deviceNumber, AntSensorType type, int leftPercent) {
                             // Stricter than the two above: the balance must carry the handler's
                             // own type.
                             check(deviceNumber == handler.deviceNumber() && type == handler.deviceType());
                             // Both ends pass, so 0 and 100 are valid and 101 aborts.
                             check(leftPercent >= 0 && leftPercent <= 100);
                         });
    });
    return 0;
}

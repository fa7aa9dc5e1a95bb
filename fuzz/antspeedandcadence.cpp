// Speed, cadence and combined sensors in range: any page, any sender (a combined
// sensor's id or a single one's), any gap.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antspeedandcadencemessagehandler.h"

using velorin::ant::AntSensorType;
using velorin::ant::AntSpeedAndCadenceMessageHandler;
using velorin::fuzz::check;

// Runs one speed and cadence handler over the input's pages and aborts on a reading with the wrong
// device, type or range. Each signal is tied to one fixed type, whatever kind of sensor the
// channel id names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velorin::fuzz::runPageSequence<AntSpeedAndCadenceMessageHandler>(
        data, size, [](AntSpeedAndCadenceMessageHandler& handler) {
            QObject::connect(&handler, &AntSpeedAndCadenceMessageHandler::cadenceReceived, &handler,
                             [&handler](int deviceNumber, AntSensorType type, int cadence) {
                                 // The type is compared with Cadence itself, not with the
                                 // handler's device type, so a combined type here would abort.
                                 check(deviceNumber == handler.deviceNumber() && type == AntSensorType::Cadence);
                                 check(cadence >= 0 && cadence < 256);
                             });
            QObject::connect(&handler, &AntSpeedAndCadenceMessageHandler::wheelSpeedReceived, &handler,
                             [&handler](int deviceNumber, AntSensorType type, int wheelRpm) {
                                 check(deviceNumber == handler.deviceNumber() && type == AntSensorType::Speed);
                                 // Only the sign is checked: a huge jump in revolutions may pass,
                                 // a negative result may not.
                                 check(wheelRpm >= 0);
                             });
        });
    return 0;
}

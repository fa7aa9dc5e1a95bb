// Heart-rate monitors in range: any page, any sender, any gap.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antheartratemessagehandler.h"

using velorin::ant::AntHeartRateMessageHandler;
using velorin::ant::AntSensorType;
using velorin::fuzz::check;

// Drives one heart-rate handler through the page sequence cut from the input and aborts on a
// reading out of range. The slots are connected in the watch callback, which runs after the
// handler is built and before its first page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velorin::fuzz::runPageSequence<AntHeartRateMessageHandler>(data, size, [](AntHeartRateMessageHandler& handler) {
        QObject::connect(&handler, &AntHeartRateMessageHandler::heartRateReceived, &handler,
                         [&handler](int deviceNumber, AntSensorType type, int heartRate) {
                             // Pages under the second channel id are fed too, yet a reading must
                             // carry the handler's own device number.
                             check(deviceNumber == handler.deviceNumber() && type == AntSensorType::HeartRate);
                             check(heartRate >= 0 && heartRate <= 255);
                         });
        QObject::connect(&handler, &AntHeartRateMessageHandler::rrIntervalReceived, &handler,
                         [&handler](int deviceNumber, AntSensorType type, int rrMs) {
                             check(deviceNumber == handler.deviceNumber() && type == AntSensorType::HeartRate);
                             // 0 ms aborts, and so does 65535.
                             check(rrMs >= 1 && rrMs <= 65534);
                         });
    });
    return 0;
}

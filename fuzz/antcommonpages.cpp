// The common pages every ANT+ device may send (manufacturer and product information,
// the legacy manufacturer page) and the outcomes of the data-page requests, through
// the handler base that all profiles share.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antcommonpages.h"

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntMessageHandler;
using velorin::fuzz::check;

namespace {

// Takes every page as a common page, and a page that is none as a legacy background
// page; asks for the page named in byte 7, which goes out once.
class CommonPageHandler : public AntMessageHandler {
public:
    using AntMessageHandler::AntMessageHandler;
    using AntMessageHandler::handleBroadcastMessage;

    void handleBroadcastMessage(const AntBroadcastMessage& message, velorin::util::time::TimestampType) override
    {
        requestDataPage(message.byteAt(7));
        const bool common = handleCommonPage(message);
        check(common == (message.pageNumber() == 80 || message.pageNumber() == 81));
        if (!common)
            handleBackgroundPage(message);
    }
};

void checkPureFunctions(const AntBroadcastMessage& message)
{
    const auto information = velorin::ant::decodeManufacturerInformation(message);
    check(information.hardwareRevision == message.byteAt(3));
    check(information.manufacturerId == (message.byteAt(4) | (message.byteAt(5) << 8)));
    check(information.modelNumber == (message.byteAt(6) | (message.byteAt(7) << 8)));
    const QByteArray request = velorin::ant::buildDataPageRequest(message.pageNumber());
    check(request.size() == 8 && std::uint8_t(request[0]) == 70 && std::uint8_t(request[6]) == message.pageNumber()
          && request[7] == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velorin::fuzz::runPageSequence<CommonPageHandler>(data, size, [](CommonPageHandler&) {});
    for (std::size_t offset = 0; offset + 8 <= size; offset += 8) {
        AntBroadcastMessage::Payload payload{};
        std::copy(data + offset, data + offset + 8, payload.begin());
        checkPureFunctions(AntBroadcastMessage(velorin::ant::ChannelId(1, 11, 1), payload));
    }
    return 0;
}

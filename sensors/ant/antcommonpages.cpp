/*
 * Builds the request for a common data page and reads the maker's fields out of a received one.
 */
#include "sensors/ant/antcommonpages.h"

namespace velorin::ant {

QByteArray buildDataPageRequest(std::uint8_t pageNumber)
{
    constexpr char none = char(0xff);
    // A request for page 80 becomes, in hexadecimal, 46 FF FF FF FF 03 50 01.
    const char page[AntBroadcastMessage::payloadSize]{char(dataPageRequestPage), none, none, none, none,
                                                      char(requestedBroadcastCount), char(pageNumber),
                                                      char(requestDataPageCommand)};
    return QByteArray(page, sizeof page);
}

ManufacturerInformation decodeManufacturerInformation(const AntBroadcastMessage& message)
{
    return {message.byteAt(3), message.ushortAt(4), message.ushortAt(6)};
}

} // namespace velorin::ant

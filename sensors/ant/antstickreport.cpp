#include "sensors/ant/antstickreport.h"

#include "sensors/antmessages.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"

namespace velorin::ant::protocol {

namespace {

using Kind = StickReport::Kind;

// Made in the caller's result itself: a report built aside and copied in costs more than
// the rest of reading a message (its bytes stored piecewise, then read back whole).
std::optional<StickReport> reportOf(Kind kind, std::uint8_t channel, std::uint8_t code, const MessageBytes& bytes)
{
    std::optional<StickReport> report(std::in_place);
    report->kind = kind;
    report->channelNumber = channel;
    report->code = code;
    report->buffer = bytes;
    return report;
}

// Channel number and page.
constexpr qsizetype dataSize = 1 + AntBroadcastMessage::payloadSize;
// Channel number, page, flag byte, channel id.
constexpr qsizetype flaggedDataSize = dataSize + 1 + ChannelId::byteSize;
// Channel number, channel id, page.
constexpr qsizetype olderExtendedDataSize = 1 + ChannelId::byteSize + AntBroadcastMessage::payloadSize;

std::optional<StickReport> channelResponseOf(const MessageBytes& content)
{
    // Channel number, the id answered (or the event marker), the code.
    if (content.size() < 3)
        return std::nullopt;
    const auto channel = content[0];
    if (content[1] == channelEventId)
        return reportOf(Kind::ChannelEvent, channel, content[2], content);
    return reportOf(Kind::Response, channel, channelResponseMessage, content);
}

std::optional<StickReport> dataOf(std::uint8_t messageId, const MessageBytes& content)
{
    if (content.size() < dataSize)
        return std::nullopt;
    const auto channel = content[0];
    const bool flagged = content.size() >= flaggedDataSize && (content[dataSize] & channelIdFlag) != 0;
    if (messageId == broadcastDataMessage && flagged)
        return reportOf(Kind::ChannelEvent, channel, extendedBroadcastData, content);
    // Acknowledged and burst data, and broadcasts without the sender: nothing here
    // listens to them, the wrapper notes them as other events.
    return reportOf(Kind::ChannelEvent, channel, messageId, content);
}

// Some sticks send the sender's id in front of the page; the wrapper reads the
// flagged layout, so the bytes are put in that order.
std::optional<StickReport> olderExtendedBroadcastOf(const MessageBytes& content)
{
    if (content.size() < olderExtendedDataSize)
        return std::nullopt;
    MessageBytes buffer;
    buffer.append(char(content[0]));
    buffer.append(content.view().sliced(1 + ChannelId::byteSize, AntBroadcastMessage::payloadSize));
    buffer.append(char(channelIdFlag));
    buffer.append(content.view().sliced(1, ChannelId::byteSize));
    return reportOf(Kind::ChannelEvent, content[0], extendedBroadcastData, buffer);
}

} // namespace

std::optional<StickReport> stickReportOf(const SerialFrame& frame)
{
    switch (frame.messageId) {
    case channelResponseMessage:
        return channelResponseOf(frame.content);
    case broadcastDataMessage:
    case acknowledgedDataMessage:
    case burstDataMessage:
        return dataOf(frame.messageId, frame.content);
    case extendedBroadcastDataMessage:
        return olderExtendedBroadcastOf(frame.content);
    case capabilitiesMessage:
        return reportOf(Kind::Capabilities, 0, capabilitiesMessage, frame.content);
    case startupMessage:
        // Carries the reason for the start, no channel: it is reported as channel 0.
        return reportOf(Kind::Response, 0, startupMessage, frame.content);
    default: {
        return reportOf(Kind::Response, frame.content[0], frame.messageId, frame.content);
    }
    }
}

} // namespace velorin::ant::protocol

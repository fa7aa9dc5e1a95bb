#pragma once

// Feeds a profile handler what any ANT+ device in range could send it: a sequence of
// 8-byte pages with gaps of time between them, some under another channel id, and
// the outcomes of acknowledged pages. A value the handler signals that no device
// could mean stops the fuzzer.
//
// Input: the handler's channel id (4 bytes), a second channel id (4 bytes), then
// records of one control byte and 8 page bytes. Control bits 0-5: time since the
// record before in half seconds; bit 6: the second channel id (for a broadcast) or
// a failure (for an outcome); bit 7: the page is an acknowledged page's outcome
// rather than a broadcast.
#include "sensors/ant/antmessagehandler.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace velorin::fuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline ant::ChannelId channelIdAt(const std::uint8_t* data)
{
    return ant::ChannelId::fromBytes(QByteArrayView(data, ant::ChannelId::byteSize));
}

// What every handler promises: requests are 8-byte data-page requests for its own
// channel, at most three in its life, and the product information comes once.
inline void watchBase(ant::AntMessageHandler& handler)
{
    QObject::connect(&handler, &ant::AntMessageHandler::sendAcknowledgedMessage, &handler,
                     [&handler, requests = 0](ant::ChannelId channelId, const QByteArray& bytes) mutable {
                         check(channelId == handler.channelId());
                         check(bytes.size() == ant::AntBroadcastMessage::payloadSize && bytes.front() == 70);
                         check(++requests <= ant::AntMessageHandler::maximumDataPageRequests);
                     });
    QObject::connect(&handler, &ant::AntMessageHandler::productInformationReceived, &handler,
                     [&handler, received = 0](ant::ChannelId channelId, const ant::ProductInformation& information) mutable {
                         check(channelId == handler.channelId());
                         check(information.isValid() && ++received == 1);
                     });
}

template<typename Handler>
void feedPageSequence(Handler& handler, const ant::ChannelId& otherChannelId, const std::uint8_t* data, std::size_t size)
{
    using namespace std::chrono_literals;
    constexpr std::size_t recordSize = 1 + ant::AntBroadcastMessage::payloadSize;
    util::time::TimestampType receiveTime = util::time::timestampFromTicks(17'670'000'000'000'000);
    for (; size >= recordSize; data += recordSize, size -= recordSize) {
        const std::uint8_t control = data[0];
        receiveTime += (control & 0x3f) * 500ms;
        const bool second = (control & 0x40) != 0;
        ant::AntBroadcastMessage::Payload payload{};
        std::copy(data + 1, data + recordSize, payload.begin());
        if ((control & 0x80) != 0) {
            // The outcome of a page this handler may or may not have asked to send;
            // a short page has fewer bytes (the page number of an empty one is 0).
            const QByteArray bytes(reinterpret_cast<const char*>(payload.data()), payload[7] % 9);
            const ant::ExtendedAcknowledgedMessage message(handler.channelId(), bytes);
            if (second)
                handler.onAcknowledgedMessageFailed(message);
            else
                handler.onAcknowledgedMessageTransmitted(message);
            continue;
        }
        handler.handleBroadcastMessage(ant::AntBroadcastMessage(second ? otherChannelId : handler.channelId(), payload),
                                       receiveTime);
    }
}

// The fuzz input split into the two channel ids and the records; nothing for an
// input too short to name the handler's channel.
template<typename Handler, typename Watch>
void runPageSequence(const std::uint8_t* data, std::size_t size, Watch watch)
{
    constexpr std::size_t header = 2 * ant::ChannelId::byteSize;
    if (size < header)
        return;
    Handler handler(channelIdAt(data));
    watchBase(handler);
    watch(handler);
    feedPageSequence(handler, channelIdAt(data + ant::ChannelId::byteSize), data + header, size - header);
}

} // namespace velorin::fuzz

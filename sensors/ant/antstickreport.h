#pragma once

#include "sensors/ant/antframedecoder.h"

#include <cstdint>
#include <optional>

namespace velorin::ant::protocol {

// What one message from the stick becomes for the library's callbacks: a response
// (to the response callback, with the message id as its code) or a channel event
// (to the channel's event callback, with the event code), and the buffer content,
// channel number first. The driver keeps the answers to its own liveness request.
struct StickReport {
    enum class Kind { Response, ChannelEvent, Capabilities };

    Kind kind = Kind::Response;
    std::uint8_t channelNumber = 0;
    std::uint8_t code = 0;
    MessageBytes buffer;

    friend bool operator==(const StickReport&, const StickReport&) = default;
};

// None for a message too short for its kind.
std::optional<StickReport> stickReportOf(const SerialFrame& frame);

} // namespace velorin::ant::protocol

#pragma once

#include "core/clock.h"

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

// The live server's frames as the link reads them, apart from the socket, so that
// every rule about outside input is one function of the text.
namespace velorin::network {

struct LiveFrame {
    enum class Kind {
        NotAnObject,        // not JSON, or JSON but no object: ignored without a word
        TimeResponse,       // the answer to a time request
        Live,               // a "live" message with a payload for the session manager
        LiveWithoutPayload, // a "live" message whose payload is missing, no object or {}
        Other,              // any other or no "type"
    };

    Kind kind = Kind::NotAnObject;
    QJsonObject message;
    QJsonObject payload; // of a Live frame only
};

LiveFrame readLiveFrame(const QString& text);

// {"type": "time-request", "requestTimestamp": now as UTC ISO 8601 with milliseconds}.
QJsonObject timeRequest(util::time::TimestampType now);

// Server clock minus local clock from a time response received at receivedAt: the
// server's stamp against the local midpoint between the echoed request time and the
// receipt. Nothing when either stamp is missing or is no ISO 8601 date-time.
std::optional<std::chrono::milliseconds> serverTimeOffset(const QJsonObject& timeResponse,
                                                          util::time::TimestampType receivedAt);

} // namespace velorin::network

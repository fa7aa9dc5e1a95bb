/*
 * Sorts incoming text frames by kind, builds the time request and works out the server's clock
 * offset from the answer. The functions keep no state, so the caller must note when a time
 * response arrived and pass that in.
 */
#include "services/liveframe.h"

#include "core/timeformat.h"

#include <QDateTime>
#include <QJsonDocument>

namespace velorin::network {

namespace {

// Checks the text with QDateTime before converting it, so that a missing or malformed stamp
// becomes nullopt and not a wrong time.
std::optional<util::time::TimestampType> stamp(const QJsonObject& object, const char* key)
{
    const QString text = object.value(QLatin1String(key)).toString();
    if (text.isEmpty() || !QDateTime::fromString(text, Qt::ISODateWithMs).isValid())
        return std::nullopt;
    return util::time::isoDateTimeStringToTicks(text);
}

} // namespace

LiveFrame readLiveFrame(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return {};
    LiveFrame frame;
    frame.message = document.object();
    const QString type = frame.message.value(QLatin1String("type")).toString();
    if (type == QLatin1String("time-response")) {
        frame.kind = LiveFrame::Kind::TimeResponse;
    } else if (type == QLatin1String("live")) {
        frame.payload = frame.message.value(QLatin1String("payload")).toObject();
        // An empty object stands for a payload that is missing, of another type or {}, so one test
        // covers all three.
        frame.kind = frame.payload.isEmpty() ? LiveFrame::Kind::LiveWithoutPayload : LiveFrame::Kind::Live;
    } else {
        frame.kind = LiveFrame::Kind::Other;
    }
    return frame;
}

QJsonObject timeRequest(util::time::TimestampType now)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("time-request")},
                       {QStringLiteral("requestTimestamp"), util::time::ticksToIsoDateTimeString(now)}};
}

std::optional<std::chrono::milliseconds> serverTimeOffset(const QJsonObject& timeResponse,
                                                          util::time::TimestampType receivedAt)
{
    const auto request = stamp(timeResponse, "requestTimestamp");
    const auto response = stamp(timeResponse, "responseTimestamp");
    if (!request || !response)
        return std::nullopt;
    // Sent at 1000 ms, stamped 5050 by the server, received at 1100: half the round trip is 50,
    // the time since the response is -3950, and the offset is 4000 ms.
    const std::int64_t halfRoundTrip = util::time::toTicks(receivedAt - *request) / 2;
    const std::int64_t sinceResponse = util::time::toTicks(receivedAt - *response);
    return std::chrono::milliseconds((halfRoundTrip - sinceResponse) / util::time::ticksPerMillisecond);
}

} // namespace velorin::network

/*
 * Reads the sessions of live riders from JSON, leaving it to isValid() to tell which of them can
 * be used.
 */
#include "model/livesession.h"

#include "model/livejson.h"

namespace velorin::model {

LiveSession::LiveSession(std::int64_t sessionId, std::int64_t userId, QString name, std::optional<int> rideId)
    : m_sessionId(sessionId), m_userId(userId), m_name(std::move(name)), m_rideId(rideId)
{
}

bool LiveSession::isValid() const
{
    // The user id and the ride take no part, so a rider on no catalogue ride is still valid.
    return m_sessionId > 0 && !m_name.isEmpty();
}

LiveSession LiveSession::fromJson(const QJsonObject& object)
{
    const int rideId = livejson::integer(object, "rideId");
    // A missing "rideId" has been read as 0 and so ends up as no ride, the same as a negative one.
    return LiveSession(livejson::id(object, "sid"), livejson::id(object, "uid"),
                       object.value(QLatin1String("name")).toString(),
                       rideId > 0 ? std::optional<int>(rideId) : std::nullopt);
}

std::vector<LiveSession> LiveSession::listFromJson(const QJsonArray& array)
{
    std::vector<LiveSession> sessions;
    sessions.reserve(std::size_t(array.size()));
    for (const QJsonValue& element : array)
        sessions.push_back(fromJson(element.toObject()));
    return sessions;
}

} // namespace velorin::model

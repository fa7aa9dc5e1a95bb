#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velorin::model {

// One rider's session on the live server: who rides, and which catalogue ride if any.
class LiveSession {
public:
    LiveSession() = default;
    LiveSession(std::int64_t sessionId, std::int64_t userId, QString name, std::optional<int> rideId);

    std::int64_t sessionId() const { return m_sessionId; }
    std::int64_t userId() const { return m_userId; }
    const QString& name() const { return m_name; }
    // Empty while the rider is on no catalogue ride.
    std::optional<int> rideId() const { return m_rideId; }

    // A session without an id or a name cannot be shown as a rider.
    bool isValid() const;

    friend bool operator==(const LiveSession&, const LiveSession&) = default;

    // The session object of the live protocol. Missing or mistyped keys read as 0 or
    // empty; only a ride id above 0 names a ride.
    static LiveSession fromJson(const QJsonObject& object);
    // Every element in order, a non-object one read as an empty object; nothing is
    // dropped here, so the caller decides what an invalid session means.
    static std::vector<LiveSession> listFromJson(const QJsonArray& array);

private:
    std::int64_t m_sessionId = 0;
    std::int64_t m_userId = 0;
    QString m_name;
    std::optional<int> m_rideId;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::LiveSession)
Q_DECLARE_METATYPE(std::vector<velorin::model::LiveSession>)

#pragma once

#include "core/clock.h"

#include <QJsonObject>
#include <QMetaType>

#include <chrono>
#include <cstdint>
#include <vector>

namespace velorin::model {

// One position report of a rider riding the same route right now, on the local clock.
class LiveServerSample {
public:
    LiveServerSample() = default;
    LiveServerSample(util::time::TimestampType timestamp, std::int64_t sessionId, double distance, double speed,
                     int power);

    util::time::TimestampType timestamp() const { return m_timestamp; }
    std::int64_t sessionId() const { return m_sessionId; }
    double distance() const { return m_distance; } // metres along the ride
    double speed() const { return m_speed; }       // m/s; 0 where the source carries none
    int power() const { return m_power; }          // W; 0 where the source carries none

    // A report of no session, or one stamped at or before the epoch, cannot be placed.
    bool isValid() const;

    // Distance and speed to twelve significant digits.
    friend bool operator==(const LiveServerSample& a, const LiveServerSample& b);
    friend bool operator!=(const LiveServerSample& a, const LiveServerSample& b) { return !(a == b); }

    // One element of an update's samples: "off" milliseconds after the update's base
    // time (server clock), brought to the local clock by the server time offset; the
    // distance and speed arrive in whole centimetres (per second).
    static LiveServerSample fromJson(const QJsonObject& object, util::time::TimestampType base,
                                     std::chrono::milliseconds serverTimeOffset);

private:
    util::time::TimestampType m_timestamp{};
    std::int64_t m_sessionId = 0;
    double m_distance = 0.0;
    double m_speed = 0.0;
    int m_power = 0;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::LiveServerSample)
Q_DECLARE_METATYPE(std::vector<velorin::model::LiveServerSample>)

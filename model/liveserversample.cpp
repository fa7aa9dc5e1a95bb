#include "model/liveserversample.h"

#include "model/fuzzycompare.h"

namespace velorin::model {

LiveServerSample::LiveServerSample(util::time::TimestampType timestamp, std::int64_t sessionId, double distance,
                                   double speed, int power)
    : m_timestamp(timestamp), m_sessionId(sessionId), m_distance(distance), m_speed(speed), m_power(power)
{
}

bool LiveServerSample::isValid() const
{
    return m_sessionId > 0 && util::time::toTicks(m_timestamp) > 0;
}

bool operator==(const LiveServerSample& a, const LiveServerSample& b)
{
    return a.m_timestamp == b.m_timestamp && a.m_sessionId == b.m_sessionId && fuzzyEqual(a.m_distance, b.m_distance)
        && fuzzyEqual(a.m_speed, b.m_speed) && a.m_power == b.m_power;
}

} // namespace velorin::model

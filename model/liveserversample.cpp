/*
 * Turns the compact samples of the live protocol into position reports on the local clock, in
 * metres and metres per second. Parsing never fails, since unreadable fields become 0, so
 * isValid() is what tells a usable report from a broken one.
 */
#include "model/liveserversample.h"

#include "model/fuzzycompare.h"
#include "model/livejson.h"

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

LiveServerSample LiveServerSample::fromJson(const QJsonObject& object, util::time::TimestampType base,
                                            std::chrono::milliseconds serverTimeOffset)
{
    // With an offset of 1500 ms and a server 400 ms ahead, the report is stamped 1100 ms after the
    // base. A "dtrCm" of 123456 becomes 1234.56 m; dividing by 100.0 rather than 100 keeps the
    // centimetres.
    const auto afterBase = util::time::fromMilliseconds(livejson::integer(object, "off"));
    const auto serverAhead = util::time::fromMilliseconds(serverTimeOffset.count());
    return LiveServerSample(base + afterBase - serverAhead, livejson::id(object, "sid"),
                            livejson::integer(object, "dtrCm") / 100.0,
                            livejson::integer(object, "spdCm") / 100.0, livejson::integer(object, "pwr"));
}

bool operator==(const LiveServerSample& a, const LiveServerSample& b)
{
    return a.m_timestamp == b.m_timestamp && a.m_sessionId == b.m_sessionId && fuzzyEqual(a.m_distance, b.m_distance)
        && fuzzyEqual(a.m_speed, b.m_speed) && a.m_power == b.m_power;
}

} // namespace velorin::model

#pragma once

#include "model/competitor.h"
#include "model/liveserversample.h"

#include <QMetaType>

#include <vector>

namespace velorin::model {

// A live rider as a race competitor with one of its position reports: the form in which
// live positions reach the race and the live-competitor tables.
class LiveCompetitorServerSample {
public:
    LiveCompetitorServerSample() = default;
    LiveCompetitorServerSample(const Competitor& competitor, const LiveServerSample& sample)
        : m_competitor(competitor), m_sample(sample)
    {
    }

    const Competitor& competitor() const { return m_competitor; }
    const LiveServerSample& sample() const { return m_sample; }
    util::time::TimestampType timestamp() const { return m_sample.timestamp(); }
    double distance() const { return m_sample.distance(); }
    double speed() const { return m_sample.speed(); }
    int power() const { return m_sample.power(); }

    // Competitors compare by id alone.
    friend bool operator==(const LiveCompetitorServerSample&, const LiveCompetitorServerSample&) = default;

private:
    Competitor m_competitor;
    LiveServerSample m_sample;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::LiveCompetitorServerSample)
Q_DECLARE_METATYPE(std::vector<velorin::model::LiveCompetitorServerSample>)

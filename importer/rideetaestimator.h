#pragma once

#include "model/course.h"
#include "model/reallifevideo.h"

#include <QObject>

#include <chrono>
#include <cstddef>
#include <functional>
#include <unordered_map>

namespace velorin::services {
class VelorinAccountHandler;
}

namespace velorin::util {

// One course estimate in the background. It belongs to the estimator until its caller
// deletes it, which the caller does once finished has arrived; a reply deleted before
// then never emits.
class RideEtaEstimationReply : public QObject {
    Q_OBJECT
public:
    explicit RideEtaEstimationReply(QObject* parent);

    // 0 until the estimate is known.
    std::chrono::seconds estimate() const { return m_estimate; }
    void setEstimate(std::chrono::seconds estimate) { m_estimate = estimate; }

signals:
    void finished(std::chrono::seconds estimatedRideTimeSeconds);

private:
    std::chrono::seconds m_estimate{0};
};

// How long the signed-in rider would take for a route or one of its courses: the ride is
// simulated from standstill with the ride model's physics step, one step per simulated
// second, at a power that comes from the rider's FTP (or a workout's target over time).
// Whole-route estimates are kept per route for the catalogue's lists and sorting; course
// estimates run on the shared thread pool.
//
// Lives on the GUI thread, where the memo is read and written without a lock. A walk never
// moves the route's shared lookup cursors, so it may run beside the ride and other walks.
class RideEtaEstimator : public QObject {
    Q_OBJECT
public:
    // The rider and route inputs of one estimate.
    struct RideTimeCalculationParameters {
        double riderWeight = 80.0;   // kg
        double bikeWeight = 9.0;     // kg
        double maximumSpeed = 0.0;   // m/s, as the route states it
    };
    using PowerProfile = std::function<double(std::chrono::milliseconds elapsed)>;

    // Below this the model would stall on a climb; the walk never assumes less.
    static constexpr double minimumPower = 25.0;
    // The power assumed for a rider without an FTP, with the default weights.
    static constexpr double defaultPower = 220.0;

    // The handler is not owned and outlives the estimator.
    explicit RideEtaEstimator(services::VelorinAccountHandler* accountHandler, QObject* parent = nullptr);

    // The whole route's estimate, from the memo or computed now on the caller's thread.
    int cachedEstimateSeconds(const RealLifeVideo& route);
    // At 80 % of the rider's FTP.
    RideEtaEstimationReply* estimateAsync(const RealLifeVideo& route, const velorin::model::Course& course);
    // At the base power raised by the rider's elevation correction; the defaults without one.
    RideEtaEstimationReply* estimateAsync(const RealLifeVideo& route, const velorin::model::Course& course,
                                          int basePower);
    // Empties the memo; cleared follows on the next turn of the event loop.
    void clear();
    // Changes whenever the memo is emptied, also by a sign-in, which announces nothing: a
    // list that keeps the answers it read knows from it when they are stale.
    int memoRevision() const { return m_memoRevision; }

    // The walk at a constant power. Any thread; 0 s when the course ends where it starts,
    // and 48 hours, the longest a filmed ride lasts, for a course that takes longer.
    static std::chrono::seconds estimate(const RealLifeVideo& route, const velorin::model::Course& course,
                                         RideTimeCalculationParameters parameters, double power);
    // The walk with the power asked for at each whole second of elapsed time.
    static std::chrono::seconds estimateWithPowerProfile(const RealLifeVideo& route,
                                                         const velorin::model::Course& course,
                                                         const RideTimeCalculationParameters& parameters,
                                                         const PowerProfile& power);

signals:
    void cleared();

private:
    struct RouteHash {
        std::size_t operator()(const RealLifeVideo& route) const;
    };
    struct RiderInputs {
        RideTimeCalculationParameters parameters;
        int ftp = 0;
        int elevationCorrectionPercent = 0;
    };

    RiderInputs riderInputs(const RealLifeVideo& route) const;
    void emptyMemo();

    services::VelorinAccountHandler* m_accountHandler;
    std::unordered_map<RealLifeVideo, std::chrono::seconds, RouteHash> m_memo;
    int m_memoRevision = 0;
};

} // namespace velorin::util

#include "importer/rideetaestimator.h"

#include "importer/trackbuilder.h"
#include "model/cyclingphysics.h"
#include "model/profile.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"

#include <QFutureWatcher>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using velorin::model::Course;

namespace velorin::util {

namespace {

constexpr std::int64_t stepMilliseconds = 1000;
// The walk takes a step per simulated second on the GUI thread for every route of the
// catalogue: a damaged route of 10^9 m, or one steep as a wall, would take tens of millions
// of them. No filmed ride lasts longer than this; a route that takes longer is told as
// taking this long.
constexpr std::int64_t longestSteps = importer::track::maximumTrackSpanMilliseconds / stepMilliseconds;

RideEtaEstimator::RideTimeCalculationParameters defaultParameters(const RealLifeVideo& route)
{
    return {80.0, 9.0, route.maxSpeed()};
}

// A walker's own place in one of the route's distance-ordered lists. The lists are shared
// by every copy of the route and never change; the place is the walker's alone. The walk
// only moves forward, so a lookup tests the next entry first and costs constant time.
template <typename T>
class ForwardLookup {
public:
    ForwardLookup(const std::vector<T>& entries, double start)
        : m_current(entries.data()),
          m_last(entries.empty() ? nullptr : entries.data() + entries.size() - 1)
    {
        const auto after = std::upper_bound(entries.begin(), entries.end(), start,
                                            [](double x, const T& entry) { return x < distanceKey(entry); });
        if (after != entries.begin())
            m_current = &*(after - 1);
    }

    // The last entry starting at or before the distance (the first before all of them);
    // nothing for an empty list.
    const T* at(double distance)
    {
        if (!m_last)
            return nullptr;
        while (m_current != m_last && distanceKey(m_current[1]) <= distance)
            ++m_current;
        return m_current;
    }

private:
    const T* m_current;
    const T* m_last;
};

template <typename PowerAt>
std::chrono::seconds walk(const RealLifeVideo& route, const Course& course,
                          const RideEtaEstimator::RideTimeCalculationParameters& parameters, PowerAt powerAt)
{
    double distance = course.startDistance();
    const double end = course.endDistance();
    ForwardLookup<ProfileEntry> profile(route.profile().entries().entries(), distance);
    ForwardLookup<RoadSurfaceSection> sections(route.roadSurfaceSections(), distance);
    const double mass = parameters.riderWeight + parameters.bikeWeight;
    const int bikeKind = route.bikeKind();
    const model::crr defaultRollingResistance = model::defaultCrr();

    std::int64_t steps = 0;
    double speed = 0.0;
    while (distance < end && steps < longestSteps) {
        const ProfileEntry* entry = profile.at(distance);
        const RoadSurfaceSection* section = sections.at(distance);
        const double wanted = powerAt(std::chrono::milliseconds(steps * stepMilliseconds));
        const double power = wanted > RideEtaEstimator::minimumPower ? wanted : RideEtaEstimator::minimumPower;
        const model::CyclingStepResult step = model::cyclingPhysicsStep(
            stepMilliseconds, speed, mass, power, entry ? entry->slope : 0.0,
            section ? section->rollingResistance : defaultRollingResistance, bikeKind, parameters.maximumSpeed);
        ++steps;
        distance += step.distance;
        speed = step.speed;
    }
    return std::chrono::seconds(steps * stepMilliseconds / 1000);
}

} // namespace

RideEtaEstimationReply::RideEtaEstimationReply(QObject* parent)
    : QObject(parent)
{
}

std::size_t RideEtaEstimator::RouteHash::operator()(const RealLifeVideo& route) const
{
    // Equal routes must share an entry: the hash takes only what equality always compares
    // (the id tells web rides apart, but local routes of one name are equal whatever their id).
    return qHashMulti(0, route.name(), route.rideType());
}

RideEtaEstimator::RideEtaEstimator(services::VelorinAccountHandler* accountHandler, QObject* parent)
    : QObject(parent),
      m_accountHandler(accountHandler)
{
    // Another rider, a sign-out or a refreshed profile makes every entry stale; the lists ask again
    // when they are rebuilt for the new rider, so nothing is announced, and a list that holds
    // answers sees the revision move.
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoginCompleted, this, [this] { emptyMemo(); });
    // Nobody signed in rides at the estimate's defaults.
    connect(m_accountHandler, &services::VelorinAccountHandler::userLoggedOut, this, [this] { emptyMemo(); });
}

RideEtaEstimator::RiderInputs RideEtaEstimator::riderInputs(const RealLifeVideo& route) const
{
    const services::FullUserProfile& profile = m_accountHandler->userProfile();
    const config::UserSimulationSettings& settings = profile.savedUserProfile().userSimulationSettings();
    RiderInputs inputs;
    inputs.ftp = profile.ftp();
    inputs.elevationCorrectionPercent = settings.powerForElevationCorrection();
    inputs.parameters = {settings.userWeight(), settings.bikeWeight(route.bikeKind()), route.maxSpeed()};
    return inputs;
}

int RideEtaEstimator::cachedEstimateSeconds(const RealLifeVideo& route)
{
    // An invalid route equals no route, not even itself: it could never be found again.
    const bool kept = route.isValid();
    const auto found = kept ? m_memo.find(route) : m_memo.end();
    if (found != m_memo.end())
        return int(found->second.count());

    RiderInputs inputs = riderInputs(route);
    double power = defaultPower;
    if (inputs.ftp > 0)
        power = int((inputs.elevationCorrectionPercent * 0.01 + 1.0) * inputs.ftp) * 0.8;
    else
        inputs.parameters = defaultParameters(route);
    const std::chrono::seconds result =
        estimate(route, Course::part(0.0, route.totalDistance()), inputs.parameters, power);
    if (kept)
        m_memo.emplace(route, result);
    return int(result.count());
}

RideEtaEstimationReply* RideEtaEstimator::estimateAsync(const RealLifeVideo& route, const Course& course)
{
    return estimateAsync(route, course, int(0.8 * m_accountHandler->userProfile().ftp()));
}

RideEtaEstimationReply* RideEtaEstimator::estimateAsync(const RealLifeVideo& route, const Course& course,
                                                        int basePower)
{
    auto* watcher = new QFutureWatcher<std::chrono::seconds>();
    auto* reply = new RideEtaEstimationReply(this);
    connect(watcher, &QFutureWatcherBase::finished, reply, [watcher, reply] {
        const std::chrono::seconds result = watcher->result();
        reply->setEstimate(result);
        emit reply->finished(result);
    });
    // Also when the reply went away before the walk ended.
    connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);

    RiderInputs inputs = riderInputs(route);
    double power = defaultPower;
    if (basePower > 0)
        power = int((inputs.elevationCorrectionPercent * 0.01 + 1.0) * basePower);
    else
        inputs.parameters = defaultParameters(route);
    watcher->setFuture(QtConcurrent::run([route, course, parameters = inputs.parameters, power] {
        return estimate(route, course, parameters, power);
    }));
    return reply;
}

void RideEtaEstimator::emptyMemo()
{
    m_memo.clear();
    ++m_memoRevision;
}

void RideEtaEstimator::clear()
{
    emptyMemo();
    QMetaObject::invokeMethod(this, [this] { emit cleared(); }, Qt::QueuedConnection);
}

std::chrono::seconds RideEtaEstimator::estimate(const RealLifeVideo& route, const Course& course,
                                                RideTimeCalculationParameters parameters, double power)
{
    return walk(route, course, parameters, [power](std::chrono::milliseconds) { return power; });
}

std::chrono::seconds RideEtaEstimator::estimateWithPowerProfile(const RealLifeVideo& route, const Course& course,
                                                                const RideTimeCalculationParameters& parameters,
                                                                const PowerProfile& power)
{
    return walk(route, course, parameters, power);
}

} // namespace velorin::util

#include "moc_rideetaestimator.cpp"

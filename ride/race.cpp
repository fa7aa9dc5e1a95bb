#include "ride/race.h"

#include "core/logging.h"
#include "importer/fitfilereader.h"
#include "importer/tcxfilereader.h"
#include "model/pacercreator.h"
#include "model/simulation.h"
#include "ride/linearracestate.h"
#include "ride/loopracestate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <utility>

namespace velorin::ride {

using model::RacePosition;
using model::RacePositions;
using util::time::TimestampType;

namespace {

// The numbers are fixed and never handed out by the registry: only the race receives them.
enum RaceEventType : int {
    SimulationTimeEventType = QEvent::User + 120,
    AddCompetitorEventType = QEvent::User + 121,
    AddCompetitorRideFileEventType = QEvent::User + 122,
    RiderUpdateEventType = QEvent::User + 124,
    AddPacerEventType = QEvent::User + 126,
    RemovePacerEventType = QEvent::User + 127,
    UpdatePacerEventType = QEvent::User + 128,
    LiveCompetitorServerSamplesEventType = QEvent::User + 129,
    // The simulation steps handed over ahead of an input, and a slot run in its place among
    // the steps.
    StepsEventType = QEvent::User + 130,
    CallEventType = QEvent::User + 131,
};

bool isHandedOver(QEvent::Type type)
{
    switch (int(type)) {
    case SimulationTimeEventType:
    case AddCompetitorEventType:
    case AddCompetitorRideFileEventType:
    case RiderUpdateEventType:
    case AddPacerEventType:
    case RemovePacerEventType:
    case UpdatePacerEventType:
    case LiveCompetitorServerSamplesEventType:
    case StepsEventType:
    case CallEventType:
        return true;
    default:
        return false;
    }
}

// An event that carries a copy of what the GUI thread handed over.
template <int EventNumber, typename Payload>
class PayloadEvent final : public QEvent {
public:
    explicit PayloadEvent(Payload payload) : QEvent(static_cast<QEvent::Type>(EventNumber)), payload(std::move(payload)) {}
    const Payload payload;
};

struct CompetitorFile {
    Competitor competitor;
    QString path;
};

struct CompetitorSamples {
    Competitor competitor;
    std::vector<model::ActivitySample> samples;
};

using SimulationTimeEvent = PayloadEvent<SimulationTimeEventType, TimestampType>;
using AddCompetitorEvent = PayloadEvent<AddCompetitorEventType, CompetitorFile>;
using AddCompetitorRideFileEvent = PayloadEvent<AddCompetitorRideFileEventType, CompetitorSamples>;
using RiderUpdateEvent = PayloadEvent<RiderUpdateEventType, RacePosition>;
using AddPacerEvent = PayloadEvent<AddPacerEventType, int>;
using UpdatePacerEvent = PayloadEvent<UpdatePacerEventType, int>;
using LiveCompetitorServerSamplesEvent
    = PayloadEvent<LiveCompetitorServerSamplesEventType, std::vector<model::LiveCompetitorServerSample>>;

template <typename Event>
const auto& payloadOf(QEvent* event)
{
    return static_cast<Event*>(event)->payload;
}

} // namespace

Race::Race(const QString& name, const RideStartModel& startModel, const config::UserSimulationSettings& settings,
           QObject* parent, const util::time::Clock& clock)
    : QObject(parent), m_clock(clock),
      m_pacerCreator(new util::PacerCreator(settings.totalWeight(startModel.realLifeVideo().bikeKind()),
                                            settings.powerForElevationCorrection(), this)),
      m_rider(Competitor::selfId, name, settings.userWeight(), util::time::localDate(clock.now()), QColor(Qt::black),
              Competitor::Self),
      m_startModel(startModel),
      // The setting is a factor of whole percent points per percent of slope.
      m_pacerSlopeFactor(static_cast<int>(settings.pacerSlopePowerFactor())), m_currentTime(clock.now())
{
    registerRaceMetaTypes();

    const RealLifeVideo& route = m_startModel.realLifeVideo();
    if (m_startModel.isLapRide()) {
        const Competitor fastestLap(Competitor::fastestLapPacerId, tr("Fastest lap"), settings.userWeight(),
                                    util::time::localDate(clock.now()), QColor(QStringLiteral("orangered")),
                                    Competitor::FastestLapPacer);
        m_raceState = std::make_unique<LoopRaceState>(route, fastestLap);
    } else {
        m_raceState = std::make_unique<LinearRaceState>(route, m_startModel.course());
    }
    m_raceState->setRacePositions(m_rider, {});

    connect(m_pacerCreator, &util::PacerCreator::pacerCreated, this, &Race::onPacerCreated);
    startTimers();
}

Race::~Race() = default;

void Race::startTimers()
{
    // Only the ranking timer is kept; the positions timer lives and dies with the race.
    auto* positionsTimer = m_clock.createTimer(this);
    positionsTimer->setInterval(positionsInterval);
    connect(positionsTimer, &util::time::Timer::timeout, this, &Race::determinePositions);
    positionsTimer->start();

    m_rankingTimer = m_clock.createTimer(this);
    m_rankingTimer->setInterval(rankingInterval);
    connect(m_rankingTimer, &util::time::Timer::timeout, this, &Race::determineRanking);
    m_rankingTimer->start();
}

void Race::setSimulationTime(TimestampType simulationTime)
{
    handOver(new SimulationTimeEvent(simulationTime));
}

void Race::setRiderUpdate(const RacePosition& racePosition)
{
    handOver(new RiderUpdateEvent(racePosition));
}

void Race::setRiderStep(TimestampType simulationTime, RacePosition racePosition,
                        util::time::DurationType wallClockLead)
{
    const QMutexLocker lock(&m_stepsMutex);
    m_pendingSteps.push_back({simulationTime, std::move(racePosition), wallClockLead});
}

void Race::setLiveSamplesReceived(const std::vector<model::LiveCompetitorServerSample>& samples)
{
    handOver(new LiveCompetitorServerSamplesEvent(samples));
}

void Race::addCompetitorUsingActivityFile(const Competitor& competitor, const QString& activityFilePath)
{
    handOver(new AddCompetitorEvent({competitor, activityFilePath}));
}

void Race::addCompetitorSamples(const Competitor& competitor, const std::vector<model::ActivitySample>& samples)
{
    handOver(new AddCompetitorRideFileEvent({competitor, samples}));
}

void Race::addPacer(int powerWatts)
{
    handOver(new AddPacerEvent(powerWatts));
}

void Race::updatePacerPower(int powerWatts)
{
    handOver(new UpdatePacerEvent(powerWatts));
}

void Race::removePacer()
{
    handOver(new QEvent(static_cast<QEvent::Type>(RemovePacerEventType)));
}

void Race::handOver(QEvent* input)
{
    std::vector<Step> steps;
    {
        const QMutexLocker lock(&m_stepsMutex);
        steps.swap(m_pendingSteps);
        // Counted before they are posted, so that no tick takes in a later step meanwhile.
        m_inputsInFlight += steps.empty() ? 1 : 2;
    }
    if (!steps.empty())
        QCoreApplication::postEvent(this, new PayloadEvent<StepsEventType, std::vector<Step>>(std::move(steps)));
    QCoreApplication::postEvent(this, input);
}

void Race::handOverCall(void (Race::*slot)())
{
    handOver(new PayloadEvent<CallEventType, void (Race::*)()>(slot));
}

void Race::takeInSteps()
{
    {
        QMutexLocker lock(&m_stepsMutex);
        if (m_inputsInFlight > 0) {
            // What was posted comes first, with the steps it carries, so that the tick tells
            // of everything handed over before it.
            lock.unlock();
            QCoreApplication::sendPostedEvents(this);
            lock.relock();
        }
        // Still some: posted just now, with steps of their own ahead of them. The steps
        // waiting here came after those and wait for them.
        if (m_inputsInFlight > 0)
            return;
        // The list goes back emptied, so the GUI thread fills it again without growing it.
        m_takenSteps.clear();
        m_takenSteps.swap(m_pendingSteps);
    }
    applySteps(m_takenSteps);
}

void Race::applySteps(const std::vector<Step>& steps)
{
    for (const auto& [simulationTime, racePosition, wallClockLead] : steps) {
        m_currentTime = simulationTime;
        m_wallClockLead = wallClockLead;
        m_raceState->addRacePosition(m_rider, racePosition);
    }
}

bool Race::event(QEvent* event)
{
    if (isHandedOver(event->type())) {
        const QMutexLocker lock(&m_stepsMutex);
        --m_inputsInFlight;
    }
    switch (int(event->type())) {
    case SimulationTimeEventType:
        m_currentTime = payloadOf<SimulationTimeEvent>(event);
        return true;
    case AddCompetitorEventType: {
        const auto& file = payloadOf<AddCompetitorEvent>(event);
        loadActivityFile(file.competitor, file.path);
        return true;
    }
    case AddCompetitorRideFileEventType: {
        const auto& recorded = payloadOf<AddCompetitorRideFileEvent>(event);
        handleRecordedSamples(recorded.competitor, recorded.samples);
        return true;
    }
    case RiderUpdateEventType:
        m_raceState->addRacePosition(m_rider, payloadOf<RiderUpdateEvent>(event));
        return true;
    case StepsEventType:
        applySteps(payloadOf<PayloadEvent<StepsEventType, std::vector<Step>>>(event));
        return true;
    case CallEventType:
        (this->*payloadOf<PayloadEvent<CallEventType, void (Race::*)()>>(event))();
        return true;
    case AddPacerEventType:
        handleAddPacer(payloadOf<AddPacerEvent>(event));
        return true;
    case RemovePacerEventType:
        handleRemovePacer();
        return true;
    case UpdatePacerEventType:
        qCDebug(lcRide) << "Recalculating pacer";
        handleUpdatePacer(payloadOf<UpdatePacerEvent>(event));
        return true;
    case LiveCompetitorServerSamplesEventType:
        handleLiveSamples(payloadOf<LiveCompetitorServerSamplesEvent>(event));
        return true;
    default:
        return QObject::event(event);
    }
}

void Race::setRaceStarted()
{
    m_raceState->setStartTime(m_currentTime);
    m_raceState->setRaceStatus(RUNNING);
    m_raceStartTime = m_currentTime;
    if (m_pacer.exists()) {
        m_pacer.lastPosition = m_pacer.lastPosition.withTimestamp(m_currentTime);
        m_raceState->addRacePosition(m_pacer.competitor, m_pacer.lastPosition);
    }
    // Kept after the start: they are the rides as they were handed over.
    for (const auto& [competitor, samples] : m_waitingRecordedCompetitors)
        convertRecordedSamples(competitor, samples);
}

void Race::setRaceFinished()
{
    qCDebug(lcRide) << "Race is finished";
    m_raceState->setRaceStatus(FINISHED);
}

void Race::addLiveCompetitor(const Competitor& competitor,
                             const std::vector<model::LiveServerSample>& historicalSamples)
{
    for (const auto& sample : historicalSamples)
        m_raceState->addRacePosition(competitor, livePosition(sample));
    qCDebug(lcRide) << "Live competitor" << competitor.name() << "added, with" << historicalSamples.size()
                    << "historical positions.";
}

void Race::removeLiveCompetitor(const Competitor& competitor)
{
    m_raceState->removeCompetitor(competitor);
    qCDebug(lcRide) << "Live competitor removed" << competitor.name();
    emit competitorRemoved(competitor);
}

void Race::determinePositions()
{
    takeInSteps();
    if (m_pacer.exists())
        updatePacer();
    // In competitor id order, which is the order the display relies on.
    m_raceState->fillPositionsAt(m_currentTime, m_positions);
    emit positionsDetermined(m_positions);
    // The ride hears the whole list through its relay; with nobody listening to each
    // competitor on its own, the dozen signals are not sent at all.
    static const QMetaMethod eachCompetitor = QMetaMethod::fromSignal(&Race::competitorUpdated);
    if (!isSignalConnected(eachCompetitor))
        return;
    for (const auto& [competitor, current, next] : m_positions)
        emit competitorUpdated(competitor, current, next);
}

void Race::determineRanking()
{
    takeInSteps();
    emit rankingUpdated(m_raceState->ranking(m_rider, m_currentTime));
}

void Race::onPacerCreated(const Competitor& competitor, const std::vector<RacePosition>& racePositions)
{
    m_raceState->setRacePositions(competitor, racePositions);
}

void Race::handleRecordedSamples(const Competitor& competitor, const std::vector<model::ActivitySample>& samples)
{
    if (m_raceState->raceStatus() == RUNNING) {
        convertRecordedSamples(competitor, samples);
        return;
    }
    // Times are counted from the race start, which is not known yet: the competitor is shown
    // in the list without a position until then.
    m_raceState->setRacePositions(competitor, {});
    m_waitingRecordedCompetitors.erase(competitor);
    m_waitingRecordedCompetitors.emplace(competitor, samples);
}

void Race::convertRecordedSamples(const Competitor& competitor, const std::vector<model::ActivitySample>& samples)
{
    if (samples.empty())
        return;
    RacePositions positions;
    positions.reserve(samples.size());
    // The route's altitude and track, not the file's: the competitor is drawn on this route.
    // A stretch without a power reading shows none.
    for (const auto& sample : samples)
        positions.push_back(routePosition(m_raceStartTime + util::time::fromMilliseconds(sample.timeMs()),
                                          sample.distanceOnTrack(), std::max(0, sample.power()), sample.speed()));
    m_raceState->setRacePositions(competitor, positions);
}

void Race::loadActivityFile(const Competitor& competitor, const QString& path)
{
    const double startDistance = m_startModel.course().startDistance();
    importer::RideFileSamples ride;
    // A competitor loaded from a FIT file is stored under that file's own path.
    if (path.endsWith(QLatin1String(".fit"), Qt::CaseInsensitive)) {
        ride = importer::readFitRideFile(path, startDistance);
    } else if (QFileInfo::exists(path)) {
        ride = importer::readTcxRideFile(path, startDistance);
    } else if (path.endsWith(QLatin1String(".tcx"))) {
        // Every saved ride has its FIT file beside the TCX one, which may have been removed.
        const QString fitPath = path.chopped(4) + QLatin1String(".fit");
        if (QFileInfo::exists(fitPath))
            ride = importer::readFitRideFile(fitPath, startDistance);
    }
    if (!ride.samples.empty())
        handleRecordedSamples(competitor, ride.samples);
}

void Race::handleLiveSamples(const std::vector<model::LiveCompetitorServerSample>& samples)
{
    for (const auto& sample : samples)
        m_raceState->addRacePosition(sample.competitor(), livePosition(sample.sample()));
}

Race::Pacer Race::makePacer(int power) const
{
    Pacer pacer;
    pacer.competitor = Competitor(Competitor::coachPacerId, QStringLiteral("Coach %1W").arg(power), m_rider.weight(),
                                  util::time::localDate(m_clock.now()), QColor(QStringLiteral("orange")),
                                  Competitor::CoachPacer)
                           .withPower(power);
    pacer.basePower = power;
    return pacer;
}

void Race::handleAddPacer(int power)
{
    qCDebug(lcRide) << "Adding pacer to race";
    // The new pacer has the same id, so the display simply sees it move: no removal is told.
    if (m_pacer.exists())
        m_raceState->removeCompetitor(m_pacer.competitor);
    m_pacer = makePacer(power);

    const RacePositions riderPositions = m_raceState->racePositions(m_rider);
    if (riderPositions.empty()) {
        m_pacer.lastPosition = routePosition(m_currentTime, m_startModel.course().startDistance(), power, 0.0);
        m_raceState->addRacePosition(m_pacer.competitor, m_pacer.lastPosition);
        return;
    }
    // Mid-ride the pacer sets off from where the rider is, with the rider's road behind it.
    for (const auto& position : riderPositions)
        m_raceState->addRacePosition(m_pacer.competitor, position);
    m_pacer.lastPosition = riderPositions.back();
}

void Race::handleUpdatePacer(int power)
{
    // Without a pacer there is nothing to rename; a record made here would be a pacer with no
    // place on the route, ridden from the epoch at the next step.
    if (!m_pacer.exists())
        return;
    Pacer updated = makePacer(power);
    updated.lastPosition = m_pacer.lastPosition;
    m_raceState->replaceCompetitor(m_pacer.competitor, updated.competitor);
    m_pacer = updated;
}

void Race::handleRemovePacer()
{
    qCDebug(lcRide) << "Removing pacer from race";
    const Competitor removed = m_pacer.competitor;
    // An unset competitor has id 0, which could name another competitor in the race.
    if (m_pacer.exists())
        m_raceState->removeCompetitor(removed);
    m_pacer = Pacer();
    emit competitorRemoved(removed);
}

void Race::updatePacer()
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    if (m_raceState->raceStatus() == NOT_STARTED) {
        // Waiting at the start line: the pacer stays put, its time moving with the race's.
        m_pacer.lastPosition = m_pacer.lastPosition.withTimestamp(m_currentTime);
    } else if (m_pacer.lastPosition.distance() < route.totalDistance()) {
        const double slope = route.slopeAt(m_pacer.lastPosition.distance());
        const int power = static_cast<int>((m_pacerSlopeFactor * slope + 100.0) * m_pacer.basePower / 100.0);
        m_pacer.competitor = m_pacer.competitor.withPower(power);
        const auto elapsed = (m_currentTime - m_pacer.lastPosition.timestamp()) + m_pacer.leftover;
        auto [position, leftover] = m_pacerCreator->advance(power, m_pacer.lastPosition, slope, elapsed, route);
        if (m_startModel.isLapRide() && position.distance() > route.totalDistance())
            position = position.withDistance(position.distance() - route.totalDistance());
        m_pacer.lastPosition = position;
        m_pacer.leftover = leftover;
    }
    m_raceState->addRacePosition(m_pacer.competitor, m_pacer.lastPosition);
}

RacePosition Race::routePosition(TimestampType t, double distance, int power, double speed) const
{
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    return RacePosition(t, distance, route.altitudeAt(distance), power, speed, route.geoPositionAt(distance));
}

RacePosition Race::livePosition(const model::LiveServerSample& sample) const
{
    return routePosition(sample.timestamp() - m_wallClockLead, sample.distance(), sample.power(), sample.speed());
}

void registerRaceMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Competitor>("Competitor");
        qRegisterMetaType<Ranking>("Ranking");
        qRegisterMetaType<RacePosition>("model::RacePosition");
        qRegisterMetaType<RacePositions>("std::vector<model::RacePosition>");
        qRegisterMetaType<CompetitorPositionList>("velorin::ride::CompetitorPositionList");
        qRegisterMetaType<model::LiveServerSample>("model::LiveServerSample");
        qRegisterMetaType<std::vector<model::LiveServerSample>>("std::vector<model::LiveServerSample>");
        qRegisterMetaType<model::LiveCompetitorServerSample>("model::LiveCompetitorServerSample");
        qRegisterMetaType<std::vector<model::LiveCompetitorServerSample>>(
            "std::vector<model::LiveCompetitorServerSample>");
        return true;
    }();
    Q_UNUSED(registered);
}

void feedRaceFromSimulation(Race* race, model::Simulation* simulation, QObject* context)
{
    // On the simulation's thread: the call only posts the step to the race.
    QObject::connect(
        simulation, &model::Simulation::simulationTimeChanged, context,
        [race, simulation](TimestampType simulationTime) {
            const Cyclist& cyclist = simulation->cyclist();
            race->setRiderStep(simulationTime,
                               RacePosition(simulationTime, cyclist.distanceOnTrack(), cyclist.altitude(),
                                            cyclist.power(), cyclist.speed(), cyclist.geoPosition()),
                               simulation->wallTime() - simulationTime);
        },
        Qt::DirectConnection);
    // Handed over like the steps' other inputs rather than as queued calls: the race starts at
    // the time of the step that started the ride, and finishes after the steps before the finish.
    QObject::connect(
        simulation, &model::Simulation::rideStarted, context, [race] { race->handOverCall(&Race::setRaceStarted); },
        Qt::DirectConnection);
    QObject::connect(
        simulation, &model::Simulation::rideFinished, context, [race] { race->handOverCall(&Race::setRaceFinished); },
        Qt::DirectConnection);
}

QThread* moveRaceToOwnThread(Race* race)
{
    auto* thread = new QThread();
    thread->setObjectName(QStringLiteral("RaceRankingThread"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Emitted on the race thread itself, so the race is deleted there, before the thread ends.
    QObject::connect(thread, &QThread::finished, race, &QObject::deleteLater);
    race->moveToThread(thread);
    return thread;
}

} // namespace velorin::ride

#include "moc_race.cpp"

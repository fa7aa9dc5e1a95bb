#pragma once

#include "core/clock.h"
#include "core/usersimulationsettings.h"
#include "model/activitysample.h"
#include "model/competitor.h"
#include "model/livecompetitorserversample.h"
#include "model/liveserversample.h"
#include "model/raceposition.h"
#include "model/ridestartmodel.h"
#include "ride/abstractracestate.h"
#include "model/ranking.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QThread;

namespace velorin::util {
class PacerCreator;
}

namespace velorin::model {
class Simulation;
}

namespace velorin::ride {

// Races the rider against recorded rides, live riders, the coach pacer and, on a lap ride,
// the rider's own fastest lap. It runs on a thread of its own: the slots that the GUI thread
// calls directly only copy their arguments into an event posted to the race, and a simulation
// time is always handled before the rider position that follows it. Four times a second it
// tells where every competitor is, once a second the ranking.
//
// The simulation's steps are the exception: fifty a second, each posted on its own would wake
// the race thread fifty times a second for work that only its ticks read. They are copied
// into a list that the race takes in at each tick, and before any other input: every posted
// input carries the steps handed over before it, and a tick takes in the steps only when it
// has handled every input posted so far, so the race sees steps and inputs in the order the
// GUI thread gave them. That list is the one thing the threads share, under its lock.
class Race : public QObject {
    Q_OBJECT

public:
    static constexpr util::time::DurationType positionsInterval{2'500'000};
    static constexpr util::time::DurationType rankingInterval{10'000'000};

    Race(const QString& name, const RideStartModel& startModel, const config::UserSimulationSettings& settings,
         QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock());
    ~Race() override;

public slots:
    // Called straight from the GUI thread; each only posts an event to the race.
    void setSimulationTime(util::time::TimestampType simulationTime);
    void setRiderUpdate(const velorin::model::RacePosition& racePosition);
    // A simulation step: the time, then the rider there. Handed over without waking the
    // race: it is taken in at the next tick, or before the next input, whichever comes first.
    // The wall clock's lead over the simulation time places the live riders, whose times
    // follow the wall clock.
    void setRiderStep(util::time::TimestampType simulationTime, velorin::model::RacePosition racePosition,
                      util::time::DurationType wallClockLead = util::time::DurationType{0});
    void setLiveSamplesReceived(const std::vector<velorin::model::LiveCompetitorServerSample>& samples);
    void addCompetitorUsingActivityFile(const Competitor& competitor, const QString& activityFilePath);
    void addCompetitorSamples(const Competitor& competitor,
                              const std::vector<velorin::model::ActivitySample>& samples);
    void addPacer(int powerWatts);
    void updatePacerPower(int powerWatts);
    void removePacer();

    // Run on the race thread: the start and the finish handed over by the ride's feed in their
    // place among the steps, the live riders through queued connections from the live-session
    // manager.
    void setRaceStarted();
    void setRaceFinished();
    void addLiveCompetitor(const Competitor& competitor,
                           const std::vector<velorin::model::LiveServerSample>& historicalSamples);
    void removeLiveCompetitor(const Competitor& competitor);

signals:
    // Four times a second, where every competitor is, in competitor id order: first the whole
    // list at once, for a receiver on another thread to take over in one go, then each
    // competitor on its own.
    void positionsDetermined(const velorin::ride::CompetitorPositionList& positions);
    void competitorUpdated(const Competitor& competitor, const velorin::model::RacePosition& racePosition,
                           const velorin::model::RacePosition& nextRacePosition);
    void rankingUpdated(const Ranking& ranking);
    // A live rider left, or the coach pacer was taken out.
    void competitorRemoved(const Competitor& competitor);

protected:
    bool event(QEvent* event) override;

private slots:
    void determinePositions();
    void determineRanking();
    void onPacerCreated(const Competitor& competitor, const std::vector<velorin::model::RacePosition>& racePositions);

private:
    struct Pacer {
        Competitor competitor;
        int basePower = 0;
        model::RacePosition lastPosition;
        util::time::DurationType leftover{};

        bool exists() const { return competitor.hasType(); }
    };

    struct Step {
        util::time::TimestampType time;
        model::RacePosition position;
        util::time::DurationType wallClockLead{0};
    };

    // On the GUI thread: posts the input behind the steps handed over so far.
    void handOver(QEvent* input);
    // On the GUI thread: runs the slot on the race thread in its place among the steps.
    void handOverCall(void (Race::*slot)());
    // On the race thread, at a tick: every input posted so far, then the steps since.
    void takeInSteps();
    void applySteps(const std::vector<Step>& steps);

    Pacer makePacer(int power) const;
    void startTimers();
    void handleRecordedSamples(const Competitor& competitor, const std::vector<model::ActivitySample>& samples);
    void convertRecordedSamples(const Competitor& competitor, const std::vector<model::ActivitySample>& samples);
    void loadActivityFile(const Competitor& competitor, const QString& path);
    void handleLiveSamples(const std::vector<model::LiveCompetitorServerSample>& samples);
    void handleAddPacer(int power);
    void handleUpdatePacer(int power);
    void handleRemovePacer();
    void updatePacer();
    model::RacePosition routePosition(util::time::TimestampType t, double distance, int power, double speed) const;
    model::RacePosition livePosition(const model::LiveServerSample& sample) const;

    const util::time::Clock& m_clock;
    util::PacerCreator* m_pacerCreator;
    Competitor m_rider;
    RideStartModel m_startModel;
    Pacer m_pacer;
    int m_pacerSlopeFactor;
    std::unique_ptr<AbstractRaceState> m_raceState;
    util::time::TimestampType m_raceStartTime = util::time::TimestampType::max();
    util::time::TimestampType m_currentTime;
    util::time::DurationType m_wallClockLead{0};
    util::time::Timer* m_rankingTimer = nullptr;
    // Filled anew at every positions tick, in the room of the last one.
    CompetitorPositionList m_positions;
    std::map<Competitor, std::vector<model::ActivitySample>> m_waitingRecordedCompetitors;

    QMutex m_stepsMutex;
    // Guarded by the mutex: the steps not yet taken in, and the inputs posted and not yet
    // handled (the steps are taken in only when that is none, so none overtakes an input).
    std::vector<Step> m_pendingSteps;
    int m_inputsInFlight = 0;
    // The race thread's own: the steps last taken in.
    std::vector<Step> m_takenSteps;

    friend void feedRaceFromSimulation(Race* race, model::Simulation* simulation, QObject* context);
};

// Registers the values that cross between the race thread and the GUI thread in queued
// signals, under the names their signals use. Safe to call more than once.
void registerRaceMetaTypes();

// Feeds the race from the simulation as a ride does: every step its time and the rider there,
// and the start and the finish of the ride, in the order the simulation tells them (the race
// starts at the time of the step that started the ride). The steps are handed over for as long
// as the context lives: an object of the simulation's thread that is gone before the race is,
// since the race may be freed on its own thread at any time after.
void feedRaceFromSimulation(Race* race, model::Simulation* simulation, QObject* context);

// Moves the race to a new thread named "RaceRankingThread" that is not started yet. When
// the thread finishes, the race and the thread delete themselves, so whoever stops the
// ride never frees the race under its thread.
QThread* moveRaceToOwnThread(Race* race);

} // namespace velorin::ride

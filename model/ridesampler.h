#pragma once

#include "core/clock.h"
#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/ridestartmodel.h"
#include "model/simulation.h"

#include <QObject>

namespace velorin::model {

// Records a ride: once a second a sample of the rider, stamped with the simulation's ride
// time, handed to the listeners and, while time runs, added to the file. The file is cut
// into laps at intervals, at the start-finish line of a loop, at the start and at the finish.
class RideSampler : public QObject {
    Q_OBJECT

public:
    // The samples' second is kept on the clock, which must outlive the sampler.
    RideSampler(const RideStartModel& startModel, Simulation* simulation, bool real, QObject* parent = nullptr,
                const util::time::Clock& clock = util::time::currentClock());

    const ActivityFile& activityFile() const { return m_activityFile; }

    static ActivitySample::Type sampleTypeForState(SimulationState state);

signals:
    void sampleTaken(const velorin::model::ActivitySample& sample);

public slots:
    void takeSample();
    void onIntervalMarked();
    void onStartFinishPassed();
    void onRideStarted();
    void onRideFinished(bool riddenToEnd);
    void onActivityFinished();
    void onRrIntervalMeasured(int rrMs);

private:
    void takeSampleOfType(ActivitySample::Type type);

    const RideStartModel m_startModel;
    Simulation* const m_simulation;
    const util::time::Clock& m_clock;
    util::time::Timer* const m_timer;
    ActivityFile m_activityFile;
};

} // namespace velorin::model

#pragma once

#include "core/clock.h"
#include "model/interval.h"
#include "model/workout.h"
#include "ride/workoutintervallistmodel.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>

#include <cstdint>

namespace velorin::ride {

// Plays a structured workout during a ride: the workout clock, the interval being ridden
// and its target, the workout's messages, the times to go and the progress. The rider
// scales the workout with an FTP multiplier, skips intervals and pauses.
//
// The workout clock follows the ride's duration (without the warm-up) plus an offset that
// skipping and pausing move. It is read once per whole second of workout time, so the
// targets and the times shown change in whole-second steps however often the ride
// reports its duration.
class WorkoutPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::model::Workout workout READ workout CONSTANT)
    Q_PROPERTY(int ftp READ ftp CONSTANT)
    Q_PROPERTY(double ftpMultiplier READ ftpMultiplier NOTIFY ftpMultiplierChanged)
    Q_PROPERTY(velorin::ride::WorkoutIntervalListModel* intervalListModel READ intervalListModel CONSTANT)
    Q_PROPERTY(QString workoutName READ workoutName CONSTANT)
    Q_PROPERTY(velorin::model::Interval::Effort targetEffort READ targetEffort NOTIFY targetEffortChanged)
    Q_PROPERTY(int currentIntervalNr READ currentIntervalNr NOTIFY currentIntervalNrChanged)
    Q_PROPERTY(QString currentMessage READ currentMessage NOTIFY currentMessageChanged)
    Q_PROPERTY(double workoutProgress READ workoutProgress NOTIFY workoutProgressChanged BINDABLE bindableWorkoutProgress)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    Q_PROPERTY(velorin::util::time::DurationType totalDurationToGo READ totalDurationToGo NOTIFY totalTimeToGoChanged)
    Q_PROPERTY(velorin::util::time::DurationType intervalDurationToGo READ intervalDurationToGo NOTIFY intervalTimeToGoChanged)
    Q_PROPERTY(double ratioOfCurrentInterval READ ratioOfCurrentInterval NOTIFY ratioOfCurrentIntervalChanged)
    Q_PROPERTY(bool intervalChangeImminent READ intervalChangeImminent NOTIFY intervalChangeImminentChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)

public:
    WorkoutPlayer(const model::Workout& workout, int ftp, QObject* parent = nullptr);
    ~WorkoutPlayer() override;

    const model::Workout& workout() const { return m_workout; }
    int ftp() const { return m_ftp; }
    double ftpMultiplier() const { return m_ftpMultiplier; }
    WorkoutIntervalListModel* intervalListModel() const { return m_intervalListModel; }
    QString workoutName() const { return m_workout.name(); }
    model::Interval::Effort targetEffort() const;
    int currentIntervalNr() const { return currentEntry().number; }
    QString currentMessage() const { return m_currentMessage; }
    double workoutProgress() const { return m_workoutProgress; }
    QBindable<double> bindableWorkoutProgress() { return &m_workoutProgress; }
    // Latched by the workout time reaching the workout's duration; the clock runs on.
    bool finished() const;
    util::time::DurationType totalDurationToGo() const;
    util::time::DurationType intervalDurationToGo() const;
    double ratioOfCurrentInterval() const;
    bool intervalChangeImminent() const { return m_intervalChangeImminent; }
    bool paused() const { return m_paused; }
    // The workout clock as it was last read.
    util::time::DurationType workoutTime() const { return m_workoutTime; }

public slots:
    // The ride's duration without the warm-up; the clock follows it unless paused.
    void setActivityDuration(velorin::util::time::DurationType duration);
    void setFtpMultiplier(double multiplier);
    void increaseFtpMultiplier();
    void decreaseFtpMultiplier();
    void setPaused(bool paused);
    void skipToNextInterval();

signals:
    void ftpMultiplierChanged(double multiplier);
    void targetEffortChanged(velorin::model::Interval::Effort effort);
    void currentIntervalNrChanged(int intervalNr);
    void currentMessageChanged(const QString& message);
    void workoutProgressChanged();
    void finishedChanged(bool finished);
    void totalTimeToGoChanged(velorin::util::time::DurationType totalDurationToGo);
    void intervalTimeToGoChanged(velorin::util::time::DurationType intervalDurationToGo);
    void ratioOfCurrentIntervalChanged(double ratio);
    void intervalChangeImminentChanged(bool changed);
    void pausedChanged(bool paused);
    // The workout clock, whenever it was read.
    void currentTimeChanged(velorin::util::time::DurationType workoutDuration);

private:
    struct IntervalEntry {
        std::int32_t number = 0;
        util::time::DurationType start{}; // from the workout's start
        model::Interval interval;
    };

    const IntervalEntry& currentEntry() const { return m_intervals[m_currentInterval]; }
    bool atClosingEntry() const { return m_currentInterval == m_intervals.size() - 1; }
    util::time::DurationType workoutDuration() const;
    void step(util::time::DurationType time);
    void moveCurrentIntervalOn();
    void updateMessage();

    QList<IntervalEntry> m_intervals;
    qsizetype m_currentInterval = 0;
    qsizetype m_nextMessage = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_intervalChangeImminent = false;
    bool m_paused = false;
    util::time::DurationType m_pausedAt{};
    QString m_currentMessage;
    util::time::DurationType m_activityDuration{};
    util::time::DurationType m_workoutTime{};
    util::time::DurationType m_offset{};
    std::int64_t m_wholeSeconds = 0;
    Q_OBJECT_BINDABLE_PROPERTY(WorkoutPlayer, double, m_workoutProgress, &WorkoutPlayer::workoutProgressChanged)
    util::time::DurationType m_timeInInterval{};
    model::Workout m_workout;
    std::int32_t m_ftp = 0;
    double m_ftpMultiplier = 1.0;
    WorkoutIntervalListModel* m_intervalListModel = nullptr;
};

} // namespace velorin::ride

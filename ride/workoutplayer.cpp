#include "ride/workoutplayer.h"

#include "ride/workoutintervallistmodel.h"

#include <algorithm>
#include <cmath>

namespace velorin::ride {

namespace {

using util::time::DurationType;
using util::time::ticksPerMillisecond;
using util::time::ticksPerSecond;

constexpr double ftpMultiplierStep = 0.02;
// The rider is warned of an interval change this long before it.
constexpr DurationType imminentChangeWarning{6 * ticksPerSecond};

DurationType secondsToTicks(std::int64_t seconds)
{
    return DurationType{seconds * ticksPerSecond};
}

// How far a time has come through a span of whole seconds; a span without length is
// over the moment it starts.
double fractionOf(DurationType time, std::int64_t spanSeconds)
{
    if (spanSeconds == 0)
        return 1.0;
    return (double(time.count()) / ticksPerMillisecond) / (double(spanSeconds) * 1000.0);
}

} // namespace

WorkoutPlayer::WorkoutPlayer(const model::Workout& workout, int ftp, QObject* parent)
    : QObject(parent)
    , m_workout(workout)
    , m_ftp(ftp)
    , m_intervalListModel(new WorkoutIntervalListModel(this))
{
    DurationType start{};
    std::int32_t number = 0;
    for (const model::Interval& interval : m_workout.intervals()) {
        m_intervals.append({number++, start, interval});
        start += secondsToTicks(interval.duration());
    }
    // After the last interval the trainer rides a flat road.
    m_intervals.append({number, start, model::Interval::slopeInterval(0, 0.0, 0)});

    m_workoutProgress.setValueBypassingBindings(fractionOf(DurationType::zero(), m_workout.duration()));

    m_intervalListModel->setWorkout(m_workout);
    m_intervalListModel->setReferenceFtp(m_ftp);
    m_intervalListModel->setCurrentInterval(currentIntervalNr());
}

WorkoutPlayer::~WorkoutPlayer() = default;

model::Interval::Effort WorkoutPlayer::targetEffort() const
{
    const auto scaledFtp = static_cast<int>(m_ftp * m_ftpMultiplier);
    return currentEntry().interval.effortAt(m_timeInInterval, scaledFtp);
}

bool WorkoutPlayer::finished() const
{
    return workoutDuration() <= m_workoutTime;
}

DurationType WorkoutPlayer::totalDurationToGo() const
{
    if (atClosingEntry())
        return DurationType::zero();
    return workoutDuration() - m_workoutTime;
}

DurationType WorkoutPlayer::intervalDurationToGo() const
{
    if (atClosingEntry())
        return DurationType::zero();
    return secondsToTicks(currentEntry().interval.duration()) - m_timeInInterval;
}

double WorkoutPlayer::ratioOfCurrentInterval() const
{
    return fractionOf(m_timeInInterval, currentEntry().interval.duration());
}

DurationType WorkoutPlayer::workoutDuration() const
{
    return secondsToTicks(m_workout.duration());
}

void WorkoutPlayer::setActivityDuration(DurationType duration)
{
    m_activityDuration = duration;
    if (!m_paused)
        step(m_activityDuration + m_offset);
}

void WorkoutPlayer::setFtpMultiplier(double multiplier)
{
    m_ftpMultiplier = multiplier;
    // The list shows the FTP rounded; the trainer is driven by it truncated, so the
    // target never asks more of the rider than the watts the list promises.
    m_intervalListModel->setReferenceFtp(static_cast<int>(std::lround(m_ftp * m_ftpMultiplier)));
    emit targetEffortChanged(targetEffort());
    emit ftpMultiplierChanged(m_ftpMultiplier);
}

void WorkoutPlayer::increaseFtpMultiplier()
{
    setFtpMultiplier(m_ftpMultiplier + ftpMultiplierStep);
}

void WorkoutPlayer::decreaseFtpMultiplier()
{
    setFtpMultiplier(std::max(0.0, m_ftpMultiplier - ftpMultiplierStep));
}

void WorkoutPlayer::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    if (paused)
        m_pausedAt = m_activityDuration;
    else
        // The ride went on while the workout stood still: that span does not count.
        m_offset += m_pausedAt - m_activityDuration;
    m_paused = paused;
    emit pausedChanged(m_paused);
}

void WorkoutPlayer::skipToNextInterval()
{
    m_offset += intervalDurationToGo();
    // While paused the ride time runs on without the workout, and the pause is counted out
    // only on resuming: the skip starts from where the workout stands.
    step((m_paused ? m_pausedAt : m_activityDuration) + m_offset);
}

void WorkoutPlayer::step(DurationType time)
{
    const qsizetype previousInterval = m_currentInterval;
    bool timeTaken = false;
    if (m_started && time < secondsToTicks(m_wholeSeconds + 1)) {
        moveCurrentIntervalOn();
    } else {
        m_workoutTime = time;
        m_wholeSeconds = time.count() / ticksPerSecond;
        m_workoutProgress = fractionOf(time, m_workout.duration());
        updateMessage();
        moveCurrentIntervalOn();
        m_timeInInterval = m_workoutTime - currentEntry().start;
        emit ratioOfCurrentIntervalChanged(ratioOfCurrentInterval());
        timeTaken = true;
    }

    const bool intervalChanged = m_currentInterval != previousInterval;
    if (intervalChanged) {
        emit currentIntervalNrChanged(currentIntervalNr());
        m_intervalListModel->setCurrentInterval(currentIntervalNr());
    }
    if (!timeTaken && !intervalChanged)
        return;

    m_started = true;
    emit targetEffortChanged(targetEffort());
    emit currentTimeChanged(m_workoutTime);
    emit totalTimeToGoChanged(totalDurationToGo());
    emit intervalTimeToGoChanged(intervalDurationToGo());
    const bool isFinished = finished();
    if (!m_finished && isFinished) {
        m_finished = true;
        emit finishedChanged(true);
    }
    const bool imminent = intervalDurationToGo() <= imminentChangeWarning && !isFinished;
    if (imminent != m_intervalChangeImminent) {
        m_intervalChangeImminent = imminent;
        emit intervalChangeImminentChanged(m_intervalChangeImminent);
    }
}

// Intervals of no length are passed over; past the last interval the closing entry is
// current.
void WorkoutPlayer::moveCurrentIntervalOn()
{
    while (m_currentInterval + 1 < m_intervals.size()
           && m_intervals[m_currentInterval + 1].start <= m_workoutTime)
        ++m_currentInterval;
}

void WorkoutPlayer::updateMessage()
{
    const QList<model::WorkoutMessage>& messages = m_workout.messages();
    while (m_nextMessage < messages.size() && secondsToTicks(messages[m_nextMessage].end()) <= m_workoutTime)
        ++m_nextMessage;
    QString text;
    if (m_nextMessage < messages.size() && secondsToTicks(messages[m_nextMessage].offset) <= m_workoutTime)
        text = messages[m_nextMessage].text;
    if (text != m_currentMessage) {
        m_currentMessage = text;
        emit currentMessageChanged(m_currentMessage);
    }
}

} // namespace velorin::ride

#include "moc_workoutplayer.cpp"

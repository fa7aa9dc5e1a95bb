/*
 * Follows one workout player and turns its time to go into a countdown text and two on/off beep
 * flags. Each time change reaches update(), which compares the new whole second with the last one
 * to decide on a beep, and a clock timer switches the flag off again. Message changes take a
 * separate path through takeMessage().
 */
#include "dadozarev/overlays/workoutmessageitembackend.h"

#include "dadozarev/common/stylingtags.h"
#include "dadozarev/ridescreen/workoutplayerlink.h"

namespace velorin::dadozarev {

namespace {

using util::time::fromMilliseconds;
using util::time::ticksPerSecond;

// The countdown rounds up to whole seconds, but a remainder under a millisecond is the
// workout clock's own jitter and does not make another second.
constexpr std::int64_t roundUpBelowWholeSecond = ticksPerSecond - util::time::ticksPerMillisecond;

constexpr auto highBeepLength = fromMilliseconds(600);
constexpr auto lowBeepLength = fromMilliseconds(200);

} // namespace

WorkoutMessageItemBackend::WorkoutMessageItemBackend(QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
{
}

QString WorkoutMessageItemBackend::intervalTimeToGo() const
{
    const std::int64_t seconds = secondsToGo();
    return seconds < 0 ? QString() : QString::number(seconds);
}

std::int64_t WorkoutMessageItemBackend::secondsToGo() const
{
    if (!m_player || !m_player->intervalChangeImminent())
        return -1;
    // With 2.001 s left this gives 3, with 2.0005 s still 2.
    return (m_player->intervalDurationToGo().count() + roundUpBelowWholeSecond) / ticksPerSecond;
}

void WorkoutMessageItemBackend::setWorkoutPlayer(ride::WorkoutPlayer* player)
{
    if (!replaceWorkoutPlayer(m_player, player, this))
        return;
    if (m_player) {
        connect(m_player, &ride::WorkoutPlayer::totalTimeToGoChanged, this, &WorkoutMessageItemBackend::update);
        connect(m_player, &ride::WorkoutPlayer::currentMessageChanged, this, &WorkoutMessageItemBackend::takeMessage);
        // The ride takes its player along when it ends: the countdown goes with it.
        connect(m_player, &QObject::destroyed, this, &WorkoutMessageItemBackend::update);
        // A QPointer is already null when destroyed is emitted, so both slots see no player and
        // clear their texts.
        connect(m_player, &QObject::destroyed, this, &WorkoutMessageItemBackend::takeMessage);
        update();
    }
    // Stands outside the block so that setting no player also clears the old message.
    takeMessage();
}

void WorkoutMessageItemBackend::takeMessage()
{
    const QString message = m_player ? keepStylingTags(m_player->currentMessage()) : QString();
    if (message == m_message)
        return;
    m_message = message;
    emit currentMessageChanged(m_message);
}

void WorkoutMessageItemBackend::update()
{
    const std::int64_t seconds = secondsToGo();
    const QString text = seconds < 0 ? QString() : QString::number(seconds);
    if (text != m_timeToGoText) {
        m_timeToGoText = text;
        emit intervalTimeToGoChanged(m_timeToGoText);
    }
    // Several updates can fall within the same second; stopping here keeps it to one beep per
    // second.
    if (seconds == m_lastSecondsToGo)
        return;
    // The countdown jumped up: a new interval began within the imminent window.
    if (m_lastSecondsToGo >= 0 && m_lastSecondsToGo < seconds) {
        // Going from 1 to 8 counts as a jump; going from -1 to 8 only opens the countdown and
        // stays silent.
        setHighBeep(true);
        m_clock.singleShot(highBeepLength, this, [this] { setHighBeep(false); });
    }
    m_lastSecondsToGo = seconds;
    // The high beep wins: a jump from 1 to 3 sets its flag just above, so no low beep starts with
    // it.
    if (!m_playHighBeep && seconds >= 1 && seconds <= 3) {
        setLowBeep(true);
        m_clock.singleShot(lowBeepLength, this, [this] { setLowBeep(false); });
    }
}

void WorkoutMessageItemBackend::setLowBeep(bool on)
{
    m_playLowBeep = on;
    emit playLowBeepChanged();
}

void WorkoutMessageItemBackend::setHighBeep(bool on)
{
    m_playHighBeep = on;
    emit playHighBeepChanged();
}

} // namespace velorin::dadozarev

#include "moc_workoutmessageitembackend.cpp"

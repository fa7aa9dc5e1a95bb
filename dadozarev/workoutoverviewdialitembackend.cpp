/*
 * Gives a dial the interval number, the interval count and the remaining times of a workout player
 * set from outside. The getters read the player at the moment of the call, while the player's
 * signals are passed on with the values converted for display. When the player is exchanged or
 * destroyed, the values are announced afresh.
 */
#include "dadozarev/workoutoverviewdialitembackend.h"

#include "core/timeformat.h"

namespace velorin::dadozarev {

namespace {

using util::time::ticksPerMillisecond;
using util::time::ticksPerSecond;

} // namespace

WorkoutOverviewDialItemBackend::WorkoutOverviewDialItemBackend(QObject* parent)
    : QObject(parent)
{
}

// The player counts intervals from 0 and the dial from 1, which leaves 0 for having no player.
int WorkoutOverviewDialItemBackend::intervalNr() const
{
    return m_player ? m_player->currentIntervalNr() + 1 : 0;
}

int WorkoutOverviewDialItemBackend::intervalCount() const
{
    return m_player ? int(m_player->workout().intervals().size()) : 0;
}

QString WorkoutOverviewDialItemBackend::intervalTimeToGo() const
{
    return timeToGoText(m_player, m_player ? m_player->intervalDurationToGo() : util::time::DurationType{});
}

QString WorkoutOverviewDialItemBackend::totalTimeToGo() const
{
    return timeToGoText(m_player, m_player ? m_player->totalDurationToGo() : util::time::DurationType{});
}

QString WorkoutOverviewDialItemBackend::timeToGoText(const ride::WorkoutPlayer* player, util::time::DurationType toGo)
{
    if (!player || player->finished())
        return QStringLiteral("00:00");
    // The last second counts down to 1, not to 0: the interval is not over while it shows.
    const std::int64_t wholeSeconds = (toGo.count() - ticksPerMillisecond) / ticksPerSecond + 1;
    // 2000 ms left gives 1999 / 1000 + 1 = 2 and 2001 ms gives 3. With 0 ms left on an unfinished
    // player, -1 / 1000 truncates to 0 and the text still shows 1.
    return util::time::formatDurationTicks(util::time::durationFromTicks(wholeSeconds * ticksPerSecond));
}

void WorkoutOverviewDialItemBackend::setWorkoutPlayer(ride::WorkoutPlayer* player)
{
    if (player == m_player)
        return;
    // Otherwise the previous player would go on updating the dial beside the new one.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &ride::WorkoutPlayer::currentIntervalNrChanged, this,
                [this](int nr) { emit intervalNrChanged(nr + 1); });
        // One signal of the player refreshes both remaining times.
        connect(m_player, &ride::WorkoutPlayer::totalTimeToGoChanged, this, [this] {
            emit intervalTimeToGoChanged(intervalTimeToGo());
            emit totalTimeToGoChanged(totalTimeToGo());
        });
        // The ride takes its player along when it ends: the dial shows no workout then.
        connect(m_player, &QObject::destroyed, this, &WorkoutOverviewDialItemBackend::announceAll);
    }
    announceAll();
}

void WorkoutOverviewDialItemBackend::announceAll()
{
    // Read through the getters, so without a player this sends 0 and "00:00".
    emit intervalNrChanged(intervalNr());
    emit intervalTimeToGoChanged(intervalTimeToGo());
    emit totalTimeToGoChanged(totalTimeToGo());
    emit workoutPlayerChanged(m_player);
}

} // namespace velorin::dadozarev

#include "moc_workoutoverviewdialitembackend.cpp"

#include "dadozarev/dials/workoutoverviewdialitembackend.h"

#include "core/timeformat.h"
#include "dadozarev/ridescreen/workoutplayerlink.h"

#include <algorithm>

namespace velorin::dadozarev {

namespace {

using util::time::ticksPerMillisecond;
using util::time::ticksPerSecond;

} // namespace

WorkoutOverviewDialItemBackend::WorkoutOverviewDialItemBackend(QObject* parent)
    : QObject(parent)
{
}

int WorkoutOverviewDialItemBackend::intervalNr() const
{
    return m_player ? shownIntervalNr(m_player->currentIntervalNr()) : 0;
}

// Past its last interval the player stands on its closing entry, which is no interval of
// the workout: the dial stays on the last one rather than show one more than there are.
int WorkoutOverviewDialItemBackend::shownIntervalNr(int playerNr) const
{
    return std::min(playerNr + 1, intervalCount());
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
    return util::time::formatDurationTicks(util::time::durationFromTicks(wholeSeconds * ticksPerSecond));
}

void WorkoutOverviewDialItemBackend::setWorkoutPlayer(ride::WorkoutPlayer* player)
{
    if (!replaceWorkoutPlayer(m_player, player, this))
        return;
    if (m_player) {
        connect(m_player, &ride::WorkoutPlayer::currentIntervalNrChanged, this,
                [this](int nr) { emit intervalNrChanged(shownIntervalNr(nr)); });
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
    emit intervalNrChanged(intervalNr());
    emit intervalTimeToGoChanged(intervalTimeToGo());
    emit totalTimeToGoChanged(totalTimeToGo());
    emit workoutPlayerChanged(m_player);
}

} // namespace velorin::dadozarev

#include "moc_workoutoverviewdialitembackend.cpp"

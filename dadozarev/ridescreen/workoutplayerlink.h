#pragma once

#include "ride/workoutplayer.h"

#include <QObject>
#include <QPointer>

namespace velorin::dadozarev {

// How the workout elements of the ride screen take the ride's player: the one they held
// no longer reaches them, and they hold the new one without owning it (the ride does).
// False, with nothing changed, when the player is the one already held.
inline bool replaceWorkoutPlayer(QPointer<ride::WorkoutPlayer>& held, ride::WorkoutPlayer* player, QObject* receiver)
{
    if (player == held)
        return false;
    if (held)
        QObject::disconnect(held, nullptr, receiver, nullptr);
    held = player;
    return true;
}

} // namespace velorin::dadozarev

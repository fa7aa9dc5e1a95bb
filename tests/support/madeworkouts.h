#pragma once

#include "model/interval.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"

#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace velorin::test {

// A workout player over intervals that a page test or a screenshot scene gives as maps:
// "seconds", and "watts" (a steady power target) or "slope" (a slope target), with an
// optional "cadence" in rpm.
inline std::unique_ptr<ride::WorkoutPlayer> workoutPlayerOf(const QVariantList& intervals, int ftp,
                                                            const QString& name = QStringLiteral("Made workout"))
{
    QList<model::Interval> list;
    for (const QVariant& entry : intervals) {
        const QVariantMap interval = entry.toMap();
        const qint64 seconds = interval.value(QStringLiteral("seconds")).toLongLong();
        const int cadence = interval.value(QStringLiteral("cadence")).toInt();
        if (interval.contains(QStringLiteral("slope")))
            list << model::Interval::slopeInterval(seconds, interval.value(QStringLiteral("slope")).toDouble(), cadence);
        else
            list << model::Interval::steadyPower(seconds, interval.value(QStringLiteral("watts")).toDouble(), 0, cadence);
    }
    return std::make_unique<ride::WorkoutPlayer>(model::Workout::ownWorkout(name, {}, {}, {}, list), ftp);
}

// The ride's time reaching a second of the workout.
inline void rideWorkoutTo(ride::WorkoutPlayer& player, int second)
{
    player.setActivityDuration(util::time::DurationType{second * util::time::ticksPerSecond});
}

// The rider's display settings (the group "display") as a ride-view controller made after
// the call reads them; every other display setting is removed.
inline void storeDisplaySettings(const QVariantMap& settings)
{
    QSettings store;
    store.remove(QStringLiteral("display"));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store.setValue(QStringLiteral("display/") + it.key(), it.value());
    store.sync();
}

} // namespace velorin::test

#pragma once

#include "model/interval.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"

#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

namespace velorin::test {

// A workout player over intervals that a page test or a screenshot scene gives as maps:
// "seconds", then "watts" (a steady power target), "watts" and "endWatts" (a ramp) or
// "slope" (a slope target), with an optional "cadence" in rpm; with "relative": true the
// watts are fractions of the FTP. Messages are maps of "offset" and "seconds" in workout time
// and their "text". The player belongs to the owner.
inline ride::WorkoutPlayer* workoutPlayerOf(const QVariantList& intervals, int ftp, QObject* owner,
                                            const QString& name = QStringLiteral("Made workout"),
                                            const QVariantList& messages = {})
{
    QList<model::Interval> list;
    for (const QVariant& entry : intervals) {
        const QVariantMap interval = entry.toMap();
        const qint64 seconds = interval.value(QStringLiteral("seconds")).toLongLong();
        const int cadence = interval.value(QStringLiteral("cadence")).toInt();
        const int relative = interval.value(QStringLiteral("relative")).toBool() ? 1 : 0;
        const double watts = interval.value(QStringLiteral("watts")).toDouble();
        if (interval.contains(QStringLiteral("slope")))
            list << model::Interval::slopeInterval(seconds, interval.value(QStringLiteral("slope")).toDouble(), cadence);
        else if (interval.contains(QStringLiteral("endWatts")))
            list << model::Interval::ramp(seconds, watts, interval.value(QStringLiteral("endWatts")).toDouble(), relative,
                                          cadence);
        else
            list << model::Interval::steadyPower(seconds, watts, relative, cadence);
    }
    QList<model::WorkoutMessage> texts;
    for (const QVariant& entry : messages) {
        const QVariantMap message = entry.toMap();
        texts << model::WorkoutMessage{message.value(QStringLiteral("offset")).toLongLong(),
                                       message.value(QStringLiteral("seconds")).toLongLong(),
                                       message.value(QStringLiteral("text")).toString()};
    }
    return new ride::WorkoutPlayer(model::Workout::ownWorkout(name, {}, {}, {}, list, texts), ftp, owner);
}

// The ride's time reaching that many seconds of the workout.
inline void rideWorkoutTo(ride::WorkoutPlayer& player, double seconds)
{
    player.setActivityDuration(util::time::fromMilliseconds(std::int64_t(seconds * 1000.0)));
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

#include "tools/screenshots/ridescenes.h"

#include "dadozarev/rideguicontrol.h"
#include "model/interval.h"
#include "model/workout.h"
#include "ride/workoutplayer.h"

#include <QSettings>

QObject* RideScenes::guiControl(const QVariantMap& displaySettings)
{
    QSettings store;
    store.remove(QStringLiteral("display"));
    for (auto it = displaySettings.cbegin(); it != displaySettings.cend(); ++it)
        store.setValue(QStringLiteral("display/") + it.key(), it.value());
    store.sync();
    return new velorin::dadozarev::RideGuiControl(this);
}

QObject* RideScenes::workoutPlayer(const QVariantList& intervals, int ftp, int atSecond)
{
    using velorin::model::Interval;
    QList<Interval> list;
    for (const QVariant& entry : intervals) {
        const QVariantMap interval = entry.toMap();
        const qint64 seconds = interval.value(QStringLiteral("seconds")).toLongLong();
        const int cadence = interval.value(QStringLiteral("cadence")).toInt();
        if (interval.contains(QStringLiteral("slope")))
            list << Interval::slopeInterval(seconds, interval.value(QStringLiteral("slope")).toDouble(), cadence);
        else
            list << Interval::steadyPower(seconds, interval.value(QStringLiteral("watts")).toDouble(), 0, cadence);
    }
    auto* player = new velorin::ride::WorkoutPlayer(
        velorin::model::Workout::ownWorkout(QStringLiteral("Sweet spot"), {}, {}, {}, list), ftp);
    player->setParent(this);
    player->setActivityDuration(velorin::util::time::DurationType{atSecond * velorin::util::time::ticksPerSecond});
    return player;
}

#include "moc_ridescenes.cpp"

#include "model/activitymetrics.h"
#include "ride/workoutplayer.h"
#include "tests/support/madeworkouts.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>
#include <QVariantList>
#include <QVariantMap>

namespace {

using velorin::model::ActivityMetrics;
using velorin::model::QueueFigures;
using velorin::ride::WorkoutPlayer;

// What the dial tests need beyond the pages' own types: workout players on a made workout,
// the ride's queue figures and the rider's display settings.
class DialRig : public QObject {
    Q_OBJECT

public:
    // A player over intervals given as maps (see workoutPlayerOf); the rig keeps it.
    Q_INVOKABLE QObject* player(const QVariantList& intervals, int ftp)
    {
        return velorin::test::workoutPlayerOf(intervals, ftp, this);
    }

    Q_INVOKABLE void rideTo(QObject* player, int second)
    {
        if (auto* workoutPlayer = qobject_cast<WorkoutPlayer*>(player))
            velorin::test::rideWorkoutTo(*workoutPlayer, second);
    }

    // The other segments of the ride's queue: "distance", "distanceToGo", "elevationGain",
    // "elevationToGo", "seconds" and the segments' average "power" over "seconds".
    Q_INVOKABLE void setQueueFigures(QObject* metrics, const QVariantMap& figures)
    {
        auto* activityMetrics = qobject_cast<ActivityMetrics*>(metrics);
        if (!activityMetrics)
            return;
        QueueFigures queue;
        queue.distanceTravelled = figures.value(QStringLiteral("distance")).toDouble();
        queue.distanceToGo = figures.value(QStringLiteral("distanceToGo")).toDouble();
        queue.elevationGain = figures.value(QStringLiteral("elevationGain")).toDouble();
        queue.elevationToGo = figures.value(QStringLiteral("elevationToGo")).toDouble();
        queue.durationMs = figures.value(QStringLiteral("seconds")).toLongLong() * 1000;
        queue.powerTimeMs = queue.durationMs;
        queue.powerSum = figures.value(QStringLiteral("power")).toDouble() * double(queue.powerTimeMs);
        activityMetrics->setQueueFigures(queue);
    }

    // The rider's display settings, read by every RideGuiControl made after the call.
    Q_INVOKABLE void setDisplaySettings(const QVariantMap& settings) { velorin::test::storeDisplaySettings(settings); }
};

} // namespace

VELORINOX_PAGE_TEST_MAIN(dadozarev_dials, [](velorin::test::PageHarness& harness) {
    auto* rig = new DialRig;
    rig->setParent(QCoreApplication::instance());
    harness.addValue(QStringLiteral("dialRig"), QVariant::fromValue<QObject*>(rig));
})

#include "main.moc"

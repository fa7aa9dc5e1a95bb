/*
 * Drives a Cyclist through its setters and checks the stored values and the order of its signals.
 * record() turns five of the signals into one text list, so a test can compare a whole sequence at
 * once. Each test builds its own rider, and no state passes from one test to the next.
 */
#include "model/cyclist.h"

#include <QTest>

class CyclistTest : public QObject {
    Q_OBJECT

private slots:
    void newRiderHasNoSensorValues();
    void positionBehindCountsALapBeforeMoving();
    void travelledThenInRide();
    void everyWriteEmits();
};

namespace {

// Records the rider's signals as one ordered list of texts.
QStringList* record(Cyclist& rider)
{
    // The rider's destroyed handler below deletes the list, so the returned pointer is good only
    // while the rider lives and the caller must not delete it.
    auto* log = new QStringList;
    QObject::connect(&rider, &Cyclist::speedChanged, [log](double v) { *log << QStringLiteral("speed %1").arg(v); });
    QObject::connect(&rider, &Cyclist::distanceOnTrackChanged,
                     [log](double v) { *log << QStringLiteral("onTrack %1").arg(v); });
    QObject::connect(&rider, &Cyclist::distanceTravelledChanged,
                     [log](double v) { *log << QStringLiteral("travelled %1").arg(v); });
    QObject::connect(&rider, &Cyclist::distanceInRideChanged,
                     [log](double v) { *log << QStringLiteral("inRide %1").arg(v); });
    QObject::connect(&rider, &Cyclist::startFinishPassed,
                     [log](int laps) { *log << QStringLiteral("lap %1").arg(laps); });
    QObject::connect(&rider, &QObject::destroyed, [log] { delete log; });
    return log;
}

} // namespace

void CyclistTest::newRiderHasNoSensorValues()
{
    const Cyclist rider(75.0, 8.0);
    QCOMPARE(rider.heartRate(), -1);
    QCOMPARE(rider.cadence(), -1);
    QCOMPARE(rider.pedalBalance(), -1);
    // Power starts at 0 and not at -1, so a power of 0 does not tell a missing sensor from a rider
    // who is not pedalling.
    QCOMPARE(rider.power(), 0);
    QCOMPARE(rider.lapsDone(), 0);
    QCOMPARE(rider.totalMass(), 83.0);
    QVERIFY(!rider.geoPosition().isValid());
}

void CyclistTest::positionBehindCountsALapBeforeMoving()
{
    Cyclist rider(75.0, 8.0);
    QStringList* log = record(rider);
    rider.setDistanceOnTrack(100.0);
    // Going from 100 back to 20 counts as a lap, and the lap signal comes before the new position.
    // The second 20 is not behind the first, so it emits its position without a lap.
    rider.setDistanceOnTrack(20.0);
    rider.setDistanceOnTrack(20.0);
    QCOMPARE(*log, QStringList({"onTrack 100", "lap 1", "onTrack 20", "onTrack 20"}));
    QCOMPARE(rider.lapsDone(), 1);

    rider.setDistanceOnTrack(500.0);
    // The reset follows the same rule: 0 lies behind 500, so it counts lap 2. mid(4) below skips
    // the four entries checked above.
    rider.resetDistanceOnTrack(0.0);
    QCOMPARE(rider.lapsDone(), 2);
    QCOMPARE(log->mid(4), QStringList({"onTrack 500", "lap 2", "onTrack 0"}));
}

void CyclistTest::travelledThenInRide()
{
    Cyclist rider(75.0, 8.0);
    rider.increaseDistanceTravelled(60.0);
    rider.resetDistanceInRideToZero();
    rider.increaseDistanceTravelled(40.0);
    // Attached after the set-up, so the list holds just the last step: 60 + 40 + 2.5 travelled,
    // but 40 + 2.5 in the ride since its reset.
    QStringList* log = record(rider);
    rider.increaseDistanceTravelled(2.5);
    QCOMPARE(*log, QStringList({"travelled 102.5", "inRide 42.5"}));
    QCOMPARE(rider.distanceTravelled(), 102.5);
    QCOMPARE(rider.distanceInRide(), 42.5);
}

void CyclistTest::everyWriteEmits()
{
    Cyclist rider(75.0, 8.0);
    QStringList* log = record(rider);
    rider.setSpeed(5.0);
    rider.setSpeed(5.0);
    QCOMPARE(*log, QStringList({"speed 5", "speed 5"}));

    // Adding the values up checks count and content together: a second heart rate signal would
    // give 280, not 140.
    int heartRates = 0, cadences = 0, powers = 0, balances = 0, altitudes = 0, positions = 0;
    connect(&rider, &Cyclist::heartRateChanged, [&](int v) { heartRates += v; });
    connect(&rider, &Cyclist::cadenceChanged, [&](int v) { cadences += v; });
    connect(&rider, &Cyclist::powerChanged, [&](int v) { powers += v; });
    connect(&rider, &Cyclist::pedalBalanceChanged, [&](int v) { balances += v; });
    connect(&rider, &Cyclist::altitudeChanged, [&](double) { ++altitudes; });
    connect(&rider, &Cyclist::geoPositionChanged, [&](const GeoPosition& p) { positions += int(p.distance()); });
    rider.setHeartRate(140);
    rider.setCadence(90);
    rider.setPower(250);
    rider.setBalance(51);
    rider.setAltitude(300.0);
    rider.setGeoPosition(GeoPosition(12.0, 90.0, QGeoCoordinate(47.0, 8.0)));
    QCOMPARE(heartRates, 140);
    QCOMPARE(cadences, 90);
    QCOMPARE(powers, 250);
    QCOMPARE(balances, 51);
    QCOMPARE(altitudes, 1);
    QCOMPARE(positions, 12);
    QCOMPARE(rider.pedalBalance(), 51);
    QCOMPARE(rider.geoPosition().distance(), 12.0);

    const auto stamp = velorin::util::time::timestampFromTicks(1234567);
    rider.setLastUpdateTimestamp(stamp);
    QCOMPARE(rider.lastUpdateTimestamp(), stamp);
}

QTEST_GUILESS_MAIN(CyclistTest)
#include "tst_cyclist.moc"

/*
 * Checks which view choices of a ride are written to the settings, with restoring switched on and
 * off.
 */
#include "ride/rideviewsettings.h"

#include "core/velorinsettings.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QTest>

using velorin::test::FakeRideViewControl;

class RideViewSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void viewChoicesKeptWhenRestoring_data();
    void viewChoicesKeptWhenRestoring();
};

void RideViewSettingsTest::viewChoicesKeptWhenRestoring_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("workout");
    QTest::newRow("restoring, route ride") << true << false;
    QTest::newRow("restoring, workout ride") << true << true;
    QTest::newRow("not restoring") << false << false;
}

void RideViewSettingsTest::viewChoicesKeptWhenRestoring()
{
    QFETCH(bool, restore);
    QFETCH(bool, workout);
    // Declared before the settings objects, so that it is destroyed after them.
    velorin::test::TempEnvironment environment;
    VelorinSettings settings;
    settings.setRestoreRideView(restore);
    // Differs from the size of the control, so reading "large" back proves that the save wrote it.
    settings.setRideMapSize(QStringLiteral("small"));

    FakeRideViewControl control;
    control.workoutActive = workout;
    control.viewMode = MainViewMode::VIDEO_ONLY;
    // The profile mode has two places in the settings, and workoutActive picks the one that is
    // written. The other must keep its default, BOTH for a route ride or WORKOUT for a workout.
    control.profileMode = workout ? ProfileMode::WORKOUT_AND_FULL : ProfileMode::SHORT;
    control.map = MapMode::STREET;
    control.size = QStringLiteral("large");
    velorin::ride::saveRideViewSettings(settings, control);

    // A second object reads the values back, so the test sees what was stored and not what the
    // first object holds.
    const VelorinSettings reread;
    QCOMPARE(reread.mainViewMode(), restore ? MainViewMode::VIDEO_ONLY : MainViewMode::ALL);
    QCOMPARE(reread.mapMode(), restore ? MapMode::STREET : MapMode::OFF);
    QCOMPARE(reread.profileMode(), restore && !workout ? ProfileMode::SHORT : ProfileMode::BOTH);
    QCOMPARE(reread.profileModeWorkout(), restore && workout ? ProfileMode::WORKOUT_AND_FULL : ProfileMode::WORKOUT);
    // The map size is kept either way.
    QCOMPARE(reread.rideMapSize(), QStringLiteral("large"));
}

QTEST_GUILESS_MAIN(RideViewSettingsTest)
#include "tst_rideviewsettings.moc"

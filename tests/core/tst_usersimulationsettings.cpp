/*
 * Checks a settings record that is changed by copying: each with... call returns a new record, and
 * saveToSettings and loadFromSettings carry it through QSettings. Every test gets a fresh INI file
 * with the profile group already open, because saving and loading use keys relative to the
 * caller's current group. Weights are raised to their floors on saving and loading but not in the
 * builders, whereas difficulty is clamped in its builder and on loading. A missing key gives the
 * default, while a key with an unreadable number gives zero or the floor.
 */
#include "core/usersimulationsettings.h"

#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

using velorin::config::UserSimulationSettings;
using velorin::test::TempEnvironment;

namespace {

using Builder = std::function<UserSimulationSettings(const UserSimulationSettings&)>;
using Getter = std::function<QVariant(const UserSimulationSettings&)>;

// The slash makes two nested groups, so a key read without opening the group needs the full
// "userProfiles/rider/" in front.
const QString profileGroup = QStringLiteral("userProfiles/rider");

} // namespace

class UserSimulationSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultRecordHoldsTheRiderDefaults();
    void bikeWeightFollowsTheBikeKind_data();
    void bikeWeightFollowsTheBikeKind();
    void builderChangesOnlyItsFieldOfACopy_data();
    void builderChangesOnlyItsFieldOfACopy();
    void difficultyIsClampedToZeroToOneHundredFifty_data();
    void difficultyIsClampedToZeroToOneHundredFifty();
    void savingWritesEveryKeyInItsGroup();
    void savingRaisesWeightsToTheirFloors();
    void loadingRaisesWeightsToTheirFloors_data();
    void loadingRaisesWeightsToTheirFloors();
    void emptyGroupLoadsAsDefaults();
    void unreadableNumbersLoadAsZeroOrFloor();
    void roundTripGivesAnEqualRecord();

private:
    // Valid only between init() and cleanup(), and no longer once a test has reset m_store itself.
    QSettings& store() { return *m_store; }

    std::unique_ptr<TempEnvironment> m_environment;
    // Declared after the environment so that it is destroyed first, while the place its file lives
    // in still exists.
    std::unique_ptr<QSettings> m_store;
};

// Qt Test calls this before each test function and again before each data row, so values stored by
// one row can't reach the next.
void UserSimulationSettingsTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    // An explicit path and format keep the test away from the user's own settings and from the
    // platform's native store.
    m_store = std::make_unique<QSettings>(m_environment->filePath("profiles.ini"), QSettings::IniFormat);
    // The group stays open for the whole test; keys passed to store() are relative to it.
    m_store->beginGroup(profileGroup);
}

void UserSimulationSettingsTest::cleanup()
{
    // The store goes first because QSettings writes pending changes when destroyed, to a file
    // whose path came from the environment. Resetting it again after a test has done so is
    // harmless.
    m_store.reset();
    m_environment.reset();
}

// The same values stand in for missing keys on loading, so changing a default also changes what
// profiles without that key load as.
void UserSimulationSettingsTest::defaultRecordHoldsTheRiderDefaults()
{
    const UserSimulationSettings s;
    QCOMPARE(s.userWeight(), 75.0);
    QCOMPARE(s.roadBikeWeight(), 8.0);
    QCOMPARE(s.gravelBikeWeight(), 9.0);
    QCOMPARE(s.mountainBikeWeight(), 12.0);
    QCOMPARE(s.maximumUphillForSmartTrainer(), 25.0);
    // Downhill limits are negative numbers, so the steepest descent is the smallest value.
    QCOMPARE(s.maximumDownhillForSmartTrainer(), -25.0);
    QCOMPARE(s.difficultySetting(), 100);
    QCOMPARE(s.powerForElevationCorrection(), 0);
    QCOMPARE(s.userSuppliedFtp(), 220);
    QCOMPARE(s.userSuppliedDefaultTargetPower(), 176);
    QCOMPARE(s.useUserSuppliedFtp(), false);
    QCOMPARE(s.useUserSuppliedTargetPower(), false);
    QCOMPARE(s.tacxNeoRoadFeelEnabled(), true);
    QCOMPARE(s.pacerSlopePowerFactor(), 0.0);
}

void UserSimulationSettingsTest::bikeWeightFollowsTheBikeKind_data()
{
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<double>("bikeWeight");
    QTest::addColumn<double>("totalWeight");
    // The total is the default rider plus the chosen bike: 75 + 8 = 83 here, 75 + 12 = 87 for the
    // mountain bike.
    QTest::newRow("road") << 0 << 8.0 << 83.0;
    QTest::newRow("mountain") << 1 << 12.0 << 87.0;
    QTest::newRow("gravel") << 2 << 9.0 << 84.0;
    // Numbers outside 0 to 2 are not an error but fall back to the road bike, so a new kind gets
    // that weight until it has a case of its own.
    QTest::newRow("fourth kind rides the road bike") << 3 << 8.0 << 83.0;
    QTest::newRow("unknown kind rides the road bike") << -7 << 8.0 << 83.0;
}

void UserSimulationSettingsTest::bikeWeightFollowsTheBikeKind()
{
    QFETCH(int, bikeKind);
    QFETCH(double, bikeWeight);
    QFETCH(double, totalWeight);
    const UserSimulationSettings s;
    QCOMPARE(s.bikeWeight(bikeKind), bikeWeight);
    QCOMPARE(s.totalWeight(bikeKind), totalWeight);
}

void UserSimulationSettingsTest::builderChangesOnlyItsFieldOfACopy_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<Getter>("get");
    // A QVariant lets double, int and bool fields share one column.
    QTest::addColumn<QVariant>("expected");

    // Each builder sets a value no other field holds, so a builder writing the wrong
    // field fails the comparison with the default record below.
    QTest::newRow("userWeight") << Builder([](auto& s) { return s.withUserWeight(30.0); })
                                << Getter([](auto& s) { return QVariant(s.userWeight()); }) << QVariant(30.0);
    QTest::newRow("roadBikeWeight") << Builder([](auto& s) { return s.withRoadBikeWeight(7.1); })
                                    << Getter([](auto& s) { return QVariant(s.roadBikeWeight()); }) << QVariant(7.1);
    QTest::newRow("gravelBikeWeight") << Builder([](auto& s) { return s.withGravelBikeWeight(9.9); })
                                      << Getter([](auto& s) { return QVariant(s.gravelBikeWeight()); })
                                      << QVariant(9.9);
    QTest::newRow("mountainBikeWeight") << Builder([](auto& s) { return s.withMountainBikeWeight(13.5); })
                                        << Getter([](auto& s) { return QVariant(s.mountainBikeWeight()); })
                                        << QVariant(13.5);
    QTest::newRow("uphill") << Builder([](auto& s) { return s.withMaximumUphillForSmartTrainer(12.0); })
                            << Getter([](auto& s) { return QVariant(s.maximumUphillForSmartTrainer()); })
                            << QVariant(12.0);
    QTest::newRow("downhill") << Builder([](auto& s) { return s.withMaximumDownhillForSmartTrainer(-8.0); })
                              << Getter([](auto& s) { return QVariant(s.maximumDownhillForSmartTrainer()); })
                              << QVariant(-8.0);
    QTest::newRow("difficulty") << Builder([](auto& s) { return s.withDifficultySetting(60); })
                                << Getter([](auto& s) { return QVariant(s.difficultySetting()); }) << QVariant(60);
    QTest::newRow("elevationCorrection") << Builder([](auto& s) { return s.withPowerForElevationCorrection(7); })
                                         << Getter([](auto& s) { return QVariant(s.powerForElevationCorrection()); })
                                         << QVariant(7);
    QTest::newRow("pacerFactor") << Builder([](auto& s) { return s.withPacerSlopePowerFactor(0.4); })
                                 << Getter([](auto& s) { return QVariant(s.pacerSlopePowerFactor()); })
                                 << QVariant(0.4);
    // A flag has to be set to the opposite of its default, or the changed record would equal the
    // original and the test would fail.
    QTest::newRow("roadFeel") << Builder([](auto& s) { return s.withTacxNeoRoadFeelEnabled(false); })
                              << Getter([](auto& s) { return QVariant(s.tacxNeoRoadFeelEnabled()); })
                              << QVariant(false);
    QTest::newRow("useFtp") << Builder([](auto& s) { return s.withUseUserSuppliedFtp(true); })
                            << Getter([](auto& s) { return QVariant(s.useUserSuppliedFtp()); }) << QVariant(true);
    QTest::newRow("ftp") << Builder([](auto& s) { return s.withUserSuppliedFtp(301); })
                         << Getter([](auto& s) { return QVariant(s.userSuppliedFtp()); }) << QVariant(301);
    QTest::newRow("useTargetPower") << Builder([](auto& s) { return s.withUseUserSuppliedTargetPower(true); })
                                    << Getter([](auto& s) { return QVariant(s.useUserSuppliedTargetPower()); })
                                    << QVariant(true);
    QTest::newRow("targetPower") << Builder([](auto& s) { return s.withUserSuppliedDefaultTargetPower(199); })
                                 << Getter([](auto& s) { return QVariant(s.userSuppliedDefaultTargetPower()); })
                                 << QVariant(199);
}

// Applies the row's builder to a default record, reads the field back through the getter, then
// builds again from another default record. The two results must be equal, so a builder may depend
// only on the record and the value it is given.
void UserSimulationSettingsTest::builderChangesOnlyItsFieldOfACopy()
{
    QFETCH(Builder, build);
    QFETCH(Getter, get);
    QFETCH(QVariant, expected);

    const UserSimulationSettings original;
    const UserSimulationSettings changed = build(original);

    QCOMPARE(get(changed), expected);
    // The builder must leave its source alone; callers can keep using the old record after a
    // change.
    QCOMPARE(original, UserSimulationSettings());
    // Guards the comparison operator as well: it has to take each of the listed fields into
    // account.
    QVERIFY(changed != original);
    // Putting the default value back through the same field restores the default record,
    // so nothing else moved.
    QCOMPARE(build(UserSimulationSettings()), changed);
}

// Both ends belong to the range: 150 and 0 pass unchanged, 200 comes down to 150 and -5 goes up to
// 0.
void UserSimulationSettingsTest::difficultyIsClampedToZeroToOneHundredFifty_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("above") << 200 << 150;
    QTest::newRow("upper edge") << 150 << 150;
    QTest::newRow("lower edge") << 0 << 0;
    QTest::newRow("below") << -5 << 0;
}

void UserSimulationSettingsTest::difficultyIsClampedToZeroToOneHundredFifty()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    // Nothing is saved or loaded here, so the clamping has to happen in the builder itself.
    QCOMPARE(UserSimulationSettings().withDifficultySetting(requested).difficultySetting(), stored);
}

void UserSimulationSettingsTest::savingWritesEveryKeyInItsGroup()
{
    // Each value differs from its default, so a key that was not written can't pass by chance. The
    // weights lie above their floors, otherwise saving would change them.
    const UserSimulationSettings s = UserSimulationSettings()
                                         .withUserWeight(81.5)
                                         .withRoadBikeWeight(7.9)
                                         .withGravelBikeWeight(9.4)
                                         .withMountainBikeWeight(12.2)
                                         .withMaximumUphillForSmartTrainer(14.0)
                                         .withMaximumDownhillForSmartTrainer(-6.0)
                                         .withDifficultySetting(80)
                                         .withPowerForElevationCorrection(3)
                                         .withUserSuppliedFtp(260)
                                         .withUseUserSuppliedFtp(true)
                                         .withUserSuppliedDefaultTargetPower(210)
                                         .withUseUserSuppliedTargetPower(true)
                                         .withTacxNeoRoadFeelEnabled(false)
                                         .withPacerSlopePowerFactor(0.25);
    s.saveToSettings(store());
    // Saving also writes below "simulation/", yet must leave the caller in the group it started
    // from, or later keys would land in the wrong place.
    QCOMPARE(store().group(), profileGroup);
    // Destroying the store writes its pending values to the file before it is opened again.
    m_store.reset();

    const QSettings file(m_environment->filePath("profiles.ini"), QSettings::IniFormat);
    // No group is opened on this object, so the full paths show exactly where each key ends up.
    const QString profile = profileGroup + '/';
    const QString simulation = profile + "simulation/";
    QCOMPARE(file.value(profile + "user.weight").toDouble(), 81.5);
    // Stored keys differ from the accessor names: "bike.weight" is the road bike. Renaming a key
    // would make existing profiles load the default instead.
    QCOMPARE(file.value(profile + "bike.weight").toDouble(), 7.9);
    QCOMPARE(file.value(profile + "gravelbike.weight").toDouble(), 9.4);
    QCOMPARE(file.value(profile + "mountainbike.weight").toDouble(), 12.2);
    QCOMPARE(file.value(simulation + "maximumDownhillForSmartTrainer").toDouble(), -6.0);
    QCOMPARE(file.value(simulation + "maximumUphillForSmartTrainer").toDouble(), 14.0);
    QCOMPARE(file.value(simulation + "difficultySetting").toInt(), 80);
    QCOMPARE(file.value(simulation + "powerForElevationCorrection").toInt(), 3);
    // The "override" keys hold what the accessors call user supplied, and each value has a
    // separate flag for whether it is used.
    QCOMPARE(file.value(simulation + "overrideFtp").toInt(), 260);
    QCOMPARE(file.value(simulation + "useOverrideFtp").toBool(), true);
    QCOMPARE(file.value(simulation + "overrideDefaultTargetPower").toInt(), 210);
    QCOMPARE(file.value(simulation + "useOverrideDefaultTargetPower").toBool(), true);
    QCOMPARE(file.value(simulation + "tacxNeoRoadFeelEnabled").toBool(), false);
    QCOMPARE(file.value(simulation + "pacerSlopePowerFactor").toDouble(), 0.25);
    // Four weights directly in the profile and ten keys below "simulation/". With no group open,
    // allKeys() covers the whole file, so a stray key fails here; a new setting has to raise this
    // count.
    QCOMPARE(file.allKeys().size(), 14);
}

// The floors are 45 for the rider, 6.8 for the road bike and 7.5 for the gravel and mountain
// bikes.
void UserSimulationSettingsTest::savingRaisesWeightsToTheirFloors()
{
    const UserSimulationSettings light = UserSimulationSettings()
                                             .withUserWeight(30.0)
                                             .withRoadBikeWeight(6.8)
                                             .withGravelBikeWeight(2.0)
                                             .withMountainBikeWeight(std::numeric_limits<double>::quiet_NaN());
    // The builder keeps 30 as given, so a record in memory can be lighter than anything that gets
    // stored.
    QCOMPARE(light.userWeight(), 30.0);
    light.saveToSettings(store());

    QCOMPARE(store().value("user.weight").toDouble(), 45.0);
    // A weight exactly on its floor is kept.
    QCOMPARE(store().value("bike.weight").toDouble(), 6.8);
    QCOMPARE(store().value("gravelbike.weight").toDouble(), 7.5);
    // NaN compares false with every number, so a bare "less than the floor" test would let it
    // through; the floor has to be written instead.
    QCOMPARE(store().value("mountainbike.weight").toDouble(), 7.5);
    // The lighter weight is gone after saving: 30 comes back as 45, so such a record does not
    // survive a round trip unchanged.
    QCOMPARE(UserSimulationSettings::loadFromSettings(store()).userWeight(), 45.0);
}

void UserSimulationSettingsTest::loadingRaisesWeightsToTheirFloors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("loaded");
    QTest::newRow("rider below") << "user.weight" << QVariant(40.0) << 45.0;
    QTest::newRow("rider above") << "user.weight" << QVariant(45.5) << 45.5;
    QTest::newRow("road bike below") << "bike.weight" << QVariant(5.0) << 6.8;
    QTest::newRow("road bike above") << "bike.weight" << QVariant(7.0) << 7.0;
    QTest::newRow("gravel bike below") << "gravelbike.weight" << QVariant(7.0) << 7.5;
    QTest::newRow("mountain bike below") << "mountainbike.weight" << QVariant(1.0) << 7.5;
    // Text that is no number ends at the floor of 6.8, not at the default of 8 that a missing key
    // would give.
    QTest::newRow("not a number") << "bike.weight" << QVariant("heavy") << 6.8;
    // "inf" can be read as a double and is above any floor, so loading has to reject values that
    // are not finite.
    QTest::newRow("infinite") << "user.weight" << QVariant("inf") << 45.0;
    // The number is too large for a double and is treated like the infinite one, not cut to the
    // largest double.
    QTest::newRow("beyond a double") << "gravelbike.weight" << QVariant("1e999") << 7.5;
}

void UserSimulationSettingsTest::loadingRaisesWeightsToTheirFloors()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(double, loaded);
    // Written directly to the store, since saveToSettings would raise the weight before loading
    // could be tested.
    store().setValue(key, stored);
    const UserSimulationSettings s = UserSimulationSettings::loadFromSettings(store());
    // Any key not named here is read as the mountain bike, so a row with a new key needs its own
    // branch.
    const double weight = key == "user.weight"         ? s.userWeight()
                        : key == "bike.weight"         ? s.roadBikeWeight()
                        : key == "gravelbike.weight"   ? s.gravelBikeWeight()
                                                       : s.mountainBikeWeight();
    QCOMPARE(weight, loaded);
    // Loading, like saving, has to close every group it opens.
    QCOMPARE(store().group(), profileGroup);
}

void UserSimulationSettingsTest::emptyGroupLoadsAsDefaults()
{
    // An absent key must not be read as 0, which would then turn into a floor for the weights and
    // 0 for the rest.
    QCOMPARE(UserSimulationSettings::loadFromSettings(store()), UserSimulationSettings());
    QCOMPARE(store().group(), profileGroup);
}

void UserSimulationSettingsTest::unreadableNumbersLoadAsZeroOrFloor()
{
    // These keys exist but hold bad or extreme values, written past the builders as a hand-edited
    // file could have them.
    store().setValue("simulation/overrideFtp", "lots");
    store().setValue("simulation/difficultySetting", 400);
    store().setValue("simulation/maximumUphillForSmartTrainer", 90.0);
    store().setValue("simulation/maximumDownhillForSmartTrainer", "-inf");
    store().setValue("simulation/pacerSlopePowerFactor", "nan");
    const UserSimulationSettings s = UserSimulationSettings::loadFromSettings(store());
    // The unreadable text gives 0 and not the default of 220, because the key is present.
    QCOMPARE(s.userSuppliedFtp(), 0);
    // Minus infinity becomes 0, not the default of -25.
    QCOMPARE(s.maximumDownhillForSmartTrainer(), 0.0);
    QCOMPARE(s.pacerSlopePowerFactor(), 0.0);
    // The clamp is repeated on loading, so 400 in a file ends at 150 just as it would in the
    // builder.
    QCOMPARE(s.difficultySetting(), 150);
    // Taken as stored: only the difficulty has a range.
    QCOMPARE(s.maximumUphillForSmartTrainer(), 90.0);
}

void UserSimulationSettingsTest::roundTripGivesAnEqualRecord()
{
    // Equality holds only because the weights are above their floors and the difficulty is within
    // its range. 1.0 / 3.0 has no finite decimal form, so writing it with too few digits would
    // show up, and -4 shows that the elevation power has no lower limit at zero.
    const UserSimulationSettings s = UserSimulationSettings()
                                         .withUserWeight(68.25)
                                         .withRoadBikeWeight(7.2)
                                         .withGravelBikeWeight(8.6)
                                         .withMountainBikeWeight(11.1)
                                         .withMaximumUphillForSmartTrainer(18.5)
                                         .withMaximumDownhillForSmartTrainer(-12.5)
                                         .withDifficultySetting(150)
                                         .withPowerForElevationCorrection(-4)
                                         .withUserSuppliedFtp(305)
                                         .withUseUserSuppliedFtp(true)
                                         .withUserSuppliedDefaultTargetPower(244)
                                         .withUseUserSuppliedTargetPower(true)
                                         .withTacxNeoRoadFeelEnabled(false)
                                         .withPacerSlopePowerFactor(1.0 / 3.0);
    s.saveToSettings(store());
    // Writes the pending values while the first store stays open.
    m_store->sync();

    // A second store object sees only what reached the file.
    QSettings reopened(m_environment->filePath("profiles.ini"), QSettings::IniFormat);
    // The second object starts at the top of the file; without this group the keys would be
    // missing and the defaults would load.
    reopened.beginGroup(profileGroup);
    QCOMPARE(UserSimulationSettings::loadFromSettings(reopened), s);
}

QTEST_GUILESS_MAIN(UserSimulationSettingsTest)
#include "tst_usersimulationsettings.moc"

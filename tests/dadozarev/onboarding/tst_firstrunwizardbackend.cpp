/*
 * Drives the wizard's backend without a window and checks what it shows, what it signals and what
 * it leaves in the settings and the rider's profile. init() puts rider 7, at 75 kg with an 8 kg
 * road bike, into a fresh PaneHome; a test then stores the settings or sensor groups it needs and
 * has makeWizard() build the backend on that home's services. Log entries come back through a sink
 * that fills m_logEvents. The unit system and the error pipeline are reached through static and
 * free functions, not through the home, so they are reset before and after a test.
 */
#include "dadozarev/onboarding/firstrunwizardbackend.h"

#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "model/unitconverter.h"
#include "sensors/sensorconfiguration.h"
#include "tests/support/panehome.h"

#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::FirstRunWizardBackend;
using velorin::sensor::SensorConfiguration;
using velorin::sensor::SensorConfigurationGroup;
using velorin::test::PaneHome;
using Type = velorin::ant::AntSensorType;

namespace {

// Expected kilograms are worked out with this factor. One row compares them with QCOMPARE, which
// allows doubles to differ by about one part in 10^12, so the factor must agree with the backend's
// in all its digits.
constexpr double poundsPerKilogram = 2.20462262;

SensorConfiguration bleSensor(Type type, const QString& name)
{
    // The type's number fills the last byte of the address in two hex digits (11 would end it in
    // 0b), so sensors of different types in one group have different addresses.
    return SensorConfiguration(type, QStringLiteral("AA:BB:CC:00:11:%1").arg(int(type), 2, 16, QLatin1Char('0')), name);
}

// No name is passed, only a manufacturer id, so a summary that wants to name this sensor has to go
// by its maker.
SensorConfiguration antSensor(Type type, int manufacturerId)
{
    return SensorConfiguration(type, 4000 + int(type), velorin::ant::ProductInformation(manufacturerId, 1));
}

// Saves a group through the sensor module's own function, past the wizard, so a test can call it
// before or after it builds the wizard.
void storeGroup(const QString& name, const QList<SensorConfiguration>& sensors, int simulationSetting = 1)
{
    velorin::sensor::SensorConfigurations map;
    for (const SensorConfiguration& sensor : sensors)
        map.insert(sensor.sensorType(), sensor);
    SensorConfigurationGroup group(name, map, simulationSetting);
    // Setting 0 makes the fixed-power kind of group, the kind the sensor summary is expected to
    // leave out.
    if (simulationSetting == 0)
        group.setFixedPower(150);
    velorin::sensor::addNamedSensorConfigurationGroup(group);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so a row starts
// with its own home, no wizard and no log entries.
class FirstRunWizardBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsKilogramsAcrossUnitSwitches();
    void takesWeightsInTheUnitShown_data();
    void takesWeightsInTheUnitShown();
    void persistsTheRiderProfile();
    void cancelStoresOnlyTheOnboarding();
    void finishStoresTheProfileAndLogs();
    void rideScreenChoicesAreStoredAtOnce_data();
    void rideScreenChoicesAreStoredAtOnce();
    void sensorSummaryEscapesTheNames();
    void networkSummary_data();
    void networkSummary();
    void logSummaryNamesTrainersNotGroups();

private:
    // m_wizard owns the object, so the reference holds only until the next makeWizard() or
    // cleanup().
    FirstRunWizardBackend& makeWizard();
    velorin::config::UserSimulationSettings riderSettings() const
    {
        // Asks the account handler afresh on each call, so it sees what the wizard has written by
        // then. What is kept for the next start is read through the home's
        // storedSimulationSettings() instead.
        return m_home->account.handler().userProfile().savedUserProfile().userSimulationSettings();
    }

    // Declared before m_wizard so that, even without cleanup(), the wizard is destroyed first and
    // does not outlive the services it was built on.
    std::unique_ptr<PaneHome> m_home;
    std::unique_ptr<FirstRunWizardBackend> m_wizard;
    QStringList m_logEvents;
};

void FirstRunWizardBackendTest::init()
{
    m_home = std::make_unique<PaneHome>();
    QVERIFY(m_home->isValid());
    // The tests repeat these two weights: 75 is what a cancelled wizard must leave behind, and
    // typing 75 again must count as no change.
    m_home->putRider(PaneHome::accountOf(7), QStringLiteral("rider@example.org"),
                     velorin::config::UserSimulationSettings().withUserWeight(75).withRoadBikeWeight(8));
    UnitConverter::resetUnitSystem();
    m_logEvents.clear();
    velorin::util::detail::resetErrorPipeline();
    // An entry without a logEntry text would be appended as an empty string, so an empty
    // m_logEvents means that no entry reached the sink at all.
    velorin::util::addLogEntrySink(5, [this](const QJsonObject& entry) {
        m_logEvents.append(entry.value(QStringLiteral("logEntry")).toString());
    });
}

// Takes things down in the reverse order of their use: the wizard first, the home it worked on
// after it. The unit system is reset because a test that persists Imperial would otherwise hand it
// on to the next one.
void FirstRunWizardBackendTest::cleanup()
{
    m_wizard.reset();
    velorin::util::detail::resetErrorPipeline();
    m_home.reset();
    UnitConverter::resetUnitSystem();
}

// Called by the tests and not by init(), because some must write a setting or a group first and
// then check what a newly built wizard reads from it.
FirstRunWizardBackend& FirstRunWizardBackendTest::makeWizard()
{
    m_wizard = std::make_unique<FirstRunWizardBackend>(m_home->services());
    return *m_wizard;
}

// The wizard has to hold kilograms and convert only for display; the switch to pounds and back
// shows whether anything is lost on the way.
void FirstRunWizardBackendTest::keepsKilogramsAcrossUnitSwitches()
{
    FirstRunWizardBackend& wizard = makeWizard();
    QCOMPARE(wizard.unitSystem(), QStringLiteral("Metric"));
    QCOMPARE(wizard.riderWeight(), 75.0);
    QCOMPARE(wizard.bikeWeight(), 8.0);
    QCOMPARE(wizard.weightSuffix(), QStringLiteral(" kg"));
    QStringList told;
    connect(&wizard, &FirstRunWizardBackend::unitSystemChanged, this, [&told] { told.append("unit"); });
    connect(&wizard, &FirstRunWizardBackend::weightChanged, this, [&told] { told.append("weight"); });

    wizard.setUnitSystem(QStringLiteral("Imperial"));
    // One switch tells of the unit first and of the weights second, once each.
    QCOMPARE(told, (QStringList{"unit", "weight"}));
    // 75 kg times 2.20462262 is 165.347 lb, within 0.01 of the figure here.
    QVERIFY(qAbs(wizard.riderWeight() - 165.35) < 0.01);
    QCOMPARE(wizard.weightSuffix(), QStringLiteral(" lbs"));
    // The limits in pounds are whole numbers, not exact conversions: 40 kg would be 88.18 lb and
    // 200 kg 440.92 lb, but the fields use 88 and 440.
    QCOMPARE(QList<double>({wizard.riderWeightMin(), wizard.riderWeightMax(), wizard.bikeWeightMin(),
                            wizard.bikeWeightMax()}),
             QList<double>({88, 440, 11, 55}));
    // Nothing stored until the rider goes on.
    QCOMPARE(m_home->account.settings().units(), QStringLiteral("Metric"));

    // Choosing the unit already in use must stay silent, so the count remains at the two signals
    // of the first switch.
    wizard.setUnitSystem(QStringLiteral("Imperial"));
    QCOMPARE(told.size(), 2);
    // Any other text is metric, and back it reads the kilograms it began with.
    wizard.setUnitSystem(QStringLiteral("imperial"));
    // Had the wizard kept the pounds at one decimal, 165.3 would come back as 74.98 kg and this
    // would fail.
    QCOMPARE(wizard.riderWeight(), 75.0);
    QCOMPARE(wizard.bikeWeight(), 8.0);
    QCOMPARE(QList<double>({wizard.riderWeightMin(), wizard.riderWeightMax(), wizard.bikeWeightMin(),
                            wizard.bikeWeightMax()}),
             QList<double>({40, 200, 5, 25}));
}

// notices is the number of weightChanged signals that setRiderWeight() alone may send.
void FirstRunWizardBackendTest::takesWeightsInTheUnitShown_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<int>("notices");
    // 165.3 lb is 74.979 kg, close to the 75 kg held but not equal to it, so it counts as a new
    // weight.
    QTest::newRow("pounds") << "Imperial" << 165.3 << 165.3 / poundsPerKilogram << 1;
    QTest::newRow("kilograms") << "Metric" << 70.5 << 70.5 << 1;
    QTest::newRow("the kilograms held") << "Metric" << 75.0 << 75.0 << 0;
}

void FirstRunWizardBackendTest::takesWeightsInTheUnitShown()
{
    QFETCH(QString, unit);
    QFETCH(double, entered);
    QFETCH(double, kilograms);
    QFETCH(int, notices);
    FirstRunWizardBackend& wizard = makeWizard();
    wizard.setUnitSystem(unit);
    // Attached after the unit switch, because a switch to Imperial sends weightChanged itself and
    // would spoil the count.
    QSignalSpy weight(&wizard, &FirstRunWizardBackend::weightChanged);
    wizard.setRiderWeight(entered);
    QCOMPARE(weight.size(), notices);
    wizard.persistRiderProfile();
    QCOMPARE(riderSettings().userWeight(), kilograms);
    // The page's limits, not the backend's: no range is enforced here.
    wizard.setBikeWeight(unit == QLatin1String("Imperial") ? 2 * poundsPerKilogram : 2);
    // 2 kg, or 4.41 lb in the Imperial row, lies under the field's minimum of 5 kg or 11 lb, yet
    // it is accepted, signalled once and read back as typed.
    QCOMPARE(weight.size(), notices + 1);
    QVERIFY(qAbs(wizard.bikeWeight() - (unit == QLatin1String("Imperial") ? 2 * poundsPerKilogram : 2)) < 1e-9);
}

// The weights are typed in pounds and must be stored in kilograms: 180 lb becomes 81.65 kg and 20
// lb becomes 9.07 kg.
void FirstRunWizardBackendTest::persistsTheRiderProfile()
{
    FirstRunWizardBackend& wizard = makeWizard();
    QCOMPARE(UnitConverter::isImperial(), false);
    wizard.setUnitSystem(QStringLiteral("Imperial"));
    wizard.setRiderWeight(180);
    wizard.setBikeWeight(20);
    QSignalSpy cleared(&m_home->estimator, &velorin::util::RideEtaEstimator::cleared);

    wizard.persistRiderProfile();
    // Read through a QSettings of its own, so the check does not depend on what the wizard or the
    // account's settings object says.
    QCOMPARE(QSettings().value(QStringLiteral("units")).toString(), QStringLiteral("Imperial"));
    // The unit texts read it from now on.
    QCOMPARE(UnitConverter::isImperial(), true);
    QVERIFY(qAbs(riderSettings().userWeight() - 180 / poundsPerKilogram) < 1e-9);
    QVERIFY(qAbs(riderSettings().roadBikeWeight() - 20 / poundsPerKilogram) < 1e-9);
    // Stored for the next start too.
    QVERIFY(qAbs(m_home->storedSimulationSettings().userWeight() - 180 / poundsPerKilogram) < 1e-9);
    // wait() counts only signals that arrive while it runs, so the estimator has to be cleared
    // from the event loop, after persistRiderProfile() has returned.
    QVERIFY(cleared.wait(1000));
    // Persisting on its own writes no log entry; the closing line belongs to finishing or
    // cancelling.
    QVERIFY(m_logEvents.isEmpty());
}

void FirstRunWizardBackendTest::cancelStoresOnlyTheOnboarding()
{
    // Set to false first, so that the true read further down can only come from the wizard.
    m_home->account.settings().setOnboardingCompleted(false);
    FirstRunWizardBackend& wizard = makeWizard();
    QSignalSpy closing(&wizard, &FirstRunWizardBackend::shouldClose);
    wizard.setUnitSystem(QStringLiteral("Imperial"));
    wizard.setRiderWeight(200);

    wizard.cancelWizard();
    QCOMPARE(closing.size(), 1);
    QVERIFY(m_home->account.settings().onboardingCompleted());
    // The 200 lb and the Imperial choice were held by the wizard alone and are dropped with it.
    QCOMPARE(riderSettings().userWeight(), 75.0);
    QCOMPARE(m_home->account.settings().units(), QStringLiteral("Metric"));
    QCOMPARE(m_logEvents, QStringList{QStringLiteral("Setup wizard closed early: no sensors set up")});
}

void FirstRunWizardBackendTest::finishStoresTheProfileAndLogs()
{
    m_home->account.settings().setOnboardingCompleted(false);
    storeGroup(QStringLiteral("Home"), {bleSensor(Type::SmartTrainer, QStringLiteral("KICKR 1234")),
                                        bleSensor(Type::HeartRate, QStringLiteral("HRM"))});
    FirstRunWizardBackend& wizard = makeWizard();
    QSignalSpy closing(&wizard, &FirstRunWizardBackend::shouldClose);
    wizard.setRiderWeight(68);

    // The test never calls persistRiderProfile() itself: finishing has to store the typed weight
    // on its own.
    wizard.finishWizard();
    QCOMPARE(closing.size(), 1);
    QVERIFY(m_home->account.settings().onboardingCompleted());
    QCOMPARE(riderSettings().userWeight(), 68.0);
    // The trainer counts among the two sensors, and the group's name, Home, does not appear.
    QCOMPARE(m_logEvents,
             QStringList{QStringLiteral("Setup wizard finished: trainer KICKR 1234 (BLE), 2 sensor(s)")});
}

// Each row follows one choice: stored is put under the key before the wizard exists, reads is what
// the property then gives, wanted is set on it, and written is what must be stored afterwards. In
// the outdoor row, satellite reads as 0, and setting 1 stores street and sends one signal.
void FirstRunWizardBackendTest::rideScreenChoicesAreStoredAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");   // invalid: nothing stored
    QTest::addColumn<QVariant>("reads");
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<QVariant>("written");  // invalid: nothing written, nothing told
    // Setting the index that is already read changes nothing, so the older value satellite stays
    // in the settings instead of being turned into off.
    QTest::newRow("map: satellite reads off") << "mapMode" << QVariant("satellite") << QVariant(0) << QVariant(0)
                                              << QVariant();
    QTest::newRow("map: outdoor") << "mapMode" << QVariant("satellite") << QVariant(0) << QVariant(1)
                                  << QVariant("street");
    // Index 4 lies beyond the two options and is stored just as index 1 is.
    QTest::newRow("map: any other index") << "mapMode" << QVariant() << QVariant(0) << QVariant(4)
                                          << QVariant("street");
    QTest::newRow("map: off") << "mapMode" << QVariant("street") << QVariant(1) << QVariant(0) << QVariant("off");
    // With the classic layout stored and no placement, the controls read as below the video;
    // confirming that must not create the placement key.
    QTest::newRow("controls: from the classic layout")
        << "classicRideViewLayout" << QVariant(true) << QVariant(true) << QVariant(true) << QVariant();
    QTest::newRow("controls: over the video") << "rideControlsPlacement" << QVariant() << QVariant(false)
                                              << QVariant(false) << QVariant();
    QTest::newRow("controls: below the video") << "rideControlsPlacement" << QVariant() << QVariant(false)
                                               << QVariant(true) << QVariant("below_video");
    QTest::newRow("points of interest") << "poiEnabled" << QVariant() << QVariant(true) << QVariant(false)
                                        << QVariant(false);
    QTest::newRow("power zones") << "powerZoneColorEnabled" << QVariant(false) << QVariant(false)
                                 << QVariant(true) << QVariant(true);
}

void FirstRunWizardBackendTest::rideScreenChoicesAreStoredAtOnce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, reads);
    QFETCH(QVariant, wanted);
    QFETCH(QVariant, written);
    const QString path = QStringLiteral("display/") + key;
    if (stored.isValid())
        QSettings().setValue(path, stored);
    FirstRunWizardBackend& wizard = makeWizard();
    // Both layout keys fall through to controlsBelowVideo, since one property answers for the two
    // of them.
    const char* property = key == QLatin1String("mapMode")                 ? "mapModeIndex"
                           : key == QLatin1String("poiEnabled")            ? "poiEnabled"
                           : key == QLatin1String("powerZoneColorEnabled") ? "powerZoneEnabled"
                                                                           : "controlsBelowVideo";
    QCOMPARE(wizard.property(property), reads);
    QSignalSpy told(&wizard, &FirstRunWizardBackend::rideDisplayChanged);

    // setProperty() returns false for a name the class does not declare, so a misspelt property
    // fails here instead of passing unnoticed.
    QVERIFY(wizard.setProperty(property, wanted));
    QCOMPARE(told.size(), written.isValid() ? 1 : 0);
    const QString writtenKey = key == QLatin1String("classicRideViewLayout") ? QStringLiteral("display/rideControlsPlacement") : path;
    // There are three endings: a new value is stored, compared as text because some QSettings
    // formats give a bool back as a string; a key that was absent stays absent; or the stored
    // value is left as it was.
    if (written.isValid())
        QCOMPARE(QSettings().value(writtenKey).toString(), written.toString());
    else if (key == QLatin1String("classicRideViewLayout") || !stored.isValid())
        QVERIFY(!QSettings().contains(writtenKey));
    else
        QCOMPARE(QSettings().value(path), stored);
    QCOMPARE(wizard.mapModeOptions(), (QStringList{"Off (no map)", "Outdoor map"}));
}

void FirstRunWizardBackendTest::sensorSummaryEscapesTheNames()
{
    FirstRunWizardBackend& wizard = makeWizard();
    QCOMPARE(wizard.sensorSummaryHtml(),
             QStringLiteral("<i>No sensor configurations yet. Click <b>Configure Sensors</b> above, or skip this step "
                            "(you can always set sensors up later from Settings → Sensors).</i>"));
    QSignalSpy told(&wizard, &FirstRunWizardBackend::sensorSummaryChanged);
    // This name goes into rich text, so its ampersand and angle brackets must come out as entities
    // and be shown as typed.
    storeGroup(QStringLiteral("Zwift & <b>co</b>"), {bleSensor(Type::HeartRate, QStringLiteral("HRM"))});
    // A group without sensors is still listed, and it comes first although it was stored second:
    // the list goes by name.
    storeGroup(QStringLiteral("Home"), {});
    // A fixed-power group is not this rider's to use.
    storeGroup(QStringLiteral("Studio"), {}, 0);
    wizard.refreshSensorSummary();
    // Three stores and one refresh give one signal, so storing a group does not by itself announce
    // a new summary.
    QCOMPARE(told.size(), 1);
    QCOMPARE(wizard.sensorSummaryHtml(),
             QStringLiteral("<p><b>Saved configurations:</b></p>&bull; Home<br/>&bull; Zwift &amp; &lt;b&gt;co&lt;/b&gt;"
                            "<p>You can edit or add more from Settings → Sensors after the wizard.</p>"));
}

void FirstRunWizardBackendTest::networkSummary_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<QString>("regionText");
    QTest::addColumn<QString>("quality");
    QTest::newRow("nothing chosen") << 0 << true << false << "" << "1080 HD";
    QTest::newRow("Europe in 4K") << 1 << true << true << "Europe" << "4K UHD";
    // 4K counts only together with HD; without HD the quality falls to 720.
    QTest::newRow("4K without HD") << 3 << false << true << "Australia/NZ" << "720 HD";
    QTest::newRow("a region of no name") << 9 << false << false << "" << "720 HD";
}

void FirstRunWizardBackendTest::networkSummary()
{
    QFETCH(int, region);
    QFETCH(bool, hd);
    QFETCH(bool, fourK);
    QFETCH(QString, regionText);
    QFETCH(QString, quality);
    VelorinSettings& settings = m_home->account.settings();
    settings.setDownloadRegion(velorin::model::downloadRegionFromInt(region));
    settings.setHdVideoEnabled(hd);
    settings.set4kVideoEnabled(fourK);
    FirstRunWizardBackend& wizard = makeWizard();
    QSignalSpy told(&wizard, &FirstRunWizardBackend::networkSummaryChanged);
    wizard.refreshNetworkSummary();
    // Nothing changed between building the wizard and the refresh, so a refresh is announced even
    // when the text stays the same.
    QCOMPARE(told.size(), 1);
    QCOMPARE(wizard.networkSummaryHtml(),
             QStringLiteral("<p><b>Current settings:</b><br/>Download region: %1<br/>Video quality: %2</p><p><i>Click "
                            "<b>Run Test</b> above to auto-detect optimal settings, or skip to keep these "
                            "values.</i></p>")
                 .arg(regionText, quality));
}

// The log line may tell what a group contains but not what the rider called it, since that name is
// free text.
void FirstRunWizardBackendTest::logSummaryNamesTrainersNotGroups()
{
    FirstRunWizardBackend& wizard = makeWizard();
    storeGroup(QStringLiteral("A secret name"), {bleSensor(Type::HeartRate, QStringLiteral("HRM")),
                                                 bleSensor(Type::Cadence, QStringLiteral("CAD"))});
    storeGroup(QStringLiteral("B"), {bleSensor(Type::SmartTrainer, QStringLiteral("K"))});
    storeGroup(QStringLiteral("C"), {antSensor(Type::Power, 1)});
    // This trainer has no name of its own, so its maker's name stands in; the Bluetooth trainer
    // with an empty name in the next group is called unnamed.
    storeGroup(QStringLiteral("D"), {antSensor(Type::SmartTrainer, 89), bleSensor(Type::HeartRate, {})});
    storeGroup(QStringLiteral("E"), {bleSensor(Type::SmartTrainer, QString())});
    const QString vendor = velorin::ant::ProductInformation(89, 1).manufacturerName();
    // With an empty name the expected text would have a gap where the maker belongs, and the
    // comparison would prove nothing.
    QVERIFY(!vendor.isEmpty());
    QCOMPARE(wizard.sensorLogSummary(),
             QStringLiteral("no smart trainer, 2 sensor(s); trainer K (BLE), 1 sensor(s); no smart trainer, 1 "
                            "sensor(s); trainer %1 (ANT+), 2 sensor(s); trainer unnamed (BLE), 1 sensor(s)")
                 .arg(vendor));

    // Cut at its length.
    for (int i = 0; i < 20; ++i)
        storeGroup(QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0')), {bleSensor(Type::HeartRate, {})});
    const QString summary = wizard.sensorLogSummary();
    // An equal size, not merely one under the limit, shows that the text was long enough to be cut
    // and was cut right at the limit.
    QCOMPARE(summary.size(), FirstRunWizardBackend::logSummaryLength);
    QVERIFY(summary.startsWith(QLatin1String("no smart trainer, 2 sensor(s); trainer K (BLE)")));
    QVERIFY(!summary.contains(QLatin1String("secret")));
}

// The test needs neither a window nor a clipboard, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(FirstRunWizardBackendTest)
#include "tst_firstrunwizardbackend.moc"

/*
 * Feeds ride::Sensors with hand-emitted hub signals and checks the readings, losses, log lines and
 * chosen sources that come out. A test builds a Fixture, calls make() with a configuration group,
 * emits through one of the fixture's hubs and compares what the Recorder gathered, in order, with
 * expected strings. Time passes only when a test advances the fixture's clock, which is how
 * silence and periodic updates are produced. Recorder::take() and the log's clear() mark the start
 * of a new observation, so a comparison covers just what happened since then. Sensor kinds travel
 * through the data tables as int and are cast back in the test.
 */
#include "ride/ridesensors.h"

#include "model/virtualpower.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/isensorhub.h"
#include "tests/support/bluetoothhome.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace velorin;
using ant::AntSensorType;
using ride::Sensors;
using sensor::SensorConfiguration;
using sensor::SensorConfigurationGroup;

namespace {

// The tests compare the full list of messages in this category, so one additional line logged
// under it makes them fail.
const QString category = QStringLiteral("velorinox.ride");
// The numbers differ per kind, and number + 1 is used as a foreign device of the same kind, so
// neighbouring values must stay free.
constexpr int powerMeterNumber = 1100;
constexpr int trainerNumber = 1700;
constexpr int strapNumber = 12000;
constexpr int cadenceNumber = 12200;
constexpr int speedNumber = 12300;

SensorConfiguration antSensor(AntSensorType kind, int deviceNumber)
{
    return SensorConfiguration(kind, deviceNumber, ant::ProductInformation());
}

// Each configuration is filed under its own sensorType(). The simulation setting is handed over as
// its integer value, and tests of virtual or fixed power have to name it because the default is
// DirectPower.
SensorConfigurationGroup group(const QList<SensorConfiguration>& sensors, sensor::SimulationSetting simulation
                                                                          = sensor::SimulationSetting::DirectPower)
{
    sensor::SensorConfigurations map;
    for (const SensorConfiguration& configuration : sensors)
        map.insert(configuration.sensorType(), configuration);
    return SensorConfigurationGroup(QStringLiteral("Test"), map, std::int32_t(simulation));
}

// SpeedAndCadence is absent here, and the row "hr from unconfigured kind" relies on that. Tests
// that need such a sensor build their own group.
SensorConfigurationGroup everySensor(sensor::SimulationSetting simulation = sensor::SimulationSetting::DirectPower)
{
    return group({antSensor(AntSensorType::Power, powerMeterNumber), antSensor(AntSensorType::SmartTrainer, trainerNumber),
                  antSensor(AntSensorType::HeartRate, strapNumber), antSensor(AntSensorType::Cadence, cadenceNumber),
                  antSensor(AntSensorType::Speed, speedNumber)},
                 simulation);
}

// Picks the hub signal that emitReading() fires, so one data table can cover all five signals.
enum class Quantity { HeartRate, Power, Cadence, PedalBalance, RrInterval };

// Every value the ride sensors emit, as "kind value" in the order emitted, and each loss of a
// reading as "kind lost".
struct Recorder {
    QStringList values;

    // The lambdas capture this, so a Recorder must stay where it is once attached; a copy or move
    // would leave the connections writing to the old object. The Sensors object is also the
    // connection context, so the connections end with it.
    void attach(Sensors& sensors)
    {
        // Makes a slot for one prefix: record("hr") called with 120 appends "hr 120". The slot
        // keeps the bare pointer, so the prefix must be a string literal or something else that
        // outlives the connection.
        const auto record = [this](const char* what) {
            return [this, what](int value) { values.append(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(value)); };
        };
        QObject::connect(&sensors, &Sensors::heartRateBpmMeasured, &sensors, record("hr"));
        QObject::connect(&sensors, &Sensors::powerWattsMeasured, &sensors, record("power"));
        QObject::connect(&sensors, &Sensors::cadenceRpmMeasured, &sensors, record("cadence"));
        QObject::connect(&sensors, &Sensors::pedalBalanceMeasured, &sensors, record("balance"));
        QObject::connect(&sensors, &Sensors::rrIntervalMeasured, &sensors, record("rr"));
        // Losses carry no number and become fixed texts, which the lost-sensor test later finds by
        // their ending.
        QObject::connect(&sensors, &Sensors::powerLost, &sensors, [this] { values.append(QStringLiteral("power lost")); });
        QObject::connect(&sensors, &Sensors::cadenceLost, &sensors,
                         [this] { values.append(QStringLiteral("cadence lost")); });
    }
    // Hands the list over and leaves an empty one behind in one step, so nothing is counted in two
    // comparisons.
    QStringList take() { return std::exchange(values, {}); }
};

// The ANT+ stream is a plain hub that the test makes emit; the Bluetooth stream is the
// real Bluetooth hub on the fake radio, with no Bluetooth sensor selected, made to emit
// the same way.
struct Fixture : test::BluetoothHome {
    // Constructed before the sensors, so it also catches what their constructor logs;
    // logsTheConfigurationBlock() depends on this.
    test::LogCapture log;
    // Sensors gets bare pointers to both hubs. They are declared before it, so they are destroyed
    // after it.
    sensor::ISensorHub antHub;
    // Stays null unless make() is called with withBleHub set.
    std::unique_ptr<ble::BleLiveSensorHub> bleHub;
    std::unique_ptr<Sensors> sensors;
    Recorder recorder;

    // Creates the hub first because the Sensors constructor takes its pointer; without a hub that
    // pointer is null. The recorder attaches after construction, so values emitted by the
    // constructor would not be recorded. A second call destroys the earlier Sensors, and
    // references returned before must not be used any more.
    Sensors& make(const SensorConfigurationGroup& configuration, bool withBleHub = false)
    {
        if (withBleHub)
            bleHub = std::make_unique<ble::BleLiveSensorHub>(nullptr, radio, permission, frameLog, clock);
        sensors = std::make_unique<Sensors>(&antHub, bleHub.get(), configuration, nullptr, clock);
        recorder.attach(*sensors);
        return *sensors;
    }
    // With bluetooth true the Bluetooth hub is dereferenced, so make() must have created it
    // before. The cast gives both branches of the conditional the same type.
    sensor::ISensorHub& stream(bool bluetooth) { return bluetooth ? static_cast<sensor::ISensorHub&>(*bleHub) : antHub; }

    // These helpers emit on the ANT+ hub alone. They take the kind first, while the hub signals
    // take the device number first.
    void power(AntSensorType kind, int deviceNumber, int watts) { emit antHub.powerReceived(deviceNumber, kind, watts); }
    void cadence(AntSensorType kind, int deviceNumber, int rpm) { emit antHub.cadenceReceived(deviceNumber, kind, rpm); }
    void heartRate(int bpm) { emit antHub.heartRateReceived(strapNumber, AntSensorType::HeartRate, bpm); }
};

// Passes the value on untouched, including illegal ones, because the range check under test
// belongs to Sensors. There is no default case: a new Quantity emits nothing until it gets its own
// case.
void emitReading(sensor::ISensorHub& hub, Quantity quantity, int deviceNumber, AntSensorType kind, int value)
{
    switch (quantity) {
    case Quantity::HeartRate:
        emit hub.heartRateReceived(deviceNumber, kind, value);
        break;
    case Quantity::Power:
        emit hub.powerReceived(deviceNumber, kind, value);
        break;
    case Quantity::Cadence:
        emit hub.cadenceReceived(deviceNumber, kind, value);
        break;
    case Quantity::PedalBalance:
        emit hub.pedalBalanceReceived(deviceNumber, kind, value);
        break;
    case Quantity::RrInterval:
        emit hub.rrIntervalReceived(deviceNumber, kind, value);
        break;
    }
}

} // namespace

// Lets the enum travel through the QVariant-based test table in addColumn and QFETCH. The macro
// has to stand at global scope, after the enum is declared.
Q_DECLARE_METATYPE(Quantity)

class TestRideSensors : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot ending in _data as a test; it calls it to fill the table for the
    // slot of the same name without the suffix.
    void filtersEachQuantityAtItsRangeBoundaries_data();
    void filtersEachQuantityAtItsRangeBoundaries();
    void choosesCadenceAndPowerSources_data();
    void choosesCadenceAndPowerSources();
    void releasesASilentSourceToAnotherKind();
    void pedalBalanceFollowsThePowerSource();
    void reportsLostSensorsOncePerSpellWithZeroesAndGaps_data();
    void reportsLostSensorsOncePerSpellWithZeroesAndGaps();
    void fixedPowerFlowsFromInitializeInStepsOfFive();
    void fixedPowerStepsChangeNothingInOtherModes();
    void virtualPowerTurnsWheelSpeedIntoPower();
    void logsTheConfigurationBlock();
    void trainerGettersFollowTheBluetoothHub();
};

// Fills 50 rows: 25 readings, each sent once through the ANT+ hub and once through the Bluetooth
// hub. Both streams must filter alike.
void TestRideSensors::filtersEachQuantityAtItsRangeBoundaries_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("deviceNumber");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("logLine");

    struct Row {
        const char* name;
        Quantity quantity;
        int deviceNumber;
        AntSensorType kind;
        int value;
        // Null when the reading must be dropped, otherwise the exact text the Recorder makes of
        // it.
        const char* passed;
        // Null when nothing may be logged. A reading from a foreign device and an RR interval out
        // of range are dropped silently, while the other quantities log their illegal values.
        const char* logLine;
    };
    // Limits are probed with the last accepted and the first refused value: power 2048 comes out
    // as "power 2048", 2049 gives only a log line. Accepted are 0 to 256 for heart rate and
    // cadence, 0 to 2048 for power, 0 to 100 for balance and 250 to 2000 for RR intervals.
    const Row rows[] = {
        {"hr 0", Quantity::HeartRate, strapNumber, AntSensorType::HeartRate, 0, "hr 0", nullptr},
        {"hr 256", Quantity::HeartRate, strapNumber, AntSensorType::HeartRate, 256, "hr 256", nullptr},
        {"hr 257", Quantity::HeartRate, strapNumber, AntSensorType::HeartRate, 257, nullptr,
         "Illegal heart rate value [257] received, ignoring.."},
        {"hr -1", Quantity::HeartRate, strapNumber, AntSensorType::HeartRate, -1, nullptr,
         "Illegal heart rate value [-1] received, ignoring.."},
        {"hr other strap", Quantity::HeartRate, strapNumber + 1, AntSensorType::HeartRate, 80, nullptr, nullptr},
        {"hr from unconfigured kind", Quantity::HeartRate, 77, AntSensorType::SpeedAndCadence, 80, nullptr, nullptr},
        {"cadence 0", Quantity::Cadence, cadenceNumber, AntSensorType::Cadence, 0, "cadence 0", nullptr},
        {"cadence 256", Quantity::Cadence, cadenceNumber, AntSensorType::Cadence, 256, "cadence 256", nullptr},
        {"cadence 257", Quantity::Cadence, cadenceNumber, AntSensorType::Cadence, 257, nullptr,
         "Illegal cadence value [257] received, ignoring.."},
        {"cadence -5", Quantity::Cadence, cadenceNumber, AntSensorType::Cadence, -5, nullptr,
         "Illegal cadence value [-5] received, ignoring.."},
        {"power 0", Quantity::Power, powerMeterNumber, AntSensorType::Power, 0, "power 0", nullptr},
        {"power 2048", Quantity::Power, powerMeterNumber, AntSensorType::Power, 2048, "power 2048", nullptr},
        {"power 2049", Quantity::Power, powerMeterNumber, AntSensorType::Power, 2049, nullptr,
         "Illegal power value [2049] received, ignoring.."},
        {"power -1", Quantity::Power, powerMeterNumber, AntSensorType::Power, -1, nullptr,
         "Illegal power value [-1] received, ignoring.."},
        {"power other meter", Quantity::Power, powerMeterNumber + 1, AntSensorType::Power, 200, nullptr, nullptr},
        {"balance 0", Quantity::PedalBalance, powerMeterNumber, AntSensorType::Power, 0, "balance 0", nullptr},
        {"balance 100", Quantity::PedalBalance, powerMeterNumber, AntSensorType::Power, 100, "balance 100", nullptr},
        {"balance 101", Quantity::PedalBalance, powerMeterNumber, AntSensorType::Power, 101, nullptr,
         "Illegal pedal balance value [101] received, ignoring.."},
        {"balance -1", Quantity::PedalBalance, powerMeterNumber, AntSensorType::Power, -1, nullptr,
         "Illegal pedal balance value [-1] received, ignoring.."},
        {"rr 249", Quantity::RrInterval, strapNumber, AntSensorType::HeartRate, 249, nullptr, nullptr},
        {"rr 250", Quantity::RrInterval, strapNumber, AntSensorType::HeartRate, 250, "rr 250", nullptr},
        {"rr 2000", Quantity::RrInterval, strapNumber, AntSensorType::HeartRate, 2000, "rr 2000", nullptr},
        {"rr 2001", Quantity::RrInterval, strapNumber, AntSensorType::HeartRate, 2001, nullptr, nullptr},
        {"rr -800", Quantity::RrInterval, strapNumber, AntSensorType::HeartRate, -800, nullptr, nullptr},
        {"rr other strap", Quantity::RrInterval, strapNumber + 1, AntSensorType::HeartRate, 800, nullptr, nullptr},
    };
    for (const bool bluetooth : {false, true}) {
        for (const Row& row : rows) {
            // The tag joins stream and row name, as in "ble hr 257", which keeps tags unique.
            // fromLatin1() turns a null pointer into a null QString, which the test recognises
            // with isEmpty().
            QTest::addRow("%s %s", bluetooth ? "ble" : "ant", row.name)
                << bluetooth << row.quantity << row.deviceNumber << int(row.kind) << row.value
                << QString::fromLatin1(row.passed) << QString::fromLatin1(row.logLine);
        }
    }
}

void TestRideSensors::filtersEachQuantityAtItsRangeBoundaries()
{
    QFETCH(bool, bluetooth);
    QFETCH(Quantity, quantity);
    QFETCH(int, deviceNumber);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, passed);
    QFETCH(QString, logLine);

    Fixture f;
    // Both hubs are connected for ANT+ rows too, so the streams are tested side by side in the
    // same setup.
    f.make(everySensor(), true);
    // Construction has already logged the configuration block in the same category; without this
    // the log comparison below would see it.
    f.log.clear();
    emitReading(f.stream(bluetooth), quantity, deviceNumber, AntSensorType(kind), value);

    // An empty expectation has to become an empty list, not a list holding one empty string.
    QCOMPARE(f.recorder.take(), passed.isEmpty() ? QStringList() : QStringList{passed});
    QCOMPARE(f.log.messages(category), logLine.isEmpty() ? QStringList() : QStringList{logLine});
}

// currentSource is the kind that holds the quantity before the reading arrives, newSource the kind
// that must hold it afterwards. The power column chooses which of the two quantities the row is
// about.
void TestRideSensors::choosesCadenceAndPowerSources_data()
{
    QTest::addColumn<bool>("power");
    QTest::addColumn<int>("currentSource");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("deviceNumber");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("newSource");

    // Compared with the source getters cast to int, so 0 is what they must give while nobody holds
    // the quantity.
    const int none = 0;
    const int meter = int(AntSensorType::Power);
    const int trainer = int(AntSensorType::SmartTrainer);
    const int cadence = int(AntSensorType::Cadence);
    const int speedCadence = int(AntSensorType::SpeedAndCadence);
    // Cadence: a cadence sensor always wins, a power meter unless a cadence sensor holds
    // it, a trainer only when nobody does, anything else never.
    QTest::newRow("cadence: sensor over meter") << false << meter << cadence << cadenceNumber << 90 << cadence;
    QTest::newRow("cadence: sensor over trainer") << false << trainer << cadence << cadenceNumber << 90 << cadence;
    QTest::newRow("cadence: meter over trainer") << false << trainer << meter << powerMeterNumber << 90 << meter;
    // The cadence sensor keeps the source, so the meter's 90 must not be emitted either.
    QTest::newRow("cadence: meter not over sensor") << false << cadence << meter << powerMeterNumber << 90 << cadence;
    QTest::newRow("cadence: trainer when none") << false << none << trainer << trainerNumber << 90 << trainer;
    QTest::newRow("cadence: trainer not over meter") << false << meter << trainer << trainerNumber << 90 << meter;
    // Device 12100 is configured in the test, so the reading is refused for its kind and not for
    // an unknown number.
    QTest::newRow("cadence: speed-cadence never") << false << none << speedCadence << 12100 << 90 << none;
    // A trainer's own extra profiles report zero cadence under the trainer's number.
    QTest::newRow("cadence: trainer's meter profile at 0") << false << trainer << meter << trainerNumber << 0 << trainer;
    // The source stays empty: a zero from the trainer's number must not claim cadence even when
    // nobody else holds it.
    QTest::newRow("cadence: trainer's cadence profile at 0") << false << none << cadence << trainerNumber << 0 << none;
    // Differs from the zero row above it in value alone. At 85 rpm the profile counts as a real
    // meter and takes cadence from the trainer.
    QTest::newRow("cadence: trainer's meter profile pedalling") << false << trainer << meter << trainerNumber << 85
                                                                 << meter;
    // The number is not the trainer's, so here a zero is a genuine reading and the meter takes
    // over.
    QTest::newRow("cadence: real meter at 0") << false << trainer << meter << powerMeterNumber << 0 << meter;
    // Power: anything takes it unless a power meter holds it.
    QTest::newRow("power: meter over trainer") << true << trainer << meter << powerMeterNumber << 200 << meter;
    QTest::newRow("power: trainer not over meter") << true << meter << trainer << trainerNumber << 200 << meter;
    QTest::newRow("power: trainer when none") << true << none << trainer << trainerNumber << 200 << trainer;
    // Neither kind is a power meter, so the one heard last holds the power.
    QTest::newRow("power: latest non-meter") << true << trainer << speedCadence << 12100 << 200 << speedCadence;
}

void TestRideSensors::choosesCadenceAndPowerSources()
{
    QFETCH(bool, power);
    QFETCH(int, currentSource);
    QFETCH(int, kind);
    QFETCH(int, deviceNumber);
    QFETCH(int, value);
    QFETCH(int, newSource);

    // The trainer's extra profiles are configured under the trainer's device number in
    // the rows that test them.
    const int meterNumber = deviceNumber == trainerNumber && kind != int(AntSensorType::SmartTrainer)
        ? trainerNumber
        : powerMeterNumber;
    Fixture f;
    // The cadence sensor takes the row's number when the row sends a cadence reading. That makes
    // the trainer's cadence profile a configured device, so it is not turned away merely for its
    // number.
    Sensors& sensors = f.make(group({antSensor(AntSensorType::Power, meterNumber),
                                     antSensor(AntSensorType::SmartTrainer, trainerNumber),
                                     antSensor(AntSensorType::Cadence, kind == int(AntSensorType::Cadence) ? deviceNumber
                                                                                                           : cadenceNumber),
                                     antSensor(AntSensorType::SpeedAndCadence, 12100)}));
    // Gives the number for the reading that sets up the current source. The default branch serves
    // Cadence, the one remaining kind the rows use as a current source.
    const auto numberOf = [&](int sourceKind) {
        switch (AntSensorType(sourceKind)) {
        case AntSensorType::Power:
            return meterNumber;
        case AntSensorType::SmartTrainer:
            return trainerNumber;
        default:
            return cadenceNumber;
        }
    };
    // One reading on a fresh Sensors is enough to claim the quantity. The values 150 and 80 are
    // above zero, so the rule about zeroes from a trainer's number does not interfere.
    if (currentSource != 0) {
        if (power)
            f.power(AntSensorType(currentSource), numberOf(currentSource), 150);
        else
            f.cadence(AntSensorType(currentSource), numberOf(currentSource), 80);
    }
    // Proves that the row's starting state was reached; otherwise the final check could pass for
    // the wrong reason.
    QCOMPARE(int(power ? sensors.powerSource() : sensors.cadenceSource()), currentSource);
    // Discards the setup reading so that only the reading under test is compared.
    f.recorder.take();

    if (power)
        f.power(AntSensorType(kind), deviceNumber, value);
    else
        f.cadence(AntSensorType(kind), deviceNumber, value);

    QCOMPARE(int(power ? sensors.powerSource() : sensors.cadenceSource()), newSource);
    const QString passed = QStringLiteral("%1 %2").arg(power ? "power" : "cadence").arg(value);
    // A reading is passed on exactly when its kind holds the source afterwards. A trainer's 200 W
    // against a power meter leaves the meter as source, so nothing is expected.
    QCOMPARE(f.recorder.take(), kind == newSource ? QStringList{passed} : QStringList());
}

// The meter is heard at 0 ms and then stays silent. The trainer is refused at 5000 and 9999 ms and
// accepted at 10000 ms, so refused readings must not renew the meter's hold.
void TestRideSensors::releasesASilentSourceToAnotherKind()
{
    Fixture f;
    Sensors& sensors = f.make(everySensor());
    f.power(AntSensorType::Power, powerMeterNumber, 250);
    f.cadence(AntSensorType::Power, powerMeterNumber, 90);
    f.clock.advanceMs(5000);
    f.power(AntSensorType::SmartTrainer, trainerNumber, 240);
    f.cadence(AntSensorType::SmartTrainer, trainerNumber, 88);
    QCOMPARE(f.recorder.take(), QStringList({"power 250", "cadence 90"}));

    // Nine whole seconds of silence are not enough; ten are.
    f.clock.advanceMs(4999);
    f.power(AntSensorType::SmartTrainer, trainerNumber, 240);
    QCOMPARE(sensors.powerSource(), AntSensorType::Power);
    f.clock.advanceMs(1);
    // Drops the configuration block, leaving only the release messages to compare.
    f.log.clear();
    f.power(AntSensorType::SmartTrainer, trainerNumber, 241);
    f.cadence(AntSensorType::SmartTrainer, trainerNumber, 87);
    QCOMPARE(sensors.powerSource(), AntSensorType::SmartTrainer);
    QCOMPARE(sensors.cadenceSource(), AntSensorType::SmartTrainer);
    // The list runs from the take() at 5000 ms, so it also shows that the trainer's 240 W at 9999
    // ms was not emitted.
    QCOMPARE(f.recorder.take(), QStringList({"power 241", "cadence 87"}));
    // The numbers in the text are sensor kinds, not device numbers. Power and cadence are released
    // separately, each by the first trainer reading of its own quantity.
    QCOMPARE(f.log.messages(category),
             QStringList({"Power source 11 silent for 10 s -- releasing it to 17",
                          "Cadence source 11 silent for 10 s -- releasing it to 17"}));

    // The power meter takes the source back with its next reading.
    f.power(AntSensorType::Power, powerMeterNumber, 260);
    // The meter has just been heard, so the trainer is refused again at once and its 242 W is
    // missing from the list.
    f.power(AntSensorType::SmartTrainer, trainerNumber, 242);
    QCOMPARE(f.recorder.take(), QStringList({"power 260"}));
}

void TestRideSensors::pedalBalanceFollowsThePowerSource()
{
    Fixture f;
    f.make(everySensor());
    // Without a power source any configured device's balance counts.
    emit f.antHub.pedalBalanceReceived(trainerNumber, AntSensorType::SmartTrainer, 48);
    // Makes the meter the power source; from here the trainer's balance of 47 is dropped while the
    // meter's 52 passes.
    f.power(AntSensorType::Power, powerMeterNumber, 250);
    emit f.antHub.pedalBalanceReceived(trainerNumber, AntSensorType::SmartTrainer, 47);
    emit f.antHub.pedalBalanceReceived(powerMeterNumber, AntSensorType::Power, 52);
    QCOMPARE(f.recorder.take(), QStringList({"balance 48", "power 250", "balance 52"}));
}

// The reported column lists what one check after the loss must emit. otherCadenceSource names a
// sensor that keeps sending cadence, with 0 for none.
void TestRideSensors::reportsLostSensorsOncePerSpellWithZeroesAndGaps_data()
{
    QTest::addColumn<int>("lostKind");
    QTest::addColumn<int>("simulation");
    QTest::addColumn<int>("otherCadenceSource");
    QTest::addColumn<QStringList>("reported");

    const int direct = int(sensor::SimulationSetting::DirectPower);
    const int virtualPower = int(sensor::SimulationSetting::VirtualPower);
    // The ride sees the rider stop; the recording is told its power and cadence are gone.
    const QStringList power{"power 0", "power lost"};
    // Order matters in these lists: the zero comes before the loss, and power comes before
    // cadence.
    const QStringList cadence{"cadence 0", "cadence lost"};
    QTest::newRow("power meter") << int(AntSensorType::Power) << direct << 0 << power + cadence;
    // The cadence sensor still holds cadence, so losing the meter may zero the power only.
    QTest::newRow("power meter, cadence sensor holds cadence")
        << int(AntSensorType::Power) << direct << int(AntSensorType::Cadence) << power;
    QTest::newRow("trainer holding both") << int(AntSensorType::SmartTrainer) << direct << 0 << power + cadence;
    QTest::newRow("trainer, cadence sensor holds cadence")
        << int(AntSensorType::SmartTrainer) << direct << int(AntSensorType::Cadence) << power;
    // The Recorder listens for the loss of power and cadence, so a lost strap shows up as a zero
    // heart rate alone.
    QTest::newRow("heart-rate strap") << int(AntSensorType::HeartRate) << direct << 0 << QStringList{"hr 0"};
    QTest::newRow("cadence sensor") << int(AntSensorType::Cadence) << direct << 0 << cadence;
    // Under virtual power the wheel is where the power comes from, so losing the speed sensor ends
    // the power. With direct power the same loss is logged without any values.
    QTest::newRow("speed sensor, virtual power") << int(AntSensorType::Speed) << virtualPower << 0 << power;
    QTest::newRow("speed sensor, direct power") << int(AntSensorType::Speed) << direct << 0 << QStringList{};
}

// Goes through one reading, ten quiet seconds, a loss, a return and a second loss. The log names
// each spell once, while the zeroes repeat at every check.
void TestRideSensors::reportsLostSensorsOncePerSpellWithZeroesAndGaps()
{
    QFETCH(int, lostKind);
    QFETCH(int, simulation);
    QFETCH(int, otherCadenceSource);
    QFETCH(QStringList, reported);

    Fixture f;
    SensorConfigurationGroup configuration = everySensor(sensor::SimulationSetting(simulation));
    // The virtual power row needs a wheel size and a trainer curve; both are set for the other
    // rows as well.
    configuration.setWheelCircumference(2096);
    configuration.setTrainer(std::int32_t(model::VirtualPowerTrainer::GenericFluidTrainer));
    Sensors& sensors = f.make(configuration);
    sensors.initialize();

    // Sends one round of readings for a kind. The meter and the trainer send power and cadence, so
    // either can hold both sources at once.
    const auto deliver = [&f](AntSensorType kind) {
        switch (kind) {
        case AntSensorType::HeartRate:
            f.heartRate(120);
            break;
        case AntSensorType::Cadence:
            f.cadence(kind, cadenceNumber, 85);
            break;
        case AntSensorType::Speed:
            // A standing wheel still counts as hearing the sensor, since its later silence must be
            // reported as a loss.
            emit f.antHub.wheelSpeedReceived(speedNumber, kind, 0);
            break;
        default:
            f.power(kind, kind == AntSensorType::Power ? powerMeterNumber : trainerNumber, 200);
            f.cadence(kind, kind == AntSensorType::Power ? powerMeterNumber : trainerNumber, 85);
        }
    };
    deliver(AntSensorType(lostKind));
    // Comes after the first delivery, so the cadence sensor takes cadence away from the meter or
    // trainer.
    if (otherCadenceSource != 0)
        deliver(AntSensorType(otherCadenceSource));
    const AntSensorType powerSource = sensors.powerSource();
    const AntSensorType cadenceSource = sensors.cadenceSource();
    const QString name = ant::antSensorTypeName(AntSensorType(lostKind));

    // The other sensor keeps talking, so only the lost kind is reported.
    const auto ride = [&](int seconds) {
        // Moves in steps of one second so that the other sensor speaks in every step and never
        // falls silent itself.
        for (int second = 0; second < seconds; ++second) {
            if (otherCadenceSource != 0)
                f.cadence(AntSensorType(otherCadenceSource), cadenceNumber, 80);
            f.clock.advanceMs(1000);
        }
    };
    f.recorder.take();
    f.log.clear();
    // Exactly ten seconds of silence are not yet a loss; the message must appear within the three
    // seconds that follow.
    ride(10);
    QCOMPARE(f.log.messages(category), QStringList());
    f.recorder.take();
    ride(3);
    QCOMPARE(f.log.messages(category), QStringList{QStringLiteral("Lost sensor \"%1\"").arg(name)});
    // Keeps zeroes and losses and drops the other sensor's values. The space in the pattern
    // matters: "cadence 80" ends in 0 but not in a separate 0.
    const QStringList lostValues = f.recorder.take().filter(QRegularExpression(" 0$| lost$"));
    QStringList expected;
    // Three seconds bring three checks, each repeating the report: for the power meter 4 entries
    // times 3 makes 12.
    for (int check = 0; check < 3; ++check)
        expected += reported;
    // Compares the tail of the list, where the latest three checks stand.
    QCOMPARE(lostValues.mid(lostValues.size() - expected.size()), expected);

    deliver(AntSensorType(lostKind));
    // Cleared after the delivery, so "Sensor back" has to come from a check in the next seconds
    // and not from the reading itself.
    f.log.clear();
    ride(3);
    QCOMPARE(f.log.messages(category), QStringList{QStringLiteral("Sensor back \"%1\"").arg(name)});
    // A loss leaves the sources alone.
    QCOMPARE(sensors.powerSource(), powerSource);
    QCOMPARE(sensors.cadenceSource(), cadenceSource);

    // A second spell is reported again; a kind never heard never is.
    f.log.clear();
    // Three quiet seconds have already passed since the last reading, so this makes fifteen, well
    // beyond the ten.
    ride(12);
    QCOMPARE(f.log.messages(category), QStringList{QStringLiteral("Lost sensor \"%1\"").arg(name)});
}

void TestRideSensors::fixedPowerFlowsFromInitializeInStepsOfFive()
{
    Fixture f;
    SensorConfigurationGroup configuration = everySensor(sensor::SimulationSetting::FixedPower);
    configuration.setFixedPower(200);
    Sensors& sensors = f.make(configuration);
    // Turning the event loop and letting a second pass shows that nothing flows before
    // initialize().
    QCoreApplication::processEvents();
    f.clock.advanceMs(1000);
    QCOMPARE(f.recorder.take(), QStringList());

    sensors.initialize();
    QCoreApplication::processEvents();
    // Cadence and heart rate go with the power: all the triples here fit watts / 3 and watts / 2
    // with the fraction dropped, so 200 gives 66 and 100.
    QCOMPARE(f.recorder.take(), QStringList({"power 200", "cadence 66", "hr 100"}));
    // The update repeats every 250 ms: nothing at 249, one triple at 250, and two more during the
    // next 500.
    f.clock.advanceMs(249);
    QCOMPARE(f.recorder.take(), QStringList());
    f.clock.advanceMs(1);
    QCOMPARE(f.recorder.take(), QStringList({"power 200", "cadence 66", "hr 100"}));
    f.clock.advanceMs(500);
    QCOMPARE(f.recorder.take(), QStringList({"power 200", "cadence 66", "hr 100", "power 200", "cadence 66", "hr 100"}));

    // A step emits its triple at once, without waiting for the next 250 ms update.
    sensors.increaseFixedPower();
    QCOMPARE(f.recorder.take(), QStringList({"power 205", "cadence 68", "hr 102"}));
    // From 205 W, 41 steps of five reach 0; the 42nd checks that the power stays there and does
    // not go negative.
    for (int step = 0; step < 42; ++step)
        sensors.decreaseFixedPower();
    QCOMPARE(sensors.fixedPower(), 0);
    const QStringList lastValues = f.recorder.take();
    QCOMPARE(lastValues.mid(lastValues.size() - 3), QStringList({"power 0", "cadence 0", "hr 0"}));

    // Readings of configured sensors keep flowing beside the fixed values.
    f.heartRate(130);
    QCOMPARE(f.recorder.take(), QStringList({"hr 130"}));
}

void TestRideSensors::fixedPowerStepsChangeNothingInOtherModes()
{
    Fixture f;
    SensorConfigurationGroup configuration = everySensor(sensor::SimulationSetting::DirectPower);
    configuration.setFixedPower(200);
    Sensors& sensors = f.make(configuration);
    sensors.initialize();
    sensors.increaseFixedPower();
    sensors.increaseFixedPower();
    // Even an explicit request for an update must emit nothing while the simulation setting is
    // DirectPower.
    sensors.sendPowerUpdate();
    QCoreApplication::processEvents();
    // Long enough for four of the 250 ms updates, had any been started.
    f.clock.advanceMs(1000);
    QCOMPARE(f.recorder.take(), QStringList());
    // The configured 200 W is not taken over in this mode, and the two increases do not count
    // either.
    QCOMPARE(sensors.fixedPower(), 0);
}

void TestRideSensors::virtualPowerTurnsWheelSpeedIntoPower()
{
    const auto trainer = model::VirtualPowerTrainer::KurtKineticRoadMachine;
    // Expected values come from the model's own curve, so the test checks the speed conversion and
    // the filtering, not the curve's numbers.
    const auto curve = model::virtualPowerFunctionForTrainer(trainer);
    Fixture f;
    SensorConfigurationGroup configuration = everySensor(sensor::SimulationSetting::VirtualPower);
    configuration.setWheelCircumference(2096);
    configuration.setTrainer(std::int32_t(trainer));
    // initialize() is not called: wheel speed must turn into power without it.
    f.make(configuration);

    emit f.antHub.wheelSpeedReceived(speedNumber, AntSensorType::Speed, 300);
    // The wheel speed is in turns per minute: 2096 mm is 2.096 m, times 300 / 60 gives 10.48 m/s.
    // The power is cut down to whole watts.
    QCOMPARE(f.recorder.take(), QStringList{QStringLiteral("power %1").arg(int(curve(10.48, 0.0)))});
    // Makes sure that the match above was not simply between two zeroes.
    QVERIFY(int(curve(10.48, 0.0)) > 0);
    // Another speed sensor's wheel is not the rider's.
    emit f.antHub.wheelSpeedReceived(speedNumber + 1, AntSensorType::Speed, 300);
    QCOMPARE(f.recorder.take(), QStringList());

    // A wheel far too fast for any trainer gives a power beyond the range.
    f.log.clear();
    emit f.antHub.wheelSpeedReceived(speedNumber, AntSensorType::Speed, 5000);
    QCOMPARE(f.recorder.take(), QStringList());
    // The same conversion gives about 174.7 m/s for 5000 turns per minute.
    const double tooMuch = curve(2096 * 0.001 * 5000 / 60, 0.0);
    // Confirms that the input really exceeds the accepted 2048 W, whichever curve is used.
    QVERIFY(tooMuch > 2049);
    QCOMPARE(f.log.messages(category),
             QStringList{QStringLiteral("Illegal power value [%1] after virtual power calculation, ignoring..")
                             .arg(qint64(tooMuch))});

    // Without virtual power the wheel only keeps the sensor alive.
    Fixture direct;
    direct.make(everySensor());
    emit direct.antHub.wheelSpeedReceived(speedNumber, AntSensorType::Speed, 300);
    QCOMPARE(direct.recorder.take(), QStringList());
}

void TestRideSensors::logsTheConfigurationBlock()
{
    Fixture f;
    // The strap is passed first, yet the block must list Power first, so the order comes from the
    // map and not from the caller.
    SensorConfigurationGroup configuration = group({antSensor(AntSensorType::HeartRate, strapNumber),
                                                    antSensor(AntSensorType::Power, powerMeterNumber)},
                                                   sensor::SimulationSetting::VirtualPower);
    configuration.setWheelCircumference(2105);
    configuration.setTrainer(std::int32_t(model::VirtualPowerTrainer::KurtKineticRoadMachine));
    f.make(configuration);
    // Lines are joined with '|' so that one comparison covers both text and order. The virtual
    // power line brings its own trailing '|', so it can be left out without leaving a stray
    // separator.
    const QString block = "----- BEGIN Sensor configuration -----|Using sensor with device number 1100 as \"Power\"|"
                          "Using sensor with device number 12000 as \"HeartRate\"|%1----- END Sensor configuration -----";
    const QString virtualLine = QStringLiteral("Using Virtual Power, with power curve from \"%1\" and wheel size 2105 mm|")
                                    .arg(model::virtualPowerTrainerName(model::VirtualPowerTrainer::KurtKineticRoadMachine));
    // The log is not cleared after make(), because construction is what writes the block.
    QCOMPARE(f.log.messages(category).join('|'), block.arg(virtualLine));

    Fixture direct;
    direct.make(group({antSensor(AntSensorType::HeartRate, strapNumber), antSensor(AntSensorType::Power, powerMeterNumber)}));
    QCOMPARE(direct.log.messages(category).join('|'), block.arg(QString()));
}

void TestRideSensors::trainerGettersFollowTheBluetoothHub()
{
    Fixture f;
    Sensors& withoutHub = f.make(everySensor());
    QCOMPARE(withoutHub.bleFitnessMachineSensor(), nullptr);
    QCOMPARE(withoutHub.bleTacxFecSensor(), nullptr);

    const QString address = QStringLiteral("C0:FF:EE:00:00:17");
    // The peripheral offers the fitness machine profile alone, which is why the Tacx getter must
    // still give null at the end.
    test::addProfileServices(f.radio.addPeripheral("KICKR CORE", address), test::SensorProfile::FitnessMachine);
    const SensorConfigurationGroup bluetooth = group({SensorConfiguration(AntSensorType::SmartTrainer, address, "KICKR CORE")});
    // The hub's constructor receives no configuration, so the group is stored and selected before
    // make() creates the hub.
    sensor::addNamedSensorConfigurationGroup(bluetooth);
    sensor::saveSelectedConfigurationGroup(bluetooth.name());
    // Replaces the Sensors behind withoutHub, which must not be touched from here on.
    Sensors& withHub = f.make(bluetooth, true);
    QVERIFY(withHub.bleFitnessMachineSensor() != nullptr);
    // The getter must hand out the hub's own object, not a second one.
    QCOMPARE(withHub.bleFitnessMachineSensor(), f.bleHub->fitnessMachineSensor());
    QCOMPARE(withHub.bleTacxFecSensor(), nullptr);
}

// Provides a QCoreApplication, which is enough for processEvents() and needs no display.
QTEST_GUILESS_MAIN(TestRideSensors)
#include "tst_ridesensors.moc"

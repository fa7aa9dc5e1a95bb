/*
 * Drives Actuators against recording trainer links that write the commands they get as text lines
 * into one shared journal. Because the links share the journal, a comparison checks the order of
 * commands across links as well as their content. A test builds a Fixture, calls setters, then
 * drains the journal with take(). A take() whose result is ignored drops the set-up lines, so the
 * next comparison sees just the step under test. Signals and log messages are checked beside the
 * journal through spies and a log capture.
 */
#include "ride/actuators.h"

#include "tests/support/faketrainerlinks.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin;
using ant::AntSensorType;
using model::RoadSurface;
using ride::ActuatorMode;
using ride::Actuators;

namespace {

const QString category = QStringLiteral("velorinox.ride");
constexpr int trainerNumber = 1700;

// The default format keeps six significant digits, so a computed coefficient is compared as
// rounded text and not bit by bit.
QString number(double value)
{
    return QString::number(value);
}

// Taken from the model instead of typed in, so the expected lines follow the model if its
// coefficient for asphalt changes.
const QString asphaltCrr = number(model::rollingResistanceFor(0, RoadSurface::ASPHALT).value());

// Bits to be combined: FitnessMachineLink | FecLink is 6 and leaves the ANT+ link out, while 1 + 2
// + 4 gives EveryLink.
enum Link { AntLink = 1, FitnessMachineLink = 2, FecLink = 4, EveryLink = 7 };

// The actuators over the recording links, the ANT+ trainer configured by device number.
struct Fixture {
    // Has to stand before the links: their initializers take it, and members are initialised in
    // the order of declaration.
    QStringList journal;
    test::LogCapture log;
    std::unique_ptr<test::RecordingAntTrainerLink> ant = std::make_unique<test::RecordingAntTrainerLink>(journal);
    std::unique_ptr<test::RecordingFitnessMachineLink> fitnessMachine
        = std::make_unique<test::RecordingFitnessMachineLink>(journal);
    std::unique_ptr<test::RecordingFecTrainerLink> fec = std::make_unique<test::RecordingFecTrainerLink>(journal);
    // Declared last and so destroyed first, while the links whose raw pointers it was given still
    // exist. The fixture keeps ownership of the links, which lets a test delete one in the middle
    // of a ride.
    std::unique_ptr<Actuators> actuators;

    // A link left out of the mask is still created but handed over as nullptr. The 200 is the
    // target power the tests later read back in watts. The constructor doesn't call initialize(),
    // so tests that need the opening commands call it themselves.
    explicit Fixture(int links = EveryLink, config::UserSimulationSettings settings = {}, int bikeKind = 0,
                     bool antTrainerConfigured = true)
    {
        // Stays empty when no trainer is configured, although the ANT+ link itself may still be
        // passed in. That separates "no link" from "no trainer in the group".
        sensor::SensorConfigurations sensors;
        if (antTrainerConfigured)
            sensors.insert(AntSensorType::SmartTrainer,
                           sensor::SensorConfiguration(AntSensorType::SmartTrainer, trainerNumber, {}));
        const sensor::SensorConfigurationGroup group(QStringLiteral("Test"), sensors, 1);
        actuators = std::make_unique<Actuators>(settings, (links & AntLink) ? ant.get() : nullptr,
                                                (links & FitnessMachineLink) ? fitnessMachine.get() : nullptr,
                                                (links & FecLink) ? fec.get() : nullptr, group, 200, bikeKind);
    }
    // Returns the lines written so far and leaves the journal empty, so two calls in a row never
    // show the same line twice.
    QStringList take() { return std::exchange(journal, {}); }
    // The lines a slope send writes to each link.
    static QStringList slopeLines(double slope, const QString& crr = asphaltCrr, double area = 0.58)
    {
        return {QStringLiteral("ant slope %1 %2 %3 %4").arg(trainerNumber).arg(slope).arg(crr).arg(area),
                QStringLiteral("ftms slope %1").arg(slope), QStringLiteral("fec slope %1").arg(slope)};
    }
    static QStringList powerLines(int watts)
    {
        return {QStringLiteral("ant power %1 %2").arg(trainerNumber).arg(watts), QStringLiteral("ftms power %1").arg(watts),
                QStringLiteral("fec power %1").arg(watts)};
    }
    // There is no line for the fitness machine: a surface goes to the ANT+ and FE-C links. The
    // surface is written as its enum value.
    static QStringList surfaceLines(RoadSurface surface)
    {
        return {QStringLiteral("ant surface %1 %2").arg(trainerNumber).arg(int(surface)),
                QStringLiteral("fec surface %1").arg(int(surface))};
    }
};

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row,
// so both names of a pair must stay in step.
class TestActuators : public QObject {
    Q_OBJECT

private slots:
    void initializePairsWeighsAsksForControlThenSendsFlatRoad();
    void sendsTheScaledSlopeWithinTheRidersLimits_data();
    void sendsTheScaledSlopeWithinTheRidersLimits();
    void sendsTheFrontalAreaOfTheBikeKind_data();
    void sendsTheFrontalAreaOfTheBikeKind();
    void resendsOnlyChangedValues();
    void sendsTargetPowerOnlyInErgAndSwitchesModesBothWays();
    void pauseSendsZeroInEachMode();
    void roadFeelOffSendsAsphalt();
    void resendsTheStateToAReFoundConfiguredTrainer_data();
    void resendsTheStateToAReFoundConfiguredTrainer();
    void answersControlGrantedAndDeniedPerLink_data();
    void answersControlGrantedAndDeniedPerLink();
    void reportsTrainerControlProblems();
    void stopClearsRoadFeelAndReleasesEveryTrainer();
    void skipsABluetoothTrainerDeletedMidRide();
};

void TestActuators::initializePairsWeighsAsksForControlThenSendsFlatRoad()
{
    // The gravel bike's weight is set because bike kind 2 is used below. The expected lines then
    // carry 9.5 and the area 0.609, which shows that weight and area both follow the bike kind.
    const auto settings = config::UserSimulationSettings().withUserWeight(82).withGravelBikeWeight(9.5);
    Fixture f(EveryLink, settings, 2);
    // Construction alone must send nothing; the first commands belong to initialize().
    QCOMPARE(f.take(), QStringList());
    f.actuators->initialize();
    // The order is checked too: pairing comes before the weight, and the user data reaches the
    // FE-C trainer before control is requested. Slope and surface follow last.
    QStringList expected{QStringLiteral("ant pair %1").arg(trainerNumber),
                         QStringLiteral("ant weight %1 82 9.5").arg(trainerNumber), "ftms control", "fec user 82 9.5",
                         "fec control"};
    expected += Fixture::slopeLines(0, asphaltCrr, 0.609);
    expected += Fixture::surfaceLines(RoadSurface::ASPHALT);
    QCOMPARE(f.take(), expected);

    // The run then hands in the simulation's surface and resistance; only changes go out.
    f.actuators->setRoadSurface(RoadSurface::ASPHALT);
    // The same coefficient initialize() already used, so it counts as unchanged and no slope is
    // repeated.
    f.actuators->setCrr(model::rollingResistanceFor(0, RoadSurface::ASPHALT));
    QCOMPARE(f.take(), QStringList());

    // Without an ANT+ trainer in the group the dispatch gets nothing at all.
    Fixture noAntTrainer(EveryLink, {}, 0, false);
    noAntTrainer.actuators->initialize();
    // The weights 75 and 8 come from default-constructed settings. The ANT+ link was passed in,
    // yet it gets no line because the group holds no trainer for it.
    QCOMPARE(noAntTrainer.take(), QStringList({"ftms control", "fec user 75 8", "fec control", "ftms slope 0",
                                               "fec slope 0", "fec surface 0"}));
}

void TestActuators::sendsTheScaledSlopeWithinTheRidersLimits_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<double>("uphill");
    QTest::addColumn<double>("downhill");
    QTest::addColumn<double>("slope");
    // The slope is multiplied by the difficulty in percent and then held between the downhill and
    // uphill limits. The flag is expected to be true just when a limit changed the value.
    QTest::addColumn<double>("sent");
    QTest::addColumn<bool>("virtualSpeed");

    QTest::newRow("half difficulty") << 50 << 25.0 << -25.0 << 8.0 << 4.0 << false;
    QTest::newRow("steep descent cut") << 100 << 25.0 << -25.0 << -30.0 << -25.0 << true;
    // Shows that the limit applies after scaling: 30 is above 25, but 30 × 0.8 = 24 is not, so
    // nothing is cut.
    QTest::newRow("steep climb scaled") << 80 << 25.0 << -25.0 << 30.0 << 24.0 << false;
    // Reaching the limit is not exceeding it, so 12 against 12 leaves the flag false.
    QTest::newRow("exactly the uphill limit") << 100 << 12.0 << -25.0 << 12.0 << 12.0 << false;
    QTest::newRow("over the uphill limit") << 100 << 12.0 << -25.0 << 12.5 << 12.0 << true;
    QTest::newRow("descent within a tight limit") << 100 << 25.0 << -5.0 << -4.0 << -4.0 << false;
    // A difficulty above 100 steepens the road: -4 × 1.5 = -6, which is cut to -5 although the raw
    // slope lies within the limit.
    QTest::newRow("descent over a tight limit") << 150 << 25.0 << -5.0 << -4.0 << -5.0 << true;
}

void TestActuators::sendsTheScaledSlopeWithinTheRidersLimits()
{
    QFETCH(int, difficulty);
    QFETCH(double, uphill);
    QFETCH(double, downhill);
    QFETCH(double, slope);
    QFETCH(double, sent);
    QFETCH(bool, virtualSpeed);

    const auto settings = config::UserSimulationSettings()
                              .withDifficultySetting(difficulty)
                              .withMaximumUphillForSmartTrainer(uphill)
                              .withMaximumDownhillForSmartTrainer(downhill);
    Fixture f(EveryLink, settings);
    f.actuators->initialize();
    f.take();
    // Created after initialize(), so the single signal expected below belongs to setSlope().
    QSignalSpy virtualSpeedSpy(f.actuators.get(), &Actuators::usingVirtualSpeed);
    f.actuators->setSlope(slope);
    QCOMPARE(f.take(), Fixture::slopeLines(sent));
    QCOMPARE(virtualSpeedSpy.size(), 1);
    QCOMPARE(virtualSpeedSpy.first().first().toBool(), virtualSpeed);

    // Any slope while paused goes out as a flat road, the flag still judged on the cut.
    f.actuators->setPaused(true);
    QCOMPARE(f.take(), Fixture::slopeLines(0));
    QCOMPARE(virtualSpeedSpy.last().first().toBool(), virtualSpeed);
}

void TestActuators::sendsTheFrontalAreaOfTheBikeKind_data()
{
    QTest::addColumn<int>("bikeKind");
    QTest::addColumn<double>("area");
    QTest::newRow("road") << 0 << 0.58;
    QTest::newRow("mountain") << 1 << 0.667;
    QTest::newRow("gravel") << 2 << 0.609;
    QTest::newRow("3") << 3 << 0.5626;
    // A kind the model doesn't know falls back to the area of the road bike.
    QTest::newRow("unknown") << 7 << 0.58;
}

void TestActuators::sendsTheFrontalAreaOfTheBikeKind()
{
    QFETCH(int, bikeKind);
    QFETCH(double, area);
    // With just the ANT+ link in place one line is expected, hence first() below. The slope goes
    // out although initialize() was never called.
    Fixture f(AntLink, {}, bikeKind);
    f.actuators->setSlope(3);
    QCOMPARE(f.take(), QStringList{Fixture::slopeLines(3, asphaltCrr, area).first()});
}

void TestActuators::resendsOnlyChangedValues()
{
    Fixture f;
    // The first slope is sent even though it is 0, because nothing has been sent before that it
    // could equal. The second 0 is dropped.
    f.actuators->setSlope(0);
    QCOMPARE(f.take(), Fixture::slopeLines(0));
    f.actuators->setSlope(0);
    f.actuators->setSlope(2.5);
    // Slopes are compared with a tolerance: a difference of 1e-14 counts as unchanged, so rounding
    // noise doesn't cause another send.
    f.actuators->setSlope(2.5 + 1e-14);
    QCOMPARE(f.take(), Fixture::slopeLines(2.5));

    const model::crr gravel = model::rollingResistanceFor(0, RoadSurface::GRAVEL);
    // The resistance travels with the slope, so a new coefficient repeats the slope command with
    // the slope still at 2.5. The fitness machine and FE-C links get their slope again too,
    // although their lines show no coefficient.
    f.actuators->setCrr(gravel);
    f.actuators->setCrr(gravel);
    QCOMPARE(f.take(), Fixture::slopeLines(2.5, number(gravel.value())));

    f.actuators->setRoadSurface(RoadSurface::COBBLESTONES_HARD);
    f.actuators->setRoadSurface(RoadSurface::COBBLESTONES_HARD);
    QCOMPARE(f.take(), Fixture::surfaceLines(RoadSurface::COBBLESTONES_HARD));
}

void TestActuators::sendsTargetPowerOnlyInErgAndSwitchesModesBothWays()
{
    Fixture f;
    f.actuators->initialize();
    f.actuators->setSlope(5);
    // Gives SIM a surface other than asphalt, so the asphalt lines after the switch to ERG can't
    // be mistaken for the ride's own surface.
    f.actuators->setRoadSurface(RoadSurface::GRAVEL);
    f.take();
    QSignalSpy modeSpy(f.actuators.get(), &Actuators::modeChanged);
    QSignalSpy targetSpy(f.actuators.get(), &Actuators::targetPowerChanged);
    QSignalSpy virtualSpeedSpy(f.actuators.get(), &Actuators::usingVirtualSpeed);

    // In SIM a target changes nothing, not even the stored one.
    f.actuators->setTargetPower(250);
    QCOMPARE(f.actuators->targetPower(), 200);
    QCOMPARE(f.take(), QStringList());
    QCOMPARE(targetSpy.size(), 0);

    f.log.clear();
    f.actuators->toggleMode();
    QCOMPARE(f.actuators->mode(), ActuatorMode::ERG);
    // Entering ERG sends the stored 200 W first and then asphalt, which switches the road feel off
    // in place of gravel.
    QCOMPARE(f.take(), Fixture::powerLines(200) + Fixture::surfaceLines(RoadSurface::ASPHALT));
    QCOMPARE(f.log.messages(QtDebugMsg, category), QStringList{"Setting trainer mode to ERG"});
    // Setting the current mode again does nothing. The slope 7 is remembered without being sent
    // and turns up after the return to SIM.
    f.actuators->setMode(ActuatorMode::ERG);
    f.actuators->setSlope(7);
    QCOMPARE(f.take(), QStringList());
    // In ERG a new surface only keeps the road feel off.
    f.actuators->setRoadSurface(RoadSurface::ICE);
    // Asphalt was the last surface sent, yet it goes out again; unlike in SIM, a repeated value
    // isn't held back here.
    QCOMPARE(f.take(), Fixture::surfaceLines(RoadSurface::ASPHALT));
    QCOMPARE(modeSpy.size(), 1);
    QCOMPARE(modeSpy.first().first().value<ActuatorMode>(), ActuatorMode::ERG);

    // A negative target is raised to 0, and the signal carries that corrected value.
    f.actuators->setTargetPower(-20);
    QCOMPARE(f.take(), Fixture::powerLines(0));
    QCOMPARE(targetSpy.last().first().toInt(), 0);
    QCOMPARE(virtualSpeedSpy.last().first().toBool(), false);
    // Equals the target already corrected from -20, so it produces neither a command nor a signal.
    // That leaves two target signals, for 0 and 310.
    f.actuators->setTargetPower(0);
    f.actuators->setTargetPower(310);
    QCOMPARE(f.take(), Fixture::powerLines(310));
    QCOMPARE(targetSpy.size(), 2);

    // Back to SIM: the slope handed in meanwhile and the surface go out.
    f.log.clear();
    f.actuators->toggleMode();
    // Both values were handed in during ERG: slope 7 replaces the 5 from before, and ice replaces
    // gravel.
    QCOMPARE(f.take(), Fixture::slopeLines(7) + Fixture::surfaceLines(RoadSurface::ICE));
    QCOMPARE(f.log.messages(QtDebugMsg, category), QStringList{"Setting trainer mode to SIM"});
    QCOMPARE(modeSpy.last().first().value<ActuatorMode>(), ActuatorMode::SIM);
}

void TestActuators::pauseSendsZeroInEachMode()
{
    Fixture f;
    f.actuators->setSlope(6);
    f.take();
    f.actuators->setPaused(true);
    QCOMPARE(f.take(), Fixture::slopeLines(0));
    // A repeated pause sends the flat road once more; the check for unchanged values doesn't apply
    // to it.
    f.actuators->setPaused(true);
    QCOMPARE(f.take(), Fixture::slopeLines(0));
    f.actuators->setPaused(false);
    QCOMPARE(f.take(), Fixture::slopeLines(6));

    f.actuators->setMode(ActuatorMode::ERG);
    f.take();
    f.actuators->setPaused(true);
    QCOMPARE(f.take(), Fixture::powerLines(0));
    f.actuators->setPaused(false);
    // The zero sent for the pause doesn't overwrite the stored target, so resuming restores 200 W.
    // The slope 6 came back the same way in SIM.
    QCOMPARE(f.take(), Fixture::powerLines(200));
}

void TestActuators::roadFeelOffSendsAsphalt()
{
    Fixture f(EveryLink, config::UserSimulationSettings().withTacxNeoRoadFeelEnabled(false));
    f.actuators->setRoadSurface(RoadSurface::COBBLESTONES_SOFT);
    QCOMPARE(f.take(), Fixture::surfaceLines(RoadSurface::ASPHALT));
    f.actuators->setMode(ActuatorMode::ERG);
    f.actuators->setMode(ActuatorMode::SIM);
    // The filter drops the power and slope lines of the two mode switches. Two sets of asphalt
    // remain, one from entering ERG and one from returning to SIM.
    QCOMPARE(f.take().filter(" surface "), Fixture::surfaceLines(RoadSurface::ASPHALT) + Fixture::surfaceLines(RoadSurface::ASPHALT));
}

void TestActuators::resendsTheStateToAReFoundConfiguredTrainer_data()
{
    QTest::addColumn<int>("deviceNumber");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("erg");
    QTest::addColumn<QStringList>("sent");

    // Only the ANT+ line of each set is taken, since the fixture has no other link. SIM repeats
    // slope and surface, whereas ERG repeats the power alone.
    const QStringList simLines = QStringList{Fixture::slopeLines(4).first(), Fixture::surfaceLines(RoadSurface::GRAVEL).first()};
    QTest::newRow("trainer in SIM") << trainerNumber << int(AntSensorType::SmartTrainer) << false << simLines;
    QTest::newRow("trainer in ERG") << trainerNumber << int(AntSensorType::SmartTrainer) << true
                                    << QStringList{Fixture::powerLines(200).first()};
    // Number and sensor type must both match the configured trainer: this row breaks the number,
    // the next one the type.
    QTest::newRow("another trainer") << trainerNumber + 1 << int(AntSensorType::SmartTrainer) << false << QStringList();
    QTest::newRow("a power meter of that number") << trainerNumber << int(AntSensorType::Power) << false << QStringList();
}

void TestActuators::resendsTheStateToAReFoundConfiguredTrainer()
{
    QFETCH(int, deviceNumber);
    QFETCH(int, kind);
    QFETCH(bool, erg);
    QFETCH(QStringList, sent);

    Fixture f(AntLink);
    f.actuators->initialize();
    f.actuators->setSlope(4);
    f.actuators->setRoadSurface(RoadSurface::GRAVEL);
    if (erg)
        f.actuators->setMode(ActuatorMode::ERG);
    f.take();
    // The journal is read straight afterwards without running an event loop, so the answer must be
    // sent while the signal is being emitted.
    emit f.ant->sensorFound(deviceNumber, AntSensorType(kind));
    QCOMPARE(f.take(), sent);
}

void TestActuators::answersControlGrantedAndDeniedPerLink_data()
{
    QTest::addColumn<bool>("fecLink");
    QTest::addColumn<bool>("erg");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("name");

    // Control granted on one link repeats the slope or power on both Bluetooth links. The surface
    // is added just for the FE-C link in SIM.
    QTest::newRow("fitness machine, SIM") << false << false << QStringList{"ftms slope 3", "fec slope 3"} << "BLE trainer";
    QTest::newRow("fitness machine, ERG") << false << true << QStringList{"ftms power 200", "fec power 200"}
                                          << "BLE trainer";
    // The FE-C trainer drops a surface given before it granted control: it gets it again.
    QTest::newRow("FE-C, SIM") << true << false << QStringList{"ftms slope 3", "fec slope 3", "fec surface 6"}
                               << "Tacx FE-C trainer";
    QTest::newRow("FE-C, ERG") << true << true << QStringList{"ftms power 200", "fec power 200"} << "Tacx FE-C trainer";
}

void TestActuators::answersControlGrantedAndDeniedPerLink()
{
    QFETCH(bool, fecLink);
    QFETCH(bool, erg);
    QFETCH(QStringList, sent);
    QFETCH(QString, name);

    Fixture f(FitnessMachineLink | FecLink);
    f.actuators->initialize();
    f.actuators->setSlope(3);
    f.actuators->setRoadSurface(RoadSurface::OFF_ROAD_TRAILS);
    if (erg)
        f.actuators->setMode(ActuatorMode::ERG);
    f.take();
    f.log.clear();
    // The two link types share a base but don't convert to each other, so one side of the
    // conditional needs the cast to give both a common type.
    sensor::BleTrainerControl* link = fecLink ? static_cast<sensor::BleTrainerControl*>(f.fec.get()) : f.fitnessMachine.get();

    emit link->controlGranted();
    QCOMPARE(f.take(), sent);
    QCOMPARE(f.log.messages(QtDebugMsg, category), QStringList{QStringLiteral("Actuators: %1 control granted").arg(name)});

    // A refusal is logged as a warning and sends nothing. The escaped quotes below are there
    // because Qt's debug stream puts quotes around a QString.
    emit link->controlDenied(QStringLiteral("Operation Failed"));
    QCOMPARE(f.take(), QStringList());
    QCOMPARE(f.log.messages(QtWarningMsg, category),
             QStringList{QStringLiteral("Actuators: %1 control DENIED: \"Operation Failed\"").arg(name)});
    // Later commands still go out.
    f.actuators->setSlope(1);
    f.actuators->setTargetPower(150);
    QVERIFY(!f.take().isEmpty());
}

void TestActuators::reportsTrainerControlProblems()
{
    Fixture f;
    QSignalSpy problemSpy(f.actuators.get(), &Actuators::trainerControlProblemChanged);
    QVERIFY(!f.actuators->hasTrainerControlProblem());
    f.fec->setControlProblem(true);
    QVERIFY(f.actuators->hasTrainerControlProblem());
    f.fitnessMachine->setControlProblem(true);
    // The fitness machine still reports a problem, so clearing this one must not clear the
    // combined answer.
    f.fec->setControlProblem(false);
    QVERIFY(f.actuators->hasTrainerControlProblem());
    f.fitnessMachine->setControlProblem(false);
    QVERIFY(!f.actuators->hasTrainerControlProblem());
    QList<bool> forwarded;
    for (const QList<QVariant>& arguments : problemSpy)
        forwarded.append(arguments.first().toBool());
    // The signal carries the flag of the link that changed. The third entry is false although the
    // combined answer was still true at that moment, so the overall state has to be read from
    // hasTrainerControlProblem().
    QCOMPARE(forwarded, QList<bool>({true, true, false, false}));

    // A problem of a trainer that is gone no longer counts.
    f.fec->setControlProblem(true);
    f.fec.reset();
    QVERIFY(!f.actuators->hasTrainerControlProblem());
    Fixture antOnly(AntLink);
    QVERIFY(!antOnly.actuators->hasTrainerControlProblem());
}

void TestActuators::stopClearsRoadFeelAndReleasesEveryTrainer()
{
    Fixture f;
    f.actuators->initialize();
    f.actuators->setSlope(4);
    f.actuators->setRoadSurface(RoadSurface::BRICK_ROAD);
    f.take();
    f.actuators->stop();
    const QStringList released{QStringLiteral("ant unpair %1").arg(trainerNumber), "ftms stop", "fec stop"};
    // The asphalt surface must go out before the trainers are released, as a released trainer
    // would no longer be under control to take it.
    QCOMPARE(f.take(), Fixture::surfaceLines(RoadSurface::ASPHALT) + released);
    QCOMPARE(f.actuators->mode(), ActuatorMode::SIM);
}

void TestActuators::skipsABluetoothTrainerDeletedMidRide()
{
    Fixture f;
    f.actuators->initialize();
    f.take();
    // Deletes the link behind the raw pointer given to Actuators, which must notice this and leave
    // the trainer out of later sends.
    f.fitnessMachine.reset();
    f.actuators->setSlope(2);
    QCOMPARE(f.take(), QStringList({Fixture::slopeLines(2).at(0), Fixture::slopeLines(2).at(2)}));
    f.fec.reset();
    f.actuators->setMode(ActuatorMode::ERG);
    f.actuators->setMode(ActuatorMode::SIM);
    f.actuators->stop();
    const QString asphalt = Fixture::surfaceLines(RoadSurface::ASPHALT).first();
    // In order: power and asphalt for ERG, slope and asphalt for SIM, then asphalt and the
    // unpairing from stop().
    const QStringList antOnly{Fixture::powerLines(200).first(), asphalt, Fixture::slopeLines(2).first(), asphalt, asphalt,
                              QStringLiteral("ant unpair %1").arg(trainerNumber)};
    QCOMPARE(f.take(), antOnly);
}

QTEST_GUILESS_MAIN(TestActuators)
#include "tst_actuators.moc"

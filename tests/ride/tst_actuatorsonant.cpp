/*
 * Runs Actuators on the ANT+ dispatch with a scripted stick and clock in place of hardware. The
 * stick has to be up and the trainer heard before Actuators is created, and broadcasts must go on
 * while its commands are sent out. The test then compares the last slope and weight pages the
 * trainer received with freshly built ones.
 */
#include "ride/actuators.h"

#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/fecpages.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"

#include <QTest>

#include <optional>

using namespace velorin;
using ant::AntSensorType;
using ant::ChannelId;

namespace {

// The 3333 must equal the device number in the sensor configuration below, or the commands would
// be addressed to another trainer.
const ChannelId trainer(3333, 17, 5);

} // namespace

// The actuators on the real ANT+ dispatch over the scripted stick: what the ride asks
// for reaches the trainer as FE-C pages.
class TestActuatorsOnAnt : public QObject {
    Q_OBJECT

private slots:
    void theTrainerGetsTheRidesSlope();
};

void TestActuatorsOnAnt::theTrainerGetsTheRidesSlope()
{
    // Declared before the dispatch, which uses its library, log and clock and must not outlive
    // them.
    test::AntStickEnvironment stick;
    stick.library.setAcknowledgeAutomatically(true);
    SensorConfigurationSettings settingsStore;
    std::optional<ant::ContinuousScanningAntCentralDispatch> dispatch;
    dispatch.emplace(settingsStore, stick.library, test::dummyNetworkKey(), stick.sensorLog, stick.clock);
    dispatch->initialize();
    QVERIFY(stick.library.settle());
    // Start-up waits for the reset delay on the scripted clock, so time has to be advanced between
    // the two settle() calls before the adapter counts as present.
    stick.clock.advanceMs(ant::AntSdkWrapper::resetDelayMs);
    QVERIFY(stick.library.settle() && dispatch->isAntAdapterPresent());
    // The trainer broadcasts four times a second and answers a request for its
    // capabilities, which the dispatch asks for before it commands the trainer.
    std::size_t answered = 0;
    // One pass stands for 250 ms, so ride(2000) injects 8 broadcasts. It returns a bool because
    // QVERIFY, which leaves a function with a plain return, can't be used inside it.
    const auto ride = [&](std::int64_t milliseconds) {
        for (std::int64_t elapsed = 0; elapsed < milliseconds; elapsed += 250) {
            const auto sends = stick.library.acknowledgedSends();
            bool capabilitiesAsked = false;
            // Looks just at sends added since the last pass, so an old request isn't answered
            // again.
            for (std::size_t i = answered; i < sends.size(); ++i)
                capabilitiesAsked |= sends[i].page.startsWith(QByteArray::fromHex("46")) && sends[i].page.at(6) == 54;
            answered = sends.size();
            // The capabilities page replaces the data page of this pass, which keeps the rate at
            // one broadcast per 250 ms.
            const ant::AntBroadcastMessage page
                = capabilitiesAsked ? test::capabilitiesPage(trainer) : test::trainerDataPage(trainer, 200);
            stick.library.injectBroadcast(0, page.channelId(), page.payload());
            if (!stick.library.settle())
                return false;
            stick.clock.advanceMs(250);
        }
        return stick.library.settle();
    };
    QVERIFY(ride(2000));

    sensor::SensorConfigurations sensors;
    sensors.insert(AntSensorType::SmartTrainer, sensor::SensorConfiguration(AntSensorType::SmartTrainer, 3333, {}));
    const auto settings = config::UserSimulationSettings().withUserWeight(82).withDifficultySetting(50);
    {
        // The inner scope ends the life of Actuators before dispatch.reset(), because it works on
        // a raw pointer to the dispatch.
        ride::Actuators actuators(settings, &*dispatch, nullptr, nullptr,
                                  sensor::SensorConfigurationGroup(QStringLiteral("Ride"), sensors, 1), 200, 0);
        actuators.initialize();
        actuators.setSlope(8);
        QVERIFY(ride(5000));

        // initialize() has already asked for a flat road, so the last page of each kind is the one
        // that counts.
        QByteArray lastSlope;
        QByteArray lastWeights;
        for (const auto& send : stick.library.acknowledgedSends()) {
            if (send.target != trainer)
                continue;
            if (std::uint8_t(send.page.front()) == ant::feTrackResistancePage)
                lastSlope = send.page;
            if (std::uint8_t(send.page.front()) == ant::feUserConfigurationPage)
                lastWeights = send.page;
        }
        const model::crr roadCrr = model::rollingResistanceFor(0, model::RoadSurface::ASPHALT);
        // A slope of 8 at 50 percent difficulty must arrive as 4.0.
        QCOMPARE(lastSlope, ant::buildTrackResistancePage(4.0, roadCrr));
        // The 82 is set above; the 8 is the default bike weight.
        QCOMPARE(lastWeights, ant::buildUserConfigurationPage(82, 8));
        actuators.stop();
    }
    dispatch.reset();
}

QTEST_GUILESS_MAIN(TestActuatorsOnAnt)
#include "tst_actuatorsonant.moc"

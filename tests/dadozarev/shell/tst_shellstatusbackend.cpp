/*
 * Drives the shell's status backend with a scripted ANT+ stack and a Bluetooth hub on a fake
 * radio, and reads back its lights, rider counts, notices and links. The light tests select a
 * sensor configuration, open the backend on the rig and then feed it pages that pass through the
 * stack, or signals emitted by hand. Time comes from the rig's clock, so waiting is a call of
 * advanceMs() and limits can be checked to the millisecond. Opened links are collected in a list
 * and no browser is started.
 */
#include "dadozarev/shell/shellstatusbackend.h"

#include "dadozarev/shell/sensorlightindicator.h"
#include "sensors/ble/bleheartratesensor.h"
#include "sensors/ble/blelivesensorhub.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorconfiguration.h"
#include "services/livesessionmanager.h"
#include "services/velorinapiclient.h"
#include "tests/sensors/ant/antpagefixtures.h"
#include "tests/sensors/ant/antstickfixture.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/scriptedliveclient.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velorin;
using ant::AntSensorType;
using ant::ChannelId;
using dadozarev::SensorLightIndicator;
using dadozarev::ShellStatusBackend;
using sensor::SensorConfiguration;

namespace {

const QString strapAddress = QStringLiteral("C0:FF:EE:00:00:78");
const QString powerAddress = QStringLiteral("C0:FF:EE:00:00:11");

// ANT+ sensors are told apart by device number, Bluetooth ones by address; the backend has to
// match readings against whichever the configuration holds.
SensorConfiguration antSensor(AntSensorType kind, int deviceNumber)
{
    return SensorConfiguration(kind, deviceNumber, {});
}

SensorConfiguration bleSensor(AntSensorType kind, const QString& address)
{
    return SensorConfiguration(kind, address, QStringLiteral("Sensor"));
}

// Stores the sensors as a group and makes it the selected one. The map is keyed by sensor type, so
// a list can hold one sensor of each type. The tests call this before StatusRig::open(), so the
// backend finds the selection when it is built.
void select(const QList<SensorConfiguration>& sensors)
{
    sensor::SensorConfigurations map;
    for (const SensorConfiguration& configuration : sensors)
        map.insert(configuration.sensorType(), configuration);
    sensor::addNamedSensorConfigurationGroup(sensor::SensorConfigurationGroup(QStringLiteral("Road"), map, 1));
    sensor::saveSelectedConfigurationGroup(QStringLiteral("Road"));
}

// A light as the rail draws it: "hidden", or "shown", "lit" when active, and its text.
QString look(const SensorLightIndicator* light)
{
    // A light that is active but not visible gets a text of its own, so a test expecting "hidden"
    // also proves that the light is off.
    if (!light->isVisible())
        return light->isActive() ? QStringLiteral("hidden lit") : QStringLiteral("hidden");
    QString text = light->isActive() ? QStringLiteral("lit") : QStringLiteral("shown");
    // The text is added to unlit lights as well. Expecting plain "shown" therefore proves that the
    // last value has been cleared along with the light.
    if (!light->valueText().isEmpty())
        text += QLatin1Char(' ') + light->valueText();
    return text;
}

// The program's ANT+ stack on the scripted stick, the Bluetooth hub on the fake radio, and
// the backend on both.
struct StatusRig : test::AntDispatchEnvironment {
    // The backend was built on the hub, the dispatch and the live sessions, so it goes before
    // them, and the hub goes before the radio and permission it uses.
    ~StatusRig()
    {
        backend.reset();
        bleHub.reset();
    }

    // Builds the backend on whatever the rig holds at this moment. A test that needs live sessions
    // must fill "live" first, otherwise the backend gets a null pointer; the same holds for the
    // hub, which exists only if Bluetooth was asked for.
    ShellStatusBackend& open(bool withBluetooth = false)
    {
        if (withBluetooth)
            bleHub = std::make_unique<ble::BleLiveSensorHub>(nullptr, radio, permission, sensorLog, clock);
        dadozarev::BackendServices services;
        services.clock = &clock;
        services.liveSessions = live.get();
        // Stands in for the desktop's browser: it notes the address and reports success.
        services.openBrowser = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        backend = std::make_unique<ShellStatusBackend>(services, &*dispatch, bleHub.get());
        return *backend;
    }

    // One heart beat of that strap.
    [[nodiscard]] bool beat(int deviceNumber, int heartRate)
    {
        // The counter goes up with each page, so two beats with the same heart rate still differ
        // as pages.
        return hear(test::heartBeatPage(ChannelId(std::uint16_t(deviceNumber), 120, 1), ++beats, heartRate));
    }

    test::FakeBluetooth radio {clock};
    test::FakeBluetoothPermission permission;
    test::ScriptedLiveClient liveClient;
    std::unique_ptr<network::LiveSessionManager> live;
    std::unique_ptr<ble::BleLiveSensorHub> bleHub;
    std::unique_ptr<ShellStatusBackend> backend;
    QList<QUrl> opened;
    int beats = 0;
};

} // namespace

// Has no members: each test builds its own rig, so clock, radio and backend start afresh and no
// light carries over.
class ShellStatusBackendTest : public QObject {
    Q_OBJECT

private slots:
    void lightsFollowTheConfiguredAntDevice();
    void bluetoothReadingsLightTheirSensorsLight();
    void zeroReadingsNeverLightAnEmptyText();
    void theSpeedLightShowsNoValue();
    void aTrainerThatIsThePowerSourceIsKeptLitByItsPower_data();
    void aTrainerThatIsThePowerSourceIsKeptLitByItsPower();
    void announcementsLightAndPutOutWithoutATimer();
    void pullingTheStickPutsOutOnlyAntLights();
    void aCombinedSpeedAndCadenceSensorLightsBothLights();
    void ridersFollowTheLiveSessions();
    void opensOnlyTheMakersPages();
    void aNoticeStaysForAWhile();
    void theFeedbackMenuOpensItsPage_data();
    void theFeedbackMenuOpensItsPage();
};

// Walks one light through its life: shown but dark once configured, lit with a value by the
// rider's own strap, untouched by a stranger's, and dark again after the silence.
void ShellStatusBackendTest::lightsFollowTheConfiguredAntDevice()
{
    StatusRig rig;
    select({antSensor(AntSensorType::HeartRate, 4242)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open();
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("shown"));
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("hidden"));
    QCOMPARE(backend.hrSensor()->kind(), QStringLiteral("hr"));

    QVERIFY(rig.beat(4242, 140));
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 140 bpm"));
    // Another strap's readings are not the rider's.
    emit rig.dispatch->heartRateReceived(4243, AntSensorType::HeartRate, 150);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 140 bpm"));

    // The light stays on for 8 s after the latest reading, then goes out and forgets it.
    QSignalSpy texts(backend.hrSensor(), &SensorLightIndicator::valueTextChanged);
    rig.clock.advanceMs(5000);
    QVERIFY(rig.beat(4242, 140));
    // The same heart rate again keeps the light on without a change signal, as the text stays "140
    // bpm".
    QVERIFY(texts.isEmpty());
    // Brings the clock to 12999 ms after the first beat but 7999 ms after the second. Being lit
    // here shows that the second beat started the 8 s anew; the next millisecond completes them.
    rig.clock.advanceMs(7999);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 140 bpm"));
    rig.clock.advanceMs(1);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("shown"));
    // The single change is the clearing of the text when the light went out.
    QCOMPARE(texts.size(), 1);
}

// Takes a reading all the way from a Bluetooth notification to the light, then checks that ANT+
// readings can't replace it while the configured heart rate sensor is a Bluetooth one.
void ShellStatusBackendTest::bluetoothReadingsLightTheirSensorsLight()
{
    StatusRig rig;
    test::FakePeripheral& strap = test::addProfileServices(rig.radio.addPeripheral(QStringLiteral("Strap"), strapAddress),
                                                           test::SensorProfile::HeartRate);
    select({bleSensor(AntSensorType::HeartRate, strapAddress)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open(true);
    // Steps the clock a second at a time until the link is up, so the test needn't know how long
    // connecting takes. The limit of 60 steps ends the loop if it never comes up, and the check
    // below then fails.
    for (int second = 0; second < 60 && !rig.bleHub->heartRateSensor()->isLinkUp(); ++second)
        rig.clock.advanceMs(1000);
    QVERIFY(rig.bleHub->heartRateSensor()->isLinkUp());

    // In a heart rate measurement the first byte holds the flags; with 00 the rate is the single
    // byte after it, and hexadecimal 48 is 72.
    QCOMPARE(strap.notify(ble::uuids::heartRateMeasurement, QByteArray::fromHex("0048")), 1);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 72 bpm"));
    // An ANT+ strap is not the rider's Bluetooth one.
    QVERIFY(rig.beat(4243, 150));
    // The page above goes through the stack; this signal reaches the backend whatever the stack
    // made of that page.
    emit rig.dispatch->heartRateReceived(4243, AntSensorType::HeartRate, 150);
    QCOMPARE(backend.hrSensor()->valueText(), QStringLiteral("72 bpm"));
}

// A zero replaces a value that is already shown but never starts one, while a negative reading
// leaves the text as it was. In each of these cases the light is lit. The signals are emitted by
// hand, so the stack need not be started.
void ShellStatusBackendTest::zeroReadingsNeverLightAnEmptyText()
{
    StatusRig rig;
    select({antSensor(AntSensorType::HeartRate, 4242), antSensor(AntSensorType::Power, 11), antSensor(AntSensorType::Cadence, 12)});
    ShellStatusBackend& backend = rig.open();
    ant::ContinuousScanningAntCentralDispatch& hub = *rig.dispatch;

    emit hub.heartRateReceived(4242, AntSensorType::HeartRate, 140);
    emit hub.heartRateReceived(4242, AntSensorType::HeartRate, 0);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 0 bpm"));
    emit hub.heartRateReceived(4242, AntSensorType::HeartRate, -3);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 0 bpm"));

    // No power value has been shown yet, so the zero lights the light without a text. The heart
    // rate above went to "0 bpm" because it stood at 140.
    emit hub.powerReceived(11, AntSensorType::Power, 0);
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("lit"));
    emit hub.powerReceived(11, AntSensorType::Power, 250);
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("lit 250 W"));
    emit hub.cadenceReceived(12, AntSensorType::Cadence, 91);
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("lit 91 rpm"));

    // After the silence the value is gone, and a zero does not bring a text back.
    rig.clock.advanceMs(8000);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("shown"));
    emit hub.heartRateReceived(4242, AntSensorType::HeartRate, 0);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit"));
    emit hub.heartRateReceived(4242, AntSensorType::HeartRate, 60);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 60 bpm"));
}

// Wheel speed readings light the speed light but leave its text empty, so it reads plain "lit"
// where the other readings add a number and a unit. The silence of 8 s puts it out like the rest.
void ShellStatusBackendTest::theSpeedLightShowsNoValue()
{
    StatusRig rig;
    select({antSensor(AntSensorType::Speed, 55)});
    ShellStatusBackend& backend = rig.open();
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("shown"));
    emit rig.dispatch->wheelSpeedReceived(55, AntSensorType::Speed, 300);
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("lit"));
    emit rig.dispatch->wheelSpeedReceived(56, AntSensorType::Speed, 300);
    rig.clock.advanceMs(8000);
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("shown"));
}

void ShellStatusBackendTest::aTrainerThatIsThePowerSourceIsKeptLitByItsPower_data()
{
    QTest::addColumn<int>("powerMeter");
    QTest::addColumn<QString>("trainerAfterSilence");
    // Its power readings keep the trainer's light on, so their silence puts it out.
    QTest::newRow("trainer is the power source") << 100 << QStringLiteral("shown");
    // Only its announcement lit it, which no silence puts out.
    QTest::newRow("separate power meter") << 200 << QStringLiteral("lit");
}

// Both rows light the trainer in the same way and differ only in whether the trainer's device
// number is also that of the power sensor. That decides if the trainer's light depends on a stream
// of readings or just on its announcement.
void ShellStatusBackendTest::aTrainerThatIsThePowerSourceIsKeptLitByItsPower()
{
    QFETCH(int, powerMeter);
    QFETCH(QString, trainerAfterSilence);
    StatusRig rig;
    select({antSensor(AntSensorType::SmartTrainer, 100), antSensor(AntSensorType::Power, powerMeter)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open();

    QVERIFY(rig.hear(test::trainerDataPage(ChannelId(100, 17, 1), 150)));
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("lit"));
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("lit 150 W"));
    // A power meter's readings never touch the trainer's light.
    emit rig.dispatch->powerReceived(200, AntSensorType::Power, 250);

    // One second beyond the limit of 8 s. The power light lives on readings and is dark in both
    // rows; the trainer's light is dark only where number 100 is the power source too.
    rig.clock.advanceMs(9000);
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("shown"));
    QCOMPARE(look(backend.trainerSensor()), trainerAfterSilence);
}

// An announcement lights a light with no time limit. What puts it out is another event, here a
// different sensor of the same type being heard.
void ShellStatusBackendTest::announcementsLightAndPutOutWithoutATimer()
{
    StatusRig rig;
    select({antSensor(AntSensorType::SmartTrainer, 100)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open();

    emit rig.dispatch->sensorFound(100, AntSensorType::SmartTrainer);
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("lit"));
    // Far more than the 8 s after which a light fed by readings goes out.
    rig.clock.advanceMs(60000);
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("lit"));
    // A combined sensor's own type has no light.
    emit rig.dispatch->sensorFound(100, AntSensorType::SpeedAndCadence);
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("lit"));

    // Another trainer is heard: the rider's is not the one there.
    QVERIFY(rig.hear(test::trainerDataPage(ChannelId(101, 17, 1), 150)));
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("shown"));
    // The trainer's page carries a power of 150, but no power sensor is configured, so that light
    // stays hidden and off.
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("hidden"));
}

// Lights three sensors in three ways: by an ANT+ reading, by a Bluetooth reading and by an
// announcement. Losing the stick must put out the two ANT+ ones, however they were lit, and leave
// the Bluetooth one with its value.
void ShellStatusBackendTest::pullingTheStickPutsOutOnlyAntLights()
{
    StatusRig rig;
    select({antSensor(AntSensorType::HeartRate, 4242), bleSensor(AntSensorType::Power, powerAddress),
            antSensor(AntSensorType::SmartTrainer, 100)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open(true);
    QVERIFY(rig.beat(4242, 140));
    // The hub's reading comes with device number 0, and still lights a sensor that was configured
    // by address.
    emit rig.bleHub->powerReceived(0, AntSensorType::Power, 200);
    emit rig.dispatch->sensorFound(100, AntSensorType::SmartTrainer);
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("lit 140 bpm"));
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("lit 200 W"));
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("lit"));

    // The clock has not moved since the readings, so it is the loss of the stick that darkens the
    // lights and not the silence.
    QVERIFY(rig.pull());
    QCOMPARE(look(backend.hrSensor()), QStringLiteral("shown"));
    QCOMPARE(look(backend.trainerSensor()), QStringLiteral("shown"));
    QCOMPARE(look(backend.powerSensor()), QStringLiteral("lit 200 W"));
}

// One configured sensor has to serve two lights, although its own type has none. Its device number
// counts for both the cadence and the speed type.
void ShellStatusBackendTest::aCombinedSpeedAndCadenceSensorLightsBothLights()
{
    StatusRig rig;
    select({antSensor(AntSensorType::SpeedAndCadence, 77)});
    QVERIFY(rig.start());
    ShellStatusBackend& backend = rig.open();
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("shown"));
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("shown"));

    // Heard: the stack announces it as a cadence and a speed sensor.
    QVERIFY(rig.hear(test::antPage(ChannelId(77, 121, 1), {0, 0, 0, 0, 0, 0, 0, 0})));
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("lit"));
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("lit"));

    // Its readings, under the cadence and speed types, light the lights too.
    rig.clock.advanceMs(1000);
    // Device 78 is not the configured 77, so its announcement puts the cadence light out. That
    // leaves a dark light for the readings of 77 to light again.
    emit rig.dispatch->sensorFound(78, AntSensorType::Cadence);
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("shown"));
    emit rig.dispatch->cadenceReceived(77, AntSensorType::Cadence, 85);
    emit rig.dispatch->wheelSpeedReceived(77, AntSensorType::Speed, 200);
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("lit 85 rpm"));
    QCOMPARE(look(backend.speedSensor()), QStringLiteral("lit"));
    rig.clock.advanceMs(8000);
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("shown"));

    // The stick goes: so does the combined sensor's data.
    emit rig.dispatch->cadenceReceived(77, AntSensorType::Cadence, 85);
    // Comes right after a new reading, with the 8 s still ahead, so only the pulled stick can have
    // put the light out.
    QVERIFY(rig.pull());
    QCOMPARE(look(backend.cadenceSensor()), QStringLiteral("shown"));
}

// The counts follow the session messages: online is the number of sessions plus one, riding the
// number of sessions that carry a rideId. The change signal is sent when one of the two numbers
// changes, not for each message.
void ShellStatusBackendTest::ridersFollowTheLiveSessions()
{
    StatusRig rig;
    // Has to be in place before open(), which passes the pointer on to the backend.
    rig.live = std::make_unique<network::LiveSessionManager>(&rig.liveClient, nullptr, rig.clock);
    ShellStatusBackend& backend = rig.open();
    QCOMPARE(backend.ridersOnline(), 1);
    QCOMPARE(backend.ridersRiding(), 0);

    QSignalSpy changed(&backend, &ShellStatusBackend::ridersChanged);
    rig.liveClient.bringUp();
    const auto receive = [&rig](const char* json) {
        rig.liveClient.receive(QJsonDocument::fromJson(json).object());
    };
    receive(R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":31},)"
            R"({"sid":10,"uid":8,"name":"Bo"},{"sid":11,"uid":9,"name":"Cy"}]})");
    // Three sessions arrive in one message and cause one signal. Online goes from 1 to 3 + 1 = 4,
    // and only the session with a rideId counts as riding.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(backend.ridersOnline(), 4);
    QCOMPARE(backend.ridersRiding(), 1);

    // A rider moves to another road: the same numbers, nothing to tell.
    receive(R"({"type":"sessionUpdated","sid":9,"uid":7,"name":"Anna","rideId":33})");
    QCOMPARE(changed.size(), 1);
    // Another one starts riding.
    receive(R"({"type":"sessionUpdated","sid":10,"uid":8,"name":"Bo","rideId":33})");
    QCOMPARE(changed.size(), 2);
    QCOMPARE(backend.ridersOnline(), 4);
    QCOMPARE(backend.ridersRiding(), 2);
}

// openUrl() passes on an address only if it belongs to the site. The one that looks alike on
// another host and the local file are dropped without a call to the browser.
void ShellStatusBackendTest::opensOnlyTheMakersPages()
{
    StatusRig rig;
    ShellStatusBackend& backend = rig.open();
    QCOMPARE(backend.feedbackUrl(), network::siteUrl(QStringLiteral("/feedback")));
    QCOMPARE(backend.issueUrl(), network::siteUrl(QStringLiteral("/issue")));
    backend.openUrl(backend.feedbackUrl());
    backend.openUrl(QStringLiteral("https://elsewhere.example.org/feedback"));
    backend.openUrl(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(rig.opened, QList<QUrl> {QUrl(backend.feedbackUrl())});
}

// Follows notices by the count of change signals: showing, replacing, expiring and dismissing each
// add one, an empty list adds none.
void ShellStatusBackendTest::aNoticeStaysForAWhile()
{
    StatusRig rig;
    ShellStatusBackend& backend = rig.open();
    QSignalSpy changes(&backend, &ShellStatusBackend::noticeChanged);
    // Read from the backend's own constant, so the test stays right if the time is changed.
    const qint64 shown = std::chrono::milliseconds(ShellStatusBackend::noticeShown).count();
    backend.showNotice({QStringLiteral("Ride has been saved successfully"), QStringLiteral("Activity uploaded to Velorinox")});
    QCOMPARE(backend.notice(), QStringLiteral("Ride has been saved successfully\nActivity uploaded to Velorinox"));
    rig.clock.advanceMs(shown - 1);
    QVERIFY(!backend.notice().isEmpty());
    rig.clock.advanceMs(1);
    QCOMPARE(backend.notice(), QString());
    // One change for the notice appearing and one for its end.
    QCOMPARE(changes.size(), 2);

    // A new notice takes the place of the old one and its full while; no lines, no notice.
    backend.showNotice({QStringLiteral("first")});
    rig.clock.advanceMs(shown / 2);
    backend.showNotice({QStringLiteral("second")});
    backend.showNotice({});
    // Measured from the second notice. Had the first one's time still been running, it would have
    // ended half way through this step.
    rig.clock.advanceMs(shown - 1);
    QCOMPARE(backend.notice(), QStringLiteral("second"));
    // Closed by the rider, it goes at once, and its while ends with it.
    backend.dismissNotice();
    QCOMPARE(backend.notice(), QString());
    // Two from before, then "first", "second" and the dismissal; the empty list has added nothing.
    QCOMPARE(changes.size(), 5);
    backend.showNotice({QStringLiteral("third")});
    // When the second notice was dismissed it had 1 ms left. A timer still running from it would
    // have taken the third one away during this step.
    rig.clock.advanceMs(shown - 1);
    QCOMPARE(backend.notice(), QStringLiteral("third"));
}

void ShellStatusBackendTest::theFeedbackMenuOpensItsPage_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("path");
    QTest::newRow("give feedback") << QStringLiteral("feedback") << QStringLiteral("/feedback");
    QTest::newRow("report an issue") << QStringLiteral("issue") << QStringLiteral("/issue");
    // The match is exact, capitals included: whatever is not "issue" leads to the feedback page,
    // so an unknown name still opens something useful.
    QTest::newRow("anything else") << QStringLiteral("Issue") << QStringLiteral("/feedback");
    QTest::newRow("nothing") << QString() << QStringLiteral("/feedback");
}

void ShellStatusBackendTest::theFeedbackMenuOpensItsPage()
{
    QFETCH(QString, which);
    QFETCH(QString, path);
    StatusRig rig;
    // The link goes through the same browser function as openUrl(), so the recorded list holds one
    // address, built by siteUrl() from the row's path.
    rig.open().openFeedbackLink(which);
    QCOMPARE(rig.opened, QList<QUrl> {QUrl(network::siteUrl(path))});
}

QTEST_MAIN(ShellStatusBackendTest)
#include "tst_shellstatusbackend.moc"

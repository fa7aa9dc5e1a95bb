/*
 * Drives the ANT+ hub on a scripted stick and a manual clock, and checks what it signals, logs and
 * asks of the library. Each test builds its own fixture, so no hub, stick or clock state passes
 * from one test to the next. A test brings the stick up with start(), injects pages with hear(),
 * commands the hub and then compares signal spies, captured log lines or the library's list of
 * requests. Time moves when a test advances the clock, and the library must settle before a result
 * is compared, since its answers come through a worker. RideFixture adds a trainer that answers
 * back, for the test that runs over many seconds.
 */
#include "antpagefixtures.h"
#include "antstickfixture.h"

#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antcommonpages.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/fecpages.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::AntSensorType;
using velorin::ant::ChannelId;
using velorin::ant::ContinuousScanningAntCentralDispatch;
using velorin::model::crr;
using velorin::test::AntStickEnvironment;
using velorin::test::FakeAntLibrary;
using velorin::test::LogCapture;
using velorin::test::capabilitiesPage;
using velorin::test::heartBeatPage;
using velorin::test::trainerDataPage;

namespace {

// Device number, device type and transmission type, in that order. The two trainers differ in the
// device number alone, so a test that mixes them up can fail on nothing else.
const ChannelId trainerA(3333, 17, 5);
const ChannelId trainerB(4444, 17, 5);
const ChannelId heartRateMonitor(1201, 120, 1);

// The beat number must change from call to call to count as a new beat; the rate stays at 62,
// which the relay test expects back.
AntBroadcastMessage heartBeat(int beat)
{
    return heartBeatPage(heartRateMonitor, beat, 62);
}

using DispatchFixture = velorin::test::AntDispatchEnvironment;

// A trainer and a heart-rate monitor in range, each broadcasting four times a second.
// The trainer answers an acknowledged request for its capabilities with page 54, and
// acknowledges every page the stick sends it.
struct RideFixture : DispatchFixture {
    RideFixture() { library.setAcknowledgeAutomatically(true); }

    // Plays both devices in passes of 250 ms: look at what was sent since the last pass, broadcast
    // one trainer page and one beat, move the clock on. ride(2000) makes eight passes; a time that
    // is no multiple of 250 is rounded up, so ride(300) moves the clock 500 ms. False means that
    // the library did not settle.
    [[nodiscard]] bool ride(std::int64_t milliseconds)
    {
        for (std::int64_t elapsed = 0; elapsed < milliseconds; elapsed += 250) {
            const auto sends = library.acknowledgedSends();
            bool capabilitiesAsked = false;
            // Starting at the first send not yet looked at answers each request once. Page 0x46
            // asks for a data page and names it in byte 6; several requests for page 54 within one
            // pass get a single reply.
            for (std::size_t i = answered; i < sends.size(); ++i)
                capabilitiesAsked |= sends[i].page.startsWith(QByteArray::fromHex("46")) && sends[i].page.at(6) == 54;
            answered = sends.size();
            // The capabilities take the place of this pass's power page, so the trainer still
            // broadcasts one page per pass.
            const AntBroadcastMessage trainerPage
                = capabilitiesAsked ? capabilitiesPage(trainerA) : trainerDataPage(trainerA, 200);
            if (!hear(trainerPage) || !hear(heartBeat(++beat)))
                return false;
            // The clock moves last, so whatever the hub sends because of it is seen by the next
            // pass, or by the next call of ride() after the last one.
            clock.advanceMs(250);
        }
        return library.settle();
    }

    // The trainer's acknowledged pages of one page number, oldest first.
    QList<QByteArray> acknowledged(std::uint8_t pageNumber, std::size_t from = 0) const
    {
        // The start index counts all acknowledged sends, not just the matching ones, so a caller
        // can take the size of the whole list as a mark and later ask for what came after it.
        QList<QByteArray> pages;
        const auto sends = library.acknowledgedSends();
        for (std::size_t i = from; i < sends.size(); ++i) {
            // The page number is the first byte. The cast keeps numbers from 0x80 up comparable
            // where char is signed.
            if (sends[i].target == trainerA && std::uint8_t(sends[i].page.front()) == pageNumber)
                pages.append(sends[i].page);
        }
        return pages;
    }

    // Index of the first acknowledged send that ride() has not looked at. It lives across calls,
    // so a later ride does not answer old requests again.
    std::size_t answered = 0;
    // Passes made so far, one beat each. The stick-trouble test also reads it to tell whether its
    // first ride is over.
    int beat = 0;
};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name.
class AntCentralDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void withoutStickRetriesEverySecondAndLogsOnce();
    void adapterPresenceFollowsTheWrapper();
    void closeEndsTheRetries();
    void reannouncesOnlyWhileReady();
    void relaysReadingsAndAnnouncements();
    void readingsBeyondAnyRiderAreNotRelayed_data();
    void readingsBeyondAnyRiderAreNotRelayed();
    void knowsTrainersByTheFeCProfileHeard();
    void pagesAndCuesFollowThePairedTrainer();
    void failedPairingEmptiesThePairingForANewAttempt();
    void unpairingKeepsThePairedTrainer();
    void channelSegments_data();
    void channelSegments();
    void trainerStaysCommandedThroughStickTrouble_data();
    void trainerStaysCommandedThroughStickTrouble();
};

void AntCentralDispatchTest::withoutStickRetriesEverySecondAndLogsOnce()
{
    DispatchFixture stick;
    // Unplugged before the hub is initialized, so that the very first attempt already finds no
    // stick.
    stick.library.unplug();
    QSignalSpy presence(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::antAdapterPresentChanged);
    LogCapture log;

    stick.dispatch->initialize();
    for (int second = 0; second < 5; ++second)
        stick.clock.advanceMs(ContinuousScanningAntCentralDispatch::initializeRetryMs);
    // One attempt from initialize() and one for each of the five retry intervals. The two log
    // checks below show that six attempts still leave one line each.
    QCOMPARE(stick.requests("init ").size(), 6);
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("ANT dongle not found"),
             QStringList{"ANT dongle not found. Retrying every 1000 ms in the background."});
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("Initializing ANT system").size(), 1);
    QVERIFY(!stick.dispatch->isAntAdapterPresent());

    stick.library.replug();
    stick.clock.advanceMs(ContinuousScanningAntCentralDispatch::initializeRetryMs);
    QVERIFY(stick.library.settle());
    // Present while waiting for the key, but only announced once ready.
    QVERIFY(stick.dispatch->isAntAdapterPresent());
    // The query and the signal differ here: a stick that was found counts as present at once,
    // while the signal waits until the reset delay has passed.
    QCOMPARE(presence.size(), 0);
    stick.clock.advanceMs(velorin::ant::AntSdkWrapper::resetDelayMs);
    QVERIFY(stick.library.settle());
    QCOMPARE(presence.size(), 1);
    QCOMPARE(stick.requests("openRxScanMode").size(), 1);
    // Six failed attempts and the one that found the stick: no further attempt follows a success.
    QCOMPARE(stick.requests("init ").size(), 7);
}

void AntCentralDispatchTest::adapterPresenceFollowsTheWrapper()
{
    DispatchFixture stick;
    QSignalSpy presence(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::antAdapterPresentChanged);
    QVERIFY(stick.start());
    QCOMPARE(presence.size(), 1);
    LogCapture log;

    // The stick is pulled: the wrapper notices, and the hub looks for it again.
    stick.library.unplug();
    // The wrapper learns of the loss when it next looks at the stick, so the clock has to pass a
    // whole refresh interval before presence can change.
    stick.clock.advanceMs(velorin::ant::AntSdkWrapper::dongleRefreshIntervalMs);
    QVERIFY(stick.library.settle());
    QVERIFY(!stick.dispatch->isAntAdapterPresent());
    QCOMPARE(presence.size(), 2);
    QVERIFY(!log.contains(QtDebugMsg, "velorinox.ant", "ANT dongle not found"));

    stick.library.replug();
    // The retry and the reset delay are passed in two moves, because the waiting line is checked
    // after the first and the announcement after the second.
    stick.clock.advanceMs(ContinuousScanningAntCentralDispatch::initializeRetryMs);
    QVERIFY(stick.library.settle());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: Waiting for ANT connection to be ready"));
    stick.clock.advanceMs(velorin::ant::AntSdkWrapper::resetDelayMs);
    QVERIFY(stick.library.settle());
    QCOMPARE(presence.size(), 3);
    // One scanning channel opened for each time the stick came up.
    QCOMPARE(stick.requests("openRxScanMode").size(), 2);
}

void AntCentralDispatchTest::closeEndsTheRetries()
{
    DispatchFixture stick;
    QSignalSpy presence(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::antAdapterPresentChanged);
    QVERIFY(stick.start());
    LogCapture log;
    // Drops the requests made by start(), so that the checks below count just what closing causes.
    stick.library.clearCalls();

    stick.dispatch->closeAllChannels();
    stick.dispatch->close();
    QVERIFY(stick.library.settle());
    QCOMPARE(presence.size(), 2);
    QVERIFY(!stick.dispatch->isAntAdapterPresent());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT: ANT connection closed and finished"));
    // Ten retry intervals of 1000 ms: a retry timer still running after close() would show up as
    // an init request.
    stick.clock.advanceMs(10'000);
    QVERIFY(stick.requests("init ").isEmpty());
    // The scanning channel and both send channels of the default segment are closed once each,
    // although no trainer was paired and both close calls were made.
    QCOMPARE(stick.library.requests().filter("closeChannel"), (QStringList{"closeChannel 0", "closeChannel 1", "closeChannel 2"}));
}

void AntCentralDispatchTest::reannouncesOnlyWhileReady()
{
    DispatchFixture stick;
    QSignalSpy found(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::sensorFound);
    QVERIFY(!stick.dispatch->reannounceKnownSensors());
    QVERIFY(stick.start());
    QVERIFY(stick.hear(heartBeat(1)));
    QCOMPARE(found.size(), 1);
    // No page is heard between the two counts, so the second announcement can come from this call
    // alone.
    QVERIFY(stick.dispatch->reannounceKnownSensors());
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(1).at(0).toInt(), 1201);
}

void AntCentralDispatchTest::relaysReadingsAndAnnouncements()
{
    DispatchFixture stick;
    QVERIFY(stick.start());
    QSignalSpy found(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::sensorFound);
    QSignalSpy heartRate(&*stick.dispatch, &velorin::sensor::ISensorHub::heartRateReceived);
    QSignalSpy power(&*stick.dispatch, &velorin::sensor::ISensorHub::powerReceived);
    QSignalSpy cadence(&*stick.dispatch, &velorin::sensor::ISensorHub::cadenceReceived);
    QSignalSpy product(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::productInformationReceived);

    QVERIFY(stick.hear(heartBeat(1)));
    // 321 W is 0x141: the low byte holds 65 and the high nibble 1, so a power read without its top
    // four bits would come out as 65.
    QVERIFY(stick.hear(trainerDataPage(trainerA, 321)));
    QVERIFY(stick.hear(velorin::test::manufacturerPage(trainerA, 89, 2875)));
    // Three pages from two devices: the manufacturer page comes from a trainer already known and
    // announces nothing.
    QCOMPARE(found.size(), 2);
    QCOMPARE(heartRate.size(), 1);
    QCOMPARE(heartRate.at(0), (QList<QVariant>{1201, QVariant::fromValue(AntSensorType::HeartRate), 62}));
    QCOMPARE(power.at(0), (QList<QVariant>{3333, QVariant::fromValue(AntSensorType::SmartTrainer), 321}));
    QCOMPARE(cadence.size(), 1);
    QCOMPARE(product.size(), 1);
    QVERIFY(stick.dispatch->hasFeCDevice(3333));
    QVERIFY(!stick.dispatch->hasFeCDevice(1201));
}

void AntCentralDispatchTest::readingsBeyondAnyRiderAreNotRelayed_data()
{
    // The first two columns are the watts each device sends in turn, the third what must come
    // through, in whatever order, and the last the number of warnings for the whole row.
    QTest::addColumn<QList<int>>("meterWatts");
    QTest::addColumn<QList<int>>("trainerWatts");
    QTest::addColumn<QList<int>>("relayed");
    QTest::addColumn<int>("refusalsLogged");
    QTest::newRow("a rider's power") << QList<int>{300} << QList<int>{250} << QList<int>{300, 250} << 0;
    // The bound itself is still relayed, as is zero; 2049 below is the first value refused.
    QTest::newRow("at the bound") << QList<int>{2048} << QList<int>{0} << QList<int>{2048, 0} << 0;
    QTest::newRow("all a power meter's field holds") << QList<int>{65535} << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("just past the bound") << QList<int>{2049} << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("a trainer's 12 bits") << QList<int>{} << QList<int>{4000} << QList<int>{} << 1;
    // A device that sends a wild value sends it many times a second: it is told once.
    QTest::newRow("many, told once") << QList<int>{65535, 300, 40000, 3000} << QList<int>{4000, 200}
                                     << QList<int>{300, 200} << 1;
}

void AntCentralDispatchTest::readingsBeyondAnyRiderAreNotRelayed()
{
    QFETCH(QList<int>, meterWatts);
    QFETCH(QList<int>, trainerWatts);
    QFETCH(QList<int>, relayed);
    QFETCH(int, refusalsLogged);
    DispatchFixture stick;
    QVERIFY(stick.start());
    const ChannelId powerMeter(2222, 11, 5);
    // Byte 1 is the event count, and the last two bytes are the instantaneous power, low byte
    // first: 300 W gives 0x2c, 0x01. The accumulated power stays zero.
    const auto powerOnlyPage = [&powerMeter](int event, int watts) {
        return velorin::test::antPage(powerMeter, {0x10, event, 0xff, 90, 0, 0, watts & 0xff, (watts >> 8) & 0xff});
    };
    // A power-only page tells its power when its event count moves: the first one is heard only.
    QVERIFY(stick.hear(powerOnlyPage(0, 100)));
    // Made after the first power-only page, so the 100 W of that page cannot count as a reading.
    QSignalSpy power(&*stick.dispatch, &velorin::sensor::ISensorHub::powerReceived);
    const LogCapture log;
    // The devices take turns until the longer list ends. The meter's event count is i + 1, so its
    // first wattage follows event 0 and each later one is a new event too.
    for (qsizetype i = 0; i < std::max(meterWatts.size(), trainerWatts.size()); ++i) {
        if (i < meterWatts.size())
            QVERIFY(stick.hear(powerOnlyPage(int(i) + 1, meterWatts[i])));
        if (i < trainerWatts.size())
            QVERIFY(stick.hear(trainerDataPage(trainerA, trainerWatts[i])));
    }
    QList<int> watts;
    for (const QList<QVariant>& reading : power)
        watts.append(reading.at(2).toInt());
    // Pages of both devices alternate, so readings arrive in another order than the row may list
    // them: the last row relays 300 and 200 from different devices. Sorting both sides leaves
    // values and duplicates to compare.
    std::sort(watts.begin(), watts.end());
    std::sort(relayed.begin(), relayed.end());
    QCOMPARE(watts, relayed);
    // One warning covers both devices: the last row has three wild values from the meter and one
    // from the trainer.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.ant"), QStringLiteral("refused")), refusalsLogged);
}

// A smart trainer broadcasts a power-meter profile beside its FE-C profile under one
// device number; a ride that was set up with the power meter asks the trainer-control
// side whether that number is a trainer.
void AntCentralDispatchTest::knowsTrainersByTheFeCProfileHeard()
{
    DispatchFixture stick;
    // Asked through the interface, as the ride's side sees the hub.
    velorin::sensor::AntTrainerControl& control = *stick.dispatch;
    QVERIFY(!control.hasFeCDevice(3333));
    QVERIFY(stick.start());
    const ChannelId trainerPowerMeter(3333, 11, 5);
    // Power-only page 16: event 1, no balance, 90 rpm, 250 W accumulated and instantaneous.
    QVERIFY(stick.hear(velorin::test::antPage(trainerPowerMeter, {16, 1, 0xff, 90, 250, 0, 250, 0})));
    QVERIFY(stick.hear(heartBeat(1)));
    // The device number alone does not make a trainer: 3333 has been heard by now, but as device
    // type 11.
    QVERIFY(!control.hasFeCDevice(3333));
    QVERIFY(!control.hasFeCDevice(1201));

    // By the time the trainer is announced the query already knows it.
    QList<bool> knownWhenFound;
    QObject::connect(&control, &velorin::sensor::AntTrainerControl::sensorFound, &control,
                     [&](int deviceNumber, AntSensorType type) {
                         if (deviceNumber == 3333 && type == AntSensorType::SmartTrainer)
                             knownWhenFound << control.hasFeCDevice(3333);
                     });
    QVERIFY(stick.hear(trainerDataPage(trainerA, 250)));
    // One element means that the trainer was announced once, although its number was already in
    // use by the power meter.
    QCOMPARE(knownWhenFound, QList<bool>{true});
    QVERIFY(control.hasFeCDevice(3333));
    QVERIFY(!control.hasFeCDevice(4444));

    // A scanning channel that closed under the stack forgets every device until heard again.
    stick.library.injectChannelEvent(0, velorin::ant::protocol::eventChannelClosed);
    // Lets the closing reach the hub. The clock does not move before the next page, so the hub
    // must take pages again without waiting for a timer.
    QVERIFY(stick.library.settle());
    QVERIFY(!control.hasFeCDevice(3333));
    QVERIFY(stick.hear(trainerDataPage(trainerA, 250)));
    QVERIFY(control.hasFeCDevice(3333));
}

void AntCentralDispatchTest::pagesAndCuesFollowThePairedTrainer()
{
    DispatchFixture stick;
    stick.library.setAcknowledgeAutomatically(true);
    QVERIFY(stick.start());
    // Both trainers have to be heard before they are commanded: a device number not yet heard
    // cannot be paired.
    QVERIFY(stick.hear(trainerDataPage(trainerA, 200)));
    QVERIFY(stick.hear(trainerDataPage(trainerB, 200)));
    stick.dispatch->pairWithDevice(3333);
    QCOMPARE(stick.dispatch->pairedChannelId(), trainerA);
    // Starts after the pairing, whose own log line would otherwise spoil the check below.
    LogCapture log;

    // Trainer B is not paired by a command of its own; its pages take the first channel.
    stick.dispatch->setSlope(4444, 5.0, crr(0.004), 0.4);
    QVERIFY(!log.contains(QtDebugMsg, "velorinox.ant", "Pairing with FE-C device"));
    QCOMPARE(stick.dispatch->pairedChannelId(), trainerA);

    // The second channel waits for the paired trainer's cue; the first goes at any.
    for (int beat = 1; beat <= 8; ++beat)
        QVERIFY(stick.hear(heartBeat(beat)));
    QVERIFY(stick.requests("sendExtendedAcknowledgedData 2").isEmpty());
    // The eight hex digits are trainer B's channel id: 4444 is 0x115c, sent low byte first as 5c
    // 11, then device type 17 as 11 and transmission type 05.
    const QString windForB = "sendExtendedAcknowledgedData 1 5c111105"
                             + QString::fromLatin1(velorin::ant::buildWindResistancePage(0.4).toHex());
    // Sent once, although eight heart-rate pages gave the first channel a cue.
    QCOMPARE(stick.requests(windForB).size(), 1);
    // Trainer A's own page is the cue that the second channel was waiting for, and it releases a
    // single page: the request for the capabilities.
    QVERIFY(stick.hear(trainerDataPage(trainerA, 200)));
    QCOMPARE(stick.requests("sendExtendedAcknowledgedData 2"),
             QStringList{"sendExtendedAcknowledgedData 2 050d1105"
                         + QString::fromLatin1(velorin::ant::buildDataPageRequest(54).toHex())});
    // Everything for trainer A after the pairing went to the second channel.
    QCOMPARE(stick.requests("setChannelId 2"), QStringList{"setChannelId 2 3333 17 5"});
    QVERIFY(stick.library.sendsToUnassignedChannels().empty());
}

void AntCentralDispatchTest::failedPairingEmptiesThePairingForANewAttempt()
{
    DispatchFixture stick;
    QVERIFY(stick.start());
    QSignalSpy failures(&*stick.dispatch, &ContinuousScanningAntCentralDispatch::feCDevicePairingFailure);
    LogCapture log;

    // No trainer page has been heard, so the pairing fails within the call, with no clock time and
    // no settling.
    stick.dispatch->pairWithDevice(3333);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.at(0).at(0).toInt(), 3333);
    QCOMPARE(stick.dispatch->pairedChannelId(), ChannelId());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "Pairing with FE-C device with device number 3333 failed"));

    QVERIFY(stick.hear(trainerDataPage(trainerA, 200)));
    log.clear();
    // With nothing paired, a command pairs the trainer by itself. The filter below would also
    // match a failure line, so the exact comparison rules out a second failure.
    stick.dispatch->setTargetPower(3333, 180);
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("Pairing with FE-C"),
             QStringList{"Pairing with FE-C device with device number 3333"});
    QCOMPARE(stick.dispatch->pairedChannelId(), trainerA);
    QCOMPARE(failures.size(), 1);
}

void AntCentralDispatchTest::unpairingKeepsThePairedTrainer()
{
    DispatchFixture stick;
    QVERIFY(stick.start());
    QVERIFY(stick.hear(trainerDataPage(trainerA, 200)));
    LogCapture log;
    // Nothing is paired yet, so this must pass without a trace in the log.
    stick.dispatch->unpairFromDevice(3333);
    QVERIFY(log.messages(QtDebugMsg, "velorinox.ant").filter("FE-C").isEmpty());

    stick.dispatch->pairWithDevice(3333);
    stick.dispatch->unpairFromDevice(3333);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "Unpairing from FE-C device with device number 3333"));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT+ FE-C: Unpairing from trainer."));
    // The hub still holds the channel id after unpairing, which is why the slope command below
    // goes out without a new pairing.
    QCOMPARE(stick.dispatch->pairedChannelId(), trainerA);
    log.clear();
    stick.dispatch->setSlope(3333, 1, crr(0.004), 0.58);
    QVERIFY(!log.contains(QtDebugMsg, "velorinox.ant", "Pairing with FE-C device"));
}

void AntCentralDispatchTest::channelSegments_data()
{
    QTest::addColumn<QString>("segment");
    // Number of the first send channel; the second is the next one up, so the segments use 1 and
    // 2, 3 and 4, or 5 and 6.
    QTest::addColumn<int>("send");
    QTest::newRow("default") << "default" << 1;
    QTest::newRow("alt1") << "alt1" << 3;
    QTest::newRow("anything else") << "alt2" << 5;
}

void AntCentralDispatchTest::channelSegments()
{
    QFETCH(QString, segment);
    QFETCH(int, send);
    DispatchFixture stick(segment);
    QCOMPARE(int(stick.dispatch->sendChannelNumber()), send);
    QCOMPARE(int(stick.dispatch->secondSendChannelNumber()), send + 1);
    QVERIFY(stick.start());
    QVERIFY(stick.hear(trainerDataPage(trainerA, 200)));
    QVERIFY(stick.hear(heartBeat(1)));
    stick.dispatch->pairWithDevice(3333);
    QVERIFY(stick.library.settle());
    // The scanning channel stays at 0 in every segment, and the heart-rate monitor takes no
    // channel of its own. The anchor keeps out requests that merely contain the word.
    QCOMPARE(stick.library.requests().filter(QRegularExpression("^assignChannel ")), (QStringList{"assignChannel 0 0 1", QStringLiteral("assignChannel %1 0 1").arg(send),
                                                           QStringLiteral("assignChannel %1 0 1").arg(send + 1)}));
}

void AntCentralDispatchTest::trainerStaysCommandedThroughStickTrouble_data()
{
    QTest::addColumn<bool>("targetPower");
    QTest::addColumn<bool>("replug");
    QTest::newRow("simulation, stick replugged") << false << true;
    QTest::newRow("target power, stick replugged") << true << true;
    QTest::newRow("simulation, scanning channel closed") << false << false;
    QTest::newRow("target power, scanning channel closed") << true << false;
}

// Rides with a paired trainer, breaks the stick's connection, changes the command meanwhile, and
// checks that what the trainer gets afterwards is the new command and, in simulation, the weight
// again.
void AntCentralDispatchTest::trainerStaysCommandedThroughStickTrouble()
{
    QFETCH(bool, targetPower);
    QFETCH(bool, replug);
    RideFixture ride;
    QVERIFY(ride.start());
    const QByteArray weight = velorin::ant::buildUserConfigurationPage(82, 9);
    // Both lambdas below hold this by reference, so assigning a new value changes what is sent and
    // what is expected together.
    double command = targetPower ? 220 : 4.0;
    const auto currentPage = [&] {
        return targetPower ? velorin::ant::buildTargetPowerPage(command)
                           : velorin::ant::buildTrackResistancePage(command, crr(0.005));
    };
    const std::uint8_t commandPage = targetPower ? velorin::ant::feTargetPowerPage : velorin::ant::feTrackResistancePage;
    // What the ride does: command the trainer, and again when the trainer is found anew.
    const auto sendCommand = [&] {
        if (targetPower)
            ride.dispatch->setTargetPower(3333, command);
        else
            ride.dispatch->setSlope(3333, command, crr(0.005), 0.5);
    };
    QObject::connect(&*ride.dispatch, &ContinuousScanningAntCentralDispatch::sensorFound, &*ride.dispatch,
                     [&](int deviceNumber, AntSensorType type) {
                         // The first finding falls into the opening ride, whose eight passes leave
                         // the beat at 8, and must not send a command before the pairing and the
                         // weight. Later findings come with a higher beat.
                         if (deviceNumber == 3333 && type == AntSensorType::SmartTrainer && ride.beat > 8)
                             sendCommand();
                     });

    QVERIFY(ride.ride(2000));
    ride.dispatch->pairWithDevice(3333);
    ride.dispatch->setWeight(3333, 82, 9);
    sendCommand();
    QVERIFY(ride.ride(5000));
    QCOMPARE(ride.acknowledged(velorin::ant::feUserConfigurationPage).last(), weight);
    QCOMPARE(ride.acknowledged(commandPage).last(), currentPage());

    // Marks the end of the sends made before the trouble, as an index into the whole list.
    const std::size_t before = ride.library.acknowledgedSends().size();
    if (replug) {
        ride.library.unplug();
        QVERIFY(ride.ride(4000));
        // Changed and sent while the stick is out, so the hub has to keep the new value until the
        // stick is back.
        command = targetPower ? 260 : 6.5;
        sendCommand();
        QVERIFY(ride.ride(4000));
        ride.library.replug();
    } else {
        ride.library.injectChannelEvent(0, velorin::ant::protocol::eventChannelClosed);
        QVERIFY(ride.library.settle());
        // Not sent here: the new value can reach the trainer just through the handler above, when
        // the trainer is found again. The checks below accept no page with the old value, not even
        // one sent while the closing was handled.
        command = targetPower ? 260 : 6.5;
    }
    QVERIFY(ride.ride(12'000));

    const QList<QByteArray> commands = ride.acknowledged(commandPage, before);
    // An empty list would make last() invalid and let the loop below pass without checking a page.
    QVERIFY(!commands.isEmpty());
    QCOMPARE(commands.last(), currentPage());
    // Every command page after the trouble carries the ride's command of now; a
    // forgotten handler would still be sending the old one.
    for (const QByteArray& page : commands)
        QCOMPARE(page, currentPage());
    // Looks at the whole ride, so in the target-power rows a weight page from before the trouble
    // satisfies it. The simulation rows must also show one sent afterwards.
    QCOMPARE(ride.acknowledged(velorin::ant::feUserConfigurationPage).last(), weight);
    if (!targetPower)
        QCOMPARE(ride.acknowledged(velorin::ant::feUserConfigurationPage, before).last(), weight);
    QVERIFY(ride.library.sendsToUnassignedChannels().empty());
}

// The tests need an event loop but no window, so a QCoreApplication will do. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(AntCentralDispatchTest)
#include "tst_antcentraldispatch.moc"

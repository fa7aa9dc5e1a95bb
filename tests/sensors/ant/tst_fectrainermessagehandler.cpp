/*
 * Drives one trainer handler through pairing, configuration, resending, failures and unpairing,
 * and checks which pages it asks to send and in what order. The handler never reaches a radio: its
 * send signal fills a list in the fixture, and the tests play the trainer's part by feeding in
 * broadcast pages, acknowledgements and failures. Time moves only when a test advances the manual
 * clock, so timeouts are checked to the millisecond without waiting. Most checks compare the page
 * names returned by take(), which hands out each sent page once; calls whose result is ignored
 * discard pages that the next check should not see.
 */
#include "antpagefixtures.h"

#include "sensors/ant/fecpages.h"
#include "sensors/ant/fectrainermessagehandler.h"
#include "tests/support/logcapture.h"

#include <QTest>

using velorin::ant::AntBroadcastMessage;
using velorin::ant::ChannelId;
using velorin::ant::ExtendedAcknowledgedMessage;
using velorin::ant::FeCTrainerMessageHandler;
using velorin::model::RoadSurface;
using velorin::model::crr;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::antPage;
using velorin::test::capabilitiesPage;
using velorin::test::manufacturerPage;
using velorin::test::trainerDataPage;

namespace {

// The first two numbers come back as device and type in the power signal, which trainerData()
// checks.
const ChannelId trainer(3333, 17, 5);
// The first two manufacturer numbers belong to the trainers that are sent the road surface, page
// 252; the third stands for those that are not.
constexpr int tacx = 89;
constexpr int garmin = 1;
constexpr int elite = 86;

// A page as the log of this test names it: the page number, and for a request the
// page asked for ("70:54").
QString nameOf(const QByteArray& page)
{
    // Without the cast, page 252 would read as -4 where char is signed. Byte 6 of a request is the
    // page it asks for.
    const int number = std::uint8_t(page.front());
    return number == 70 ? QStringLiteral("70:%1").arg(std::uint8_t(page.at(6))) : QString::number(number);
}

// One trainer's handler on a manual clock, with every page it asked to send.
struct TrainerFixture {
    // A caller passes its own clock to choose the start time, and must keep it alive longer than
    // the fixture, which holds only a reference. The manufacturer is announced before the test
    // begins because the handler's choice of pages depends on it.
    explicit TrainerFixture(int manufacturer = elite, ManualClock* ownClock = nullptr)
        : clock(ownClock ? *ownClock : defaultClock)
        , handler(trainer, nullptr, clock)
    {
        // The lambda keeps a pointer to this fixture, so the fixture has to stay where it was
        // built.
        QObject::connect(&handler, &FeCTrainerMessageHandler::sendAcknowledgedMessage, &handler,
                         [this](ChannelId channelId, const QByteArray& bytes) {
                             // On failure this returns from the lambda only: the test is marked as
                             // failed and the page is not recorded.
                             QVERIFY(channelId == trainer);
                             sent.append(bytes);
                         });
        handler.handleBroadcastMessage(manufacturerPage(trainer, manufacturer, 2875));
        // Clearing is right only here, while both positions, taken and acknowledged, are still 0.
        // Later it would leave them pointing past the end of the list.
        sent.clear();
    }

    void hear(const AntBroadcastMessage& message) { handler.handleBroadcastMessage(message); }

    // The names of the pages sent since the last call.
    QStringList take()
    {
        QStringList names;
        for (qsizetype i = taken; i < sent.size(); ++i)
            names << nameOf(sent.at(i));
        taken = sent.size();
        return names;
    }

    // Lets the trainer acknowledge every page sent, and the pages those lead to, in
    // the order they were sent.
    void acknowledgeAll()
    {
        // An acknowledgement can make the handler send the next page, which lands in the list
        // during the loop; the size is therefore read anew each time. The position is a member, so
        // a later call continues where this one stopped and no page is acknowledged twice.
        for (qsizetype i = acknowledged; i < sent.size(); i = ++acknowledged)
            handler.onAcknowledgedMessageTransmitted(ExtendedAcknowledgedMessage(trainer, sent.at(i)));
    }

    // Paired and configured, with every page acknowledged and taken.
    void configure(bool targetPower = false)
    {
        // The mode has to be chosen before pairing, so that the configuration that follows is the
        // one for target power.
        if (targetPower)
            handler.setTargetPower(200);
        handler.startPairing();
        hear(capabilitiesPage(trainer));
        // Without acknowledgements the simulation set-up stops after page 55, since the following
        // pages wait for them.
        acknowledgeAll();
        take();
    }

    // Members are initialised in this order: the default clock must exist before the reference
    // that may bind to it, and the reference before the handler that receives it.
    ManualClock defaultClock;
    ManualClock& clock;
    FeCTrainerMessageHandler handler;
    QList<QByteArray> sent;
    // Index of the first page in sent that take() has not returned yet.
    qsizetype taken = 0;
    // Index of the first page in sent that acknowledgeAll() has not yet acknowledged.
    qsizetype acknowledged = 0;
};

} // namespace

class FeCTrainerMessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void pairingSequences_data();
    void pairingSequences();
    void capabilitiesFallBackAfterTwoSeconds();
    void threeAnswersStartOneConfiguration_data();
    void threeAnswersStartOneConfiguration();
    void commandsBeforeCapabilitiesAreOnlyStored();
    void resendTick_data();
    void resendTick();
    void failedPagesGoOutAgainWithCurrentValues_data();
    void failedPagesGoOutAgainWithCurrentValues();
    void unpair_data();
    void unpair();
    void roadSurfaceOnlyToTacxAndGarmin_data();
    void roadSurfaceOnlyToTacxAndGarmin();
    void silenceRenewsThePairing();
    void trainerData_data();
    void trainerData();
    void unhandledPageIsLoggedOnce();
    void stoppedHandlerSendsNothing();
};

void FeCTrainerMessageHandlerTest::pairingSequences_data()
{
    QTest::addColumn<int>("manufacturer");
    QTest::addColumn<bool>("targetPower");
    QTest::addColumn<QStringList>("pages");
    // In simulation mode the user configuration comes first, then wind and track resistance; the
    // road surface ends the list for the manufacturers that get it.
    QTest::newRow("simulation") << elite << false << QStringList{"70:54", "55", "50", "51"};
    QTest::newRow("simulation, Tacx") << tacx << false << QStringList{"70:54", "55", "50", "51", "252"};
    QTest::newRow("simulation, Garmin") << garmin << false << QStringList{"70:54", "55", "50", "51", "252"};
    QTest::newRow("target power") << elite << true << QStringList{"70:54", "49", "55"};
    // In target power mode the power precedes the user configuration, and no road surface follows
    // even for a manufacturer that gets it in simulation.
    QTest::newRow("target power, Tacx") << tacx << true << QStringList{"70:54", "49", "55"};
}

void FeCTrainerMessageHandlerTest::pairingSequences()
{
    QFETCH(int, manufacturer);
    QFETCH(bool, targetPower);
    QFETCH(QStringList, pages);
    TrainerFixture fixture(manufacturer);
    LogCapture log;
    // These values are set before pairing and may only be stored, as the empty take() below
    // confirms. They come out again in the configuration.
    fixture.handler.setWeight(82.5, 9.0);
    fixture.handler.setSlope(4.5, crr(0.005), 0.58);
    // Set after the slope, because the last command decides the mode.
    if (targetPower)
        fixture.handler.setTargetPower(230);
    QCOMPARE(fixture.take(), QStringList());

    fixture.handler.startPairing();
    // Pairing counts as done from the request on, before the trainer has answered.
    QVERIFY(fixture.handler.isPaired());
    fixture.hear(capabilitiesPage(trainer, 1500));
    fixture.acknowledgeAll();
    QCOMPARE(fixture.take(), pages);
    // The two spaces before the number are part of the logged text.
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "ANT+ FE-C: max trainer resistance =  1500 N"));

    // The stored values went out, not the defaults.
    for (const QByteArray& page : std::as_const(fixture.sent)) {
        // A plain char comparison works for 55, 51 and 49, which are below 128; page 252 would
        // need a cast to an unsigned type.
        if (page.front() == 55)
            QCOMPARE(page, velorin::ant::buildUserConfigurationPage(82.5, 9.0));
        if (page.front() == 51)
            QCOMPARE(page, velorin::ant::buildTrackResistancePage(4.5, crr(0.005)));
        if (page.front() == 49)
            QCOMPARE(page, velorin::ant::buildTargetPowerPage(230));
    }
}

void FeCTrainerMessageHandlerTest::capabilitiesFallBackAfterTwoSeconds()
{
    TrainerFixture fixture;
    LogCapture log;
    fixture.handler.startPairing();
    QCOMPARE(fixture.take(), QStringList{"70:54"});
    // One millisecond short of the wait nothing may happen; the next millisecond must start the
    // configuration.
    fixture.clock.advanceMs(FeCTrainerMessageHandler::capabilitiesWaitMs - 1);
    QCOMPARE(fixture.take(), QStringList());
    fixture.clock.advanceMs(1);
    QCOMPARE(fixture.take(), QStringList{"55"});
    // Giving up on the answer also counts as having the capabilities, so the trainer is configured
    // without them.
    QVERIFY(fixture.handler.hasCapabilities());
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant",
                         "ANT+ FE-C: No capabilities received from trainer with device number 3333"));
    // A late answer within 10 s starts nothing more.
    fixture.hear(capabilitiesPage(trainer));
    QCOMPARE(fixture.take(), QStringList());
}

void FeCTrainerMessageHandlerTest::threeAnswersStartOneConfiguration_data()
{
    QTest::addColumn<std::int64_t>("steadyStartMs");
    // The two start times differ only in what a time of zero means. At 1,000,000 ms it lies far in
    // the past, while at 0 it lies only 250 ms before the first answer, well inside the ten
    // seconds in which further answers are ignored.
    QTest::newRow("steady clock long running") << std::int64_t(1'000'000);
    // Just after boot: "never acted upon" must not read as "a moment ago".
    QTest::newRow("young steady clock") << std::int64_t(0);
}

void FeCTrainerMessageHandlerTest::threeAnswersStartOneConfiguration()
{
    QFETCH(std::int64_t, steadyStartMs);
    // The first argument is the wall clock, the second the steady clock, which is the one this
    // test varies.
    ManualClock clock(velorin::util::time::timestampFromTicks(0), velorin::util::time::fromMilliseconds(steadyStartMs));
    TrainerFixture fixture(tacx, &clock);
    fixture.handler.startPairing();
    // The answers arrive 250, 500 and 750 ms after the request. Only the first may start a
    // configuration, which shows as a single 55; nothing is acknowledged, so no further page
    // follows it.
    for (int answer = 0; answer < 3; ++answer) {
        clock.advanceMs(250);
        fixture.hear(capabilitiesPage(trainer));
    }
    QCOMPARE(fixture.take(), (QStringList{"70:54", "55"}));

    // More than 10 s later a new request's answer configures again.
    for (int second = 0; second <= 10; ++second) {
        clock.advanceMs(1000);
        fixture.hear(trainerDataPage(trainer, 180, 85));
    }
    // Drops whatever went out during those seconds, so that the next check sees only the effect of
    // the new answer.
    fixture.take();
    fixture.hear(capabilitiesPage(trainer));
    QCOMPARE(fixture.take(), QStringList{"55"});
}

void FeCTrainerMessageHandlerTest::commandsBeforeCapabilitiesAreOnlyStored()
{
    // A manufacturer that also gets the road surface is used, so a page 252 sent too early would
    // show up as well.
    TrainerFixture fixture(tacx);
    fixture.handler.startPairing();
    fixture.take();
    fixture.handler.setWeight(70, 7);
    fixture.handler.setSlope(2, crr(0.004), 0.58);
    fixture.handler.setTargetPower(150);
    // Four commands have been given since the last take(), yet only this one causes a page,
    // because it switches from target power back to simulation.
    fixture.handler.setSlope(3, crr(0.004), 0.58);
    // Leaving target-power mode asks for the capabilities again.
    QCOMPARE(fixture.take(), QStringList{"70:54"});
    // Only a changed frontal area goes out at once.
    fixture.handler.setSlope(3, crr(0.004), 0.4);
    QCOMPARE(fixture.take(), QStringList{"50"});
    QCOMPARE(fixture.sent.last(), velorin::ant::buildWindResistancePage(0.4));
}

void FeCTrainerMessageHandlerTest::resendTick_data()
{
    QTest::addColumn<bool>("targetPower");
    QTest::addColumn<std::int64_t>("commandEveryMs");
    QTest::addColumn<QStringList>("pages");
    // 0 means that no command is given at all; the handler then has to repeat the current slope or
    // power by itself.
    QTest::newRow("simulation, quiet ride") << false << std::int64_t(0) << QStringList{"51"};
    QTest::newRow("target power, quiet ride") << true << std::int64_t(0) << QStringList{"49"};
    // A command each second keeps the trainer up to date, so the tick has nothing to repeat and
    // the list stays empty.
    QTest::newRow("simulation, slope every second") << false << std::int64_t(1000) << QStringList();
    QTest::newRow("target power every second") << true << std::int64_t(1000) << QStringList();
}

void FeCTrainerMessageHandlerTest::resendTick()
{
    QFETCH(bool, targetPower);
    QFETCH(std::int64_t, commandEveryMs);
    QFETCH(QStringList, pages);
    TrainerFixture fixture;
    fixture.configure(targetPower);
    // The clock stood still during configure(). These 10 ms move the tick off the edge of the
    // interval advanced below, so that interval contains exactly one.
    fixture.clock.advanceMs(10);

    // The quiet rows must leave here, since the loop below would otherwise advance the clock by -1
    // ms.
    if (commandEveryMs == 0) {
        fixture.clock.advanceMs(FeCTrainerMessageHandler::resendIntervalMs);
        QCOMPARE(fixture.take(), pages);
        return;
    }
    QStringList resent;
    for (int second = 0; second < 25; ++second) {
        fixture.clock.advanceMs(commandEveryMs - 1);
        // Collects what was sent between two commands, which can only come from the tick. A page
        // sent in the last millisecond of a round is picked up at this point in the next one.
        resent << fixture.take();
        if (targetPower)
            fixture.handler.setTargetPower(200 + second);
        else
            fixture.handler.setSlope(second % 5, crr(0.004), 0.58);
        // Discards the command's own pages, which are not repeats.
        fixture.take();
        fixture.clock.advanceMs(1);
    }
    QCOMPARE(resent, pages);
}

void FeCTrainerMessageHandlerTest::failedPagesGoOutAgainWithCurrentValues_data()
{
    QTest::addColumn<bool>("targetPower");
    QTest::addColumn<QByteArray>("failedPage");
    QTest::addColumn<QByteArray>("resent");
    // These pages carry values the handler was never given, so the test can tell a page sent back
    // unchanged from one built anew.
    const QByteArray oldTrack = velorin::ant::buildTrackResistancePage(1, crr(0.004));
    const QByteArray oldPower = velorin::ant::buildTargetPowerPage(100);
    const QByteArray oldWeight = velorin::ant::buildUserConfigurationPage(60, 6);
    const QByteArray oldWind = velorin::ant::buildWindResistancePage(0.3);
    const QByteArray oldSurface = velorin::ant::buildRoadSurfacePage(RoadSurface::ICE);
    // Slope, power and surface may have changed since the failed page was sent, so they are
    // rebuilt from the present state: slope 1 fails and slope 6 goes out.
    QTest::newRow("track resistance: now") << false << oldTrack << velorin::ant::buildTrackResistancePage(6, crr(0.006));
    QTest::newRow("target power: now") << true << oldPower << velorin::ant::buildTargetPowerPage(250);
    QTest::newRow("road surface: now") << false << oldSurface << velorin::ant::buildRoadSurfacePage(RoadSurface::GRAVEL);
    // Weight and wind pages are repeated byte for byte, whatever the handler holds now.
    QTest::newRow("user configuration: as it was") << false << oldWeight << oldWeight;
    QTest::newRow("wind resistance: as it was") << false << oldWind << oldWind;
}

void FeCTrainerMessageHandlerTest::failedPagesGoOutAgainWithCurrentValues()
{
    QFETCH(bool, targetPower);
    QFETCH(QByteArray, failedPage);
    QFETCH(QByteArray, resent);
    // The road surface row needs a manufacturer that is sent page 252.
    TrainerFixture fixture(tacx);
    fixture.configure(targetPower);
    // Only one of the two may be called, because a slope would end target power mode.
    if (targetPower)
        fixture.handler.setTargetPower(250);
    else
        fixture.handler.setSlope(6, crr(0.006), 0.58);
    fixture.handler.setRoadSurface(RoadSurface::GRAVEL);
    fixture.take();
    LogCapture log;

    // Each failure must lead to exactly one page. The second one follows without a success between
    // them, which brings the logged count to 2.
    for (int failure = 1; failure <= 2; ++failure) {
        fixture.handler.onAcknowledgedMessageFailed(ExtendedAcknowledgedMessage(trainer, failedPage));
        QCOMPARE(fixture.take().size(), 1);
        QCOMPARE(fixture.sent.last(), resent);
    }
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "failed! Nr of consecutive failures:  2"));
    fixture.handler.onAcknowledgedMessageTransmitted(ExtendedAcknowledgedMessage(trainer, resent));
    fixture.handler.onAcknowledgedMessageFailed(ExtendedAcknowledgedMessage(trainer, failedPage));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "failed! Nr of consecutive failures:  1"));
}

void FeCTrainerMessageHandlerTest::unpair_data()
{
    QTest::addColumn<int>("manufacturer");
    QTest::addColumn<bool>("targetPower");
    QTest::addColumn<double>("frontalArea");
    QTest::addColumn<QStringList>("pages");
    // Unpairing puts the trainer back on level ground with the default rolling resistance. The
    // wind page is added only if the frontal area was changed, and page 252 only for a
    // manufacturer that gets it.
    QTest::newRow("simulation") << elite << false << 0.58 << QStringList{"51"};
    QTest::newRow("simulation, other frontal area") << elite << false << 0.4 << QStringList{"51", "50"};
    QTest::newRow("simulation, Tacx") << tacx << false << 0.58 << QStringList{"51", "252"};
    // Returning to level ground leaves target power mode, which asks for the capabilities again
    // before the slope goes out.
    QTest::newRow("target power") << elite << true << 0.58 << QStringList{"70:54", "51"};
}

void FeCTrainerMessageHandlerTest::unpair()
{
    QFETCH(int, manufacturer);
    QFETCH(bool, targetPower);
    QFETCH(double, frontalArea);
    QFETCH(QStringList, pages);
    TrainerFixture fixture(manufacturer);
    fixture.configure(targetPower);
    // In target power mode a slope would already switch the mode, and the request expected from
    // unpair() would come too early.
    if (!targetPower)
        fixture.handler.setSlope(8, crr(0.007), frontalArea);
    // A surface other than asphalt is set first, so that the return to asphalt is visible in the
    // last page.
    fixture.handler.setRoadSurface(RoadSurface::COBBLESTONES_HARD);
    fixture.take();

    fixture.handler.unpair();
    QCOMPARE(fixture.take(), pages);
    QVERIFY(!fixture.handler.isPaired());
    QVERIFY(fixture.sent.contains(velorin::ant::buildTrackResistancePage(0, velorin::model::defaultCrr())));
    if (pages.contains("252"))
        QCOMPARE(fixture.sent.last(), velorin::ant::buildRoadSurfacePage(RoadSurface::ASPHALT));
    // The resend timer stopped with the pairing (unless the capabilities request of a
    // trainer leaving target-power mode starts a configuration again).
    if (!targetPower) {
        fixture.clock.advanceMs(3 * FeCTrainerMessageHandler::resendIntervalMs);
        QCOMPARE(fixture.take(), QStringList());
    }
}

void FeCTrainerMessageHandlerTest::roadSurfaceOnlyToTacxAndGarmin_data()
{
    QTest::addColumn<int>("manufacturer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("Tacx") << tacx << true;
    QTest::newRow("Garmin") << garmin << true;
    QTest::newRow("Elite") << elite << false;
    QTest::newRow("unknown maker") << 0 << false;
}

void FeCTrainerMessageHandlerTest::roadSurfaceOnlyToTacxAndGarmin()
{
    QFETCH(int, manufacturer);
    QFETCH(bool, sent);
    TrainerFixture fixture(manufacturer);
    // Paired or not.
    fixture.handler.setRoadSurface(RoadSurface::GRAVEL);
    fixture.configure();
    fixture.handler.setRoadSurface(RoadSurface::ICE);
    // Counts over everything sent, configuration included, so a manufacturer without road surface
    // support must not get the page at any point.
    qsizetype surfaces = 0;
    for (const QByteArray& page : std::as_const(fixture.sent))
        surfaces += std::uint8_t(page.front()) == 252 ? 1 : 0;
    QCOMPARE(surfaces > 0, sent);
    if (sent) {
        QCOMPARE(fixture.sent.first(), velorin::ant::buildRoadSurfacePage(RoadSurface::GRAVEL));
        QCOMPARE(fixture.sent.last(), velorin::ant::buildRoadSurfacePage(RoadSurface::ICE));
    }
}

void FeCTrainerMessageHandlerTest::silenceRenewsThePairing()
{
    TrainerFixture fixture;
    fixture.configure();
    LogCapture log;
    fixture.hear(trainerDataPage(trainer, 200, 90));
    // A gap of exactly silenceMs does not count as silence; it has to be longer.
    fixture.clock.advanceMs(FeCTrainerMessageHandler::silenceMs);
    fixture.hear(trainerDataPage(trainer, 200, 90));
    QCOMPARE(fixture.take(), QStringList());

    fixture.clock.advanceMs(FeCTrainerMessageHandler::silenceMs + 2500);
    // Removes pages the resend timer sent during the gap, leaving only the reaction to the message
    // heard next.
    fixture.take();
    fixture.hear(trainerDataPage(trainer, 200, 90));
    QCOMPARE(fixture.take(), QStringList{"70:54"});
    // The 7 seconds are the gap of silenceMs + 2500 since the previous data page.
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ant", "First message received after a silence of 7 seconds"));
    fixture.hear(capabilitiesPage(trainer));
    QCOMPARE(fixture.take(), QStringList{"55"});

    // An unpaired trainer is only listened to.
    fixture.handler.unpair();
    fixture.take();
    fixture.clock.advanceMs(60'000);
    fixture.hear(trainerDataPage(trainer, 200, 90));
    QCOMPARE(fixture.take(), QStringList());
}

void FeCTrainerMessageHandlerTest::trainerData_data()
{
    QTest::addColumn<AntBroadcastMessage>("page");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("power and cadence") << trainerDataPage(trainer, 1234, 92) << QStringList{"power 1234", "cadence 92"};
    QTest::newRow("no cadence") << trainerDataPage(trainer, 250, 0xff) << QStringList{"power 250"};
    // Status 0x40 is the trainer's request for the user configuration. It is answered although
    // this fixture was never paired, and after both values have been reported.
    QTest::newRow("asks for the user configuration")
        << trainerDataPage(trainer, 250, 80, 0x40) << QStringList{"power 250", "cadence 80", "send 55"};
    // Without a power value the whole page is passed over: neither the cadence of 80 nor the
    // request for page 55 has an effect.
    QTest::newRow("power not available") << trainerDataPage(trainer, 0xfff, 80, 0x40) << QStringList();
    QTest::newRow("general data") << antPage(trainer, {16, 25, 0, 0, 0, 0, 0, 0}) << QStringList();
}

void FeCTrainerMessageHandlerTest::trainerData()
{
    QFETCH(AntBroadcastMessage, page);
    QFETCH(QStringList, events);
    TrainerFixture fixture;
    QStringList seen;
    QObject::connect(&fixture.handler, &FeCTrainerMessageHandler::powerReceived, &fixture.handler,
                     [&seen](int device, velorin::ant::AntSensorType type, int watts) {
                         QCOMPARE(device, 3333);
                         QCOMPARE(int(type), 17);
                         seen << QStringLiteral("power %1").arg(watts);
                     });
    QObject::connect(&fixture.handler, &FeCTrainerMessageHandler::cadenceReceived, &fixture.handler,
                     [&seen](int, velorin::ant::AntSensorType, int rpm) { seen << QStringLiteral("cadence %1").arg(rpm); });
    // This is a second connection beside the fixture's own. It puts sent pages into the same list
    // as the readings, so their relative order is checked too.
    QObject::connect(&fixture.handler, &FeCTrainerMessageHandler::sendAcknowledgedMessage, &fixture.handler,
                     [&seen](ChannelId, const QByteArray& bytes) { seen << "send " + nameOf(bytes); });
    fixture.hear(page);
    QCOMPARE(seen, events);
}

void FeCTrainerMessageHandlerTest::unhandledPageIsLoggedOnce()
{
    TrainerFixture fixture;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        fixture.hear(antPage(trainer, {0x47, 0, 0, 0, 0, 0, 0, 0}));
        fixture.hear(antPage(trainer, {0x30, 0, 0, 0, 0, 0, 0, 0}));
        // Page 17 is known to the handler and must not be logged, unlike 0x47 and 0x30.
        fixture.hear(antPage(trainer, {17, 0, 0, 0, 0, 0, 0, 0}));
    }
    // Nine pages were heard, yet each unknown number appears once, in the order of first arrival.
    QCOMPARE(log.messages(QtDebugMsg, "velorinox.ant").filter("Unhandled data page"),
             (QStringList{"ANT+ FE-C (" + trainer.toString() + "): Unhandled data page 0x47",
                          "ANT+ FE-C (" + trainer.toString() + "): Unhandled data page 0x30"}));
}

void FeCTrainerMessageHandlerTest::stoppedHandlerSendsNothing()
{
    TrainerFixture fixture(tacx);
    fixture.configure();
    // configure() has already taken every page, so anything sent from here on would show in the
    // final check.
    fixture.handler.stop();
    // On a running handler the changed frontal area and the new surface would each go out at once.
    fixture.handler.setSlope(5, crr(0.004), 0.3);
    fixture.handler.setRoadSurface(RoadSurface::ICE);
    // The first page sent was the capabilities request; its failure must not bring it out again.
    fixture.handler.onAcknowledgedMessageFailed(ExtendedAcknowledgedMessage(trainer, fixture.sent.first()));
    // A minute leaves room for a resend tick, and the answer after it for a new configuration;
    // neither may happen.
    fixture.clock.advanceMs(60'000);
    fixture.hear(capabilitiesPage(trainer));
    QCOMPARE(fixture.take(), QStringList());
}

QTEST_GUILESS_MAIN(FeCTrainerMessageHandlerTest)
#include "tst_fectrainermessagehandler.moc"

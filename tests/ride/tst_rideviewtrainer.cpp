/*
 * Checks what the keys of the ride scene do to the actuators and how the rider is warned while the
 * trainer refuses commands. The key tests pass keys to RideViewKeys and look at its signals and at
 * the mode and target power of the actuators. The warning tests report a problem by hand, move a
 * manual clock and read the messages that the rig's fake control collects. The actuators start in
 * SIM mode, and both the arrow keys and the wording of the warning depend on that mode.
 */
#include "ride/actuators.h"
#include "ride/ridermessages.h"
#include "ride/rideviewkeys.h"
#include "ride/trainercontrolwarning.h"

#include "tests/ride/fakerideviewcontrol.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::ride::ActuatorMode;
using velorin::ride::Actuators;
using velorin::ride::RiderMessages;
using velorin::ride::RideViewKeys;
using velorin::ride::TrainerControlWarning;

namespace {

// The two sentences tell apart which text was chosen: this one belongs to ERG mode, the next one
// to SIM.
const QString warningErg = QStringLiteral("The target power on screen isn't reaching it.");
const QString warningSim = QStringLiteral("The gradient on screen isn't reaching it.");

} // namespace

// The keys of the ride scene and the trainer-control warning, on actuators without a link.
class RideViewTrainerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void targetPowerKeysOnlyInErg();
    void warningRepeatsWhileTheProblemLasts();
    void problemGoneWithoutAWarningSaysNothing();

private:
    std::unique_ptr<Actuators> m_actuators;
    std::unique_ptr<velorin::test::RiderMessagesRig> m_rig;
};

void RideViewTrainerTest::init()
{
    m_rig = std::make_unique<velorin::test::RiderMessagesRig>();
    // The null pointers leave the actuators without anything to send to. 200 is the target power
    // they start with, on which the arrow key test counts.
    m_actuators = std::make_unique<Actuators>(velorin::config::UserSimulationSettings(), nullptr, nullptr, nullptr,
                                              velorin::sensor::SensorConfigurationGroup(), 200, 0);
}

void RideViewTrainerTest::cleanup()
{
    m_actuators.reset();
    m_rig.reset();
}

void RideViewTrainerTest::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("plus") << int(Qt::Key_Plus) << "more";
    QTest::newRow("equals") << int(Qt::Key_Equal) << "more";
    QTest::newRow("Q") << int(Qt::Key_Q) << "more";
    QTest::newRow("minus") << int(Qt::Key_Minus) << "less";
    QTest::newRow("A") << int(Qt::Key_A) << "less";
    QTest::newRow("C") << int(Qt::Key_C) << "coach";
    QTest::newRow("E") << int(Qt::Key_E) << "mode";
    // F and space stand for keys without a function here: none of the four watched signals may
    // come.
    QTest::newRow("F") << int(Qt::Key_F) << "nothing";
    QTest::newRow("space") << int(Qt::Key_Space) << "nothing";
}

void RideViewTrainerTest::keyTable()
{
    QFETCH(int, key);
    RideViewKeys keys(*m_actuators);
    QSignalSpy more(&keys, &RideViewKeys::increasePacerPower);
    QSignalSpy less(&keys, &RideViewKeys::decreasePacerPower);
    QSignalSpy coach(&keys, &RideViewKeys::coachToggled);
    // The E key acts on the actuators directly, so its effect is watched there and not on the key
    // object.
    QSignalSpy mode(m_actuators.get(), &Actuators::modeChanged);
    keys.handleKey(Qt::Key(key));
    QString outcome = QStringLiteral("nothing");
    const int emitted = int(more.size() + less.size() + coach.size() + mode.size());
    // A key may cause one outcome at most. Without this check the chain below would report the
    // first match and hide a second signal.
    QVERIFY(emitted <= 1);
    if (more.size())
        outcome = QStringLiteral("more");
    else if (less.size())
        outcome = QStringLiteral("less");
    else if (coach.size())
        outcome = QStringLiteral("coach");
    else if (mode.size())
        outcome = QStringLiteral("mode");
    QTEST(outcome, "outcome");
}

void RideViewTrainerTest::targetPowerKeysOnlyInErg()
{
    RideViewKeys keys(*m_actuators);
    QCOMPARE(m_actuators->mode(), ActuatorMode::SIM);
    keys.handleKey(Qt::Key_Up);
    keys.handleKey(Qt::Key_Down);
    QCOMPARE(m_actuators->targetPower(), 200);
    keys.handleKey(Qt::Key_E);
    QCOMPARE(m_actuators->mode(), ActuatorMode::ERG);
    // Each press moves the target by 5 W: 200 to 205 to 210, and one press down gives 205.
    keys.handleKey(Qt::Key_Up);
    keys.handleKey(Qt::Key_Up);
    QCOMPARE(m_actuators->targetPower(), 210);
    keys.handleKey(Qt::Key_Down);
    QCOMPARE(m_actuators->targetPower(), 205);
    keys.handleKey(Qt::Key_E);
    QCOMPARE(m_actuators->mode(), ActuatorMode::SIM);
}

void RideViewTrainerTest::warningRepeatsWhileTheProblemLasts()
{
    velorin::test::LogCapture capture;
    velorin::test::ManualClock clock;
    // Declared after the clock it uses, so it is destroyed first.
    TrainerControlWarning warning(m_rig->messages, *m_actuators, nullptr, clock);
    warning.onTrainerControlProblemChanged(true);
    QCOMPARE(m_rig->control.calls.size(), 1);
    QVERIFY(m_rig->control.last().contains(warningSim));
    QVERIFY(m_rig->control.last().endsWith(QStringLiteral("|10000")));
    // The mode changes between two warnings. That alone must not show a message, but the next
    // repeat has to use the ERG wording, so the text is chosen anew each time.
    m_actuators->toggleMode();
    clock.advanceMs(59999);
    QCOMPARE(m_rig->control.calls.size(), 1);
    // This completes 60000 ms since the first warning. One millisecond earlier there was still a
    // single message.
    clock.advanceMs(1);
    QCOMPARE(m_rig->control.calls.size(), 2);
    QVERIFY(m_rig->control.last().contains(warningErg));
    clock.advanceMs(60000);
    QCOMPARE(m_rig->control.calls.size(), 3);

    warning.onTrainerControlProblemChanged(false);
    QCOMPARE(m_rig->control.last(), QStringLiteral("top|Trainer resistance is working again.|4000"));
    QVERIFY(!warning.isRepeating());
    // Three more periods pass. The count stays at 4, made up of three warnings and the message
    // that resistance is back.
    clock.advanceMs(180000);
    QCOMPARE(m_rig->control.calls.size(), 4);
    // Three warnings were shown, but the log gets one line when the problem starts and one when it
    // ends.
    QCOMPARE(capture.messages(QtWarningMsg, QStringLiteral("velorinox.ride")),
             QStringList{"Trainer is refusing resistance commands -- warning the rider"});
    QCOMPARE(capture.messages(QtInfoMsg, QStringLiteral("velorinox.ride")),
             QStringList{"Trainer accepting resistance commands again"});
}

void RideViewTrainerTest::problemGoneWithoutAWarningSaysNothing()
{
    velorin::test::LogCapture capture;
    velorin::test::ManualClock clock;
    TrainerControlWarning warning(m_rig->messages, *m_actuators, nullptr, clock);
    // Without an earlier problem there is nothing to take back, so neither the rider nor the log
    // may get a message.
    warning.onTrainerControlProblemChanged(false);
    QVERIFY(m_rig->control.calls.isEmpty());
    QVERIFY(capture.messages(QStringLiteral("velorinox.ride")).isEmpty());
}

QTEST_GUILESS_MAIN(RideViewTrainerTest)
#include "tst_rideviewtrainer.moc"

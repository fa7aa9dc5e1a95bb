/*
 * Tests the wording of messages shown to a rider by calling show methods and comparing what
 * reaches a fake view control. The control records a call as one text: its kind, such as centre or
 * top, then the message and often trailing numbers, separated by bars. A rig built anew for each
 * test row holds the control, the settings and the messages object that writes to it. The tests of
 * centre messages and banners pick an action from a vector by row number, so table and vector must
 * keep the same order. Lap figures and finish positions are worked out too, with zero, rounded and
 * very large values.
 */
#include "ride/ridermessages.h"

#include "model/activitysummary.h"
#include "model/pointofinterest.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <functional>
#include <limits>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using velorin::model::SimulationState;
using velorin::ride::ActuatorMode;
using velorin::ride::FinishPosition;
using velorin::ride::LapFigures;
using velorin::ride::LapQuantityTexts;
using velorin::ride::RiderMessages;

namespace {

// Metric texts: metres below a kilometre, else kilometres with two decimals; km/h.
class MetricTexts : public LapQuantityTexts {
public:
    // The limit here and in distanceUnit must stay the same, or value and unit would disagree: 800
    // gives "800" with "m", and 5000 gives "5.00" with "km".
    QString distanceValue(double metres) const override
    {
        return metres < 1000.0 ? QString::number(qRound(metres)) : QString::number(metres / 1000.0, 'f', 2);
    }
    QString distanceUnit(double metres) const override
    {
        return metres < 1000.0 ? QStringLiteral("m") : QStringLiteral("km");
    }
    // The factor 3.6 turns metres per second into km/h: 5000 m in 600 s is 8.33 m/s, shown as
    // 30.0.
    QString speedValue(double metresPerSecond) const override { return QString::number(metresPerSecond * 3.6, 'f', 1); }
    QString speedUnit() const override { return QStringLiteral("km/h"); }
};

// Ends with a line break, so the idle countdown can add its number straight after it and still
// have it on a line of its own.
const QString warmUpLines = QStringLiteral("Warming up<br><br>To end warming up, stop cycling<br>or press SPACE BAR<br>");
const QString coolDownLines = QStringLiteral("Continue cycling to perform cooling down.<br>Press ESC or stop cycling to end ride.<br>");

// Takes 64-bit seconds because the finish position test passes values up to the largest a qint64
// can hold.
ActivitySummary activityOf(std::int64_t seconds)
{
    ActivitySummary summary;
    summary.setRideDuration(seconds);
    return summary;
}

using Action = std::function<void(RiderMessages&)>;

} // namespace

// Lets a QVariant hold LapFigures, which the lap table needs for its column. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(LapFigures)

class RiderMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and for a table before and
    // after every row.
    void init();
    void cleanup();

    void centreMessages_data();
    void centreMessages();
    void bufferingMessage();
    void idleCountdown_data();
    void idleCountdown();
    void banners_data();
    void banners();
    void bufferBannerSuffixes_data();
    void bufferBannerSuffixes();
    void deviceNamesShowAsPlainCharacters();
    void workoutRideHasNoTrainerModeBanners();
    void lapSummary_data();
    void lapSummary();
    void finishPosition_data();
    void finishPosition();
    void finishWithPosition();

private:
    void setVideoResolutions(bool hd, bool fourK);

    // Set from init until cleanup, and null in between. Tests reach the fake control, the settings
    // and the messages object through it.
    std::unique_ptr<velorin::test::RiderMessagesRig> m_rig;
};

void RiderMessagesTest::init()
{
    // A new rig starts with an empty call list. The tests that expect exactly one call rely on
    // this, as calls from an earlier row would be counted too.
    m_rig = std::make_unique<velorin::test::RiderMessagesRig>();
}

void RiderMessagesTest::cleanup()
{
    m_rig.reset();
}

// Changes the settings of a rig whose messages object already exists, so it has an effect only on
// wording chosen when a banner is shown.
void RiderMessagesTest::setVideoResolutions(bool hd, bool fourK)
{
    m_rig->settings.setHdVideoEnabled(hd);
    m_rig->settings.set4kVideoEnabled(fourK);
}

void RiderMessagesTest::centreMessages_data()
{
    // The row number is an index into the actions of centreMessages. A new message needs an entry
    // at the same place in both, or a row compares the text of another message.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("getting video information") << 0 << "centre|Getting Video Information|0|0";
    QTest::newRow("loading video") << 1 << "centre|Loading Video|0|0";
    QTest::newRow("warm-up prompt")
        << 2 << "centre|Start warming up by turning the pedals<br><br>To skip warming up, press SPACE BAR|0|0";
    QTest::newRow("warm-up started") << 3 << "centre|" + warmUpLines + "|0|5000";
    QTest::newRow("start prompt")
        << 4 << "centre|Begin cycling to start ride.<br>Press SPACE BAR to mark a lap.<br>Press ESC to end ride.|0|0";
    QTest::newRow("no power data")
        << 5
        << "centre|No power data from your trainer or power meter.<br><br>Pedalling cannot start the ride until one "
           "connects.<br>Check Settings &rarr; Sensors, or restart Velorinox.|0|0";
    QTest::newRow("video load problem")
        << 6
        << "centre|The video is taking longer than usual to load.<br>This is usually a slow or interrupted internet "
           "connection.<br><br>Press <b>Esc</b> to exit and start the ride again.|0|0";
    // The time is written as hours, minutes and seconds with leading zeros, and the cooling-down
    // lines follow it.
    QTest::newRow("finished")
        << 7
        << "centre|Ride Finished in 01:02:03.<br>Continue cycling to perform cooling down.<br>Press ESC or stop "
           "cycling to end ride.<br>|0|5000";
}

void RiderMessagesTest::centreMessages()
{
    QFETCH(int, row);
    const std::vector<Action> actions{
        [](RiderMessages& m) { m.showGettingVideoInformation(); },
        [](RiderMessages& m) { m.showLoadingVideo(); },
        [](RiderMessages& m) { m.showStartWarmUp(); },
        [](RiderMessages& m) { m.showWarmUpStarted(); },
        [](RiderMessages& m) { m.showStartRiding(); },
        [](RiderMessages& m) { m.showNoPowerData(); },
        [](RiderMessages& m) { m.showVideoLoadProblem(); },
        [](RiderMessages& m) { m.showFinished(QTime(1, 2, 3)); },
    };
    // at() throws when a row number has no action, where plain indexing would read past the end.
    actions.at(std::size_t(row))(m_rig->messages);
    // last() alone would not notice a message sent twice or a second message before it, so the
    // number of calls is checked first.
    QCOMPARE(m_rig->control.calls.size(), 1);
    // QTEST compares with the named column of the current row, so the expected text needs no
    // QFETCH.
    QTEST(m_rig->control.last(), "expected");
}

void RiderMessagesTest::bufferingMessage()
{
    m_rig->messages.showBuffering(false, 12);
    m_rig->messages.showBuffering(true, 40);
    // Each showBuffering makes two calls, the text first and the percentage second, and the flag
    // picks the wording for a custom course start. The extra parentheses keep the macro from
    // splitting the list at its commas.
    QCOMPARE(m_rig->control.calls,
             (QStringList{"buffering|Buffering Video", "percentage|12",
                          QStringLiteral("buffering|Buffering video for custom course start…"), "percentage|40"}));
}

void RiderMessagesTest::idleCountdown_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");
    // These two rows mark where the countdown begins: at 16 s the warm-up text stands alone, and
    // from 15 s the number is added to it.
    QTest::newRow("warming up, 16 s") << int(SimulationState::WARMING_UP) << 16 << "centre|" + warmUpLines + "|0|5000";
    QTest::newRow("warming up, 15 s") << int(SimulationState::WARMING_UP) << 15
                                      << "centre|" + warmUpLines + "15|0|5000";
    // Cooling down repeats the finish time and the position line. The additional break after the
    // cooling-down lines leaves an empty line above the 3.
    QTest::newRow("cooling down, 3 s")
        << int(SimulationState::COOLING_DOWN) << 3
        << "centre|Ride Finished in 00:45:10<br>Your position in the overall leaderboard: 5 of 9<br><br>"
               + coolDownLines + "<br>3|0|5000";
    // While riding or waiting for the start, an idle rider gets no countdown, even at 3 s.
    QTest::newRow("riding") << int(SimulationState::RIDING) << 3 << QString();
    QTest::newRow("waiting for the start") << int(SimulationState::WAITING_FOR_START) << 3 << QString();
}

void RiderMessagesTest::idleCountdown()
{
    QFETCH(int, state);
    QFETCH(int, seconds);
    // Time and position are passed in every state, but the warm-up rows expect neither of them in
    // the text.
    m_rig->messages.showRiderIdle(std::chrono::seconds(seconds), SimulationState(state), QTime(0, 45, 10),
                              RiderMessages::positionText({5, 9}));
    QTEST(m_rig->control.last(), "expected");
}

void RiderMessagesTest::banners_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("coach activated") << 0 << "top|Coach activated at 180W|3000";
    QTest::newRow("coach deactivated") << 1 << "top|Coach deactivated|3000";
    QTest::newRow("coach power") << 2 << "top|Coach power changed to 185W|3000";
    // The ERG text names the target power. The SIM row is given 210 as well, but its text leaves
    // the figure out because the grades of the track take over.
    QTest::newRow("ERG mode")
        << 3 << "top|Changed to ERG MODE with target power 210W.<br>Use UP/Down keys to change target power.|3000";
    QTest::newRow("SIM mode") << 4 << "top|Changed to SIMULATION MODE.<br>Will use grades of track.|3000";
    QTest::newRow("target power") << 5 << "top|Changed target power to 215W|3000";
    // The factor 1.049 is 104.9 %, which must be rounded to 105; cutting off the decimals would
    // give 104.
    QTest::newRow("workout difficulty") << 6 << "top|Workout difficulty changed to 105%|3000";
    QTest::newRow("workout finished") << 7 << "top|Workout finished<br>Changing to SIM mode at 0%.|8000";
    QTest::newRow("workout not finished")
        << 8 << "top|Ride has ended but workout is not finished. Please continue the workout.|30000";
    // The two trainer warnings differ in what fails to arrive: the target power in ERG mode, the
    // gradient in SIM mode.
    QTest::newRow("trainer control in ERG")
        << 9
        << "top|<b>Your trainer isn't accepting resistance changes.</b><br>The target power on screen isn't reaching "
           "it. Turn the trainer off and on again to fix it;<br>restarting Velorinox won't help.|10000";
    QTest::newRow("trainer control in SIM")
        << 10
        << "top|<b>Your trainer isn't accepting resistance changes.</b><br>The gradient on screen isn't reaching it. "
           "Turn the trainer off and on again to fix it;<br>restarting Velorinox won't help.|10000";
    QTest::newRow("trainer working again") << 11 << "top|Trainer resistance is working again.|4000";
    // The & in the title is escaped, since the banner text is HTML. The last constructor argument,
    // 7, comes out as 7000.
    QTest::newRow("point of interest") << 12 << "top|<center><b>Col &amp; Lake</b></center>Summit|7000";
    QTest::newRow("resolution notice")
        << 13 << "top|Your settings are \"4K UHD\" but you are running a \"1080 HD\" downloaded version|10000";
    // Unlike the other banners in this table, this one is recorded without a trailing number.
    QTest::newRow("pre-download fallback")
        << 14 << "top|Downloaded video couldn't be read — switching to streaming. Your ride continues.";
}

void RiderMessagesTest::banners()
{
    QFETCH(int, row);
    const std::vector<Action> actions{
        [](RiderMessages& m) { m.showPacerActivated(180); },
        [](RiderMessages& m) { m.showPacerDeactivated(); },
        [](RiderMessages& m) { m.showPacerPowerChanged(185); },
        [](RiderMessages& m) { m.showActuatorModeChange(ActuatorMode::ERG, 210); },
        [](RiderMessages& m) { m.showActuatorModeChange(ActuatorMode::SIM, 210); },
        [](RiderMessages& m) { m.showActuatorTargetPowerChange(215); },
        [](RiderMessages& m) { m.showWorkoutDifficulty(1.049); },
        [](RiderMessages& m) { m.showWorkoutFinished(); },
        [](RiderMessages& m) { m.showWorkoutNotFinished(); },
        [](RiderMessages& m) { m.showTrainerControlWarning(ActuatorMode::ERG); },
        [](RiderMessages& m) { m.showTrainerControlWarning(ActuatorMode::SIM); },
        [](RiderMessages& m) { m.showTrainerWorkingAgain(); },
        [](RiderMessages& m) {
            m.showPointOfInterest(velorin::model::PointOfInterest(1, 1200.0, "Col & Lake", "Summit", 7));
        },
        [](RiderMessages& m) {
            // resolutionNotice only builds the text and showNotice displays it. The quotation
            // marks in the banner come from the arguments.
            m.showNotice(RiderMessages::resolutionNotice(QStringLiteral("\"4K UHD\""), QStringLiteral("\"1080 HD\"")));
        },
        [](RiderMessages& m) { m.showPreDownloadFallback(); },
    };
    actions.at(std::size_t(row))(m_rig->messages);
    QCOMPARE(m_rig->control.calls.size(), 1);
    QTEST(m_rig->control.last(), "expected");
}

void RiderMessagesTest::bufferBannerSuffixes_data()
{
    QTest::addColumn<bool>("hd");
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<QString>("downloadSuffix");
    QTest::addColumn<QString>("playbackSuffix");
    // With both options on, the advice names 4K, the higher of the two resolutions; with HD alone
    // it names 1080P.
    QTest::newRow("HD and 4K") << true << true
                               << "<br>If this problem persists, consider downloading the ride or disabling<br>4K UHD "
                                  "video in Settings &rarr; Videos."
                               << "<br>Please consider disabling 4K UHD video option for your next ride.<br>Configure "
                                  "this in Settings &rarr; Videos.";
    QTest::newRow("HD, not 4K") << true << false
                                << "<br>If this problem persists, consider downloading the ride or disabling<br>1080P "
                                   "video in Settings &rarr; Videos."
                                << "<br>Please consider disabling 1080P video option for your next ride.<br>Configure "
                                   "this in Settings &rarr; Videos.";
    // The 4K option counts only together with HD. With HD off there is no resolution to advise
    // against, so the download banner suggests downloading alone and the playback banner gets no
    // advice.
    QTest::newRow("no HD") << false << true
                           << "<br>If this problem persists, consider downloading the ride before riding." << QString();
}

void RiderMessagesTest::bufferBannerSuffixes()
{
    QFETCH(bool, hd);
    QFETCH(bool, fourK);
    QFETCH(QString, downloadSuffix);
    QFETCH(QString, playbackSuffix);
    // The messages object was built in init, before this change, so the banners have to read the
    // settings when they are shown.
    setVideoResolutions(hd, fourK);
    m_rig->messages.showDownloadBufferLow();
    m_rig->messages.showPlaybackBufferLow();
    QCOMPARE(m_rig->control.calls,
             (QStringList{"top|Download buffer is low or empty.<br>Please continue cycling while Velorinox tries to "
                          "download the video."
                              + downloadSuffix,
                          "top|Video playback buffer is low or empty.<br>Video may start lagging behind your actual "
                          "position."
                              + playbackSuffix}));
}

void RiderMessagesTest::deviceNamesShowAsPlainCharacters()
{
    // The capture has to exist before the banners are shown, as their log lines are written during
    // those calls.
    velorin::test::LogCapture capture;
    m_rig->messages.showSensorNotResponding(QStringLiteral("<HRM & Co>"));
    // Left unescaped, this name would put a line break into the banner instead of showing its
    // characters.
    m_rig->messages.showTrainerNotSetUp(QStringLiteral("Kickr<br>"));
    QCOMPARE(m_rig->control.calls,
             (QStringList{"top|<b>&lt;HRM &amp; Co&gt; isn't responding.</b><br>If it's connected to a phone or "
                          "watch, disconnect it there;<br>Velorinox keeps trying in the background.|10000",
                          QStringLiteral("top|<b>Kickr&lt;br&gt; is set up only as your power meter.</b><br>Velorinox "
                                         "reads your watts but can't change the resistance, so it won't follow the "
                                         "road.<br>Set it as your Smart Trainer in Settings → Sensors.|15000")}));
    // The log is plain text, so the same names appear there as they are, without the escaping the
    // banners need.
    QCOMPARE(capture.messages(QtInfoMsg, QStringLiteral("velorinox.ride")),
             (QStringList{"Sensor not responding -- telling the rider: <HRM & Co>",
                          "Trainer not set up as Smart Trainer -- telling the rider: Kickr<br>"}));
}

void RiderMessagesTest::workoutRideHasNoTrainerModeBanners()
{
    // The third argument marks a workout ride. This second object writes to the rig's control, so
    // its calls land in the same list.
    RiderMessages workout(m_rig->control, m_rig->settings, true);
    workout.showActuatorModeChange(ActuatorMode::ERG, 200);
    workout.showActuatorModeChange(ActuatorMode::SIM, 200);
    workout.showActuatorTargetPowerChange(205);
    QVERIFY(m_rig->control.calls.isEmpty());
    // The object is not silent altogether: a difficulty change still gets its banner, with 0.9
    // shown as 90%. Without this check, a workout object that showed nothing would pass.
    workout.showWorkoutDifficulty(0.9);
    QCOMPARE(m_rig->control.last(), QStringLiteral("top|Workout difficulty changed to 90%|3000"));
}

void RiderMessagesTest::lapSummary_data()
{
    QTest::addColumn<LapFigures>("lap");
    QTest::addColumn<QString>("expected");
    // The speed is 5000 m in 600 s, or 30.0 km/h. Averages are rounded to whole numbers, 201.6 to
    // 202, 88.4 to 88 and 141.5 to 142, and 201.6 W over 72 kg gives 2.8 W/kg.
    QTest::newRow("full lap")
        << LapFigures{3, QTime(0, 10, 0), 5000.0, 201.6, 88.4, 141.5, 72.0}
        << QStringLiteral("Lap 3 — 10:00\n5.00 km at 30.0 km/h\nAvg 202 W (2.8 W/kg) · 88 rpm · 142 bpm");
    // The hour appears in the time once it is reached; shorter laps show minutes and seconds. The
    // speed is 800 m in 3605 s, or 0.8 km/h. A zero average means no reading, so power and cadence
    // are left out, and W/kg goes with the power.
    QTest::newRow("lap over an hour")
        << LapFigures{1, QTime(1, 0, 5), 800.0, 0.0, 0.0, 120.0, 72.0}
        << QStringLiteral("Lap 1 — 01:00:05\n800 m at 0.8 km/h\nAvg 120 bpm");
    // With no distance the whole line of distance and speed is dropped. 150 W over 70 kg is 2.14,
    // shown as 2.1 W/kg.
    QTest::newRow("no distance") << LapFigures{2, QTime(0, 2, 30), 0.0, 150.0, 0.0, 0.0, 70.0}
                                 << QStringLiteral("Lap 2 — 02:30\nAvg 150 W (2.1 W/kg)");
    // A weight of zero cannot be divided by, so the watts stand without W/kg.
    QTest::newRow("no weight") << LapFigures{4, QTime(0, 5, 0), 2000.0, 180.0, 90.0, 0.0, 0.0}
                               << QStringLiteral("Lap 4 — 05:00\n2.00 km at 24.0 km/h\nAvg 180 W · 90 rpm");
    // There are 10 m here, but a speed over zero seconds does not exist, so the distance line is
    // dropped as well. With no averages either, just the heading remains.
    QTest::newRow("no time, no averages") << LapFigures{5, QTime(0, 0, 0), 10.0, 0.0, 0.0, 0.0, 70.0}
                                          << QStringLiteral("Lap 5 — 00:00");
}

void RiderMessagesTest::lapSummary()
{
    QFETCH(LapFigures, lap);
    QFETCH(QString, expected);
    m_rig->messages.showLapSummary(lap, MetricTexts());
    // The trailing numbers are 6000 and 0 here, while the finish messages have 0 and 5000, so
    // swapping the two would fail a test.
    QCOMPARE(m_rig->control.last(), "centre|" + expected + "|6000|0");
}

void RiderMessagesTest::finishPosition_data()
{
    QTest::addColumn<QList<qint64>>("previousSeconds");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");
    // The rider's own ride is included in the total, so with no earlier rides the result is 1 of
    // 1.
    QTest::newRow("first ride of the route")
        << QList<qint64>{} << 1 << 1
        << "This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>";
    // The rider's time is 3600 s. The 3000 and the equal 3600 both rank ahead, which makes third
    // of four.
    QTest::newRow("an equal time ranks ahead")
        << QList<qint64>{3000, 3600, 4200} << 3 << 4
        << "This is the third fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p3s.png'><br>";
    QTest::newRow("second") << QList<qint64>{3000, 3601} << 2 << 3
                            << "This is the second fastest time!<br><img "
                               "src='qrc:/qt/qml/velorinox/dadozarev/p2s.png'><br>";
    // Beyond what a count of milliseconds holds: such a time is still longer than the rider's.
    QTest::newRow("times of the service's largest numbers rank behind")
        << QList<qint64>{9300000000000000, std::numeric_limits<qint64>::max()} << 1 << 3
        << "This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>";
    // The -1 entry adds nothing to the total. The other four, of which 3599 is ahead by one
    // second, put the rider fifth of five, and this place gets a plain line instead of a picture.
    QTest::newRow("found nothing does not count")
        << QList<qint64>{-1, 3599, 100, 200, 300} << 5 << 5
        << "Your position in the overall leaderboard: 5 of 5<br><br>";
}

void RiderMessagesTest::finishPosition()
{
    QFETCH(QList<qint64>, previousSeconds);
    QFETCH(int, position);
    QFETCH(int, total);
    std::vector<ActivitySummary> previous;
    // A negative number is this test's mark for a summary without a duration set; other numbers
    // become a ride of that many seconds.
    for (const qint64 seconds : previousSeconds)
        previous.push_back(seconds < 0 ? ActivitySummary() : activityOf(seconds));
    const FinishPosition finish = FinishPosition::of(QTime(1, 0, 0), previous);
    QCOMPARE(finish, (FinishPosition{position, total}));
    // The text is built from the computed result, so a row checks the ranking and its wording
    // together.
    QTEST(RiderMessages::positionText(finish), "line");
}

void RiderMessagesTest::finishWithPosition()
{
    // The comparison is exact, including how the time is joined to what follows: a space and a
    // break here, a full stop and a break in showFinished, and a break alone in the idle text.
    m_rig->messages.showFinishedWithPosition(QTime(0, 59, 59), RiderMessages::positionText({1, 1}));
    QCOMPARE(m_rig->control.last(), "centre|Ride Finished in 00:59:59 <br>This is the fastest time!<br><img "
                                "src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>"
                                + coolDownLines + "|0|5000");
}

// No GUI is started, since the fake control takes the place of the ride view.
QTEST_GUILESS_MAIN(RiderMessagesTest)
#include "tst_ridermessages.moc"

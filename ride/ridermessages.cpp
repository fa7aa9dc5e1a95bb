/*
 * Words the messages a rider sees during a ride and hands them to the ride view control. Nothing
 * about the message on screen is remembered here: a call composes its text from its arguments, and
 * from the current video settings for the two buffer banners, then passes it on. Centre messages
 * carry two delays, one until they clear and one until they turn translucent, while most top
 * banners carry a single timeout. The static functions return text without touching the control,
 * so the ride view can keep a finish position text and hand it back when the finish message is
 * repeated.
 */
#include "ride/ridermessages.h"

#include "core/logging.h"
#include "core/velorinsettings.h"
#include "model/activitysummary.h"
#include "model/pointofinterest.h"
#include "model/quantityprinter.h"
#include "model/unitconverter.h"
#include "ride/rideviewbackends.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace velorin::ride {

namespace {

using std::chrono::milliseconds;
// Zero in either delay of displayMessage means that the message does not clear, or does not turn
// translucent, by itself. The clearing delay comes first and the translucent delay second; both
// have the same type, so swapping them would still compile.
constexpr milliseconds never{0};
constexpr milliseconds translucentAfter{5000};
constexpr milliseconds lapSummaryClearAfter{6000};
constexpr milliseconds shortBanner{3000};
constexpr std::chrono::seconds countdownFrom{15};

// Hours are padded and fractions of a second are cut off, not rounded: 1 h 2 min 3.9 s reads
// 01:02:03. That agrees with FinishPosition::of, which also drops the fraction. An invalid time
// gives an empty text.
QString finishTimeText(QTime finishTime)
{
    return finishTime.toString(QStringLiteral("hh:mm:ss"));
}

// The idle countdown, when one runs, follows the hint.
QString warmingUpText(const QString& countdown)
{
    // The hint ends in a line break so that the countdown gets a line of its own; an empty
    // countdown leaves the hint unchanged.
    return QStringLiteral("Warming up<br><br>To end warming up, stop cycling<br>or press SPACE BAR<br>") + countdown;
}

// Both pieces end in a line break because the finish messages join them without a separator.
const QString continueCoolingDown = QStringLiteral("Continue cycling to perform cooling down.<br>");
const QString endRideHint = QStringLiteral("Press ESC or stop cycling to end ride.<br>");

} // namespace

// The padding is trimmed because lapSummaryText puts its own single space between value and unit.
QString PrintedLapQuantities::distanceValue(double metres) const
{
    return QuantityPrinter::distanceValueString(metres, QuantityPrinter::Automatic, 0).trimmed();
}

// The unit depends on the size of the distance, so it must be asked for with the same metres as
// distanceValue; otherwise number and unit may not belong together.
QString PrintedLapQuantities::distanceUnit(double metres) const
{
    return QuantityPrinter::distanceUnitString(QuantityPrinter::Automatic, metres);
}

QString PrintedLapQuantities::speedValue(double metresPerSecond) const
{
    return QuantityPrinter::speedValueString(metresPerSecond, 0).trimmed();
}

// Speed takes no argument here, unlike distance: one unit serves slow and fast laps alike.
QString PrintedLapQuantities::speedUnit() const
{
    return QuantityPrinter::unitString(model::quantities::Quantity::Speed);
}

// Starts with the rider alone, first of one, and lets the earlier rides push the rider down. A
// finish of 600.9 s against earlier rides of 590, 600 and 610 s counts as 600: the first two are
// no slower, so the result is position 3 of 4.
FinishPosition FinishPosition::of(QTime finishTime, const std::vector<ActivitySummary>& previousActivities)
{
    FinishPosition finish;
    // In whole seconds, as the earlier rides count them: the service's numbers may run to the
    // end of the 64 bits, and one of them in milliseconds would no longer be a time. A time
    // of whole seconds is no more than the finish exactly when it is no more than its seconds.
    const std::int64_t finishSeconds = finishTime.msecsSinceStartOfDay() / 1000;
    for (const ActivitySummary& activity : previousActivities) {
        // Skipped before either number grows, so the position can never exceed the total.
        if (!activity.isDurationValid())
            continue;
        ++finish.total;
        if (activity.rideDuration() <= finishSeconds)
            ++finish.position;
    }
    return finish;
}

// The control and the settings are held by reference and must outlive this object. The settings
// are read when a buffer banner is shown, so a change made during the ride takes effect with the
// next banner.
RiderMessages::RiderMessages(RideViewControl& control, const VelorinSettings& settings, bool workoutRide)
    : m_control(control), m_settings(settings), m_workoutRide(workoutRide)
{
}

// With neither delay set, the text stays until the view replaces or removes it.
void RiderMessages::showGettingVideoInformation()
{
    m_control.displayMessage(tr("Getting Video Information"), never, never);
}

void RiderMessages::showLoadingVideo()
{
    m_control.displayMessage(tr("Loading Video"), never, never);
}

// Wording and progress are separate calls on the control, and both are made on every update, so a
// caller need not track whether the message is already up.
void RiderMessages::showBuffering(bool customCourseStart, int percentage)
{
    m_control.displayBufferingMessage(customCourseStart ? tr("Buffering video for custom course start…")
                                                        : tr("Buffering Video"));
    m_control.setInitialBufferingPercentage(percentage);
}

void RiderMessages::showStartWarmUp()
{
    m_control.displayMessage(
        QStringLiteral("Start warming up by turning the pedals<br><br>To skip warming up, press SPACE BAR"), never,
        never);
}

// Uses the same words as the idle message while warming up, so when the rider stops pedalling the
// text stays put and just gains a number at its end.
void RiderMessages::showWarmUpStarted()
{
    m_control.displayMessage(warmingUpText(QString()), never, translucentAfter);
}

// Empty above the limit, which is itself included: 16 s gives no text, 15 s gives "15" and 0 s
// gives "0". Callers can append the result without checking it.
QString RiderMessages::idleCountdown(std::chrono::seconds remainingIdle)
{
    return remainingIdle <= countdownFrom ? QString::number(remainingIdle.count()) : QString();
}

// In states other than warming up and cooling down nothing is sent, so the message already on
// screen is left alone. The position text may be empty; if not, it must bring its own closing line
// break, as the texts from positionText do.
void RiderMessages::showRiderIdle(std::chrono::seconds remainingIdle, model::SimulationState state, QTime finishTime,
                                  const QString& finishPositionText)
{
    const QString countdown = idleCountdown(remainingIdle);
    if (state == model::SimulationState::WARMING_UP) {
        m_control.displayMessage(warmingUpText(countdown), never, translucentAfter);
    } else if (state == model::SimulationState::COOLING_DOWN) {
        // The five pieces go in with one call of arg, which fills all places in a single pass, so
        // a percent sign inside an inserted piece is not taken for a place marker. With 12 s left,
        // the last line reads "12".
        m_control.displayMessage(QStringLiteral("%1%2%3%4<br>%5")
                                     .arg(QStringLiteral("Ride Finished in %1<br>").arg(finishTimeText(finishTime)),
                                          finishPositionText, continueCoolingDown, endRideHint, countdown),
                                 never, translucentAfter);
    }
}

void RiderMessages::showStartRiding()
{
    m_control.displayMessage(
        tr("Begin cycling to start ride.<br>Press SPACE BAR to mark a lap.<br>Press ESC to end ride."), never, never);
}

void RiderMessages::showNoPowerData()
{
    m_control.displayMessage(tr("No power data from your trainer or power meter.<br><br>Pedalling cannot start the "
                                "ride until one connects.<br>Check Settings &rarr; Sensors, or restart Velorinox."),
                             never, never);
}

void RiderMessages::showVideoLoadProblem()
{
    m_control.displayMessage(tr("The video is taking longer than usual to load.<br>This is usually a slow or "
                                "interrupted internet connection.<br><br>Press <b>Esc</b> to exit and start the ride "
                                "again."),
                             never, never);
}

// Builds up to three lines: number and time, distance and speed, averages. The first is always
// there; the others drop out when their figures are missing, so a lap without sensors or distance
// still gives a usable summary.
QString RiderMessages::lapSummaryText(const LapFigures& lap, const LapQuantityTexts& quantities)
{
    QStringList lines;
    lines << tr("Lap %1 — %2").arg(lap.lapNumber).arg(UnitConverter::durationString(lap.lapTime, false));

    // Fractions of a second are kept for the speed. Both figures must be above zero, which also
    // keeps the division from running on a lap time of zero: 2500 m in 300 s gives 8.33 m/s, and
    // the printed unit is chosen later.
    const double lapSeconds = lap.lapTime.msecsSinceStartOfDay() / 1000.0;
    if (lap.distanceMetres > 0.0 && lapSeconds > 0.0) {
        const double speed = lap.distanceMetres / lapSeconds;
        lines << tr("%1 at %2")
                     .arg(QStringLiteral("%1 %2").arg(quantities.distanceValue(lap.distanceMetres),
                                                     quantities.distanceUnit(lap.distanceMetres)),
                          QStringLiteral("%1 %2").arg(quantities.speedValue(speed), quantities.speedUnit()));
    }

    QStringList averages;
    if (lap.averagePower > 0.0) {
        // Watts are rounded for display, but the figure per kilogram is worked out from the
        // unrounded average: 250.4 W at 75 kg reads "250 W (3.3 W/kg)". The weight is tested first
        // because it is the divisor.
        const long long watts = std::llround(lap.averagePower);
        averages << (lap.riderWeight > 0.0
                         ? tr("%1 W (%2 W/kg)").arg(watts).arg(lap.averagePower / lap.riderWeight, 0, 'f', 1)
                         : tr("%1 W").arg(watts));
    }
    if (lap.averageCadence > 0.0)
        averages << tr("%1 rpm").arg(std::llround(lap.averageCadence));
    if (lap.averageHeartRate > 0.0)
        averages << tr("%1 bpm").arg(std::llround(lap.averageHeartRate));
    // The heading appears only with at least one average behind it. Missing ones leave no gap or
    // stray dot, since the separator is put in by the join: power and heart rate alone give two
    // parts and one dot.
    if (!averages.isEmpty())
        lines << tr("Avg %1").arg(averages.join(QStringLiteral(" · ")));
    return lines.join(QLatin1Char('\n'));
}

// Clears by itself and never turns translucent, the reverse of the finish messages, which stay but
// turn translucent.
void RiderMessages::showLapSummary(const LapFigures& lap, const LapQuantityTexts& quantities)
{
    m_control.displayMessage(lapSummaryText(lap, quantities), lapSummaryClearAfter, never);
}

void RiderMessages::showFinished(QTime finishTime)
{
    m_control.displayMessage(tr("Ride Finished in %1.<br>Continue cycling to perform cooling down.<br>Press ESC or "
                                "stop cycling to end ride.<br>")
                                 .arg(finishTimeText(finishTime)),
                             never, translucentAfter);
}

// The parameter hides the static function of the same name inside this body; the caller is
// expected to have made the text already. It goes between the finish time and the hints, so it has
// to end in a line break.
void RiderMessages::showFinishedWithPosition(QTime finishTime, const QString& positionText)
{
    m_control.displayMessage(QStringLiteral("%1%2%3%4").arg(
                                 QStringLiteral("Ride Finished in %1 <br>").arg(finishTimeText(finishTime)),
                                 positionText, continueCoolingDown, endRideHint),
                             never, translucentAfter);
}

// The first three places have a sentence and an image of their own, and the rest get numbers, such
// as 7 of 12. A rider with no earlier valid rides is first of one and therefore gets the
// fastest-time text. Each result ends in a line break, which the finish messages rely on.
QString RiderMessages::positionText(const FinishPosition& finish)
{
    switch (finish.position) {
    case 1:
        return QStringLiteral("This is the fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p1s.png'><br>");
    case 2:
        return QStringLiteral(
            "This is the second fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p2s.png'><br>");
    case 3:
        return QStringLiteral(
            "This is the third fastest time!<br><img src='qrc:/qt/qml/velorinox/dadozarev/p3s.png'><br>");
    default:
        return QStringLiteral("Your position in the overall leaderboard: %1 of %2<br><br>")
            .arg(finish.position)
            .arg(finish.total);
    }
}

// The HD setting is tested first, so the 4K setting counts only while HD is on. Each variant
// begins with a line break because it is appended directly to the banner's sentence.
QString RiderMessages::downloadSuffix() const
{
    if (!m_settings.isHdVideoEnabled())
        return tr("<br>If this problem persists, consider downloading the ride before riding.");
    if (m_settings.is4kVideoEnabled())
        return tr("<br>If this problem persists, consider downloading the ride or disabling<br>4K UHD video in "
                  "Settings &rarr; Videos.");
    return tr("<br>If this problem persists, consider downloading the ride or disabling<br>1080P video in Settings "
              "&rarr; Videos.");
}

// Tests the settings in the same order as downloadSuffix, but with HD off there is no video option
// left to advise against, so nothing is appended.
QString RiderMessages::playbackSuffix() const
{
    if (!m_settings.isHdVideoEnabled())
        return QString();
    if (m_settings.is4kVideoEnabled())
        return tr("<br>Please consider disabling 4K UHD video option for your next ride.<br>Configure this in "
                  "Settings &rarr; Videos.");
    return tr("<br>Please consider disabling 1080P video option for your next ride.<br>Configure this in Settings "
              "&rarr; Videos.");
}

// Sent without a timeout, as are the other two banners about playback trouble, so this class does
// not limit how long they stay.
void RiderMessages::showDownloadBufferLow()
{
    m_control.displayTopMessage(tr("Download buffer is low or empty.<br>Please continue cycling while Velorinox tries "
                                   "to download the video.")
                                + downloadSuffix());
}

void RiderMessages::showPlaybackBufferLow()
{
    m_control.displayTopMessage(
        tr("Video playback buffer is low or empty.<br>Video may start lagging behind your actual position.")
        + playbackSuffix());
}

void RiderMessages::showPreDownloadFallback()
{
    m_control.displayTopMessage(tr("Downloaded video couldn't be read — switching to streaming. Your ride continues."));
}

// Composes the text without showing it; showNotice can put it on screen.
QString RiderMessages::resolutionNotice(const QString& settingResolution, const QString& downloadedResolution)
{
    return tr("Your settings are %1 but you are running a %2 downloaded version")
        .arg(settingResolution, downloadedResolution);
}

void RiderMessages::showNotice(const QString& notice)
{
    m_control.displayTopMessageWithTimeout(notice, milliseconds(10000));
}

// The point's extra value is taken as the display time in seconds, so 5 becomes 5000 ms. Its tool
// tip is already HTML and goes in unescaped.
void RiderMessages::showPointOfInterest(const model::PointOfInterest& pointOfInterest)
{
    m_control.displayTopMessageWithTimeout(pointOfInterest.toolTipHtml(), milliseconds(pointOfInterest.extra() * 1000));
}

void RiderMessages::showPacerActivated(int powerWatts)
{
    m_control.displayTopMessageWithTimeout(tr("Coach activated at %1W").arg(powerWatts), shortBanner);
}

void RiderMessages::showPacerDeactivated()
{
    m_control.displayTopMessageWithTimeout(tr("Coach deactivated"), shortBanner);
}

void RiderMessages::showPacerPowerChanged(int powerWatts)
{
    m_control.displayTopMessageWithTimeout(tr("Coach power changed to %1W").arg(powerWatts), shortBanner);
}

// The target power is used for ERG alone; any other mode gets the simulation text and ignores the
// number.
void RiderMessages::showActuatorModeChange(ActuatorMode mode, int targetPower)
{
    if (m_workoutRide)
        return;
    m_control.displayTopMessageWithTimeout(
        mode == ActuatorMode::ERG
            ? tr("Changed to ERG MODE with target power %1W.<br>Use UP/Down keys to change target power.").arg(targetPower)
            : tr("Changed to SIMULATION MODE.<br>Will use grades of track."),
        shortBanner);
}

void RiderMessages::showActuatorTargetPowerChange(int targetPower)
{
    if (m_workoutRide)
        return;
    m_control.displayTopMessageWithTimeout(tr("Changed target power to %1W").arg(targetPower), shortBanner);
}

void RiderMessages::showWorkoutDifficulty(double ftpMultiplier)
{
    // Rounded because a product such as 1.15 * 100.0 can land just below 115, which a plain cast
    // would turn into 114. The last percent sign has no digit after it, so arg leaves it as text.
    m_control.displayTopMessageWithTimeout(
        QStringLiteral("Workout difficulty changed to %1%").arg(std::llround(ftpMultiplier * 100.0)), shortBanner);
}

void RiderMessages::showWorkoutFinished()
{
    m_control.displayTopMessageWithTimeout(QStringLiteral("Workout finished<br>Changing to SIM mode at 0%."),
                                           milliseconds(8000));
}

void RiderMessages::showWorkoutNotFinished()
{
    m_control.displayTopMessageWithTimeout(
        tr("Ride has ended but workout is not finished. Please continue the workout."), milliseconds(30000));
}

void RiderMessages::showTrainerControlWarning(ActuatorMode mode)
{
    // The sentence names the quantity the rider is watching in the current mode: target power in
    // ERG, gradient otherwise.
    const QString what = mode == ActuatorMode::ERG ? tr("The target power on screen isn't reaching it.")
                                                   : tr("The gradient on screen isn't reaching it.");
    m_control.displayTopMessageWithTimeout(tr("<b>Your trainer isn't accepting resistance changes.</b><br>%1 Turn "
                                              "the trainer off and on again to fix it;<br>restarting Velorinox won't "
                                              "help.")
                                               .arg(what),
                                           milliseconds(10000));
}

void RiderMessages::showTrainerWorkingAgain()
{
    m_control.displayTopMessageWithTimeout(tr("Trainer resistance is working again."), milliseconds(4000));
}

void RiderMessages::showSensorNotResponding(const QString& sensorName)
{
    qCInfo(lcRide).noquote() << "Sensor not responding -- telling the rider:" << sensorName;
    // The name goes into rich text, so it is escaped; a "<" or "&" in it would otherwise be read
    // as markup. The log line above takes the name as it is.
    m_control.displayTopMessageWithTimeout(tr("<b>%1 isn't responding.</b><br>If it's connected to a phone or watch, "
                                              "disconnect it there;<br>Velorinox keeps trying in the background.")
                                               .arg(sensorName.toHtmlEscaped()),
                                           milliseconds(10000));
}

// Unlike the trainer warning about refused resistance changes, this one concerns the sensor setup,
// so it names the device and points to the settings. The name is escaped for the banner, as in
// showSensorNotResponding.
void RiderMessages::showTrainerNotSetUp(const QString& deviceName)
{
    qCInfo(lcRide).noquote() << "Trainer not set up as Smart Trainer -- telling the rider:" << deviceName;
    m_control.displayTopMessageWithTimeout(
        tr("<b>%1 is set up only as your power meter.</b><br>Velorinox reads your watts but can't change the "
           "resistance, so it won't follow the road.<br>Set it as your Smart Trainer in Settings → Sensors.")
            .arg(deviceName.toHtmlEscaped()),
        milliseconds(15000));
}

} // namespace velorin::ride

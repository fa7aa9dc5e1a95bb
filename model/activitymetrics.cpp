/*
 * Turns the signals of a simulation and its rider into the figures of the ride screen. The
 * simulation's clock and distance run on through warm-up and laps, so the code keeps their
 * readings at the start of the ride and of the lap and shows the differences; onWarmupFinished and
 * onLapMarked move these marks. Five measures take the sensor readings and keep the ride and lap
 * averages. In a queue, setQueueFigures brings in the sums of the other segments, and the queue
 * getters add this segment's live figures whenever they are read.
 */
#include "model/activitymetrics.h"

#include "core/velorinsettings.h"
#include "model/simulation.h"
#include "model/unitconverter.h"

#include <algorithm>
#include <cmath>

namespace velorin::model {

namespace {

using quantities::Quantity;

// FTP for metrics without a ride. It is above zero, so relativePowerValue has something to divide
// by.
constexpr double placeholderFtp = 300.0;
// Relative power ends at twice the FTP: 700 W at an FTP of 300 W gives 2.0, not 2.33.
constexpr double maximumRelativePower = 2.0;
constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr int defaultWindowMs = 1000;
constexpr int defaultDisplayIntervalMs = 1000;
constexpr int balanceWindowMs = 3000;

// A QTime serves as a length of time here, counted from midnight: 00:01:30 means 90 seconds.
const QTime midnight(0, 0);

int powerAveragingMilliseconds(const VelorinSettings* settings)
{
    if (settings)
        return settings->powerAveragingMilliseconds();
    return VelorinSettings().powerAveragingMilliseconds();
}

Measure* powerMeasureFor(const VelorinSettings* settings, QObject* parent)
{
    const int windowMs = powerAveragingMilliseconds(settings);
    // Without averaging the rider asked for the raw power, so the dial follows every reading.
    const int displayIntervalMs = windowMs == 0 ? 0 : defaultDisplayIntervalMs;
    return new Measure(Quantity::Power, false, windowMs, displayIntervalMs, parent);
}

// The point on the track where the distance to go reaches 0. It is a position and not a length: a
// course from 5,000 to 20,000 m gives 20,000, from which the distance on track is subtracted.
double endDistanceOf(const RideStartModel& startModel)
{
    if (startModel.isLapRide())
        return startModel.realLifeVideo().totalDistance();
    // Without a chosen course the simulation rides the whole route, and so does the count.
    if (startModel.course().type() == Course::NoCourse)
        return startModel.realLifeVideo().totalDistance();
    return startModel.course().endDistance();
}

// Climb of the stretch to be ridden, the start value of remainingClimb. The choice of cases has to
// match endDistanceOf, or distance and climb to go would describe different stretches.
double courseClimbOf(const RideStartModel& startModel)
{
    const Profile& profile = startModel.realLifeVideo().profile();
    if (startModel.isLapRide() || startModel.course().type() == Course::NoCourse)
        return profile.totalElevationGain();
    return profile.elevationGainBetween(startModel.course().startDistance(), startModel.course().endDistance());
}

// Forces a count into a valid time of day: below zero becomes 0, and whole days drop out, so
// 90,000,000 ms (25 hours) reads 01:00:00. The remainder is less than a day and fits an int.
QTime timeOfDay(std::int64_t milliseconds)
{
    return midnight.addMSecs(static_cast<int>(std::max<std::int64_t>(milliseconds, 0) % millisecondsPerDay));
}

// Milliseconds of ride from one ride time to a later one. The simulation's ride time is a
// time of day that wraps round at midnight after a day of riding, so a later time that
// reads earlier than the start lies past midnight, not before the start.
std::int64_t rideMillisecondsBetween(QTime from, QTime to)
{
    // From 23:50:00 to 00:10:00 msecsTo gives -85,200,000; adding a day makes 1,200,000 ms, which
    // is 20 minutes.
    const std::int64_t milliseconds = from.msecsTo(to);
    return milliseconds < 0 ? milliseconds + millisecondsPerDay : milliseconds;
}

} // namespace

// Without a simulation no signal arrives, so the placeholder distances from the header stay on
// show.
ActivityMetrics::ActivityMetrics(QObject* parent) : ActivityMetrics(RideStartModel(), nullptr, nullptr, placeholderFtp, parent)
{
}

ActivityMetrics::ActivityMetrics(const RideStartModel& startModel, Simulation* simulation,
                                 const VelorinSettings* settings, double ftp, QObject* parent)
    : QObject(parent), m_unitConverter(new UnitConverter(this)), m_simulation(simulation), m_startModel(startModel),
      m_ftp(ftp), m_endDistance(endDistanceOf(startModel)), m_courseClimb(courseClimbOf(startModel)),
      m_rideStartTime(midnight), m_latestRideTime(midnight), m_lapStartTime(midnight), m_rideTime(midnight),
      m_heartRateMeasure(new Measure(Quantity::HeartRate, false, defaultWindowMs, defaultDisplayIntervalMs, this)),
      m_powerMeasure(powerMeasureFor(settings, this)),
      m_cadenceMeasure(new Measure(Quantity::Cadence, false, defaultWindowMs, defaultDisplayIntervalMs, this)),
      m_speedMeasure(new Measure(Quantity::Speed, true, defaultWindowMs, defaultDisplayIntervalMs, this)),
      m_balanceMeasure(new Measure(Quantity::None, false, balanceWindowMs, defaultDisplayIntervalMs, this))
{
    // Assigned directly and without a signal, as nobody can have connected to the object yet.
    m_rideDurationString = m_unitConverter->durationString(midnight, true);
    m_lapDurationString = m_rideDurationString;

    if (m_simulation)
        connectSimulation();

    // Also needed without a simulation, when setDistanceOnTrack has not run; the distance on track
    // is then 0 and the whole end distance remains.
    m_distanceToGo = std::max(m_endDistance - m_distanceOnTrack, 0.0);

    connect(m_powerMeasure, &Measure::currentValueChanged, this, &ActivityMetrics::relativePowerValueChanged);

    // These are the values the queue getters are built from, so a change in one of them changes a
    // queue figure. A getter that gains a new input needs a connection here as well.
    connect(this, &ActivityMetrics::rideTimeChanged, this, &ActivityMetrics::onQueueInputChanged);
    connect(this, &ActivityMetrics::distanceTravelledChanged, this, &ActivityMetrics::onQueueInputChanged);
    connect(this, &ActivityMetrics::distanceToGoChanged, this, &ActivityMetrics::onQueueInputChanged);
    connect(this, &ActivityMetrics::elevationGainChanged, this, &ActivityMetrics::onQueueInputChanged);
    connect(this, &ActivityMetrics::elevationToGoChanged, this, &ActivityMetrics::onQueueInputChanged);
    // The speed measure is absent because queueAverageSpeed is worked out from distance and time
    // and not from its average.
    for (Measure* measure : {m_powerMeasure, m_heartRateMeasure, m_cadenceMeasure, m_balanceMeasure})
        connect(measure, &Measure::averageValueChanged, this, &ActivityMetrics::onQueueInputChanged);
}

void ActivityMetrics::connectSimulation()
{
    Simulation* simulation = m_simulation;
    connect(simulation, &Simulation::rideTimeChanged, this, &ActivityMetrics::setRideTime);
    // Both signals end a lap through the same slot, so the lap numbers run on across them.
    connect(simulation, &Simulation::intervalMarked, this, &ActivityMetrics::onLapMarked);
    connect(simulation, &Simulation::startFinishPassed, this, &ActivityMetrics::onLapMarked);
    // The start of the warm-up clears averages alone; its end also moves the zero marks of time
    // and distance.
    connect(simulation, &Simulation::warmUpStarted, this, &ActivityMetrics::reset);
    connect(simulation, &Simulation::warmUpFinished, this, &ActivityMetrics::onWarmupFinished);
    connect(simulation, &Simulation::rideStarted, this, &ActivityMetrics::reset);
    connect(simulation, &Simulation::currentSlopeChanged, this, &ActivityMetrics::setSlope);

    // Each figure starts from what the rider holds now, so nothing waits for the next change.
    Cyclist& rider = simulation->cyclist();
    // The handlers ask isRunning, so a rider's power, cadence and balance are taken over here only
    // if the clock already runs. Heart rate gets through either way.
    onCyclistPowerChanged(rider.power());
    connect(&rider, &Cyclist::powerChanged, this, &ActivityMetrics::onCyclistPowerChanged);
    onCyclistCadenceChanged(rider.cadence());
    connect(&rider, &Cyclist::cadenceChanged, this, &ActivityMetrics::onCyclistCadenceChanged);
    onCyclistHeartRateChanged(rider.heartRate());
    connect(&rider, &Cyclist::heartRateChanged, this, &ActivityMetrics::onCyclistHeartRateChanged);
    onCyclistSpeedChanged(rider.speed());
    connect(&rider, &Cyclist::speedChanged, this, &ActivityMetrics::onCyclistSpeedChanged);
    onCyclistPedalBalanceChanged(rider.pedalBalance());
    connect(&rider, &Cyclist::pedalBalanceChanged, this, &ActivityMetrics::onCyclistPedalBalanceChanged);
    setDistanceTravelled(rider.distanceTravelled());
    connect(&rider, &Cyclist::distanceTravelledChanged, this, &ActivityMetrics::setDistanceTravelled);
    setDistanceOnTrack(rider.distanceOnTrack());
    connect(&rider, &Cyclist::distanceOnTrackChanged, this, &ActivityMetrics::setDistanceOnTrack);
    // This first altitude becomes the base for the climb and counts as no rise.
    setElevation(rider.altitude());
    connect(&rider, &Cyclist::altitudeChanged, this, &ActivityMetrics::setElevation);
    setGeoPosition(rider.geoPosition());
    connect(&rider, &Cyclist::geoPositionChanged, this, &ActivityMetrics::setGeoPosition);
}

// Keeps readings that arrive while the clock stands out of the power, cadence and balance
// measures.
bool ActivityMetrics::isRunning() const
{
    return m_simulation && m_simulation->isTimeRunning();
}

// Five dials are fixed; cadence and heart rate add one each while their value is not negative, as
// a negative one means no reading. The result is 5 to 7.
int ActivityMetrics::numberOfActiveDials() const
{
    int dials = 5;
    if (m_cadenceMeasure->currentValue() >= 0.0)
        ++dials;
    if (m_heartRateMeasure->currentValue() >= 0.0)
        ++dials;
    return dials;
}

double ActivityMetrics::relativePowerValue() const
{
    // With an FTP of 0, 200 W gives infinity, which min cuts to 2.0. 0 / 0 gives NaN, which min
    // passes on because its comparison is false, so it is caught afterwards.
    const double relative = std::min(m_powerMeasure->currentValue() / m_ftp, maximumRelativePower);
    // 0 W against an FTP of 0 is no effort, not an undefined bar.
    return std::isnan(relative) ? 0.0 : relative;
}

std::int64_t ActivityMetrics::rideMs() const
{
    return std::max<std::int64_t>(midnight.msecsTo(m_rideTime), 0);
}

// Counts down by climb gained and not by position: 120 m gained on a course of 500 m leaves 380 m.
// Gaining more than the course holds leaves 0.
double ActivityMetrics::remainingClimb() const
{
    return std::max(m_courseClimb - m_elevationGain.value(), 0.0);
}

void ActivityMetrics::onCyclistPowerChanged(int powerWatts)
{
    if (isRunning())
        m_powerMeasure->setCurrentValue(powerWatts);
}

void ActivityMetrics::onCyclistCadenceChanged(int rpm)
{
    if (!isRunning())
        return;
    // Has to be read before the new value goes in: a step from a negative reading to 0 or more
    // means that the dial appears and the count goes up.
    const double before = m_cadenceMeasure->currentValue();
    m_cadenceMeasure->setCurrentValue(rpm);
    if (rpm >= 0 && static_cast<int>(before) < 0)
        emit numberOfActiveDialsChanged();
}

void ActivityMetrics::onCyclistHeartRateChanged(int bpm)
{
    // A heart-rate strap is worth showing before the ride starts: the rider checks it works.
    const double before = m_heartRateMeasure->currentValue();
    m_heartRateMeasure->setCurrentValue(bpm);
    if (bpm >= 0 && static_cast<int>(before) < 0)
        emit numberOfActiveDialsChanged();
}

void ActivityMetrics::onCyclistSpeedChanged(double speed)
{
    // A standing clock sets the speed to 0, whereas power and cadence simply keep their last
    // reading.
    m_speedMeasure->setCurrentValue(isRunning() ? speed : 0.0);
}

void ActivityMetrics::onCyclistPedalBalanceChanged(int leftPercent)
{
    if (isRunning())
        m_balanceMeasure->setCurrentValue(leftPercent);
}

// Splits the simulation's total time into ride and lap time. If the warm-up ended at 00:10:00 and
// the lap began at 00:25:00, a total of 00:40:30 gives 00:30:30 for the ride and 00:15:30 for the
// lap.
void ActivityMetrics::setRideTime(QTime rideTime)
{
    // Kept unshifted because onLapMarked uses it as the start of the next lap, which is a reading
    // of the same clock.
    m_latestRideTime = rideTime;

    m_rideTime = timeOfDay(rideMillisecondsBetween(m_rideStartTime, rideTime));
    emit rideTimeChanged(m_rideTime);
    setRideDurationString(m_unitConverter->durationString(m_rideTime, true));

    const QTime lapTime = timeOfDay(rideMillisecondsBetween(m_lapStartTime, rideTime));
    emit lapRunTimeChanged(lapTime);
    setLapDurationString(m_unitConverter->durationString(lapTime, true));
}

void ActivityMetrics::setRideDurationString(const QString& text)
{
    // The clock can move on without changing the text; listeners are left alone then.
    if (text == m_rideDurationString)
        return;
    m_rideDurationString = text;
    emit rideDurationStringChanged();
}

void ActivityMetrics::setLapDurationString(const QString& text)
{
    if (text == m_lapDurationString)
        return;
    m_lapDurationString = text;
    emit lapDurationStringChanged();
}

// Expects the rider's total distance. At 12,000 m, with the ride begun at 2,000 m and the lap at
// 11,000 m, the ride shows 10,000 m and the lap 1,000 m.
void ActivityMetrics::setDistanceTravelled(double distanceTravelled)
{
    m_distanceTravelled = distanceTravelled - m_distanceAtRideStart;
    m_lapDistanceTravelled = distanceTravelled - m_distanceAtLapStart;
    emit distanceTravelledChanged(m_distanceTravelled);
    emit lapDistanceTravelledChanged(m_lapDistanceTravelled);

    // The average speed is distance over time, not a mean of speed readings: 10,000 m in 1,200 s
    // is 8.33 m/s. It uses the time setRideTime stored last and stays 0 until time has passed,
    // which avoids dividing by zero.
    const std::int64_t rideMilliseconds = midnight.msecsTo(m_rideTime);
    m_speedMeasure->setAverageValue(rideMilliseconds > 0 ? m_distanceTravelled / (rideMilliseconds * 0.001) : 0.0);
    const std::int64_t lapMilliseconds = rideMillisecondsBetween(m_lapStartTime, m_latestRideTime);
    m_speedMeasure->setLapAverageValue(lapMilliseconds > 0 ? m_lapDistanceTravelled / (lapMilliseconds * 0.001)
                                                           : 0.0);
}

void ActivityMetrics::setDistanceOnTrack(double distanceOnTrack)
{
    // Assigning a bindable property sends its change signal, so no emit is needed here.
    m_distanceOnTrack = distanceOnTrack;
    // On a lap ride the distance on track starts again every lap, so this counts down to
    // the end of the current lap.
    m_distanceToGo = std::max(m_endDistance - distanceOnTrack, 0.0);
}

void ActivityMetrics::setElevation(double elevation)
{
    // Only rises between successive reports count; the first report sets the start.
    if (m_elevationSeen && elevation > m_elevation.value()) {
        // Altitudes of 100, 104, 102 and 105 m add 4 and 3, a gain of 7 m. The drop adds nothing
        // but lowers the base for the next rise.
        m_elevationGain = m_elevationGain.value() + (elevation - m_elevation.value());
        m_elevationToGo = remainingClimb();
    }
    // The gain is still 0 on the first report, so no assignment would announce it; the signal is
    // sent by hand.
    if (!m_elevationSeen) {
        emit elevationGainChanged();
        m_elevationSeen = true;
        m_elevationToGo = remainingClimb();
    }
    m_elevation = elevation;
}

void ActivityMetrics::setSlope(double slope)
{
    m_slope = slope;
}

void ActivityMetrics::setGeoPosition(const GeoPosition& geoPosition)
{
    m_geoPosition = geoPosition;
}

void ActivityMetrics::setShowElevationGain(bool show)
{
    m_showElevationGain = show;
    emit showElevationGainChanged(show);
}

// Makes this moment zero for ride and lap, so the warm-up drops out of time and distance. The
// order matters: the time marks come before setRideTime, and that before setDistanceTravelled,
// which divides by the ride time.
void ActivityMetrics::onWarmupFinished()
{
    if (!m_simulation)
        return;
    const QTime now = m_simulation->totalRideTime();
    m_rideStartTime = now;
    m_lapStartTime = now;
    setRideTime(now);

    const double travelled = m_simulation->cyclist().distanceTravelled();
    m_distanceAtRideStart = travelled;
    m_distanceAtLapStart = travelled;
    setDistanceTravelled(travelled);

    reset();
}

// Clears only the averages of the measures; times, distances, climb and lap count carry on.
void ActivityMetrics::reset()
{
    for (Measure* measure : {m_heartRateMeasure, m_powerMeasure, m_cadenceMeasure, m_speedMeasure, m_balanceMeasure})
        measure->resetAverages();
    emit metricsReset();
}

void ActivityMetrics::onLapMarked()
{
    if (!m_simulation)
        return;
    ++m_lapCount;
    // Duration, distance and averages of the lap are taken before the marks move and the lap
    // averages are cleared; afterwards they would describe the new, empty lap.
    const QTime lapDuration = timeOfDay(rideMillisecondsBetween(m_lapStartTime, m_latestRideTime));
    m_completedLap = {m_simulation->cyclist().distanceTravelled() - m_distanceAtLapStart,
                      m_powerMeasure->lapAverageValue(), m_cadenceMeasure->lapAverageValue(),
                      m_heartRateMeasure->lapAverageValue()};
    m_distanceAtLapStart = m_simulation->cyclist().distanceTravelled();
    m_lapStartTime = m_latestRideTime;
    for (Measure* measure : {m_heartRateMeasure, m_powerMeasure, m_cadenceMeasure, m_speedMeasure, m_balanceMeasure})
        measure->resetLapAverage();
    // Sent last, so a receiver finds the finished lap in completedLap() and the measures already
    // on the next one.
    emit lapMarked(m_lapCount, lapDuration);
}

void ActivityMetrics::onQueueInputChanged()
{
    if (m_queueActive)
        emit queueFiguresChanged();
}

// Turns the queue figures on, even when all the values are 0. Nothing here turns them off again.
void ActivityMetrics::setQueueFigures(const QueueFigures& figures)
{
    m_queueFigures = figures;
    m_queueActive = true;
    emit queueFiguresChanged();
}

// Covers this segment alone and leaves out what setQueueFigures brought in, so that adding it to
// the earlier segments counts nothing twice.
QueueFigures ActivityMetrics::segmentQueueFigures() const
{
    QueueFigures figures;
    figures.distanceTravelled = std::max(m_distanceTravelled, 0.0);
    figures.elevationGain = std::max(m_elevationGain.value(), 0.0);
    figures.durationMs = rideMs();

    // Ten minutes at 200 W give a sum of 120,000,000 over 600,000 ms, five more at 260 W give
    // 78,000,000 over 300,000 ms; together 198,000,000 / 900,000 = 220 W.
    const auto weighted = [&figures](const Measure* measure, double& sum, std::int64_t& timeMs) {
        const double average = measure->averageValue();
        // Without a positive average both sum and time stay 0, so a segment without that sensor
        // does not dilute the queue's average.
        if (average > 0.0 && figures.durationMs > 0) {
            timeMs = figures.durationMs;
            sum = static_cast<double>(figures.durationMs) * average;
        }
    };
    weighted(m_powerMeasure, figures.powerSum, figures.powerTimeMs);
    weighted(m_heartRateMeasure, figures.heartRateSum, figures.heartRateTimeMs);
    weighted(m_cadenceMeasure, figures.cadenceSum, figures.cadenceTimeMs);
    weighted(m_balanceMeasure, figures.balanceSum, figures.balanceTimeMs);
    return figures;
}

double ActivityMetrics::queueDistanceTravelled() const
{
    return std::max(m_distanceTravelled, 0.0) + m_queueFigures.distanceTravelled;
}

double ActivityMetrics::queueDistanceToGo() const
{
    return std::max(m_distanceToGo.value(), 0.0) + m_queueFigures.distanceToGo;
}

double ActivityMetrics::queueElevationGain() const
{
    return std::max(m_elevationGain.value(), 0.0) + m_queueFigures.elevationGain;
}

double ActivityMetrics::queueElevationToGo() const
{
    return std::max(m_elevationToGo.value(), 0.0) + m_queueFigures.elevationToGo;
}

QString ActivityMetrics::queueRideDurationString() const
{
    return m_unitConverter->durationString(timeOfDay(m_queueFigures.durationMs + rideMs()), true);
}

// Total distance over total time. 10 km in 1,000 s and 10 km in 2,000 s give 6.67 m/s, while the
// mean of the two speeds would be 7.5.
double ActivityMetrics::queueAverageSpeed() const
{
    const std::int64_t totalMs = m_queueFigures.durationMs + rideMs();
    if (totalMs <= 0)
        return 0.0;
    return queueDistanceTravelled() / (static_cast<double>(totalMs) * 0.001);
}

// The sum and the time arrive by value, so adding the live segment leaves the stored queue figures
// untouched and the next read starts from them again.
double ActivityMetrics::queueAverage(const Measure* measure, double sum, std::int64_t timeMs) const
{
    const double average = measure->averageValue();
    const std::int64_t ms = rideMs();
    if (average > 0.0 && ms > 0) {
        timeMs += ms;
        sum += static_cast<double>(ms) * average;
    }
    // With no weighted time from any segment the measure's own average is passed on, including a
    // value that is not positive.
    return timeMs <= 0 ? average : sum / static_cast<double>(timeMs);
}

double ActivityMetrics::queueAveragePower() const
{
    return queueAverage(m_powerMeasure, m_queueFigures.powerSum, m_queueFigures.powerTimeMs);
}

double ActivityMetrics::queueAverageHeartRate() const
{
    return queueAverage(m_heartRateMeasure, m_queueFigures.heartRateSum, m_queueFigures.heartRateTimeMs);
}

double ActivityMetrics::queueAverageCadence() const
{
    return queueAverage(m_cadenceMeasure, m_queueFigures.cadenceSum, m_queueFigures.cadenceTimeMs);
}

double ActivityMetrics::queueAverageBalance() const
{
    return queueAverage(m_balanceMeasure, m_queueFigures.balanceSum, m_queueFigures.balanceTimeMs);
}

} // namespace velorin::model

#include "moc_activitymetrics.cpp"

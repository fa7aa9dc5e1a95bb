/*
 * Holds the state behind the ride screen as Qt properties that follow a simulation. Slots take in
 * raw readings, turn them into figures of the ride and the lap, and announce them, by hand for
 * plain members and through assignment for bindable ones. A queue has one object per segment:
 * segmentQueueFigures gives a segment's own share, the caller combines the shares, and
 * setQueueFigures hands the result to the object of another segment.
 */
#pragma once

#include "model/geoposition.h"
#include "model/measure.h"
#include "model/ridestartmodel.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <QTime>

#include <cstdint>

// These two belong to the global namespace; declared inside velorin::model they would be different
// types.
class UnitConverter;
class VelorinSettings;

namespace velorin::model {

class Simulation;

// The figures of queue segments: what the segments before this one rode and what the
// later ones still hold. Averages travel as time-weighted sums so that segments of
// different lengths combine correctly.
struct QueueFigures {
    double distanceTravelled = 0.0;  // m
    double elevationGain = 0.0;      // m
    std::int64_t durationMs = 0;     // ride time
    double powerSum = 0.0;           // Σ segment ms × segment average
    // Each average has its own time, because a segment without that reading adds to durationMs but
    // not here. Dividing by durationMs would pull the average down.
    std::int64_t powerTimeMs = 0;    // Σ of those segment ms
    double heartRateSum = 0.0;
    std::int64_t heartRateTimeMs = 0;
    double cadenceSum = 0.0;
    std::int64_t cadenceTimeMs = 0;
    double balanceSum = 0.0;
    std::int64_t balanceTimeMs = 0;
    double distanceToGo = 0.0;       // m still to ride in the later segments
    double elevationToGo = 0.0;      // m still to climb in the later segments

    // Compares all fields, the doubles exactly and without tolerance.
    friend bool operator==(const QueueFigures&, const QueueFigures&) = default;
};

// The figures of a lap as they stood when it ended.
struct CompletedLap {
    // onLapMarked fills these fields by position, so their order must not change without changing
    // it there.
    double distance = 0.0; // m
    double averagePower = 0.0;
    double averageCadence = 0.0;
    double averageHeartRate = 0.0;

    friend bool operator==(const CompletedLap&, const CompletedLap&) = default;
};

// The live figures of one ride (or one segment of a queue) for the ride screen. They
// follow the simulation and its rider through signals and never drive the ride.
class ActivityMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(QTime rideTime READ rideTime NOTIFY rideTimeChanged)
    Q_PROPERTY(QString rideDurationString READ rideDurationString NOTIFY rideDurationStringChanged)
    Q_PROPERTY(QString lapDurationString READ lapDurationString NOTIFY lapDurationStringChanged)
    Q_PROPERTY(velorin::model::Measure* heartRateMeasure READ heartRateMeasure CONSTANT)
    Q_PROPERTY(velorin::model::Measure* powerMeasure READ powerMeasure CONSTANT)
    Q_PROPERTY(velorin::model::Measure* cadenceMeasure READ cadenceMeasure CONSTANT)
    Q_PROPERTY(velorin::model::Measure* speedMeasure READ speedMeasure CONSTANT)
    Q_PROPERTY(velorin::model::Measure* balanceMeasure READ balanceMeasure CONSTANT)
    Q_PROPERTY(int numberOfActiveDials READ numberOfActiveDials NOTIFY numberOfActiveDialsChanged)
    Q_PROPERTY(double distanceTravelled READ distanceTravelled NOTIFY distanceTravelledChanged)
    Q_PROPERTY(double distanceOnTrack READ distanceOnTrack NOTIFY distanceOnTrackChanged BINDABLE bindableDistanceOnTrack)
    Q_PROPERTY(double distanceToGo READ distanceToGo NOTIFY distanceToGoChanged BINDABLE bindableDistanceToGo)
    Q_PROPERTY(double elevationToGo READ elevationToGo NOTIFY elevationToGoChanged BINDABLE bindableElevationToGo)
    Q_PROPERTY(double lapDistanceTravelled READ lapDistanceTravelled NOTIFY lapDistanceTravelledChanged)
    Q_PROPERTY(double slope READ slope NOTIFY slopeChanged BINDABLE bindableSlope)
    Q_PROPERTY(double elevation READ elevation NOTIFY elevationChanged BINDABLE bindableElevation)
    Q_PROPERTY(double elevationGain READ elevationGain NOTIFY elevationGainChanged BINDABLE bindableElevationGain)
    Q_PROPERTY(GeoPosition geoPosition READ geoPosition NOTIFY geoPositionChanged BINDABLE bindableGeoPosition)
    Q_PROPERTY(bool showElevationGain READ showElevationGain WRITE setShowElevationGain NOTIFY showElevationGainChanged)
    Q_PROPERTY(double relativePowerValue READ relativePowerValue NOTIFY relativePowerValueChanged)
    Q_PROPERTY(bool queueActive READ queueActive NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueDistanceTravelled READ queueDistanceTravelled NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueDistanceToGo READ queueDistanceToGo NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueElevationGain READ queueElevationGain NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueElevationToGo READ queueElevationToGo NOTIFY queueFiguresChanged)
    Q_PROPERTY(QString queueRideDurationString READ queueRideDurationString NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueAverageSpeed READ queueAverageSpeed NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueAveragePower READ queueAveragePower NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueAverageHeartRate READ queueAverageHeartRate NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueAverageCadence READ queueAverageCadence NOTIFY queueFiguresChanged)
    Q_PROPERTY(double queueAverageBalance READ queueAverageBalance NOTIFY queueFiguresChanged)

public:
    // A placeholder for a page that has no ride bound yet.
    explicit ActivityMetrics(QObject* parent = nullptr);
    // The settings store may be null; the program's store is read then.
    ActivityMetrics(const RideStartModel& startModel, Simulation* simulation, const VelorinSettings* settings,
                    double ftp, QObject* parent = nullptr);

    QTime rideTime() const { return m_rideTime; }
    QString rideDurationString() const { return m_rideDurationString; }
    QString lapDurationString() const { return m_lapDurationString; }
    // The measures are children of this object and stay the same for its lifetime, which is why
    // their properties are CONSTANT. Callers must not delete them.
    Measure* heartRateMeasure() const { return m_heartRateMeasure; }
    Measure* powerMeasure() const { return m_powerMeasure; }
    Measure* cadenceMeasure() const { return m_cadenceMeasure; }
    Measure* speedMeasure() const { return m_speedMeasure; }
    Measure* balanceMeasure() const { return m_balanceMeasure; }
    int numberOfActiveDials() const;
    // Counted from the end of the warm-up, once there has been one, and not the rider's total
    // distance.
    double distanceTravelled() const { return m_distanceTravelled; }
    double lapDistanceTravelled() const { return m_lapDistanceTravelled; }
    double distanceOnTrack() const { return m_distanceOnTrack; }
    double distanceToGo() const { return m_distanceToGo; }
    double elevationToGo() const { return m_elevationToGo; }
    double slope() const { return m_slope; }
    double elevation() const { return m_elevation; }
    double elevationGain() const { return m_elevationGain; }
    GeoPosition geoPosition() const { return m_geoPosition; }
    // Lets a binding follow the value directly. Writing through a bindable would skip the setter
    // and what it derives: the distance to go, for one, would not follow the distance on track.
    QBindable<double> bindableDistanceOnTrack() { return &m_distanceOnTrack; }
    QBindable<double> bindableDistanceToGo() { return &m_distanceToGo; }
    QBindable<double> bindableElevationToGo() { return &m_elevationToGo; }
    QBindable<double> bindableSlope() { return &m_slope; }
    QBindable<double> bindableElevation() { return &m_elevation; }
    QBindable<double> bindableElevationGain() { return &m_elevationGain; }
    QBindable<GeoPosition> bindableGeoPosition() { return &m_geoPosition; }
    bool showElevationGain() const { return m_showElevationGain; }
    double relativePowerValue() const;
    // Laps that have ended, so it is 0 during the first one.
    int lapCount() const { return m_lapCount; }
    // The lap that ended last; its averages are gone from the measures once the next lap begins.
    const CompletedLap& completedLap() const { return m_completedLap; }

    bool queueActive() const { return m_queueActive; }
    // The queue getters store nothing: each read adds this segment's live figures to those of the
    // other segments. Before setQueueFigures is called the stored part is 0, and they describe
    // this segment alone.
    double queueDistanceTravelled() const;
    double queueDistanceToGo() const;
    double queueElevationGain() const;
    double queueElevationToGo() const;
    QString queueRideDurationString() const;
    double queueAverageSpeed() const;
    double queueAveragePower() const;
    double queueAverageHeartRate() const;
    double queueAverageCadence() const;
    double queueAverageBalance() const;

    // The figures of the other segments of the queue this ride belongs to.
    void setQueueFigures(const QueueFigures& figures);
    // This segment's own figures, for the segments after it; distance and climb to go
    // are left to the caller, who knows the later segments.
    QueueFigures segmentQueueFigures() const;

signals:
    // runTime is the time of this ride without the warm-up, not the simulation's clock.
    void rideTimeChanged(QTime runTime);
    void rideDurationStringChanged();
    void lapDurationStringChanged();
    void numberOfActiveDialsChanged();
    void distanceTravelledChanged(double distance);
    void lapDistanceTravelledChanged(double lapDistance);
    // The signals from here to geoPositionChanged belong to the bindable properties, which send
    // them when a value really changes. Only elevationGainChanged is also sent by hand, for the
    // first altitude.
    void distanceOnTrackChanged();
    void distanceToGoChanged();
    void elevationToGoChanged();
    void slopeChanged();
    void elevationChanged();
    void elevationGainChanged();
    void geoPositionChanged();
    void showElevationGainChanged(bool showElevationGain);
    void relativePowerValueChanged();
    // Shared by all queue properties, so one emit makes views read each of them again. It follows
    // setQueueFigures and, from then on, changes in this segment's own figures.
    void queueFiguresChanged();
    // lapNumber belongs to the lap that has just ended and starts at 1.
    void lapMarked(int lapNumber, QTime lapDuration);
    void metricsReset();
    void lapRunTimeChanged(QTime runTime);

public slots:
    // Takes the rider's total distance, warm-up included. Passing distanceTravelled() back in
    // would subtract the start mark twice.
    void setDistanceTravelled(double distanceTravelled);
    void setDistanceOnTrack(double distanceOnTrack);
    void setElevation(double elevation);
    void setSlope(double slope);
    void setGeoPosition(const GeoPosition& geoPosition);
    // Takes the simulation's total time for the same reason, not the value of rideTime().
    void setRideTime(QTime rideTime);
    // A text set from outside lasts until the next setRideTime, which writes its own.
    void setRideDurationString(const QString& text);
    void setLapDurationString(const QString& text);
    void setShowElevationGain(bool show);

    // This slot and onWarmupFinished read the rider's distance from the simulation, so they do
    // nothing without one.
    void onLapMarked();
    void onWarmupFinished();
    void reset();
    void onCyclistPowerChanged(int powerWatts);
    // A negative rpm means no reading and takes the cadence dial out of numberOfActiveDials.
    void onCyclistCadenceChanged(int rpm);
    void onCyclistHeartRateChanged(int bpm);
    void onCyclistSpeedChanged(double speed);
    void onCyclistPedalBalanceChanged(int leftPercent);

private:
    // Called once, by the constructor, and only with a simulation. A second call would double the
    // connections, and each lap mark would count twice.
    void connectSimulation();
    bool isRunning() const;
    std::int64_t rideMs() const;
    double remainingClimb() const;
    double queueAverage(const Measure* measure, double sum, std::int64_t timeMs) const;
    void onQueueInputChanged();

    // While false, onQueueInputChanged stays silent, so a ride outside a queue sends no queue
    // updates with each tick.
    bool m_queueActive = false;
    QueueFigures m_queueFigures;
    UnitConverter* const m_unitConverter;
    // Not owned and may be null. It has to outlive this object's use of it, as the plain pointer
    // does not notice its deletion.
    Simulation* const m_simulation;
    const RideStartModel m_startModel;
    // Fixed for the life of the object; another FTP needs new metrics.
    const double m_ftp;
    int m_lapCount = 0;
    CompletedLap m_completedLap;
    // Readings of the rider's total distance that count as zero. The end of the warm-up sets both
    // this and the lap's mark; a lap mark moves only the latter.
    double m_distanceAtRideStart = 0.0;
    double m_distanceAtLapStart = 0.0;
    // Worked out once from the start model, as is the climb below, since the course cannot change
    // during the ride.
    const double m_endDistance;
    const double m_courseClimb;

    // The macro ties each member to its signal. The numbers begin at 0.0, which the constructor
    // relies on when it works out the distance to go before any report.
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_slope, &ActivityMetrics::slopeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_elevationGain, &ActivityMetrics::elevationGainChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_elevation, &ActivityMetrics::elevationChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_distanceOnTrack, &ActivityMetrics::distanceOnTrackChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_distanceToGo, &ActivityMetrics::distanceToGoChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, double, m_elevationToGo, &ActivityMetrics::elevationToGoChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ActivityMetrics, GeoPosition, m_geoPosition, &ActivityMetrics::geoPositionChanged)

    bool m_showElevationGain = true;
    // Without this flag a ride that starts at 800 m would gain 800 m with its first report, as
    // m_elevation begins at 0.
    bool m_elevationSeen = false;
    QString m_rideDurationString;
    QString m_lapDurationString;
    // This and the next two are readings of the simulation's clock, while m_rideTime is a
    // difference of two such readings. Subtracting one kind from the other gives no meaningful
    // time.
    QTime m_rideStartTime;
    QTime m_latestRideTime;
    QTime m_lapStartTime;
    QTime m_rideTime;
    // Placeholders a page shows before a ride is bound.
    double m_distanceTravelled = 10.0;
    // With a simulation both placeholders are overwritten during construction, by the first
    // setDistanceTravelled.
    double m_lapDistanceTravelled = 5.0;

    // The measures are created before the constructor's body runs; connectSimulation depends on
    // it, as it feeds them at once.
    Measure* const m_heartRateMeasure;
    Measure* const m_powerMeasure;
    Measure* const m_cadenceMeasure;
    Measure* const m_speedMeasure;
    Measure* const m_balanceMeasure;
};

} // namespace velorin::model

// Lets a QVariant hold the struct. The macro has to stand outside the namespace and so takes the
// full name.
Q_DECLARE_METATYPE(velorin::model::QueueFigures)

#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

class ActivityFile;
class RealLifeVideo;

namespace velorin::model {
class Course;
}

// The figures of a stored activity. Watts per kilogram are worked out once, when the
// value is made, so that readers of long activity lists do not divide again.
class ActivitySummaryMetrics {
public:
    ActivitySummaryMetrics() = default;
    ActivitySummaryMetrics(int averagePower, int averageCadence, int averageHeartRate, int maximumPower,
                           int maximumCadence, int maximumHeartRate, double elevationGain, double elevationLoss,
                           double riderWeight);
    ActivitySummaryMetrics(int averagePower, double riderWeight);

    int averagePower() const { return m_averagePower; }          // W
    int averageCadence() const { return m_averageCadence; }      // rpm
    int averageHeartRate() const { return m_averageHeartRate; }  // bpm
    int maximumPower() const { return m_maximumPower; }
    int maximumCadence() const { return m_maximumCadence; }
    int maximumHeartRate() const { return m_maximumHeartRate; }
    double elevationGain() const { return m_elevationGain; }     // m
    double elevationLoss() const { return m_elevationLoss; }     // m
    double riderWeight() const { return m_riderWeight; }         // kg
    // 0 when the weight is unknown (0 or less).
    double averageWattsPerKg() const { return m_averageWattsPerKg; }

private:
    int m_averagePower = 0;
    int m_averageCadence = 0;
    int m_averageHeartRate = 0;
    int m_maximumPower = 0;
    int m_maximumCadence = 0;
    int m_maximumHeartRate = 0;
    double m_elevationGain = 0.0;
    double m_elevationLoss = 0.0;
    double m_riderWeight = 0.0;
    double m_averageWattsPerKg = 0.0;
};

// One stored activity: who rode which route and course, when, how far and how it ended.
// A default summary stands for "no activity": its duration is -1, which no setter can
// produce, so isDurationValid tells a found activity from a lookup that found nothing.
class ActivitySummary {
public:
    // The numbers are what the maker's service receives; the stored text is the name.
    enum CompletionType { NOT_FINISHED = 0, FULL_RIDE = 1, MULTIPLE_TRACK_LAPS = 2, UNKNOWN = 3 };

    ActivitySummary() = default;

    static QString completionTypeToString(CompletionType type);
    // Rows from older releases carry "UNKNOWN"; they read back as unfinished, with a warning.
    static CompletionType completionTypeFromString(const QString& text);

    int id() const { return m_id; }
    ActivitySummary& setId(int id);
    // 0 or less: not uploaded to the maker's service.
    int velorinoxActivityId() const { return m_velorinoxActivityId; }
    ActivitySummary& setVelorinoxActivityId(int id);
    // 0 a local route, 1 a catalogue route.
    int rideKind() const { return m_rideKind; }
    ActivitySummary& setRideKind(int kind);
    // -1 for a rider stored without an account.
    int riderAccountId() const { return m_riderAccountId; }
    ActivitySummary& setRiderAccountId(int id);
    const QString& riderName() const { return m_riderName; }
    ActivitySummary& setRiderName(const QString& name);
    // 0 for a local route.
    int velorinoxRideId() const { return m_velorinoxRideId; }
    ActivitySummary& setVelorinoxRideId(int id);
    const QDateTime& startTime() const { return m_startTime; }
    ActivitySummary& setStartTime(const QDateTime& startTime);
    const QString& rideName() const { return m_rideName; }
    ActivitySummary& setRideName(const QString& name);
    const QString& courseName() const { return m_courseName; }
    ActivitySummary& setCourseName(const QString& name);
    // Metres along the route.
    double startDistance() const { return m_startDistance; }
    ActivitySummary& setStartDistance(double distance);
    double distanceRidden() const { return m_distanceRidden; }
    ActivitySummary& setDistanceRidden(double distance);
    CompletionType completionType() const { return m_completionType; }
    ActivitySummary& setCompletionType(CompletionType type);
    // Whole seconds; a negative value is stored as 0.
    std::int64_t rideDuration() const { return m_rideDuration; }
    ActivitySummary& setRideDuration(std::int64_t seconds);
    // The activity's TCX path; the FIT file lies beside it with ".fit" in place of ".tcx".
    const QString& activityFilePath() const { return m_activityFilePath; }
    ActivitySummary& setActivityFilePath(const QString& path);
    const ActivitySummaryMetrics& metrics() const { return m_metrics; }
    ActivitySummary& setMetrics(const ActivitySummaryMetrics& metrics);
    // A null text when the ride followed no workout.
    const QString& workoutName() const { return m_workoutName; }
    ActivitySummary& setWorkoutName(const QString& name);
    // What the maker's service reported for the uploaded activity; empty otherwise.
    const QJsonObject& stats() const { return m_stats; }

    bool isUploaded() const { return m_velorinoxActivityId > 0; }
    bool hasWorkout() const { return !m_workoutName.isNull(); }
    bool isDurationValid() const { return m_rideDuration >= 0; }
    double endDistance() const { return m_startDistance + m_distanceRidden; }
    // m/s; 0 without a positive duration.
    double averageSpeed() const;
    // Whether this was a ride of that course: same route (a catalogue ride by its id, a
    // local route by its name), started within 5 m of the
    // course's start and rode the course's length to within 5 m.
    bool matchesCourse(const RealLifeVideo& route, const velorin::model::Course& course) const;

    ActivitySummary withId(int id) const;
    ActivitySummary withVelorinoxActivityId(int id) const;
    ActivitySummary withStats(const QJsonObject& stats) const;

    QString toString() const;

    // The account, the figures and the service's statistics are no part of an activity's
    // identity; the distances compare to twelve significant digits.
    friend bool operator==(const ActivitySummary& a, const ActivitySummary& b);
    friend bool operator!=(const ActivitySummary& a, const ActivitySummary& b) { return !(a == b); }

private:
    int m_id = 0;
    int m_velorinoxActivityId = 0;
    int m_rideKind = 0;
    int m_riderAccountId = 0;
    QString m_riderName;
    int m_velorinoxRideId = 0;
    QDateTime m_startTime;
    QString m_rideName;
    QString m_courseName;
    double m_startDistance = 0.0;
    double m_distanceRidden = 0.0;
    CompletionType m_completionType = NOT_FINISHED;
    std::int64_t m_rideDuration = -1;
    QString m_activityFilePath;
    ActivitySummaryMetrics m_metrics;
    QString m_workoutName;
    QJsonObject m_stats;
};

// The summary with duration, distance and figures taken again from the recorded samples,
// keeping the rider weight it had.
ActivitySummary summaryWithActivityFigures(const ActivitySummary& summary, const ActivityFile& activity);

// Lists of summaries travel in queued signals as std::vector<ActivitySummary>, which the
// framework knows as a container of this type without a declaration of its own.
Q_DECLARE_METATYPE(ActivitySummary)

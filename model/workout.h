#pragma once

#include "core/numbertext.h"
#include "model/interval.h"
#include "model/workoutmessage.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>

namespace velorin::model {

// Longest span a workout file may give for one interval or message, in seconds. Far
// beyond any ride, yet small enough that sums and millisecond or tick conversions of a
// whole workout cannot overflow.
inline constexpr std::int64_t maximumWorkoutSeconds = 1'000'000'000;

// The longest a whole workout may last, in seconds: the longest a ride lasts, as the ride
// times are told. A workout of years, which its intervals' spans allow, no page can show.
inline constexpr std::int64_t longestWorkoutSeconds = 48 * 60 * 60;

// The highest figures a workout can have, the longest one ridden at the highest targets
// throughout: its intensity factor (normalized power over FTP) and its TSS (hours times the
// square of the intensity factor, times 100).
inline constexpr double highestIntensityFactor = highestTargetShareOfFtp;
inline constexpr double highestTss =
    double(longestWorkoutSeconds) / 3600.0 * highestIntensityFactor * highestIntensityFactor * 100.0;

// Most intervals one workout document may give, counting repeated ones each time. Far
// beyond any ride, yet a few hundred bytes asking for billions of repeats cannot
// exhaust memory.
inline constexpr qsizetype maximumWorkoutIntervals = 50'000;

// Seconds of a span read from a workout file, cut toward zero; nothing when the value is
// not finite or lies beyond maximumWorkoutSeconds either way.
inline std::optional<std::int64_t> wholeWorkoutSeconds(double seconds)
{
    return util::wholeNumber<std::int64_t>(seconds, -maximumWorkoutSeconds, maximumWorkoutSeconds);
}

// A structured workout, whatever file or service it came from. A workout without
// intervals is empty, and every consumer treats it as no workout at all.
class Workout {
    Q_GADGET

public:
    Workout() = default;
    // Messages given here are the workout's own, offsets counted from its start; when
    // none are given the intervals' messages are placed in workout time instead.
    Workout(QString name, QString description, QString author, const QStringList& tags,
            bool isLibraryWorkout, QList<Interval> intervals, QList<WorkoutMessage> messages);

    // A file's or the service's tags beyond the first ones, and a tag longer than a few words,
    // are left out (the first time logged): the pages show every workout's tags in one menu.
    static constexpr qsizetype mostTags = 20;
    static constexpr qsizetype longestTag = 40;

    // A workout of the service (its JSON formats and downloaded files).
    static Workout libraryWorkout(QString name, QString description, QString author,
                                  const QStringList& tags, QList<Interval> intervals,
                                  QList<WorkoutMessage> messages = {});
    // A workout from one of the rider's own files.
    static Workout ownWorkout(QString name, QString description, QString author,
                              const QStringList& tags, QList<Interval> intervals,
                              QList<WorkoutMessage> messages = {});

    const QString& name() const { return m_name; }
    const QString& description() const { return m_description; }
    const QString& author() const { return m_author; }
    // Unique, in case-sensitive text order.
    const std::set<QString>& tags() const { return m_tags; }
    bool isLibraryWorkout() const { return m_isLibraryWorkout; }
    const QList<Interval>& intervals() const { return m_intervals; }
    const QList<WorkoutMessage>& messages() const { return m_messages; }
    // Seconds; always the sum of the intervals' durations.
    std::int64_t duration() const { return m_duration; }

    bool isEmpty() const { return m_intervals.isEmpty(); }
    bool hasTag(const QString& tag) const { return m_tags.count(tag) > 0; }

    Workout withName(QString name) const;
    Workout asLibraryWorkout() const;

    // Target power in watts at elapsedMs since the start of the workout. A moment on an
    // interval's end belongs to the next interval, a moment past the end to the last
    // one; a slope interval counts as 80 % of FTP, which is what the time estimates and
    // power graphs expect of a rider on a hill.
    double effortAt(std::int64_t elapsedMs, int ftp) const;
    // The same target for a moment offsetMs into the interval at that index, found without
    // walking the intervals before it; 0 for an index the workout does not have.
    double effortInInterval(qsizetype index, std::int64_t offsetMs, int ftp) const;
    // The highest power target of the workout, 0 when it has none.
    double maximumTargetPower(int ftp) const;

    // Whether a reloaded workout counts as changed: texts and the intervals' shape only.
    friend bool operator==(const Workout& a, const Workout& b);

private:
    QString m_name;
    QString m_description;
    QString m_author;
    std::set<QString> m_tags;
    bool m_isLibraryWorkout = false;
    QList<Interval> m_intervals;
    QList<WorkoutMessage> m_messages;
    std::int64_t m_duration = 0;
};

} // namespace velorin::model

Q_DECLARE_METATYPE(velorin::model::Workout)

/*
 * Builds workouts from intervals, messages and tags, and answers what power they ask for at a
 * given moment. The constructor does the preparing once: it bounds the tags, places interval
 * messages in workout time when no others are given, sums the duration and trims overlapping
 * messages. The two factories differ only in the library flag. Power queries by elapsed time first
 * find the interval, then share effortInInterval with callers that already know the index.
 */
#include "model/workout.h"

#include "core/logging.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace velorin::model {

namespace {

QList<WorkoutMessage> messagesInWorkoutTime(const QList<Interval>& intervals)
{
    QList<WorkoutMessage> messages;
    std::int64_t start = 0;
    for (const Interval& interval : intervals) {
        for (const WorkoutMessage& message : interval.messages())
            messages.append({start + message.offset, message.duration, message.text});
        // Moves on by the whole interval, whether it has messages or not: after a 60 s interval, a
        // message at offset 10 of the second one lands at 70.
        start += interval.duration();
    }
    return messages;
}

// One message at a time on the screen: each gives way when the next one is due. A
// message whose successor is due before it (a file with its texts out of order) is
// never shown rather than shown for a negative time.
void cutAtNextMessage(QList<WorkoutMessage>& messages)
{
    // Each message is compared with its direct successor, and the last keeps its duration. With
    // offsets 10 and 30, a first message of 60 s is cut to 20 s; with offsets 30 and 10 the
    // difference is -20, which becomes 0.
    for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
        WorkoutMessage& message = messages[i];
        const std::int64_t untilNext = messages[i + 1].offset - message.offset;
        message.duration = std::max<std::int64_t>(0, std::min(message.duration, untilNext));
    }
}

// Elapsed milliseconds as ticks without overflowing for absurd elapsed times.
util::time::DurationType ticksOfMilliseconds(std::int64_t ms)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / util::time::ticksPerMillisecond;
    return util::time::fromMilliseconds(std::clamp(ms, -limit, limit));
}

// The tags a workout keeps: its first ones of a few words.
std::set<QString> boundTags(const QStringList& tags, const QString& workout)
{
    std::set<QString> kept;
    bool refused = false;
    for (const QString& tag : tags) {
        // A tag already kept does not count as refused when it comes again after the set is full.
        if (tag.size() > Workout::longestTag || (qsizetype(kept.size()) >= Workout::mostTags && !kept.count(tag))) {
            refused = true;
            continue;
        }
        kept.insert(tag);
    }
    static std::atomic<bool> told = false;
    // The exchange lets one caller through for the whole process, even when several threads build
    // workouts at once.
    if (refused && !told.exchange(true)) {
        qCWarning(lcUtil).noquote() << QStringLiteral("Workout \"%1\": tags beyond the first %2, or longer than %3 "
                                                      "characters, left out (said once)")
                                           .arg(workout.left(80))
                                           .arg(Workout::mostTags)
                                           .arg(Workout::longestTag);
    }
    return kept;
}

} // namespace

// Members are initialised in the order they are declared, so m_name is ready for boundTags and
// m_intervals for messagesInWorkoutTime. The moved-from parameters must not be read in their
// place.
Workout::Workout(QString name, QString description, QString author, const QStringList& tags,
                 bool isLibraryWorkout, QList<Interval> intervals, QList<WorkoutMessage> messages)
    : m_name(std::move(name))
    , m_description(std::move(description))
    , m_author(std::move(author))
    , m_tags(boundTags(tags, m_name))
    , m_isLibraryWorkout(isLibraryWorkout)
    , m_intervals(std::move(intervals))
    , m_messages(messages.isEmpty() ? messagesInWorkoutTime(m_intervals) : std::move(messages))
{
    for (const Interval& interval : m_intervals)
        m_duration += interval.duration();
    cutAtNextMessage(m_messages);
}

Workout Workout::libraryWorkout(QString name, QString description, QString author, const QStringList& tags,
                                QList<Interval> intervals, QList<WorkoutMessage> messages)
{
    return Workout(std::move(name), std::move(description), std::move(author), tags, true,
                   std::move(intervals), std::move(messages));
}

Workout Workout::ownWorkout(QString name, QString description, QString author, const QStringList& tags,
                            QList<Interval> intervals, QList<WorkoutMessage> messages)
{
    return Workout(std::move(name), std::move(description), std::move(author), tags, false,
                   std::move(intervals), std::move(messages));
}

Workout Workout::withName(QString name) const
{
    Workout copy = *this;
    copy.m_name = std::move(name);
    return copy;
}

Workout Workout::asLibraryWorkout() const
{
    Workout copy = *this;
    copy.m_isLibraryWorkout = true;
    return copy;
}

double Workout::effortAt(std::int64_t elapsedMs, int ftp) const
{
    if (m_intervals.isEmpty())
        return 0.0;

    std::int64_t start = 0;
    qsizetype index = 0;
    // Stops at the last interval without testing its end, so late moments fall there. With
    // intervals of 60 s and 30 s, 60000 ms is not below 60 * 1000 and gives index 1 at offset 0;
    // 100000 ms gives index 1 at offset 40000.
    for (; index + 1 < m_intervals.size(); ++index) {
        const std::int64_t end = start + m_intervals[index].duration();
        if (elapsedMs < end * 1000)
            break;
        start = end;
    }
    return effortInInterval(index, elapsedMs - start * 1000, ftp);
}

double Workout::effortInInterval(qsizetype index, std::int64_t offsetMs, int ftp) const
{
    if (index < 0 || index >= m_intervals.size())
        return 0.0;
    const Interval& interval = m_intervals[index];
    if (interval.type() == Interval::SLOPE)
        return 0.8 * ftp;
    return interval.effortAt(ticksOfMilliseconds(offsetMs), ftp).value;
}

double Workout::maximumTargetPower(int ftp) const
{
    double maximum = 0.0;
    for (const Interval& interval : m_intervals) {
        if (interval.type() == Interval::SLOPE)
            continue;
        // The duration is capped before the multiplication so that the tick count cannot overflow.
        constexpr std::int64_t longest = std::numeric_limits<std::int64_t>::max() / util::time::ticksPerSecond;
        const auto atEnd = util::time::durationFromTicks(std::min(interval.duration(), longest)
                                                         * util::time::ticksPerSecond);
        // Both ends are compared, so an interval climbing from 150 W to 250 W counts as 250 W, and
        // so does one falling from 250 W to 150 W.
        maximum = std::max({maximum, interval.effortAt({}, ftp).value, interval.effortAt(atEnd, ftp).value});
    }
    return maximum;
}

bool operator==(const Workout& a, const Workout& b)
{
    // Tags, messages and the library flag do not count, so a workout equals its asLibraryWorkout
    // copy.
    return a.m_name == b.m_name && a.m_description == b.m_description && a.m_author == b.m_author
        && a.m_intervals == b.m_intervals;
}

} // namespace velorin::model

#include "moc_workout.cpp"

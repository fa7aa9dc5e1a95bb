/*
 * Turns workouts into what a list or chart shows: checked figures, cleaned tags, duration texts
 * and power graphs. Two paths lead to a graph: one samples watts at an even time step, the other
 * takes the two ends of each timed interval. Both ask the workout for its effort at the given ftp
 * and pass long results through the same column thinning, which keeps peaks and dips. The row
 * texts remember tags and durations already worked out, so one object should serve many rows.
 */
#include "dadozarev/workouts/workoutfacts.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "core/refusedvalues.h"
#include "dadozarev/common/durationtexts.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace velorin::dadozarev {

namespace {

// Of each column of the graph, its first and last point, its lowest and its highest (the
// first of each where several are), in their order; the points ascend in time.
QList<WorkoutPowerPoint> columnExtremes(const QList<WorkoutPowerPoint>& points)
{
    // An empty list also leaves here, so a first and last point exist below.
    if (points.size() <= mostPowerGraphPoints)
        return points;
    const qint64 first = points.constFirst().t;
    const double span = double(points.constLast().t - first);
    // The last point's ratio is exactly 1, which would give a column one past the end, so it is
    // held in the last column. When all points share one time the span is 0 and everything falls
    // in column 0.
    const auto columnOf = [first, span](qint64 t) {
        return span > 0.0 ? std::min(powerGraphColumns - 1, qsizetype(double(t - first) / span * powerGraphColumns))
                          : qsizetype(0);
    };
    QList<WorkoutPowerPoint> kept;
    kept.reserve(mostPowerGraphPoints);
    qsizetype lastKept = -1;
    // Each pass takes one run of points in the same column. The point at begin always matches its
    // own column, so end moves on by at least one and the loop ends.
    for (qsizetype begin = 0; begin < points.size();) {
        const qsizetype column = columnOf(points[begin].t);
        qsizetype end = begin;
        qsizetype lowest = begin;
        qsizetype highest = begin;
        for (; end < points.size() && columnOf(points[end].t) == column; ++end) {
            if (points[end].p < points[lowest].p)
                lowest = end;
            if (points[end].p > points[highest].p)
                highest = end;
        }
        // These four indexes never descend, so a repeat can only equal the one just kept. Powers
        // 5, 9, 2, 9, 4 in one column keep indexes 0, 1, 2 and 4; a flat column keeps just its
        // first and last point.
        for (const qsizetype index : {begin, std::min(lowest, highest), std::max(lowest, highest), end - 1}) {
            if (index != lastKept)
                kept.append(points[index]);
            lastKept = index;
        }
        begin = end;
    }
    return kept;
}

} // namespace

// Gives the number only if it is a JSON number within the figure's range, both bounds included. A
// missing value or text such as "45" is passed over silently, while a number out of range is
// logged as refused.
std::optional<double> libraryFigure(const QJsonValue& value, LibraryFigure figure)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    switch (figure) {
    case LibraryFigure::Tss:
        if (number >= 0.0 && number <= model::highestTss)
            return number;
        util::logRefusedOnce(lcGui(), "workout TSS", QString::number(number));
        return std::nullopt;
    case LibraryFigure::IntensityFactor:
        if (number >= 0.0 && number <= model::highestIntensityFactor)
            return number;
        util::logRefusedOnce(lcGui(), "workout intensity factor", QString::number(number));
        return std::nullopt;
    case LibraryFigure::Seconds:
        if (number >= 0.0 && number <= double(model::longestWorkoutSeconds))
            return number;
        util::logRefusedOnce(lcGui(), "workout duration", QStringLiteral("%1 s").arg(number));
        return std::nullopt;
    }
    return std::nullopt;
}

// Trims and lowercases each tag, keeping the order of first appearance: " Hills" and "hills" give
// one "hills". The optional hash maps raw tags to cleaned ones, and null means no remembering.
QStringList cleanedWorkoutTags(const model::Workout& workout, QHash<QString, QString>* known)
{
    QStringList tags;
    tags.reserve(qsizetype(workout.tags().size()));
    for (const QString& tag : workout.tags()) {
        QString cleaned;
        if (!known) {
            cleaned = tag.trimmed().toLower();
        } else {
            auto found = known->constFind(tag);
            if (found == known->cend())
                found = known->insert(tag, tag.trimmed().toLower());
            cleaned = *found;
        }
        if (!cleaned.isEmpty() && !tags.contains(cleaned))
            tags.append(cleaned);
    }
    return tags;
}

WorkoutRowTexts::WorkoutRowTexts() = default;

// Texts are remembered by rounded minutes, not seconds: 3570 and 3629 seconds both become 60 and
// share an entry. The cache is filled although the method is const, so threads must not share an
// object without a lock.
QString WorkoutRowTexts::durationText(std::int64_t seconds) const
{
    // Halves away from zero, to whole minutes.
    const std::int64_t minutes = std::llround(double(seconds) / 60.0);
    auto known = m_durations.constFind(minutes);
    if (known != m_durations.cend())
        return *known;
    const QString text = minutesText(minutes);
    m_durations.insert(minutes, text);
    return text;
}

QStringList WorkoutRowTexts::tags(const model::Workout& workout) const
{
    return cleanedWorkoutTags(workout, &m_tags);
}

WorkoutPowerGraph<QVariantList> perSecondPowerGraph(const model::Workout& workout, int ftp)
{
    WorkoutPowerGraph<QVariantList> graph;
    const std::int64_t duration = workout.duration();
    if (duration <= 0)
        return graph;
    // Rounds up, so the loop's points plus the closing one never exceed the maximum. Were that
    // 101, 250 seconds would give step 3: 84 points from 0 to 249, and one at 250.
    const std::int64_t step = (duration + maximumPerSecondSamples - 2) / (maximumPerSecondSamples - 1);
    QList<WorkoutPowerPoint> points;
    points.reserve(qsizetype(duration / step + 2));
    // The interval each second falls in, found by going on from the last one's (as
    // Workout::effortAt finds it from the start): a day's seconds of 50,000 intervals take as
    // many steps, not billions.
    const QList<model::Interval>& intervals = workout.intervals();
    qsizetype index = 0;
    std::int64_t start = 0;
    // Index and start only move forward, so calls must come with ascending t. The search stops at
    // the last interval, which therefore also answers for t equal to the duration.
    const auto wattsAtSecond = [&](std::int64_t t) {
        while (index + 1 < intervals.size() && t >= start + intervals[index].duration()) {
            start += intervals[index].duration();
            ++index;
        }
        return util::wholeNumber<int>(workout.effortInInterval(index, (t - start) * 1000, ftp)).value_or(0);
    };
    for (std::int64_t t = 0; t < duration; t += step)
        points.append({t, wattsAtSecond(t)});
    // The loop stops short of the duration, so the end is added once, whatever the step.
    points.append({duration, wattsAtSecond(duration)});
    const QList<WorkoutPowerPoint> kept = columnExtremes(points);
    graph.samples.reserve(kept.size());
    for (const WorkoutPowerPoint& point : kept) {
        graph.samples.append(QVariantMap{{QStringLiteral("t"), point.t}, {QStringLiteral("p"), point.p}});
        graph.maximumPower = std::max(graph.maximumPower, point.p);
    }
    graph.seconds = duration;
    return graph;
}

namespace {

// Draws the graph into its own list of points; a list held nowhere else that has the room
// already is written over in place.
void drawIntervalBounds(WorkoutPowerGraph<QList<WorkoutPowerPoint>>& graph, const model::Workout& workout, int ftp)
{
    const QList<model::Interval>& intervals = workout.intervals();
    // This count must use the same test as the loop below, which writes two points per timed
    // interval through a bare pointer into a list of exactly this size.
    const qsizetype timed = std::count_if(intervals.begin(), intervals.end(),
                                          [](const model::Interval& interval) { return interval.duration() > 0; });
    // A graph of more points than its columns show is drawn whole first, then kept to them.
    const bool many = 2 * timed > mostPowerGraphPoints;
    QList<WorkoutPowerPoint> whole;
    QList<WorkoutPowerPoint>& drawn = many ? whole : graph.samples;
    // A shared list is replaced here, because data() would otherwise first copy old points that
    // are about to be overwritten.
    if (drawn.size() != 2 * timed || !drawn.isDetached())
        drawn = QList<WorkoutPowerPoint>(2 * timed);
    WorkoutPowerPoint* point = drawn.data();
    graph.maximumPower = 0;
    std::int64_t offset = 0;
    for (qsizetype index = 0; index < intervals.size(); ++index) {
        const std::int64_t duration = intervals[index].duration();
        if (duration <= 0)
            continue;
        // Neighbouring intervals both put a point at their common time, so a change of power is
        // drawn upright: 60 and 30 seconds give times 0, 60, 60 and 90.
        const std::int64_t end = offset + duration;
        // Each interval's own targets, found without walking the workout from its start for
        // every point: a workout of thousands of intervals takes as many steps, not millions.
        const int startWatts = util::wholeNumber<int>(workout.effortInInterval(index, 0, ftp)).value_or(0);
        // Asks for the last millisecond inside the interval, 59999 for one of 60 seconds, so a
        // ramp shows its final power.
        const int endWatts
            = util::wholeNumber<int>(workout.effortInInterval(index, duration * 1000 - 1, ftp)).value_or(0);
        *point++ = {offset, startWatts};
        *point++ = {end, endWatts};
        graph.maximumPower = std::max({graph.maximumPower, startWatts, endWatts});
        offset = end;
    }
    graph.seconds = offset;
    if (many)
        graph.samples = columnExtremes(whole);
}

} // namespace

WorkoutPowerGraph<QList<WorkoutPowerPoint>> intervalBoundsPowerGraph(const model::Workout& workout, int ftp)
{
    WorkoutPowerGraph<QList<WorkoutPowerPoint>> graph;
    drawIntervalBounds(graph, workout, ftp);
    return graph;
}

void setRowGraph(WorkoutRow& row, const model::Workout& workout, int ftp)
{
    // Moving the row's list, rather than copying it, leaves it with a single owner, so its memory
    // can be reused.
    WorkoutPowerGraph<QList<WorkoutPowerPoint>> graph{std::move(row.samples)};
    drawIntervalBounds(graph, workout, ftp);
    row.samples = std::move(graph.samples);
    // A workout without timed intervals gets no points but a power and length of 1, so scaling by
    // either never divides by zero.
    row.maxPower = std::max(graph.maximumPower, 1);
    row.graphSeconds = std::max<std::int64_t>(graph.seconds, 1);
}

} // namespace velorin::dadozarev

#include "moc_workoutfacts.cpp"

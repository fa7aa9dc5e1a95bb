/*
 * Turns a workout into the tags and the power points that pages show, by asking the workout for
 * its target at chosen milliseconds. Both graph builders add their points through one helper,
 * which keeps the graph's maximum and length in step with its samples.
 */
#include "dadozarev/workoutfacts.h"

#include "core/numbertext.h"

#include <QVariantMap>

#include <algorithm>

namespace velorin::dadozarev {

namespace {

// A target that cannot be given as an int counts as 0 watts.
int wattsAt(const model::Workout& workout, std::int64_t milliseconds, int ftp)
{
    return util::wholeNumber<int>(workout.effortAt(milliseconds, ftp)).value_or(0);
}

void append(WorkoutPowerGraph& graph, std::int64_t seconds, int watts)
{
    graph.samples.append(QVariantMap{{QStringLiteral("t"), qint64(seconds)}, {QStringLiteral("p"), watts}});
    graph.maximumPower = std::max(graph.maximumPower, watts);
    // Overwritten, not compared, so callers must add points in ascending time.
    graph.seconds = seconds;
}

} // namespace

QStringList cleanedWorkoutTags(const model::Workout& workout)
{
    QStringList tags;
    for (const QString& tag : workout.tags()) {
        const QString cleaned = tag.trimmed().toLower();
        if (!cleaned.isEmpty() && !tags.contains(cleaned))
            tags.append(cleaned);
    }
    return tags;
}

WorkoutPowerGraph perSecondPowerGraph(const model::Workout& workout, int ftp)
{
    WorkoutPowerGraph graph;
    const std::int64_t duration = workout.duration();
    if (duration <= 0)
        return graph;
    // A division rounded up: 86400 s gives a step of 1, 86401 s a step of 2.
    const std::int64_t step = (duration + maximumPerSecondSamples - 2) / (maximumPerSecondSamples - 1);
    graph.samples.reserve(qsizetype(duration / step + 2));
    for (std::int64_t t = 0; t < duration; t += step)
        append(graph, t, wattsAt(workout, t * 1000, ftp));
    // The loop stops short of the duration, so the end is present even when the step does not
    // divide it.
    append(graph, duration, wattsAt(workout, duration * 1000, ftp));
    return graph;
}

WorkoutPowerGraph intervalBoundsPowerGraph(const model::Workout& workout, int ftp)
{
    WorkoutPowerGraph graph;
    graph.samples.reserve(2 * workout.intervals().size());
    std::int64_t offset = 0;
    for (const model::Interval& interval : workout.intervals()) {
        const std::int64_t duration = interval.duration();
        if (duration <= 0)
            continue;
        const std::int64_t end = offset + duration;
        append(graph, offset, wattsAt(workout, offset * 1000, ftp));
        // Read 1 ms early, at 59999 ms for a first interval of 60 s, yet drawn at t = 60. The next
        // interval starts at t = 60 too, which makes a change of target a vertical edge.
        append(graph, end, wattsAt(workout, end * 1000 - 1, ftp));
        offset = end;
    }
    return graph;
}

} // namespace velorin::dadozarev

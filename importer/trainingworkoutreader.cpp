/*
 * Turns a JSON workout into a list of timed intervals plus name, description and tags.
 * readJsonWorkout hands the "steps" array to readJsonWorkoutSteps, which reads the cues of a step
 * first and then builds its intervals by type. A bad step costs only itself: it adds a line to the
 * optional warnings list and the loop goes on. If no interval is left at the end, the other
 * members of the workout are not read at all.
 */
#include "importer/trainingworkoutreader.h"

#include "importer/jsonworkoutfields.h"
#include "importer/workoutbounds.h"

#include <algorithm>

namespace velorin::importer {

namespace {

using model::Interval;
using model::WorkoutMessage;
namespace field = jsonworkout;

// Both ends of the range count: a step of 21600 seconds is accepted, one of 21601 is skipped.
constexpr std::int32_t longestStepSeconds = 6 * 60 * 60;
constexpr std::int32_t mostRepeats = 50;
constexpr std::int64_t defaultCueSeconds = 10;

bool isValidDuration(std::int32_t seconds)
{
    return seconds >= 1 && seconds <= longestStepSeconds;
}

std::int32_t cadenceOf(const QJsonObject& object)
{
    // A negative cadence is raised to 0 rather than making the step fail.
    return std::max(0, field::wholeNumber(object, "cadence"));
}

// A member that is present counts even when it is no number (it then reads as 0), so an
// explicit null is not replaced by the step's "power".
double powerOr(const QJsonObject& step, const char* key, double fallback)
{
    return step.contains(QLatin1String(key)) ? field::number(step, key) : fallback;
}

void warn(QStringList* warnings, const QString& line)
{
    // Callers may pass null for the list, so every warning goes through this check.
    if (warnings)
        warnings->append(line);
}

// Unrolls one "intervals" step into alternating on and off intervals: a repeat of 3 with 30 s on
// and 15 s off appends six intervals, 135 s in all.
void appendIntervalSet(QList<Interval>& intervals, const QJsonObject& step, const QList<WorkoutMessage>& messages,
                       qsizetype position, QStringList* warnings)
{
    const std::int32_t repeat = field::wholeNumber(step, "repeat");
    const QJsonObject on = step.value(QLatin1String("on")).toObject();
    const QJsonObject off = step.value(QLatin1String("off")).toObject();
    const std::int32_t onSeconds = field::wholeNumber(on, "durationSec");
    const std::int32_t offSeconds = field::wholeNumber(off, "durationSec");
    // One bad value drops the whole set, so no half-built set reaches the list. The check must
    // stay ahead of the loop, as it also limits what one step can append to 100 intervals.
    if (repeat < 1 || repeat > mostRepeats || !isValidDuration(onSeconds) || !isValidDuration(offSeconds)) {
        warn(warnings, QStringLiteral("step %1 (intervals): bad repeat or durations -- skipped").arg(position));
        return;
    }
    for (std::int32_t i = 0; i < repeat; ++i) {
        // The cues belong to the step as a whole, so only the first on interval carries them;
        // handing them to each round would show every text again per repeat.
        intervals.append(Interval::steadyPower(onSeconds, field::number(on, "power"), 1, cadenceOf(on),
                                               i == 0 ? messages : QList<WorkoutMessage>{}));
        intervals.append(Interval::steadyPower(offSeconds, field::number(off, "power"), 1, cadenceOf(off)));
    }
}

// Strips the doubled emphasis marks wherever they stand, while single asterisks and underscores
// stay: "**Hard** day_1" becomes "Hard day_1".
QString cleanDescription(QString description)
{
    description.remove(QStringLiteral("**"));
    description.remove(QStringLiteral("__"));
    return description;
}

// The type name leads and the comma-separated tags follow, trimmed, in lower case and without
// repeats: type "Climb" with tags "hills, climb,,Long" gives climb, hills, long.
QStringList tagsOf(const QJsonObject& workout)
{
    QStringList tags;
    const QString typeName = field::text(workout, "typeName").trimmed().toLower();
    if (!typeName.isEmpty())
        tags.append(typeName);
    const QStringList parts = field::text(workout, "tags").split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString tag = part.trimmed().toLower();
        if (!tag.isEmpty() && !tags.contains(tag))
            tags.append(tag);
    }
    return tags;
}

} // namespace

QList<WorkoutMessage> readJsonWorkoutCues(const QJsonObject& step)
{
    QList<WorkoutMessage> messages;
    const QJsonArray cues = step.value(QLatin1String("cues")).toArray();
    for (const QJsonValue& value : cues) {
        const QJsonObject cue = value.toObject();
        const QString text = field::text(cue, "text").trimmed();
        if (text.isEmpty())
            continue;
        // A cue without a positive duration is shown for the default 10 seconds, and a negative
        // start is moved to 0.
        const std::int32_t seconds = field::wholeNumber(cue, "durationSec");
        messages.append({std::max(0, field::wholeNumber(cue, "atSec")), seconds > 0 ? seconds : defaultCueSeconds,
                         text});
    }
    // Sorting comes after the clamping, so a cue written at -5 ties with one at 0 and the two keep
    // their written order.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const WorkoutMessage& a, const WorkoutMessage& b) { return a.offset < b.offset; });
    return messages;
}

QList<Interval> readJsonWorkoutSteps(const QJsonArray& steps, QStringList* warnings)
{
    QList<Interval> intervals;
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const qsizetype position = index + 1;
        const QJsonObject step = steps.at(index).toObject();
        const QString type = field::text(step, "type");
        const QList<WorkoutMessage> messages = readJsonWorkoutCues(step);
        // Interval sets leave before the duration check below, because their lengths sit in "on"
        // and "off" and not in the step itself.
        if (type == QLatin1String("intervals")) {
            appendIntervalSet(intervals, step, messages, position, warnings);
            continue;
        }
        const std::int32_t seconds = field::wholeNumber(step, "durationSec");
        if (!isValidDuration(seconds)) {
            // The position is made a string so that both values go into one arg() call; a "%1"
            // inside the type text is then left as it is and not filled in.
            warn(warnings, QStringLiteral("step %1 (%2): bad duration -- skipped").arg(QString::number(position), type));
            continue;
        }
        const std::int32_t cadence = cadenceOf(step);
        if (type == QLatin1String("steady")) {
            intervals.append(Interval::steadyPower(seconds, field::number(step, "power"), 1, cadence, messages));
        } else if (type == QLatin1String("warmup") || type == QLatin1String("cooldown")
                   || type == QLatin1String("ramp")) {
            // A cool-down runs from its low to its high power like every other ramp: the
            // service writes the powers in riding order.
            const double start = powerOr(step, "powerLow", field::number(step, "power"));
            // With "power" 0.6 and "powerHigh" 0.9 alone the ramp runs from 0.6 to 0.9. Without
            // "powerHigh" the end equals the start and the ramp is flat.
            const double end = powerOr(step, "powerHigh", start);
            intervals.append(Interval::ramp(seconds, start, end, 1, cadence, messages));
        } else if (type == QLatin1String("freeride")) {
            intervals.append(Interval::slopeInterval(seconds, field::number(step, "slope"), cadence, messages));
        } else {
            warn(warnings, QStringLiteral("step %1: unknown type \"%2\" -- skipped").arg(QString::number(position), type));
        }
    }
    return boundedIntervals(std::move(intervals));
}

model::Workout readJsonWorkout(const QJsonObject& workout, QStringList* warnings)
{
    QList<Interval> intervals = readJsonWorkoutSteps(workout.value(QLatin1String("steps")).toArray(), warnings);
    // Tested on the final list, so a workout whose steps were all skipped ends here with its
    // warnings already recorded.
    if (intervals.isEmpty())
        return {};
    QString description = field::text(workout, "description");
    if (description.isEmpty())
        description = field::text(workout, "summary");
    return model::Workout::libraryWorkout(field::text(workout, "name"), cleanDescription(description),
                                          QStringLiteral("Velorinox"), tagsOf(workout), std::move(intervals));
}

} // namespace velorin::importer

/*
 * Converts the service's workout object into a library workout by walking its entries in order and
 * choosing a reader by the entry's type text. A set expands into several intervals, while the
 * other known types give one each. The list built so far decides how much room the next entry has,
 * so the total stays within model::maximumWorkoutIntervals. An entry that is unknown or does not
 * fit is logged and left out, and the walk goes on with the next one.
 */
#include "importer/serviceworkoutreader.h"

#include "core/logging.h"
#include "importer/jsonworkoutfields.h"
#include "importer/workoutbounds.h"

#include <QJsonArray>

namespace velorin::importer {

namespace {

using model::Interval;
using model::WorkoutMessage;
namespace field = jsonworkout;

struct ApiWorkoutHeader {
    QString name;
    QString description;
    QString author;
    QStringList tags;
};

// A message with a negative offset or duration or without text is dropped alone and the others
// stay; a duration of 0 is kept. When "messages" is absent or not an array, toArray() gives an
// empty array and the list is empty.
QList<WorkoutMessage> readApiMessages(const QJsonObject& entry)
{
    QList<WorkoutMessage> messages;
    const QJsonArray array = entry.value(QLatin1String("messages")).toArray();
    for (const QJsonValue& value : array) {
        const QJsonObject message = value.toObject();
        const std::int32_t offset = field::wholeNumber(message, "offset");
        const std::int32_t duration = field::wholeNumber(message, "duration");
        const QString text = field::text(message, "message");
        if (offset >= 0 && duration >= 0 && !text.isEmpty())
            messages.append({offset, duration, text});
    }
    return messages;
}

// The steady power comes from the field that a ramp uses for its start; an end power in the entry
// is not looked at.
Interval readApiSteadyInterval(const QJsonObject& entry)
{
    return Interval::steadyPower(field::wholeNumber(entry, "onDuration"), field::number(entry, "startPowerRelative"),
                                 1, field::wholeNumber(entry, "onCadence"), readApiMessages(entry));
}

Interval readApiRampInterval(const QJsonObject& entry)
{
    return Interval::ramp(field::wholeNumber(entry, "onDuration"), field::number(entry, "startPowerRelative"),
                          field::number(entry, "endPowerRelative"), 1, field::wholeNumber(entry, "onCadence"),
                          readApiMessages(entry));
}

// A free ride is governed by its slope, so power fields in the entry are ignored.
Interval readApiFreeRideInterval(const QJsonObject& entry)
{
    return Interval::slopeInterval(field::wholeNumber(entry, "onDuration"), field::number(entry, "slope"),
                                   field::wholeNumber(entry, "onCadence"), readApiMessages(entry));
}

// room: how many more intervals the workout may take. A set asking for more is
// skipped whole rather than cut, so the rider never gets half a set that looks complete.
QList<Interval> readApiIntervalSet(const QJsonObject& entry, qsizetype room)
{
    // Zero or negative repeats add nothing and, unlike a set that is too large, are not logged.
    const std::int32_t repeats = field::wholeNumber(entry, "nrOfRepeats");
    if (repeats <= 0)
        return {};
    // Each repeat takes two intervals: a room of 10 accepts 5 repeats and refuses 6. The count is
    // widened before doubling, since 1,100,000,000 repeats doubled would overflow 32 bits. The
    // test also comes before reserve(), so a huge count never asks for memory.
    if (qsizetype(repeats) * 2 > room) {
        qCWarning(lcUtil).noquote() << QStringLiteral("Interval set of %1 repeats goes beyond %2 intervals -- skipped")
                                           .arg(repeats)
                                           .arg(model::maximumWorkoutIntervals);
        return {};
    }
    // Built without the entry's messages, because this one interval is copied into every repeat
    // and would carry the texts along each time.
    const Interval on = Interval::steadyPower(field::wholeNumber(entry, "onDuration"),
                                              field::number(entry, "onPowerRelative"), 1,
                                              field::wholeNumber(entry, "onCadence"));
    const Interval off = Interval::steadyPower(field::wholeNumber(entry, "offDuration"),
                                               field::number(entry, "offPowerRelative"), 1,
                                               field::wholeNumber(entry, "offCadence"));
    // Three repeats give on, off, on, off, on, off: the recovery after the last repeat is kept.
    QList<Interval> intervals;
    intervals.reserve(qsizetype(repeats) * 2);
    for (std::int32_t i = 0; i < repeats; ++i) {
        intervals.append(on);
        intervals.append(off);
    }
    // The set's texts belong to its first work interval; their offsets count from the
    // start of the set, so a text may reach into later repeats.
    const QList<WorkoutMessage> messages = readApiMessages(entry);
    // first() needs a non-empty list, which the check for positive repeats has ensured.
    if (!messages.isEmpty())
        intervals.first() = intervals.first().withMessages(messages);
    return intervals;
}

ApiWorkoutHeader readApiWorkoutHeader(const QJsonObject& object)
{
    ApiWorkoutHeader header{field::text(object, "name"), field::text(object, "description"),
                            field::text(object, "author"), {}};
    const QJsonArray tags = object.value(QLatin1String("tags")).toArray();
    for (const QJsonValue& tag : tags) {
        // toString() gives an empty text for a value that is not a string, so without this test a
        // number among the tags would become an empty tag.
        if (tag.isString())
            header.tags.append(tag.toString());
    }
    return header;
}

} // namespace

// An object without a "workout" array still gives a workout with its name, description, author and
// tags, only without entries to read. Type texts must match exactly, letter case included.
model::Workout workoutFromApiJson(const QJsonObject& object)
{
    QList<Interval> intervals;
    const QJsonArray entries = object.value(QLatin1String("workout")).toArray();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString type = field::text(entry, "type");
        // Never negative, as no branch appends more than the room. With room for 1, a set of one
        // repeat is skipped but a steady interval after it still fits.
        const qsizetype room = model::maximumWorkoutIntervals - intervals.size();
        // Sets are handled ahead of the shared room check because they need room for two intervals
        // a repeat and judge that themselves.
        if (type == QLatin1String("INTERVAL")) {
            intervals.append(readApiIntervalSet(entry, room));
            continue;
        }
        const bool known = type == QLatin1String("STEADY_STATE") || type == QLatin1String("FREE_RIDE")
            || type == QLatin1String("RAMP");
        // Tested before the room, so an unknown type is reported as such even when the workout is
        // full.
        if (!known) {
            qCWarning(lcUtil, "Unknown interval type [%s]", qPrintable(type));
            continue;
        }
        if (room < 1) {
            qCWarning(lcUtil).noquote() << QStringLiteral("Interval beyond %1 intervals -- skipped")
                                               .arg(model::maximumWorkoutIntervals);
            continue;
        }
        if (type == QLatin1String("STEADY_STATE"))
            intervals.append(readApiSteadyInterval(entry));
        else if (type == QLatin1String("FREE_RIDE"))
            intervals.append(readApiFreeRideInterval(entry));
        else
            intervals.append(readApiRampInterval(entry));
    }
    ApiWorkoutHeader header = readApiWorkoutHeader(object);
    return model::Workout::libraryWorkout(std::move(header.name), std::move(header.description),
                                          std::move(header.author), header.tags,
                                          boundedIntervals(std::move(intervals)));
}

// A failed QJsonDocument::fromJson() gives a null document, which is no object either and so ends
// as the empty workout.
model::Workout workoutFromJsonDocument(const QJsonDocument& document)
{
    return document.isObject() ? workoutFromApiJson(document.object()) : model::Workout();
}

} // namespace velorin::importer

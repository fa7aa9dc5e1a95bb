#include "importer/zwoworkoutreader.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/workoutbounds.h"
#include "importer/xmlhelpers.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace velorin::importer {

namespace {

using model::Interval;
using model::WorkoutMessage;

// A file may repeat a block any number of times and nest repeats; without a bound a
// few hundred bytes could ask for billions of intervals. Intervals and their messages
// both count, as the workout copies every message into its own list.
constexpr qsizetype maximumEntries = model::maximumWorkoutIntervals;
// Repeats nest by recursion; deeper nesting than this is skipped rather than allowed
// to exhaust the stack.
constexpr int maximumRepeatDepth = 32;
// How long a text event stays on the screen, unless the next one cuts it short.
constexpr std::int64_t textEventSeconds = 10;

bool finished(const QXmlStreamReader& reader)
{
    return reader.atEnd() || reader.hasError();
}

QString textOf(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributeValueCaseInsensitive(attributes, name);
}

// "nan", "inf" and numbers beyond a double read as 0 like any other unreadable number:
// a target power of NaN must never reach a trainer.
double decimalOf(const QString& text)
{
    return util::numberFromText(text).value_or(0.0);
}

double decimalOf(const QXmlStreamAttributes& attributes, const QString& name)
{
    return numberAttributeCaseInsensitive(attributes, name).value_or(0.0);
}

// Whole seconds, cut toward zero; beyond model::maximumWorkoutSeconds either way reads as 0.
std::int64_t secondsOf(const QXmlStreamAttributes& attributes, const QString& name)
{
    const std::optional<double> seconds = numberAttributeCaseInsensitive(attributes, name);
    return seconds ? model::wholeWorkoutSeconds(*seconds).value_or(0) : 0;
}

int integerOf(const QXmlStreamAttributes& attributes, const QString& name)
{
    return util::wholeNumberFromText<int>(textOf(attributes, name)).value_or(0);
}

qsizetype weightOf(const Interval& interval)
{
    return 1 + interval.messages().size();
}

// The intervals of one list (the workout or one repeated block) with their weight
// against maximumEntries.
struct IntervalList {
    QList<Interval> intervals;
    qsizetype weight = 0;
};

class ZwoReader {
public:
    explicit ZwoReader(QXmlStreamReader& reader) : m_reader(reader) {}

    model::Workout readZwoWorkoutFile();

private:
    IntervalList readZwoWorkoutElement(int depth);
    QList<Interval> readZwoIntervalsT();
    QList<WorkoutMessage> readZwoTextEvents();
    QStringList readZwoTags();

    bool append(IntervalList& list, const Interval& interval);
    void appendRepeated(IntervalList& list, const IntervalList& block, int times);
    void warnOnce(const char* what);

    QXmlStreamReader& m_reader;
    bool m_warned = false;
};

Interval readZwoRamp(const QXmlStreamAttributes& attributes)
{
    const QString low = textOf(attributes, "PowerLow");
    const QString high = textOf(attributes, "PowerHigh");
    double start = decimalOf(low);
    double end = decimalOf(high);
    if (low.isEmpty() && high.isEmpty())
        start = end = decimalOf(attributes, "Power");
    return Interval::ramp(secondsOf(attributes, "Duration"), start, end, 1, integerOf(attributes, "Cadence"));
}

Interval readZwoSteadyState(const QXmlStreamAttributes& attributes)
{
    const std::int64_t duration = secondsOf(attributes, "Duration");
    const int cadence = integerOf(attributes, "Cadence");
    const QString low = textOf(attributes, "PowerLow");
    const QString high = textOf(attributes, "PowerHigh");
    if (!low.isEmpty() && !high.isEmpty())
        return Interval::ramp(duration, decimalOf(low), decimalOf(high), 1, cadence);

    const QString power = textOf(attributes, "Power");
    const QString& given = !power.isEmpty() ? power : !low.isEmpty() ? low : high;
    return Interval::steadyPower(duration, decimalOf(given), 1, cadence);
}

Interval readZwoFreeRide(const QXmlStreamAttributes& attributes)
{
    return Interval::slopeInterval(secondsOf(attributes, "Duration"), 0.0, integerOf(attributes, "Cadence"));
}

model::Workout ZwoReader::readZwoWorkoutFile()
{
    QString name;
    QString description;
    QString author;
    QStringList tags;
    QList<Interval> intervals;
    while (!finished(m_reader)) {
        const auto token = m_reader.readNext();
        if (isXmlElementNamed(token, m_reader, "name"))
            name = m_reader.readElementText();
        else if (isXmlElementNamed(token, m_reader, "description"))
            description = m_reader.readElementText();
        else if (isXmlElementNamed(token, m_reader, "author"))
            author = m_reader.readElementText();
        else if (isXmlElementNamed(token, m_reader, "workout"))
            intervals = readZwoWorkoutElement(0).intervals;
        else if (isXmlElementNamed(token, m_reader, "tags"))
            tags = readZwoTags();
    }
    return model::Workout::ownWorkout(name, description, author, tags, boundedIntervals(std::move(intervals)));
}

IntervalList ZwoReader::readZwoWorkoutElement(int depth)
{
    IntervalList list;
    std::optional<Interval> current;
    for (;;) {
        const auto token = m_reader.readNext();
        if (isXmlEndElementNamed(token, m_reader, "Repeat") || finished(m_reader))
            return list;

        if (isXmlElementNamed(token, m_reader, "Repeat")) {
            const int repetitions = integerOf(m_reader.attributes(), "repetitions");
            if (depth >= maximumRepeatDepth) {
                warnOnce("repeats nested too deeply were left out");
                m_reader.skipCurrentElement();
            } else {
                const IntervalList block = readZwoWorkoutElement(depth + 1);
                appendRepeated(list, block, repetitions);
            }
        } else if (isXmlElementNamed(token, m_reader, "Ramp") || isXmlElementNamed(token, m_reader, "Warmup")
                   || isXmlElementNamed(token, m_reader, "Cooldown")) {
            const Interval interval = readZwoRamp(m_reader.attributes());
            current = interval.withMessages(readZwoTextEvents());
        } else if (isXmlElementNamed(token, m_reader, "SteadyState")) {
            const Interval interval = readZwoSteadyState(m_reader.attributes());
            current = interval.withMessages(readZwoTextEvents());
        } else if (isXmlElementNamed(token, m_reader, "FreeRide")) {
            const Interval interval = readZwoFreeRide(m_reader.attributes());
            current = interval.withMessages(readZwoTextEvents());
        } else if (isXmlElementNamed(token, m_reader, "IntervalsT")) {
            for (const Interval& interval : readZwoIntervalsT())
                append(list, interval);
        }

        if (current && current->duration() > 0) {
            append(list, *current);
            current.reset();
        }
    }
}

QList<Interval> ZwoReader::readZwoIntervalsT()
{
    const QXmlStreamAttributes attributes = m_reader.attributes();
    const int repeat = integerOf(attributes, "Repeat");
    // Zero-length halves are kept (the set's shape is the author's), negative ones are not.
    const std::int64_t onDuration = std::max<std::int64_t>(0, secondsOf(attributes, "OnDuration"));
    const std::int64_t offDuration = std::max<std::int64_t>(0, secondsOf(attributes, "OffDuration"));
    const double onPower = decimalOf(attributes, "OnPower");
    const double offPower = decimalOf(attributes, "OffPower");
    const int cadence = integerOf(attributes, "Cadence");
    const int restingCadence = integerOf(attributes, "CadenceResting");
    // Offsets of the set's text events count from the start of the set, which is the
    // start of its first "on" interval.
    const QList<WorkoutMessage> messages = readZwoTextEvents();

    QList<Interval> intervals;
    const int pairs = std::min<qsizetype>(std::max(repeat, 0), maximumEntries / 2 + 1);
    for (int i = 0; i < pairs; ++i) {
        intervals.append(Interval::steadyPower(onDuration, onPower, 1, cadence, i == 0 ? messages : QList<WorkoutMessage>{}));
        intervals.append(Interval::steadyPower(offDuration, offPower, 1, restingCadence));
    }
    return intervals;
}

QList<WorkoutMessage> ZwoReader::readZwoTextEvents()
{
    // The element's own end tag, as written, closes it; nested elements of other names
    // are passed over.
    const QString element = m_reader.name().toString();
    QList<WorkoutMessage> messages;
    while (!finished(m_reader)) {
        const auto token = m_reader.readNext();
        if (isXmlElementNamed(token, m_reader, "textevent")) {
            const QXmlStreamAttributes attributes = m_reader.attributes();
            messages.append({secondsOf(attributes, "timeoffset"), textEventSeconds, textOf(attributes, "message")});
        } else if (token == QXmlStreamReader::EndElement && m_reader.name() == element) {
            break;
        }
    }
    return messages;
}

QStringList ZwoReader::readZwoTags()
{
    const QString element = m_reader.name().toString();
    QStringList tags;
    while (!finished(m_reader)) {
        const auto token = m_reader.readNext();
        if (isXmlElementNamed(token, m_reader, "tag"))
            tags.append(textOf(m_reader.attributes(), "name"));
        else if (token == QXmlStreamReader::EndElement && m_reader.name() == element)
            break;
    }
    return tags;
}

bool ZwoReader::append(IntervalList& list, const Interval& interval)
{
    const qsizetype weight = weightOf(interval);
    if (list.weight + weight > maximumEntries) {
        warnOnce("intervals beyond the limit were left out");
        return false;
    }
    list.intervals.append(interval);
    list.weight += weight;
    return true;
}

void ZwoReader::appendRepeated(IntervalList& list, const IntervalList& block, int times)
{
    if (block.intervals.isEmpty())
        return;
    for (int i = 0; i < times; ++i) {
        if (list.weight + block.weight > maximumEntries) {
            warnOnce("intervals beyond the limit were left out");
            return;
        }
        list.intervals.append(block.intervals);
        list.weight += block.weight;
    }
}

void ZwoReader::warnOnce(const char* what)
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(lcUtil).noquote() << "ZWO workout:" << what;
}

} // namespace

model::Workout readZwoWorkout(QIODevice& device)
{
    QXmlStreamReader reader(&device);
    model::Workout workout;
    while (!finished(reader)) {
        if (isXmlElementNamed(reader.readNext(), reader, "workout_file")) {
            workout = ZwoReader(reader).readZwoWorkoutFile();
            break;
        }
    }
    // What was read before the fault still counts; the log says why the rest is missing.
    if (reader.hasError())
        qCWarning(lcUtil).noquote() << QStringLiteral("ZWO workout unreadable from line %1, column %2: %3")
                                           .arg(reader.lineNumber())
                                           .arg(reader.columnNumber())
                                           .arg(reader.errorString());
    return workout;
}

} // namespace velorin::importer

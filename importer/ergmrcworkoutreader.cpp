/*
 * Turns ERG or MRC text into a workout in three stages: a section's lines are cut out of the
 * stream, parsed into plain structs, and converted to the model's intervals and messages.
 * readErgMrcWorkout runs these stages for the header, the course data and the course texts. The
 * header goes first, because the unit and FTP found there decide how the data values are scaled.
 * Lines that do not parse are skipped without an error, so a damaged file still gives whatever
 * could be read.
 */
#include "importer/ergmrcworkoutreader.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/workoutbounds.h"
#include "model/fuzzycompare.h"
#include "model/workout.h"

#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace velorin::importer {

namespace {

// Counted in characters. QTextStream hands out a longer line in pieces of at most this length, so
// a file without line breaks is not read into one huge string.
constexpr qint64 maximumLineLength = 1024;

// "C:\Workouts\Sweet spot.erg" names the workout "Sweet spot".
QString baseName(const QString& fileName)
{
    // Without a separator both searches give -1, so the cut below starts at 0 and keeps the whole
    // name.
    const qsizetype lastSeparator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const QString file = fileName.mid(lastSeparator + 1);
    // With no dot indexOf gives -1, and left(-1) returns the whole string.
    return file.left(file.indexOf(u'.'));
}

} // namespace

QStringList readErgMrcSection(QTextStream& stream, const QString& name)
{
    const QString begin = u'[' + name + u']';
    const QString end = QStringLiteral("[END ") + name + u']';
    // Each search starts over, so the sections may stand in any order, and a section read to the
    // end of the file does not hide the others.
    stream.seek(0);
    while (!stream.atEnd()) {
        if (stream.readLine(maximumLineLength).trimmed() == begin)
            break;
    }
    // When the begin line was not found the stream is already at its end, so the loop below does
    // not run and the list stays empty.
    QStringList lines;
    while (!stream.atEnd()) {
        const QString line = stream.readLine(maximumLineLength).trimmed();
        if (line == end)
            break;
        lines.append(line);
    }
    return lines;
}

ErgMrcHeader readErgMrcHeader(const QStringList& headerLines)
{
    ErgMrcHeader header;
    if (headerLines.isEmpty())
        return header;

    QHash<QString, QString> keys;
    for (const QString& line : headerLines) {
        const qsizetype equals = line.indexOf(u'=');
        // Exactly one equals sign makes a key line; the unit line and lines with a second sign are
        // passed over.
        if (equals < 0 || line.indexOf(u'=', equals + 1) >= 0)
            continue;
        // A key given twice keeps its last value.
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }

    header.name = baseName(keys.value(QStringLiteral("FILE NAME")));
    header.description = keys.value(QStringLiteral("DESCRIPTION"));
    if (header.name.isEmpty())
        header.name = header.description;

    // Watts are divided by the FTP, so an FTP of 0 or below counts as none given and
    // the points stay absolute watts.
    const std::optional<int> ftp = util::wholeNumberFromText<int>(keys.value(QStringLiteral("FTP")));
    // An FTP that does not count leaves header.ftp at -1 and also steers the choice of unit below.
    const bool ftpValid = ftp && *ftp > 0;
    if (ftpValid)
        header.ftp = *ftp;
    header.units = ergMrcUnits(headerLines, ftpValid);
    return header;
}

// The first line starting with MINUTES decides, in capitals as written. "MINUTES WATTS" gives
// WattsOfFtp with a valid FTP and Watts without one; "MINUTES PERCENT" gives PercentOfFtp, as does
// any such line without WATTS.
ErgMrcUnits ergMrcUnits(const QStringList& headerLines, bool ftpValid)
{
    for (const QString& line : headerLines) {
        if (!line.startsWith(QLatin1String("MINUTES")))
            continue;
        if (line.contains(QLatin1String("WATTS")))
            return ftpValid ? ErgMrcUnits::WattsOfFtp : ErgMrcUnits::Watts;
        return ErgMrcUnits::PercentOfFtp;
    }
    return ErgMrcUnits::None;
}

QList<ErgMrcPoint> readErgMrcData(const QStringList& dataLines)
{
    static const QRegularExpression separators(QStringLiteral("\\s+"));
    QList<ErgMrcPoint> points;
    for (const QString& line : dataLines) {
        const QStringList fields = line.split(separators, Qt::SkipEmptyParts);
        // Fields after the second are ignored.
        if (fields.size() < 2)
            continue;
        const std::optional<double> minutes = util::numberFromText(fields.at(0));
        const std::optional<double> value = util::numberFromText(fields.at(1));
        // Tests whether both numbers were read, not whether they differ from zero, so "0.00 50" is
        // kept. The order of the list matters: the points are later paired by position.
        if (minutes && value)
            points.append({*minutes, *value});
    }
    return points;
}

QList<model::Interval> ergMrcPointsToIntervals(const QList<ErgMrcPoint>& points, ErgMrcUnits units, int ftp,
                                               bool* cut)
{
    if (cut)
        *cut = false;
    QList<model::Interval> intervals;
    if (units == ErgMrcUnits::None)
        return intervals;
    // Guards the division below for callers that pass a unit and an FTP that do not fit together;
    // the values then stay absolute watts.
    if (units == ErgMrcUnits::WattsOfFtp && ftp <= 0)
        units = ErgMrcUnits::Watts;

    // With an FTP of 200, 150 W becomes 0.75 as WattsOfFtp, 75 becomes 0.75 as PercentOfFtp, and
    // 150 stays 150 as Watts.
    const auto scaled = [units, ftp](double value) {
        switch (units) {
        case ErgMrcUnits::WattsOfFtp:
            return value / ftp;
        case ErgMrcUnits::PercentOfFtp:
            return value / 100.0;
        default:
            return value;
        }
    };
    // Tells the interval whether its power is a fraction of FTP (1) or absolute watts (0), so it
    // must agree with the scaling above.
    const int relative = units == ErgMrcUnits::Watts ? 0 : 1;

    intervals.reserve(std::min(points.size() / 2, model::maximumWorkoutIntervals));
    // A last point without a partner makes no interval.
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        // Checked before the pair is looked at, so reaching the limit counts as cut only when
        // another pair follows.
        if (intervals.size() == model::maximumWorkoutIntervals) {
            if (cut)
                *cut = true;
            break;
        }
        const ErgMrcPoint& from = points.at(i);
        const ErgMrcPoint& to = points.at(i + 1);
        // A pair that runs backwards in time cannot be ridden; it is left out rather
        // than allowed to shorten the workout.
        const std::optional<std::int64_t> duration = model::wholeWorkoutSeconds((to.minutes - from.minutes) * 60.0);
        // Points at 5.00 and 7.50 minutes give 150 seconds. A duration of 0 passes; one that has
        // no whole-second value is skipped.
        if (!duration || *duration < 0)
            continue;
        const double start = scaled(from.value);
        const double end = scaled(to.value);
        // Points "0 100" and "10 100" in percent give a steady 600 seconds at 1.0; "0 50" and "10
        // 100" give a ramp from 0.5 to 1.0.
        if (model::fuzzyEqual(start, end))
            intervals.append(model::Interval::steadyPower(*duration, start, relative, 0));
        else
            intervals.append(model::Interval::ramp(*duration, start, end, relative, 0));
    }
    return intervals;
}

QList<ErgMrcTextEntry> readErgMrcText(const QStringList& textLines)
{
    // Tabs alone separate the fields, so the text in the middle may contain spaces.
    static const QRegularExpression tabs(QStringLiteral("\\t+"));
    QList<ErgMrcTextEntry> entries;
    for (const QString& line : textLines) {
        qCDebug(lcUtil) << "Parsing line" << line;
        const QStringList fields = line.split(tabs, Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        const std::optional<double> minutes = util::numberFromText(fields.at(0));
        const std::optional<double> duration = util::numberFromText(fields.at(2));
        if (minutes && duration)
            entries.append({*minutes, fields.at(1), *duration});
    }
    return entries;
}

QList<model::WorkoutMessage> ergMrcTextToMessages(const QList<ErgMrcTextEntry>& entries, bool* cut)
{
    if (cut)
        *cut = false;
    QList<model::WorkoutMessage> messages;
    for (const ErgMrcTextEntry& entry : entries) {
        if (messages.size() == model::maximumWorkoutIntervals) {
            if (cut)
                *cut = true;
            break;
        }
        // The offset is in minutes and the duration already in seconds: 1.5 minutes becomes an
        // offset of 90.
        const std::optional<std::int64_t> offset = model::wholeWorkoutSeconds(entry.minutes * 60.0);
        const std::optional<std::int64_t> duration = model::wholeWorkoutSeconds(entry.durationSeconds);
        // A negative duration is raised to 0, which keeps the message; an entry whose offset or
        // duration has no whole-second value is dropped.
        if (offset && duration)
            messages.append({*offset, std::max<std::int64_t>(0, *duration), entry.text});
    }
    return messages;
}

model::Workout readErgMrcWorkout(QIODevice& device)
{
    QTextStream stream(&device);
    // UTF-8 is the default; a byte order mark found at the start of the text can still switch the
    // stream to UTF-16 or UTF-32.
    stream.setEncoding(QStringConverter::Utf8);
    stream.setAutoDetectUnicode(true);

    const ErgMrcHeader header = readErgMrcHeader(readErgMrcSection(stream, QStringLiteral("COURSE HEADER")));
    // A file of a million lines is no workout anyone rides; what lies beyond the limit is
    // left out, so that it cannot fill the memory or hold every list that shows the workout.
    bool intervalsCut = false;
    QList<model::Interval> intervals =
        ergMrcPointsToIntervals(readErgMrcData(readErgMrcSection(stream, QStringLiteral("COURSE DATA"))),
                                header.units, header.ftp, &intervalsCut);
    bool messagesCut = false;
    QList<model::WorkoutMessage> messages =
        ergMrcTextToMessages(readErgMrcText(readErgMrcSection(stream, QStringLiteral("COURSE TEXT"))), &messagesCut);
    if (intervalsCut || messagesCut)
        qCWarning(lcUtil).noquote() << "ERG/MRC workout: intervals or texts beyond the limit were left out";
    // Each text gives way to the next one due, so texts listed out of order are put in
    // time order first; otherwise an early text listed late would cut every text before
    // it to nothing.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const model::WorkoutMessage& a, const model::WorkoutMessage& b) { return a.offset < b.offset; });

    return model::Workout::ownWorkout(header.name, header.description, QString(), {},
                                      boundedIntervals(std::move(intervals)), std::move(messages));
}

} // namespace velorin::importer

#pragma once

#include "model/workout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QIODevice;
class QTextStream;

// ERG and MRC workout files: text files of points (minutes, target) in watts or in
// percent of FTP, with optional course texts. The content, not the file's extension,
// decides the unit.
namespace velorin::importer {

enum class ErgMrcUnits { None, Watts, WattsOfFtp, PercentOfFtp };

struct ErgMrcHeader {
    QString name;
    QString description;
    std::int32_t ftp = -1; // watts; -1 when the header gives no usable FTP
    ErgMrcUnits units = ErgMrcUnits::None;

    friend bool operator==(const ErgMrcHeader&, const ErgMrcHeader&) = default;
};

struct ErgMrcPoint {
    double minutes = 0.0;
    double value = 0.0;

    friend bool operator==(const ErgMrcPoint&, const ErgMrcPoint&) = default;
};

struct ErgMrcTextEntry {
    double minutes = 0.0;
    QString text;
    double durationSeconds = 0.0;

    friend bool operator==(const ErgMrcTextEntry&, const ErgMrcTextEntry&) = default;
};

// The workout of an open, readable device; moves its read position and leaves it open.
// Never fails: a file without a unit line or without a pair of points gives a workout
// without intervals.
model::Workout readErgMrcWorkout(QIODevice& device);

// The trimmed lines between "[name]" and "[END name]", looked up from the start of the
// stream; to the end of the file when the end line is missing, none when the section is.
QStringList readErgMrcSection(QTextStream& stream, const QString& name);
ErgMrcHeader readErgMrcHeader(const QStringList& headerLines);
ErgMrcUnits ergMrcUnits(const QStringList& headerLines, bool ftpValid);
QList<ErgMrcPoint> readErgMrcData(const QStringList& dataLines);
// Points are taken in pairs, each pair one interval from its first to its second point;
// no more than model::maximumWorkoutIntervals of them, and cut (when given) tells whether
// there were more.
QList<model::Interval> ergMrcPointsToIntervals(const QList<ErgMrcPoint>& points, ErgMrcUnits units, int ftp,
                                               bool* cut = nullptr);
QList<ErgMrcTextEntry> readErgMrcText(const QStringList& textLines);
// No more than model::maximumWorkoutIntervals messages, as for the intervals.
QList<model::WorkoutMessage> ergMrcTextToMessages(const QList<ErgMrcTextEntry>& entries, bool* cut = nullptr);

} // namespace velorin::importer

#pragma once

#include "model/workout.h"

#include <QHash>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>

namespace velorin::dadozarev {

// The workout's tags as the pages show and filter them: trimmed, lower-cased, each once, the
// empty ones left out, in the workout's order. Tags cleaned before can be kept in known, for
// a list of many workouts that share their tags.
QStringList cleanedWorkoutTags(const model::Workout& workout, QHash<QString, QString>* known = nullptr);

// The figures the service's training library gives of one of its workouts.
enum class LibraryFigure { Tss, IntensityFactor, Seconds };

// A figure of the training library's entry for a workout, when it is a JSON number a workout
// can have: a TSS and an intensity factor from 0 up to those of the longest workout ridden at
// its highest targets (model::highestTss, model::highestIntensityFactor), a duration from 0 up
// to model::longestWorkoutSeconds. Nothing otherwise; a number beyond them is logged once, so
// that the pages show the workout's own figures or none, never 1e308 or a span no range holds.
std::optional<double> libraryFigure(const QJsonValue& value, LibraryFigure figure);

// One point of a power graph as a page reads it, by the same names and in the same JSON as a
// point given as a map: "t" seconds from the start and "p" the target in watts. A list of a
// thousand workouts holds tens of thousands of them; as plain values in one list they cost
// no allocation each.
struct WorkoutPowerPoint {
    Q_GADGET
    Q_PROPERTY(qint64 t MEMBER t CONSTANT)
    Q_PROPERTY(int p MEMBER p CONSTANT)

public:
    qint64 t = 0;
    int p = 0;

    friend bool operator==(const WorkoutPowerPoint&, const WorkoutPowerPoint&) = default;
};

// A workout's power graph as the pages draw it: points {"t": seconds from the start, "p": the
// target in watts, cut toward zero}, and the largest "p" (0 without points).
template <typename Points>
struct WorkoutPowerGraph {
    Points samples;
    int maximumPower = 0;
    // The last "t"; 0 without points.
    std::int64_t seconds = 0;
};

// One workout as the workouts pane lists it. A page reads it by the same names, and turns
// it into the same JSON, as a row given as a map of those keys; a library of a thousand
// workouts is listed without a map and its nodes for every field.
struct WorkoutRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString source MEMBER source CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString author MEMBER author CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QString typeName MEMBER typeName CONSTANT)
    Q_PROPERTY(double tss MEMBER tss CONSTANT)
    Q_PROPERTY(QString ifText MEMBER ifText CONSTANT)
    Q_PROPERTY(qint64 durationSec MEMBER durationSec CONSTANT)
    Q_PROPERTY(QString durationText MEMBER durationText CONSTANT)
    Q_PROPERTY(QStringList tags MEMBER tags CONSTANT)
    Q_PROPERTY(QList<velorin::dadozarev::WorkoutPowerPoint> samples MEMBER samples CONSTANT)
    Q_PROPERTY(int maxPower MEMBER maxPower CONSTANT)
    Q_PROPERTY(qint64 graphSeconds MEMBER graphSeconds CONSTANT)

public:
    // What the page hands back to its owner to name the workout: the chooser's "c:" and the
    // number its row keeps in the table, the training page's "w:" and the library's id, or
    // "mine:" and the number the rider's own file keeps while it stays in the folder.
    QString key;
    // "velorinox" for a workout of the maker's training library, "mine" for a file of the rider's.
    QString source;
    QString name;
    QString author;
    QString description;
    QString summary;
    QString typeName;
    double tss = 0.0;
    // The intensity factor with two decimals, empty when the library gives none.
    QString ifText;
    qint64 durationSec = 0;
    QString durationText;
    QStringList tags;
    // The profile thumbnail, two points an interval (of each column its extremes, for a
    // workout of thousands of intervals).
    QList<WorkoutPowerPoint> samples;
    int maxPower = 1;
    qint64 graphSeconds = 1;

    friend bool operator==(const WorkoutRow&, const WorkoutRow&) = default;
};

// The texts of many rows: the duration texts (whole minutes, then hours and minutes) and
// the cleaned tags. A library repeats its durations and tags over and over, so each text
// is made once and shared by every row that shows it.
class WorkoutRowTexts {
public:
    WorkoutRowTexts();
    QString durationText(std::int64_t seconds) const;
    QStringList tags(const model::Workout& workout) const;

private:
    mutable QHash<std::int64_t, QString> m_durations;
    mutable QHash<QString, QString> m_tags;
};

// Most points of a graph taken second by second: a day of them. A workout file may claim
// years, and a point a second of that would not fit in memory.
inline constexpr std::int64_t maximumPerSecondSamples = 86401;

// The columns a graph of many points is drawn in: more than any page's graph has pixels
// across, also at a scale of 2. A column of pixels shows no more of its points than the
// first and the last, the lowest and the highest, so a graph of more points than four a
// column keeps only those of each column, in their order: a workout of 50,000 intervals, or
// a day's seconds, is drawn as fast as an hour's and looks the same.
inline constexpr qsizetype powerGraphColumns = 2048;
inline constexpr qsizetype mostPowerGraphPoints = 4 * powerGraphColumns;

// The target at every second from 0 to the duration, both ends included, as maps. Past a day
// the points are spread evenly instead, the end still the last one; past mostPowerGraphPoints
// each column keeps its extremes.
WorkoutPowerGraph<QVariantList> perSecondPowerGraph(const model::Workout& workout, int ftp);

// Two points per interval, at its start and at the last millisecond inside it, for a list
// of many workouts; intervals without a duration are skipped and take no time. Past
// mostPowerGraphPoints each column keeps its extremes.
WorkoutPowerGraph<QList<WorkoutPowerPoint>> intervalBoundsPowerGraph(const model::Workout& workout, int ftp);

// The row's thumbnail: the graph at the interval bounds, its scale at least 1 W and 1 s. The
// row's points are written over in place when nothing else holds them and they fit.
void setRowGraph(WorkoutRow& row, const model::Workout& workout, int ftp);

} // namespace velorin::dadozarev

Q_DECLARE_METATYPE(velorin::dadozarev::WorkoutPowerPoint)
Q_DECLARE_METATYPE(velorin::dadozarev::WorkoutRow)

/*
 * Turns a workout's intervals into list rows whose summary text is built afresh on each request
 * from the interval and the reference FTP. Nothing is cached, so each setter must tell the views
 * which rows and roles to read again. The longest summary is announced separately, as it depends
 * on both the workout and the FTP.
 */
#include "ride/workoutintervallistmodel.h"

#include "core/logging.h"
#include "core/timeformat.h"

#include <cmath>

namespace velorin::ride {

namespace {

using util::time::ticksPerSecond;

// Watts as the cue sheet writes them: the fraction cut off, never rounded up.
long long wholeWatts(const model::Interval& interval, std::int64_t elapsedSeconds, int ftp)
{
    // A target of 187.9 W becomes 187.
    const double watts = interval.effortAt(util::time::durationFromTicks(elapsedSeconds * ticksPerSecond), ftp).value;
    return static_cast<long long>(std::trunc(watts));
}

} // namespace

WorkoutIntervalListModel::WorkoutIntervalListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int WorkoutIntervalListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : intervalCount();
}

QVariant WorkoutIntervalListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= intervalCount())
        return {};
    switch (role) {
    case SummaryRole:
        return summary(m_workout.intervals().at(index.row()));
    case CurrentIntervalRole:
        return index.row() == m_currentInterval;
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkoutIntervalListModel::roleNames() const
{
    return {{SummaryRole, "summary"}, {CurrentIntervalRole, "currentInterval"}};
}

QString WorkoutIntervalListModel::summary(const model::Interval& interval) const
{
    QString power;
    switch (interval.type()) {
    case model::Interval::STEADY_POWER:
        power = tr("%1 W").arg(wholeWatts(interval, 0, m_referenceFtp));
        break;
    case model::Interval::RAMP:
        // The second value is the effort at the interval's full duration, which is where the ramp
        // ends.
        power = tr("%1 - %2 W")
                    .arg(wholeWatts(interval, 0, m_referenceFtp))
                    .arg(wholeWatts(interval, interval.duration(), m_referenceFtp));
        break;
    case model::Interval::SLOPE:
        power = tr("Free ride");
        break;
    }
    // The blank before the cadence is part of its text, so an interval without cadence adds
    // nothing.
    const QString cadence = interval.hasCadence() ? tr(" %1 RPM").arg(interval.cadence()) : QString();
    const QString duration = util::time::formatDurationTicks(
        util::time::durationFromTicks(interval.duration() * ticksPerSecond));
    // A duration under ten minutes begins with a blank that the column must not show.
    return QStringLiteral("%1 %2%3").arg(duration, power, cadence).trimmed();
}

QString WorkoutIntervalListModel::maximumSummaryString() const
{
    // Length is counted in characters, not in drawn width.
    QString longest;
    for (const model::Interval& interval : m_workout.intervals()) {
        QString text = summary(interval);
        if (text.size() > longest.size())
            longest = std::move(text);
    }
    qCDebug(lcQml, "Max string = %s", qUtf8Printable(longest));
    return longest;
}

void WorkoutIntervalListModel::setWorkout(const model::Workout& workout)
{
    // The old rows go and the new ones come as two separate changes, since a view needs the row
    // count to match each announcement. With five intervals, rows 0 to 4 are removed. An empty
    // workout is skipped on either side, because its last row would be -1. The current row number
    // stays as it was.
    if (intervalCount() > 0) {
        beginRemoveRows({}, 0, intervalCount() - 1);
        m_workout = model::Workout();
        endRemoveRows();
    }
    const int count = int(workout.intervals().size());
    if (count > 0)
        beginInsertRows({}, 0, count - 1);
    m_workout = workout;
    if (count > 0)
        endInsertRows();
    // Sent for an empty workout too, whose longest text is empty.
    emit maxSummaryStringChanged();
}

void WorkoutIntervalListModel::setReferenceFtp(int referenceFtp)
{
    m_referenceFtp = referenceFtp;
    // The mark does not depend on the FTP, so only the summaries are read again.
    if (intervalCount() > 0)
        emit dataChanged(index(0), index(intervalCount() - 1), {SummaryRole});
    emit maxSummaryStringChanged();
}

void WorkoutIntervalListModel::setCurrentInterval(int nr)
{
    // The new number is stored before either signal, so a view reading back at once finds the old
    // row unmarked and the new one marked.
    const int previous = m_currentInterval;
    m_currentInterval = nr;
    markRowChanged(previous, CurrentIntervalRole);
    markRowChanged(nr, CurrentIntervalRole);
}

// The player marks its closing entry, one past the last row, once the workout is over:
// a view must not hear of a row that does not exist.
void WorkoutIntervalListModel::markRowChanged(int row, int role)
{
    if (row < 0 || row >= intervalCount())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {role});
}

} // namespace velorin::ride

#include "moc_workoutintervallistmodel.cpp"

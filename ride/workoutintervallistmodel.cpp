#include "ride/workoutintervallistmodel.h"

namespace velorin::ride {

WorkoutIntervalListModel::WorkoutIntervalListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int WorkoutIntervalListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : intervalCount();
}

QVariant WorkoutIntervalListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= intervalCount())
        return {};
    if (role == CurrentIntervalRole)
        return index.row() == m_currentInterval;
    return {};
}

QHash<int, QByteArray> WorkoutIntervalListModel::roleNames() const
{
    return {{CurrentIntervalRole, "currentInterval"}};
}

void WorkoutIntervalListModel::setWorkout(const model::Workout& workout)
{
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
}

void WorkoutIntervalListModel::setReferenceFtp(int referenceFtp)
{
    m_referenceFtp = referenceFtp;
}

void WorkoutIntervalListModel::setCurrentInterval(int nr)
{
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

/*
 * Holds its own copy of the workouts as rows and answers views from it, while three slots apply
 * additions, removals and changes to single rows. Callers outside know a workout by its id, views
 * by its row, and names made for it by a number drawn from a counter that only rises. New rows go
 * at the end and rows are never reordered, which keeps the numbers ascending and lets them be
 * found by binary search.
 */
#include "importer/workoutitemmodel.h"

#include "core/timeformat.h"

#include <algorithm>

namespace velorin::util {

namespace {

const char* const headers[WorkoutItemModel::ColumnCount] = {"Name", "Author", "Duration", "Tags"};

} // namespace

WorkoutItemModel::WorkoutItemModel(const std::map<QString, model::Workout>& workouts, QObject* parent)
    : QAbstractTableModel(parent)
{
    m_rows.reserve(qsizetype(workouts.size()));
    // The map yields its ids in order, so the first rows are sorted by id; later arrivals follow
    // in order of arrival.
    for (const auto& [id, workout] : workouts)
        m_rows.append({id, workout, m_nextNumber++});
}

WorkoutItemModel::~WorkoutItemModel() = default;

int WorkoutItemModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent must report none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WorkoutItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString WorkoutItemModel::tagsText(const model::Workout& workout)
{
    const QStringList tags(workout.tags().cbegin(), workout.tags().cend());
    return tags.join(QStringLiteral(", "));
}

QString WorkoutItemModel::durationText(const model::Workout& workout)
{
    return time::formatDurationTicks(time::durationFromTicks(workout.duration() * time::ticksPerSecond));
}

QVariant WorkoutItemModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and ends here too. The column is not checked here: an unknown
    // one falls to the default branch below.
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const model::Workout& workout = m_rows.at(index.row()).workout;
    switch (role) {
    case Qt::DisplayRole:
    case SortRole:
        switch (index.column()) {
        case NameColumn:
            return workout.name();
        case AuthorColumn:
            return workout.author();
        case DurationColumn:
            // Durations sort as numbers, since as text 10 would come before 9.
            if (role == SortRole)
                return int(std::int32_t(std::uint32_t(std::uint64_t(workout.duration()))));
            return durationText(workout);
        case TagsColumn:
            return tagsText(workout);
        default:
            return QString();
        }
    case NameRole:
        return workout.name();
    case AuthorRole:
        return workout.author();
    case DurationRole:
        return durationText(workout);
    case TagsRole:
        return tagsText(workout);
    default:
        return {};
    }
}

QVariant WorkoutItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The base class numbers the rows from 1.
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= ColumnCount)
        return QString();
    return QString::fromLatin1(headers[section]);
}

QHash<int, QByteArray> WorkoutItemModel::roleNames() const
{
    return {{SortRole, "sortRole"},
            {NameRole, "nameRole"},
            {AuthorRole, "authorRole"},
            {DurationRole, "durationRole"},
            {TagsRole, "tagsRole"}};
}

model::Workout WorkoutItemModel::workoutAt(const QModelIndex& index) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row()).workout;
}

const model::Workout* WorkoutItemModel::workoutOfRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return &m_rows.at(row).workout;
}

int WorkoutItemModel::numberOfRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return -1;
    return m_rows.at(row).number;
}

int WorkoutItemModel::rowOfNumber(int number) const
{
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), number,
                                        [](const Row& row, int wanted) { return row.number < wanted; });
    // The search stops at the first number not below the wanted one, which may be another row's.
    // With numbers 0, 1, 3 left after a removal, 3 gives row 2, while 2 also lands there and must
    // give -1.
    if (found == m_rows.cend() || found->number != number)
        return -1;
    return int(found - m_rows.cbegin());
}

qsizetype WorkoutItemModel::rowOf(const QString& id) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == id)
            return row;
    }
    return -1;
}

void WorkoutItemModel::onWorkoutAdded(const QString& id, const model::Workout& workout)
{
    // The count before the append is the new row's index. Views must hear of the insertion before
    // the list grows and of its end afterwards.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append({id, workout, m_nextNumber++});
    endInsertRows();
}

void WorkoutItemModel::onWorkoutRemoved(const QString& id)
{
    const qsizetype row = rowOf(id);
    // An unknown id leaves before beginRemoveRows, which must always be paired with its end.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_rows.removeAt(row);
    endRemoveRows();
}

void WorkoutItemModel::onWorkoutChanged(const QString& id, const model::Workout& workout)
{
    const qsizetype row = rowOf(id);
    if (row < 0)
        return;
    m_rows[row].workout = workout;
    // The empty role list tells views that every role may have changed.
    emit dataChanged(index(int(row), 0), index(int(row), columnCount() - 1), {});
}

} // namespace velorin::util

#include "moc_workoutitemmodel.cpp"

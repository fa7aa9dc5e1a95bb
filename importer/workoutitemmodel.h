#pragma once

#include "model/workout.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <map>

namespace velorin::util {

// The workouts of the library as a read-only table (Name, Author, Duration, Tags) for
// the workout chooser, which sorts by "sortRole" and filters on the texts. It starts as
// a snapshot of the library and then follows the library's change signals row by row,
// so the chooser keeps its selection and scroll position while workouts arrive.
class WorkoutItemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, AuthorColumn, DurationColumn, TagsColumn, ColumnCount };
    enum Role { SortRole = Qt::UserRole, NameRole, AuthorRole, DurationRole, TagsRole };

    explicit WorkoutItemModel(const std::map<QString, model::Workout>& workouts, QObject* parent = nullptr);
    ~WorkoutItemModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The workout of the index's row, whatever model the index came from; the empty
    // workout when there is no such row.
    model::Workout workoutAt(const QModelIndex& index) const;
    // The workout of a row as the table holds it, for a pass over all of them; null for no
    // such row. Valid until the table next changes.
    const model::Workout* workoutOfRow(int row) const;
    // The row's own number: given to the workout as it came into the table (the first ones
    // count from 0 in their order) and never to another, so a name made of it stays the
    // workout's while rows before it come and go. -1 for no such row.
    int numberOfRow(int row) const;
    // The row whose workout has that number; -1 when none has it.
    int rowOfNumber(int number) const;

    // The tags in their set's order, joined with ", ".
    static QString tagsText(const model::Workout& workout);
    static QString durationText(const model::Workout& workout);

public slots:
    void onWorkoutAdded(const QString& id, const velorin::model::Workout& workout);
    void onWorkoutRemoved(const QString& id);
    void onWorkoutChanged(const QString& id, const velorin::model::Workout& workout);

private:
    struct Row {
        QString id;
        model::Workout workout;
        int number = 0;
    };

    qsizetype rowOf(const QString& id) const;

    // The rows' numbers rise with the rows: a row is only ever appended or removed.
    QList<Row> m_rows;
    int m_nextNumber = 0;
};

} // namespace velorin::util

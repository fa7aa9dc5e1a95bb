#pragma once

#include "model/workout.h"

#include <QAbstractListModel>

namespace velorin::ride {

// The workout's intervals as the ride view's cue sheet lists them, one row per interval,
// with the row being ridden marked. The workout player fills it and moves the mark along.
class WorkoutIntervalListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { CurrentIntervalRole = Qt::UserRole + 2 };

    explicit WorkoutIntervalListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const model::Workout& workout() const { return m_workout; }
    // The FTP in W against which relative interval powers become watts; -1 until set.
    int referenceFtp() const { return m_referenceFtp; }
    int currentInterval() const { return m_currentInterval; }

public slots:
    void setWorkout(const velorin::model::Workout& workout);
    void setReferenceFtp(int referenceFtp);
    void setCurrentInterval(int nr);

private:
    int intervalCount() const { return int(m_workout.intervals().size()); }
    void markRowChanged(int row, int role);

    model::Workout m_workout;
    int m_referenceFtp = -1;
    int m_currentInterval = 0;
};

} // namespace velorin::ride

#pragma once

#include "model/workout.h"

#include <QAbstractListModel>
#include <QString>

namespace velorin::ride {

// The workout's intervals as the ride view's cue sheet lists them, one row per interval
// with a one-line summary (duration, target, cadence) and the row being ridden marked.
// The workout player fills it, gives it the rider's effective FTP and moves the mark along.
class WorkoutIntervalListModel : public QAbstractListModel {
    Q_OBJECT
    // The cue sheet sizes its column to this text.
    Q_PROPERTY(QString maximumSummaryString READ maximumSummaryString NOTIFY maxSummaryStringChanged)

public:
    enum Role { SummaryRole = Qt::UserRole + 1, CurrentIntervalRole = Qt::UserRole + 2 };

    explicit WorkoutIntervalListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const model::Workout& workout() const { return m_workout; }
    // The FTP in W against which relative interval powers become watts; -1 until set.
    int referenceFtp() const { return m_referenceFtp; }
    int currentInterval() const { return m_currentInterval; }

    // "5:00 200 W 90 RPM", "10:00 150 - 250 W", "1:00:00 Free ride", at the reference FTP.
    QString summary(const model::Interval& interval) const;
    // The longest summary, the first of equally long ones; empty without intervals.
    QString maximumSummaryString() const;

public slots:
    void setWorkout(const velorin::model::Workout& workout);
    void setReferenceFtp(int referenceFtp);
    void setCurrentInterval(int nr);

signals:
    void maxSummaryStringChanged();

private:
    int intervalCount() const { return int(m_workout.intervals().size()); }
    void markRowChanged(int row, int role);

    model::Workout m_workout;
    int m_referenceFtp = -1;
    int m_currentInterval = 0;
};

} // namespace velorin::ride

#pragma once

#include "model/activitysummary.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The recorded rides of the chosen route and course that the rider can race against, on
// the ride start page: rank, rider, date, finish time, power, watts per kilogram and speed,
// the signed-in rider's own rows in bold on a highlight. The rank is a ride's place by
// finish time among every ride added, whatever column the rows are sorted by. A proxy
// sorts by SortValueRole, which gives each column's raw value.
class PreviousActivitiesTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        RankRole = Qt::UserRole + 1,
        RiderRole,
        DateRole,
        FinishTimeRole,
        PowerRole,
        WattPerKgRole,
        SpeedRole,
        IsOwnRiderRole,
        SortValueRole,
    };

    // Rows of a rider of exactly this name are the rider's own.
    explicit PreviousActivitiesTableModel(const QString& ownRiderName, QObject* parent = nullptr);

    // Another rider signed in: their rows are the own ones from now on.
    void setOwnRiderName(const QString& name);

    // The rows in their display order.
    std::vector<ActivitySummary> activities() const { return m_rows; }
    // The row of the ride (one ride as addActivities tells it), or -1 when it is not shown.
    int rowOf(const ActivitySummary& activity) const;
    // The column the start page sorts by after every load.
    static int finishTimeColumn();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void reset();
    // Adds the rides to those already shown; one that is already there (same rider, same
    // day, same duration) is replaced, not shown twice. The rows then stand by finish time.
    void addActivities(const std::vector<ActivitySummary>& activities);

private:
    int rankOf(const ActivitySummary& activity) const;
    bool isOwn(const ActivitySummary& activity) const;
    QVariant displayValue(const ActivitySummary& activity, int column) const;

    // Every ride added since the last reset, fastest first.
    std::vector<ActivitySummary> m_ranking;
    std::vector<ActivitySummary> m_rows;
    QString m_ownRiderName;
};

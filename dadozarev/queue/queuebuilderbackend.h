#pragma once

#include "ride/ridequeueentry.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

namespace velorin::util {
class RideEtaEstimator;
}

namespace velorin::dadozarev {

// Where a queued ride stands among the rides that join it end to end on the ground.
struct QueueRunInfo {
    // This ride continues the one before it.
    bool joinsPrevious = false;
    // The next ride continues this one.
    bool joinsNext = false;
    // 0 or 1, alternating from one run of joined rides to the next; -1 outside every run.
    int runParity = -1;

    friend bool operator==(const QueueRunInfo&, const QueueRunInfo&) = default;
};

// The ride queue the rider assembles on the catalogue page before riding several routes
// back to back: one row per queued ride, in riding order, with the figures of each ride,
// the runs of rides that join end to end, and the queue's totals. Starting the queue is the
// main window's: it reads the entries when startQueueRequested arrives and empties the
// queue once it has been ridden.
class QueueBuilderBackend : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY countChanged)
    Q_PROPERTY(QString totalDistanceText READ totalDistanceText NOTIFY countChanged)
    Q_PROPERTY(QString totalElevationText READ totalElevationText NOTIFY countChanged)
    Q_PROPERTY(QString totalTimeText READ totalTimeText NOTIFY countChanged)

public:
    enum Roles {
        DisplayNameRole = Qt::UserRole + 1,
        DistanceTextRole,
        ElevationTextRole,
        CountryRole,
        ImageUrlRole,
        JoinsPreviousRole,
        JoinsNextRole,
        RunParityRole,
    };

    // Rides whose ends lie at most this far apart on the ground are ridden as one route.
    static constexpr double joinGapMetres = 50.0;
    // What the time total reads while any ride's estimate is still missing.
    static constexpr char16_t unknownTimeText[] = u"\u2014";

    // The estimator is not owned and outlives the backend; it may be null (no ride times).
    explicit QueueBuilderBackend(util::RideEtaEstimator* estimator, QObject* parent = nullptr);
    ~QueueBuilderBackend() override;

    int count() const { return int(m_entries.size()); }
    bool empty() const { return m_entries.isEmpty(); }
    bool canStart() const { return m_entries.size() >= 2; }
    QString totalDistanceText() const;
    QString totalElevationText() const;
    QString totalTimeText() const;

    const QList<RideQueueEntry>& entries() const { return m_entries; }
    // Where the row stands among joined rides; {false, false, -1} for a row outside the queue.
    QueueRunInfo runInfo(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A whole number of seconds as "1 h 5 min", "2 h" or "45 min", rounded to the nearest minute.
    static QString formatRideTime(int seconds);
    // The key under which a ride's estimated time is kept: equal routes and courses share one.
    static QString estimateKey(const RideQueueEntry& entry);

    Q_INVOKABLE void addRide(const RealLifeVideo& rlv, int courseNr);
    Q_INVOKABLE void addRide(const RealLifeVideo& rlv);
    Q_INVOKABLE void removeAt(int index);
    Q_INVOKABLE void moveSegment(int from, int to);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void startQueue();

    // The rider's times are made anew (the estimator emptied for new rider settings, another
    // rider signed in): every ride is asked for again, and an answer still on its way is dropped.
    void onEstimatesCleared();

signals:
    void countChanged();
    void rideAdded(const QString& name);
    // A ride the queue cannot take, with a sentence for the rider that names it; the queue
    // pane shows it as a notice.
    void addRejected(const QString& reason);
    void startQueueRequested();

private:
    void updateRuns();
    void requestEstimate(const RideQueueEntry& entry);

    QList<RideQueueEntry> m_entries;
    QVector<QueueRunInfo> m_runs;
    QHash<QString, int> m_rideTimes;
    // Counts the estimator's clearings: an answer asked for before the last one is stale.
    int m_estimateGeneration = 0;
    util::RideEtaEstimator* m_estimator;
};

} // namespace velorin::dadozarev

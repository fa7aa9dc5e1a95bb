#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the ride queue pane and the queue summary page read of their backends, for page tests
// and screenshot scenes: every member a page reads is writable, and every call it makes is
// recorded as "name(argument, ...)". Page tests get them as the named fakes
// "queueBuilderBackend" and "qsum"; scenes make them as FakeQueueBuilder and FakeQueueSummary
// of the module "velorinox.test".
namespace velorin::test {

// The queue pane's backend and list model. Its rows are given as maps with the real
// backend's role names; a model tester watches it, so a fault it finds is a warning.
class FakeQueueBuilder : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)
    // Follows the rows as the real one does (two or more) until a test writes it.
    Q_PROPERTY(bool canStart MEMBER m_canStart NOTIFY countChanged)
    Q_PROPERTY(QString totalDistanceText MEMBER m_totalDistanceText NOTIFY countChanged)
    Q_PROPERTY(QString totalElevationText MEMBER m_totalElevationText NOTIFY countChanged)
    Q_PROPERTY(QString totalTimeText MEMBER m_totalTimeText NOTIFY countChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)

public:
    explicit FakeQueueBuilder(QObject* parent = nullptr);
    ~FakeQueueBuilder() override;

    int count() const { return int(m_rows.size()); }
    bool empty() const { return m_rows.isEmpty(); }
    QStringList calls() const { return m_calls; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The queue as the backend would hold it after a change: one reset, then countChanged.
    Q_INVOKABLE void setRows(const QVariantList& rows);
    // The backend declined a ride.
    Q_INVOKABLE void reject(const QString& reason) { emit addRejected(reason); }
    Q_INVOKABLE void clearCalls();

    Q_INVOKABLE void addRide(const QVariant& rlv, int courseNr);
    Q_INVOKABLE void removeAt(int index);
    Q_INVOKABLE void moveSegment(int from, int to);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void startQueue();

signals:
    void countChanged();
    void rideAdded(const QString& name);
    void addRejected(const QString& reason);
    void startQueueRequested();
    void called();

private:
    void record(const QString& call);

    QVariantList m_rows;
    bool m_canStart = false;
    QString m_totalDistanceText;
    QString m_totalElevationText;
    QString m_totalTimeText;
    QStringList m_calls;
};

// The summary page's "qsum". Its rows are maps of "rideId", "name", "favorite" and
// "rating"; the calls change nothing, so a page that draws its own state shows it.
class FakeQueueSummary : public QObject {
    Q_OBJECT
    Q_PROPERTY(int segments MEMBER m_segments NOTIFY changed)
    Q_PROPERTY(int unsavedSegments MEMBER m_unsavedSegments NOTIFY changed)
    Q_PROPERTY(QString distanceText MEMBER m_distanceText NOTIFY changed)
    Q_PROPERTY(QString elevationText MEMBER m_elevationText NOTIFY changed)
    Q_PROPERTY(QString durationText MEMBER m_durationText NOTIFY changed)
    Q_PROPERTY(QString caloriesText MEMBER m_caloriesText NOTIFY changed)
    Q_PROPERTY(QString avgPowerText MEMBER m_avgPowerText NOTIFY changed)
    Q_PROPERTY(bool hasPower MEMBER m_hasPower NOTIFY changed)
    Q_PROPERTY(QVariantList rides MEMBER m_rides NOTIFY ridesChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)

public:
    using QObject::QObject;

    QStringList calls() const { return m_calls; }

    Q_INVOKABLE void setRating(int index, int rating) { record(QStringLiteral("setRating(%1, %2)").arg(index).arg(rating)); }
    Q_INVOKABLE void toggleFavorite(int index) { record(QStringLiteral("toggleFavorite(%1)").arg(index)); }
    Q_INVOKABLE void requestClose()
    {
        record(QStringLiteral("requestClose()"));
        emit shouldClose();
    }

signals:
    void changed();
    void ridesChanged();
    void shouldClose();
    void called();

private:
    void record(const QString& call)
    {
        m_calls.append(call);
        emit called();
    }

    int m_segments = 0;
    int m_unsavedSegments = 0;
    QString m_distanceText;
    QString m_elevationText;
    QString m_durationText;
    QString m_caloriesText;
    QString m_avgPowerText;
    bool m_hasPower = false;
    QVariantList m_rides;
    QStringList m_calls;
};

} // namespace velorin::test

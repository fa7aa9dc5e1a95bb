#pragma once

#include "ride/ridequeueentry.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace velorin::ride {

// Rides queued to be ridden one after another. The main window rides the current entry as
// an ordinary ride and steps the queue after each ride's teardown; the position only moves
// forward, from the first entry through each one to complete.
class RideQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int humanCurrentPosition READ humanCurrentPosition NOTIFY currentIndexChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY currentIndexChanged)
    Q_PROPERTY(bool complete READ isComplete NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentRideName READ currentRideName NOTIFY currentIndexChanged)
    Q_PROPERTY(QString nextRideName READ nextRideName NOTIFY currentIndexChanged)
    Q_PROPERTY(double totalDistanceMeters READ totalDistanceMeters CONSTANT)
    Q_PROPERTY(double totalElevationMeters READ totalElevationMeters CONSTANT)

public:
    explicit RideQueue(std::vector<RideQueueEntry> entries, QObject* parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    int count() const { return int(m_entries.size()); }
    // Counted from 1 for the rider; the last entry's number once the queue is complete and
    // 0 for an empty queue.
    int humanCurrentPosition() const;
    bool hasNext() const { return m_currentIndex + 1 < count(); }
    bool isComplete() const { return m_currentIndex >= count(); }
    QString currentRideName() const { return currentEntry().displayName(); }
    QString nextRideName() const;
    // Fixed when the queue is made.
    double totalDistanceMeters() const { return m_totalDistanceMeters; }
    double totalElevationMeters() const { return m_totalElevationMeters; }

    // An empty entry once the queue is complete.
    RideQueueEntry currentEntry() const;
    std::optional<RideQueueEntry> nextEntry() const;
    // What is left after the current ride: shown between rides.
    double remainingDistanceMeters() const;
    double remainingElevationMeters() const;

    // The rider agreed that rides which join end to end be merged for the uploads. The queue
    // only keeps the answer for the main window.
    bool mergeConsented() const { return m_mergeConsented; }
    void setMergeConsented(bool consented) { m_mergeConsented = consented; }

public slots:
    void advance();
    // Skipping the next ride is one more step after the ride's own.
    void skip();
    void end();

signals:
    void currentIndexChanged();
    void segmentBoundaryReached(int upcomingIndex);
    void queueCompleted();

private:
    std::vector<RideQueueEntry> m_entries;
    int m_currentIndex = 0;
    bool m_mergeConsented = false;
    double m_totalDistanceMeters = 0.0;
    double m_totalElevationMeters = 0.0;
};

} // namespace velorin::ride

/*
 * Steps an index through a fixed list of queued rides and works out the queue's position, names
 * and remaining figures from it. An index equal to the entry count means complete, so an empty
 * queue is complete from the start. Advancing, skipping and ending all change the index before
 * they emit, so listeners already read the new position.
 */
#include "ride/ridequeue.h"

#include <functional>

namespace velorin::ride {

namespace {

double courseLength(const RideQueueEntry& entry)
{
    return entry.course.endDistance() - entry.course.startDistance();
}

// The sum of one measure over the entries from the first given one to the end.
template <typename Measure>
double sumFrom(const std::vector<RideQueueEntry>& entries, int first, Measure measure)
{
    double sum = 0.0;
    // A first index at or past the end adds nothing, so the remaining figures are zero on the last
    // entry and after completion.
    for (int i = first; i < int(entries.size()); ++i)
        sum += std::invoke(measure, entries[std::size_t(i)]);
    return sum;
}

} // namespace

// The totals read m_entries, not the moved-from parameter, which relies on the header declaring
// m_entries before them.
RideQueue::RideQueue(std::vector<RideQueueEntry> entries, QObject* parent)
    : QObject(parent), m_entries(std::move(entries)), m_totalDistanceMeters(sumFrom(m_entries, 0, courseLength)),
      m_totalElevationMeters(sumFrom(m_entries, 0, &RideQueueEntry::elevationGain))
{
}

int RideQueue::humanCurrentPosition() const
{
    if (m_entries.empty())
        return 0;
    return isComplete() ? count() : m_currentIndex + 1;
}

QString RideQueue::nextRideName() const
{
    const auto next = nextEntry();
    return next ? next->displayName() : QString();
}

RideQueueEntry RideQueue::currentEntry() const
{
    if (m_currentIndex < 0 || m_currentIndex >= count())
        return RideQueueEntry();
    return m_entries[std::size_t(m_currentIndex)];
}

std::optional<RideQueueEntry> RideQueue::nextEntry() const
{
    if (!hasNext())
        return std::nullopt;
    return m_entries[std::size_t(m_currentIndex + 1)];
}

double RideQueue::remainingDistanceMeters() const
{
    return sumFrom(m_entries, m_currentIndex + 1, courseLength);
}

double RideQueue::remainingElevationMeters() const
{
    return sumFrom(m_entries, m_currentIndex + 1, &RideQueueEntry::elevationGain);
}

void RideQueue::advance()
{
    if (isComplete())
        return;
    // With three entries the index goes 0, 1, 2; the third call finds no next entry and sets it to
    // 3, which is complete.
    if (hasNext()) {
        ++m_currentIndex;
        emit currentIndexChanged();
        emit segmentBoundaryReached(m_currentIndex);
        return;
    }
    m_currentIndex = count();
    emit currentIndexChanged();
    emit queueCompleted();
}

void RideQueue::skip()
{
    advance();
}

void RideQueue::end()
{
    // Keeps queueCompleted from being emitted again for a finished queue.
    if (isComplete())
        return;
    m_currentIndex = count();
    emit currentIndexChanged();
    emit queueCompleted();
}

} // namespace velorin::ride

#include "moc_ridequeue.cpp"

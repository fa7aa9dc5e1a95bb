#include "ride/ridequeue.h"

namespace velorin::ride {

namespace {

double courseLength(const RideQueueEntry& entry)
{
    return entry.course.endDistance() - entry.course.startDistance();
}

} // namespace

RideQueue::RideQueue(std::vector<RideQueueEntry> entries, QObject* parent)
    : QObject(parent), m_entries(std::move(entries))
{
    for (const auto& entry : m_entries) {
        m_totalDistanceMeters += courseLength(entry);
        m_totalElevationMeters += entry.elevationGain();
    }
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
    double remaining = 0.0;
    for (int i = m_currentIndex + 1; i < count(); ++i)
        remaining += courseLength(m_entries[std::size_t(i)]);
    return remaining;
}

double RideQueue::remainingElevationMeters() const
{
    double remaining = 0.0;
    for (int i = m_currentIndex + 1; i < count(); ++i)
        remaining += m_entries[std::size_t(i)].elevationGain();
    return remaining;
}

void RideQueue::advance()
{
    if (isComplete())
        return;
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
    if (isComplete())
        return;
    m_currentIndex = count();
    emit currentIndexChanged();
    emit queueCompleted();
}

} // namespace velorin::ride

#include "moc_ridequeue.cpp"

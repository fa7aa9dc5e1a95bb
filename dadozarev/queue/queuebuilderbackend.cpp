/*
 * Keeps the queued rides as the rows of a list model and derives the runs of joined rides, the
 * totals and the ride times from them. Each change of the rows goes through a begin/end pair of
 * the model, then updateRuns(), and, where their number changes, countChanged, which also
 * announces new totals. Times arrive later: requestEstimate() asks for one, the answer is stored
 * in m_rideTimes under estimateKey(), and totalTimeText() adds them up from there.
 */
#include "dadozarev/queue/queuebuilderbackend.h"

#include "core/errorreporting.h"
#include "dadozarev/common/durationtexts.h"
#include "importer/rideetaestimator.h"
#include "model/quantityprinter.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace velorin::dadozarev {

namespace {

QString distanceText(double metres)
{
    return QStringLiteral("%1 %2").arg(QuantityPrinter::distanceValueString(metres, QuantityPrinter::LargeUnit, 5),
                                       QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit));
}

QString altitudeText(double metres)
{
    return QStringLiteral("%1 %2").arg(QuantityPrinter::altitudeValueString(metres),
                                       QuantityPrinter::altitudeUnitString());
}

} // namespace

QueueBuilderBackend::QueueBuilderBackend(util::RideEtaEstimator* estimator, QObject* parent)
    : QAbstractListModel(parent)
    , m_estimator(estimator)
{
    if (m_estimator)
        connect(m_estimator, &util::RideEtaEstimator::cleared, this, &QueueBuilderBackend::onEstimatesCleared);
}

QueueBuilderBackend::~QueueBuilderBackend() = default;

int QueueBuilderBackend::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> QueueBuilderBackend::roleNames() const
{
    return {{DisplayNameRole, "displayName"}, {DistanceTextRole, "distanceText"},
            {ElevationTextRole, "elevationText"}, {CountryRole, "country"},
            {ImageUrlRole, "imageUrl"}, {JoinsPreviousRole, "joinsPrevious"},
            {JoinsNextRole, "joinsNext"}, {RunParityRole, "runParity"}};
}

QVariant QueueBuilderBackend::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const RideQueueEntry& entry = m_entries.at(index.row());
    switch (role) {
    case DisplayNameRole:
        return entry.displayName();
    case DistanceTextRole:
        return distanceText(entry.course.endDistance() - entry.course.startDistance());
    case ElevationTextRole:
        return altitudeText(entry.elevationGain());
    case CountryRole:
        return entry.rlv.country();
    case ImageUrlRole:
        return entry.rlv.imageUrl();
    case JoinsPreviousRole:
        return runInfo(index.row()).joinsPrevious;
    case JoinsNextRole:
        return runInfo(index.row()).joinsNext;
    case RunParityRole:
        return runInfo(index.row()).runParity;
    default:
        return {};
    }
}

QueueRunInfo QueueBuilderBackend::runInfo(int row) const
{
    // Views may ask while m_runs lags behind the rows: endInsertRows() comes before updateRuns(),
    // so a new row has no element here yet. It gets the defaults until updateRuns() reports the
    // real values with dataChanged.
    if (row < 0 || row >= m_runs.size())
        return {};
    return m_runs.at(row);
}

QString QueueBuilderBackend::totalDistanceText() const
{
    double metres = 0.0;
    for (const RideQueueEntry& entry : m_entries)
        metres += entry.course.endDistance() - entry.course.startDistance();
    return distanceText(metres);
}

QString QueueBuilderBackend::totalElevationText() const
{
    double metres = 0.0;
    for (const RideQueueEntry& entry : m_entries)
        metres += entry.elevationGain();
    return altitudeText(metres);
}

QString QueueBuilderBackend::totalTimeText() const
{
    // One ride without a time makes the whole total unknown, as a sum of the others would read too
    // short. A ride queued twice has one stored time and counts twice.
    qint64 seconds = 0;
    for (const RideQueueEntry& entry : m_entries) {
        const auto found = m_rideTimes.constFind(estimateKey(entry));
        if (found == m_rideTimes.cend())
            return QString::fromUtf16(unknownTimeText);
        seconds += *found;
    }
    // Capped 30 below the int maximum because formatRideTime() adds 30 before it divides.
    return formatRideTime(int(std::min<qint64>(seconds, std::numeric_limits<int>::max() - 30)));
}

// 89 s gives 119 / 60 = 1 minute, 90 s gives 120 / 60 = 2; a negative time counts as 0.
QString QueueBuilderBackend::formatRideTime(int seconds)
{
    // Rounded to the nearest minute, halves up.
    return minutesText((std::max(seconds, 0) + 30) / 60);
}

QString QueueBuilderBackend::estimateKey(const RideQueueEntry& entry)
{
    // Two catalogue rides may share a title (a climb from both sides), and so may route files
    // in two folders: the ids of the ones, the files and their videos' places of the others
    // keep their times apart, as they keep the rides apart everywhere else.
    const QString ride = entry.rlv.isWebRide()
        ? QStringLiteral("%1#%2").arg(entry.rlv.name()).arg(entry.rlv.id())
        : QStringLiteral("%1@%2@%3").arg(entry.rlv.name(), entry.rlv.sourceFile(),
                                         entry.rlv.localVideoLocation().toString(QUrl::FullyEncoded));
    // One arg() call fills all three places, so a percent sign inside ride, such as the %20 of an
    // encoded location, is not taken for a place to fill. Distances are rounded to 0.1 m, so
    // courses that differ by less can share a key.
    return QStringLiteral("%1|%2|%3")
        .arg(ride, QString::number(entry.course.startDistance(), 'f', 1),
             QString::number(entry.course.endDistance(), 'f', 1));
}

void QueueBuilderBackend::addRide(const RealLifeVideo& rlv)
{
    addRide(rlv, 0);
}

void QueueBuilderBackend::addRide(const RealLifeVideo& rlv, int courseNr)
{
    // Without its video or its distance data a ride cannot be ridden, in a queue or alone.
    if (!rlv.isValid()) {
        const QString name = rlv.name().trimmed();
        emit addRejected(name.isEmpty()
                             ? tr("This ride cannot be queued: its video or its distance data is missing.")
                             : tr("%1 cannot be queued: its video or its distance data is missing.").arg(name));
        return;
    }
    const std::vector<model::Course> courses = rlv.courses();
    RideQueueEntry entry;
    entry.rlv = rlv;
    // A ride without courses is queued whole under its own name. A course number outside the list
    // falls back to the first: number 5 of 3 courses takes course 0.
    if (courses.empty())
        entry.course = model::Course::named(rlv.name(), rlv.totalDistance());
    else if (courseNr >= 0 && courseNr < int(courses.size()))
        entry.course = courses[std::size_t(courseNr)];
    else
        entry.course = courses.front();

    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
    // Must follow endInsertRows(): updateRuns() sends dataChanged over all rows, and views have to
    // know the new one by then.
    updateRuns();
    requestEstimate(entry);
    emit countChanged();
    emit rideAdded(entry.displayName());
}

void QueueBuilderBackend::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // The ride's time stays in m_rideTimes, so the same course queued again needs no new estimate.
    m_entries.removeAt(index);
    endRemoveRows();
    updateRuns();
    emit countChanged();
}

void QueueBuilderBackend::moveSegment(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    // The model wants the row to insert before, counted while the moved row is still in place, but
    // QList::move() wants the final index. From 1 to 3 the model is told 4; from 3 to 1 it is told
    // 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to);
    m_entries.move(from, to);
    endMoveRows();
    // The totals do not depend on the order: no count change.
    updateRuns();
}

void QueueBuilderBackend::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    updateRuns();
    emit countChanged();
}

void QueueBuilderBackend::startQueue()
{
    // Past this check there are at least two rides, so first() below has an entry.
    if (!canStart())
        return;
    QStringList ids;
    for (const RideQueueEntry& entry : m_entries)
        ids.append(QString::number(entry.rlv.id()));
    util::logEntry(QStringLiteral("User started Q: %1").arg(ids.join(QStringLiteral(", "))), 0,
                   m_entries.first().rlv.id(), 0);
    emit startQueueRequested();
}

void QueueBuilderBackend::updateRuns()
{
    // Starting from defaults leaves rows outside a run right without writing them. With rows 0 and
    // 1 joined, 2 alone and 3 to 5 joined, row 1 becomes {true, false, 0}, row 2 stays {false,
    // false, -1} and row 4 becomes {true, true, 1}.
    m_runs = QVector<QueueRunInfo>(count());
    const std::vector<RideQueueEntry> entries(m_entries.cbegin(), m_entries.cend());
    int runNumber = 0;
    for (const std::vector<int>& run : groupContiguousQueueEntries(entries, joinGapMetres)) {
        // A ride that joins nothing belongs to no run.
        if (run.size() < 2)
            continue;
        const int n = int(run.size());
        for (int place = 0; place < n; ++place)
            m_runs[run[std::size_t(place)]] = {place > 0, place + 1 < n, runNumber % 2};
        ++runNumber;
    }
    // One change can flip the parity of every later run, so all rows are reported. An empty queue
    // has no valid index to report.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {JoinsPreviousRole, JoinsNextRole, RunParityRole});
}

void QueueBuilderBackend::requestEstimate(const RideQueueEntry& entry)
{
    const QString key = estimateKey(entry);
    // Without an estimator no time is ever stored, and the total of a queue with rides stays
    // unknown.
    if (!m_estimator || m_rideTimes.contains(key))
        return;
    util::RideEtaEstimationReply* reply = m_estimator->estimateAsync(entry.rlv, entry.course);
    // The estimator keeps the reply until someone deletes it; a queue gone first does.
    connect(this, &QObject::destroyed, reply, &QObject::deleteLater);
    connect(reply, &util::RideEtaEstimationReply::finished, this,
            [this, reply, key, generation = m_estimateGeneration](std::chrono::seconds seconds) {
                // Comes before the generation check so that a dropped answer is freed too, and is
                // deferred because the reply is still emitting.
                reply->deleteLater();
                // Worked out with the rider's figures of before the estimator's clearing.
                if (generation != m_estimateGeneration)
                    return;
                m_rideTimes.insert(key, int(seconds.count()));
                // The number of rides is the same; this signal announces the new total time.
                emit countChanged();
            });
}

void QueueBuilderBackend::onEstimatesCleared()
{
    // Raised before the new requests, which copy it: an answer asked for under 0 is dropped once
    // this reads 1. The times must be emptied first as well, or requestEstimate() would find the
    // keys and ask for nothing.
    ++m_estimateGeneration;
    m_rideTimes.clear();
    for (const RideQueueEntry& entry : std::as_const(m_entries))
        requestEstimate(entry);
    emit countChanged();
}

} // namespace velorin::dadozarev

#include "moc_queuebuilderbackend.cpp"

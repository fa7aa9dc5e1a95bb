/*
 * Stands in for the queue backend: rows come from the test as maps, and calls from a page are
 * written down instead of carried out. setRows() is the only way the rows change, so addRide() or
 * clear() leaves the model as it was. data() goes from role to role name to map key and fills gaps
 * with defaults, so a test gives only the values it needs.
 */
#include "tests/support/queuefakes.h"

#include "dadozarev/queue/queuebuilderbackend.h"

#include <QAbstractItemModelTester>
#include <QVariantMap>

namespace velorin::test {

using dadozarev::QueueBuilderBackend;

FakeQueueBuilder::FakeQueueBuilder(QObject* parent)
    : QAbstractListModel(parent)
{
    // Made before any rows exist, so the first setRows() is checked too; as a child it goes with
    // the model.
    new QAbstractItemModelTester(this, QAbstractItemModelTester::FailureReportingMode::Warning, this);
}

FakeQueueBuilder::~FakeQueueBuilder() = default;

int FakeQueueBuilder::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FakeQueueBuilder::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    // A role outside roleNames(), such as Qt::DisplayRole, gives an invalid value.
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty())
        return {};
    const QVariantMap row = m_rows.at(index.row()).toMap();
    const QString key = QString::fromLatin1(name);
    if (row.contains(key))
        return row.value(key);
    // What the real backend reads for a ride outside every run.
    if (role == QueueBuilderBackend::JoinsPreviousRole || role == QueueBuilderBackend::JoinsNextRole)
        return false;
    if (role == QueueBuilderBackend::RunParityRole)
        return -1;
    return QString();
}

QHash<int, QByteArray> FakeQueueBuilder::roleNames() const
{
    return {
        {QueueBuilderBackend::DisplayNameRole, "displayName"},
        {QueueBuilderBackend::DistanceTextRole, "distanceText"},
        {QueueBuilderBackend::ElevationTextRole, "elevationText"},
        {QueueBuilderBackend::CountryRole, "country"},
        {QueueBuilderBackend::ImageUrlRole, "imageUrl"},
        {QueueBuilderBackend::JoinsPreviousRole, "joinsPrevious"},
        {QueueBuilderBackend::JoinsNextRole, "joinsNext"},
        {QueueBuilderBackend::RunParityRole, "runParity"},
    };
}

void FakeQueueBuilder::setRows(const QVariantList& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // Set before countChanged, so a page that reads on that signal sees the new value: false for
    // one row, true for two. It replaces what a test wrote to canStart earlier.
    m_canStart = m_rows.size() >= 2;
    emit countChanged();
}

void FakeQueueBuilder::clearCalls()
{
    m_calls.clear();
    emit called();
}

// Only the course number is recorded, as in "addRide(7)"; the ride itself leaves no trace in the
// calls.
void FakeQueueBuilder::addRide(const QVariant&, int courseNr)
{
    record(QStringLiteral("addRide(%1)").arg(courseNr));
}

void FakeQueueBuilder::removeAt(int index)
{
    record(QStringLiteral("removeAt(%1)").arg(index));
}

void FakeQueueBuilder::moveSegment(int from, int to)
{
    record(QStringLiteral("moveSegment(%1, %2)").arg(from).arg(to));
}

void FakeQueueBuilder::clear()
{
    record(QStringLiteral("clear()"));
}

void FakeQueueBuilder::startQueue()
{
    record(QStringLiteral("startQueue()"));
}

void FakeQueueBuilder::record(const QString& call)
{
    m_calls.append(call);
    emit called();
}

} // namespace velorin::test

#include "moc_queuefakes.cpp"

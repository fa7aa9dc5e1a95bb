/*
 * Keeps a flat two-column copy of the samples and answers views from it. Both setCompetitors and
 * sort reorder the rows through performSorting inside a model reset, using the stored column and
 * order, which mean ascending names until sort is first called. The data method serves tables by
 * column and pages by named role from the same display texts.
 */
#include "dadozarev/ridestart/livecompetitorstablemodel.h"

#include "model/quantityprinter.h"

#include <algorithm>

using velorin::model::LiveCompetitorServerSample;

namespace velorin::maingui {

namespace {

constexpr int nameColumn = 0;
constexpr int distanceColumn = 1;

} // namespace

LiveCompetitorsTableModel::LiveCompetitorsTableModel(QuantityPrinter* printer, QObject* parent)
    : QAbstractTableModel(parent), m_printer(printer)
{
}

int LiveCompetitorsTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children in a flat table, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LiveCompetitorsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant LiveCompetitorsTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LiveCompetitorServerSample& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == nameColumn)
            return row.competitor().name();
        // Not simplified: the page right-aligns the texts, and the padded numbers line up.
        return QStringLiteral("%1 %2").arg(m_printer->distanceValueString(row.distance(), QuantityPrinter::LargeUnit, 5),
                                           m_printer->distanceUnitString(QuantityPrinter::LargeUnit, row.distance()));
    case NameRole:
        // The named roles ignore the index's own column, so an index in column 0 yields the
        // distance as well. The this-> is needed because the parameter hides the index method.
        return data(this->index(index.row(), nameColumn), Qt::DisplayRole);
    case DistanceRole:
        return data(this->index(index.row(), distanceColumn), Qt::DisplayRole);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LiveCompetitorsTableModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return section == nameColumn ? tr("Name") : tr("Current Distance");
}

QHash<int, QByteArray> LiveCompetitorsTableModel::roleNames() const
{
    return {{NameRole, "nameRole"}, {DistanceRole, "distanceRole"}};
}

void LiveCompetitorsTableModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    // Rows move in here without a signal of their own, so the call must stay between the begin and
    // end of the reset.
    performSorting();
    endResetModel();
}

void LiveCompetitorsTableModel::setCompetitors(const std::vector<LiveCompetitorServerSample>& competitors)
{
    beginResetModel();
    m_rows = competitors;
    performSorting();
    endResetModel();
}

void LiveCompetitorsTableModel::performSorting()
{
    Comparator ascending;
    if (m_sortColumn == nameColumn) {
        ascending = [](const LiveCompetitorServerSample& a, const LiveCompetitorServerSample& b) {
            return a.competitor().name().compare(b.competitor().name(), Qt::CaseInsensitive) < 0;
        };
    } else {
        ascending = [](const LiveCompetitorServerSample& a, const LiveCompetitorServerSample& b) {
            return a.distance() < b.distance();
        };
    }
    Comparator comparator = ascending;
    if (m_sortOrder == Qt::DescendingOrder) {
        // Swapping the arguments keeps the order strict. Negating the result would put equal rows
        // each before the other, which std::sort does not allow: distances 5 and 5 must compare
        // false both ways. Rows that tie have no guaranteed order.
        comparator = [ascending](const LiveCompetitorServerSample& a, const LiveCompetitorServerSample& b) {
            return ascending(b, a);
        };
    }
    std::sort(m_rows.begin(), m_rows.end(), comparator);
}

} // namespace velorin::maingui

#include "moc_livecompetitorstablemodel.cpp"

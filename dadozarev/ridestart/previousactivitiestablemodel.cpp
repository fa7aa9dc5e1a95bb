/*
 * Keeps the recorded rides twice: m_ranking in finish-time order, from which ranks are counted,
 * and m_rows in the order shown. addActivities merges new rides into the ranking and copies it to
 * the rows; sort then reorders the rows alone, so a ride keeps its rank. data answers a cell by
 * its column and maps the named roles onto the same columns, so the column numbers, the
 * comparators and the order of the roles must stay in step. Rides are matched by rider, day and
 * duration throughout.
 */
#include "dadozarev/ridestart/previousactivitiestablemodel.h"

#include "core/ridetables.h"
#include "core/timeformat.h"
#include "dadozarev/common/datetexts.h"
#include "model/quantityprinter.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <array>
#include <limits>

using velorin::dadozarev::DateForm;
using velorin::dadozarev::localDateText;
using velorin::model::quantities::Quantity;

namespace {

// These numbers are also the positions in the comparators array and the offsets of the roles from
// RankRole, so a column added or moved here has to move in both.
constexpr int columns = 7;
constexpr int rankColumn = 0;
constexpr int riderColumn = 1;
constexpr int dateColumn = 2;
constexpr int finishTimeColumnNumber = 3;
constexpr int powerColumn = 4;
constexpr int wattsPerKilogramColumn = 5;
constexpr int speedColumn = 6;

// The own rows stand out on the highlight colour, faint enough for the text to stay legible.
constexpr int ownRowHighlightAlpha = 60;

using Comparator = bool (*)(const ActivitySummary&, const ActivitySummary&);

bool byDuration(const ActivitySummary& a, const ActivitySummary& b)
{
    return a.rideDuration() < b.rideDuration();
}

// Indexed by column number. A ride carries no rank of its own, so column 0 compares durations, as
// the finish time column does.
constexpr std::array<Comparator, columns> comparators{
    byDuration,
    [](const ActivitySummary& a, const ActivitySummary& b) { return a.riderName() < b.riderName(); },
    [](const ActivitySummary& a, const ActivitySummary& b) { return a.startTime() < b.startTime(); },
    byDuration,
    [](const ActivitySummary& a, const ActivitySummary& b) {
        return a.metrics().averagePower() < b.metrics().averagePower();
    },
    [](const ActivitySummary& a, const ActivitySummary& b) {
        return a.metrics().averageWattsPerKg() < b.metrics().averageWattsPerKg();
    },
    [](const ActivitySummary& a, const ActivitySummary& b) { return a.averageSpeed() < b.averageSpeed(); },
};

// What a proxy sorts a column by: the raw value, so durations sort as numbers and dates
// as dates, never as their texts.
QVariant sortValue(const ActivitySummary& activity, int column)
{
    switch (column) {
    case rankColumn:
    case finishTimeColumnNumber:
        return qint64(activity.rideDuration());
    case riderColumn:
        return activity.riderName();
    case dateColumn:
        return activity.startTime();
    case powerColumn:
        return activity.metrics().averagePower();
    case wattsPerKilogramColumn:
        return activity.metrics().averageWattsPerKg();
    case speedColumn:
        return activity.averageSpeed();
    default:
        return {};
    }
}

// The Date column's text: the day the ride started.
QString dateFunction(const ActivitySummary& activity)
{
    return localDateText(activity.startTime().date(), DateForm::DayMonthYear);
}

// One ride stored or served twice: the same rider on the same day with the same duration.
bool sameActivity(const ActivitySummary& a, const ActivitySummary& b)
{
    // The time of day is not compared: two rides of 3,600 seconds by one rider, started at 9:00
    // and at 15:00 on the same day, count as one.
    return a.startTime().date() == b.startTime().date() && a.rideDuration() == b.rideDuration()
        && a.riderName() == b.riderName();
}

} // namespace

PreviousActivitiesTableModel::PreviousActivitiesTableModel(const QString& ownRiderName, QObject* parent)
    : QAbstractTableModel(parent), m_ownRiderName(ownRiderName)
{
}

int PreviousActivitiesTableModel::finishTimeColumn()
{
    return finishTimeColumnNumber;
}

int PreviousActivitiesTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PreviousActivitiesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant PreviousActivitiesTableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and ends here too. The column is not checked yet; the roles
    // below that use it handle one out of range themselves.
    if (index.row() < 0 || index.row() >= int(m_rows.size()))
        return {};
    const ActivitySummary& activity = m_rows[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayValue(activity, column);
    case Qt::FontRole: {
        if (column < 0 || column >= columns)
            return {};
        QFont font;
        if (isOwn(activity))
            font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::BackgroundRole: {
        if (column < 0 || column >= columns || !isOwn(activity))
            return {};
        QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        highlight.setAlpha(ownRowHighlightAlpha);
        return QBrush(highlight);
    }
    case RankRole:
    case RiderRole:
    case DateRole:
    case FinishTimeRole:
    case PowerRole:
    case WattPerKgRole:
    case SpeedRole:
        // The role decides the column, whatever column the index has: SpeedRole minus RankRole is
        // 6, the speed column. this-> is needed because the parameter hides the member function
        // index.
        return data(this->index(index.row(), role - RankRole), Qt::DisplayRole);
    case IsOwnRiderRole:
        return isOwn(activity);
    case SortValueRole:
        return sortValue(activity, column);
    default:
        return {};
    }
}

QVariant PreviousActivitiesTableModel::displayValue(const ActivitySummary& activity, int column) const
{
    switch (column) {
    case rankColumn:
        return rankOf(activity);
    case riderColumn:
        return activity.riderName();
    case dateColumn:
        return dateFunction(activity);
    case finishTimeColumnNumber: {
        // The service's seconds may run beyond what ticks hold (about 29,000 years): such a
        // time shows as the longest the ticks tell.
        constexpr std::int64_t longestSeconds = std::numeric_limits<std::int64_t>::max()
                                                / velorin::util::time::ticksPerSecond;
        // Clamped before the multiplication below, since a signed overflow there would be
        // undefined behaviour. The lower bound does the same for negative durations.
        const std::int64_t seconds = std::clamp(activity.rideDuration(), -longestSeconds, longestSeconds);
        return velorin::util::time::formatDurationTicks(
            velorin::util::time::durationFromTicks(seconds * velorin::util::time::ticksPerSecond));
    }
    case powerColumn: {
        const int power = activity.metrics().averagePower();
        if (power == 0)
            return QStringLiteral("-");
        return QStringLiteral("%1 %2").arg(power).arg(QuantityPrinter::unitString(Quantity::Power));
    }
    case wattsPerKilogramColumn: {
        const double wattsPerKilogram = activity.metrics().averageWattsPerKg();
        // Written as a negated comparison so that NaN, which compares false with everything, gives
        // the dash along with zero and negative values. 3.14 shows as 3.1 W/Kg.
        if (!(wattsPerKilogram > 0.0))
            return QStringLiteral("-");
        return QStringLiteral("%1 W/Kg").arg(wattsPerKilogram, 0, 'f', 1);
    }
    case speedColumn:
        return QStringLiteral("%1 %2").arg(QuantityPrinter::speedValueString(activity.averageSpeed(), 0),
                                           QuantityPrinter::unitString(Quantity::Speed));
    default:
        return {};
    }
}

QVariant PreviousActivitiesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns)
        return {};
    return velorin::config::previousActivitiesColumnHeader(section);
}

void PreviousActivitiesTableModel::sort(int column, Qt::SortOrder order)
{
    // The reset tells listeners that row numbers now stand for other rides, so whoever keeps row
    // numbers has to drop them or look them up again with rowOf. It is sent even when the column
    // is out of range and the order stays.
    beginResetModel();
    if (column >= 0 && column < columns && !m_ranking.empty()) {
        const Comparator lessThan = comparators[std::size_t(column)];
        if (order == Qt::AscendingOrder)
            std::sort(m_rows.begin(), m_rows.end(), lessThan);
        else
            std::sort(m_rows.rbegin(), m_rows.rend(), lessThan);
    }
    endResetModel();
}

QHash<int, QByteArray> PreviousActivitiesTableModel::roleNames() const
{
    // These names replace the base class's instead of adding to them, so QML finds no role called
    // display. SortValueRole has no name and is reached from C++ by its number.
    return {{RankRole, "rankRole"},           {RiderRole, "riderRole"}, {DateRole, "dateRole"},
            {FinishTimeRole, "finishTimeRole"}, {PowerRole, "powerRole"}, {WattPerKgRole, "wattPerKgRole"},
            {SpeedRole, "speedRole"},           {IsOwnRiderRole, "isOwnRiderRole"}};
}

void PreviousActivitiesTableModel::reset()
{
    beginResetModel();
    m_ranking.clear();
    m_rows.clear();
    endResetModel();
}

void PreviousActivitiesTableModel::addActivities(const std::vector<ActivitySummary>& activities)
{
    beginResetModel();
    for (const ActivitySummary& activity : activities) {
        const auto same = std::find_if(m_ranking.begin(), m_ranking.end(),
                                       [&](const ActivitySummary& known) { return sameActivity(known, activity); });
        // The search covers the ranking as it grows, so a ride that occurs twice in one batch is
        // merged as well, and the later copy wins.
        if (same != m_ranking.end())
            *same = activity;
        else
            m_ranking.push_back(activity);
    }
    std::sort(m_ranking.begin(), m_ranking.end(), byDuration);
    // The rows start again from the ranking, so an order set earlier by sort is lost and has to be
    // asked for again.
    m_rows = m_ranking;
    endResetModel();
}

int PreviousActivitiesTableModel::rowOf(const ActivitySummary& activity) const
{
    const auto same = std::find_if(m_rows.begin(), m_rows.end(),
                                   [&](const ActivitySummary& shown) { return sameActivity(shown, activity); });
    return same == m_rows.end() ? -1 : int(same - m_rows.begin());
}

int PreviousActivitiesTableModel::rankOf(const ActivitySummary& activity) const
{
    // The rank is the place in m_ranking plus one, or 0 for a ride not in it. Equal times still
    // get different ranks: 3,600, 3,600 and 3,700 seconds give 1, 2 and 3.
    const auto same = std::find_if(m_ranking.begin(), m_ranking.end(),
                                   [&](const ActivitySummary& known) { return sameActivity(known, activity); });
    return same == m_ranking.end() ? 0 : int(same - m_ranking.begin()) + 1;
}

void PreviousActivitiesTableModel::setOwnRiderName(const QString& name)
{
    if (name == m_ownRiderName)
        return;
    m_ownRiderName = name;
    if (m_rows.empty())
        return;
    // A change of data and not a reset, so row numbers held elsewhere stay valid. An empty table
    // has returned above, as it has no last row to name.
    emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columns - 1),
                     {Qt::FontRole, Qt::BackgroundRole, IsOwnRiderRole});
}

bool PreviousActivitiesTableModel::isOwn(const ActivitySummary& activity) const
{
    return activity.riderName() == m_ownRiderName;
}

#include "moc_previousactivitiestablemodel.cpp"

#include "dadozarev/ridescreen/rankinglistmodel.h"

#include "core/timeformat.h"
#include "model/quantityprinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>

#include <cmath>

using velorin::model::quantities::Quantity;

namespace velorin::dadozarev {

namespace {

// A gap this small is no gap: it shows without a sign.
constexpr double unsignedDistanceGap = 0.49;

QString distanceText(double metres)
{
    return QStringLiteral("%1 %2").arg(
        QuantityPrinter::distanceValueString(metres, QuantityPrinter::Automatic, 5).simplified(),
        QuantityPrinter::distanceUnitString(QuantityPrinter::Automatic, metres));
}

} // namespace

RankingListModel::RankingListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int RankingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RankingListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RankingEntry& entry = m_rows[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return nameText(entry);
    case ColorRole:
        return entry.competitor().colour();
    case RankRole:
        return int(entry.rank());
    case WattsPerKilogramRole:
        return QString::number(entry.wattsPerKilogram(), 'f', 1);
    case SpeedRole:
        return speedText(entry);
    case TimeDifferenceRole:
        return timeDifferenceText(entry);
    case DistanceDifferenceRole:
        return distanceDifferenceText(entry);
    case ThisRiderRole:
        return entry.competitor().isSelf();
    default:
        return {};
    }
}

QHash<int, QByteArray> RankingListModel::roleNames() const
{
    return {{NameRole, "name"},
            {ColorRole, "color"},
            {RankRole, "rank"},
            {WattsPerKilogramRole, "wpkg"},
            {SpeedRole, "speed"},
            {TimeDifferenceRole, "timeDifference"},
            {DistanceDifferenceRole, "distDifference"},
            {ThisRiderRole, "thisRider"}};
}

void RankingListModel::setRanking(const Ranking& ranking)
{
    const std::size_t rows = m_rows.size();
    const std::vector<RankingEntry>& entries = ranking.entries();
    if (rows > 0 && entries.size() == rows) {
        m_rows = entries;
        m_riderName = ranking.rider().shortName();
        emit dataChanged(index(0), index(int(rows) - 1));
        return;
    }
    if (rows > 0) {
        beginRemoveRows(QModelIndex(), 0, int(rows) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    // An empty ranking keeps the rider's name of the last one.
    if (entries.empty())
        return;
    beginInsertRows(QModelIndex(), 0, int(entries.size()) - 1);
    m_rows = entries;
    m_riderName = ranking.rider().shortName();
    endInsertRows();
}

QString RankingListModel::longestName() const
{
    QFont font(QStringLiteral("Roboto"));
    font.setStyleName(QStringLiteral("Medium"));
    font.setPointSizeF(15.0);
    const QFontMetrics metrics(font);
    QString longest;
    int widest = 0;
    for (const RankingEntry& entry : m_rows) {
        const QString name = nameText(entry);
        const int width = metrics.horizontalAdvance(name);
        if (width >= widest) {
            widest = width;
            longest = name;
        }
    }
    return longest;
}

QString RankingListModel::nameText(const RankingEntry& entry) const
{
    const Competitor& competitor = entry.competitor();
    const QString name = competitor.shortName();
    // A rider racing an earlier ride of their own tells it from their own row by its date,
    // written as the rest of the program's dates are, in the language the rider chose.
    if (name.isEmpty() || (!competitor.isSelf() && name == m_riderName)) {
        const QLocale locale;
        return QStringLiteral("%1 %2")
            .arg(name, locale.toString(competitor.date(), locale.dateFormat(QLocale::ShortFormat)))
            .simplified();
    }
    return name.simplified();
}

QString RankingListModel::speedText(const RankingEntry& entry) const
{
    if (!(entry.speed() > 0.0))
        return {};
    return QStringLiteral("%1 %2")
        .arg(QuantityPrinter::speedValueString(entry.speed(), 1), QuantityPrinter::unitString(Quantity::Speed))
        .simplified();
}

QString RankingListModel::timeDifferenceText(const RankingEntry& entry) const
{
    if (!entry.hasCompetitorType())
        return {};
    if (entry.hasTimeDifference())
        return util::time::formatDurationWords(*entry.timeDifference());
    // Without a gap the row shows how far the competitor has come.
    if (entry.distance() != 0.0)
        return distanceText(entry.distance());
    return {};
}

QString RankingListModel::distanceDifferenceText(const RankingEntry& entry) const
{
    if (!entry.hasCompetitorType() || !entry.hasTimeDifference())
        return {};
    const double gap = entry.distanceDifference().value_or(0.0);
    const QString sign = gap < -unsignedDistanceGap ? QStringLiteral("-")
                         : gap > unsignedDistanceGap ? QStringLiteral("+")
                                                     : QString();
    return QStringLiteral("%1 %2").arg(sign, distanceText(std::abs(gap))).simplified();
}

} // namespace velorin::dadozarev

#include "moc_rankinglistmodel.cpp"

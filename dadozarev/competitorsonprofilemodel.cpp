/*
 * Feeds the competitor markers on the profile from a copy of their latest points. An update of the
 * same size goes row by row and stays silent for markers that have not moved; one of another size
 * removes the old rows and inserts the new ones.
 */
#include "dadozarev/competitorsonprofilemodel.h"

#include "dadozarev/competitorpositionmodel.h"

namespace velorin::dadozarev {

CompetitorsOnProfileModel::CompetitorsOnProfileModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int CompetitorsOnProfileModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CompetitorsOnProfileModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CompetitorOnProfile& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case PosRole:
        return row.pos;
    case ColorRole:
        return row.competitor.colour();
    case OpacityRole:
        // The same opacity rule as the map's markers, so a competitor looks alike in both places.
        return competitorMarkerOpacity(row.competitor);
    default:
        return {};
    }
}

QHash<int, QByteArray> CompetitorsOnProfileModel::roleNames() const
{
    return {{PosRole, "pos"}, {ColorRole, "color"}, {OpacityRole, "opacity"}};
}

void CompetitorsOnProfileModel::setCompetitorPositions(const std::vector<CompetitorOnProfile>& positions)
{
    if (positions.size() == m_rows.size()) {
        static const QList<int> posOnly{PosRole};
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            CompetitorOnProfile& row = m_rows[i];
            // `row` refers into m_rows, so this must be worked out before the assignment below
            // makes both sides equal.
            const bool sameCompetitor = row.competitor == positions[i].competitor;
            // Fuzzy: a point that moved by rounding alone has not moved.
            if (sameCompetitor && row.pos == positions[i].pos)
                continue;
            // A skipped row keeps its old point, so the next update compares with the point last
            // signalled and small steps cannot add up unnoticed.
            row = positions[i];
            const QModelIndex changed = index(int(i));
            emit dataChanged(changed, changed, sameCompetitor ? posOnly : QList<int>());
        }
        return;
    }
    // Removing and inserting are two separate steps, so views see an empty model in between.
    // Growing from 2 rows to 3 removes rows 0 to 1, then inserts rows 0 to 2.
    if (!m_rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!positions.empty()) {
        beginInsertRows(QModelIndex(), 0, int(positions.size()) - 1);
        m_rows = positions;
        endInsertRows();
    }
}

} // namespace velorin::dadozarev

#include "moc_competitorsonprofilemodel.cpp"

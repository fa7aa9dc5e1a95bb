/*
 * Feeds the map's marker delegates from a copy of the latest competitor positions. Each update
 * replaces that copy and tells the views how much to read again: one role, a whole row, or a new
 * set of rows. The marker opacity defined here also serves the profile's markers.
 */
#include "dadozarev/competitorpositionmodel.h"

#include <QGeoCoordinate>

namespace velorin::dadozarev {

double competitorMarkerOpacity(const Competitor& competitor)
{
    switch (competitor.type()) {
    case Competitor::Recorded:
        return 0.9;
    case Competitor::CoachPacer:
        return 0.7;
    default:
        return 1.0;
    }
}

CompetitorPositionModel::CompetitorPositionModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int CompetitorPositionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CompetitorPositionModel::data(const QModelIndex& index, int role) const
{
    // Turns down an index outside the rows before it is used to reach into the vector.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const model::CompetitorRacePosition& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case ColorRole:
        return row.competitor.colour();
    case CoordinateRole:
        return QVariant::fromValue(row.racePosition.geoPosition().coordinate());
    case OpacityRole:
        return competitorMarkerOpacity(row.competitor);
    default:
        return {};
    }
}

QHash<int, QByteArray> CompetitorPositionModel::roleNames() const
{
    return {{ColorRole, "color"}, {CoordinateRole, "coordinate"}, {OpacityRole, "opacity"}};
}

void CompetitorPositionModel::setCompetitorPositions(const std::vector<model::CompetitorRacePosition>& positions)
{
    if (positions.size() == m_rows.size()) {
        // Colour and opacity are read again only when the row's competitor compares unequal.
        static const QList<int> coordinateOnly{CoordinateRole};
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            // Compared before the row is overwritten. With competitors 1, 2, 3 followed by 1, 2,
            // 4, the first two rows signal the coordinate alone and the third an empty role list,
            // which means every role.
            const bool sameCompetitor = m_rows[i].competitor == positions[i].competitor;
            m_rows[i] = positions[i];
            const QModelIndex changed = index(int(i));
            emit dataChanged(changed, changed, sameCompetitor ? coordinateOnly : QList<int>());
        }
        return;
    }
    if (!m_rows.empty()) {
        // The rows change only between the begin and end calls, as views count on. An empty list
        // is skipped because its last row would be -1.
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

#include "moc_competitorpositionmodel.cpp"

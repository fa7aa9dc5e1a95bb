#pragma once

#include "model/competitor.h"

#include <QAbstractListModel>

#include <vector>

namespace velorin::dadozarev {

// How strongly a competitor's marker shows: recorded rides and the coach pacer a little
// see-through, so live riders stand out among them.
double competitorMarkerOpacity(const Competitor& competitor);

// The rows of a list of competitor markers (the map's, the profile's), each a Row with a
// `competitor`, refilled at the simulation rate with the field in ascending id.
template <class Row>
class CompetitorMarkerRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

protected:
    explicit CompetitorMarkerRows(QObject* parent)
        : QAbstractListModel(parent)
    {
    }

    // The row an index names, or none outside the rows.
    const Row* row(const QModelIndex& index) const
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_rows[std::size_t(index.row())];
    }

    // A field of the same size is updated in place, so the views keep their marker
    // delegates: a row that holds the same competitor and for which `unmoved` (old row, new
    // row) holds is left alone and not signalled, another of the same competitor names only
    // `movedRole`, and a row that now holds another competitor names every role. A field of
    // another size replaces every row.
    template <class Unmoved>
    void setRows(const std::vector<Row>& rows, int movedRole, Unmoved unmoved)
    {
        if (rows.size() == m_rows.size()) {
            const QList<int> moved{movedRole};
            for (std::size_t i = 0; i < m_rows.size(); ++i) {
                const bool sameCompetitor = m_rows[i].competitor == rows[i].competitor;
                if (sameCompetitor && unmoved(m_rows[i], rows[i]))
                    continue;
                m_rows[i] = rows[i];
                const QModelIndex changed = index(int(i));
                emit dataChanged(changed, changed, sameCompetitor ? moved : QList<int>());
            }
            return;
        }
        if (!m_rows.empty()) {
            beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
            m_rows.clear();
            endRemoveRows();
        }
        if (!rows.empty()) {
            beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
            m_rows = rows;
            endInsertRows();
        }
    }

private:
    std::vector<Row> m_rows;
};

} // namespace velorin::dadozarev

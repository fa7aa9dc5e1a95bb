#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velorin::dadozarev {

// The rows of a list model that is refilled many times a second with much the same list
// (markers, ruler labels), so that its views keep their delegates and merely move them.
template <class Row>
class InPlaceListRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    const std::vector<Row>& rows() const { return m_rows; }

protected:
    explicit InPlaceListRows(QObject* parent)
        : QAbstractListModel(parent)
    {
    }

    // The row an index names, or none outside the rows.
    const Row* row(const QModelIndex& index) const
    {
        if (!this->checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_rows[std::size_t(index.row())];
    }

    // The rows both lists have are taken in place, row by row: a row for which `same` (old
    // row, new row) holds, still standing for the same thing, and `unmoved` too is left alone
    // and not signalled; one that is only the same names `movedRole` alone; any other names
    // every role. Neighbouring rows that change alike are signalled as one range: a view goes
    // through its delegates once for each signal, so a field that all moves costs it one pass,
    // not one per row. A longer or shorter list adds or removes rows at the end only: a view
    // keeps the delegates it has, where replacing every row would have it destroy them all
    // and make them anew each time a label or a marker comes or goes.
    template <class Same, class Unmoved>
    void setRows(const std::vector<Row>& rows, int movedRole, Same same, Unmoved unmoved)
    {
        const std::size_t kept = std::min(rows.size(), m_rows.size());
        if (m_rows.size() > kept) {
            this->beginRemoveRows(QModelIndex(), int(kept), int(m_rows.size()) - 1);
            m_rows.erase(m_rows.begin() + std::ptrdiff_t(kept), m_rows.end());
            this->endRemoveRows();
        }
        enum class Change { None, Moved, Replaced };
        const QList<int> moved{movedRole};
        int runStart = 0;
        Change run = Change::None;
        const auto signalRun = [&](int end) {
            if (run != Change::None)
                emit this->dataChanged(this->index(runStart), this->index(end - 1),
                                       run == Change::Moved ? moved : QList<int>());
        };
        for (std::size_t i = 0; i < kept; ++i) {
            const bool sameThing = same(m_rows[i], rows[i]);
            const Change change = !sameThing ? Change::Replaced
                                  : unmoved(m_rows[i], rows[i]) ? Change::None
                                                                : Change::Moved;
            if (change != run) {
                signalRun(int(i));
                run = change;
                runStart = int(i);
            }
            if (change != Change::None)
                m_rows[i] = rows[i];
        }
        signalRun(int(kept));
        if (rows.size() > kept) {
            this->beginInsertRows(QModelIndex(), int(kept), int(rows.size()) - 1);
            m_rows.insert(m_rows.end(), rows.begin() + std::ptrdiff_t(kept), rows.end());
            this->endInsertRows();
        }
    }

private:
    std::vector<Row> m_rows;
};

} // namespace velorin::dadozarev

#pragma once

#include <QAbstractListModel>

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

    // A list of as many rows is taken in place, row by row: a row for which `same` (old row,
    // new row) holds, still standing for the same thing, and `unmoved` too is left alone and
    // not signalled; one that is only the same names `movedRole` alone; any other names every
    // role. Neighbouring rows that change alike are signalled as one range: a view goes
    // through its delegates once for each signal, so a field that all moves costs it one pass,
    // not one per row. A list of another length replaces every row: all removed, then all
    // inserted.
    template <class Same, class Unmoved>
    void setRows(const std::vector<Row>& rows, int movedRole, Same same, Unmoved unmoved)
    {
        if (rows.size() == m_rows.size()) {
            enum class Change { None, Moved, Replaced };
            const QList<int> moved{movedRole};
            int runStart = 0;
            Change run = Change::None;
            const auto signalRun = [&](int end) {
                if (run != Change::None)
                    emit this->dataChanged(this->index(runStart), this->index(end - 1),
                                           run == Change::Moved ? moved : QList<int>());
            };
            for (std::size_t i = 0; i < m_rows.size(); ++i) {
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
            signalRun(int(m_rows.size()));
            return;
        }
        if (!m_rows.empty()) {
            this->beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
            m_rows.clear();
            this->endRemoveRows();
        }
        if (!rows.empty()) {
            this->beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
            m_rows = rows;
            this->endInsertRows();
        }
    }

private:
    std::vector<Row> m_rows;
};

} // namespace velorin::dadozarev

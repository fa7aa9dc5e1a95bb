#pragma once

#include "model/livecompetitorserversample.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class QuantityPrinter;

namespace velorin::maingui {

// The riders on the chosen route in a live session right now, for the ride start page:
// their names and how far they have come. Each refresh replaces every row; the order the
// table was sorted by outlasts the refreshes.
class LiveCompetitorsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, DistanceRole };

    // The printer formats the distances in the rider's unit system and must outlive the model.
    LiveCompetitorsTableModel(QuantityPrinter* printer, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Column 0 by name (letter case ignored), any other by distance.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void setCompetitors(const std::vector<velorin::model::LiveCompetitorServerSample>& competitors);

private:
    using Comparator = std::function<bool(const model::LiveCompetitorServerSample&,
                                          const model::LiveCompetitorServerSample&)>;

    void performSorting();

    std::vector<model::LiveCompetitorServerSample> m_rows;
    QuantityPrinter* m_printer;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace velorin::maingui

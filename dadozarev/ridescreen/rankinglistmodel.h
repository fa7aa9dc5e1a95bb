#pragma once

#include "model/ranking.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace velorin::dadozarev {

// The ranking table of the ride screen: one row per entry of the race's latest ranking, in
// the race's order, with the texts the table shows (name, speed, gaps) in the rider's unit
// system. A ranking arrives once a second, nearly always with as many rows as the last, and
// then only changes the rows' data, so the table keeps its delegates and its layout.
class RankingListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ColorRole,
        RankRole,
        WattsPerKilogramRole,
        SpeedRole,
        TimeDifferenceRole,
        DistanceDifferenceRole,
        ThisRiderRole,
    };

    explicit RankingListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRanking(const Ranking& ranking);

public slots:
    // The widest name text of the rows in the face the table draws names with (Roboto
    // Medium, 15 pt), for the table to size its name column; of equal widths the later row.
    // Measures every row: the page asks when the ranking appears or its scale changes.
    QString longestName() const;

private:
    QString nameText(const RankingEntry& entry) const;
    QString speedText(const RankingEntry& entry) const;
    QString timeDifferenceText(const RankingEntry& entry) const;
    QString distanceDifferenceText(const RankingEntry& entry) const;

    std::vector<RankingEntry> m_rows;
    // The riding user's short name, to tell the rider's earlier rides by their date.
    QString m_riderName;
};

} // namespace velorin::dadozarev

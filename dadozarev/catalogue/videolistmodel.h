#pragma once

#include "model/reallifevideo.h"

#include <QAbstractListModel>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

// The figures of a route that the catalogue sorts and filters by, worked out from its
// profile once per row rather than on every filter pass or comparison.
struct RouteFigures {
    double elevationGain = 0.0;          // metres
    double roundedElevationGain = 0.0;   // metres, rounded half away from zero
    double distance = 0.0;               // metres

    static RouteFigures of(const RealLifeVideo& route);
};

// One catalogue list, web or local routes, as the catalogue tabs see it through their sort
// and filter proxy: the route, a search form of its name, and the riders on it right now.
// The list is never reset: a new list reaches the views as the removal of every row and the
// insertion of the new ones.
class VideoListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Roles {
        RlvRole = Qt::UserRole + 1,
        NormalizedNameRole,
        NrOfLiveRidersRole,
    };

    explicit VideoListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<RealLifeVideo>& videos() const { return m_videos; }

    // Row accessors for the proxy over this list; the row must exist.
    const QString& normalizedNameAt(int row) const { return m_normalizedNames[std::size_t(row)]; }
    int nrOfLiveRidersAt(int row) const;
    const RouteFigures& figuresAt(int row) const;

    // The name as the catalogue's search matches it: a few accented letters spelt out in
    // plain letters, ':' and '/' as '-', '$' as 's', brackets gone; nothing else changes.
    static QString normalizedName(const QString& name);

public slots:
    void setVideos(const RealLifeVideoList& rlvs);
    void setNrOfSessionsPerRideMap(const std::unordered_map<int, int>& nrOfSessionsPerRide);
    void updateNrOfSessionsPerRideMap(int rideId, int count);
    void markRideCompleted(int rideId);
    void refreshRide(int rideId);
    void clear();
    void onVideoChanged(const RealLifeVideo& rlv);

private:
    int firstRowOf(int rideId) const;

    std::vector<RealLifeVideo> m_videos;
    std::vector<QString> m_normalizedNames;
    std::unordered_map<int, int> m_nrOfSessionsPerRide;
    // Filled on first use, row by row; a replaced route's entry is emptied.
    mutable std::vector<std::optional<RouteFigures>> m_figures;
};

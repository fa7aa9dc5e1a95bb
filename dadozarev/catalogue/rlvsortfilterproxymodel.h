#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class RealLifeVideo;
class VideoListModel;
struct RouteFigures;

namespace velorin::util {
class RideEtaEstimator;
}

namespace velorin::video {
class PreDownloadManager;
}

// Every filter of one catalogue tab and its sort order over a route list (a VideoListModel):
// the search text, country, difficulty, elevation gain, ride time, completed or favourite or
// scheduled routes, pre-downloaded routes and routes with riders on them now. All ranges
// include both ends.
class RlvSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum SortField {
        ReleaseDate = 0,
        Name = 1,
        Difficulty = 2,
        RideTime = 3,
        Elevation = 4,
        Distance = 5,
        Popularity = 6,
        Rating = 7,
    };

    enum CompletedOption {
        AllRoutes = 0,
        NotCompleted = 1,
        Completed = 2,
        Favorites = 3,
        Scheduled = 4,
    };

    // Neither is owned; either may be null (no pre-downloaded route, no ride time).
    RlvSortFilterProxyModel(velorin::video::PreDownloadManager* preDownloadManager,
                            velorin::util::RideEtaEstimator* rideEtaEstimator, QObject* parent = nullptr);
    ~RlvSortFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    // Any value outside the eight orders sorts by name.
    void setSortField(int field);
    // Letters other than ASCII letters and digits match an optional blank, so accents and
    // punctuation need not be typed; "gravel" in the text also shows every gravel route.
    void setTextFilter(const QString& text, bool wordStart = false);
    // The empty text shows every country; otherwise the country must match exactly.
    void setCountryFilter(const QString& country);
    void setDifficultyRange(int lo, int hi);
    void setElevationGainRange(double lo, double hi);
    void setRideTimeRange(int lo, int hi);
    void setCompletedOption(int option);
    void setOnlyPreDownloaded(bool on);
    void setOnlyWithOtherRiders(bool on);

    QString textFilterPattern() const { return m_textFilter.pattern(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // One row of the source list as the comparisons see it.
    struct SortRow {
        const RealLifeVideo& route;
        const RouteFigures& figures;
        int sourceRow;
    };
    // True when the left route stands before the right one; false both ways for a tie.
    using Comparator = std::function<bool(const SortRow&, const SortRow&)>;

    Comparator comparatorFor(int field);
    bool accepts(int sourceRow, const RealLifeVideo& route, const QString& normalizedName, const RouteFigures& figures,
                 int liveRiders) const;
    // The estimator's ride time of the row's route, held until the rows change or the
    // estimator's memo is emptied: a sort asks for each route many times and each keystroke
    // filters every route again, and each answer costs the memo a hash of the route's name.
    int rideTimeAt(int sourceRow, const RealLifeVideo& route) const;
    void dropHeldRideTimes() const;

    QRegularExpression m_textFilter;
    bool m_hasTextFilter = false;
    // The text in lower case where it holds only ASCII letters, digits and blanks and need
    // not start a word; a plain search then stands in for the expression's match, which
    // makes a match object for each of thousands of routes on every keystroke.
    QString m_plainText;
    std::optional<int> m_bikeKindFilter;
    QString m_countryFilter;
    int m_difficultyLo = 0;
    int m_difficultyHi = 1500;
    double m_elevationGainLo = 0.0;
    double m_elevationGainHi = 10000.0;
    int m_rideTimeLo = 0;
    int m_rideTimeHi = 7200;
    int m_completedOption = AllRoutes;
    bool m_onlyPreDownloaded = false;
    bool m_onlyWithOtherRiders = false;
    int m_sortField = ReleaseDate;
    Comparator m_comparator;
    velorin::video::PreDownloadManager* m_preDownloadManager;
    velorin::util::RideEtaEstimator* m_rideEtaEstimator;
    // The source when it is a route list: its rows are read in place, without variants.
    QPointer<VideoListModel> m_videos;
    // Per source row, -1 where not asked yet; empty until a filter or sort asks, and for
    // the estimator's memo revision it was read from.
    mutable std::vector<int> m_heldRideTimes;
    mutable int m_heldRevision = 0;
};

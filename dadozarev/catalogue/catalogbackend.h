#pragma once

#include "model/reallifevideo.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class RlvSortFilterProxyModel;
class VelorinSettings;

namespace velorin::util {
class RideEtaEstimator;
}

namespace velorin::dadozarev {

// One tab of the catalogue page, web routes or local routes: the tab's sorted and filtered
// list for the pages, the choices of its filter bar, the outer limits of its range sliders,
// the texts and flags of its route cards, its map pins and the selected row. Every filter
// and the sort order live in the proxy; nothing of them is kept between runs.
class CatalogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(bool webRides READ webRides CONSTANT)
    Q_PROPERTY(bool fourKEnabled READ fourKEnabled NOTIFY fourKEnabledChanged)
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)
    Q_PROPERTY(QStringList countries READ countries NOTIFY countriesChanged)
    // The same choices as the rider reads them: each country in the rider's language, in the
    // order of those names.
    Q_PROPERTY(QStringList countryNames READ countryNames NOTIFY countriesChanged)
    // The row of the country the list is filtered by, 0 ("All") while none is.
    Q_PROPERTY(int countryIndex READ countryIndex NOTIFY countryIndexChanged)
    Q_PROPERTY(int ridesFound READ ridesFound NOTIFY ridesFoundChanged)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY sourceCountChanged)
    Q_PROPERTY(int modelRevision READ modelRevision NOTIFY modelRevisionChanged)
    Q_PROPERTY(int rowsRevision READ rowsRevision NOTIFY rowsRevisionChanged)
    Q_PROPERTY(QString mapCacheDirectory READ mapCacheDirectory CONSTANT)
    Q_PROPERTY(QString syncStatusText READ syncStatusText NOTIFY syncStatusChanged)
    Q_PROPERTY(bool syncStatusVisible READ syncStatusVisible NOTIFY syncStatusChanged)
    Q_PROPERTY(bool importTimedOut READ importTimedOut NOTIFY importTimedOutChanged)
    // Nobody is signed in: the web catalogue cannot be had until someone is.
    Q_PROPERTY(bool signInNeeded READ signInNeeded NOTIFY signInNeededChanged)
    Q_PROPERTY(int elevationGainMin READ elevationGainMin NOTIFY elevationGainBoundsChanged)
    Q_PROPERTY(int elevationGainMax READ elevationGainMax NOTIFY elevationGainBoundsChanged)
    Q_PROPERTY(int difficultyMin READ difficultyMin NOTIFY difficultyBoundsChanged)
    Q_PROPERTY(int difficultyMax READ difficultyMax NOTIFY difficultyBoundsChanged)
    Q_PROPERTY(int rideTimeMin READ rideTimeMin NOTIFY rideTimeBoundsChanged)
    Q_PROPERTY(int rideTimeMax READ rideTimeMax NOTIFY rideTimeBoundsChanged)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QVariantList completedOptions READ completedOptions CONSTANT)

public:
    // A pin stands on the first usable point among this many of a route's track.
    static constexpr int mapPinSearchPoints = 50;

    // Nothing is owned; the proxy may go first. The web tab sorts by release date, newest
    // first, and offers every choice; the local tab sorts by name.
    CatalogBackend(RlvSortFilterProxyModel* proxy, velorin::util::RideEtaEstimator* rideEtaEstimator,
                   VelorinSettings* settings, bool webRides, QObject* parent = nullptr);
    ~CatalogBackend() override;

    QAbstractItemModel* model() const;
    bool webRides() const { return m_webRides; }
    bool fourKEnabled() const { return m_fourKEnabled; }
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    QStringList countries() const { return m_countries; }
    QStringList countryNames() const { return m_countryNames; }
    int countryIndex() const;
    int ridesFound() const { return m_ridesFound; }
    int sourceCount() const;
    int modelRevision() const { return m_modelRevision; }
    int rowsRevision() const { return m_rowsRevision; }
    QString mapCacheDirectory() const;
    QString syncStatusText() const { return m_syncStatusText; }
    bool syncStatusVisible() const { return m_syncStatusVisible; }
    bool importTimedOut() const { return m_importTimedOut; }
    bool signInNeeded() const { return m_signInNeeded; }
    int elevationGainMin() const { return m_elevationGainMin; }
    int elevationGainMax() const { return m_elevationGainMax; }
    int difficultyMin() const { return m_difficultyMin; }
    int difficultyMax() const { return m_difficultyMax; }
    int rideTimeMin() const { return m_rideTimeMin; }
    int rideTimeMax() const { return m_rideTimeMax; }
    QVariantList sortOptions() const { return m_sortOptions; }
    QVariantList completedOptions() const { return m_completedOptions; }

    // Pushed by the owner of the tabs from the route lists. A country filter whose country
    // is no longer among them is dropped.
    void setCountries(const QStringList& countries);
    void setElevationGainBounds(int lo, int hi);
    void setDifficultyBounds(int lo, int hi);
    void setRideTimeBounds(int lo, int hi);
    void setImportTimedOut(bool timedOut);
    void setSignInNeeded(bool needed);
    void setSyncStatus(const QString& text, bool visible);

signals:
    void currentRowChanged();
    void rowSelected(const RealLifeVideo& rlv, int courseNr);
    void rowRevealRequested(int row);
    void imageReady(const QUrl& url);
    void flagReady(const QString& country);
    void countriesChanged();
    void countryIndexChanged();
    void ridesFoundChanged();
    void fourKEnabledChanged();
    void sourceCountChanged();
    void modelRevisionChanged();
    void rowsRevisionChanged();
    void syncStatusChanged();
    void importTimedOutChanged();
    void signInNeededChanged();
    void elevationGainBoundsChanged();
    void difficultyBoundsChanged();
    void rideTimeBoundsChanged();
    void filtersReset();
    void presetApplied(int completedOption, int sortField);
    void rideFlagToggleRequested(int rideId, bool scheduled);

public slots:
    // What each card asks at every row it shows, first: a page's every call of a slot has the
    // script engine compare its name with those of all the class's methods before it (the
    // signals, then the slots above it).
    RealLifeVideo rlvAt(int proxyRow) const;
    int liveRidersAt(int proxyRow) const;
    bool isFavoriteAt(int proxyRow) const;
    bool isScheduledAt(int proxyRow) const;
    QString distanceTextFor(const RealLifeVideo& rlv) const;
    QString elevationTextFor(const RealLifeVideo& rlv) const;
    QString etaTextFor(const RealLifeVideo& rlv) const;
    QString difficultyPillText(const RealLifeVideo& rlv) const;
    QColor difficultyColor(const RealLifeVideo& rlv) const;

    void applyNameFilter(const QString& text);
    void applyCountryFilter(const QString& country);
    void applyOnlyPreDownloaded(bool on);
    void applyOnlyWithOtherRiders(bool on);
    void applyCompletedOption(int optionValue);
    void applySortField(int sortFieldValue);
    void applyElevationGainRange(int lo, int hi);
    void applyDifficultyRange(int lo, int hi);
    void applyRideTimeRange(int lo, int hi);

    void resetFilters();
    // Presets of the home page.
    void showScheduledRides();
    void showTopRatedNotCompleted();

    void selectRow(int row);
    // False when no shown row has the id: a route the filters hide is not found.
    bool selectRide(int rideId);

    void toggleFavoriteAt(int proxyRow);
    void toggleScheduledAt(int proxyRow);

    QString elevationValueLabel(int gain) const;
    QString rideTimeValueLabel(int seconds) const;
    QString difficultyValueLabel(int score) const;
    QColor difficultyColorForScore(int score) const;

    // One entry per shown row with a usable position, in the list's order: "row", "lat",
    // "lon", "color", "colorHex" (six lower-case hex digits) and "name".
    QVariantList mapPins() const;

    // The estimator's memo was emptied (other rider settings, a sign-in): the cards ask for
    // their ride times again.
    void onRideTimesChanged();

private slots:
    void onProxyRowsChanged();
    void bumpModelRevision();
    // The cards ask again for the picture or flag these name.
    void onImageLoadedFromSingleton(const QUrl& url);
    void onFlagLoadedFromSingleton(const QString& country);

private:
    void buildOptionLists();
    // Raises the revision and emits its signal once at the end of this turn of the event loop.
    void bumpOncePerTurn(int& revision, bool& pending, void (CatalogBackend::*changed)());
    void setCountryFilter(const QString& country);
    void toggleFlagAt(int proxyRow, bool scheduled);

    QPointer<RlvSortFilterProxyModel> m_proxy;
    velorin::util::RideEtaEstimator* m_rideEtaEstimator;
    VelorinSettings* m_settings;
    bool m_webRides;
    bool m_fourKEnabled = false;
    int m_currentRow = -1;
    RealLifeVideo m_firstRowRoute;
    QStringList m_countries;
    QStringList m_countryNames;
    // The country the proxy filters by, empty for all.
    QString m_countryFilter;
    int m_ridesFound = 0;
    int m_modelRevision = 0;
    bool m_modelRevisionPending = false;
    int m_rowsRevision = 0;
    bool m_rowsRevisionPending = false;
    QString m_syncStatusText;
    bool m_syncStatusVisible = false;
    bool m_importTimedOut = false;
    bool m_signInNeeded = false;
    int m_elevationGainMin = 0;
    int m_elevationGainMax = 1000;
    int m_difficultyMin = 0;
    int m_difficultyMax = 1500;
    int m_rideTimeMin = 0;
    int m_rideTimeMax = 7200;
    QVariantList m_sortOptions;
    QVariantList m_completedOptions;
};

} // namespace velorin::dadozarev

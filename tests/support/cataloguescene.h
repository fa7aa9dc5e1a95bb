#pragma once

#include "dadozarev/catalogue/catalogbackend.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace velorin::test {

struct EstimatorHome;

// A catalogue backend that writes down every call a page makes of its filters, its sort
// and its selection, then does what the real one does. Pages call these by name, so these
// are the ones they reach; what the backend does on its own is not recorded.
class RecordingCatalogBackend : public dadozarev::CatalogBackend {
    Q_OBJECT

public:
    using dadozarev::CatalogBackend::CatalogBackend;

    // Each call as "name(argument, ...)", in order.
    Q_INVOKABLE QStringList calls() const { return m_calls; }
    Q_INVOKABLE void clearCalls() { m_calls.clear(); }

public slots:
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
    void selectRow(int row);
    void toggleFavoriteAt(int proxyRow);
    void toggleScheduledAt(int proxyRow);

public:
    Q_INVOKABLE QVariantList mapPins();

private:
    void record(const QString& call) { m_calls.append(call); }

    QStringList m_calls;
};

// Catalogue tabs for page tests, screenshot scenes and benchmarks (the value "catalogue" of
// the pages' contexts): the real route list, its real sort-filter proxy with a model tester
// on both (a fault it finds is a warning, which fails a page test), and a recording backend over them, with ride times from an estimator of a rider
// who has not signed in. Routes are given as maps: "id", "name", "country", "difficulty",
// "popularity", "rating", "imageUrl", "fourK" (a 3840 px video), "local" (a route file of
// the rider's own), "length" and "elevationGain" in metres, "favorite", "scheduled",
// "completed", and "lat" and "lon" of the start (no track without them). What it makes
// belongs to the owner it is given.
class CatalogueScene : public QObject {
    Q_OBJECT

public:
    explicit CatalogueScene(QObject* parent = nullptr);
    ~CatalogueScene() override;

    // A tab's backend over these routes; web or local by the tab.
    Q_INVOKABLE QObject* tab(QObject* owner, bool web, const QVariantList& routes);
    // A tab's backend over that many generated routes.
    Q_INVOKABLE QObject* generatedTab(QObject* owner, int count);
    // A tab's backend over routes made elsewhere (the demo's, as the program imports them).
    QObject* tab(QObject* owner, bool web, const std::vector<RealLifeVideo>& routes);
    // The page's details pane backend and ride queue, as the catalogue's owner makes them
    // (over the same estimator; timers on the current clock).
    Q_INVOKABLE QObject* detailsPane(QObject* owner);
    Q_INVOKABLE QObject* queue(QObject* owner);
    // The details pane's backend as the pane knows it, every value set by the test
    // (FakeVideoDetailsBackend).
    Q_INVOKABLE QObject* fakeDetailsPane(QObject* owner);
    // A new list for the tab, as a reload of the catalogue brings it.
    Q_INVOKABLE void setRoutes(QObject* backend, const QVariantList& routes);
    // The riders on a route now, as the live service reports them.
    Q_INVOKABLE void setLiveRiders(QObject* backend, int rideId, int count);
    // A route's favourite or scheduled mark flipped in place, as a save does it.
    Q_INVOKABLE void setFlags(QObject* backend, int rideId, bool favorite, bool scheduled);
    // The picture stores' announcements of a picture that has landed.
    Q_INVOKABLE void announceImage(QObject* backend, const QString& url);
    Q_INVOKABLE void announceFlag(QObject* backend, const QString& country);
    // The rider's 4K setting; the backends read it again when their rows change.
    Q_INVOKABLE void setFourKEnabled(bool enabled);
    // The rider's FTP stored as the settings panes store it: the estimates are made anew.
    // 0 gives back the estimates of a rider who has not signed in.
    Q_INVOKABLE void setRiderFtp(int ftp);
    // The web catalogue's sync status line.
    Q_INVOKABLE void setSyncStatus(QObject* backend, const QString& text, bool visible);
    // The web import gave up waiting for rides' data (or not).
    Q_INVOKABLE void setImportTimedOut(QObject* backend, bool timedOut);
    // Nobody is signed in (or someone is again).
    Q_INVOKABLE void setSignInNeeded(QObject* backend, bool needed);
    // The backend's bounds, each announced with its own signal.
    Q_INVOKABLE void setBounds(QObject* backend, const QString& which, int lo, int hi);

private:
    struct Tab;

    Tab* tabOf(QObject* backend) const;
    QObject* addTab(QObject* owner, bool web, const std::vector<RealLifeVideo>& routes);

    std::unique_ptr<EstimatorHome> m_estimator;
    std::vector<Tab*> m_tabs;
};

} // namespace velorin::test

#pragma once

#include "dadozarev/common/backendservices.h"
#include "model/reallifevideo.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class RlvSortFilterProxyModel;
class VideoListModel;

namespace velorin::util::time {
class Timer;
}

namespace velorin::dadozarev {

class CatalogBackend;
class QueueBuilderBackend;
class VideoDetailsBackend;

// The spine of the catalogue page: it builds the web and the local tab over the ride
// manager's lists, the details pane of the selected route and the ride-queue builder, and
// keeps them in step with the catalogue: the tabs' countries and filter limits when a list
// changes, rows and pane when a route's flags or completion change, the web tab's status
// line during syncs, and the rider's favourite and scheduled flags at the web service. The
// main window publishes its four objects to the pages; it has no properties of its own.
class CatalogBackends : public QObject {
    Q_OBJECT

public:
    static constexpr int statusShownMs = 3000;
    static constexpr int failureShownMs = 4000;
    static constexpr int flagRequestTimeoutMs = 10000;
    // The lower and upper limit of a filter over an empty list.
    static constexpr int emptyListLow = 10;
    static constexpr int emptyListHigh = 1000;

    // The services are reached through the record alone and outlive this object.
    explicit CatalogBackends(const BackendServices& services, QObject* parent = nullptr);
    ~CatalogBackends() override;

    CatalogBackend* webBackend() const { return m_webBackend; }
    CatalogBackend* localBackend() const { return m_localBackend; }
    VideoDetailsBackend* detailsBackend() const { return m_detailsBackend; }
    QueueBuilderBackend* queueBuilderBackend() const { return m_queueBuilderBackend; }

    // The outer limits of a filter over some routes: the smallest value rounded down and the
    // largest rounded up; 10 to 1000 for no route.
    static std::pair<int, int> bounds(const std::vector<RealLifeVideo>& routes,
                                      const std::function<double(const RealLifeVideo&)>& value);
    // "All" and then the routes' countries, each once, in ascending order.
    static QStringList countryChoices(const std::vector<RealLifeVideo>& routes);

public slots:
    void onWebRidesChanged();
    void onLocalRidesChanged();
    void onRlvDataChanged(const RealLifeVideo& rlv);
    void onRideMarkedCompleted(int rideId);
    // Flips a web route's favourite (scheduled false) or scheduled flag: shown at once, sent
    // to the service, and set back when the service refuses it. While the same flag of that
    // route is on its way the flip is shown and kept as the rider's wish, sent once the
    // request has ended when it differs from where the service has the flag then.
    void onRideFlagToggleRequested(int rideId, bool scheduled);
    // Brings a web route's flag to the state the rider wants: nothing when it is there
    // already; asked while that flag is on its way, it is carried out once the request ends.
    void onRideFlagSetRequested(int rideId, bool scheduled, bool on);
    void onRideFlagsChanged(int rideId);

private:
    static qint64 flagKey(int rideId, bool scheduled) { return qint64(rideId) * 2 + (scheduled ? 1 : 0); }
    // The rider whose flags the requests set: the one signed in at the API client.
    int riderId() const;
    // True, with the notice to sign in, while nobody is signed in to mark a ride for.
    bool refusedForNobody(int rideId, bool scheduled);
    void showFlagNotice(const QString& text);
    void sendFlag(const RealLifeVideo& rlv, bool scheduled, bool on);
    void onFlagRequestEnded(int rideId, bool scheduled, bool on, int sentFor, bool failed, int status);
    void onImportTimedOut();
    void updateRideTimeBounds();
    void onSignedIn();
    void followNewRideTimes(CatalogBackend& tab, RlvSortFilterProxyModel& proxy,
                            const std::vector<RealLifeVideo>& routes);
    void setRideTimeBounds(CatalogBackend& tab, const std::vector<RealLifeVideo>& routes);
    // A route not estimated yet is estimated now, on this thread, and kept for the next time.
    std::pair<int, int> rideTimeBounds(const std::vector<RealLifeVideo>& routes) const;
    void showSyncStatus(const QString& text, bool visible);

    BackendServices m_services;
    QSet<qint64> m_pendingFlagRequests;
    // What the rider asked for while that flag's request was on its way.
    QHash<qint64, bool> m_wantedFlags;
    CatalogBackend* m_localBackend = nullptr;
    std::unique_ptr<VideoListModel> m_localRidesModel;
    RlvSortFilterProxyModel* m_localProxy = nullptr;
    CatalogBackend* m_webBackend = nullptr;
    std::unique_ptr<VideoListModel> m_webRidesModel;
    RlvSortFilterProxyModel* m_webProxy = nullptr;
    VideoDetailsBackend* m_detailsBackend = nullptr;
    QueueBuilderBackend* m_queueBuilderBackend = nullptr;
    util::time::Timer* m_statusTimer = nullptr;
};

} // namespace velorin::dadozarev

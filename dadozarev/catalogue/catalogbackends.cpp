#include "dadozarev/catalogue/catalogbackends.h"

#include "core/logging.h"
#include "core/networkreply.h"
#include "core/numbertext.h"
#include "core/webendpoints.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/ridelistmodels.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/catalogue/videolistmodel.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "importer/webrideimporter.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace velorin::dadozarev {

namespace {

struct CatalogTexts {
    Q_DECLARE_TR_FUNCTIONS(CatalogBackends)
};

} // namespace

CatalogBackends::CatalogBackends(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    util::RideManager* const manager = m_services.rideManager;
    util::RideEtaEstimator* const estimator = m_services.estimator;
    Q_ASSERT(manager);
    m_localRidesModel = createLocalRidesModel(*manager);
    m_localProxy = new RlvSortFilterProxyModel(m_services.preDownloads, estimator, this);
    m_webRidesModel = createWebRidesModel(*manager, m_services.liveSessions);
    m_webProxy = new RlvSortFilterProxyModel(m_services.preDownloads, estimator, this);
    m_detailsBackend = new VideoDetailsBackend(m_services, this);
    m_queueBuilderBackend = new QueueBuilderBackend(estimator, this);
    m_localProxy->setSourceModel(m_localRidesModel.get());
    m_webProxy->setSourceModel(m_webRidesModel.get());
    m_localBackend = new CatalogBackend(m_localProxy, estimator, m_services.settings, false, this);
    m_webBackend = new CatalogBackend(m_webProxy, estimator, m_services.settings, true, this);

    connect(m_detailsBackend, &VideoDetailsBackend::rlvDataChanged, this, &CatalogBackends::onRlvDataChanged);
    if (m_services.preDownloads) {
        // The filter for pre-downloaded routes must be applied again.
        connect(m_services.preDownloads, &video::PreDownloadManager::preDownloadRemoved, this, [this] {
            if (m_webProxy)
                m_webProxy->invalidate();
        });
    }
    if (estimator)
        connect(estimator, &util::RideEtaEstimator::cleared, this, &CatalogBackends::updateRideTimeBounds);
    // A sign-in or a sign-out empties the estimator's memo without a word; the estimator, built
    // before the catalogue, has done so by the time this hears of it.
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this, &CatalogBackends::onSignedIn);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, &CatalogBackends::onSignedIn);
        // The web tab says why it stays empty with nobody signed in, rather than load for ever.
        const auto followAccount = [this, account] { m_webBackend->setSignInNeeded(!account->isLoggedIn()); };
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this, followAccount);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, followAccount);
        followAccount();
    }
    // The list models were connected to the manager when they were made, so they hold the
    // new list by the time these slots read it.
    connect(manager, &util::RideManager::webRidesChanged, this, &CatalogBackends::onWebRidesChanged);
    connect(manager, &util::RideManager::localRidesChanged, this, &CatalogBackends::onLocalRidesChanged);
    connect(manager, &util::RideManager::rideMarkedCompleted, this, &CatalogBackends::onRideMarkedCompleted);
    connect(m_webBackend, &CatalogBackend::rideFlagToggleRequested, this, &CatalogBackends::onRideFlagToggleRequested);
    connect(m_detailsBackend, &VideoDetailsBackend::rideFlagToggleRequested, this,
            &CatalogBackends::onRideFlagToggleRequested);
    connect(manager, &util::RideManager::rideFlagsChanged, this, &CatalogBackends::onRideFlagsChanged);
    if (m_services.webRideImporter) {
        connect(m_services.webRideImporter, &importer::WebRideImporter::controlFilesImportTimedOut, this,
                &CatalogBackends::onImportTimedOut);
        // A ride list that could not be had at all leaves the web tab empty for good, as a
        // time-out with nothing loaded does: the page shows the failure, not a load that never
        // ends.
        connect(m_services.webRideImporter, &importer::WebRideImporter::error, this,
                [this](importer::WebRideImporter::Error theError) {
                    if (theError == importer::WebRideImporter::DownloadFailed)
                        onImportTimedOut();
                });
        // A new import loads again: its empty list is a load under way, not the last failure.
        connect(m_services.webRideImporter, &importer::WebRideImporter::importStarted, this, [this] {
            m_webBackend->setImportTimedOut(false);
            showSyncStatus(QString(), false);
        });
        // The import may have given up before the catalogue page was built (the rider went
        // on offline after the failure).
        if (m_services.webRideImporter->importTimedOut() || m_services.webRideImporter->importFailed())
            onImportTimedOut();
    }

    m_statusTimer = m_services.clockOrCurrent().createTimer(this);
    m_statusTimer->setSingleShot(true);
    m_statusTimer->setInterval(util::time::fromMilliseconds(statusShownMs));
    connect(m_statusTimer, &util::time::Timer::timeout, this, [this] { showSyncStatus(QString(), false); });
    connect(manager, &util::RideManager::webRidesSyncStarted, this, [this] {
        m_statusTimer->stop();
        showSyncStatus(CatalogTexts::tr("\u27F3 syncing\u2026"), true);
    });
    connect(manager, &util::RideManager::webRidesSyncFinished, this, [this](int newRidesAdded) {
        if (newRidesAdded < 1) {
            showSyncStatus(QString(), false);
            return;
        }
        showSyncStatus(CatalogTexts::tr("+%n new", nullptr, newRidesAdded), true);
        m_statusTimer->setInterval(util::time::fromMilliseconds(statusShownMs));
        m_statusTimer->start();
    });

    onWebRidesChanged();
    onLocalRidesChanged();
}

CatalogBackends::~CatalogBackends()
{
    // The proxies and tabs go with the children, after the lists they look at: unhook them
    // first, so no proxy reads a list that is gone.
    if (m_webProxy)
        m_webProxy->setSourceModel(nullptr);
    if (m_localProxy)
        m_localProxy->setSourceModel(nullptr);
    m_webRidesModel.reset();
    m_localRidesModel.reset();
}

std::pair<int, int> CatalogBackends::bounds(const std::vector<RealLifeVideo>& routes,
                                            const std::function<double(const RealLifeVideo&)>& value)
{
    // The values come of a route's file or the service: one that is no number is passed over,
    // one beyond a whole number of the slider stands at the slider's end.
    std::optional<double> smallest;
    std::optional<double> largest;
    for (const RealLifeVideo& route : routes) {
        const double v = value(route);
        if (!std::isfinite(v))
            continue;
        smallest = std::min(smallest.value_or(v), v);
        largest = std::max(largest.value_or(v), v);
    }
    if (!smallest)
        return {emptyListLow, emptyListHigh};
    const auto slider = [](double v) {
        constexpr double lowest = std::numeric_limits<int>::lowest();
        constexpr double highest = std::numeric_limits<int>::max();
        return util::wholeNumber<int>(std::clamp(v, lowest, highest)).value_or(0);
    };
    return {slider(std::floor(*smallest)), slider(std::ceil(*largest))};
}

QStringList CatalogBackends::countryChoices(const std::vector<RealLifeVideo>& routes)
{
    std::set<QString> countries;
    for (const RealLifeVideo& route : routes)
        countries.insert(route.country());
    QStringList choices{CatalogTexts::tr("All")};
    for (const QString& country : countries)
        choices.append(country);
    return choices;
}

namespace {

double difficultyOf(const RealLifeVideo& route)
{
    return double(route.difficulty());
}

double elevationGainOf(const RealLifeVideo& route)
{
    return std::round(route.profile().totalElevationGain());
}

} // namespace

void CatalogBackends::onWebRidesChanged()
{
    const std::vector<RealLifeVideo>& routes = m_webRidesModel->videos();
    m_webBackend->setCountries(countryChoices(routes));
    const auto [difficultyLo, difficultyHi] = bounds(routes, difficultyOf);
    m_webBackend->setDifficultyBounds(difficultyLo, difficultyHi);
    const auto [gainLo, gainHi] = bounds(routes, elevationGainOf);
    m_webBackend->setElevationGainBounds(gainLo, gainHi);
    setRideTimeBounds(*m_webBackend, routes);
}

void CatalogBackends::onLocalRidesChanged()
{
    const std::vector<RealLifeVideo>& routes = m_services.rideManager->localRides();
    const auto [gainLo, gainHi] = bounds(routes, elevationGainOf);
    m_localBackend->setElevationGainBounds(gainLo, gainHi);
    setRideTimeBounds(*m_localBackend, routes);
}

void CatalogBackends::updateRideTimeBounds()
{
    setRideTimeBounds(*m_webBackend, m_webRidesModel->videos());
    setRideTimeBounds(*m_localBackend, m_localRidesModel->videos());
}

void CatalogBackends::onSignedIn()
{
    followNewRideTimes(*m_webBackend, *m_webProxy, m_webRidesModel->videos());
    followNewRideTimes(*m_localBackend, *m_localProxy, m_localRidesModel->videos());
    // The queue's times were worked out for the last rider too.
    m_queueBuilderBackend->onEstimatesCleared();
}

void CatalogBackends::followNewRideTimes(CatalogBackend& tab, RlvSortFilterProxyModel& proxy,
                                         const std::vector<RealLifeVideo>& routes)
{
    // Another rider's times lie elsewhere: under the last rider's limits the routes beyond
    // them would drop out at the next search, and the local list is not loaded again to set
    // them anew. Limits that stay put (the same rider signing in again) keep the rider's own
    // ride-time filter.
    if (m_services.estimator) {
        const auto [lo, hi] = rideTimeBounds(routes);
        if (lo != tab.rideTimeMin() || hi != tab.rideTimeMax())
            tab.setRideTimeBounds(lo, hi);
    }
    // The rows were let through and put in order with the last rider's times.
    proxy.invalidate();
    tab.onRideTimesChanged();
}

void CatalogBackends::setRideTimeBounds(CatalogBackend& tab, const std::vector<RealLifeVideo>& routes)
{
    if (!m_services.estimator)
        return;
    const auto [lo, hi] = rideTimeBounds(routes);
    tab.setRideTimeBounds(lo, hi);
}

std::pair<int, int> CatalogBackends::rideTimeBounds(const std::vector<RealLifeVideo>& routes) const
{
    return bounds(routes, [this](const RealLifeVideo& route) {
        return double(m_services.estimator->cachedEstimateSeconds(route));
    });
}

void CatalogBackends::onRideMarkedCompleted(int rideId)
{
    m_webRidesModel->markRideCompleted(rideId);
    m_localRidesModel->markRideCompleted(rideId);
}

void CatalogBackends::onRideFlagsChanged(int rideId)
{
    m_webRidesModel->refreshRide(rideId);
    m_detailsBackend->onRideFlagsChanged(rideId);
}

void CatalogBackends::onRlvDataChanged(const RealLifeVideo& rlv)
{
    m_localRidesModel->onVideoChanged(rlv);
    m_webRidesModel->onVideoChanged(rlv);
    if (m_detailsBackend->rlv().sharesDataWith(rlv))
        m_detailsBackend->setRlv(rlv);
}

void CatalogBackends::onImportTimedOut()
{
    m_webBackend->setImportTimedOut(true);
    showSyncStatus(CatalogTexts::tr("\u26A0 Some ride data couldn't be downloaded \u2014 check your connection"), true);
}

void CatalogBackends::showSyncStatus(const QString& text, bool visible)
{
    m_webBackend->setSyncStatus(text, visible);
}

void CatalogBackends::onRideFlagToggleRequested(int rideId, bool scheduled)
{
    if (rideId <= 0 || refusedForNobody(rideId, scheduled))
        return;
    const RealLifeVideo rlv = m_services.rideManager->findWebRide(rideId);
    if (!rlv.isValid())
        return;
    const bool wanted = !(scheduled ? rlv.scheduled() : rlv.isFavorite());
    const qint64 key = flagKey(rideId, scheduled);
    if (m_pendingFlagRequests.contains(key)) {
        // One request at a time: the click shows at once, and the rider's last wish goes
        // out when the one on its way has answered (a misclick's undo among them).
        m_wantedFlags.insert(key, wanted);
        m_services.rideManager->setRideFlag(rideId, scheduled, wanted);
        return;
    }
    sendFlag(rlv, scheduled, wanted);
}

void CatalogBackends::onRideFlagSetRequested(int rideId, bool scheduled, bool on)
{
    if (rideId <= 0 || refusedForNobody(rideId, scheduled))
        return;
    const qint64 key = flagKey(rideId, scheduled);
    if (m_pendingFlagRequests.contains(key)) {
        m_wantedFlags.insert(key, on);
        return;
    }
    const RealLifeVideo rlv = m_services.rideManager->findWebRide(rideId);
    if (!rlv.isValid() || (scheduled ? rlv.scheduled() : rlv.isFavorite()) == on)
        return;
    sendFlag(rlv, scheduled, on);
}

int CatalogBackends::riderId() const
{
    return m_services.apiClient ? m_services.apiClient->riderId() : 0;
}

bool CatalogBackends::refusedForNobody(int rideId, bool scheduled)
{
    // A mark is a rider's: with nobody signed in the row keeps what it shows and nothing
    // goes out under a rider id of nobody; the rider hears what the service would answer.
    if (riderId() > 0)
        return false;
    qCInfo(lcNetwork) << "Ride flag:" << (scheduled ? "scheduled" : "favorite") << "for ride" << rideId
                      << "not sent -- nobody signed in";
    showFlagNotice(CatalogTexts::tr("\u26A0 Sign in to save your rides"));
    return true;
}

void CatalogBackends::showFlagNotice(const QString& text)
{
    // The status line's own timer: a notice replaced by a sync or another notice is not
    // hidden by a timer of its own that outlived it.
    showSyncStatus(text, true);
    m_statusTimer->setInterval(util::time::fromMilliseconds(failureShownMs));
    m_statusTimer->start();
}

void CatalogBackends::sendFlag(const RealLifeVideo& rlv, bool scheduled, bool on)
{
    const int rideId = rlv.id();
    // Rows and pane show the new state before the service has heard of it.
    m_services.rideManager->setRideFlag(rideId, scheduled, on);

    network::VelorinApiClient* api = m_services.apiClient;
    const int userId = riderId();
    const QJsonObject body{{QStringLiteral("rideID"), rideId}, {QStringLiteral("userID"), userId},
                           {QStringLiteral("favoriteFlag"), on ? 1 : 0}};
    const QString path = QString::fromLatin1(scheduled ? network::apipath::saveScheduled
                                                       : network::apipath::saveFavorite);
    auto* reply = new network::NetworkReply(
        api ? api->postJson(api->createRequest(path), QJsonDocument(body), flagRequestTimeoutMs) : nullptr);
    reply->setParent(this);
    m_pendingFlagRequests.insert(flagKey(rideId, scheduled));
    connect(reply, &network::NetworkReply::finished, this, [this, reply, rideId, scheduled, on, userId] {
        reply->deleteLater();
        onFlagRequestEnded(rideId, scheduled, on, userId, reply->hasFailed(), reply->statusCode());
    });
    connect(reply, &network::NetworkReply::abandoned, this, [this, reply, rideId, scheduled, on, userId] {
        reply->deleteLater();
        onFlagRequestEnded(rideId, scheduled, on, userId, true, 0);
    });
}

void CatalogBackends::onFlagRequestEnded(int rideId, bool scheduled, bool on, int sentFor, bool failed, int status)
{
    const qint64 key = flagKey(rideId, scheduled);
    m_pendingFlagRequests.remove(key);
    // Sent for a rider who has left since: the rows are the next rider's, who is told nothing
    // of it, and a wish still waiting was made against the rows before.
    if (sentFor != riderId()) {
        m_wantedFlags.remove(key);
        return;
    }
    // Where the service has the flag now.
    const bool standing = failed ? !on : on;
    if (failed) {
        qCWarning(lcNetwork) << "Ride flag:" << (scheduled ? "scheduled" : "favorite") << "for ride" << rideId
                             << "failed --" << status;
        showFlagNotice(status == 401 ? CatalogTexts::tr("\u26A0 Sign in to save your rides")
                                     : CatalogTexts::tr("\u26A0 Couldn't save -- please try again"));
    }
    // A wish made while the request was on its way is measured against where the flag
    // stands now, after a success or a failure alike; the rows may show that wish already.
    const auto wanted = m_wantedFlags.constFind(key);
    if (wanted != m_wantedFlags.cend()) {
        const bool wantedOn = *wanted;
        m_wantedFlags.erase(wanted);
        const RealLifeVideo rlv = m_services.rideManager->findWebRide(rideId);
        if (wantedOn != standing && rlv.isValid()) {
            sendFlag(rlv, scheduled, wantedOn);
            return;
        }
    }
    m_services.rideManager->setRideFlag(rideId, scheduled, standing);
}

} // namespace velorin::dadozarev

#include "moc_catalogbackends.cpp"

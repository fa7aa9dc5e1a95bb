#include "importer/ridemanager.h"

#include "core/logging.h"
#include "importer/reallifevideoimporter.h"
#include "importer/webrideimporter.h"
#include "services/livesessionmanager.h"

#include <algorithm>

namespace velorin::util {

namespace {

template <typename Rides>
auto firstWithId(Rides& rides, int rideId)
{
    return std::find_if(rides.begin(), rides.end(), [rideId](const RealLifeVideo& rlv) { return rlv.id() == rideId; });
}

} // namespace

RideManager::RideManager(QString cacheDir, importer::WebRideImporter* webRideImporter, VelorinSettings* settings,
                         network::LiveSessionManager* liveSessionManager,
                         importer::VideoInformationFunction videoInformation, QObject* parent)
    : QObject(parent),
      m_webRideImporter(webRideImporter),
      m_rlvImporter(new RealLifeVideoImporter(std::move(cacheDir), settings, std::move(videoInformation), this)),
      m_liveSessionManager(liveSessionManager)
{
    if (m_webRideImporter) {
        connect(m_webRideImporter, &importer::WebRideImporter::allRlvsImported, this,
                &RideManager::onWebRidesImported);
        connect(m_webRideImporter, &importer::WebRideImporter::webRidesRevalidated, this,
                &RideManager::onWebRidesRevalidated);
        connect(m_webRideImporter, &importer::WebRideImporter::liveRevalidationStarted, this,
                &RideManager::webRidesSyncStarted);
        // A check given up, or one whose list could not be had, leaves the list as it is and is over.
        const auto endSync = [this] { emit webRidesSyncFinished(0); };
        connect(m_webRideImporter, &importer::WebRideImporter::liveRevalidationAbandoned, this, endSync);
        connect(m_webRideImporter, &importer::WebRideImporter::liveRevalidationFailed, this, endSync);
    }
    connect(m_rlvImporter, &RealLifeVideoImporter::importFinished, this, &RideManager::onLocalRidesImported);
    if (m_liveSessionManager) {
        connect(m_liveSessionManager, &network::LiveSessionManager::nrOfSessionsForRideChanged, this,
                &RideManager::setNrOfSessionsForRide);
    }
}

RideManager::~RideManager() = default;

RealLifeVideo RideManager::findWebRide(int rideId) const
{
    const auto found = firstWithId(m_webRides, rideId);
    return found == m_webRides.end() ? RealLifeVideo() : *found;
}

RealLifeVideo* RideManager::firstWebRide(int rideId)
{
    const auto found = firstWithId(m_webRides, rideId);
    return found == m_webRides.end() ? nullptr : &*found;
}

void RideManager::importWebRides()
{
    // With nobody signed in no list can be had: the one shown stays, rather than be emptied
    // for an import that ends as it starts. The next sign-in loads the catalogue anew.
    if (m_webRideImporter && !m_webRideImporter->canImport()) {
        qCInfo(lcImporter) << "Web ride import not started -- nobody signed in";
        return;
    }
    m_webRides.clear();
    emit webRidesChanged();
    emit webImportStarted();
    if (m_webRideImporter) {
        m_webRideImporter->startImport();
    }
}

void RideManager::importLocalRides()
{
    m_localRides.clear();
    emit localRidesChanged();
    emit localImportStarted();
    m_rlvImporter->importRealLiveVideoFilesFromDir();
}

void RideManager::markRideAsCompleted(int rideId)
{
    RealLifeVideo* rlv = firstWebRide(rideId);
    if (!rlv || rlv->alreadyCompleted()) {
        return;
    }
    // The route's data is shared, so every copy held elsewhere sees the mark at once.
    rlv->setAlreadyCompleted(true);
    emit rideMarkedCompleted(rideId);
    if (m_webRideImporter) {
        m_webRideImporter->markRideCompletedInCache(rideId);
    }
}

void RideManager::setRideFlag(int rideId, bool scheduled, bool on)
{
    RealLifeVideo* rlv = firstWebRide(rideId);
    if (!rlv || (scheduled ? rlv->scheduled() : rlv->isFavorite()) == on) {
        return;
    }
    if (scheduled) {
        rlv->setScheduled(on);
    } else {
        rlv->setFavorite(on);
    }
    emit rideFlagsChanged(rideId);
    if (m_webRideImporter) {
        m_webRideImporter->setRideFlagInCache(rideId, scheduled ? QStringLiteral("scheduled")
                                                                : QStringLiteral("favorite"),
                                              on);
    }
}

void RideManager::forgetRiderMarks()
{
    for (RealLifeVideo& route : m_webRides) {
        const bool marked = route.isFavorite() || route.scheduled() || route.alreadyCompleted();
        route.setFavorite(false);
        route.setScheduled(false);
        route.setAlreadyCompleted(false);
        route.setWebCustomCourses({});
        route.removeResumeCourses();
        // Each row on its own: a new list would have the downloads matched against it again.
        if (marked)
            emit rideFlagsChanged(route.id());
    }
}

void RideManager::onWebRidesImported(const std::vector<RealLifeVideo>& rlvs)
{
    m_webRides = rlvs;
    emit webRidesChanged();
}

void RideManager::onWebRidesRevalidated(const std::vector<RealLifeVideo>& rlvs)
{
    const auto gained = std::max<std::ptrdiff_t>(0, std::ptrdiff_t(rlvs.size()) - std::ptrdiff_t(m_webRides.size()));
    m_webRides = rlvs;
    emit webRidesChanged();
    emit webRidesSyncFinished(int(gained));
}

void RideManager::onLocalRidesImported(const std::vector<RealLifeVideo>& rlvs)
{
    m_localRides = rlvs;
    emit localRidesChanged();
}

void RideManager::setNrOfSessionsForRide(int rideId, int nrOfSessions)
{
    // Kept at 0 when the last rider leaves: a model made later still learns the ride is empty.
    m_nrOfSessionsPerRide[rideId] = nrOfSessions;
}

} // namespace velorin::util

#include "moc_ridemanager.cpp"

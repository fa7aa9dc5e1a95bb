/*
 * Each factory fills a list model from the ride manager and ties it to the manager's signals, so
 * the caller only has to own the result.
 */
#include "dadozarev/catalogue/ridelistmodels.h"

#include "importer/ridemanager.h"
#include "services/livesessionmanager.h"

namespace velorin::dadozarev {

std::unique_ptr<VideoListModel> createWebRidesModel(util::RideManager& rideManager,
                                                    network::LiveSessionManager* liveSessionManager)
{
    auto model = std::make_unique<VideoListModel>();
    // The lambda needs a plain pointer; it stays good after the return, which moves the owning
    // pointer and not the model.
    VideoListModel* list = model.get();
    // With the list as context, the connection ends when the model is destroyed, so the lambda
    // cannot run on a dead list.
    QObject::connect(&rideManager, &util::RideManager::webRidesChanged, list, [list, &rideManager] {
        list->clear();
        list->setVideos(rideManager.webRides());
    });
    if (liveSessionManager) {
        QObject::connect(liveSessionManager, &network::LiveSessionManager::nrOfSessionsForRideChanged, list,
                         &VideoListModel::updateNrOfSessionsPerRideMap);
    }
    list->setNrOfSessionsPerRideMap(rideManager.nrOfSessionsPerRide());
    QObject::connect(&rideManager, &QObject::destroyed, list, &VideoListModel::clear);
    list->setVideos(rideManager.webRides());
    return model;
}

std::unique_ptr<VideoListModel> createLocalRidesModel(util::RideManager& rideManager)
{
    auto model = std::make_unique<VideoListModel>();
    VideoListModel* list = model.get();
    QObject::connect(&rideManager, &util::RideManager::localRidesChanged, list, [list, &rideManager] {
        list->clear();
        list->setVideos(rideManager.localRides());
    });
    // destroyed comes from the QObject base destructor, when the manager's own members are gone,
    // so this slot must not read rides from it.
    QObject::connect(&rideManager, &QObject::destroyed, list, &VideoListModel::clear);
    list->setVideos(rideManager.localRides());
    return model;
}

} // namespace velorin::dadozarev

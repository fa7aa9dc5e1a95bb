#pragma once

#include "dadozarev/catalogue/videolistmodel.h"

#include <memory>

namespace velorin::network {
class LiveSessionManager;
}

namespace velorin::util {
class RideManager;
}

namespace velorin::dadozarev {

// The catalogue's web list, filled now and kept in step with the ride manager's web routes
// (each change rebuilds it: all rows removed, the new ones inserted) and with the live
// riders on each route. Once the manager is gone the list is empty. Either manager may
// outlive the model; the live-session manager may be null.
std::unique_ptr<VideoListModel> createWebRidesModel(util::RideManager& rideManager,
                                                    network::LiveSessionManager* liveSessionManager);
// The local list, in the same way, without live riders.
std::unique_ptr<VideoListModel> createLocalRidesModel(util::RideManager& rideManager);

} // namespace velorin::dadozarev

#pragma once

#include <QStringList>

#include <functional>

class VelorinSettings;

namespace velorin::services {
class VelorinAccountHandler;
}
namespace velorin::network {
class VelorinApiClient;
}
namespace velorin::util {
class RideSaver;
}

namespace velorin::ride {

class ActivityAutoSaveManager;

// What one ride uses of the application's services. The application state owns them all
// and hands this record to the ride's objects; none of them keeps a service beyond the ride.
struct RideServices {
    VelorinSettings* settings = nullptr;
    // The signed-in rider's profile: weights, FTP, target power and permissions.
    services::VelorinAccountHandler* accountHandler = nullptr;
    network::VelorinApiClient* apiClient = nullptr;
    ActivityAutoSaveManager* autoSaveManager = nullptr;
    // A new saver for one finished ride, without a parent; the caller owns it.
    std::function<util::RideSaver*()> createRideSaver;
    // Tells the rider in the program's window, for a few seconds, what has just happened (a
    // ride saved and uploaded), a line each; may be empty.
    std::function<void(const QStringList& lines)> announce;
};

} // namespace velorin::ride

#pragma once

#include "importer/videoinformationfunction.h"
#include "model/reallifevideo.h"

#include <QObject>
#include <QString>

#include <unordered_map>
#include <vector>

class VelorinSettings;
class RealLifeVideoImporter;

namespace velorin::network {
class LiveSessionManager;
}

namespace velorin::importer {
class WebRideImporter;
}

namespace velorin::util {

// The two route lists of the catalogue, web and local, kept apart; the live riders per
// route; and the rider's marks on web routes, written through to the cached catalogue.
class RideManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<RealLifeVideo> webRides READ webRides NOTIFY webRidesChanged)
    Q_PROPERTY(std::vector<RealLifeVideo> localRides READ localRides NOTIFY localRidesChanged)

public:
    // The video prober is handed on to the local importer, which cannot see the video room.
    RideManager(QString cacheDir, importer::WebRideImporter* webRideImporter, VelorinSettings* settings,
                network::LiveSessionManager* liveSessionManager, importer::VideoInformationFunction videoInformation,
                QObject* parent = nullptr);
    ~RideManager() override;

    const std::vector<RealLifeVideo>& webRides() const { return m_webRides; }
    const std::vector<RealLifeVideo>& localRides() const { return m_localRides; }
    // A copy sharing the route's data; an invalid route when no web route has the id.
    RealLifeVideo findWebRide(int rideId) const;
    const std::unordered_map<int, int>& nrOfSessionsPerRide() const { return m_nrOfSessionsPerRide; }

signals:
    void webRidesChanged();
    void localRidesChanged();
    void webImportStarted();
    void localImportStarted();
    void webRidesSyncStarted();
    void webRidesSyncFinished(int newRidesAdded);
    void rideMarkedCompleted(int rideId);
    void rideFlagsChanged(int rideId);

public slots:
    void importWebRides();
    void importLocalRides();
    void markRideAsCompleted(int rideId);
    void setRideFlag(int rideId, bool scheduled, bool on);
    // The rider signed out: the web routes keep their rows but lose the rider's marks (favourite,
    // planned, done) and the rider's own and unfinished courses; the cached catalogue, which is
    // the rider's, keeps them for their return.
    void forgetRiderMarks();

private:
    void onWebRidesImported(const std::vector<RealLifeVideo>& rlvs);
    void onWebRidesRevalidated(const std::vector<RealLifeVideo>& rlvs);
    void onLocalRidesImported(const std::vector<RealLifeVideo>& rlvs);
    void setNrOfSessionsForRide(int rideId, int nrOfSessions);
    // The first web route with the id, or nullptr.
    RealLifeVideo* firstWebRide(int rideId);

    importer::WebRideImporter* m_webRideImporter;
    RealLifeVideoImporter* m_rlvImporter;
    network::LiveSessionManager* m_liveSessionManager;
    std::vector<RealLifeVideo> m_webRides;
    std::vector<RealLifeVideo> m_localRides;
    std::unordered_map<int, int> m_nrOfSessionsPerRide;
};

} // namespace velorin::util

#pragma once

#include "model/ridestartmodel.h"
#include "model/videoinformation.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace velorin::model {
class ActivityMetrics;
}

namespace velorin::video {
class VideoPlayer;
class VideoPlayerWrapper;
}

namespace velorin::ride {

// What the video player is told about the rider at each distance: values of 0 or below
// (and values not known yet) are 0.
struct VideoTelemetry {
    double speedKmh = 0.0;
    double slopePercent = 0.0;
    int powerWatts = 0;
    int cadenceRpm = 0;

    static VideoTelemetry of(const model::ActivityMetrics& metrics);
};

// The route video players of one ride view. The rider's distance goes to the current
// player as telemetry and as the route's frame for it. On a lap ride a successor is made
// and loaded with the whole route in the last 250 m of each lap, and swapped in when the
// distance wraps back to the start; the scene's handle on the player (the wrapper) follows.
class RideVideoPlayers : public QObject {
    Q_OBJECT

public:
    static constexpr double successorAheadMetres = 250.0;

    using PlayerMaker = std::function<video::VideoPlayer*(bool loopRide, QObject* parent)>;
    // Connects a player that has become the current one to what listens to it.
    using PlayerWiring = std::function<void(video::VideoPlayer* player)>;

    // The first player is made and wired here. Without a maker the players are the
    // program's own.
    RideVideoPlayers(RideStartModel startModel, PlayerWiring wiring, QObject* parent = nullptr,
                     PlayerMaker maker = {});
    ~RideVideoPlayers() override;

    video::VideoPlayer* current() const;
    video::VideoPlayer* successor() const;
    video::VideoPlayerWrapper* wrapper() const { return m_wrapper; }
    double lastDistanceOnTrack() const { return m_lastDistanceOnTrack; }

    // What a successor loads: the definitive video and the pre-download folder.
    void setVideoInformation(const VideoInformation& videoInformation, const QString& preDownloadFolder);

    void setDistanceOnTrack(double distance, const VideoTelemetry& telemetry);
    // Swaps the prepared successor in; without one it only says so.
    void switchVideoPlayer();

private:
    video::VideoPlayer* prepareNextVideoPlayer();

    const RideStartModel m_startModel;
    const PlayerWiring m_wiring;
    const PlayerMaker m_maker;
    VideoInformation m_videoInformation;
    QString m_preDownloadFolder;
    QPointer<video::VideoPlayer> m_current;
    QPointer<video::VideoPlayer> m_successor;
    video::VideoPlayerWrapper* m_wrapper;
    double m_lastDistanceOnTrack = 0.0;
};

} // namespace velorin::ride

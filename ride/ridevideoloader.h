#pragma once

#include "core/clock.h"
#include "model/ridestartmodel.h"
#include "model/simulation.h"
#include "model/videoinformation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velorin::network {
class AbstractVideoUrlChooser;
}

namespace velorin::ride {

class RideVideoPlayers;
class RideViewDebugValues;
class RiderMessages;
class VideoBufferWatch;

// Gets the route video's definitive information once the ride scene has loaded and starts
// loading it into the current player, telling the rider how far it has come: while the
// simulation waits for the video each progress report shows the buffering percentage and
// grants the load another 30 s; a load that makes no progress for 30 s, or no video at
// all, gets the load-problem message, which stays.
class RideVideoLoader : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t stallMs = 30000;
    static constexpr int chooserTries = 3;

    // The simulation's state; nothing before the simulation is set.
    using StateProvider = std::function<std::optional<model::SimulationState>()>;

    RideVideoLoader(network::AbstractVideoUrlChooser& chooser, RideVideoPlayers& players, RiderMessages& messages,
                    RideViewDebugValues& debugValues, VideoBufferWatch& bufferWatch, RideStartModel startModel,
                    QString preDownloadFolder, StateProvider simulationState, QObject* parent = nullptr,
                    const util::time::Clock& clock = util::time::currentClock());

    const VideoInformation& videoInformation() const { return m_videoInformation; }
    bool isStallWatchRunning() const { return m_stallTimer->isActive(); }

public slots:
    // The scene has been built.
    void onGuiLoadingCompleted();
    void onCompleteVideoFileInformationReceived(const RealLifeVideo& rlv, const VideoInformation& videoInformation);
    void onCompleteVideoFileInformationError(const RealLifeVideo& rlv, const QString& errorString);
    void onInitialBufferingPercentageChanged(int percentage);
    void onVideoLoadStalled();
    // The simulation waits for the start: the video is ready.
    void stopStallWatch();

signals:
    void openingVideo(const VideoInformation& videoInformation);
    // The video loads while the simulation does not wait for it: time for the warm-up prompt.
    void warmUpPromptDue();

private:
    std::optional<model::SimulationState> simulationState() const;
    bool isWaitingForVideo() const;
    void showBuffering(int percentage);

    network::AbstractVideoUrlChooser& m_chooser;
    RideVideoPlayers& m_players;
    RiderMessages& m_messages;
    RideViewDebugValues& m_debugValues;
    VideoBufferWatch& m_bufferWatch;
    const RideStartModel m_startModel;
    const QString m_preDownloadFolder;
    const StateProvider m_simulationState;
    VideoInformation m_videoInformation;
    util::time::Timer* m_stallTimer;
};

} // namespace velorin::ride

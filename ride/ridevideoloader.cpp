/*
 * Takes the ride from a finished scene to a route video loading in the current player. The scene's
 * completion starts an asynchronous lookup; its answer is stored and handed to the players, the
 * buffer watch and the debug values, while a failed lookup ends in the load-problem message. One
 * single-shot timer spans both stages: progress restarts it, and what its expiry means depends on
 * the simulation's state at that moment.
 */
#include "ride/ridevideoloader.h"

#include "core/logging.h"
#include "ride/ridermessages.h"
#include "ride/ridevideoplayers.h"
#include "ride/rideviewbackends.h"
#include "ride/videobufferwatch.h"
#include "services/abstractvideourlchooser.h"
#include "services/videourlchooserreply.h"
#include "video/videoplayer.h"

namespace velorin::ride {

RideVideoLoader::RideVideoLoader(network::AbstractVideoUrlChooser& chooser, RideVideoPlayers& players,
                                 RiderMessages& messages, RideViewDebugValues& debugValues,
                                 VideoBufferWatch& bufferWatch, RideStartModel startModel, QString preDownloadFolder,
                                 StateProvider simulationState, QObject* parent, const util::time::Clock& clock)
    : QObject(parent), m_chooser(chooser), m_players(players), m_messages(messages), m_debugValues(debugValues),
      m_bufferWatch(bufferWatch), m_startModel(std::move(startModel)), m_preDownloadFolder(std::move(preDownloadFolder)),
      m_simulationState(std::move(simulationState)), m_stallTimer(clock.createTimer(this))
{
    // Single shot, so one silence leads to one call of onVideoLoadStalled(); the watch goes on
    // only where a handler starts the timer again.
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(util::time::fromMilliseconds(stallMs));
    connect(m_stallTimer, &util::time::Timer::timeout, this, &RideVideoLoader::onVideoLoadStalled);
}

std::optional<model::SimulationState> RideVideoLoader::simulationState() const
{
    // An empty provider and a simulation not set yet look alike to the callers: no state, which
    // isWaitingForVideo() takes as not waiting.
    return m_simulationState ? m_simulationState() : std::nullopt;
}

bool RideVideoLoader::isWaitingForVideo() const
{
    return simulationState() == model::SimulationState::WAITING_FOR_VIDEO;
}

void RideVideoLoader::showBuffering(int percentage)
{
    const video::VideoPlayer* player = m_players.current();
    m_messages.showBuffering(player && player->isCustomCourseStart(), percentage);
}

void RideVideoLoader::onGuiLoadingCompleted()
{
    if (video::VideoPlayer* player = m_players.current())
        player->stop();
    network::VideoUrlChooserReply* reply =
        m_chooser.retrieveDefinitiveVideoInformation(m_startModel.realLifeVideo(), chooserTries, false, false);
    // Owned here until it has answered: a ride that ends before the answer takes it along.
    reply->setParent(this);
    connect(reply, &network::VideoUrlChooserReply::finished, this, [this, reply] {
        // Deferred because the reply is still emitting finished() here and its results are read
        // just below.
        reply->deleteLater();
        if (reply->hasVideoInformation())
            onCompleteVideoFileInformationReceived(reply->rlv(), reply->videoInformation());
        else
            onCompleteVideoFileInformationError(reply->rlv(), reply->errorString());
    });
    m_messages.showGettingVideoInformation();
    // The lookup is watched too: without an answer in 30 s the timer calls onVideoLoadStalled().
    m_stallTimer->start();
}

void RideVideoLoader::onCompleteVideoFileInformationReceived(const RealLifeVideo& rlv,
                                                             const VideoInformation& videoInformation)
{
    m_videoInformation = videoInformation;
    // The players keep this for a lap ride's successor, which loads the same video later without a
    // lookup of its own.
    m_players.setVideoInformation(videoInformation, m_preDownloadFolder);
    m_bufferWatch.setVideoFileId(videoInformation.videoFileId());
    if (video::VideoPlayer* player = m_players.current())
        player->loadVideo(m_startModel.realLifeVideo(), m_startModel.course(), videoInformation, m_preDownloadFolder);
    m_messages.showLoadingVideo();

    if (const auto mismatch = m_chooser.preDownloadResolutionMismatch(rlv)) {
        qCInfo(lcQml).nospace() << "Downloaded video resolution differs from the setting: setting " << mismatch->setting
                                << ", downloaded " << mismatch->downloaded;
        m_bufferWatch.setPendingNotice(RiderMessages::resolutionNotice(mismatch->setting, mismatch->downloaded));
    }
    // Starting a running timer begins its 30 s anew, so time spent on the lookup is not taken from
    // the load.
    m_stallTimer->start();
    m_debugValues.setServerName(videoInformation.locationName());
    emit openingVideo(videoInformation);

    // While the simulation waits, the rider sees the buffering percentage, 0 if there is no
    // player; in another state, or with none, the warm-up prompt is due instead.
    if (isWaitingForVideo()) {
        const video::VideoPlayer* player = m_players.current();
        showBuffering(player ? player->downloadBufferPercent() : 0);
    } else {
        emit warmUpPromptDue();
    }
}

void RideVideoLoader::onCompleteVideoFileInformationError(const RealLifeVideo& rlv, const QString& errorString)
{
    qCWarning(lcQml, "Unable to get video url for %s. Error is: %s", qPrintable(rlv.name()), qPrintable(errorString));
    // Otherwise the timer could run out later and bring up the same message again.
    m_stallTimer->stop();
    m_messages.showVideoLoadProblem();
}

void RideVideoLoader::onInitialBufferingPercentageChanged(int percentage)
{
    // Progress in another state neither changes the message nor extends the watch.
    if (!isWaitingForVideo())
        return;
    showBuffering(percentage);
    m_stallTimer->start();
}

void RideVideoLoader::onVideoLoadStalled()
{
    const std::optional<model::SimulationState> state = simulationState();
    if (!state)
        return;
    if (*state == model::SimulationState::WAITING_FOR_VIDEO) {
        qCWarning(lcQml) << "Video load stalled in WAITING_FOR_VIDEO -- informing user";
        m_messages.showVideoLoadProblem();
    } else if (*state == model::SimulationState::WARMING_UP) {
        // A rider who is still warming up is not held up by the video, so the message is put off
        // and the state looked at again 30 s later. In states other than these two the timer stays
        // stopped.
        m_stallTimer->start();
    }
}

void RideVideoLoader::stopStallWatch()
{
    m_stallTimer->stop();
}

} // namespace velorin::ride

#include "moc_ridevideoloader.cpp"

/*
 * Sends the rider's distance to the route video and carries a lap ride over the end of a lap. Each
 * distance is compared with the one before it: close to the lap's end a second player is made and
 * loaded, and at the wrap it is swapped in before the new distance is passed on, so that distance
 * reaches the new player. setVideoInformation() has to come before the first successor is
 * prepared, which loads what was stored there.
 */
#include "ride/ridevideoplayers.h"

#include "core/logging.h"
#include "model/activitymetrics.h"
#include "model/measure.h"
#include "video/videoplayer.h"
#include "video/videoplayerwrapper.h"

namespace velorin::ride {

namespace {

// The comparison is also false for a NaN, which therefore becomes 0.
double positive(double value)
{
    return value > 0.0 ? value : 0.0;
}

} // namespace

VideoTelemetry VideoTelemetry::of(const model::ActivityMetrics& metrics)
{
    VideoTelemetry telemetry;
    // From m/s to km/h: 10 m/s gives 36. The slope below keeps its sign for descents, and power
    // and cadence lose their fraction, 199.9 W becoming 199.
    telemetry.speedKmh = positive(metrics.speedMeasure()->currentValue()) * 3.6;
    telemetry.slopePercent = metrics.slope();
    telemetry.powerWatts = int(positive(metrics.powerMeasure()->currentValue()));
    telemetry.cadenceRpm = int(positive(metrics.cadenceMeasure()->currentValue()));
    return telemetry;
}

RideVideoPlayers::RideVideoPlayers(RideStartModel startModel, PlayerWiring wiring, QObject* parent,
                                   PlayerMaker maker)
    : QObject(parent), m_startModel(std::move(startModel)), m_wiring(std::move(wiring)),
      m_maker(maker ? std::move(maker)
                    : [](bool loopRide, QObject* owner) { return new video::VideoPlayer(loopRide, owner); }),
      m_wrapper(new video::VideoPlayerWrapper(this))
{
    m_current = m_maker(m_startModel.isLapRide(), this);
    m_wrapper->setVideoPlayer(m_current);
    if (m_wiring)
        m_wiring(m_current);
}

video::VideoPlayer* RideVideoPlayers::current() const
{
    return m_current;
}

video::VideoPlayer* RideVideoPlayers::successor() const
{
    return m_successor;
}

RideVideoPlayers::~RideVideoPlayers()
{
    // The current player first, then the successor; each stops its own media first.
    delete m_current.data();
    delete m_successor.data();
}

void RideVideoPlayers::setVideoInformation(const VideoInformation& videoInformation, const QString& preDownloadFolder)
{
    m_videoInformation = videoInformation;
    m_preDownloadFolder = preDownloadFolder;
}

void RideVideoPlayers::setDistanceOnTrack(double distance, const VideoTelemetry& telemetry)
{
    const bool lapRide = m_startModel.isLapRide();
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    const double lapLength = route.totalDistance();
    // Only a jump back of more than half a lap is a wrap. On a 10,000 m lap, going from 9,990 to 5
    // is one, as 5 is below 4,990; slipping from 9,990 to 9,980 is not.
    if (lapRide && m_successor && distance < m_lastDistanceOnTrack - lapLength / 2.0) {
        qCDebug(lcQml) << "switch video players (loop wrap)" << m_successor.data();
        switchVideoPlayer();
    }
    m_lastDistanceOnTrack = distance;
    // On that lap this holds beyond 9,750 m. The check for a successor keeps later distances from
    // making another player.
    if (lapRide && distance > lapLength - successorAheadMetres && !m_successor) {
        m_successor = prepareNextVideoPlayer();
        qCDebug(lcQml) << "prepare 2nd videoplayer" << m_successor.data();
    }
    if (!m_current)
        return;
    m_current->setRiderTelemetry(distance, telemetry.speedKmh, telemetry.slopePercent, telemetry.powerWatts,
                                 telemetry.cadenceRpm);
    m_current->stepToFrame(route.frameForDistance(distance));
}

video::VideoPlayer* RideVideoPlayers::prepareNextVideoPlayer()
{
    video::VideoPlayer* next = m_maker(m_startModel.isLapRide(), this);
    const RealLifeVideo& route = m_startModel.realLifeVideo();
    // The whole route, whatever part the ride's own course covers, because the next lap starts at
    // 0.
    next->loadVideo(route, model::Course::part(0.0, route.totalDistance()), m_videoInformation, m_preDownloadFolder);
    next->setBackgroundStreaming(true);
    return next;
}

void RideVideoPlayers::switchVideoPlayer()
{
    if (!m_successor) {
        qCWarning(lcQml) << "switchVideoPlayer called with no prepared successor -- ignoring (loop-swap guard)";
        return;
    }
    qCDebug(lcQml) << "Switching video player";
    video::VideoPlayer* old = m_current;
    if (old)
        old->releaseForLoopSwap();
    m_wrapper->setVideoPlayer(m_successor);
    m_current = m_successor;
    m_successor = nullptr;
    m_current->setBackgroundStreaming(false);
    // Deleted only once control is back in the event loop, since the swap may run inside a call
    // that still uses the old player.
    if (old)
        old->deleteLater();
    if (m_wiring)
        m_wiring(m_current);
}

} // namespace velorin::ride

#include "moc_ridevideoplayers.cpp"

/*
 * Plays a route video in step with the rider: it picks a source, opens the player paused and
 * raises _loadState (1 loading, 2 loaded, 3 once the buffer gate has passed) until the ride may
 * start. loadVideo() resets the ride's state and calls chooseSource(); signals of the player and
 * of the streaming device then drive the load state. When a pre-download or buffered stream fails,
 * the last good frame is pinned on the sink and reloadAsPlainStream() resumes from the URL where
 * the rider is. _generation rises with each change of source, so queued failures of an earlier
 * source can be told apart.
 */
#include "video/videoplayer.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/urlfilename.h"
#include "video/mediaplayerbackend.h"
#include "video/predownloadiodevice.h"
#include "video/progressivedownloadiodevice.h"

#include <QDir>
#include <QImage>
#include <QMediaFormat>
#include <QStandardPaths>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velorin::video {

namespace {

QString yesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }
QString trueFalse(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Minutes and two-digit seconds; a negative time reads 0:00.
QString minutesAndSeconds(qint64 ms)
{
    // 65,400 ms is 65 whole seconds and reads 1:05. Minutes do not roll over into hours: 3,660,000
    // ms reads 61:00.
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

VideoPlayer::VideoPlayer(bool loopRide, QObject* parent, MediaPlayerBackend* mediaPlayer,
                         const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
    , _loopRide(loopRide)
{
    qRegisterMetaType<velorin::video::PlaybackHealthMonitor::State>();
    MediaPlayerBackend* player = mediaPlayer ? mediaPlayer : new QtMediaPlayerBackend;
    // A backend passed in becomes a child of this object, which from then on owns it; the
    // destructor deletes it by hand to control the order.
    player->setParent(this);
    _player = player;

    _frameRateTimer = clock.createTimer(this);
    _frameRateTimer->setInterval(util::time::fromMilliseconds(frameRateTickMs));
    connect(_frameRateTimer, &util::time::Timer::timeout, this, &VideoPlayer::onFrameRateTimerTimeout);
    _frameRateTimer->start();
    // Only prepared here, not started. Being single-shot, it fires once per start and has to be
    // started again for another timeout.
    _stepWatchdog = clock.createTimer(this, util::time::TimerPrecision::Precise);
    _stepWatchdog->setSingleShot(true);
    _stepWatchdog->setInterval(util::time::fromMilliseconds(watchdogMs));
    connect(_stepWatchdog, &util::time::Timer::timeout, this, &VideoPlayer::onStepWatchdogTimeout);

    connect(player, &MediaPlayerBackend::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onPlayerMediaStatusChanged(int(status)); });
    connect(player, &MediaPlayerBackend::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) { onPlayerErrorOccurred(int(error), text); });
    connect(player, &MediaPlayerBackend::bufferProgressChanged, this, &VideoPlayer::onPlayerBufferProgressChanged);
}

// The player has to be gone before the devices it reads from, because its decode thread may still
// be reading until the delete has joined it. The order below is therefore watchdog, sink, held
// frame, player and last the devices.
VideoPlayer::~VideoPlayer()
{
    qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: teardown (P1b-safe order) — stopping + deleting the "
                                                "QMediaPlayer before releasing the pre-download device "
                                                "(preDownloadActive=%1, fellBackToStreaming=%2)")
                                     .arg(yesNo(_preDownloadDevice != nullptr), yesNo(_fellBackToStreaming));
    _stepWatchdog->stop();
    if (_sink) {
        // Disconnected first, so the empty frame set next does not come back into
        // onVideoFrameChanged(), which could pin the held picture again. The empty frame makes the
        // sink let go of the last picture.
        disconnect(_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayer::onVideoFrameChanged);
        _sink->setVideoFrame(QVideoFrame());
    }
    _lastValidFrame = QVideoFrame();
    // Closed but not deleted yet: the player still holds a pointer to the device until it is
    // deleted itself.
    if (_progressiveDevice)
        _progressiveDevice->close();
    if (_player) {
        _player->stop();
        _player->setSource(QUrl());
        const util::time::DurationType deleteStarted = m_clock.steadyNow();
        qCInfo(lcVideo) << "RIDE TEARDOWN: deleting QMediaPlayer (joins FFmpeg decode thread)";
        // The health monitor watches the player; it goes first so it never sees a dying one.
        delete _healthMonitor;
        _healthMonitor = nullptr;
        delete _player.data();
        qCInfo(lcVideo) << "RIDE TEARDOWN: QMediaPlayer deleted in"
                        << util::time::toMilliseconds(m_clock.steadyNow() - deleteStarted) << "ms";
    }
    delete _progressiveDevice;
    _progressiveDevice = nullptr;
    delete _preDownloadDevice;
    _preDownloadDevice = nullptr;
}

qint64 VideoPlayer::frameToMs(qint64 frame) const
{
    if (_fps < 1)
        return 0;
    return qint64(double(frame) * 1000.0 / _fps);
}

// Milliseconds since loadVideo() last set _clockStartMs, taken from the steady clock so that a
// change of the system time does not shift them. A negative start means none is set, and the
// result is 0.
qint64 VideoPlayer::nowMs() const
{
    if (_clockStartMs < 0)
        return 0;
    return util::time::toMilliseconds(m_clock.steadyNow()) - _clockStartMs;
}

// Readiness is compared before and after the change, so setting the same state again emits
// nothing. The new state is stored before the signal goes out, so a slot that asks readyToPlay()
// gets the new answer.
void VideoPlayer::setLoadState(int state)
{
    const bool wasReady = readyToPlay();
    _loadState = state;
    if (wasReady != readyToPlay())
        emit readyToPlayChanged(readyToPlay());
}

QString VideoPlayer::videoUrlForLog() const { return network::urlForLog(_videoUrl); }

// Taken from the last target frame and not from the player's position, so it still tells where the
// rider is when the player has failed or been stopped. Before the first step it is 0.
qint64 VideoPlayer::riderMs() const { return _lastTargetFrame > 0 ? frameToMs(_lastTargetFrame) : 0; }

bool VideoPlayer::isCustomCourseStart() const { return _course.startDistance() > 0; }

void VideoPlayer::setVideoOutput(QObject* videoOutput)
{
    if (!_player)
        return;
    _player->setVideoOutput(videoOutput);
    QVideoSink* sink = _player->videoSink();
    // Connecting the same sink a second time would run the frame slot twice for each picture and
    // double the counted frame rate.
    if (!sink || sink == _sink)
        return;
    if (_sink)
        disconnect(_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayer::onVideoFrameChanged);
    _sink = sink;
    connect(sink, &QVideoSink::videoFrameChanged, this, &VideoPlayer::onVideoFrameChanged);
    // Before the first loadVideo() there is no monitor; its constructor then receives the current
    // sink, so only a later change has to be passed on.
    if (_healthMonitor)
        _healthMonitor->attachSink(sink);
    // An output that comes after the video has loaded gets its picture too.
    if (_loadState >= 2)
        showStandingPicture();
}

void VideoPlayer::showStandingPicture()
{
    // Opened and paused at once, the FFmpeg back end decodes nothing until it is asked for a
    // position: without this the rider warming up sees black where the route's first picture
    // belongs. Once the ride plays, the pictures come by themselves.
    if (!_player || _started || _released || _eomHeld)
        return;
    _player->setPosition(_player->position());
}

// Silences this player while another one takes over the loop: with _released set, the status and
// error handlers return early. The sink is not blanked, so its picture stays, and with _sink null
// the destructor will not blank it either. The player and the device objects live on until the
// destructor.
void VideoPlayer::releaseForLoopSwap()
{
    _released = true;
    _stepWatchdog->stop();
    if (_sink)
        disconnect(_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayer::onVideoFrameChanged);
    _sink = nullptr;
    if (_healthMonitor)
        _healthMonitor->attachSink(nullptr);
    if (_progressiveDevice)
        _progressiveDevice->close();
    qCInfo(lcVideo) << "VideoPlayer: released for the loop swap (streaming device closed, sink detached)";
}

void VideoPlayer::setBackgroundStreaming(bool background)
{
    // Without an open streaming device the call has no effect, and it is not remembered for a
    // device made later.
    if (_progressiveDevice)
        _progressiveDevice->setMaxConcurrentDownloads(background ? 2 : 4);
}

// ---- loading ----

void VideoPlayer::loadVideo(const RealLifeVideo& rlv, const model::Course& course,
                            const VideoInformation& videoInformation)
{
    // An empty folder rules out the pre-download branch of chooseSource().
    loadVideo(rlv, course, videoInformation, QString());
}

// One object can play several videos in turn, so the values of the previous ride are reset before
// a new source is opened. The resets must stay ahead of chooseSource(): opening the player can
// bring status and buffer signals whose handlers read the start seek, the gate and the load state.
void VideoPlayer::loadVideo(const RealLifeVideo& rlv, const model::Course& course,
                            const VideoInformation& videoInformation, const QString& preDownloadFolder)
{
    _rlv = rlv;
    _course = course;
    _videoInformation = videoInformation;
    // A rate of 1 or less, such as the 0.0 that VideoInfoReader gives for a known-unreadable file,
    // is replaced by 59.94, so that frames can still be turned into times.
    _fps = videoInformation.frameRate() > 1 ? videoInformation.frameRate() : 59.94;
    _clockStartMs = util::time::toMilliseconds(m_clock.steadyNow());
    _lastStepMs = -1;
    _lastTargetFrame = 0;
    _baseRatio = -1.0;
    _lastGoodBaseRatio = 0;
    _lastAdvanceMs = -1;
    _prevMetresPerFrame = -1.0;
    _lastResumeMs = -1;
    _history.clear();
    _appliedRate = 1.0;
    _currentFrameRate = 0;
    _framesThisSecond = 0;
    _downloadBufferPercent = 0;
    _initialBufferingComplete = false;
    _started = false;
    _stopPaused = false;
    _eomHeld = false;
    clearRebufferState();
    _lastRebufferResumeMs = -1;
    _resumeThresholdPercent = resumeThresholdPercent;
    _segmentAtResume = -1;
    _repositioned = false;
    _nominalKbps = 0;
    _stepWatchdog->stop();

    // The start distance becomes a frame and the frame a time: at 25 frames per second, frame 500
    // gives a seek to 20,000 ms. The seek is only noted here, as the player has no media yet; the
    // LoadedMedia branch carries it out.
    const qint64 startFrame = rlv.frameForDistance(course.startDistance());
    _startSeekMs = 0;
    if (startFrame != 0) {
        _startSeekMs = frameToMs(startFrame);
        if (_startSeekMs > 0)
            qCInfo(lcVideo) << "VideoPlayer: custom-course / resume ride detected," << "start distance"
                            << course.startDistance() << "m -> frame" << startFrame << "(" << _startSeekMs
                            << "ms). Seek will apply on LoadedMedia.";
    }

    // Made at the first load and kept for later ones; the check also keeps its signals from being
    // connected twice.
    if (!_healthMonitor && _player) {
        _healthMonitor = new PlaybackHealthMonitor(_player, _sink, _fps, this, m_clock);
        connect(_healthMonitor, &PlaybackHealthMonitor::stateChanged, this, &VideoPlayer::playbackHealthStateChanged);
        connect(_healthMonitor, &PlaybackHealthMonitor::stateRecovered, this, &VideoPlayer::playbackHealthRecovered);
    }

    // Readiness is withdrawn before the old source goes, so listeners do not take the player for
    // ready during the change.
    setLoadState(1);
    releaseSources();
    _progressive = false;
    // Raised before the new source is opened: a readFailed still queued from the old device then
    // carries a lower number than the current one and is dropped.
    ++_generation;
    _videoUrl = videoInformation.url();
    _fellBackToStreaming = false;
    // A fresh load waits for a full buffer; a fallback in the middle of a ride switches to
    // fallbackGatePercent instead.
    _readyGatePercent = 100;
    _hold = false;
    qCDebug(lcVideo) << "VideoPlayer: loading" << videoUrlForLog();
    if (!_player)
        return;
    chooseSource(preDownloadFolder);
}

// Unlike in the destructor, the player lives on here, so it is given an empty source before each
// device is deleted; otherwise it would keep a pointer to freed memory. With neither device
// present nothing happens, and a plain URL stays set until the next source replaces it.
void VideoPlayer::releaseSources()
{
    if (_preDownloadDevice) {
        if (_player)
            _player->setSource(QUrl());
        delete _preDownloadDevice;
        _preDownloadDevice = nullptr;
    }
    if (_progressiveDevice) {
        _progressiveDevice->close();
        if (_player)
            _player->setSource(QUrl());
        delete _progressiveDevice;
        _progressiveDevice = nullptr;
    }
}

// Tries the local file, the pre-download, the buffered stream and last the plain URL. Only a
// buffered stream that opened returns early, because the player gets that device later, in
// onProgressiveSourceReady(). On the other paths a source is set by the time openPlayerPaused()
// runs.
void VideoPlayer::chooseSource(const QString& preDownloadFolder)
{
    bool streamed = true;
    if (_videoUrl.isLocalFile()) {
        qCInfo(lcVideo) << "VideoPlayer: LOCAL file -- playing it directly (no streaming buffer)";
        _player->setSource(_videoUrl);
        streamed = false;
    } else if (_videoInformation.sourceKind() == VideoInformation::PreDownloaded && !preDownloadFolder.isEmpty()
               && _videoInformation.fileSize() >= 1) {
        // A pre-downloaded video without a folder, or with a file size below 1, does not get here
        // and goes through the streaming device instead.
        streamed = !usePreDownload(preDownloadFolder);
    } else {
        auto* device = new ProgressiveDownloadIODevice(_videoInformation, this);
        if (device->open(QIODevice::ReadOnly)) {
            // Stored only after open() succeeded, so the rest of the class can take a non-null
            // _progressiveDevice for a device that was opened.
            _progressiveDevice = device;
            _progressive = true;
            // A queued call can still arrive after its sender was deleted, so the lambda carries
            // the number of the source it belongs to. If a load, stop() or fallback raised
            // _generation in between, the numbers differ and the failure is ignored.
            const quint64 generation = _generation;
            connect(device, &ProgressiveDownloadIODevice::downloadBufferFilledPercentageChanged, this,
                    &VideoPlayer::onProgressiveBufferPercentage);
            connect(device, &ProgressiveDownloadIODevice::initialBufferReady, this,
                    &VideoPlayer::onProgressiveInitialReady);
            // Queued because the handler deletes the device: called directly, it would destroy the
            // sender in the middle of its own signal.
            connect(
                device, &ProgressiveDownloadIODevice::readFailed, this,
                [this, generation](qint64 pos, const QString& reason) {
                    if (generation != _generation) {
                        qCDebug(lcVideo) << "VideoPlayer: ignoring a stale progressivereadFailed from a previous video";
                        return;
                    }
                    onProgressiveReadFailed(pos, reason);
                },
                Qt::QueuedConnection);
            connect(device, &ProgressiveDownloadIODevice::streamStats, this, &VideoPlayer::onProgressiveStreamStats);
            connect(device, &ProgressiveDownloadIODevice::sourceReady, this, &VideoPlayer::onProgressiveSourceReady);
            qCInfo(lcVideo) << "VideoPlayer: STREAMING via ProgressiveDownloadIODevice" << "(deep buffer, HW decode)";
            return;
        }
        qCWarning(lcVideo) << "VideoPlayer: ProgressiveDownloadIODevice open failed —" << device->errorString()
                           << "— raw streaming fallback";
        // The failed device was never handed to the player, so it can be deleted at once, after
        // its error text has been logged.
        _player->setSource(_videoUrl);
        delete device;
    }
    openPlayerPaused(streamed);
}

// Leaves the player with a source either way: the device when it returns true, the plain URL when
// it returns false. The caller only has to note whether the video is now streamed.
bool VideoPlayer::usePreDownload(const QString& preDownloadFolder)
{
    // The URL's file name names the segment files; a name that could reach outside the
    // folder is not used, and the video is streamed instead.
    const QString fileName = util::fileNameOfUrl(_videoUrl);
    if (fileName.isEmpty()) {
        qCWarning(lcVideo) << "VideoPlayer: the video URL names no usable pre-download file — streaming"
                           << videoUrlForLog();
        _player->setSource(_videoUrl);
        return false;
    }
    // Each video file has a folder of its own: a pre-download folder /videos and the id 42 give
    // /videos/42, so equal file names of different videos do not collide.
    auto* device = new PreDownloadIODevice(preDownloadFolder + QLatin1Char('/')
                                               + QString::number(_videoInformation.videoFileId()),
                                           fileName, _videoInformation.encryptionKey(), _videoInformation.fileSize(),
                                           this);
    if (!device->open(QIODevice::ReadOnly)) {
        qCWarning(lcVideo) << "VideoPlayer: PreDownloadIODevice open failed —" << device->errorString()
                           << "— falling back to streaming";
        _player->setSource(_videoUrl);
        delete device;
        return false;
    }
    qCInfo(lcVideo) << "VideoPlayer: PRE_DOWNLOAD — using PreDownloadIODevice" << "(disk read, no CDN traffic)";
    _preDownloadDevice = device;
    const quint64 generation = _generation;
    // Queued for the same reason as the streaming device's signal: the fallback deletes the
    // sender. It also raises _generation, so of several failures waiting in the queue only the
    // first one acts.
    connect(
        device, &PreDownloadIODevice::readFailed, this,
        [this, generation](int segment, const QString& reason) {
            if (generation != _generation) {
                qCDebug(lcVideo) << "VideoPlayer: ignoring a stale pre-downloadreadFailed from a previous video";
                return;
            }
            fallBackToStreamingFromPreDownload(
                QStringLiteral("pre-downloaded segment %1 unreadable (%2)").arg(segment).arg(reason));
        },
        Qt::QueuedConnection);
    _player->setSourceDevice(device, _videoUrl);
    return true;
}

// Opening the pipeline and pausing at once shows the first picture while the rider
// has not moved yet.
void VideoPlayer::openPlayerPaused(bool streamed)
{
    // Told before play(), so the monitor knows the kind of source when the first playback states
    // come in.
    if (_healthMonitor)
        _healthMonitor->setSourceStreamed(streamed);
    _player->play();
    _player->pause();
}

// Second half of the streaming path begun in chooseSource(): the player is opened only once the
// device reports that it can be read. The check covers a device that has been dropped in the
// meantime.
void VideoPlayer::onProgressiveSourceReady()
{
    if (!_player || !_progressiveDevice || !_progressive)
        return;
    _player->setSourceDevice(_progressiveDevice, _videoUrl);
    openPlayerPaused(true);
}

// Frees the source but keeps the player, so loadVideo() can be called again afterwards.
void VideoPlayer::stop()
{
    _stepWatchdog->stop();
    const bool hadDevice = _preDownloadDevice || _progressiveDevice;
    if (_progressiveDevice)
        _progressiveDevice->close();
    if (_player) {
        _player->stop();
        // Only a device has to be detached, because it is deleted below; a plain URL may stay set.
        if (hadDevice)
            _player->setSource(QUrl());
    }
    delete _preDownloadDevice;
    _preDownloadDevice = nullptr;
    delete _progressiveDevice;
    _progressiveDevice = nullptr;
    _progressive = false;
    // Makes failures still queued from the deleted devices count as stale.
    ++_generation;
    setLoadState(0);
}

// Acts on the first call only. The source and its devices are kept, unlike in stop(), and the
// watchdog is stopped so that it does not step a paused player.
void VideoPlayer::pause()
{
    if (_hostPaused)
        return;
    _hostPaused = true;
    _stepWatchdog->stop();
    if (_player)
        _player->pause();
    qCInfo(lcVideo) << "VideoPlayer: paused by host (user saved — ride over)";
}

void VideoPlayer::emitInitialBufferingComplete()
{
    // Several paths pass the gate, yet the signal goes out once per loadVideo(). A fallback does
    // not reset the flag, so listeners are not told a second time in the same ride. The flag is
    // set before the signal, which also covers a slot that leads back here.
    if (_initialBufferingComplete)
        return;
    _initialBufferingComplete = true;
    emit initialBufferingComplete();
}

void VideoPlayer::onPlayerMediaStatusChanged(int status)
{
    if (_released)
        return;
    qCDebug(lcVideo).noquote() << QStringLiteral("VideoPlayer: mediaStatus -> %1 position=%2ms duration=%3ms")
                                      .arg(status)
                                      .arg(_player ? _player->position() : -1)
                                      .arg(_player ? _player->duration() : -1);
    // Once the end is held, later statuses are logged but must neither change the load state nor
    // start the hold again.
    if (_eomHeld)
        return;
    switch (QMediaPlayer::MediaStatus(status)) {
    case QMediaPlayer::LoadingMedia:
        setLoadState(1);
        break;
    case QMediaPlayer::LoadedMedia: {
        // States 3 and 4 are kept, so that a LoadedMedia arriving late does not take readiness
        // back.
        if (_loadState != 3 && _loadState != 4)
            setLoadState(2);
        if (!_player)
            break;
        const QMediaMetaData meta = _player->metaData();
        const QVariant codec = meta.value(QMediaMetaData::VideoCodec);
        QString codecName;
        if (codec.isValid() && !codec.isNull())
            codecName = QMediaFormat::videoCodecName(codec.value<QMediaFormat::VideoCodec>());
        // The text keeps its shape without metadata: with only the resolution known it reads
        // "UNKNOWN_CODEC 1920x1080".
        if (codecName.isEmpty())
            codecName = QStringLiteral("UNKNOWN_CODEC");
        const QSize resolution = meta.value(QMediaMetaData::Resolution).toSize();
        if (resolution.isValid() && !resolution.isEmpty())
            codecName += QStringLiteral(" %1x%2").arg(resolution.width()).arg(resolution.height());
        emit videoLoaded(codecName);
        const qint64 bitRate = meta.value(QMediaMetaData::VideoBitRate).toLongLong();
        // 8,500,000 bits per second become 8500. A missing bit rate gives 0, which also keeps
        // onFrameRateTimerTimeout() from reporting an average.
        _nominalKbps = bitRate >= 1 ? int(bitRate / 1000) : 0;
        emit averagePlayingBitRateChanged(int(_player->playbackRate() * _nominalKbps));
        // While _startSeekMs is positive the buffer gate stays shut, since what is buffered then
        // belongs to the wrong place. It is cleared with the seek, ahead of the gate check below,
        // which could otherwise not pass.
        if (_startSeekMs > 0) {
            qCInfo(lcVideo) << "VideoPlayer: applying custom-course / resume seek to" << _startSeekMs
                            << "ms (LoadedMedia received).";
            _player->setPosition(_startSeekMs);
            _startSeekMs = 0;
        } else {
            showStandingPicture();
        }
        // Opened with play() before it was loaded, the FFmpeg back end can stay at
        // LoadedMedia with everything buffered and never say so: the gate is tried here too.
        if (!_progressive) {
            tryBufferGate(_player->bufferProgress());
        } else if (_initialBufferingComplete && _loadState < 3) {
            // A short or fully cached video fills the device's first window before the
            // media framework starts loading, whose LoadingMedia took readiness back.
            setLoadState(3);
        }
        break;
    }
    case QMediaPlayer::BufferedMedia: {
        emit bufferFull();
        emit frameBufferFilledPercentageChanged(100);
        // For a buffered stream the device's initialBufferReady opens the gate; the player's own
        // buffer says nothing about how far the download has come.
        if (_progressiveDevice || !_player)
            break;
        const int percent = bufferPercent(_player->bufferProgress());
        if (percent >= _readyGatePercent && _startSeekMs <= 0) {
            emitInitialBufferingComplete();
            setLoadState(3);
        } else {
            qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: BufferedMedia at %1% — waiting for buffer gate %2%.")
                                             .arg(percent)
                                             .arg(_readyGatePercent);
        }
        break;
    }
    case QMediaPlayer::EndOfMedia:
        qCDebug(lcVideo).noquote()
            << QStringLiteral("VideoPlayer: EndOfMedia— loopRide=%1 position=%2ms lastValidFrameValid=%3 "
                              "lastValidFramePtsUs=%4")
                   .arg(trueFalse(_loopRide))
                   .arg(_player ? _player->position() : -1)
                   .arg(trueFalse(_lastValidFrame.isValid()))
                   .arg(_lastValidFrame.isValid() ? _lastValidFrame.startTime() : -1);
        // The same on a loop ride: the picture freezes here, and this handler does not start the
        // video again.
        holdEndOfMedia();
        qCInfo(lcVideo) << "VideoPlayer: EndOfMedia HOLD -> frozen on last frame";
        break;
    case QMediaPlayer::InvalidMedia:
        emit unableToOpenVideo();
        break;
    default:
        break;
    }
}

// The flag comes first, so that statuses and frames set off by the pause already meet the held
// state. The frame is copied before it is pinned, so the sink gets the copy and not the decoder's
// buffer.
void VideoPlayer::holdEndOfMedia()
{
    _eomHeld = true;
    _stepWatchdog->stop();
    if (_player)
        _player->pause();
    latchHeldFrameToCpu();
    repinHeldFrame();
    if (_progressiveDevice)
        _progressiveDevice->markPlaybackFinished();
}

void VideoPlayer::onPlayerBufferProgressChanged(float progress)
{
    // The streaming device reports its own buffer through onProgressiveBufferPercentage(); two
    // sources for one figure would make it jump.
    if (_progressive)
        return;
    const int percent = bufferPercent(progress);
    _downloadBufferPercent = percent;
    emit downloadBufferFilledPercentageChanged(percent);
    if (!_initialBufferingComplete)
        emit initialBufferingPercentageChanged(percent);
    tryBufferGate(progress);
}

// Cuts instead of rounding, so a progress of 0.995 is 99 and does not pass a gate of 100. Values
// outside 0 to 1 end up at 0 or 100.
int VideoPlayer::bufferPercent(float progress) { return std::clamp(int(progress * 100), 0, 100); }

void VideoPlayer::tryBufferGate(float progress)
{
    const int percent = bufferPercent(progress);
    // Runs on each progress report and again at LoadedMedia, whichever comes last opens the gate.
    // Accepting only states 1 and 2 makes further calls harmless once the ride is ready.
    if (percent >= _readyGatePercent && _startSeekMs <= 0 && (_loadState == 1 || _loadState == 2)) {
        emitInitialBufferingComplete();
        qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: buffer reached %1% — ride may start.").arg(percent);
        setLoadState(3);
    }
}

void VideoPlayer::onProgressiveBufferPercentage(int percentage)
{
    _downloadBufferPercent = percentage;
    emit downloadBufferFilledPercentageChanged(percentage);
    if (!_initialBufferingComplete)
        emit initialBufferingPercentageChanged(percentage);
    // While the video is still loading a low figure is expected and no reason for a warning.
    if (_loadState != 4)
        return;
    if (percentage <= lowBufferPercent) {
        const qint64 duration = _player ? _player->duration() : 0;
        // Close to the end there is little left to download, so a shrinking buffer is no shortage.
        // With an unknown duration of 0 the video never counts as near its end.
        const bool nearEnd = duration > 0 && _player && duration - _player->position() <= lowBufferEndMs;
        // The flag pairs the two signals: several low readings in a row emit downloadBufferIsLow
        // once, and the first reading above lowBufferPercent emits downloadBufferIsOk once.
        if (!_downloadBufferLow && !_eomHeld && !nearEnd) {
            _downloadBufferLow = true;
            emit downloadBufferIsLow();
        }
    } else if (_downloadBufferLow) {
        _downloadBufferLow = false;
        emit downloadBufferIsOk();
    }
}

void VideoPlayer::onProgressiveInitialReady()
{
    // The device itself decides when its first window is full, so neither _readyGatePercent nor a
    // pending seek is checked here.
    emitInitialBufferingComplete();
    setLoadState(3);
}

void VideoPlayer::onProgressiveStreamStats(int kbPerSecond, qlonglong bytesBufferedAhead)
{
    Q_UNUSED(bytesBufferedAhead)
    emit streamingBitRateChanged(kbPerSecond);
}

// ---- failures ----

void VideoPlayer::onPlayerErrorOccurred(int error, const QString& errorString)
{
    // The cases are tried in a fixed order: a released player's error is ignored, one close to the
    // end counts as the end, one on a pre-download leads to streaming, and what remains is
    // reported as a video that cannot be opened.
    Q_UNUSED(error)
    if (_released) {
        qCDebug(lcVideo) << "VideoPlayer: error on the outgoing loop player (ignored):" << errorString;
        return;
    }
    qCWarning(lcVideo) << "VideoPlayer: QMediaPlayer error:" << errorString;
    const qint64 duration = _player ? _player->duration() : 0;
    const qint64 rider = riderMs();
    // With a duration of 600,000 ms and the rider at 599,500 ms, 500 ms remain, which is compared
    // with endArtifactMs. A rider past the end gives a negative remainder and passes as well.
    // Without a duration or a first step the end cannot be judged, and the error is handled as a
    // real one.
    if (duration > 0 && _lastTargetFrame > 0 && duration - rider <= endArtifactMs) {
        if (_loopRide) {
            qCInfo(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: player error within %1ms of the video end on a LOOP ride (rider=%2ms, "
                                  "duration=%3ms) -- end-of-video artifact at the loop point; ignoring (the wrap "
                                  "replaces this player).")
                       .arg(endArtifactMs)
                       .arg(rider)
                       .arg(duration);
            return;
        }
        qCInfo(lcVideo).noquote()
            << QStringLiteral("VideoPlayer: player error within %1ms of the video end (rider=%2ms, duration=%3ms) -- "
                              "end-of-video artifact (rider pedalled past the end), holding the last frame instead "
                              "of a streaming-fallback / error.")
                   .arg(endArtifactMs)
                   .arg(rider)
                   .arg(duration);
        holdEndOfMedia();
        return;
    }

    // With a known duration the place reads like "1:05 of 10:00 (10.8 %)", without one just
    // "1:05".
    QString where;
    if (duration > 0)
        where = QStringLiteral("%1 of %2 (%3 %)")
                    .arg(minutesAndSeconds(rider), minutesAndSeconds(duration),
                         fixed(double(rider) * 100.0 / double(duration), 1));
    else
        where = minutesAndSeconds(rider);
    const QString source = _preDownloadDevice    ? QStringLiteral("download")
                           : _progressiveDevice ? QStringLiteral("stream")
                                                : QStringLiteral("local file");
    util::logEntry(QStringLiteral("Video decode error at %1, %2: %3").arg(where, source, errorString), 0, _rlv.id(),
             _videoInformation.videoFileId());
    // A second error after the switch finds no pre-download device and is reported below, so the
    // fallback cannot repeat itself.
    if (_preDownloadDevice && !_fellBackToStreaming) {
        fallBackToStreamingFromPreDownload(
            QStringLiteral("QMediaPlayer error while reading the pre-download: %1").arg(errorString));
        return;
    }
    _hold = false;
    emit unableToOpenVideo();
}

void VideoPlayer::fallBackToStreamingFromPreDownload(const QString& reason)
{
    // Both the device's readFailed and the player's own error lead here and can stem from the same
    // bad segment; the first to arrive does the work.
    if (_fellBackToStreaming)
        return;
    _fellBackToStreaming = true;
    ++_generation;
    if (_healthMonitor)
        _healthMonitor->setSourceStreamed(true);
    qCWarning(lcVideo).noquote()
        << QStringLiteral("VideoPlayer: P1a FALLBACK — the pre-downloaded video could not be read (%1). Abandoning the "
                          "local cache and STREAMING from the CDN instead: %2")
               .arg(reason, videoUrlForLog());
    if (!_player)
        return;
    const qint64 resumeMs = riderMs();
    // The player has to stop and let go of the device before it is deleted.
    _player->stop();
    _player->setSource(QUrl());
    delete _preDownloadDevice;
    _preDownloadDevice = nullptr;
    // Pinned after the stop and the empty source, so that nothing these two send to the sink
    // replaces the held picture.
    latchAndRepinHeldFrame();
    reloadAsPlainStream(resumeMs);
    qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: P1a FALLBACK — now streaming; will resume at %1ms (frame %2).")
                                     .arg(resumeMs)
                                     .arg(_lastTargetFrame);
    // Sent last, when the new source is already set and the load state is back at 1.
    emit preDownloadFellBackToStreaming(reason);
}

void VideoPlayer::onProgressiveReadFailed(qlonglong pos, const QString& reason)
{
    // Already cleared when the stream was given up or stopped, and then there is nothing left to
    // replace.
    if (!_progressive)
        return;
    const qint64 resumeMs = riderMs();
    qCWarning(lcVideo).noquote()
        << QStringLiteral("VideoPlayer: progressive buffer read failed at pos %1 (%2) — degrading to raw streaming at "
                          "%3ms (frame %4): %5")
               .arg(pos)
               .arg(reason)
               .arg(resumeMs)
               .arg(_lastTargetFrame)
               .arg(videoUrlForLog());
    // From here on onPlayerBufferProgressChanged() no longer ignores the player's buffer, which is
    // what has to open the gate for the plain stream.
    _progressive = false;
    ++_generation;
    if (_progressiveDevice)
        _progressiveDevice->close();
    // The device is closed by now but must outlive the player's use of it, so it is deleted only
    // after the source has been cleared.
    if (_player) {
        _player->stop();
        _player->setSource(QUrl());
    }
    delete _progressiveDevice;
    _progressiveDevice = nullptr;
    if (_healthMonitor)
        _healthMonitor->setSourceStreamed(true);
    latchAndRepinHeldFrame();
    clearRebufferState();
    if (!_player) {
        _readyGatePercent = _started ? fallbackGatePercent : 100;
        return;
    }
    reloadAsPlainStream(resumeMs);
}

// Keeps the last picture up while the source is exchanged; onVideoFrameChanged() drops _hold when
// the new source brings its first usable frame. Without a valid frame there is nothing to show,
// and _hold keeps its value.
void VideoPlayer::latchAndRepinHeldFrame()
{
    if (!_lastValidFrame.isValid())
        return;
    latchHeldFrameToCpu();
    _hold = true;
    repinHeldFrame();
}

// The media player streams the URL itself from here on; once the media is loaded it
// seeks to where the rider is, and the controller warms up again.
void VideoPlayer::reloadAsPlainStream(qint64 resumeMs)
{
    // Has to be chosen before _started is cleared below; the other way round, a ride under way
    // would wait for the full 100 percent.
    _readyGatePercent = _started ? fallbackGatePercent : 100;
    // A resume time of 0 means no seek, and the gate is then not held up by one.
    _startSeekMs = resumeMs;
    _started = false;
    _stopPaused = false;
    _eomHeld = false;
    _csvEvent = QStringLiteral("FALLBACK_STREAMING");
    _history.clear();
    _lastStepMs = -1;
    _lastAdvanceMs = -1;
    _lastResumeMs = -1;
    // Back to 1 before the source is set, since tryBufferGate() opens only from states 1 and 2.
    setLoadState(1);
    _player->setSource(_videoUrl);
    _player->play();
    _player->pause();
}

// ---- frames ----

void VideoPlayer::onVideoFrameChanged(const QVideoFrame& frame)
{
    // Counts pictures from the decoder only, even those a hold keeps off the screen; _repinning
    // marks the ones this class put on the sink itself.
    if (frame.isValid() && !_repinning)
        ++_framesSinceDiag;
    if (_hold) {
        if (_repinning)
            return;
        // An empty frame, or one that arrives during a rebuffering pause, is covered with the held
        // picture again. Another valid frame ends the hold and passes on to the checks below.
        if (!frame.isValid() || _rebufPaused) {
            repinHeldFrame();
            return;
        }
        _hold = false;
    }
    if (!frame.isValid())
        return;
    // A late decoder frame after the end would replace the frozen picture, so the held one is put
    // back over it.
    if (_eomHeld) {
        if (!_repinning && _lastValidFrame.isValid()) {
            qCDebug(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: re-pinning held last frame over stray ptsUs=%1").arg(frame.startTime());
            repinHeldFrame();
        }
        return;
    }
    if (_repinning)
        return;
    // Pictures get here in normal playback only, so this stays the latest one from the decoder and
    // is ready to be pinned when playback breaks off.
    _lastValidFrame = frame;
    ++_framesThisSecond;
}

void VideoPlayer::repinHeldFrame()
{
    if (!_sink || !_lastValidFrame.isValid())
        return;
    // Setting a frame makes the sink emit videoFrameChanged, which leads straight back into
    // onVideoFrameChanged(). Without the flag a held state would answer its own picture by pinning
    // it again, without end.
    _repinning = true;
    _sink->setVideoFrame(_lastValidFrame);
    _repinning = false;
}

// A held picture is copied out of the decoder's frame pool, which a frozen frame would
// otherwise keep a buffer of for as long as the picture stands.
void VideoPlayer::latchHeldFrameToCpu()
{
    if (!_lastValidFrame.isValid())
        return;
    QImage image = _lastValidFrame.toImage();
    if (image.isNull()) {
        qCWarning(lcVideo) << "VideoPlayer: latchHeldFrameToCpu -- toImage() returned null; keeping the pool handle";
        return;
    }
    // Some image formats have no matching video frame format; such an image is converted to
    // premultiplied ARGB, which has one.
    QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::pixelFormatFromImageFormat(image.format());
    if (pixelFormat == QVideoFrameFormat::Format_Invalid) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixelFormat = QVideoFrameFormat::pixelFormatFromImageFormat(image.format());
    }
    QVideoFrame copy(QVideoFrameFormat(image.size(), pixelFormat));
    if (!copy.map(QVideoFrame::WriteOnly)) {
        qCWarning(lcVideo) << "VideoPlayer: latchHeldFrameToCpu -- cannot map the copy; keeping the pool handle";
        return;
    }
    // Rows can be padded differently: 1920 pixels of 4 bytes take 7680 bytes, while the frame may
    // use 7936 per row. Copying row by row with the smaller length keeps each row in place and
    // inside both buffers; one copy of the whole block would shear the picture.
    const qsizetype lineBytes = std::min<qsizetype>(image.bytesPerLine(), copy.bytesPerLine(0));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(copy.bits(0) + qsizetype(y) * copy.bytesPerLine(0), image.constScanLine(y), size_t(lineBytes));
    copy.unmap();
    // An image carries no times, so they are brought over from the original frame.
    copy.setStartTime(_lastValidFrame.startTime());
    copy.setEndTime(_lastValidFrame.endTime());
    // Lets go of this object's handle on the decoder's buffer. The early returns above leave the
    // original frame in place, so there is still a picture to hold when the copy fails.
    _lastValidFrame = copy;
}

void VideoPlayer::onFrameRateTimerTimeout()
{
    // The count is passed on as a rate without scaling, which relies on a tick of one second.
    _currentFrameRate = _framesThisSecond;
    _framesThisSecond = 0;
    emit currentFrameRateChanged(_currentFrameRate);
    // Scales the nominal bit rate by the share of frames shown: 30 frames of a 60 fps video at
    // 8000 kbit/s give 4000.
    if (_nominalKbps > 0 && _fps > 0.5)
        emit averagePlayingBitRateChanged(int(double(_currentFrameRate) / _fps * _nominalKbps));
}

void VideoPlayer::onStepWatchdogTimeout()
{
    // A timeout can still come in after a stop-pause or while a fallback is loading; there is no
    // running playback to correct then.
    if (!_started || _stopPaused || (_loadState != 3 && _loadState != 4))
        return;
    qCDebug(lcVideo) << "VideoPlayer: step watchdog fired — re-feeding last frame" << _lastTargetFrame
                     << "(cyclist stopped, decaying rate-trim)";
    // Repeats the last target, so the stepping code keeps running although a standing rider brings
    // no new frame.
    stepToFrame(_lastTargetFrame);
}

// Only stores the values; the call itself changes nothing in the playback.
void VideoPlayer::setRiderTelemetry(double distanceM, double speedKmh, double gradientPct, int powerW, int cadenceRpm)
{
    _distanceM = distanceM;
    _speedKmh = speedKmh;
    _gradientPct = gradientPct;
    _powerW = powerW;
    _cadenceRpm = cadenceRpm;
}

} // namespace velorin::video

#include "moc_videoplayer.cpp"

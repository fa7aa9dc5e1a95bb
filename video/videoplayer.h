/*
 * Keeps a ride's video level with the rider through stepToFrame(), the call that drives the
 * controller. An accepted call goes to stepWarmUp() until playback has started. After that it
 * settles a stop pause or a long step gap, lets stepRebuffer() deal with a starved stream, and
 * otherwise reaches stepNormal(), which sets the rate. These stages share the sample history, the
 * base ratio and the times of the last step, advance and resume, so a stage that jumps or pauses
 * must reset what the next one reads. Distance and buffer level reach the controller through
 * members, not arguments.
 */
#pragma once

#include "core/clock.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "video/mediaplayerbackend.h"
#include "video/playbackhealthmonitor.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTextStream>
#include <QUrl>
#include <QVideoFrame>

#include <deque>
#include <memory>

class QVideoSink;

namespace velorin::video {


class PreDownloadIODevice;
class ProgressiveDownloadIODevice;

// The route video of one ride. It opens the video from a local file, a pre-downloaded
// folder or the streaming device and keeps it on the rider: the video plays
// continuously and only its rate is steered by how fast the rider's target frame moves
// and how far the picture is from it. It pauses when the rider stops or the stream runs
// dry, holds the last picture while it cannot show a new one, and freezes on the last
// frame at the end.
class VideoPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool readyToPlay READ readyToPlay NOTIFY readyToPlayChanged)
    Q_PROPERTY(int currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
public:
    // Even a wanted rate of 0 is sent as 0.05, so a real standstill comes from pause(), not from
    // the rate.
    static constexpr double minRate = 0.05;
    // Caps the measured base ratio as well as the final rate: a pace of 3.0 is stored as 2.0
    // before the drift correction multiplies it.
    static constexpr double maxRate = 2.0;
    static constexpr double rateApplyThreshold = 0.005;
    static constexpr int watchdogMs = 150;
    static constexpr int frameRateTickMs = 1000;
    // Longest wait for a pace measurement before playback starts anyway with a ratio of 0. A
    // positive ratio measured over ratioSpanMs ends the wait sooner.
    static constexpr qint64 warmUpMs = 600;
    static constexpr qint64 ratioSpanMs = 200;
    static constexpr qint64 historyMs = 1000;
    // Milliseconds of video per real millisecond. A target that moves 3500 ms within 500 ms gives
    // 7.0 and is rejected as a jump.
    static constexpr double teleportRatio = 6.0;
    static constexpr qint64 stopAfterMs = 700;
    static constexpr qint64 resumeGraceMs = 250;
    static constexpr qint64 stepGapMs = 1000;
    // Limits the drift used for steering to six seconds either way, so the correction factor is at
    // most 1 + 0.5 * 6 = 4.
    static constexpr qint64 driftClampMs = 6000;
    // Pausing at 5% and resuming only at 30% or more keeps a stream that hovers near empty from
    // toggling between the two.
    static constexpr int rebufferPausePercent = 5;
    static constexpr int resumeThresholdPercent = 30;
    static constexpr int overshootRaisePercent = 15;
    static constexpr int highestResumeThresholdPercent = 75;
    static constexpr qint64 overshootWindowMs = 2000;
    static constexpr qint64 probeMs = 2500;
    static constexpr qint64 probeAdvanceMs = 150;
    static constexpr qint64 endArtifactMs = 2000;
    static constexpr int lowBufferPercent = 10;
    static constexpr qint64 lowBufferEndMs = 15000;
    static constexpr int fallbackGatePercent = 25;

    // The media player is the program's own unless one is handed in; the player owns it.
    explicit VideoPlayer(bool loopRide, QObject* parent = nullptr, MediaPlayerBackend* mediaPlayer = nullptr,
                         const util::time::Clock& clock = util::time::currentClock());
    ~VideoPlayer() override;

    // stepToFrame() moves the controller only in these two states. Warm-up sets 4 when it starts
    // playback.
    bool readyToPlay() const { return _loadState == 3 || _loadState == 4; }
    int currentFrameRate() const { return _currentFrameRate; }
    int loadState() const { return _loadState; }
    int downloadBufferPercent() const { return _downloadBufferPercent; }
    double baseRatio() const { return _baseRatio; }
    double appliedRate() const { return _appliedRate; }
    double framesPerSecond() const { return _fps; }
    int resumeThresholdPercentNow() const { return _resumeThresholdPercent; }
    PlaybackHealthMonitor* healthMonitor() const { return _healthMonitor; }
    // Can be null: the QPointer behind it clears itself when the media player object is destroyed.
    MediaPlayerBackend* mediaPlayer() const { return _player; }
    // The label of the trace rows: what the controller is doing now.
    QString controllerState() const;

    Q_INVOKABLE void setVideoOutput(QObject* videoOutput);
    void releaseForLoopSwap();
    void setBackgroundStreaming(bool background);

    // The trace this player appends to.
    static QString rateTrimPath();
    static const char* rateTrimHeader();

public slots:
    void loadVideo(const RealLifeVideo& rlv, const velorin::model::Course& course,
                   const VideoInformation& videoInformation, const QString& preDownloadFolder);
    void loadVideo(const RealLifeVideo& rlv, const velorin::model::Course& course,
                   const VideoInformation& videoInformation);
    void stop();
    void pause();
    void stepToFrame(qlonglong frameNumber);
    void setRiderTelemetry(double distanceM, double speedKmh, double gradientPct, int powerW, int cadenceRpm);
    bool isCustomCourseStart() const;
    bool isDownloadBufferLow() const { return _downloadBufferLow; }
    void fallBackToStreamingFromPreDownload(const QString& reason);

    void onPlayerMediaStatusChanged(int status);
    void onPlayerErrorOccurred(int error, const QString& errorString);
    void onPlayerBufferProgressChanged(float progress);
    void onProgressiveBufferPercentage(int percentage);
    void onProgressiveInitialReady();
    void onProgressiveSourceReady();
    void onProgressiveReadFailed(qlonglong pos, const QString& reason);
    void onProgressiveStreamStats(int kbPerSecond, qlonglong bytesBufferedAhead);
    void onVideoFrameChanged(const QVideoFrame& frame);
    void onFrameRateTimerTimeout();
    void onStepWatchdogTimeout();

signals:
    void unableToOpenVideo();
    void videoLoaded(const QString& codecName);
    void readyToPlayChanged(bool readyToPlay);
    void bufferFull();
    void frameBufferFilledPercentageChanged(int percentage);
    void downloadBufferFilledPercentageChanged(int percentage);
    void downloadBufferIsLow();
    void downloadBufferIsOk();
    void streamingBitRateChanged(int kilobitsPerSecond);
    void initialBufferingPercentageChanged(int percentage);
    void initialBufferingComplete();
    void averagePlayingBitRateChanged(int kilobitsPerSecond);
    void currentFrameRateChanged(int frameRate);
    void playbackHealthStateChanged(velorin::video::PlaybackHealthMonitor::State state, qlonglong dwellMs);
    void playbackHealthRecovered(velorin::video::PlaybackHealthMonitor::State priorState, qlonglong totalDurationMs);
    void preDownloadFellBackToStreaming(const QString& reason);

private:
    // The trace values that depend on the calling step. The remaining columns are read from
    // members when the row is written.
    struct Row {
        qint64 targetFrame;
        qint64 targetMs;
        qint64 currentMs;
        qint64 driftMs;
        double baseRatio;
        double newRate;
    };

    qint64 frameToMs(qint64 frame) const;
    qint64 nowMs() const;
    void setLoadState(int state);
    void releaseSources();
    void chooseSource(const QString& preDownloadFolder);
    bool usePreDownload(const QString& preDownloadFolder);
    void openPlayerPaused(bool streamed);
    // Before playback has started: asks the paused back end for the picture where it stands.
    void showStandingPicture();
    void holdEndOfMedia();
    void emitInitialBufferingComplete();
    static int bufferPercent(float progress);
    void tryBufferGate(float progress);
    void reloadAsPlainStream(qint64 resumeMs);
    void latchAndRepinHeldFrame();
    void latchHeldFrameToCpu();
    void repinHeldFrame();
    qint64 riderMs() const;
    QString videoUrlForLog() const;
    // Controller pieces.
    bool stepWarmUp(qlonglong frame, qint64 now);
    bool stepRebuffer(qlonglong frame, qint64 now);
    void stepNormal(qlonglong frame, qint64 now);
    void recordSample(qint64 now, qint64 targetMs);
    void considerDiagLine(qlonglong frame);
    void restartWatchdog();
    void clearRebufferState();
    // Trace.
    bool rowDue(qint64 now) const;
    void writeDueRow(qlonglong frame, qint64 now);
    void writeRow(const Row& row, qint64 now);
    bool openTrace();
    QString sourceLabel() const;

    // Held by reference, so the clock must outlive this player.
    const util::time::Clock& m_clock;

    int _readyGatePercent = 100;
    bool _hold = false;
    bool _repinning = false;
    QPointer<MediaPlayerBackend> _player;
    QPointer<QVideoSink> _sink;
    util::time::Timer* _frameRateTimer = nullptr;
    util::time::Timer* _stepWatchdog = nullptr;
    PlaybackHealthMonitor* _healthMonitor = nullptr;
    int _loadState = 0;
    qint64 _clockStartMs = -1;
    // -1 means there is no step to measure a gap from. Resuming from a stop pause sets it so that
    // the pause does not count as a step gap.
    qint64 _lastStepMs = -1;
    qint64 _lastTargetFrame = 0;
    // Milliseconds the target moves per real millisecond, before drift correction. stepWarmUp()
    // takes a negative value to mean that no pace has been measured yet.
    double _baseRatio = 1.0;
    // Last ratio seen while the target was advancing and inside the range from minRate up to, but
    // not including, maxRate. It restores the pace after a stop or a step gap, when the live ratio
    // may have sunk towards 0.
    double _lastGoodBaseRatio = 0;
    double _appliedRate = 1.0;
    double _fps = 59.94;
    qint64 _lastAdvanceMs = -1;
    qint64 _lastResumeMs = -1;
    bool _rebufPaused = false;
    // Above 0 while a resume after rebuffering is being checked for real movement; 0 when no probe
    // runs.
    qint64 _probeDeadlineMs = 0;
    qint64 _probeLastPositionMs = -1;
    qint64 _probeAdvanceMs = 0;
    qint64 _lastRebufferResumeMs = -1;
    int _resumeThresholdPercent = resumeThresholdPercent;
    int _segmentAtResume = -1;
    // Set once per rebuffer pause, so the seek onto the rider happens a single time before the
    // buffer refills.
    bool _repositioned = false;
    qint64 _diagLastEvalMs = 0;
    qint64 _diagLastPositionMs = -1;
    qint64 _diagLastPrintedMs = 0;
    int _framesSinceDiag = 0;
    // Until this wall time the diagnostic line is written at every evaluation, even if nothing is
    // wrong any more.
    qint64 _diagQuietUntilMs = 0;
    // Pairs of step time and target position, both in milliseconds, oldest first. Any jump or
    // change of scale must clear it, or the next ratio would span both sides.
    std::deque<std::pair<qint64, qint64>> _history;
    qint64 _lastCsvRowMs = -1;
    bool _started = false;
    // Remembers that the wanted rate is above maxRate, so the warning appears on entry and not on
    // every step.
    bool _rateSaturated = false;
    bool _stopPaused = false;
    int _currentFrameRate = 0;
    int _framesThisSecond = 0;
    QVideoFrame _lastValidFrame;
    bool _eomHeld = false;
    bool _hostPaused = false;
    int _downloadBufferPercent = 0;
    bool _initialBufferingComplete = false;
    bool _downloadBufferLow = false;
    int _nominalKbps = 0;
    qint64 _startSeekMs = 0;
    bool _loopRide;
    bool _released = false;
    PreDownloadIODevice* _preDownloadDevice = nullptr;
    ProgressiveDownloadIODevice* _progressiveDevice = nullptr;
    bool _progressive = false;
    quint64 _generation = 0;
    QUrl _videoUrl;
    bool _fellBackToStreaming = false;
    RealLifeVideo _rlv;
    model::Course _course;
    VideoInformation _videoInformation;
    double _distanceM = 0;
    double _speedKmh = 0;
    double _gradientPct = 0;
    int _powerW = 0;
    int _cadenceRpm = 0;
    double _prevMetresPerFrame = -1.0;
    qint64 _lastCallMs = -1;
    // Longest pause between two step calls since the last trace row.
    qint64 _maxStepGapMs = 0;
    // Waits here for the next row. A later event within the same second replaces an earlier one.
    QString _csvEvent;
    QFile _csvFile;
    // Declared after _csvFile so that it is destroyed first, while the file it writes to still
    // exists.
    QTextStream _csvStream;
    // After one failed open this player does not try the trace again.
    bool _csvFailed = false;
};

} // namespace velorin::video

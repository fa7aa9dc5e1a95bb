#pragma once

#include "core/clock.h"
#include "video/genericvideoreader.h"

#include <QPointer>
#include <QUrl>

#include <atomic>

class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace velorin::video {

// Plays a test video at three times its speed into a sink that only counts frames, and
// reports the frames decoded per second of wall-clock time. Lives on a thread of its
// own; one run at a time, each concluded once.
class DecodingTestVideoReader : public GenericVideoReader {
    Q_OBJECT
public:
    static constexpr double playbackRate = 3.0;
    static constexpr int progressIntervalMs = 500;
    static constexpr int maximumDurationMs = 10000;

    // The clock must outlive the reader.
    explicit DecodingTestVideoReader(const util::time::Clock& clock = util::time::currentClock());
    ~DecodingTestVideoReader() override;

    // Whole frames per second; 0 without time or without frames.
    static int framesPerSecond(qint64 frames, qint64 elapsedMs);
    // How far playback is, 0 to 100; 0 when the duration is not known.
    static int percentage(qint64 positionMs, qint64 durationMs);

public slots:
    void runTest(const QUrl& videoUrl);
    // Called on the decoder's thread as well: it only counts.
    void onVideoFrameChanged(const QVideoFrame& frame);
    void onMediaStatusChanged(int status);
    void onPlayerError(int error, const QString& message);
    void onProgressTick();

signals:
    void framesPerSecondUpdate(int framesPerSecond, int percentage);
    void testReady(int framesPerSecond);
    // The run ended because the video could not be played; testReady follows.
    void playbackFailed();

private:
    void startPlaying();
    void conclude(bool unplayable);
    void releasePlayer();
    qint64 elapsedMs() const;

    const util::time::Clock& m_clock;
    QPointer<QMediaPlayer> m_player;
    QPointer<QVideoSink> m_sink;
    QPointer<util::time::Timer> m_progressTimer;
    std::atomic<bool> m_measuring{false};
    std::atomic<qint64> m_framesCounted{0};
    util::time::DurationType m_windowStart{};
    bool m_concluded = false;
    bool m_playWhenLoaded = false;
    // The maximum-duration timer of an earlier run leaves a later one alone.
    quint64 m_run = 0;
};

} // namespace velorin::video

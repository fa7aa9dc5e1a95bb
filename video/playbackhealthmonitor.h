#pragma once

#include "core/clock.h"
#include "video/mediaplayerbackend.h"

#include <QObject>
#include <QPointer>

#include <deque>

class QVideoSink;

namespace velorin::video {



// Classifies the running video pipeline four times a second: frames arriving fast
// enough for the playback rate, or lagging, which is a decoding problem for a local
// source and a stall for a streamed one. It only reports; what the rider is told is
// decided by whoever listens.
class PlaybackHealthMonitor : public QObject {
    Q_OBJECT
public:
    enum State { Idle = 0, Healthy = 1, DecodeLag = 2, StreamingStall = 3 };
    Q_ENUM(State)

    static constexpr int tickMs = 250;
    static constexpr qint64 frameWindowMs = 2000;
    static constexpr qint64 stallGapMs = 1000;
    static constexpr int healthyTicksToRecover = 2;

    PlaybackHealthMonitor(MediaPlayerBackend* player, QVideoSink* sink, double expectedFps, QObject* parent = nullptr,
                          const util::time::Clock& clock = util::time::currentClock());

    void attachSink(QVideoSink* sink);
    void setSourceStreamed(bool streamed);

    State state() const { return m_state; }
    double expectedFps() const { return m_expectedFps; }
    bool isSourceStreamed() const { return m_streamed; }

public slots:
    void onVideoFrame();
    void onTick();
    void onPlaybackStateChanged();

signals:
    void stateChanged(velorin::video::PlaybackHealthMonitor::State state, qlonglong dwellMs);
    void stateRecovered(velorin::video::PlaybackHealthMonitor::State priorState, qlonglong totalDurationMs);

private:
    qint64 nowMs() const;
    double fpsNow() const;
    qint64 dwellMs() const;
    bool isBad() const { return m_state == DecodeLag || m_state == StreamingStall; }
    void enter(State next);

    const util::time::Clock& m_clock;
    QPointer<MediaPlayerBackend> m_player;
    QPointer<QVideoSink> m_sink;
    double m_expectedFps;
    util::time::Timer* m_tickTimer;
    State m_state = Idle;
    qint64 m_dwellStartMs = -1;
    qint64 m_lastFrameMs = -1;
    std::deque<qint64> m_frameTimes;
    int m_goodTicks = 0;
    bool m_streamed = true;
};

} // namespace velorin::video

Q_DECLARE_METATYPE(velorin::video::PlaybackHealthMonitor::State)

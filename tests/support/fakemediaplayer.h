#pragma once

#include "core/clock.h"
#include "video/mediaplayerbackend.h"

#include <QIODevice>
#include <QPointer>
#include <QStringList>
#include <QVideoSink>

namespace velorin::test {

// A media player whose picture moves on the clock it is given: while playing, the
// position advances by the playback rate times the time passed, less a settable
// slowness (the FFmpeg back end runs about 1.2 % slow), and stops at the duration.
// The media status, errors and buffer progress are the test's to set; every call the
// player under test makes is recorded in order ("play", "pause", "seek 1200",
// "rate 1.5", "source <url>", "device <url>", "stop").
class FakeMediaPlayer final : public video::MediaPlayerBackend {
    Q_OBJECT
public:
    explicit FakeMediaPlayer(const util::time::Clock& clock, QObject* parent = nullptr);

    void setSource(const QUrl& url) override;
    void setSourceDevice(QIODevice* device, const QUrl& url) override;
    void play() override;
    void pause() override;
    void stop() override;
    qint64 position() const override;
    void setPosition(qint64 positionMs) override;
    qint64 duration() const override { return m_durationMs; }
    double playbackRate() const override { return m_rate; }
    void setPlaybackRate(double rate) override;
    QMediaPlayer::MediaStatus mediaStatus() const override { return m_status; }
    QMediaPlayer::PlaybackState playbackState() const override { return m_state; }
    float bufferProgress() const override { return m_bufferProgress; }
    QMediaMetaData metaData() const override { return m_metaData; }
    void setVideoOutput(QObject* output) override;
    QVideoSink* videoSink() const override { return qobject_cast<QVideoSink*>(m_output.data()); }

    // The test's side.
    void setDuration(qint64 ms) { m_durationMs = ms; }
    // Fraction of the rate that is lost: 0.012 plays 1.2 % slow.
    void setSlowness(double slowness);
    void setMetaData(const QMediaMetaData& metaData) { m_metaData = metaData; }
    void setMediaStatus(QMediaPlayer::MediaStatus status);
    void setBufferProgress(float progress, bool signalled = true);
    void raiseError(QMediaPlayer::Error error, const QString& text);
    // Shows a small plain frame in the sink, as the decoder would.
    void deliverFrame();

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int callCount(const QString& call) const { return int(m_calls.count(call)); }
    QIODevice* sourceDevice() const { return m_device; }
    QUrl source() const { return m_source; }
    // What the player was last told to show its frames in.
    QObject* videoOutput() const { return m_output; }

private:
    qint64 nowMs() const;
    // Folds the time played so far into the position, so rate and state changes start afresh.
    void settle();
    void setState(QMediaPlayer::PlaybackState state);

    const util::time::Clock& m_clock;
    QPointer<QObject> m_output;
    QPointer<QIODevice> m_device;
    QUrl m_source;
    QStringList m_calls;
    QMediaMetaData m_metaData;
    QMediaPlayer::MediaStatus m_status = QMediaPlayer::NoMedia;
    QMediaPlayer::PlaybackState m_state = QMediaPlayer::StoppedState;
    double m_rate = 1.0;
    double m_slowness = 0.0;
    float m_bufferProgress = 0.0f;
    qint64 m_durationMs = 0;
    double m_positionMs = 0;
    qint64 m_anchorMs = 0;
    qint64 m_frameCount = 0;
};

} // namespace velorin::test

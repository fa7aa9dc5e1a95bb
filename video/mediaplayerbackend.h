#pragma once

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

class QIODevice;
class QVideoSink;

namespace velorin::video {

// The one way the route video reaches the media framework. The video player talks to
// this interface only, so its controller can be run against a player whose position
// follows a manual clock, and the framework's player is the one implementation made
// for the program.
class MediaPlayerBackend : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayerBackend(QObject* parent = nullptr);
    ~MediaPlayerBackend() override;

    // An empty URL clears the source.
    virtual void setSource(const QUrl& url) = 0;
    // The device is read by the framework, partly on its own thread; it stays the
    // caller's and must outlive its use as the source.
    virtual void setSourceDevice(QIODevice* device, const QUrl& url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 positionMs) = 0;
    virtual qint64 duration() const = 0;
    virtual double playbackRate() const = 0;
    virtual void setPlaybackRate(double rate) = 0;

    virtual QMediaPlayer::MediaStatus mediaStatus() const = 0;
    virtual QMediaPlayer::PlaybackState playbackState() const = 0;
    virtual float bufferProgress() const = 0;
    virtual QMediaMetaData metaData() const = 0;

    // A video item of the screen or a bare sink; the player's sink afterwards.
    virtual void setVideoOutput(QObject* output) = 0;
    virtual QVideoSink* videoSink() const = 0;

signals:
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void playbackStateChanged(QMediaPlayer::PlaybackState state);
    void errorOccurred(QMediaPlayer::Error error, const QString& errorString);
    void bufferProgressChanged(float progress);
};

// The media framework's player.
class QtMediaPlayerBackend final : public MediaPlayerBackend {
    Q_OBJECT
public:
    explicit QtMediaPlayerBackend(QObject* parent = nullptr);
    ~QtMediaPlayerBackend() override;

    void setSource(const QUrl& url) override;
    void setSourceDevice(QIODevice* device, const QUrl& url) override;
    void play() override;
    void pause() override;
    void stop() override;
    qint64 position() const override;
    void setPosition(qint64 positionMs) override;
    qint64 duration() const override;
    double playbackRate() const override;
    void setPlaybackRate(double rate) override;
    QMediaPlayer::MediaStatus mediaStatus() const override;
    QMediaPlayer::PlaybackState playbackState() const override;
    float bufferProgress() const override;
    QMediaMetaData metaData() const override;
    void setVideoOutput(QObject* output) override;
    QVideoSink* videoSink() const override;

private:
    QMediaPlayer* m_player;
};

} // namespace velorin::video

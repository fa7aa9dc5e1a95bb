/*
 * Puts the framework's QMediaPlayer behind the backend interface. Commands and queries go straight
 * to the player and hold no state here, while its signals are passed on as the interface's own, so
 * a listener needs to know only the base class.
 */
#include "video/mediaplayerbackend.h"

#include <QVideoSink>

namespace velorin::video {

MediaPlayerBackend::MediaPlayerBackend(QObject* parent)
    : QObject(parent)
{
}

MediaPlayerBackend::~MediaPlayerBackend() = default;

// The player is a child and is also deleted in the destructor; a deleted child leaves its parent's
// list, so it is not deleted twice.
QtMediaPlayerBackend::QtMediaPlayerBackend(QObject* parent)
    : MediaPlayerBackend(parent)
    , m_player(new QMediaPlayer(this))
{
    // Signal is connected to signal, so the arguments pass through unchanged.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerBackend::mediaStatusChanged);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaPlayerBackend::playbackStateChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaPlayerBackend::errorOccurred);
    connect(m_player, &QMediaPlayer::bufferProgressChanged, this, &MediaPlayerBackend::bufferProgressChanged);
}

// The framework's player goes first: deleting it joins its decoding thread.
QtMediaPlayerBackend::~QtMediaPlayerBackend() { delete m_player; }

void QtMediaPlayerBackend::setSource(const QUrl& url) { m_player->setSource(url); }
void QtMediaPlayerBackend::setSourceDevice(QIODevice* device, const QUrl& url) { m_player->setSourceDevice(device, url); }
void QtMediaPlayerBackend::play() { m_player->play(); }
void QtMediaPlayerBackend::pause() { m_player->pause(); }
void QtMediaPlayerBackend::stop() { m_player->stop(); }
// In milliseconds. Position changes are not among the forwarded signals, so a caller has to ask.
qint64 QtMediaPlayerBackend::position() const { return m_player->position(); }
void QtMediaPlayerBackend::setPosition(qint64 positionMs) { m_player->setPosition(positionMs); }
// The framework gives 0 while the length is unknown, and no signal here tells of a change, so a
// caller must ask again later.
qint64 QtMediaPlayerBackend::duration() const { return m_player->duration(); }
double QtMediaPlayerBackend::playbackRate() const { return m_player->playbackRate(); }
void QtMediaPlayerBackend::setPlaybackRate(double rate) { m_player->setPlaybackRate(rate); }
QMediaPlayer::MediaStatus QtMediaPlayerBackend::mediaStatus() const { return m_player->mediaStatus(); }
QMediaPlayer::PlaybackState QtMediaPlayerBackend::playbackState() const { return m_player->playbackState(); }
float QtMediaPlayerBackend::bufferProgress() const { return m_player->bufferProgress(); }
QMediaMetaData QtMediaPlayerBackend::metaData() const { return m_player->metaData(); }
void QtMediaPlayerBackend::setVideoOutput(QObject* output) { m_player->setVideoOutput(output); }
QVideoSink* QtMediaPlayerBackend::videoSink() const { return m_player->videoSink(); }

} // namespace velorin::video

#include "moc_mediaplayerbackend.cpp"

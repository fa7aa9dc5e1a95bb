/*
 * Plays a video faster than normal and works out a rate from the frames that reach the sink
 * between the BufferedMedia status and the end of the run. runTest sets up a fresh player,
 * playback begins once the media has loaded, and the end of the media, a failure or the time cap
 * leads to conclude, which releases the player and emits the result. Frames may be counted on the
 * decoder's thread while the rest runs on the reader's own, so m_measuring and m_framesCounted are
 * atomic.
 */
#include "video/decodingtestvideoreader.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QMediaPlayer>
#include <QMetaEnum>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace velorin::video {

DecodingTestVideoReader::DecodingTestVideoReader(const util::time::Clock& clock)
    : GenericVideoReader(0)
    , m_clock(clock)
{
}

// Left to itself, QObject would delete its children after this class's members are gone, too late
// for a decoder that may still be counting into them.
DecodingTestVideoReader::~DecodingTestVideoReader()
{
    // The player goes first: deleting it joins the decoder, which still calls into the sink.
    delete m_player.data();
}

int DecodingTestVideoReader::framesPerSecond(qint64 frames, qint64 elapsedMs)
{
    if (elapsedMs <= 0 || frames <= 0)
        return 0;
    // Multiplied before dividing, then rounded down: 905 frames in 10000 ms give 90.
    return int(frames * 1000 / elapsedMs);
}

int DecodingTestVideoReader::percentage(qint64 positionMs, qint64 durationMs)
{
    if (durationMs <= 0)
        return 0;
    return int(std::clamp<qint64>(positionMs * 100 / durationMs, 0, 100));
}

// Has a meaning once the window has opened, as m_windowStart is set there; loading time is thus
// not part of the rate.
qint64 DecodingTestVideoReader::elapsedMs() const
{
    return util::time::toMilliseconds(m_clock.steadyNow() - m_windowStart);
}

void DecodingTestVideoReader::runTest(const QUrl& videoUrl)
{
    qCDebug(lcVideo).noquote() << "[decoding-test] starting test for" << network::urlForLog(videoUrl);
    // A run still in progress is dropped here without a testReady of its own.
    releasePlayer();
    m_measuring = false;
    m_framesCounted = 0;
    m_concluded = false;
    const quint64 run = ++m_run;

    m_player = new QMediaPlayer(this);
    // A child of the player, so it is deleted after the player has let go of it.
    m_sink = new QVideoSink(m_player);
    m_player->setVideoOutput(m_sink.data());
    m_player->setPlaybackRate(playbackRate);
    // Direct, so a frame is counted as it is delivered and not when the reader's event loop gets
    // to it.
    connect(m_sink.data(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) { onVideoFrameChanged(frame); }, Qt::DirectConnection);
    connect(m_player.data(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onMediaStatusChanged(int(status)); });
    connect(m_player.data(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& message) { onPlayerError(int(error), message); });
    m_progressTimer = m_clock.createTimer(this);
    m_progressTimer->setInterval(util::time::fromMilliseconds(progressIntervalMs));
    connect(m_progressTimer.data(), &util::time::Timer::timeout, this, &DecodingTestVideoReader::onProgressTick);

    // The cap counts from the start of the run, loading included.
    m_clock.singleShot(util::time::fromMilliseconds(maximumDurationMs), this, [this, run] {
        // Nothing cancels this callback when a run ends early; one from run 1 that fires during
        // run 2 finds 1 != 2 and does nothing.
        if (run != m_run || m_concluded)
            return;
        qCDebug(lcVideo) << "[decoding-test] max duration reached -- concluding";
        conclude(false);
    });
    m_playWhenLoaded = true;
    m_player->setSource(videoUrl);
    // Playing before the media has loaded can leave the framework's status at "loaded"
    // for good, and the measurement would never open, so playback starts once it has.
    // A file that cannot be opened may be answered inside setSource already.
    if (m_player && !m_concluded && m_player->mediaStatus() == QMediaPlayer::LoadedMedia)
        startPlaying();
}

// Reached from the status slot and from runTest; clearing the flag makes a second call in the same
// run do nothing.
void DecodingTestVideoReader::startPlaying()
{
    if (!m_playWhenLoaded || !m_player)
        return;
    m_playWhenLoaded = false;
    m_player->play();
}

void DecodingTestVideoReader::onVideoFrameChanged(const QVideoFrame& frame)
{
    if (m_measuring && frame.isValid())
        ++m_framesCounted;
}

void DecodingTestVideoReader::onMediaStatusChanged(int status)
{
    qCDebug(lcVideo) << "[decoding-test] media status:"
                     << QMetaEnum::fromType<QMediaPlayer::MediaStatus>().valueToKey(status);
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        if (!m_concluded)
            startPlaying();
        return;
    case QMediaPlayer::BufferedMedia:
        // Buffering can complete again after a stall; the first window then stays open and its
        // count goes on.
        if (m_measuring || m_concluded)
            return;
        m_framesCounted = 0;
        m_windowStart = m_clock.steadyNow();
        // Raised last, so that a decoder thread seeing it true adds to a count already reset.
        m_measuring = true;
        if (m_progressTimer)
            m_progressTimer->start();
        qCDebug(lcVideo) << "[decoding-test] measurement window opened";
        return;
    case QMediaPlayer::EndOfMedia:
        if (m_concluded)
            return;
        qCDebug(lcVideo) << "[decoding-test] end of media -- concluding";
        conclude(false);
        return;
    case QMediaPlayer::InvalidMedia:
        qCWarning(lcVideo) << "[decoding-test] invalid media -- concluding with 0 fps";
        if (!m_concluded)
            conclude(true);
        return;
    default:
        return;
    }
}

void DecodingTestVideoReader::onPlayerError(int error, const QString& message)
{
    qCWarning(lcVideo).noquote() << "[decoding-test] player error" << error << ":" << message;
    if (!m_concluded)
        conclude(true);
}

void DecodingTestVideoReader::onProgressTick()
{
    if (!m_measuring || m_concluded || !m_player)
        return;
    const qint64 elapsed = elapsedMs();
    if (elapsed <= 0)
        return;
    emit framesPerSecondUpdate(framesPerSecond(m_framesCounted, elapsed),
                               percentage(m_player->position(), m_player->duration()));
}

// Callers check m_concluded first, so the first ending wins. A failure after the window has opened
// still reports the rate reached until then; without a window the result is 0.
void DecodingTestVideoReader::conclude(bool unplayable)
{
    m_concluded = true;
    int result = 0;
    if (m_measuring) {
        const qint64 elapsed = elapsedMs();
        const qint64 frames = m_framesCounted;
        result = framesPerSecond(frames, elapsed);
        qCDebug(lcVideo) << "[decoding-test] result:" << frames << "frames in" << elapsed << "ms ->" << result << "fps"
                         << "(playback rate" << playbackRate << ")";
    } else {
        qCDebug(lcVideo) << "[decoding-test] concluded without ever reaching BufferedMedia -- reporting 0 fps";
    }
    m_measuring = false;
    releasePlayer();
    // Sent before testReady, on which the receiver retires this reader, so the unplayable copy is
    // dealt with first.
    if (unplayable)
        emit playbackFailed();
    emit testReady(result);
}

void DecodingTestVideoReader::releasePlayer()
{
    if (m_progressTimer) {
        m_progressTimer->stop();
        m_progressTimer->deleteLater();
        m_progressTimer = nullptr;
    }
    if (m_player) {
        // Cut before stop, whose own status changes could otherwise come back into the slots.
        disconnect(m_player.data(), nullptr, this, nullptr);
        if (m_sink)
            disconnect(m_sink.data(), nullptr, this, nullptr);
        m_player->stop();
        // Deferred because conclude can run inside one of the player's own signals, where deleting
        // the sender at once would pull it from under its caller.
        m_player->deleteLater();
        m_player = nullptr;
        m_sink = nullptr;
    }
}

} // namespace velorin::video

#include "moc_decodingtestvideoreader.cpp"

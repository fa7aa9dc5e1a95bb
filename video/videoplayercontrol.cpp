// The controller that keeps the playing video on the rider, and its trace.
#include "video/videoplayer.h"

#include "core/logging.h"
#include "video/mediaplayerbackend.h"
#include "video/progressivedownloadiodevice.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace velorin::video {

namespace {

QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }
QString trueFalse(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

// Order matters here: warm-up and stop pause come before the gap check, and the gap check before
// rebuffering, because each stage relies on the times the earlier ones have set. Calls made while
// the host has paused, at the held end or without a media player change nothing.
void VideoPlayer::stepToFrame(qlonglong frame)
{
    if (!_player || _hostPaused || _eomHeld)
        return;
    // Runs before the load state check, so a video that is still loading shows up in the log too.
    considerDiagLine(frame);
    if (_loadState != 3 && _loadState != 4)
        return;
    const qint64 now = nowMs();
    // Only the longest gap is kept, since a trace row covers about a second of calls.
    if (_lastCallMs >= 0 && now - _lastCallMs > _maxStepGapMs)
        _maxStepGapMs = now - _lastCallMs;
    _lastCallMs = now;

    if (!_started) {
        stepWarmUp(frame, now);
        return;
    }

    if (_stopPaused) {
        // A target that stands still or moves backwards keeps the pause. The step time is still
        // refreshed, so a long stop does not look like a stalled caller.
        if (frame <= _lastTargetFrame) {
            writeDueRow(frame, now);
            _lastStepMs = now;
            return;
        }
        _stopPaused = false;
        // While the rider was coming to a halt the measured ratio fell towards 0. Starting from
        // the last good one spares the video a crawl until 200 ms of new samples exist.
        _baseRatio = std::clamp(_lastGoodBaseRatio, 0.0, maxRate);
        // The old samples include the standstill and would drag the new ratio down.
        _history.clear();
        _lastStepMs = -1;
        _lastResumeMs = now;
        // Without this the time of the stop would still count, and stepNormal() could see a
        // stalled target.
        _lastAdvanceMs = now;
        _player->play();
        _csvEvent = QStringLiteral("RESUMED");
        qCDebug(lcVideo) << "VideoPlayer: bike resumed — unpausing at frame" << frame;
    }

    // With the last step at 5000 ms and this one at 6200 ms the gap is 1200 ms. The samples on
    // both sides say nothing reliable about pace, so the controller starts afresh from this frame
    // and leaves the rate untouched for this step.
    if (_lastStepMs >= 0 && now - _lastStepMs > stepGapMs) {
        qCWarning(lcVideo).noquote()
            << QStringLiteral("VideoPlayer: step gap %1 ms (> %2) — re-anchoring controller (target frame %3 -> %4)")
                   .arg(now - _lastStepMs)
                   .arg(stepGapMs)
                   .arg(_lastTargetFrame)
                   .arg(frame);
        _history.clear();
        _baseRatio = std::clamp(_lastGoodBaseRatio, 0.0, maxRate);
        _lastStepMs = now;
        _lastTargetFrame = frame;
        _lastResumeMs = now;
        // The silence came from the caller, so it must not be read as a rider who stopped.
        _lastAdvanceMs = now;
        _rateSaturated = false;
        _csvEvent = QStringLiteral("STALL_REANCHOR");
        writeDueRow(frame, now);
        restartWatchdog();
        return;
    }

    // A step that ends in the rebuffer handling must not reach the rate control, which could pause
    // the player or change its rate in the middle of a recovery.
    if (stepRebuffer(frame, now))
        return;
    stepNormal(frame, now);
}

// Waits for the first forward movement, then for a usable pace, before it calls play(). Frames
// that do not advance are not sampled, so time spent standing before the ride does not dilute the
// ratio.
bool VideoPlayer::stepWarmUp(qlonglong frame, qint64 now)
{
    if (frame > _lastTargetFrame) {
        qint64 warm = 0;
        bool start = true;
        // With a ratio of 0 or more already set, playback starts on the first advancing frame and
        // the log shows 0 ms of motion.
        if (_baseRatio < 0) {
            recordSample(now, frameToMs(frame));
            // Measured from the oldest sample kept. A rejected jump restarts the history, and with
            // it this wait.
            warm = now - _history.front().first;
            // A positive ratio, possible from a 200 ms span on, starts playback at once. Otherwise
            // the wait goes on until 600 ms have passed, and the ratio becomes 0 so that no
            // negative value reaches the rate formula.
            if (_baseRatio <= 0) {
                if (warm < warmUpMs)
                    start = false;
                else
                    _baseRatio = 0;
            }
        }
        if (start) {
            qCInfo(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: warm-up complete, starting playback at frame %1 — baseRatio %2 after "
                                  "%3ms of motion")
                       .arg(frame)
                       .arg(fixed(_baseRatio, 3))
                       .arg(warm);
            _player->play();
            _started = true;
            setLoadState(4);
            // Starts the stop detection from now; -1 would count as a stalled target.
            _lastAdvanceMs = now;
            _lastResumeMs = now;
        }
    }
    writeDueRow(frame, now);
    _lastStepMs = now;
    _lastTargetFrame = frame;
    return true;
}

// Drops the pause and the probe together, since a leftover deadline would make the next step
// resume a probe that is over. The raised resume threshold is kept.
void VideoPlayer::clearRebufferState()
{
    _rebufPaused = false;
    _probeDeadlineMs = 0;
    _probeLastPositionMs = -1;
    _probeAdvanceMs = 0;
}

// Returns true when the step ended here.
bool VideoPlayer::stepRebuffer(qlonglong frame, qint64 now)
{
    // Without a progressive source the buffer percentage cannot end a rebuffer pause, so any state
    // left from an earlier source is cleared and playback restarted.
    if (!_progressive) {
        if (_rebufPaused || _probeDeadlineMs > 0) {
            qCWarning(lcVideo) << "VideoPlayer: clearing rebuffer state on a non-progressive source (bufferProgress "
                                  "cannot satisfy the resume threshold)";
            clearRebufferState();
            if (_player->playbackState() != QMediaPlayer::PlayingState)
                _player->play();
        }
        return false;
    }
    const qint64 targetMs = frameToMs(frame);
    // Shared exit for steps that end here: they still write a due row and keep the watchdog
    // supplied.
    auto endStep = [&] {
        writeDueRow(frame, now);
        restartWatchdog();
        return true;
    };

    if (_rebufPaused) {
        // First stage of recovery. As soon as data flows again the player seeks to the rider, so
        // that the buffer fills where playback will go on and not where it broke off.
        if (!_repositioned && _downloadBufferPercent > rebufferPausePercent) {
            qCInfo(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: download recovering (%1%) — repositioning the read-ahead window onto "
                                  "the rider (frame %2) before it refills; staying paused")
                       .arg(_downloadBufferPercent)
                       .arg(frame);
            _repositioned = true;
            _player->setPosition(targetMs);
            // The old level belongs to the position before the seek. Zeroing it keeps that level
            // from passing the resume check below until a new one is stored.
            _downloadBufferPercent = 0;
            _lastStepMs = now;
            _csvEvent = QStringLiteral("REBUFFER_REPOSITION");
            return endStep();
        }
        // Second stage: stay paused on the rider's position until the refilled buffer reaches the
        // current threshold.
        if (_downloadBufferPercent < _resumeThresholdPercent) {
            _lastStepMs = now;
            return endStep();
        }
        qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: rebuffer recovered (%1%) — seeking to live frame %2 + play()")
                                         .arg(_downloadBufferPercent)
                                         .arg(frame);
        _lastRebufferResumeMs = now;
        // Kept to work out how many segments playback ran through if the buffer collapses again
        // soon; -1 when there is no device.
        _segmentAtResume = _progressiveDevice ? _progressiveDevice->currentSegment() : -1;
        _rebufPaused = false;
        // The rider may have moved on since the first seek, so the position is set again just
        // before playing.
        _player->setPosition(targetMs);
        _player->play();
        // play() alone does not prove movement, so the next steps watch the position for up to
        // 2500 ms.
        _probeDeadlineMs = now + probeMs;
        _probeLastPositionMs = -1;
        _probeAdvanceMs = 0;
        _lastStepMs = now;
        _lastTargetFrame = frame;
        _lastResumeMs = now;
        _lastAdvanceMs = now;
        _rateSaturated = false;
        // The seek breaks the link to the earlier samples, so the pace is measured anew.
        _history.clear();
        _csvEvent = QStringLiteral("REBUFFER_RESUME");
        return endStep();
    }

    if (_probeDeadlineMs > 0) {
        // The probe ends its steps early, before the normal control notes the target's
        // movement; noted here, a rider who keeps riding is not taken for one who stopped.
        if (frame > _lastTargetFrame) {
            _lastAdvanceMs = now;
            _lastTargetFrame = frame;
        }
        const qint64 position = _player->position();
        // The first reading only gives a starting point to compare with.
        if (_probeLastPositionMs >= 0) {
            // Only moves of 1 to 1000 ms count as playback; a larger step is taken for a seek
            // landing. Readings of 10000, 10060, 10120 and 10170 add up to 170 ms, enough to pass
            // the 150 ms needed.
            const qint64 moved = position - _probeLastPositionMs;
            if (moved >= 1 && moved <= 1000)
                _probeAdvanceMs += moved;
        }
        _probeLastPositionMs = position;
        if (_probeAdvanceMs >= probeAdvanceMs) {
            qCInfo(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: rebuffer resume OK — plain play() recovered playback (%1ms of advance, "
                                  "now at %2ms)")
                       .arg(_probeAdvanceMs)
                       .arg(position);
            // Falls through to the buffer check, so this same step can already steer the rate.
            clearRebufferState();
        } else if (now >= _probeDeadlineMs) {
            qCWarning(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: rebuffer resume did NOT advance — position stuck at %1ms for %2ms "
                                  "after play(). Letting the normal machinery continue; if you are seeing this, the "
                                  "pipeline may genuinely be wedged.")
                       .arg(position)
                       .arg(probeMs);
            // Clearing the probe also on failure lets the next step go on to normal control
            // instead of waiting forever.
            clearRebufferState();
            _csvEvent = QStringLiteral("REBUFFER_NOADVANCE");
            return endStep();
        } else if (_downloadBufferPercent > rebufferPausePercent && _lastAdvanceMs >= 0
                   && now - _lastAdvanceMs <= stopAfterMs) {
            // Still inside the deadline, with data in the buffer and a rider who moves: leave the
            // player alone and look again at the next step.
            _lastStepMs = now;
            return endStep();
        } else {
            qCDebug(lcVideo).noquote()
                << QStringLiteral("VideoPlayer: abandoning the resume probe after %1ms of advance — %2 needs handling now")
                       .arg(_probeAdvanceMs)
                       .arg(_downloadBufferPercent <= rebufferPausePercent ? QStringLiteral("buffer collapsed")
                                                                           : QStringLiteral("rider stopped"));
            // The probe would hide what has to happen next. A collapsed buffer pauses again below,
            // and a stopped rider falls through to stepNormal().
            clearRebufferState();
        }
    }

    if (_downloadBufferPercent > rebufferPausePercent)
        return false;

    const int currentSegment = _progressiveDevice ? _progressiveDevice->currentSegment() : -1;
    // Running dry within two seconds of a resume means the threshold was too low for this stream,
    // so the next wait has to be longer.
    if (_lastRebufferResumeMs >= 0 && now - _lastRebufferResumeMs < overshootWindowMs) {
        int threshold = _resumeThresholdPercent + overshootRaisePercent;
        const int window = _progressiveDevice ? _progressiveDevice->idealWindow() : 0;
        // Segments passed since the resume. With a window of 20 and 6 segments passed, (600 + 400)
        // / 20 gives 50%, which beats the plain raise from 30% to 45%. A result that would not be
        // positive is skipped.
        const int advanced = currentSegment - _segmentAtResume;
        if (_progressiveDevice && _segmentAtResume >= 0 && window > 0 && advanced + 4 > 0)
            threshold = std::max(threshold, (100 * advanced + 400) / window);
        // The cap keeps the level reachable: repeated overshoots go 30, 45, 60 and then stay at
        // 75.
        _resumeThresholdPercent = std::min(threshold, highestResumeThresholdPercent);
        qCWarning(lcVideo).noquote()
            << QStringLiteral("VideoPlayer: rebuffer resume OVERSHOT the buffer (re-paused %1ms after resuming; seek "
                              "ran from segment %2 to %3) — raising the resume threshold to %4% for this stall")
                   .arg(now - _lastRebufferResumeMs)
                   .arg(_segmentAtResume)
                   .arg(currentSegment)
                   .arg(_resumeThresholdPercent);
    } else {
        // A collapse long after the last resume is a new stall and starts again from the base
        // threshold.
        _resumeThresholdPercent = resumeThresholdPercent;
    }
    qCInfo(lcVideo).noquote() << QStringLiteral("VideoPlayer: download buffer critical (%1%) — pausing to rebuffer (frame %2)")
                                     .arg(_downloadBufferPercent)
                                     .arg(frame);
    _rebufPaused = true;
    _repositioned = false;
    _player->pause();
    // With no valid picture received yet there is nothing to hold, so the pause goes ahead without
    // one.
    if (_lastValidFrame.isValid()) {
        latchHeldFrameToCpu();
        _hold = true;
        repinHeldFrame();
    }
    _lastStepMs = now;
    _csvEvent = QStringLiteral("REBUFFER_PAUSE");
    return endStep();
}

// Measures the pace, corrects it by the drift and sends the resulting rate, or pauses when the
// target has stood still. The position is read but not sought here, so the picture catches up or
// falls back through speed alone.
void VideoPlayer::stepNormal(qlonglong frame, qint64 now)
{
    setLoadState(4);
    const bool advanced = frame > _lastTargetFrame;
    if (advanced)
        _lastAdvanceMs = now;
    const qint64 targetMs = frameToMs(frame);

    const double metresPerFrame = _rlv.metresPerFrameAt(_distanceM);
    // Needs a scale on both sides and a positive ratio, so the first step with a known scale only
    // records it.
    if (advanced && metresPerFrame > 0 && _prevMetresPerFrame > 0 && _baseRatio > 0) {
        const double q = metresPerFrame / _prevMetresPerFrame;
        if (q > 1.5 || q < 2.0 / 3.0) {
            // The mapping changes its scale here: the same riding speed moves the target
            // at another pace, so the measured ratio is carried over rather than relearnt.
            const double old = _baseRatio;
            // Going from 0.10 to 0.20 metres per frame makes q 2.0, and a ratio of 1.0 becomes
            // 0.5, because the same speed now covers half as many frames.
            _baseRatio = std::clamp(_baseRatio * _prevMetresPerFrame / metresPerFrame, minRate, maxRate);
            // Samples from the old scale would pull the ratio back to the old pace.
            _history.clear();
            _csvEvent = QStringLiteral("R");
            qCDebug(lcVideo).noquote() << QStringLiteral("VideoPlayer: retime seam at %1 m -- metersPerFrame %2 -> %3 "
                                                         "(x%4), _baseRatio %5 -> %6")
                                              .arg(_distanceM)
                                              .arg(_prevMetresPerFrame)
                                              .arg(metresPerFrame)
                                              .arg(q)
                                              .arg(fixed(old, 3), fixed(_baseRatio, 3));
        }
    }
    if (metresPerFrame > 0)
        _prevMetresPerFrame = metresPerFrame;

    // Steps without movement are sampled too, so the ratio sinks as the rider slows to a halt.
    recordSample(now, targetMs);
    // Values at the cap are left out because they may stand for any faster pace, and values below
    // minRate belong to a rider who is stopping.
    if (advanced && _baseRatio >= minRate && _baseRatio < maxRate)
        _lastGoodBaseRatio = _baseRatio;
    _lastStepMs = now;
    _lastTargetFrame = frame;

    const qint64 position = _player->position();
    // Positive when the picture is behind the rider.
    const qint64 drift = targetMs - position;
    const qint64 clamped = std::clamp(drift, -driftClampMs, driftClampMs);
    // Each second of drift changes the rate by half the base ratio. One second behind at a ratio
    // of 0.8 gives 1.5 * 0.8 = 1.2; two seconds ahead gives 0, which the lower limit turns into
    // 0.05.
    double desired = std::max(0.0, 1.0 + 0.5 * double(clamped) / 1000.0) * _baseRatio;
    if (!std::isfinite(desired))
        desired = 1.0;

    // The target has not advanced for more than 700 ms, or not at all yet.
    const bool targetStalled = _lastAdvanceMs < 0 || now - _lastAdvanceMs > stopAfterMs;
    const bool resumeLongAgo = _lastResumeMs < 0 || now - _lastResumeMs > resumeGraceMs;
    if (targetStalled && resumeLongAgo && !_stopPaused) {
        _player->pause();
        // From now on stepToFrame() returns early until a frame beyond _lastTargetFrame arrives.
        _stopPaused = true;
        _csvEvent = QStringLiteral("STOP_PAUSE");
        qCDebug(lcVideo) << "VideoPlayer: target stalled" << (_lastAdvanceMs < 0 ? -1 : now - _lastAdvanceMs)
                         << "ms — pausing video at frame" << frame;
        writeDueRow(frame, now);
        return;
    }

    const double rate = std::max(std::min(desired, maxRate), minRate);
    if (desired > maxRate) {
        if (!_rateSaturated) {
            _rateSaturated = true;
            _csvEvent = QStringLiteral("RATE_SAT_HIGH");
            qCWarning(lcVideo) << "VideoPlayer: rate saturated at MAX_RATE" << 2 << "— controller wanted"
                               << fixed(desired, 3) << "(drift" << drift << "ms, baseRatio" << fixed(_baseRatio, 3)
                               << "). Drift will accumulate.";
        }
    } else {
        _rateSaturated = false;
    }
    // Compared with the rate last sent, not the last one computed, so slow changes add up and are
    // sent once they exceed 0.005.
    if (std::abs(rate - _appliedRate) > rateApplyThreshold) {
        _player->setPlaybackRate(rate);
        _appliedRate = rate;
    }
    restartWatchdog();
    // Records the limited drift that steered the rate, while writeDueRow() records the full
    // difference.
    if (rowDue(now))
        writeRow(Row{frame, targetMs, position, clamped, _baseRatio, rate}, now);
}

// Derives the base ratio from the oldest and newest samples kept. From 40000 ms at time 1000 to
// 40400 ms at time 1500 it is 400 / 500 = 0.8.
void VideoPlayer::recordSample(qint64 now, qint64 targetMs)
{
    _history.emplace_back(now, targetMs);
    // Two samples stay even if the older one is past the window, so sparse steps still give a
    // span.
    while (_history.size() > 2 && _history.front().first < now - historyMs)
        _history.pop_front();
    // Short spans leave the ratio as it was, which also keeps a span of 0 out of the division
    // below.
    const qint64 span = now - _history.front().first;
    if (span < ratioSpanMs)
        return;
    const double d = double(targetMs - _history.front().second);
    if (d < 0 || d / double(span) > teleportRatio) {
        // A jump backwards or a teleport says nothing about the rider's pace.
        _csvEvent = d < 0 ? QStringLiteral("BACKWARD_SPAN") : QStringLiteral("TELEPORT_REJECT");
        // The new position becomes the first sample, and the ratio measured before the jump stays
        // in force.
        _history.clear();
        _history.emplace_back(now, targetMs);
        return;
    }
    _baseRatio = std::min(d / double(span), maxRate);
}

// Called on steps that run or recover playback. Warm-up steps and steps that end in a stop pause
// return without it.
void VideoPlayer::restartWatchdog() { _stepWatchdog->start(util::time::fromMilliseconds(watchdogMs)); }

// Evaluates at most once a second. It writes each time while something is wrong and for 60 seconds
// after, and otherwise every 30 seconds.
void VideoPlayer::considerDiagLine(qlonglong frame)
{
    const qint64 wall = util::time::toMilliseconds(m_clock.now().time_since_epoch());
    const bool first = _diagLastEvalMs == 0;
    if (!first && wall - _diagLastEvalMs < 1000)
        return;
    const qint64 position = _player->position();
    const bool playing = _player->playbackState() == QMediaPlayer::PlayingState;
    // An unchanged position counts as trouble only while the player claims to be playing; in a
    // pause it is expected.
    const bool troubled = _rebufPaused || _probeDeadlineMs > 0 || _hold || !_started || _downloadBufferPercent < 50
                          || (playing && position == _diagLastPositionMs);
    bool write = false;
    if (troubled) {
        write = true;
        _diagQuietUntilMs = wall + 60000;
    } else {
        write = wall < _diagQuietUntilMs || wall - _diagLastPrintedMs >= 30000;
    }
    if (write) {
        qCInfo(lcVideo).noquote()
            << QStringLiteral("DIAG-PLR pos=%1ms dPos=%2ms dWall=%3ms state=%4 status=%5 loadState=%6 rate=%7 "
                              "target=%8 targetMs=%9 frames=%10 dlBuf=%11% started=%12 rebufPaused=%13 hold=%14 "
                              "probe=%15")
                   .arg(position)
                   .arg(first || _diagLastPositionMs < 0 ? 0 : position - _diagLastPositionMs)
                   .arg(first ? 0 : wall - _diagLastEvalMs)
                   .arg(int(_player->playbackState()))
                   .arg(int(_player->mediaStatus()))
                   .arg(_loadState)
                   .arg(_appliedRate)
                   .arg(frame)
                   .arg(frameToMs(frame))
                   .arg(_framesSinceDiag)
                   .arg(_downloadBufferPercent)
                   .arg(trueFalse(_started), trueFalse(_rebufPaused), trueFalse(_hold))
                   .arg(_probeDeadlineMs > 0 ? 1 : 0);
        _diagLastPrintedMs = wall;
    }
    // Reset at each evaluation, written or not, so the printed count covers only the time since
    // the last one.
    _framesSinceDiag = 0;
    _diagLastPositionMs = position;
    _diagLastEvalMs = wall;
}

// ---- trace ----

QString VideoPlayer::controllerState() const
{
    // The first match wins, so a host pause hides every other state and a held picture hides a
    // stop pause.
    if (_hostPaused)
        return QStringLiteral("HOST_PAUSED");
    if (_eomHeld)
        return QStringLiteral("EOM_HELD");
    if (_hold)
        return QStringLiteral("REBUFFER");
    if (!_started)
        return QStringLiteral("WARMUP");
    if (_stopPaused)
        return QStringLiteral("STOP_PAUSED");
    return QStringLiteral("PLAYING");
}

QString VideoPlayer::rateTrimPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents + QStringLiteral("/Velo-Rin/rate-trim.csv");
}

const char* VideoPlayer::rateTrimHeader()
{
    // The column order must match writeRow(), which puts out the values one by one without
    // checking them against these names.
    return "timestamp,target_frame,target_ms,current_ms,drift_ms,base_ratio,new_rate,applied,fps,state,dt_ms,event,"
           "distance_m,speed_kmh,gradient_pct,power_w,cadence_rpm,source,buffer_pct";
}

QString VideoPlayer::sourceLabel() const
{
    // Checked before the URL, so a pre-downloaded ride is not labelled local. After the fallback
    // the URL decides.
    if (_preDownloadDevice && !_fellBackToStreaming)
        return QStringLiteral("predownload");
    if (_videoUrl.isLocalFile())
        return QStringLiteral("local");
    return QStringLiteral("streaming");
}

// The first row is due at once, later ones a second apart. An event set in between waits for the
// next row.
bool VideoPlayer::rowDue(qint64 now) const { return _lastCsvRowMs < 0 || now - _lastCsvRowMs >= 1000; }

void VideoPlayer::writeDueRow(qlonglong frame, qint64 now)
{
    if (!rowDue(now))
        return;
    // Reached only when a row is due, so most steps do not pay for the position query.
    const qint64 targetMs = frameToMs(frame);
    const qint64 position = _player ? _player->position() : 0;
    writeRow(Row{frame, targetMs, position, targetMs - position, _baseRatio, _appliedRate}, now);
}

bool VideoPlayer::openTrace()
{
    if (_csvFile.isOpen())
        return true;
    if (_csvFailed)
        return false;
    const QString path = rateTrimPath();
    // Appending creates a missing file but not its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    _csvFile.setFileName(path);
    if (!_csvFile.open(QIODevice::Append | QIODevice::Text)) {
        qCWarning(lcVideo) << "VideoPlayer: cannot open rate-trim CSV" << path << ":" << _csvFile.errorString();
        _csvFailed = true;
        return false;
    }
    _csvStream.setDevice(&_csvFile);
    // Every player of every ride appends; only a new or empty file gets the header.
    if (_csvFile.size() == 0)
        _csvStream << rateTrimHeader() << '\n';
    qCInfo(lcVideo) << "VideoPlayer: rate-trim CSV at" << path;
    return true;
}

void VideoPlayer::writeRow(const Row& row, qint64 now)
{
    if (!openTrace())
        return;
    // Set only after the trace has opened, so the interval counts from a row really written.
    _lastCsvRowMs = now;
    const QString timestamp = util::time::toDateTime(m_clock.now()).toString(Qt::ISODateWithMs);
    _csvStream << timestamp << ',' << row.targetFrame << ',' << row.targetMs << ',' << row.currentMs << ','
               << row.driftMs << ',' << fixed(row.baseRatio, 3) << ',' << fixed(row.newRate, 3) << ','
               << fixed(_appliedRate, 3) << ',' << _currentFrameRate << ',' << controllerState() << ','
               << _maxStepGapMs << ',' << _csvEvent << ',' << fixed(_distanceM, 1) << ',' << fixed(_speedKmh, 1)
               << ',' << fixed(_gradientPct, 1) << ',' << _powerW << ',' << _cadenceRpm << ',' << sourceLabel() << ','
               << _downloadBufferPercent << '\n';
    // Hands each row on at once, so a crash does not lose the seconds leading up to it in the
    // stream's buffer.
    _csvStream.flush();
    // Gap and event describe the time since the previous row, so both start empty for the next.
    _maxStepGapMs = 0;
    _csvEvent.clear();
}

} // namespace velorin::video

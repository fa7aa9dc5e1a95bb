/*
 * Switching on or off is queued to a worker living on its own thread, while beep requests go
 * straight into the feed that both share. Only the feed's own lock joins the two paths.
 */
#include "ride/workoutbeepplayer.h"

#include "core/logging.h"
#include "ride/audiooutput.h"
#include "ride/workoutbeepfeed.h"
#include "ride/workoutbeepsinkworker.h"

namespace velorin::ride {

WorkoutBeepPlayer::WorkoutBeepPlayer(QObject* parent)
    : WorkoutBeepPlayer(systemAudioOutputs(), parent)
{
}

WorkoutBeepPlayer::WorkoutBeepPlayer(const AudioOutputProvider& outputs, QObject* parent,
                                     const util::time::Clock& clock)
    : QObject(parent)
    , m_feed(std::make_shared<WorkoutBeepFeed>())
    , m_worker(new WorkoutBeepSinkWorker(m_feed, outputs, nullptr, clock))
{
    m_thread.setObjectName(QStringLiteral("WorkoutBeepAudio"));
    // Only an object without a parent can change threads, so the worker is made without one.
    m_worker->moveToThread(&m_thread);
    // The worker goes with its thread; deleting it closes the output.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

WorkoutBeepPlayer::~WorkoutBeepPlayer()
{
    // Waiting lets the worker's deferred deletion finish before the members go.
    m_thread.quit();
    m_thread.wait();
}

void WorkoutBeepPlayer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, active] {
            if (active)
                worker->activate();
            else
                worker->deactivate();
        },
        Qt::QueuedConnection);
    emit activeChanged(m_active);
}

void WorkoutBeepPlayer::playLow()
{
    if (!m_active)
        return;
    // Until the worker has loaded the sounds this places an empty one, so an early beep is lost,
    // not delayed.
    m_feed->play(WorkoutBeepFeed::Beep::Low);
    qCInfo(lcQml) << "BEEP low";
}

void WorkoutBeepPlayer::playHigh()
{
    if (!m_active)
        return;
    m_feed->play(WorkoutBeepFeed::Beep::High);
    qCInfo(lcQml) << "BEEP high";
}

} // namespace velorin::ride

#include "moc_workoutbeepplayer.cpp"

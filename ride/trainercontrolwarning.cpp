/*
 * Turns changes in the trainer's control state into rider messages. A reported problem shows the
 * warning and starts a repeating timer, whose timeout shows it again. The running timer is also
 * the record that a warning was given, so no separate flag is kept.
 */
#include "ride/trainercontrolwarning.h"

#include "core/logging.h"
#include "ride/actuators.h"
#include "ride/ridermessages.h"

namespace velorin::ride {

TrainerControlWarning::TrainerControlWarning(RiderMessages& messages, const Actuators& actuators, QObject* parent,
                                             const util::time::Clock& clock)
    : QObject(parent), m_messages(messages), m_actuators(actuators), m_repeat(clock.createTimer(this))
{
    m_repeat->setInterval(util::time::fromMilliseconds(repeatMs));
    connect(m_repeat, &util::time::Timer::timeout, this, &TrainerControlWarning::showWarning);
}

void TrainerControlWarning::onTrainerControlProblemChanged(bool problem)
{
    if (problem) {
        qCWarning(lcRide) << "Trainer is refusing resistance commands -- warning the rider";
        showWarning();
        m_repeat->start();
        return;
    }
    // An all-clear with no warning before it stays silent.
    if (!m_repeat->isActive())
        return;
    m_repeat->stop();
    qCInfo(lcRide) << "Trainer accepting resistance commands again";
    m_messages.showTrainerWorkingAgain();
}

void TrainerControlWarning::showWarning()
{
    // The mode is read at each showing, so a repeat follows a mode change made meanwhile.
    m_messages.showTrainerControlWarning(m_actuators.mode());
}

} // namespace velorin::ride

#include "moc_trainercontrolwarning.cpp"

/*
 * Turns keys pressed in the ride scene into pacer and coach signals or into calls on the
 * actuators, with no state of its own.
 */
#include "ride/rideviewkeys.h"

#include "ride/actuators.h"

namespace velorin::ride {

RideViewKeys::RideViewKeys(Actuators& actuators, QObject* parent)
    : QObject(parent), m_actuators(actuators)
{
}

void RideViewKeys::handleKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Q:
        emit increasePacerPower();
        break;
    case Qt::Key_Minus:
    case Qt::Key_A:
        emit decreasePacerPower();
        break;
    case Qt::Key_C:
        emit coachToggled();
        break;
    case Qt::Key_E:
        m_actuators.toggleMode();
        break;
    case Qt::Key_Up:
        // Counts from the target the actuators hold now, so repeated presses add up: 200 W becomes
        // 205, then 210.
        m_actuators.setTargetPower(m_actuators.targetPower() + targetPowerStep);
        break;
    case Qt::Key_Down:
        m_actuators.setTargetPower(m_actuators.targetPower() - targetPowerStep);
        break;
    default:
        break;
    }
}

} // namespace velorin::ride

#include "moc_rideviewkeys.cpp"

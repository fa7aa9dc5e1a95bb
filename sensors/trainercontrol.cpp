/*
 * Passes the parent on to the base classes of the two abstract trainer interfaces.
 */
#include "sensors/trainercontrol.h"

namespace velorin::sensor {

AntTrainerControl::AntTrainerControl(QObject* parent)
    : ISensorHub(parent)
{
}

BleTrainerControl::BleTrainerControl(QObject* parent)
    : QObject(parent)
{
}

} // namespace velorin::sensor

#include "moc_trainercontrol.cpp"

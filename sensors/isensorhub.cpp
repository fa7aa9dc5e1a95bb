/*
 * Gives the signal-only hub its constructor and its moc code.
 */
#include "sensors/isensorhub.h"

namespace velorin::sensor {

ISensorHub::ISensorHub(QObject* parent)
    : QObject(parent)
{
}

} // namespace velorin::sensor

#include "moc_isensorhub.cpp"

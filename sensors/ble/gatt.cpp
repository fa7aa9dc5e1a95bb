/*
 * Finds a characteristic by its UUID in a linear search of the service's list; the first match
 * wins.
 */
#include "sensors/ble/gatt.h"

namespace velorin::ble {

GattCharacteristic GattService::characteristic(const QBluetoothUuid& uuid) const
{
    for (const GattCharacteristic& candidate : characteristics()) {
        if (candidate.uuid == uuid)
            return candidate;
    }
    return {};
}

} // namespace velorin::ble

#include "moc_gatt.cpp"

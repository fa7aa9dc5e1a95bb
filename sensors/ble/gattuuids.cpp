/*
 * Builds the three FE-C UUIDs from the constants of the sensor tables, each once on its first
 * call, in a function-local static that C++ initialises thread-safely.
 */
#include "sensors/ble/gattuuids.h"

#include "core/sensortables.h"

#include <QUuid>

namespace velorin::ble::uuids {

QBluetoothUuid tacxFecService()
{
    static const QBluetoothUuid uuid{QUuid(ble::fecServiceUuid)};
    return uuid;
}

QBluetoothUuid tacxFec2Characteristic()
{
    static const QBluetoothUuid uuid{QUuid(ble::fec2CharacteristicUuid)};
    return uuid;
}

QBluetoothUuid tacxFec3Characteristic()
{
    static const QBluetoothUuid uuid{QUuid(ble::fec3CharacteristicUuid)};
    return uuid;
}

} // namespace velorin::ble::uuids

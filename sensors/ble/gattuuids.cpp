#include "sensors/ble/gattuuids.h"

#include "core/sensortables.h"

#include <QUuid>

namespace velorin::ble::uuids {

QBluetoothUuid tacxFecService()
{
    static const QBluetoothUuid uuid{QUuid(ble::fecServiceUuid)};
    return uuid;
}

} // namespace velorin::ble::uuids

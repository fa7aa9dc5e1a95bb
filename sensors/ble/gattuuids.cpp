#include "sensors/ble/gattuuids.h"

#include <QString>

namespace velorin::ble::uuids {

QBluetoothUuid tacxFecService()
{
    static const QBluetoothUuid uuid(QStringLiteral("6e40fec1-b5a3-f393-e0a9-e50e24dcca9e"));
    return uuid;
}

} // namespace velorin::ble::uuids

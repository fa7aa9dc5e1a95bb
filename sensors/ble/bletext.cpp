/*
 * Builds a single comma-joined string of braced UUIDs for log lines; an empty list gives an empty
 * string.
 */
#include "sensors/ble/bletext.h"

#include <QStringList>

namespace velorin::ble::text {

QString uuidList(const QList<QBluetoothUuid>& uuids)
{
    QStringList texts;
    texts.reserve(uuids.size());
    for (const QBluetoothUuid& each : uuids)
        texts.append(uuid(each));
    return texts.join(QLatin1Char(','));
}

} // namespace velorin::ble::text

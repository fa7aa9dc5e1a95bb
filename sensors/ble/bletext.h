#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QMetaEnum>
#include <QString>

// How the Bluetooth classes write values into their log lines.
namespace velorin::ble::text {

// The Qt enumerator's own name ("ConnectingState"), or its number when Qt has none.
template <typename Enum>
QString enumName(Enum value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString::number(int(value));
}

// Lower-case UUID between curly braces.
inline QString uuid(const QBluetoothUuid& uuid) { return uuid.toString(); }

// UUIDs in braces, joined with ",".
QString uuidList(const QList<QBluetoothUuid>& uuids);

// "01 a0 ff": hex byte pairs separated by single blanks.
inline QString hexPairs(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

// "01a0ff": hex digits without separators.
inline QString hexDigits(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

} // namespace velorin::ble::text

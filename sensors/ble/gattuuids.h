#pragma once

#include <QBluetoothUuid>
#include <QByteArray>

// The GATT services, characteristics and descriptors the Bluetooth classes use.
namespace velorin::ble::uuids {

inline constexpr QBluetoothUuid heartRateService{quint16(0x180d)};
inline constexpr QBluetoothUuid heartRateMeasurement{quint16(0x2a37)};
inline constexpr QBluetoothUuid cyclingPowerService{quint16(0x1818)};
inline constexpr QBluetoothUuid cyclingPowerMeasurement{quint16(0x2a63)};
inline constexpr QBluetoothUuid cyclingSpeedCadenceService{quint16(0x1816)};
inline constexpr QBluetoothUuid cscMeasurement{quint16(0x2a5b)};
inline constexpr QBluetoothUuid fitnessMachineService{quint16(0x1826)};
inline constexpr QBluetoothUuid indoorBikeData{quint16(0x2ad2)};
inline constexpr QBluetoothUuid fitnessMachineStatus{quint16(0x2ada)};
inline constexpr QBluetoothUuid fitnessMachineControlPoint{quint16(0x2ad9)};
inline constexpr QBluetoothUuid clientCharacteristicConfiguration{quint16(0x2902)};

// Tacx's service that carries ANT+ FE-C pages over Bluetooth.
QBluetoothUuid tacxFecService();
// Its two characteristics; which one takes the pages depends on what each can do.
QBluetoothUuid tacxFec2Characteristic();
QBluetoothUuid tacxFec3Characteristic();

// Client Characteristic Configuration values.
inline QByteArray enableNotifications() { return QByteArray::fromHex("0100"); }
inline QByteArray enableIndications() { return QByteArray::fromHex("0200"); }

} // namespace velorin::ble::uuids

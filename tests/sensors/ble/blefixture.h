#pragma once

#include "core/appidentity.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorlogger.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

namespace velorin::test {

inline const QString sensorAddress = QStringLiteral("C0:FF:EE:00:00:01");

// One sensor of the given class and one fake device that offers the sensor's
// service with its measurement, in a private home with a frame log.
template <typename Sensor>
struct BleSensorFixture {
    TempEnvironment environment;
    bool documentsReady = QDir().mkpath(config::documentsFolder());
    ManualClock clock;
    sensor::SensorLogger frameLog{clock};
    FakeBluetooth radio{clock};
    FakePeripheral& device;
    Sensor sensor{nullptr, radio, frameLog, clock};
    QSignalSpy connectedSpy{&sensor, &Sensor::connected};
    QSignalSpy disconnectedSpy{&sensor, &Sensor::disconnected};
    QSignalSpy errorSpy{&sensor, &Sensor::error};
    QSignalSpy notRespondingSpy{&sensor, &Sensor::notResponding};

    explicit BleSensorFixture(const QString& deviceName = QStringLiteral("Test device"),
                              const QList<ble::GattCharacteristic>& otherCharacteristics = {})
        : device(radio.addPeripheral(deviceName, sensorAddress))
    {
        device.addService(sensor.serviceUuid(),
                          QList<ble::GattCharacteristic>{FakePeripheral::notifying(sensor.measurementUuid())}
                              + otherCharacteristics);
    }

    // Connects and lets the link run until the sensor has subscribed.
    [[nodiscard]] bool linkUp()
    {
        sensor.connectToDevice(device.info());
        clock.fireDueTimers();
        return sensor.isLinkUp() && device.isSubscribed(sensor.measurementUuid());
    }

    // A measurement notification; true when it reached the sensor.
    bool send(const QByteArray& payload) { return device.notify(sensor.measurementUuid(), payload) == 1; }
    // The same, written as hex digits.
    bool notify(const char* hex) { return send(QByteArray::fromHex(hex)); }

    QString frameLogText() const
    {
        QFile file(QDir(config::documentsFolder()).filePath(QStringLiteral("sensor.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// The int argument of every emission a spy recorded.
inline QList<int> intsOf(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

} // namespace velorin::test

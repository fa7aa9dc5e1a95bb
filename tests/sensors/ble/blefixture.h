#pragma once

#include "core/appidentity.h"
#include "sensors/ble/blelink.h"
#include "sensors/ble/gattuuids.h"
#include "sensors/sensorlogger.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace velorin::test {

inline const QString sensorAddress = QStringLiteral("C0:FF:EE:00:00:01");

// What the frame log "sensor.log" in the private home holds so far.
inline QString frameLogText()
{
    QFile file(QDir(config::documentsFolder()).filePath(QStringLiteral("sensor.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A private home with a frame log, a manual clock and a fake radio with one device.
struct BleDeviceBench {
    TempEnvironment environment;
    bool documentsReady = QDir().mkpath(config::documentsFolder());
    ManualClock clock;
    sensor::SensorLogger frameLog{clock};
    FakeBluetooth radio{clock};
    FakePeripheral& device;

    explicit BleDeviceBench(const QString& deviceName)
        : device(radio.addPeripheral(deviceName, sensorAddress))
    {
    }

    // Lets the attempt under way time out and waits out the delay that follows, so
    // the next attempt starts.
    void failOneAttempt(std::int64_t delayMs)
    {
        clock.advanceMs(ble::BleLink::connectTimeoutMs);
        clock.advanceMs(delayMs);
    }
};

// One sensor of the given class and one fake device that offers the sensor's
// service with its measurement, in a private home with a frame log.
template <typename Sensor>
struct BleSensorFixture : BleDeviceBench {
    Sensor sensor{nullptr, radio, frameLog, clock};
    QSignalSpy connectedSpy{&sensor, &Sensor::connected};
    QSignalSpy disconnectedSpy{&sensor, &Sensor::disconnected};
    QSignalSpy errorSpy{&sensor, &Sensor::error};
    QSignalSpy notRespondingSpy{&sensor, &Sensor::notResponding};

    explicit BleSensorFixture(const QString& deviceName = QStringLiteral("Test device"),
                              const QList<ble::GattCharacteristic>& otherCharacteristics = {})
        : BleDeviceBench(deviceName)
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

    QString frameLogText() const { return test::frameLogText(); }
};

// One trainer of the given class and one fake device, in a private home with a frame
// log; the test gives the device its services.
template <typename Trainer>
struct BleTrainerFixture : BleDeviceBench {
    Trainer trainer{nullptr, radio, frameLog, clock};
    QSignalSpy connectedSpy{&trainer, &Trainer::connected};
    QSignalSpy disconnectedSpy{&trainer, &Trainer::disconnected};
    QSignalSpy errorSpy{&trainer, &Trainer::error};
    QSignalSpy grantedSpy{&trainer, &Trainer::controlGranted};
    QSignalSpy problemSpy{&trainer, &Trainer::controlProblemChanged};

    explicit BleTrainerFixture(const QString& deviceName = QStringLiteral("Test trainer"))
        : BleDeviceBench(deviceName)
    {
    }

    // Connects and lets the link run until nothing more happens without the clock moving.
    [[nodiscard]] bool linkUp()
    {
        trainer.connectToDevice(device.info());
        clock.fireDueTimers();
        return trainer.isLinkUp();
    }

    // The link lost and back: dropped by the device and made again after the first back-off,
    // or ended by a disconnect and made by a new connect. True when it is up again.
    [[nodiscard]] bool linkLostAndBack(bool disconnected)
    {
        if (disconnected) {
            trainer.disconnectFromDevice();
            return linkUp();
        }
        device.dropLink();
        clock.advanceMs(ble::BleLink::firstBackoffMs);
        return trainer.isLinkUp();
    }

    // The values written to the characteristic so far, descriptors left out.
    QList<QByteArray> writesTo(const QBluetoothUuid& characteristic) const
    {
        QList<QByteArray> values;
        for (const FakePeripheral::Write& write : device.writes()) {
            if (write.characteristic == characteristic && write.descriptor.isNull())
                values.append(write.value);
        }
        return values;
    }
};

// The rows of a trainer's test of control across a lost link, in a ride and after it:
// "rideEnds", the ride ended before the link was lost; "disconnected", the trainer was
// disconnected and connected again (else the device dropped the link).
inline void addLinkLossRows()
{
    QTest::addColumn<bool>("rideEnds");
    QTest::addColumn<bool>("disconnected");
    QTest::newRow("riding, the link drops") << false << false;
    QTest::newRow("ridden, the link drops") << true << false;
    QTest::newRow("ridden, disconnected and connected again") << true << true;
}

// The delays of the device's "auto-reconnect" lines, in order; the tag is the one of
// its log lines, after "BLE-".
inline QList<int> reconnectDelays(const LogCapture& log, const QString& tag)
{
    const QRegularExpression line(QStringLiteral("^BLE-%1: auto-reconnect attempt \\d+ in (\\d+) ms").arg(tag));
    QList<int> delays;
    for (const LogCapture::Entry& entry : log.entries()) {
        const QRegularExpressionMatch match = line.match(entry.message);
        if (match.hasMatch())
            delays.append(match.captured(1).toInt());
    }
    return delays;
}

inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The low bytes of the value, little-endian.
inline QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray payload;
    for (int shift = 0; shift < 8 * bytes; shift += 8)
        payload.append(char((value >> shift) & 0xff));
    return payload;
}

// A power notification with crank data: power 250 W, revolutions, event time.
inline QByteArray powerWithCrank(int revolutions, int eventTime)
{
    return QByteArray::fromHex("2000fa00") + littleEndian(revolutions, 2) + littleEndian(eventTime, 2);
}

// The bool argument of every emission a spy recorded.
inline QList<bool> boolsOf(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toBool());
    return values;
}

// The int argument of every emission a spy recorded.
inline QList<int> intsOf(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

} // namespace velorin::test

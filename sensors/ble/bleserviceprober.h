#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QObject>
#include <QString>

#include <cstdint>

namespace velorin::ble {

class GattController;

// Answers which services one device offers: connect, discover, list, disconnect,
// all within one time-out counted from the start of the probe. One probe at a
// time; a new probe drops the one in progress without a word.
class BleServiceProber : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t probeTimeoutMs = 6000;

    explicit BleServiceProber(QObject* parent = nullptr, BleFactory& factory = BleFactory::platform(),
                              const util::time::Clock& clock = util::time::currentClock());
    ~BleServiceProber() override;

    void probe(const QBluetoothDeviceInfo& device);

signals:
    void probed(const QBluetoothDeviceInfo& device, const QList<QBluetoothUuid>& services);
    void failed(const QBluetoothDeviceInfo& device, const QString& reason);

private:
    void releaseController();
    void onDiscoveryFinished();
    void onControllerError(QLowEnergyController::Error error);
    void onTimeout();
    // False when no probe is in progress; else ends it and releases the controller.
    bool finish();

    BleFactory& m_factory;
    // The probe in progress; null between probes.
    GattController* m_controller = nullptr;
    util::time::Timer* m_connectTimer;
    QBluetoothDeviceInfo m_device;
};

} // namespace velorin::ble

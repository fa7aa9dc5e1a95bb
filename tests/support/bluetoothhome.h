#pragma once

#include "core/appidentity.h"
#include "sensors/sensorlogger.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>

namespace velorin::test {

// A private home with a frame log, a manual clock and the fake radio with its
// permission, for whatever builds the Bluetooth hub.
struct BluetoothHome {
    TempEnvironment environment;
    bool documentsReady = QDir().mkpath(config::documentsFolder());
    ManualClock clock;
    sensor::SensorLogger frameLog{clock};
    FakeBluetooth radio{clock};
    FakeBluetoothPermission permission;
};

} // namespace velorin::test

#pragma once

#include "antstickfixture.h"

#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antusblibrary.h"
#include "tests/support/simulatedantstick.h"

#include <optional>

namespace velorin::test {

// The USB stick driver on a simulated stick, with the frame log and the manual
// clock. What drives the driver is made last and goes first, then the driver stops
// its threads before the stick goes.
struct UsbStickEnvironment : AntStickHome {
    SimulatedAntStick stick{clock};
    ant::AntUsbLibrary library{stick, clock};

    // Moves the clock on in steps, letting the stick's answers arrive after each.
    [[nodiscard]] bool pass(std::int64_t milliseconds, std::int64_t stepMs = 250)
    {
        for (std::int64_t elapsed = 0; elapsed < milliseconds; elapsed += stepMs) {
            clock.advanceMs(std::min(stepMs, milliseconds - elapsed));
            if (!stick.settle())
                return false;
        }
        return true;
    }
};

// The whole ANT+ stack on the simulated stick.
struct UsbDispatchFixture : UsbStickEnvironment {
    UsbDispatchFixture() { dispatch.emplace(settingsStore, library, dummyNetworkKey(), sensorLog, clock); }
    ~UsbDispatchFixture() { dispatch.reset(); }

    // Starts the hub and lets the stick come up and the scanning channel open.
    [[nodiscard]] bool start()
    {
        dispatch->initialize();
        return stick.settle() && pass(ant::AntSdkWrapper::resetDelayMs) && stick.isScanning();
    }

    SensorConfigurationSettings settingsStore;
    std::optional<ant::ContinuousScanningAntCentralDispatch> dispatch;
};

} // namespace velorin::test

#pragma once

#include "antstickfixture.h"

#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antusblibrary.h"
#include "tests/support/simulatedantstick.h"

#include <QDeadlineTimer>

#include <optional>
#include <thread>

namespace velorin::test {

// The USB stick driver on a simulated stick, with the frame log and the manual
// clock. What drives the driver is made last and goes first, then the driver stops
// its threads before the stick goes.
struct UsbStickEnvironment : AntStickHome {
    SimulatedAntStick stick{clock};
    ant::AntUsbLibrary library{stick, clock};

    // Lets the stick's answers arrive. When the reader's reads failed for good, also
    // waits until the driver has taken the stick for gone: the reader thread does
    // that after its last failed read, and a clock moved on meanwhile would let the
    // liveness check run first and find its requests unanswered.
    [[nodiscard]] bool settle()
    {
        if (!stick.settle())
            return false;
        if (!stick.readerFailedOut())
            return true;
        // Real time the reader thread may take before the test gives up on it.
        const QDeadlineTimer deadline(5000);
        while (!library.isGone()) {
            if (deadline.hasExpired())
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Moves the clock on in steps, letting the stick's answers arrive after each.
    [[nodiscard]] bool pass(std::int64_t milliseconds, std::int64_t stepMs = 250)
    {
        for (std::int64_t elapsed = 0; elapsed < milliseconds; elapsed += stepMs) {
            clock.advanceMs(std::min(stepMs, milliseconds - elapsed));
            if (!settle())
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
        return settle() && pass(ant::AntSdkWrapper::resetDelayMs) && stick.isScanning();
    }

    SensorConfigurationSettings settingsStore;
    std::optional<ant::ContinuousScanningAntCentralDispatch> dispatch;
};

} // namespace velorin::test

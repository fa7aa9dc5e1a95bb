#pragma once

#include "core/appidentity.h"
#include "core/velorinsettings.h"
#include "sensors/ant/antcentraldispatch.h"
#include "sensors/ant/antsdkwrapper.h"
#include "sensors/sensorlogger.h"
#include "tests/support/fakeantlibrary.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <optional>

namespace velorin::test {

// A dummy ANT+ network key: the tests check that it shows up in no log.
inline constexpr char dummyNetworkKeyHex[] = "1f2e3d4c5b6a7988";

inline ant::AntNetworkKey dummyNetworkKey()
{
    return {0x1f, 0x2e, 0x3d, 0x4c, 0x5b, 0x6a, 0x79, 0x88};
}

// A frame log and a manual clock in a private home, for whatever drives a stick.
struct AntStickHome {
    TempEnvironment environment;
    bool documentsReady = QDir().mkpath(config::documentsFolder());
    ManualClock clock;
    sensor::SensorLogger sensorLog{clock};

    QString sensorLogText() const
    {
        QFile file(QDir(config::documentsFolder()).filePath(QStringLiteral("sensor.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// A scripted stick in that home. Whatever is built on it goes first, so the
// library's worker stops last.
struct AntStickEnvironment : AntStickHome {
    FakeAntLibrary library;
};

// The stick with its wrapper. The wrapper closes the library before the library's
// worker stops.
struct AntStickFixture : AntStickEnvironment {
    ant::AntSdkWrapper wrapper{library, dummyNetworkKey(), sensorLog, clock};

    // Opens the stick and lets it confirm the key.
    [[nodiscard]] bool bringUp()
    {
        if (!wrapper.initialize() || !library.settle())
            return false;
        clock.advanceMs(ant::AntSdkWrapper::resetDelayMs);
        return library.settle() && wrapper.state() == ant::AntSdkWrapper::State::Ready;
    }
};

// The program's whole ANT+ stack on the scripted stick, with the settings' channel
// segment.
struct AntDispatchEnvironment : AntStickEnvironment {
    explicit AntDispatchEnvironment(const QString& segment = QStringLiteral("default"))
    {
        settingsStore.setAntChannelSegment(segment);
        dispatch.emplace(settingsStore, library, dummyNetworkKey(), sensorLog, clock);
    }
    ~AntDispatchEnvironment() { dispatch.reset(); }

    // Starts the hub and lets the stick come up and the scanning channel open.
    [[nodiscard]] bool start()
    {
        dispatch->initialize();
        if (!library.settle())
            return false;
        clock.advanceMs(ant::AntSdkWrapper::resetDelayMs);
        return library.settle() && dispatch->isAntAdapterPresent();
    }

    [[nodiscard]] bool hear(const ant::AntBroadcastMessage& message)
    {
        library.injectBroadcast(0, message.channelId(), message.payload());
        return library.settle();
    }

    // The stick is pulled out; the hub notices at its next look at the stick.
    [[nodiscard]] bool pull()
    {
        library.unplug();
        clock.advanceMs(ant::AntSdkWrapper::dongleRefreshIntervalMs);
        return library.settle() && !dispatch->isAntAdapterPresent();
    }

    // The stick is plugged in again; the hub finds it at its next retry and opens it.
    [[nodiscard]] bool plugIn()
    {
        library.replug();
        clock.advanceMs(ant::ContinuousScanningAntCentralDispatch::initializeRetryMs);
        if (!library.settle())
            return false;
        clock.advanceMs(ant::AntSdkWrapper::resetDelayMs);
        return library.settle() && dispatch->isAntAdapterPresent();
    }

    QStringList requests(const QString& fragment) const { return library.requests().filter(fragment); }

    SensorConfigurationSettings settingsStore;
    std::optional<ant::ContinuousScanningAntCentralDispatch> dispatch;
};

} // namespace velorin::test

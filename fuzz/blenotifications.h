// Turns the fuzzer's bytes into a stream of notifications for one Bluetooth sensor:
// each starts with a head byte whose low five bits give the payload's length and
// whose high three bits give the time since the previous one in steps of 750 ms, so
// the counters, rollovers and coasting rules all meet odd sequences.
#pragma once

#include "core/clock.h"
#include "sensors/ble/blefactory.h"
#include "sensors/sensorlogger.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace velorin::fuzz {

// The fuzz build has no test support, so time here is a counter the feed moves.
// Its timers never fire: what a sensor does on a timer is no decoding.
class SteppedClock final : public util::time::Clock {
public:
    util::time::TimestampType now() const override { return util::time::TimestampType(m_steady); }
    util::time::DurationType steadyNow() const override { return m_steady; }
    util::time::Timer* createTimer(QObject* parent, util::time::TimerPrecision precision) const override
    {
        return new InertTimer(*this, precision, parent);
    }
    void advanceMs(std::int64_t milliseconds) { m_steady += util::time::fromMilliseconds(milliseconds); }

private:
    class InertTimer final : public util::time::Timer {
    public:
        InertTimer(const Clock& clock, util::time::TimerPrecision precision, QObject* parent)
            : Timer(clock, precision, parent)
        {
        }

    protected:
        void arm(util::time::DurationType) override {}
        void disarm() override {}
    };

    util::time::DurationType m_steady = util::time::fromMilliseconds(1000000);
};

// Stops the run when a value a sensor emitted is out of its range.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Splits the bytes into notifications and hands each to the function, with the clock
// moved on by the notification's time step first.
template <typename Deliver>
void forEachNotification(const std::uint8_t* data, std::size_t size, SteppedClock& clock, Deliver deliver)
{
    std::size_t offset = 0;
    while (offset < size) {
        const std::uint8_t head = data[offset++];
        const std::size_t length = std::min<std::size_t>(head & 0x1f, size - offset);
        const QByteArray payload(reinterpret_cast<const char*>(data + offset), qsizetype(length));
        offset += length;
        clock.advanceMs((head >> 5) * 750);
        deliver(payload);
    }
}

// A sensor or trainer that is fed its notifications directly, on a clock the feed moves.
template <typename Device>
struct FedDevice {
    SteppedClock clock;
    sensor::SensorLogger frameLog{clock};
    // Never connected: the platform's radio is not touched.
    Device device{nullptr, ble::BleFactory::platform(), frameLog, clock};

    template <typename Deliver>
    void feed(const std::uint8_t* data, std::size_t size, Deliver deliver)
    {
        forEachNotification(data, size, clock, deliver);
    }
};

template <typename Sensor, typename Check, typename Attach>
void feedNotifications(const std::uint8_t* data, std::size_t size, Attach attach, Check checkParsed)
{
    FedDevice<Sensor> fed;
    attach(fed.device);

    fed.feed(data, size, [&](const QByteArray& payload) {
        checkParsed(payload);
        // The link hands the sensor only notifications with a payload.
        if (!payload.isEmpty())
            fed.device.parseMeasurement(payload);
    });
}

} // namespace velorin::fuzz

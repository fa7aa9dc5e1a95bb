#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <span>

namespace velorin::ant {

// The USB link to a stick, under the stick driver: a libusb one for the program and
// a simulated stick for the tests. Reads and writes run on different threads at
// once; each of them on one thread at a time.
class AntUsbTransport {
public:
    struct UsbId {
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
    };

    enum class Status {
        Ok,
        TimedOut,
        // The endpoint stalled; clearStall makes it usable again.
        Stalled,
        // The device is no longer there: unplugged, or its handle is dead.
        Gone,
        Failed,
    };

    enum class Direction { In, Out };

    virtual ~AntUsbTransport() = default;

    // Opens the first device found with one of the ids, detaching a kernel driver
    // from its interface, and claims the interface. With resetFirst the device is
    // reset before it is claimed, for a stick that stopped answering.
    virtual bool open(std::span<const UsbId> ids, bool resetFirst) = 0;
    virtual Status write(QByteArrayView bytes, std::chrono::milliseconds timeout) = 0;
    // Replaces bytes with what one transfer brought.
    virtual Status read(QByteArray& bytes, std::chrono::milliseconds timeout) = 0;
    virtual bool clearStall(Direction direction) = 0;
    // The device's strings, read when it was opened; empty when it has none.
    virtual QByteArray productString() const = 0;
    virtual QByteArray serialString() const = 0;
    // Also when nothing is open.
    virtual void close() = 0;
};

} // namespace velorin::ant

#pragma once

#include "sensors/ant/antusbtransport.h"

#include <cstdint>

struct libusb_context;
struct libusb_device_handle;

namespace velorin::ant {

// The USB link through libusb: the device's first interface, its bulk IN and OUT
// endpoints as the interface descriptor lists them.
class LibUsbTransport final : public AntUsbTransport {
public:
    LibUsbTransport() = default;
    ~LibUsbTransport() override;
    LibUsbTransport(const LibUsbTransport&) = delete;
    LibUsbTransport& operator=(const LibUsbTransport&) = delete;

    bool open(std::span<const UsbId> ids, bool resetFirst) override;
    Status write(QByteArrayView bytes, std::chrono::milliseconds timeout) override;
    Status read(QByteArray& bytes, std::chrono::milliseconds timeout) override;
    bool clearStall(Direction direction) override;
    QByteArray productString() const override { return m_product; }
    QByteArray serialString() const override { return m_serial; }
    void close() override;

private:
    libusb_context* m_context = nullptr;
    libusb_device_handle* m_handle = nullptr;
    int m_interface = 0;
    std::uint8_t m_inEndpoint = 0;
    std::uint8_t m_outEndpoint = 0;
    int m_inPacketSize = 64;
    QByteArray m_product;
    QByteArray m_serial;
    // The reason the last attempt failed, so a program that looks every second
    // writes it once, not every second.
    int m_lastOpenError = 0;
    bool m_initFailed = false;
};

} // namespace velorin::ant

#pragma once

#include <array>
#include <cstdint>

namespace velorin::ant {

using AntNetworkKey = std::array<std::uint8_t, 8>;

// The stick library as the wrapper drives it: the calls it makes and the two
// callbacks through which the stick reports. A driver for real sticks and the
// fakes of the tests stand behind it.
//
// The library calls the callbacks on a thread of its own, after it has written
// the report's content (channel number first) into the buffer handed over with
// them, and writes the next report only after the callback has returned.
class AntLibrary {
public:
    static constexpr int messageBufferSize = 41;
    static constexpr int usbStringSize = 256;
    // Extended acknowledged data: the target's channel id (4 bytes) and the page.
    static constexpr int extendedDataSize = 12;

    using ResponseFunction = bool (*)(std::uint8_t channelNumber, std::uint8_t messageId);
    using ChannelEventFunction = bool (*)(std::uint8_t channelNumber, std::uint8_t eventCode);
    using UsbString = std::array<char, usbStringSize>;

    virtual ~AntLibrary() = default;

    // True when a stick was opened.
    virtual bool init(std::uint8_t usbDeviceNumber, std::uint32_t baudRate) = 0;
    // Also when nothing is open. Once it returns no callback runs, and none follows
    // until a new init.
    virtual void close() = 0;
    virtual bool resetSystem() = 0;
    virtual bool setNetworkKey(std::uint8_t networkNumber, const AntNetworkKey& key) = 0;
    virtual void assignResponseFunction(ResponseFunction function, std::uint8_t* buffer) = 0;
    virtual void assignChannelEventFunction(std::uint8_t channelNumber, ChannelEventFunction function,
                                            std::uint8_t* buffer) = 0;
    virtual bool assignChannel(std::uint8_t channelNumber, std::uint8_t channelType, std::uint8_t networkNumber) = 0;
    virtual bool setChannelId(std::uint8_t channelNumber, std::uint16_t deviceNumber, std::uint8_t deviceType,
                              std::uint8_t transmissionType) = 0;
    virtual bool setChannelRfFrequency(std::uint8_t channelNumber, std::uint8_t rfFrequency) = 0;
    virtual bool enableExtendedMessages(bool enable) = 0;
    virtual bool openRxScanMode() = 0;
    virtual bool closeChannel(std::uint8_t channelNumber) = 0;
    virtual bool sendExtendedAcknowledgedData(std::uint8_t channelNumber,
                                              const std::array<std::uint8_t, extendedDataSize>& data) = 0;
    // True while the stick is plugged in; fills two zero-terminated strings.
    virtual bool getDeviceUsbInfo(std::uint8_t usbDeviceNumber, UsbString& product, UsbString& serial) = 0;
};

// The library of a machine without a stick driver: no stick is ever found, so the
// program keeps looking as it does while none is plugged in.
class NullAntLibrary final : public AntLibrary {
public:
    bool init(std::uint8_t, std::uint32_t) override { return false; }
    void close() override {}
    bool resetSystem() override { return false; }
    bool setNetworkKey(std::uint8_t, const AntNetworkKey&) override { return false; }
    void assignResponseFunction(ResponseFunction, std::uint8_t*) override {}
    void assignChannelEventFunction(std::uint8_t, ChannelEventFunction, std::uint8_t*) override {}
    bool assignChannel(std::uint8_t, std::uint8_t, std::uint8_t) override { return false; }
    bool setChannelId(std::uint8_t, std::uint16_t, std::uint8_t, std::uint8_t) override { return false; }
    bool setChannelRfFrequency(std::uint8_t, std::uint8_t) override { return false; }
    bool enableExtendedMessages(bool) override { return false; }
    bool openRxScanMode() override { return false; }
    bool closeChannel(std::uint8_t) override { return false; }
    bool sendExtendedAcknowledgedData(std::uint8_t, const std::array<std::uint8_t, extendedDataSize>&) override
    {
        return false;
    }
    bool getDeviceUsbInfo(std::uint8_t, UsbString&, UsbString&) override { return false; }
};

} // namespace velorin::ant

namespace velorin::ant {

// The library the program drives the stick through.
AntLibrary& programAntLibrary();

} // namespace velorin::ant

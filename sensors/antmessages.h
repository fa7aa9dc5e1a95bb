#pragma once

#include "core/sensortables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

namespace velorin::ant {

// Names one device on the air. A receive channel with zero fields hears every
// device; the same zeros in a received id would mean nobody, so such an id is not
// valid.
class ChannelId {
public:
    // On the air and in the stick's buffers: device number low byte, high byte,
    // device type, transmission type.
    static constexpr int byteSize = 4;

    constexpr ChannelId() = default;
    constexpr ChannelId(std::uint16_t deviceNumber, std::uint8_t deviceType, std::uint8_t transmissionType)
        : m_deviceNumber(deviceNumber)
        , m_deviceType(deviceType)
        , m_transmissionType(transmissionType)
    {
    }

    // The id in its four air bytes; fewer than four bytes give the empty id.
    static ChannelId fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    constexpr std::uint16_t deviceNumber() const { return m_deviceNumber; }
    constexpr std::uint8_t deviceType() const { return m_deviceType; }
    constexpr std::uint8_t transmissionType() const { return m_transmissionType; }

    constexpr bool isValid() const { return m_deviceNumber != 0; }

    // The form every log line shows a channel id in.
    QString toString() const;

    friend constexpr bool operator==(const ChannelId&, const ChannelId&) = default;
    // Devices are told apart by number and type; a sensor that changes its
    // transmission type stays the same key in ordered containers, although the
    // two ids are not equal.
    friend constexpr bool operator<(const ChannelId& left, const ChannelId& right)
    {
        if (left.m_deviceNumber != right.m_deviceNumber)
            return left.m_deviceNumber < right.m_deviceNumber;
        return left.m_deviceType < right.m_deviceType;
    }
    friend constexpr bool operator>(const ChannelId& left, const ChannelId& right) { return right < left; }

private:
    std::uint16_t m_deviceNumber = 0;
    std::uint8_t m_deviceType = 0;
    std::uint8_t m_transmissionType = 0;
};

// One ANT+ data page heard on the scanning channel, with its sender.
class AntBroadcastMessage {
public:
    static constexpr int payloadSize = 8;
    using Payload = std::array<std::uint8_t, payloadSize>;

    AntBroadcastMessage() = default;
    AntBroadcastMessage(ChannelId channelId, const Payload& payload)
        : m_channelId(channelId)
        , m_payload(payload)
    {
    }

    ChannelId channelId() const { return m_channelId; }
    const Payload& payload() const { return m_payload; }
    QByteArray payloadBytes() const;

    // Bytes beyond the page read as 0, so a decoder's off-by-one cannot read
    // outside it.
    std::uint8_t byteAt(int index) const;
    // Low byte first, as every ANT+ page field but a few that callers swap themselves.
    std::uint16_t ushortAt(int index) const;
    std::uint8_t pageNumber() const { return m_payload[0]; }
    bool isValid() const { return m_channelId.isValid(); }

    friend bool operator==(const AntBroadcastMessage&, const AntBroadcastMessage&) = default;

private:
    ChannelId m_channelId;
    Payload m_payload{};
};

// A page to send to one device as acknowledged data.
class ExtendedAcknowledgedMessage {
public:
    ExtendedAcknowledgedMessage() = default;
    ExtendedAcknowledgedMessage(ChannelId channelId, QByteArray bytes)
        : m_channelId(channelId)
        , m_bytes(std::move(bytes))
    {
    }

    ChannelId channelId() const { return m_channelId; }
    const QByteArray& bytes() const { return m_bytes; }
    std::uint8_t pageNumber() const { return m_bytes.isEmpty() ? 0 : std::uint8_t(m_bytes.front()); }

    friend bool operator==(const ExtendedAcknowledgedMessage&, const ExtendedAcknowledgedMessage&) = default;

private:
    ChannelId m_channelId;
    QByteArray m_bytes;
};

} // namespace velorin::ant

Q_DECLARE_METATYPE(velorin::ant::ChannelId)
Q_DECLARE_METATYPE(velorin::ant::AntBroadcastMessage)
Q_DECLARE_METATYPE(velorin::ant::ExtendedAcknowledgedMessage)

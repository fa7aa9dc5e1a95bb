/*
 * Converts channel ids and data pages between raw bytes and typed values, low byte first, and
 * answers input that is too short or an index out of range with an empty id or 0.
 */
#include "sensors/antmessages.h"

namespace velorin::ant {

ChannelId ChannelId::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() < byteSize)
        return {};
    const auto byte = [&bytes](int index) { return std::uint8_t(bytes[index]); };
    // Bytes 0x39 0x30 give device number 0x3039, that is 12345; bytes after the fourth are
    // ignored.
    return ChannelId(std::uint16_t(byte(0) | (byte(1) << 8)), byte(2), byte(3));
}

QByteArray ChannelId::toBytes() const
{
    QByteArray bytes(byteSize, '\0');
    bytes[0] = char(m_deviceNumber & 0xff);
    bytes[1] = char(m_deviceNumber >> 8);
    bytes[2] = char(m_deviceType);
    bytes[3] = char(m_transmissionType);
    return bytes;
}

QString ChannelId::toString() const
{
    return QStringLiteral("ChanneldId{ deviceNumber: %1, deviceType: %2 }")
        .arg(m_deviceNumber)
        .arg(antSensorTypeName(AntSensorType(m_deviceType)));
}

QByteArray AntBroadcastMessage::payloadBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_payload.data()), payloadSize);
}

std::uint8_t AntBroadcastMessage::byteAt(int index) const
{
    if (index < 0 || index >= payloadSize)
        return 0;
    return m_payload[std::size_t(index)];
}

std::uint16_t AntBroadcastMessage::ushortAt(int index) const
{
    // Both bytes must lie inside the page, so 6 is the last usable index; 7 gives 0 and not half a
    // value.
    if (index < 0 || index + 1 >= payloadSize)
        return 0;
    return std::uint16_t(m_payload[std::size_t(index)] | (m_payload[std::size_t(index) + 1] << 8));
}

} // namespace velorin::ant

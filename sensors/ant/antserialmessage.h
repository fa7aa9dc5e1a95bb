#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// Messages of the stick's serial protocol as they travel over a byte link: the sync
// byte, the length of the content, the message id, the content and a checksum. The
// trainer makers' Bluetooth service takes FE-C pages in this same framing.
namespace velorin::ant::protocol {

inline constexpr std::uint8_t syncByte = 0xa4;
inline constexpr std::uint8_t acknowledgedDataMessage = 0x4f;

// The exclusive-or of every byte.
std::uint8_t checksum(QByteArrayView bytes);

// One framed message: sync, content length, message id, content, checksum.
QByteArray serialMessage(std::uint8_t messageId, QByteArrayView content);

// A data page sent as acknowledged data on the channel.
QByteArray acknowledgedDataMessageFor(std::uint8_t channelNumber, QByteArrayView page);

} // namespace velorin::ant::protocol

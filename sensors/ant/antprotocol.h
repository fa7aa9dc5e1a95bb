#pragma once

#include <cstdint>

// Numbers of the stick's serial protocol that the library reports in: message ids
// of the requests and of the channel response, channel event codes, response codes.
namespace velorin::ant::protocol {

inline constexpr std::uint8_t channelResponseMessage = 0x40;
inline constexpr std::uint8_t assignChannelMessage = 0x42;
inline constexpr std::uint8_t channelRfFrequencyMessage = 0x45;
inline constexpr std::uint8_t networkKeyMessage = 0x46;
inline constexpr std::uint8_t closeChannelMessage = 0x4c;
inline constexpr std::uint8_t channelIdMessage = 0x51;
inline constexpr std::uint8_t openRxScanModeMessage = 0x5b;
inline constexpr std::uint8_t extendedMessagesMessage = 0x66;
inline constexpr std::uint8_t startupMessage = 0x6f;
inline constexpr std::uint8_t resetSystemMessage = 0x4a;
inline constexpr std::uint8_t requestMessage = 0x4d;
inline constexpr std::uint8_t capabilitiesMessage = 0x54;
inline constexpr std::uint8_t broadcastDataMessage = 0x4e;
inline constexpr std::uint8_t burstDataMessage = 0x50;
// Data with the sender's channel id in front of the page (the older extended form).
inline constexpr std::uint8_t extendedBroadcastDataMessage = 0x5d;
inline constexpr std::uint8_t extendedAcknowledgedDataMessage = 0x5e;
inline constexpr std::uint8_t extendedBurstDataMessage = 0x5f;
// In a channel response, this answered id marks a channel event instead.
inline constexpr std::uint8_t channelEventId = 0x01;

inline constexpr std::uint8_t eventTx = 3;
inline constexpr std::uint8_t eventTransferTxCompleted = 5;
inline constexpr std::uint8_t eventTransferTxFailed = 6;
inline constexpr std::uint8_t eventChannelClosed = 7;
// Broadcast data followed by flagged extended data.
inline constexpr std::uint8_t extendedBroadcastData = 0xa3;
// The flag byte's bit for a channel id in the extended data.
inline constexpr std::uint8_t channelIdFlag = 0x80;

inline constexpr std::uint8_t responseNoError = 0x00;
inline constexpr std::uint8_t channelInWrongState = 0x15;
inline constexpr std::uint8_t invalidMessage = 0x28;

} // namespace velorin::ant::protocol

#include "sensors/ant/antserialmessage.h"

#include <cstring>

namespace velorin::ant::protocol {

std::uint8_t checksum(QByteArrayView bytes)
{
    // Eight bytes at a time, folded at the end: every message read from the stick is summed.
    std::uint64_t words = 0;
    qsizetype at = 0;
    for (; at + qsizetype(sizeof words) <= bytes.size(); at += qsizetype(sizeof words)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        words ^= word;
    }
    std::uint8_t sum = 0;
    for (; words != 0; words >>= 8)
        sum ^= std::uint8_t(words);
    for (; at < bytes.size(); ++at)
        sum ^= std::uint8_t(bytes[at]);
    return sum;
}

QByteArray serialMessage(std::uint8_t messageId, QByteArrayView content)
{
    QByteArray message;
    message.reserve(content.size() + 4);
    message.append(char(syncByte));
    // The length byte counts the content only; a page never comes near 255 bytes.
    message.append(char(std::uint8_t(content.size())));
    message.append(char(messageId));
    message.append(content);
    message.append(char(checksum(message)));
    return message;
}

QByteArray acknowledgedDataMessageFor(std::uint8_t channelNumber, QByteArrayView page)
{
    QByteArray content;
    content.reserve(page.size() + 1);
    content.append(char(channelNumber));
    content.append(page);
    return serialMessage(acknowledgedDataMessage, content);
}

} // namespace velorin::ant::protocol

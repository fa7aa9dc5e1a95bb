#include "sensors/ant/antserialmessage.h"

namespace velorin::ant::protocol {

std::uint8_t checksum(QByteArrayView bytes)
{
    std::uint8_t sum = 0;
    for (const char byte : bytes)
        sum ^= std::uint8_t(byte);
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

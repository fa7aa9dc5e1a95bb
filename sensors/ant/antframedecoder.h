#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>

namespace velorin::ant::protocol {

// The content of one message, held in place: the stick's longest message, flagged
// extended data included, fits the library's 41-byte report buffer, so reading a
// message costs no allocation. Longer input is cut off at the capacity.
class MessageBytes {
public:
    static constexpr qsizetype capacity = 41;

    MessageBytes() = default;
    MessageBytes(QByteArrayView bytes) { append(bytes); }
    MessageBytes(const QByteArray& bytes)
        : MessageBytes(QByteArrayView(bytes))
    {
    }

    void append(QByteArrayView bytes);
    void append(char byte) { append(QByteArrayView(&byte, 1)); }
    QByteArrayView view() const { return {m_bytes.data(), m_size}; }
    const char* data() const { return m_bytes.data(); }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Bytes beyond the content read as 0.
    std::uint8_t operator[](qsizetype index) const { return index < m_size ? std::uint8_t(m_bytes[index]) : 0; }

    friend bool operator==(const MessageBytes& left, const MessageBytes& right) { return left.view() == right.view(); }

private:
    std::array<char, capacity> m_bytes{};
    qsizetype m_size = 0;
};

// One message of the stick's serial protocol: its id and its content.
struct SerialFrame {
    std::uint8_t messageId = 0;
    MessageBytes content;

    friend bool operator==(const SerialFrame&, const SerialFrame&) = default;
};

// Cuts the byte stream read from the stick into messages. USB reads end anywhere: a
// message may be split over two reads, and one read may carry several. After
// garbage, a wrong checksum or a length no message can have, the decoder drops
// bytes up to the next sync byte and starts over there, so one bad byte costs one
// message, not the link.
class SerialFrameDecoder {
public:
    // Anything longer than the longest message is a length byte gone wrong.
    static constexpr int maximumContentSize = int(MessageBytes::capacity);

    void append(QByteArrayView bytes);
    // The next complete message, or none until more bytes arrive.
    std::optional<SerialFrame> next();
    // Bytes skipped while looking for a message, since construction or clear.
    std::int64_t discardedBytes() const { return m_discarded; }
    void clear();

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
    std::int64_t m_discarded = 0;
};

} // namespace velorin::ant::protocol

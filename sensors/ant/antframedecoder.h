#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace velorin::ant::protocol {

// One message of the stick's serial protocol: its id and its content.
struct SerialFrame {
    std::uint8_t messageId = 0;
    QByteArray content;

    friend bool operator==(const SerialFrame&, const SerialFrame&) = default;
};

// Cuts the byte stream read from the stick into messages. USB reads end anywhere: a
// message may be split over two reads, and one read may carry several. After
// garbage, a wrong checksum or a length no message can have, the decoder drops
// bytes up to the next sync byte and starts over there, so one bad byte costs one
// message, not the link.
class SerialFrameDecoder {
public:
    // The stick's longest message, flagged extended data included, fits the
    // library's 41-byte report buffer; anything longer is a length byte gone wrong.
    static constexpr int maximumContentSize = 41;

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

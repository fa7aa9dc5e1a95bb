/*
 * Cuts a byte stream that arrives in arbitrary pieces into checked messages. The caller appends
 * what it has read and then calls next() until it returns nothing; an incomplete message stays
 * buffered for the next append. m_start marks the first byte not yet consumed, and m_discarded
 * counts bytes skipped as noise.
 */
#include "sensors/ant/antframedecoder.h"

#include "sensors/ant/antserialmessage.h"

#include <algorithm>

namespace velorin::ant::protocol {

namespace {

// Sync, length, message id ... checksum.
constexpr qsizetype headerSize = 3;
// A message with 9 content bytes thus takes 13 bytes in all.
constexpr qsizetype frameOverhead = headerSize + 1;

} // namespace

void MessageBytes::append(QByteArrayView bytes)
{
    // Bytes beyond the remaining capacity are dropped, so the copy cannot run past the array.
    const qsizetype count = std::min(bytes.size(), capacity - m_size);
    std::copy_n(bytes.data(), count, m_bytes.data() + m_size);
    m_size += count;
}

void SerialFrameDecoder::append(QByteArrayView bytes)
{
    if (m_start > 0) {
        // Keeps the allocation: the next read fills it again.
        if (m_start == m_buffer.size())
            m_buffer.resize(0);
        else
            m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

std::optional<SerialFrame> SerialFrameDecoder::next()
{
    // One result, filled in place where a message is found (see stickReportOf).
    std::optional<SerialFrame> decoded;
    for (;;) {
        const qsizetype sync = m_buffer.indexOf(char(syncByte), m_start);
        if (sync < 0) {
            m_discarded += m_buffer.size() - m_start;
            m_start = m_buffer.size();
            return decoded;
        }
        m_discarded += sync - m_start;
        m_start = sync;

        const qsizetype available = m_buffer.size() - m_start;
        // The length byte has not arrived yet; m_start stays on the sync byte, so the next call
        // resumes here.
        if (available < 2)
            return decoded;
        const auto length = qsizetype(std::uint8_t(m_buffer[m_start + 1]));
        if (length > maximumContentSize) {
            // Not a message's start after all: look for the next one behind it.
            ++m_discarded;
            ++m_start;
            continue;
        }
        if (available < length + frameOverhead)
            return decoded;
        const QByteArrayView frame(m_buffer.constData() + m_start, length + headerSize);
        if (checksum(frame) != std::uint8_t(m_buffer[m_start + length + headerSize])) {
            // Only the sync byte is skipped, not the whole supposed message, since a real one may
            // begin inside it.
            ++m_discarded;
            ++m_start;
            continue;
        }
        decoded.emplace();
        decoded->messageId = std::uint8_t(m_buffer[m_start + 2]);
        decoded->content.append(QByteArrayView(m_buffer.constData() + m_start + headerSize, length));
        m_start += length + frameOverhead;
        return decoded;
    }
}

void SerialFrameDecoder::clear()
{
    m_buffer.clear();
    m_start = 0;
    m_discarded = 0;
}

} // namespace velorin::ant::protocol

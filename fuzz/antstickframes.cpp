// What comes over USB from an ANT stick: any bytes, cut into reads anywhere. The
// decoder must find the same messages whatever the reads are, every message it finds
// must stand in the input as it was sent, and each must map to a report that fits
// the library's 41-byte buffer in the layout the wrapper reads.
//
// Input: one byte giving the read size (1 to 64 bytes), then the stream.
#include "fuzz/antpagesequence.h"
#include "sensors/ant/antframedecoder.h"
#include "sensors/ant/antlibrary.h"
#include "sensors/ant/antprotocol.h"
#include "sensors/ant/antserialmessage.h"
#include "sensors/ant/antstickreport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace protocol = velorin::ant::protocol;
using velorin::fuzz::check;

namespace {

std::vector<protocol::SerialFrame> decode(const QByteArray& stream, qsizetype readSize)
{
    protocol::SerialFrameDecoder decoder;
    std::vector<protocol::SerialFrame> frames;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        decoder.append(QByteArrayView(stream.constData() + at, std::min(readSize, stream.size() - at)));
        while (auto frame = decoder.next())
            frames.push_back(std::move(*frame));
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype readSize = data[0] % 64 + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const std::vector<protocol::SerialFrame> frames = decode(stream, readSize);
    check(frames == decode(stream, std::max<qsizetype>(stream.size(), 1)));

    std::uint8_t buffer[velorin::ant::AntLibrary::messageBufferSize];
    for (const protocol::SerialFrame& frame : frames) {
        check(frame.content.size() <= protocol::SerialFrameDecoder::maximumContentSize);
        check(stream.contains(protocol::serialMessage(frame.messageId, frame.content.view())));

        const std::optional<protocol::StickReport> report = protocol::stickReportOf(frame);
        if (!report)
            continue;
        check(report->buffer.size() <= qsizetype(sizeof buffer));
        if (report->kind == protocol::StickReport::Kind::ChannelEvent
            && report->code == protocol::extendedBroadcastData) {
            // Channel, page, flag byte with the channel id flag, the sender's id.
            check(report->buffer.size() >= 14 && (report->buffer[9] & protocol::channelIdFlag) != 0);
        }
        if (report->kind == protocol::StickReport::Kind::Response && report->code == protocol::channelResponseMessage)
            check(report->buffer.size() >= 3 && report->buffer[1] != protocol::channelEventId);
        if (!report->buffer.isEmpty() && report->kind != protocol::StickReport::Kind::Capabilities
            && frame.messageId != protocol::startupMessage)
            check(report->channelNumber == report->buffer[0]);
        // As the driver hands it to the callback.
        std::memset(buffer, 0, sizeof buffer);
        std::memcpy(buffer, report->buffer.data(), std::size_t(report->buffer.size()));
    }
    return 0;
}

// The size-and-hashes document the streaming device keeps in the segment cache lies on
// the rider's disk, where it can be cut short or changed.
#include "video/progressivedownloadiodevice.h"
#include "video/videosegmenthashchecker.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using velorin::video::ProgressiveDownloadIODevice;
using velorin::video::VideoSegmentHashChecker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 storedSize = ProgressiveDownloadIODevice::storedDocumentSize(document);
    const std::optional<QStringList> hashes = VideoSegmentHashChecker::parseHashDocument(document);
    const qint64 segments = ProgressiveDownloadIODevice::segmentCountFor(storedSize);
    if (storedSize > 0 && (segments < 1 || (segments - 1) * 1048576 >= storedSize))
        __builtin_trap();
    // A consistent document survives being written again.
    if (storedSize > 0 && hashes && !hashes->isEmpty() && hashes->size() == segments) {
        const QByteArray again = ProgressiveDownloadIODevice::sizeAndHashesDocument(storedSize, *hashes);
        if (ProgressiveDownloadIODevice::storedDocumentSize(again) != storedSize
            || VideoSegmentHashChecker::parseHashDocument(again) != hashes)
            __builtin_trap();
    }
    return 0;
}

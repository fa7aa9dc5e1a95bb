// The Content-Range header of a size probe decides the size of the file the streaming
// device reads; a server may send anything there.
#include "video/progressivedownloadiodevice.h"
#include "video/videosegmentdownloader.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using velorin::video::RemoteVideoInformationReply;
using velorin::video::VideoSegmentDownloader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString header = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 total = RemoteVideoInformationReply::parseContentRangeSize(header);
    if (total < 0)
        __builtin_trap();
    const qint32 segments = VideoSegmentDownloader::segmentCount(total);
    if ((total == 0) != (segments == 0) || segments < 0)
        __builtin_trap();
    const qint64 wide = velorin::video::ProgressiveDownloadIODevice::segmentCountFor(total);
    if (wide < segments || (wide <= 0x7fffffff && wide != segments))
        __builtin_trap();
    return 0;
}

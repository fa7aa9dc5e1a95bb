// TCX files come from other riders (recorded competitors) and from the rider's own disk.
#include "importer/tcxfilereader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ActivityFile activity = velorin::importer::readTcxActivityElement(text, 100.0);
    for (int i = 0; i < activity.segmentCount(); ++i)
        activity.segmentDuration(i);
    return 0;
}

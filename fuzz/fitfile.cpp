// FIT files come from other riders (recorded competitors) and from the rider's own disk.
#include "importer/fitfilereader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const ActivityFile activity =
        velorin::importer::fitActivityFromBytes(bytes, QStringLiteral("fuzz.fit"), 100.0, QString(), QString());
    for (int i = 0; i < activity.segmentCount(); ++i) {
        activity.segmentDuration(i);
        activity.segmentDistance(i);
    }
    return 0;
}

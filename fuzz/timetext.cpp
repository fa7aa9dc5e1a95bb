// Clock texts and ISO time stamps arrive from the web service and live sessions.
#include "core/timeformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    velorin::util::time::parseClockTime(text);
    const auto stamp = velorin::util::time::isoDateTimeStringToTicks(text);
    velorin::util::time::ticksToIsoDateTimeString(stamp);
    return 0;
}

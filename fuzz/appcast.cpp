// The update feed comes from the network; its reader must survive anything it is sent.
#include "core/appcast.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray feed(reinterpret_cast<const char*>(data), qsizetype(size));
    const velorin::util::AppcastReading reading = velorin::util::readAppcast(feed);
    // Exactly one of a release and an error.
    if (reading.newest.has_value() == !reading.error.isEmpty())
        std::abort();
    if (reading.newest) {
        // What the rider is shown reads back as the same version.
        const auto again = velorin::util::ReleaseVersion::fromText(reading.newest->toString());
        if (!again || *again != *reading.newest)
            std::abort();
    }
    velorin::util::ReleaseVersion::fromText(QString::fromUtf8(feed));
    return 0;
}

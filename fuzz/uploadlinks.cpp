// The answer that names where the rider's log files go comes from the network; its reader
// must survive anything it is sent.
#include "core/loguploader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList links = velorin::util::uploadLinksFromReply(body);
    // An empty link would send a file nowhere.
    for (const QString& link : links) {
        if (link.isEmpty())
            std::abort();
    }
    return 0;
}

// Zip archives arrive from the network: the bulk control-file archive and the ride
// descriptions.
#include "core/zipreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const velorin::util::ZipReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const auto& entry : reader.entries()) {
        // Claimed sizes are bounded by the reader; keep the fuzzer's memory use small anyway.
        if (entry.size <= 16u * 1024 * 1024)
            reader.read(entry);
    }
    return 0;
}

// Deflate streams arrive inside downloaded zip archives.
#include "core/compression.h"

#include <cstddef>
#include <cstdint>

// Inflates the input as a raw deflate stream, passing 1 << 20 along with it, and computes the
// checksum of whatever came out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView stream(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto inflated = velorin::util::inflateRaw(stream, 1 << 20))
        velorin::util::crc32(*inflated);
    return 0;
}

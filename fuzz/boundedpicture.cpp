// Flags, route photos and map tiles are bytes from servers the program does not control.
#include "core/boundedpicture.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    velorin::util::decodePicture(input);
    return 0;
}

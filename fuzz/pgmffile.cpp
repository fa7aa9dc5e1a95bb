// PGMF slope programs lie beside RLV routes in the rider's video folders.
#include "importer/rlvfileparser.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const Profile profile = velorin::importer::readPgmfProfile(buffer);
    profile.altitudeAt(profile.totalDistance() / 2);
    return 0;
}

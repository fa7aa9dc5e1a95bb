// A download folder's owners file is shared by every account of the computer and may
// be left half written by a crash or edited by hand.
#include "video/downloadfolders.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSet<int> owners = velorin::video::parseFolderOwners(content);
    for (int owner : owners) {
        if (owner <= 0)
            __builtin_trap();
    }
    // Whatever the file held, a line appended for a listed owner must read back the same.
    if (owners.isEmpty())
        return 0;
    const QByteArray appended = content + "\n" + QByteArray::number(*owners.begin()) + "\n";
    if (velorin::video::parseFolderOwners(appended) != owners)
        __builtin_trap();
    return 0;
}

// A segment hash list comes from the content server or from a stored copy beside a
// pre-download; either may be damaged or hostile.
#include "video/videosegmenthashchecker.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    static velorin::video::VideoSegmentHashChecker checker(nullptr);
    const std::optional<QStringList> parsed = velorin::video::VideoSegmentHashChecker::parseHashDocument(document);
    const bool loaded = checker.loadHashes(document);
    if (loaded != (parsed && !parsed->isEmpty()))
        __builtin_trap();
    if (loaded) {
        if (checker.hashes() != *parsed)
            __builtin_trap();
        checker.checkSegment(0, document);
        checker.checkSegment(checker.hashCount() - 1, document);
        if (!checker.hashAt(checker.hashCount()).isNull() || !checker.hashAt(-1).isNull())
            __builtin_trap();
    }
    return 0;
}

// The rider's workout list comes from the service's replies.
#include "importer/workoutreplies.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The array only borrows the input's bytes, which stay valid for the whole call.
    const QList<velorin::network::WorkoutListReply::Entry> entries = velorin::network::WorkoutListReply::parse(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Only the call itself matters here: whatever file an entry produced, asking for its validity
    // must not crash.
    for (const velorin::network::WorkoutListReply::Entry& entry : entries)
        (void)entry.workoutFile.isValid();
    return 0;
}

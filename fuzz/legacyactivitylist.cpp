// The activity list of an older release sits in the rider's folder from that release on and
// is read at a start while the activity table is empty: whatever became of the file, the
// start must go on.
#include "services/storage/legacyactivitylist.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const ActivitySummary& ride : velorin::ride::parseLegacyActivityList(json)) {
        // What the import then does with a ride's figures.
        if (ride.endDistance() < ride.startDistance() && ride.averageSpeed() > 0.0)
            ride.toString();
        ride.startTime().toString(Qt::ISODate);
    }
    return 0;
}

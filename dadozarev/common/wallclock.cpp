#include "dadozarev/common/wallclock.h"

#include "core/clock.h"

namespace velorin::dadozarev {

WallClock::WallClock(QObject* parent)
    : QObject(parent)
{
}

QDateTime WallClock::now() const
{
    // Read at each call: a test installs its clock after the engine made the singleton.
    return util::time::toDateTime(util::time::now()).toLocalTime();
}

} // namespace velorin::dadozarev

#include "moc_wallclock.cpp"

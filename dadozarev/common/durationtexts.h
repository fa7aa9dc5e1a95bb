#pragma once

#include <QString>

namespace velorin::dadozarev {

// A length of time in whole minutes as the pages write it beside distances, with the units'
// symbols in the rider's language, never a bare "m" that reads as metres: "45 min", "2 h",
// "1 h 5 min". A negative count reads as 0.
QString minutesText(qint64 minutes);

} // namespace velorin::dadozarev

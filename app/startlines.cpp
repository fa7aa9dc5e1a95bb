#include "app/startlines.h"

#include "core/buildversion.h"
#include "core/logging.h"

#include <QDateTime>
#include <QSysInfo>
#include <QTimeZone>

namespace velorin::maingui {

void logStartLines(const util::time::Clock& clock)
{
    qCDebug(lcGui) << "Starting Velorinox" << BuildVersion::current().toString();
    qCDebug(lcGui) << "OS:" << QSysInfo::prettyProductName();
    // The log stamps its lines in UTC; the rider remembers local time.
    const QDateTime local = util::time::toDateTime(clock.now()).toLocalTime();
    qCDebug(lcGui) << "Local time:" << local.toString(Qt::ISODateWithMs) << local.timeZoneAbbreviation();
}

} // namespace velorin::maingui

#include "dadozarev/common/durationtexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace velorin::dadozarev {

QString minutesText(qint64 minutes)
{
    const qint64 whole = std::max<qint64>(minutes, 0);
    if (whole < 60)
        return QCoreApplication::translate("QObject", "%1 min").arg(whole);
    if (whole % 60 == 0)
        return QCoreApplication::translate("QObject", "%1 h").arg(whole / 60);
    return QCoreApplication::translate("QObject", "%1 h %2 min").arg(whole / 60).arg(whole % 60);
}

} // namespace velorin::dadozarev

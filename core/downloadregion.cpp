#include "core/downloadregion.h"

#include <QMap>

namespace velorin::model {

QString downloadRegionName(DownloadRegion region)
{
    static const QMap<DownloadRegion, QString> names{
        {DownloadRegion::Europe, QStringLiteral("Europe")},
        {DownloadRegion::NorthAmerica, QStringLiteral("North America")},
        {DownloadRegion::AustraliaNewZealand, QStringLiteral("Australia/NZ")},
    };
    return names.value(region, QStringLiteral("Unknown"));
}

QString downloadRegionCode(DownloadRegion region)
{
    switch (region) {
    case DownloadRegion::NorthAmerica:
        return QStringLiteral("us");
    case DownloadRegion::AustraliaNewZealand:
        return QStringLiteral("au");
    case DownloadRegion::Europe:
    default:
        return QStringLiteral("eu");
    }
}

} // namespace velorin::model

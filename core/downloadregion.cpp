/*
 * Turns a region number into its English name, its translated name or its server code. Both names
 * come from one table of literals, so the log and the pages cannot drift apart.
 */
#include "core/downloadregion.h"

#include <QCoreApplication>

namespace velorin::model {

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP lines below, or the lookup finds no
// translation and shows the English text.
constexpr char regionContext[] = "DownloadRegion";

const char* regionSource(DownloadRegion region)
{
    switch (region) {
    case DownloadRegion::Europe:
        return QT_TRANSLATE_NOOP("DownloadRegion", "Europe");
    case DownloadRegion::NorthAmerica:
        return QT_TRANSLATE_NOOP("DownloadRegion", "North America");
    case DownloadRegion::AustraliaNewZealand:
        return QT_TRANSLATE_NOOP("DownloadRegion", "Australia/NZ");
    default:
        return QT_TRANSLATE_NOOP("DownloadRegion", "Unknown");
    }
}

} // namespace

QString downloadRegionName(DownloadRegion region)
{
    return QString::fromLatin1(regionSource(region));
}

QString shownDownloadRegionName(DownloadRegion region)
{
    return QCoreApplication::translate(regionContext, regionSource(region));
}

QString downloadRegionCode(DownloadRegion region)
{
    switch (region) {
    case DownloadRegion::NorthAmerica:
        return QStringLiteral("us");
    case DownloadRegion::AustraliaNewZealand:
        return QStringLiteral("au");
    // Numbers outside the enum get here too: 7 gives "eu", though its name is "Unknown".
    case DownloadRegion::Europe:
    default:
        return QStringLiteral("eu");
    }
}

} // namespace velorin::model

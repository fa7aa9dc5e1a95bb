// GPX files come from any recording device or tool the rider used.
#include "importer/gpxfileparser.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("Route.gpx"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    // The first byte picks the frame rate, so inputs also reach the mapping with odd rates.
    const double frameRates[] = {30.0, 0.0, 25.0, 1e9, -1.0, 0.001, 59.94, 1e-300};
    const double frameRate = size > 0 ? frameRates[data[0] % 8] : 30.0;
    velorin::importer::GpxFileParser parser(
        {QUrl::fromLocalFile(folder.filePath(QStringLiteral("Route.mp4")))},
        [frameRate](const QUrl& url) { return VideoInformation::fromUrlRateAndSize(url, frameRate, 0); });
    const RealLifeVideo route = parser.parse(QUrl::fromLocalFile(path));
    if (route.isValid())
        route.frameForDistance(route.totalDistance() / 2);
    return 0;
}

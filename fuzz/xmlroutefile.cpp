// Local ".xml" route files are read as Virtual Training ride files and, failing that,
// as home-made course files; the input goes through both readers as the importer does.
#include "importer/rouvyhomemadefileparser.h"
#include "importer/virtualtrainingfileparser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct Folder {
    QTemporaryDir dir;
    QString routePath = QDir(dir.path()).filePath(QStringLiteral("Route.xml"));
    std::vector<QUrl> videoFiles{QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("route.mp4")))};
};

VideoInformation videoInformation(const QUrl& url)
{
    return VideoInformation::fromUrlAndDetails(url, 29.97, QStringLiteral("h264"), 1000, 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Folder folder;
    QFile file(folder.routePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const QUrl url = QUrl::fromLocalFile(folder.routePath);
    RealLifeVideo route = velorin::importer::VirtualTrainingFileParser(folder.videoFiles).parse(url);
    if (!route.isValid())
        route = velorin::importer::RouvyHomeMadeFileParser(folder.videoFiles, videoInformation).parse(url);
    if (route.isValid())
        route.frameForDistance(route.totalDistance() / 2);
    return 0;
}

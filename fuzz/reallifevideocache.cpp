// A parsed-route cache file can be cut by a full disk or damaged on it. The input follows a
// valid header (magic and this build's version), so the fuzzer works on the route's body.
#include "core/buildversion.h"
#include "importer/reallifevideocache.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    // A service route: no route file whose time would make the cache stale.
    static const QUrl route(QStringLiteral("https://cdn.example.org/controlfiles/route.vlrt"));
    static const QString path = velorin::importer::rlvCacheFilePath(folder.path(), route);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        out << qint32(0xC4C1FA60u) << BuildVersion::current().toString();
    }
    bytes.append(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();

    const RealLifeVideo video = velorin::importer::loadRlvCache(folder.path(), route);
    if (video.isValid())
        video.frameForDistance(video.totalDistance() / 2);
    return 0;
}

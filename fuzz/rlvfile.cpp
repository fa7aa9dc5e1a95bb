// RLV route files come from the rider's video folders, written by any tool. The input
// is taken as the RLV file of a route whose PGMF program, video and command list are
// in place, so every step from the blocks to the points of interest runs.
#include "importer/rlvfileparser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

// The width written is that of the argument's type, so the casts at the calls lay out the block:
// qint16(0) gives two bytes, a plain 0 would give four.
void append(QByteArray& bytes, auto value)
{
    char buffer[sizeof(value)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, qsizetype(sizeof(value)));
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// One instance serves the whole process, and between runs only the file at rlvPath changes.
struct Route {
    QTemporaryDir folder;
    QString rlvPath;
    std::vector<QUrl> pgmfFiles;
    std::vector<QUrl> videoFiles;

    // The block's header promises 3 records of 12 bytes, and the loop must keep to that: two
    // floats and a qint32 make 12 bytes, three times over. Change one and the other must follow.
    Route()
    {
        QByteArray pgmf;
        append(pgmf, qint16(1000));
        append(pgmf, qint16(0));
        append(pgmf, qint32(1));
        append(pgmf, quint16(1020));
        append(pgmf, qint16(0));
        append(pgmf, qint32(3));
        append(pgmf, qint32(12));
        for (float slope : {2.0f, -1.0f, 0.0f}) {
            append(pgmf, 500.0f);
            append(pgmf, slope);
            append(pgmf, qint32(0));
        }
        const QDir dir(folder.path());
        writeFile(dir.filePath(QStringLiteral("Route.pgmf")), pgmf);
        writeFile(dir.filePath(QStringLiteral("route.avi")), "video");
        dir.mkpath(QStringLiteral("Route/EN"));
        dir.mkpath(QStringLiteral("Route/Img"));
        // Two plain entries enclose one with quotes inside its text and one that lacks its closing
        // quote.
        writeFile(dir.filePath(QStringLiteral("Route/EN/CmdList.txt")),
                  "TEXT(\"one\")\nTEXT(\"<img src=\"a/b.png\">\")\nTEXT(\")x\nTEXT(\"four\")\n");
        pgmfFiles = {QUrl::fromLocalFile(dir.filePath(QStringLiteral("Route.pgmf")))};
        videoFiles = {QUrl::fromLocalFile(dir.filePath(QStringLiteral("route.avi")))};
        rlvPath = dir.filePath(QStringLiteral("Route.rlv"));
    }
};

VideoInformation videoInformation(const QUrl& url)
{
    return VideoInformation::fromUrlAndDetails(url, 25.0, QStringLiteral("h264"), 1000, 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Route route;
    // The file is truncated first, so nothing of a longer earlier input stays behind a shorter
    // one.
    if (!writeFile(route.rlvPath, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const velorin::importer::RlvFileParser parser(route.pgmfFiles, route.videoFiles, videoInformation);
    const RealLifeVideo video = parser.readRlvFile(QUrl::fromLocalFile(route.rlvPath));
    // The frame itself is dropped; the call is there to run the lookup in the middle of the parsed
    // route.
    if (video.isValid())
        video.frameForDistance(video.totalDistance() / 2);
    return 0;
}

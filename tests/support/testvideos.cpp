/*
 * Runs the ffmpeg command to make short test videos. The two argument lists describe a generated
 * input and a codec, and makeTestVideo() puts them between its fixed options and the output path.
 */
#include "tests/support/testvideos.h"

#include <QProcess>
#include <QtGlobal>

namespace velorin::test {

bool makeTestVideo(const QString& path, const QStringList& inputAndCodecArguments, int timeoutMs)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // The path comes last because ffmpeg applies options to the file that follows them. With
    // -nostdin and -y it neither waits for input nor asks before overwriting.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                             QStringLiteral("-nostdin"), QStringLiteral("-y")}
                     + inputAndCodecArguments + QStringList{path});
    // waitForFinished() is also false when ffmpeg could not be started or ran out of time.
    if (!ffmpeg.waitForFinished(timeoutMs) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning("ffmpeg failed for %s: %s %s", qPrintable(path), qPrintable(ffmpeg.errorString()),
                 ffmpeg.readAll().constData());
        return false;
    }
    return true;
}

QStringList mjpegTestVideoArguments()
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x180:rate=25"), QStringLiteral("-t"), QStringLiteral("2"),
            QStringLiteral("-c:v"), QStringLiteral("mjpeg")};
}

QStringList h264TestVideoArguments()
{
    // Two seconds at 25 frames per second are 50 frames; -g 25 allows at most 25 frames from one
    // key frame to the next.
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=320x180:rate=25"), QStringLiteral("-t"), QStringLiteral("2"),
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("25"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

} // namespace velorin::test

/*
 * Makes the demo rides' placeholder videos with ffmpeg, drawing each picture from filter text
 * instead of filmed material. A ride list becomes video descriptions, each description becomes an
 * argument list, and that list both drives ffmpeg and serves as the fingerprint that decides
 * whether a video on disk is still current. A job therefore goes through a check, a start and a
 * finish, in that order. The fingerprint is stored only after the finished video has its final
 * name.
 */
#include "tools/demo-service/demovideos.h"

#include "tools/demo-service/demorides.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <deque>
#include <memory>

namespace velorin::demo {

namespace {

QString number(double value)
{
    return QString::number(value, 'f', 4);
}

// Written beside a video: the arguments it was made with, so a changed picture is made again.
QString argumentsFilePath(const QString& videoPath)
{
    return videoPath + QStringLiteral(".args");
}

// Used for both writing and comparing, so a change of this format makes every existing video count
// as outdated.
QString argumentText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Both files must exist and the texts match exactly; the content of the video itself is not looked
// at.
bool isMade(const QString& videoPath, const QStringList& arguments)
{
    QFile made(argumentsFilePath(videoPath));
    return QFile::exists(videoPath) && made.open(QIODevice::ReadOnly)
        && QString::fromUtf8(made.readAll()) == argumentText(arguments);
}

// Movable but not copyable, because it owns its process; that pointer stays null until start().
struct Job {
    DemoVideo video;
    QString path;
    QStringList arguments;
    std::unique_ptr<QProcess> process;
};

void start(Job& job)
{
    job.process = std::make_unique<QProcess>();
    job.process->setProcessChannelMode(QProcess::MergedChannels);
    // These leading options are not part of the stored arguments, so changing them remakes
    // nothing. "-y" overwrites a leftover partial file, and the format is named because ".part"
    // does not tell ffmpeg which one to write.
    job.process->start(QStringLiteral("ffmpeg"),
                       QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                   QStringLiteral("-nostdin"), QStringLiteral("-y")}
                           + job.arguments
                           + QStringList{QStringLiteral("-f"), QStringLiteral("mp4"), job.path + QStringLiteral(".part")});
}

// Needs a job that start() has been called on, and blocks without a time limit until its process
// ends.
bool finish(Job& job, QTextStream& log)
{
    QProcess& process = *job.process;
    process.waitForFinished(-1);
    const bool ran = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString part = job.path + QStringLiteral(".part");
    if (!ran) {
        log << "ffmpeg failed for " << job.video.fileName << ": " << process.errorString() << ' '
            << QString::fromLocal8Bit(process.readAll()) << Qt::endl;
        QFile::remove(part);
        return false;
    }
    // QFile::rename does not overwrite, so the old video has to go first. If keeping the arguments
    // fails after that, the mismatch gets the video made again next time.
    QFile::remove(job.path);
    QFile made(argumentsFilePath(job.path));
    if (!QFile::rename(part, job.path) || !made.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || made.write(argumentText(job.arguments).toUtf8()) < 0) {
        log << "Cannot keep the video " << job.path << Qt::endl;
        return false;
    }
    log << "Made " << job.video.fileName << " (" << job.video.seconds << " s)" << Qt::endl;
    return true;
}

} // namespace

// The result must depend on nothing but its inputs, since a differing list triggers a new
// encoding. A given length shortens the clip but keeps the pace: at 10 m/s, 5 seconds count up to
// about 50 m.
QStringList demoVideoArguments(const DemoVideo& video, std::optional<int> seconds)
{
    // The sky is drawn small and scaled up, which costs a sixteenth of drawing it at full
    // size; the road's dashes pass at a pace that follows the filmed speed.
    const QString sky = QStringLiteral("gradients=s=320x180:r=%1:speed=0.01:n=3:seed=%2,scale=%3:%4")
                            .arg(demoVideoFrameRate)
                            .arg(video.rideId)
                            .arg(demoVideoWidth)
                            .arg(demoVideoHeight);
    const QString ground = QStringLiteral("drawbox=x=0:y=ih*0.6:w=iw:h=ih*0.4:color=0x4b5a3c:t=fill,"
                                          "drawbox=x=0:y=ih*0.72:w=iw:h=ih*0.16:color=0x3a3a3e:t=fill");
    // At 10 m/s the dashes move left 240 pixels a second and jump back every 415 pixels, about
    // every 1.7 seconds. The comma is escaped because a bare one would end the filter.
    const QString dashes = QStringLiteral("drawtext=font=Sans:fontsize=72:fontcolor=0xf0f0f0:y=h*0.77:"
                                          "x=-mod(t*%1\\,415):text='%2'")
                               .arg(number(video.metresPerSecond * 24.0), QStringLiteral("=====     ").repeated(9));
    const QString figures
        = QStringLiteral("drawtext=font=Sans:fontsize=56:fontcolor=white:box=1:boxcolor=0x101418:boxborderw=18:"
                         "x=(w-tw)/2:y=h*0.2:text='Ride %1    frame %{frame_num}    %{eif\\:t*%2\\:d} m'")
              .arg(video.rideId)
              .arg(number(video.metresPerSecond));
    return {QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringList{sky, ground, dashes, figures}.join(QLatin1Char(',')),
            QStringLiteral("-t"),
            QString::number(seconds.value_or(video.seconds)),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("superfast"),
            QStringLiteral("-crf"),
            QStringLiteral("32"),
            // A key frame every second keeps the seeks of a resumed ride short.
            QStringLiteral("-g"),
            QString::number(demoVideoFrameRate),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-threads"),
            QStringLiteral("1"),
            // The index first, so a stream can start playing from its first segment.
            QStringLiteral("-movflags"),
            QStringLiteral("+faststart")};
}

std::vector<DemoVideo> demoRideVideos()
{
    std::vector<DemoVideo> videos;
    // The speed spreads the whole ride over the video: 6000 m in 600 s gives 10 m/s.
    for (const DemoRide& ride : demoRides)
        videos.push_back({ride.id, videoFileName(ride.id), ride.videoSeconds, ride.length / ride.videoSeconds});
    return videos;
}

bool makeDemoVideos(const std::vector<DemoVideo>& videos, const QString& folder, int jobs, QTextStream& log)
{
    if (!QDir().mkpath(folder)) {
        log << "Cannot make the video folder " << folder << Qt::endl;
        return false;
    }
    std::deque<Job> waiting;
    for (const DemoVideo& video : videos) {
        Job job{video, QDir(folder).filePath(video.fileName), demoVideoArguments(video), nullptr};
        if (!isMade(job.path, job.arguments))
            waiting.push_back(std::move(job));
    }
    bool allMade = true;
    std::deque<Job> running;
    while (!waiting.empty() || !running.empty()) {
        // At least one job runs even when zero or fewer are asked for; otherwise the queue below
        // would be empty when its front is taken.
        while (!waiting.empty() && int(running.size()) < std::max(1, jobs)) {
            running.push_back(std::move(waiting.front()));
            waiting.pop_front();
            start(running.back());
        }
        // Waits for the oldest job, even if a later one ends sooner. finish() stands before the &&
        // so that it still runs after an earlier failure.
        allMade = finish(running.front(), log) && allMade;
        running.pop_front();
    }
    return allMade;
}

} // namespace velorin::demo

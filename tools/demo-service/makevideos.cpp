#include "tools/demo-service/demovideos.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Makes the demo rides' videos that a folder lacks, then ends. It needs nothing of the program
// but Qt Core, so the run command builds it first and has it work while the rest builds.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velorinox-demo-video-maker"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes the demo rides' videos that the folder lacks, or that were made otherwise, with the "
                       "ffmpeg command."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder of the videos."));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("Run this many ffmpeg commands at once (default 4)."),
                                        QStringLiteral("count"), QStringLiteral("4"));
    parser.addOption(jobsOption);
    parser.process(application);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "Name the folder of the videos, and only that." << Qt::endl;
        return 2;
    }
    bool jobsIsNumber = false;
    const int jobs = parser.value(jobsOption).toInt(&jobsIsNumber);
    if (!jobsIsNumber || jobs < 1) {
        err << "Not a count of commands: " << parser.value(jobsOption) << Qt::endl;
        return 2;
    }
    QTextStream out(stdout);
    return velorin::demo::makeDemoVideos(velorin::demo::demoRideVideos(), parser.positionalArguments().constFirst(),
                                         jobs, out)
               ? 0
               : 1;
}

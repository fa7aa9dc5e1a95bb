/*
 * Runs the demo service as a console program: it turns the options into one DemoService, gets it
 * listening on a port and leaves the rest to Qt's event loop. Making videos is a separate job that
 * ends the program before a service exists. Otherwise the values of port, seed and key are checked
 * first, then the service gets its folder, seed and state, and after that it listens. The exit
 * status tells a script what went wrong: 2 for a value turned away here, 1 for videos not made or
 * no port to listen on.
 */
#include "tools/demo-service/demoservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
// How many ports --next-free tries beyond the one asked for, which makes 1000 with that one: from
// 8000 the last candidate is 8999.
constexpr uint nextFreeSpan = 999;
}

// Prints where it listens on its first lines, so a start script can wait for them and point
// the program there, then answers until it is stopped.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velorinox-demo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in for the web service and the Google sign-in, for a demo rider."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringList{QStringLiteral("p"), QStringLiteral("port")},
        QStringLiteral("Listen on this port of 127.0.0.1 (0: any free one). The sign-in hosts built into the "
                       "program name the default one."),
        QStringLiteral("port"), QString::number(VELORINOX_DEMO_SERVICE_PORT));
    const QCommandLineOption nextFreeOption(
        QStringLiteral("next-free"),
        QStringLiteral("When the port is taken, listen on the next free one after it (up to 1000 on) and say which; "
                       "a program built for the port asked for then needs building for that one."));
    const QCommandLineOption quietOption(QStringList{QStringLiteral("q"), QStringLiteral("quiet")},
                                         QStringLiteral("Do not print a line per request."));
    const QCommandLineOption videosOption(
        QStringLiteral("videos"), QStringLiteral("Serve the rides' videos from this folder."), QStringLiteral("folder"),
        QStringLiteral(VELORINOX_DEMO_VIDEO_FOLDER));
    const QCommandLineOption makeVideosOption(
        QStringLiteral("make-videos"),
        QStringLiteral("Make the rides' videos that this folder lacks with the ffmpeg command, then end."),
        QStringLiteral("folder"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("Run this many ffmpeg commands at once (default 4)."),
                                        QStringLiteral("count"), QStringLiteral("4"));
    const QCommandLineOption stateOption(
        QStringLiteral("state"),
        QStringLiteral("Keep what the rider did (rides uploaded, courses, training, settings) in this file across "
                       "restarts; without it the service forgets them when it stops."),
        QStringLiteral("file"));
    const QCommandLineOption hostileOption(
        QStringLiteral("hostile"),
        QStringLiteral("Answer with values at their edges (numbers, texts, lists, addresses, names and ids the "
                       "program must bound), picked per field from this seed, so that a run repeats; the sign-in "
                       "still lets the rider in."),
        QStringLiteral("seed"));
    const QCommandLineOption keyOption(
        QStringLiteral("control-file-key"),
        QStringLiteral("Seal the rides' control files with this key (64 hex digits) instead of the build's own, for a "
                       "program that opens them with that key (a test's)."),
        QStringLiteral("hex"));
    parser.addOption(portOption);
    parser.addOption(hostileOption);
    parser.addOption(keyOption);
    parser.addOption(stateOption);
    parser.addOption(nextFreeOption);
    parser.addOption(quietOption);
    parser.addOption(videosOption);
    parser.addOption(makeVideosOption);
    parser.addOption(jobsOption);
    // process() ends the program by itself for --help or an option it does not know, so the lines
    // below need to check values only.
    parser.process(application);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.isSet(makeVideosOption)) {
        const bool made = velorin::demo::makeDemoVideos(velorin::demo::DemoService::videos(),
                                                        parser.value(makeVideosOption),
                                                        parser.value(jobsOption).toInt(), out);
        return made ? 0 : 1;
    }
    // The flag is needed because toUInt() gives 0 for text that is no number, and 0 is a port one
    // may ask for. A value such as 70000 converts well and is turned away by the range check,
    // before the cast to quint16 below could wrap it to 4464.
    bool portIsNumber = false;
    const uint port = parser.value(portOption).toUInt(&portIsNumber);
    if (!portIsNumber || port > 65535) {
        err << "Not a port number: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    // Starts true because nothing is converted when the option is absent. Seed 0 is a seed too, so
    // hostile answers hang on whether the option was given and not on the number.
    bool seedIsNumber = true;
    const uint seed = parser.isSet(hostileOption) ? parser.value(hostileOption).toUInt(&seedIsNumber) : 0;
    if (!seedIsNumber) {
        err << "Not a seed (a number from 0 to 4294967295): " << parser.value(hostileOption) << Qt::endl;
        return 2;
    }

    // Two hex digits make one byte, so 64 digits make the 32 bytes asked for here. The size is
    // checked only when the option was given, as without it there are no digits to count.
    const QByteArray key = QByteArray::fromHex(parser.value(keyOption).toLatin1());
    if (parser.isSet(keyOption) && key.size() != 32) {
        err << "Not a key of 64 hex digits: " << parser.value(keyOption) << Qt::endl;
        return 2;
    }
    velorin::demo::DemoService service(key);
    service.setVideoFolder(parser.value(videosOption));
    if (parser.isSet(hostileOption))
        service.setHostile(seed);
    // Read before the first request is answered.
    if (parser.isSet(stateOption)) {
        out << service.keepStateIn(parser.value(stateOption)) << Qt::endl;
        // The handler holds err by reference, which works because err is declared before the
        // service and so is destroyed after it; the same goes for out further down.
        QObject::connect(&service, &velorin::demo::DemoService::stateNotSaved, &service,
                         [&err](const QString& reason) { err << reason << Qt::endl; });
    }
    // The sign-in works without the key; only the catalogue's one ride cannot be read.
    if (!service.canSealControlFile()) {
        err << "Warning: this build has no control-file key, so the program cannot read the demo ride; configure "
               "it with -DVELORINOX_CONTROL_FILE_KEY=<64 hex digits>."
            << Qt::endl;
    }
    // The listen itself is the only sure test of a free port: another start may take the one a
    // check found free a moment before.
    bool listening = service.listen(quint16(port));
    // Held to the highest port, so that the cast in the loop cannot wrap: from 65000 the sum is
    // 65999 and the last candidate 65535.
    const uint lastCandidate = std::min(port + nextFreeSpan, 65535U);
    // Goes on only while no listen has succeeded. Port 0 is left out because it already lets the
    // system choose, and counting up from it would try ports 1, 2 and on.
    for (uint candidate = port + 1; !listening && port != 0 && parser.isSet(nextFreeOption) && candidate <= lastCandidate;
         ++candidate)
        listening = service.listen(quint16(candidate));
    if (!listening) {
        err << "Cannot listen on 127.0.0.1:" << port << (parser.isSet(nextFreeOption) ? " nor the ports after it" : "")
            << " (in use?)" << Qt::endl;
        return 1;
    }
    if (!parser.isSet(quietOption)) {
        QObject::connect(&service, &velorin::demo::DemoService::requestServed, &service,
                         [&out](const QString& line) { out << line << Qt::endl; });
    }
    // The address is asked of the service, as port still holds the number asked for when a later
    // candidate was taken. Qt::endl flushes each line, so a script reading through a pipe gets it
    // at once.
    out << "Demo service listening at " << service.baseUrl().toString() << Qt::endl;
    if (service.isHostile())
        out << "Hostile answers from seed " << seed << Qt::endl;
    out << "VELORINOX_API_URL=" << service.baseUrl().toString() << Qt::endl;
    out << "Google authorization: " << service.authorizationUrl().toString() << Qt::endl;
    out << "Google token: " << service.tokenUrl().toString() << Qt::endl;
    return QCoreApplication::exec();
}

// Start-up to a usable catalogue: the program from its entry, against the demo service on
// 127.0.0.1, until its catalogue page shows the rides' cards and has drawn them, against a
// minimal Qt Quick window started the same way (a fresh process of this program, the same
// platform and environment) until it has drawn its first frame. Both are timed from the launch
// of the process by this one, which serves the demo service meanwhile, side by side in each
// round (the order alternating), so that they share the machine's load. The program's time is
// judged without the start-up sequence's fixed hold after "Startup OK" (a wait, not work): the
// median of the rounds' own ratios of it to the minimal window, target within 3x. Prints the
// medians, the ratio, the program's time by phase (from the marks its process gives as it
// passes the steps of the start and the program's own log lines) with its resident memory at
// the end of each phase, how long after ready the shell finished what it builds in the
// background (unjudged: the catalogue is shown and takes input by then; the program runs on
// until that is done), and the load before and after; exits non-zero when the target is
// missed.
//   bench_startup [rounds]        (VELORINOX_BENCH_ROUNDS, 5 when unset)
// VELORINOX_BENCH_CHILD_WRAPPER runs each child under a command of its own, for a profile of
// the start with instruction counts, which a loaded machine does not move:
//   VELORINOX_BENCH_CHILD_WRAPPER="valgrind --tool=callgrind --callgrind-out-file=start.%p" bench_startup 1

#include "app/fontregistration.h"
#include "app/frameworksetup.h"
#include "app/logfile.h"
#include "app/mainwindow.h"
#include "app/programentry.h"
#include "app/runend.h"
#include "app/splashscreen.h"
#include "app/startupsequence.h"
#include "app/uiregistrations.h"
#include "bench/median.h"
#include "core/appidentity.h"
#include "core/appstate/applicationstate.h"
#include "core/clock.h"
#include "core/velorinsettings.h"
#include "core/webendpoints.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/velorinapiclient.h"
#include "tests/support/tempenvironment.h"
#include "tools/demo-service/demoservice.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double targetRatio = 3.0;
constexpr char programMode[] = "--program";
constexpr char minimalMode[] = "--minimal";
// Where the children find the demo service.
constexpr char serviceVariable[] = "VELORINOX_BENCH_DEMO_URL";
constexpr int childBoundMs = 120000;
// Under a profiler a start takes some fifty times as long.
constexpr int wrappedChildBoundMs = 1200000;

QByteArray controlFileKey()
{
    return QByteArray(32, '\x3c');
}

// The process's resident memory in kB, from the kernel's own account.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The monotonic clock, which the parent and its children share, in nanoseconds.
long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Processor time of the calling thread or of the whole process, in nanoseconds.
long long cpuNs(clockid_t clock)
{
    timespec used {};
    clock_gettime(clock, &used);
    return (long long)used.tv_sec * 1000000000LL + used.tv_nsec;
}

// Tells the parent that the start passed a step, with the time, the memory held then and the
// processor time spent so far by the GUI thread (where the start's own steps run) and by the
// whole process: on a loaded machine the wall time is mostly the others' turns, the processor
// time is this start's own work.
void mark(const char* step)
{
    std::printf("mark %s %lld %ld %lld %lld\n", step, monotonicNs(), residentKilobytes(),
                cpuNs(CLOCK_THREAD_CPUTIME_ID), cpuNs(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stdout);
}

// The steps of the start as this process sees them, each named once, in the order passed.
// The phases between them are what bench_startup prints.
struct Step {
    const char* name;
    const char* phase; // what ran since the step before
};
constexpr Step steps[] = {
    {"entry", "process start: loading, static set-up"},
    {"framework", "framework set-up: application, logging, QML types"},
    {"fonts", "fonts: their thread started"},
    {"state", "settings, database and services, the fonts' thread joined"},
    {"splash", "splash: its QML engine, the module and its first frame"},
    {"sequence", "start-up sequence: terms, sign-in, account, catalogue import"},
    {"hold", "fixed hold after \"Startup OK\""},
    {"mainwindow", "main window: sensor hubs, services, notices queued"},
    {"shell", "shell: its engine, page backends, document and pages created"},
    {"shellframe", "shell's first frame"},
    {"ready", "catalogue cards built and drawn"},
};
constexpr char holdStep[] = "hold";

// The program's log lines that tell the main window's steps: it logs the first as it starts
// the shell's engine, and the shell the second once its document is complete. The program
// runs with its own logging, as on a rider's machine, whatever rules this process was given.
void markLoggedSteps(QtMsgType type, const QMessageLogContext& context, const QString& message);
QtMessageHandler g_programHandler = nullptr;
// The shell builds what its first frame does not show in the background, after it; the
// program stays until that is done, to tell how long after ready it was (unjudged: the rider
// has the catalogue by then).
constexpr char backgroundLine[] = "[shell] background parts built";
constexpr char backgroundStep[] = "background";
bool g_backgroundBuilt = false;
bool g_readyReported = false;
bool g_waitsForBackground = false;

void markLoggedSteps(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static bool launching = false;
    static bool completed = false;
    if (!launching && message.contains(QLatin1String("Launching the QML ApplicationWindow shell"))) {
        launching = true;
        mark("mainwindow");
    } else if (!completed && message.contains(QLatin1String("[geomdiag] onCompleted"))) {
        completed = true;
        mark("shell");
    } else if (!g_backgroundBuilt && message.contains(QLatin1String(backgroundLine))) {
        g_backgroundBuilt = true;
        mark(backgroundStep);
        if (g_readyReported)
            QCoreApplication::exit(0);
    }
    if (g_programHandler)
        g_programHandler(type, context, message);
}

// Marks the splash's first frame and its "Startup OK", and the shell's first frame, as each
// window first shows.
class WindowSteps : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = event->type() == QEvent::Expose ? qobject_cast<QQuickWindow*>(watched) : nullptr;
        if (!window || m_seen.contains(window))
            return false;
        m_seen.append(window);
        auto* view = qobject_cast<QQuickView*>(window);
        const bool splash
            = view && view->source() == QUrl(QString::fromLatin1(velorin::maingui::SplashScreen::documentUrl));
        const char* step = splash ? "splash" : "shellframe";
        connect(window, &QQuickWindow::frameSwapped, this, [this, step, window, splash] {
            markOnce(step);
            if (!splash && onShellFrame)
                onShellFrame(window);
        });
        auto* screen = splash ? view->rootContext()->contextProperty(QStringLiteral("splash")).value<QObject*>() : nullptr;
        if (auto* sequence = qobject_cast<velorin::maingui::SplashScreen*>(screen)) {
            connect(sequence, &velorin::maingui::SplashScreen::messageChanged, this, [this, sequence] {
                if (sequence->message() == QLatin1String("Startup OK"))
                    markOnce("sequence");
            });
        }
        return false;
    }

    std::function<void(QQuickWindow*)> onShellFrame;

private:
    void markOnce(const char* step)
    {
        if (m_marked.contains(QLatin1String(step)))
            return;
        m_marked.append(QLatin1String(step));
        mark(step);
    }

    QList<QQuickWindow*> m_seen;
    QStringList m_marked;
};

// The system clock, which marks the end of the start-up sequence's fixed hold as the hold's
// timer fires, just before the sequence reports ready and the main window is made.
class HoldMarkingClock : public velorin::util::time::Clock {
public:
    velorin::util::time::TimestampType now() const override { return velorin::util::time::systemClock().now(); }
    velorin::util::time::DurationType steadyNow() const override
    {
        return velorin::util::time::systemClock().steadyNow();
    }
    velorin::util::time::Timer* createTimer(QObject* parent, velorin::util::time::TimerPrecision precision) const override
    {
        velorin::util::time::Timer* timer = velorin::util::time::systemClock().createTimer(parent, precision);
        QObject::connect(timer, &velorin::util::time::Timer::timeout, timer, [timer] {
            if (timer->interval()
                == velorin::util::time::fromMilliseconds(velorin::maingui::StartupSequence::readyDelay.count()))
                mark(holdStep);
        });
        return timer;
    }
};

// Tells the parent, once the window has drawn a frame after the moment came.
void reportReady(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool reported = false;
        if (std::exchange(reported, true))
            return;
        mark("ready");
        std::printf("ready %ld\n", residentKilobytes());
        std::fflush(stdout);
        g_readyReported = true;
        // The minimal window has no background builds.
        if (g_backgroundBuilt || !g_waitsForBackground)
            QCoreApplication::exit(0);
    });
    window->update();
}

int runMinimal(int argc, char* argv[])
{
    mark("entry");
    QGuiApplication application(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent page(view.engine());
    page.setData("import QtQuick\n"
                 "Rectangle { color: \"#2b2b2b\"; Text { anchors.centerIn: parent; text: \"Velorinox\"; color: \"white\" } }\n",
                 QUrl());
    view.setContent(QUrl(), &page, page.create());
    view.resize(1280, 800);
    QObject::connect(&view, &QQuickWindow::sceneGraphInitialized, &view, [&view] { reportReady(&view); });
    view.show();
    return QGuiApplication::exec();
}

// The shown catalogue cards under the shell.
bool catalogueShown(QQuickWindow* shell)
{
    QQuickItem* page = shell->findChild<QQuickItem*>(QStringLiteral("catalogPage"));
    if (!page || !page->isVisible())
        return false;
    QList<QQuickItem*> pending{page};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == QLatin1String("cardArea") && item->isVisible() && item->height() > 0)
            return true;
        pending.append(item->childItems());
    }
    return false;
}

// As the program's main, with the build's keys given as options: the demo's control-file
// key and where its descriptions are.
int runProgram(int argc, char* argv[])
{
    using namespace velorin::maingui;
    mark("entry");
    prepareFramework();
    registerQuantitiesQmlType();
    registerUiSingletons();
    registerRideViewTypes();
    QApplication application(argc, argv);
    setUpLogging();
    g_programHandler = qInstallMessageHandler(markLoggedSteps);
    g_waitsForBackground = true;
    QCoreApplication::setOrganizationDomain(velorin::config::organisationDomain());
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    WindowSteps windowSteps;
    application.installEventFilter(&windowSteps);
    mark("framework");
    // As the program: the fonts load on a thread beside the state, which waits for them.
    FontRegistration fonts;
    mark("fonts");

    const QUrl service(qEnvironmentVariable(serviceVariable));
    // After each of the shell's frames: is the catalogue shown? Looked at only then, so that
    // the looking costs the start next to nothing.
    bool seen = false;
    windowSteps.onShellFrame = [&seen](QQuickWindow* shell) {
        if (!seen && shell->isExposed() && catalogueShown(shell)) {
            seen = true;
            reportReady(shell);
        }
    };
    const auto makeState = [&service, &fonts](bool staging) {
        velorin::appstate::ApplicationStateOptions options;
        options.webRides.controlFileKey = controlFileKey();
        options.webRides.descriptionsArchiveUrl = service.resolved(QUrl(QStringLiteral("/desc_data.zip")));
        options.liveEndpoint = QUrl(QStringLiteral("ws://127.0.0.1:9/live"));
        options.releaseFeed = service.resolved(QUrl(QString::fromLatin1(velorin::network::updateFeedPath)));
        auto state = std::make_unique<velorin::appstate::ApplicationState>(staging, nullptr, options);
        fonts.finish();
        mark("state");
        return state;
    };
    const HoldMarkingClock clock;
    doRun(application, makeState, clock, {QStringLiteral("velorinox"), QStringLiteral("--windowed")});
    finishRun();
    return 0;
}

// A step of a start as its process passed it.
struct Passed {
    double milliseconds = 0.0; // since the launch
    long residentKb = 0;
    double guiCpuMs = 0.0;     // the GUI thread's processor time so far
    double processCpuMs = 0.0; // the process's
};

struct Launch {
    double milliseconds = -1;
    long residentKb = -1;
    std::map<std::string, Passed> steps;
};

// One child from its launch to its "ready" line; a failed one has negative figures.
Launch launch(const QString& mode)
{
    QProcess child;
    // The program logs as it does for a rider, to its log file and its error channel: the
    // channel goes to a file of its own, shown when the start failed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    child.setProcessEnvironment(environment);
    const QString errorFile = QDir::temp().filePath(QStringLiteral("bench_startup-%1.err").arg(QCoreApplication::applicationPid()));
    child.setStandardErrorFile(errorFile);
    Launch result;
    long long launched = 0;
    QEventLoop loop;
    // A wrapper command for the children, for a profile of a start: VELORINOX_BENCH_CHILD_WRAPPER
    // ("valgrind --tool=callgrind", say).
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("VELORINOX_BENCH_CHILD_WRAPPER"));
    const bool wrapped = !command.isEmpty();
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
            if (fields.size() == 6 && fields[0] == "mark") {
                result.steps[fields[1].toStdString()]
                    = {double(fields[2].toLongLong() - launched) / 1e6, fields[3].toLong(),
                       double(fields[4].toLongLong()) / 1e6, double(fields[5].toLongLong()) / 1e6};
                // Under a profiler each step with its monotonic time, to cut a profile taken on
                // that clock (perf record -k mono) by phase.
                if (wrapped)
                    std::fprintf(stderr, "%s step %s at %.6f s\n", qPrintable(mode), fields[1].constData(),
                                 double(fields[2].toLongLong()) / 1e9);
            }
            if (fields.size() == 2 && fields[0] == "ready") {
                result.milliseconds = double(monotonicNs() - launched) / 1e6;
                result.residentKb = fields[1].toLong();
            }
            // The program is done once its background builds are, after ready or before.
            const bool done = mode == QLatin1String(minimalMode) || result.steps.count(backgroundStep);
            if (result.milliseconds >= 0 && done)
                loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(wrapped ? wrappedChildBoundMs : childBoundMs, &loop, &QEventLoop::quit);
    launched = monotonicNs();
    command << QCoreApplication::applicationFilePath() << mode;
    child.start(command.takeFirst(), command);
    loop.exec();
    // The child leaves by itself once ready; a profiler writes its figures as it does.
    if (wrapped)
        child.waitForFinished(wrappedChildBoundMs);
    child.kill();
    child.waitForFinished(10000);
    QFile errors(errorFile);
    if (result.milliseconds < 0 && errors.open(QIODevice::ReadOnly)) {
        const QByteArray text = errors.readAll();
        std::fprintf(stderr, "%s", text.right(4000).constData());
    }
    QFile::remove(errorFile);
    return result;
}

// The program's time by phase, the median of each over the rounds, with the memory held at
// the end of it; a phase whose steps a round did not pass is left out of that round.
void printPhases(const std::vector<Launch>& program)
{
    std::printf("  by phase (median of the rounds): wall time, processor time of the GUI thread and of the\n"
                "  whole process, resident memory at its end\n");
    std::printf("    %-64s %9s %9s %9s %8s\n", "", "wall", "gui cpu", "all cpu", "memory");
    const char* previous = nullptr;
    for (const Step& step : steps) {
        std::vector<double> wall;
        std::vector<double> gui;
        std::vector<double> all;
        std::vector<double> memory;
        for (const Launch& launch : program) {
            const auto end = launch.steps.find(step.name);
            if (end == launch.steps.end())
                continue;
            Passed start;
            if (previous) {
                const auto before = launch.steps.find(previous);
                if (before == launch.steps.end())
                    continue;
                start = before->second;
            }
            wall.push_back(end->second.milliseconds - start.milliseconds);
            gui.push_back(end->second.guiCpuMs - start.guiCpuMs);
            all.push_back(end->second.processCpuMs - start.processCpuMs);
            memory.push_back(double(end->second.residentKb) * 1024 / 1e6);
        }
        previous = step.name;
        if (wall.empty()) {
            std::printf("    %-64s %9s\n", step.phase, "not seen");
            continue;
        }
        using velorin::bench::median;
        std::printf("    %-64s %6.1f ms %6.1f ms %6.1f ms %5.1f MB\n", step.phase, median(wall), median(gui),
                    median(all), median(memory));
    }
    // What the marks do not cover: from the last frame to the parent reading the ready line.
    std::vector<double> rest;
    for (const Launch& launch : program) {
        const auto ready = launch.steps.find("ready");
        if (ready != launch.steps.end())
            rest.push_back(launch.milliseconds - ready->second.milliseconds);
    }
    if (!rest.empty())
        std::printf("    %-64s %6.1f ms\n", "the ready line's way to this process", velorin::bench::median(rest));
    // Unjudged: the catalogue is shown and takes input by then.
    std::vector<double> background;
    for (const Launch& launch : program) {
        const auto ready = launch.steps.find("ready");
        const auto built = launch.steps.find(backgroundStep);
        if (ready != launch.steps.end() && built != launch.steps.end())
            background.push_back(built->second.milliseconds - ready->second.milliseconds);
    }
    if (!background.empty())
        std::printf("    %-64s %6.1f ms\n", "after ready: the shell's background builds done (unjudged)",
                    velorin::bench::median(background));
    else
        std::printf("    %-64s %9s\n", "after ready: the shell's background builds done (unjudged)", "not seen");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], programMode) == 0)
        return runProgram(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], minimalMode) == 0)
        return runMinimal(argc, argv);

    QCoreApplication application(argc, argv);
    int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : qEnvironmentVariableIntValue("VELORINOX_BENCH_ROUNDS");
    if (rounds <= 0)
        rounds = 5;
    // A private home whose rider accepted the terms and signed in before: the start-up goes
    // straight to the account check and the catalogue, as on every start but the first.
    velorin::test::TempEnvironment environment;
    {
        QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
        QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
        VelorinSettings settings;
        settings.setTermsAndConditionsAcceptedDateTime(QDateTime::currentDateTimeUtc());
        settings.setOnboardingCompleted(true);
        velorin::services::CredentialStore credentials(velorin::services::CredentialStore::defaultFolder());
        velorin::services::ProfileSettings(credentials).saveUserProfile(velorin::services::SavedUserProfile(
            QString::fromLatin1(velorin::demo::DemoService::riderEmail),
            QString::fromLatin1(velorin::demo::DemoService::riderSubject), {}, {}, {}));
    }
    velorin::demo::DemoService service(controlFileKey());
    if (!service.listen()) {
        std::fprintf(stderr, "bench_startup: the demo service cannot listen\n");
        return 2;
    }
    qputenv(serviceVariable, service.baseUrl().toString().toUtf8());
    qputenv(velorin::network::VelorinApiClient::overrideVariable, service.baseUrl().toString().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<Launch> program;
    std::vector<double> programMs;
    std::vector<double> minimalMs;
    std::vector<double> ratios;
    std::vector<double> programMemory;
    long minimalMemory = -1;
    std::vector<double> minimalStart;
    std::vector<double> minimalCpu;
    std::vector<double> programCpu;
    const double hold = double(velorin::maingui::StartupSequence::readyDelay.count());
    double loadBefore[3] = {};
    getloadavg(loadBefore, 3);
    for (int round = 0; round < rounds; ++round) {
        // Side by side, the one first in one round second in the next.
        Launch window;
        Launch started;
        if (round % 2 == 0) {
            window = launch(QString::fromLatin1(minimalMode));
            started = launch(QString::fromLatin1(programMode));
        } else {
            started = launch(QString::fromLatin1(programMode));
            window = launch(QString::fromLatin1(minimalMode));
        }
        if (window.milliseconds < 0 || started.milliseconds < 0) {
            std::fprintf(stderr, "bench_startup: a %s did not get ready within %d s: MISSED\n",
                         window.milliseconds < 0 ? "minimal window" : "program start-up", childBoundMs / 1000);
            return 1;
        }
        std::printf("round %d: program %.1f ms (%.1f ms without the hold), minimal window %.1f ms\n", round + 1,
                    started.milliseconds, started.milliseconds - hold, window.milliseconds);
        minimalMs.push_back(window.milliseconds);
        programMs.push_back(started.milliseconds);
        ratios.push_back((started.milliseconds - hold) / window.milliseconds);
        programMemory.push_back(double(started.residentKb));
        minimalMemory = window.residentKb;
        if (window.steps.count("entry"))
            minimalStart.push_back(window.steps["entry"].milliseconds);
        if (window.steps.count("ready") && started.steps.count("ready")) {
            minimalCpu.push_back(window.steps["ready"].processCpuMs);
            programCpu.push_back(started.steps["ready"].processCpuMs);
        }
        program.push_back(std::move(started));
    }
    double loadAfter[3] = {};
    getloadavg(loadAfter, 3);
    using velorin::bench::median;
    const double ours = median(programMs);
    const double anchor = median(minimalMs);
    const double ratio = median(ratios);
    const bool met = ratio <= targetRatio;
    std::printf("Start-up to a usable catalogue on the demo service (%zu rides), wall time from launch, median of %zu:\n",
                std::size_t(service.catalogue().size()), programMs.size());
    std::printf("  program       %8.1f ms   resident memory with the catalogue shown %6.1f MB\n", ours,
                median(programMemory) * 1024 / 1e6);
    std::printf("  minimal Quick %8.1f ms   resident memory at its first frame      %6.1f MB\n", anchor,
                double(minimalMemory) * 1024 / 1e6);
    if (!minimalStart.empty())
        std::printf("  the minimal window's own process start (the same program file): %.1f ms\n", median(minimalStart));
    if (!programCpu.empty())
        std::printf("  processor time to ready (every thread; unjudged): program %.1f ms, minimal window %.1f ms\n",
                    median(programCpu), median(minimalCpu));
    printPhases(program);
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  program without the fixed %.0f ms hold: %.1f ms; the rounds' own ratios to the minimal window: "
                "median %.2fx (%.2f-%.2f), target <= %.1fx: %s\n",
                hold, ours - hold, ratio, *least, *most, targetRatio, met ? "met" : "MISSED");
    std::printf("  load average before %.2f %.2f %.2f, after %.2f %.2f %.2f\n", loadBefore[0], loadBefore[1],
                loadBefore[2], loadAfter[0], loadAfter[1], loadAfter[2]);
    return met ? 0 : 1;
}

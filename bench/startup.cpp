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
// the end of each phase, and the load before and after; exits non-zero when the target is
// missed.
//   bench_startup [rounds]        (VELORINOX_BENCH_ROUNDS, 5 when unset)
// VELORINOX_BENCH_CHILD_WRAPPER runs each child under a command of its own, for a profile of
// the start with instruction counts, which a loaded machine does not move:
//   VELORINOX_BENCH_CHILD_WRAPPER="valgrind --tool=callgrind --callgrind-out-file=start.%p" bench_startup 1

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
#include "core/velorinsettings.h"
#include "core/webendpoints.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/velorinapiclient.h"
#include "tests/support/tempenvironment.h"
#include "tools/demo-service/demoservice.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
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
#include <map>
#include <memory>
#include <string>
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

// Tells the parent that the start passed a step, with the time and the memory held then.
void mark(const char* step)
{
    std::printf("mark %s %lld %ld\n", step, monotonicNs(), residentKilobytes());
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
    {"fonts", "fonts"},
    {"state", "settings, database and services (application state)"},
    {"splash", "splash: its QML engine, the module and its first frame"},
    {"sequence", "start-up sequence: terms, sign-in, account, catalogue import"},
    {"mainwindow", "fixed hold after \"Startup OK\", then the main window's services"},
    {"shell", "shell: its QML engine and document, the catalogue page"},
    {"shellframe", "shell's first frame"},
    {"ready", "catalogue cards built and drawn"},
};

// The program's log lines that tell the main window's steps: it logs the first as it starts
// the shell's engine, and the shell the second once its document is complete.
void markLoggedSteps(QtMsgType type, const QMessageLogContext& context, const QString& message);
QtMessageHandler g_programHandler = nullptr;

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
        connect(window, &QQuickWindow::frameSwapped, this, [this, step] { markOnce(step); });
        auto* screen = splash ? view->rootContext()->contextProperty(QStringLiteral("splash")).value<QObject*>() : nullptr;
        if (auto* sequence = qobject_cast<velorin::maingui::SplashScreen*>(screen)) {
            connect(sequence, &velorin::maingui::SplashScreen::messageChanged, this, [this, sequence] {
                if (sequence->message() == QLatin1String("Startup OK"))
                    markOnce("sequence");
            });
        }
        return false;
    }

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

// Tells the parent, once the window has drawn a frame after the moment came.
void reportReady(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        mark("ready");
        std::printf("ready %ld\n", residentKilobytes());
        std::fflush(stdout);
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
    QCoreApplication::setOrganizationDomain(velorin::config::organisationDomain());
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    WindowSteps windowSteps;
    application.installEventFilter(&windowSteps);
    mark("framework");
    registerFonts();
    mark("fonts");

    const QUrl service(qEnvironmentVariable(serviceVariable));
    QTimer watcher;
    bool seen = false;
    QObject::connect(&watcher, &QTimer::timeout, &application, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<MainWindow*>(widget);
            auto* shell = window ? qobject_cast<QQuickWindow*>(window->shellRoot()) : nullptr;
            if (!seen && shell && shell->isExposed() && catalogueShown(shell)) {
                seen = true;
                watcher.stop();
                reportReady(shell);
            }
        }
    });
    watcher.start(5);
    const auto makeState = [&service](bool staging) {
        velorin::appstate::ApplicationStateOptions options;
        options.webRides.controlFileKey = controlFileKey();
        options.webRides.descriptionsArchiveUrl = service.resolved(QUrl(QStringLiteral("/desc_data.zip")));
        options.liveEndpoint = QUrl(QStringLiteral("ws://127.0.0.1:9/live"));
        options.releaseFeed = service.resolved(QUrl(QString::fromLatin1(velorin::network::updateFeedPath)));
        auto state = std::make_unique<velorin::appstate::ApplicationState>(staging, nullptr, options);
        mark("state");
        return state;
    };
    doRun(application, makeState, velorin::util::time::currentClock(),
          {QStringLiteral("velorinox"), QStringLiteral("--windowed")});
    finishRun();
    return 0;
}

struct Launch {
    double milliseconds = -1;
    long residentKb = -1;
    // Each step's time since the launch, in ms, and the memory held then, in kB.
    std::map<std::string, std::pair<double, long>> steps;
};

// One child from its launch to its "ready" line; a failed one has negative figures.
Launch launch(const QString& mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Launch result;
    long long launched = 0;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
            if (fields.size() == 4 && fields[0] == "mark")
                result.steps[fields[1].toStdString()] = {double(fields[2].toLongLong() - launched) / 1e6, fields[3].toLong()};
            if (fields.size() == 2 && fields[0] == "ready") {
                result.milliseconds = double(monotonicNs() - launched) / 1e6;
                result.residentKb = fields[1].toLong();
                loop.quit();
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    // A wrapper command for the children, for a profile of a start: VELORINOX_BENCH_CHILD_WRAPPER
    // ("valgrind --tool=callgrind", say).
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("VELORINOX_BENCH_CHILD_WRAPPER"));
    const bool wrapped = !command.isEmpty();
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
    return result;
}

// The program's time by phase, the median of each over the rounds, with the memory held at
// the end of it; a phase whose steps a round did not pass is left out of that round.
void printPhases(const std::vector<Launch>& program)
{
    std::printf("  by phase (median of the rounds; resident memory at its end):\n");
    const char* previous = nullptr;
    for (const Step& step : steps) {
        std::vector<double> durations;
        std::vector<double> memory;
        for (const Launch& launch : program) {
            std::map<std::string, std::pair<double, long>> marks = launch.steps;
            const auto end = marks.find(step.name);
            if (end == marks.end())
                continue;
            const double start = previous ? (marks.count(previous) ? marks[previous].first : -1.0) : 0.0;
            if (start < 0.0)
                continue;
            durations.push_back(end->second.first - start);
            memory.push_back(double(end->second.second) * 1024 / 1e6);
        }
        previous = step.name;
        if (durations.empty()) {
            std::printf("    %-64s %8s\n", step.phase, "not seen");
            continue;
        }
        std::printf("    %-64s %8.1f ms %7.1f MB\n", step.phase, velorin::bench::median(durations),
                    velorin::bench::median(memory));
    }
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
    printPhases(program);
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  program without the fixed %.0f ms hold: %.1f ms; the rounds' own ratios to the minimal window: "
                "median %.2fx (%.2f-%.2f), target <= %.1fx: %s\n",
                hold, ours - hold, ratio, *least, *most, targetRatio, met ? "met" : "MISSED");
    std::printf("  load average before %.2f %.2f %.2f, after %.2f %.2f %.2f\n", loadBefore[0], loadBefore[1],
                loadBefore[2], loadAfter[0], loadAfter[1], loadAfter[2]);
    return met ? 0 : 1;
}

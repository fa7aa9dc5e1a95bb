// Start-up to a usable catalogue: the program from its entry, against the demo service on
// 127.0.0.1, until its catalogue page shows the rides' cards and has drawn them, against a
// minimal Qt Quick window started the same way (a fresh process of this program, the same
// platform and environment) until it has drawn its first frame. Both are timed from the launch
// of the process by this one, which serves the demo service meanwhile, in alternating rounds
// so that they share the machine's load. Prints both medians, the ratio (target: within 2x) and
// the program's memory once the catalogue is shown; exits non-zero when the target is missed.
// For reference only, it also prints the ratio with the splash's fixed hold after "Startup OK"
// taken off the program's time: the hold is a wait, not work.
//   bench_startup [rounds]        (VELORINOX_BENCH_ROUNDS, 5 when unset)

#include "app/frameworksetup.h"
#include "app/logfile.h"
#include "app/mainwindow.h"
#include "app/programentry.h"
#include "app/runend.h"
#include "app/startupsequence.h"
#include "app/uiregistrations.h"
#include "bench/median.h"
#include "core/appidentity.h"
#include "core/appstate/applicationstate.h"
#include "core/velorinsettings.h"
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
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double targetRatio = 2.0;
constexpr char programMode[] = "--program";
constexpr char minimalMode[] = "--minimal";
// Where the children find the demo service.
constexpr char serviceVariable[] = "VELORINOX_BENCH_DEMO_URL";
constexpr int childBoundMs = 120000;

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

// Tells the parent, once the window has drawn a frame after the moment came.
void reportReady(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::printf("ready %ld\n", residentKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    window->update();
}

int runMinimal(int argc, char* argv[])
{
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
    prepareFramework();
    registerQuantitiesQmlType();
    registerUiSingletons();
    registerRideViewTypes();
    QApplication application(argc, argv);
    setUpLogging();
    QCoreApplication::setOrganizationDomain(velorin::config::organisationDomain());
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    registerFonts();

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
        options.releaseFeed = service.resolved(QUrl(QStringLiteral("/feed/appcast.xml")));
        return std::make_unique<velorin::appstate::ApplicationState>(staging, nullptr, options);
    };
    doRun(application, makeState, velorin::util::time::currentClock(),
          {QStringLiteral("velorinox"), QStringLiteral("--windowed")});
    finishRun();
    return 0;
}

struct Launch {
    double milliseconds = -1;
    long residentKb = -1;
};

// One child from its launch to its "ready" line; a failed one has negative figures.
Launch launch(const QString& mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer elapsed;
    Launch result;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("ready ")) {
                result.milliseconds = double(elapsed.nsecsElapsed()) / 1e6;
                result.residentKb = line.mid(6).toLong();
                loop.quit();
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(childBoundMs, &loop, &QEventLoop::quit);
    elapsed.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    loop.exec();
    child.kill();
    child.waitForFinished(10000);
    return result;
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

    std::vector<double> program;
    std::vector<double> minimal;
    std::vector<double> programMemory;
    long minimalMemory = -1;
    for (int round = 0; round < rounds; ++round) {
        const Launch window = launch(QString::fromLatin1(minimalMode));
        const Launch started = launch(QString::fromLatin1(programMode));
        if (window.milliseconds < 0 || started.milliseconds < 0) {
            std::fprintf(stderr, "bench_startup: a %s did not get ready within %d s: MISSED\n",
                         window.milliseconds < 0 ? "minimal window" : "program start-up", childBoundMs / 1000);
            return 1;
        }
        minimal.push_back(window.milliseconds);
        program.push_back(started.milliseconds);
        programMemory.push_back(double(started.residentKb));
        minimalMemory = window.residentKb;
    }
    using velorin::bench::median;
    const double ours = median(program);
    const double anchor = median(minimal);
    const double ratio = ours / anchor;
    const bool met = ratio <= targetRatio;
    std::printf("Start-up to a usable catalogue on the demo service (%zu rides), wall time from launch, median of %zu:\n",
                std::size_t(service.catalogue().size()), program.size());
    std::printf("  program       %8.1f ms   resident memory with the catalogue shown %6.1f MB\n", ours,
                median(programMemory) * 1024 / 1e6);
    std::printf("  minimal Quick %8.1f ms   resident memory at its first frame      %6.1f MB\n", anchor,
                double(minimalMemory) * 1024 / 1e6);
    std::printf("  ratio %.2fx (target <= %.1fx): %s\n", ratio, targetRatio, met ? "met" : "MISSED");
    const double hold = double(velorin::maingui::StartupSequence::readyDelay.count());
    std::printf("  for reference, without the splash's fixed %.0f ms hold: program %.1f ms, ratio %.2fx (not judged)\n",
                hold, ours - hold, (ours - hold) / anchor);
    return met ? 0 : 1;
}

#include "app/programentry.h"

#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/shellpreload.h"
#include "app/splashscreen.h"
#include "app/startupsequence.h"
#include "core/appidentity.h"

#include <QApplication>

namespace velorin::maingui {

std::unique_ptr<appstate::ApplicationState> makeApplicationState(bool staging)
{
    return std::make_unique<appstate::ApplicationState>(staging, nullptr);
}

int doRun(QApplication& application, const ApplicationStateFactory& makeState, const util::time::Clock& clock,
          const QStringList& arguments, const MainWindowPartsFactory& makeParts)
{
    const CommandLineResult commandLine
        = arguments.isEmpty() ? parseCommandLine(application) : parseCommandLine(arguments);
    std::unique_ptr<appstate::ApplicationState> appState = makeState(commandLine.staging);

    SplashScreen splash;
    splash.setTitle(QString::fromLatin1(config::applicationName));

    // The start-up shows windows and waits for the network: it runs from the loop.
    QMetaObject::invokeMethod(
        &application,
        [&application, &appState, &splash, &clock, &makeParts, windowed = commandLine.windowed] {
            beginStartup(application, *appState, splash, windowed, clock, makeParts);
        },
        Qt::QueuedConnection);
    const int result = application.exec();

    // The main window went while the application announced its quit; the services go now.
    appState.reset();
    return result;
}

void beginStartup(QApplication& application, appstate::ApplicationState& appState, SplashScreen& splash,
                  bool windowed, const util::time::Clock& clock, const MainWindowPartsFactory& makeParts)
{
    splash.show();
    // The program's own shell is read and compiled while the sequence runs and holds; parts
    // of a caller's own (a test's shell document) leave the main window to do it.
    ShellPreload* preload
        = makeParts ? nullptr : new ShellPreload(QUrl(QString::fromLatin1(MainWindow::shellDocumentUrl)), &splash);
    auto* sequence = new StartupSequence(appState.startupServices(), nullptr, clock);
    // In this order: the state queues its own start-up tasks before the main window exists.
    QObject::connect(sequence, &StartupSequence::startupReady, sequence, &QObject::deleteLater);
    QObject::connect(sequence, &StartupSequence::startupReady, &appState, &appstate::ApplicationState::onStartupReady);
    QObject::connect(sequence, &StartupSequence::startupReady, &splash,
                     [&application, &appState, &splash, windowed, makeParts, preload] {
                         openMainWindow(application, appState, splash, windowed, makeParts, preload);
                     });
    QObject::connect(sequence, &StartupSequence::startupAborted, &splash, [&application] { application.quit(); });
    // One that never got ready (aborted, or the program quit before it ended) goes as the
    // application quits, before the state whose services it uses.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, sequence, [sequence] { delete sequence; });
    QObject::connect(sequence, &StartupSequence::messageChanged, &splash,
                     [&splash](const QString& message) { splash.showMessage(message); });
    sequence->start();
}

void openMainWindow(QApplication& application, appstate::ApplicationState& appState, SplashScreen& splash,
                    bool windowed, const MainWindowPartsFactory& makeParts, ShellPreload* preload)
{
    MainWindowParts parts = makeParts ? makeParts() : MainWindowParts {};
    if (preload && !parts.shellEngine)
        parts.shellEngine = preload->takeEngine();
    auto* mainWindow = new MainWindow(appState, nullptr, windowed, std::move(parts));
    // Before the state goes: the window and everything it shows use the state's services.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, mainWindow, [mainWindow] { delete mainWindow; });
    splash.close();
}

} // namespace velorin::maingui

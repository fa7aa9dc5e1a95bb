#pragma once

#include "app/mainwindow.h"
#include "core/appstate/applicationstate.h"
#include "core/clock.h"

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;

// The run between the program's set-up and its teardown: the command line, the application
// state, the splash screen while the start-up sequence runs from the event loop, then the main
// window. Everything runs on the GUI thread.
namespace velorin::maingui {

class ShellPreload;
class SplashScreen;

// Builds the application state, for the service's staging endpoints when asked. The program
// takes the default; tests point the state at servers of their own.
using ApplicationStateFactory = std::function<std::unique_ptr<appstate::ApplicationState>(bool staging)>;
std::unique_ptr<appstate::ApplicationState> makeApplicationState(bool staging);

// What the main window is built from once the start-up is ready. Empty: the program's own
// parts; tests hand in their fakes of the radios, the media player and the clock.
using MainWindowPartsFactory = std::function<MainWindowParts()>;

// Parses the command line (the application's arguments unless others are given), builds the
// application state and the splash screen, starts the start-up from the event loop and runs
// the loop. Returns the loop's result once the state and every service in it are gone.
int doRun(QApplication& application, const ApplicationStateFactory& makeState = makeApplicationState,
          const util::time::Clock& clock = util::time::currentClock(), const QStringList& arguments = {},
          const MainWindowPartsFactory& makeParts = {});

// Shows the splash screen and starts the start-up sequence. A sequence that ends ready is
// deleted and opens the main window, after the state has heard that start-up is ready; one
// that aborts quits the application and is deleted as the application quits.
void beginStartup(QApplication& application, appstate::ApplicationState& appState, SplashScreen& splash,
                  bool windowed, const util::time::Clock& clock = util::time::currentClock(),
                  const MainWindowPartsFactory& makeParts = {});

// Creates the main window, which lives until the application is about to quit, and closes
// the splash screen. The main window takes the preloaded shell engine when one is given.
void openMainWindow(QApplication& application, appstate::ApplicationState& appState, SplashScreen& splash,
                    bool windowed, const MainWindowPartsFactory& makeParts = {}, ShellPreload* preload = nullptr);

} // namespace velorin::maingui

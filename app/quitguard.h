#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace velorin::maingui {

// Guards both ways out of the program: the application's quit (also used by the updater
// to install) and the shell window's close request. A running ride turns a quit into the
// ride's own stop request; running video downloads make the rider confirm first and are
// stopped before the quit goes on; an open in-window dialog is closed and nothing more.
//
// The main window fills the hooks from its ride context, the pre-download manager, the
// shell and the ANT+ dispatch, and installs the guard as the application's event filter.
class QuitGuard : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Closes the top in-window dialog; true when one was open. Unset: none can be open.
        std::function<bool()> closeTopModal;
        std::function<bool()> rideActive;
        // The running ride's stop prompt (the queue stop prompt for a queue segment).
        std::function<void()> askStopRide;
        std::function<bool()> downloadsRunning;
        // The downloading rides as an HTML list whose names are already escaped.
        std::function<QString()> downloadingRideNamesHtml;
        // Stops every download and waits for their ends.
        std::function<void()> abortAllDownloads;
        // Closes the ANT+ channels and the stick library.
        std::function<void()> releaseAntStick;
    };

    QuitGuard(Hooks hooks, QWidget* dialogParent, QObject* parent = nullptr);

    // Examines only the quit events; every other event passes unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool confirmQuit();
    bool confirmQuitWhileDownloading();
    bool isAsking() const { return m_quitGuardRunning; }

public slots:
    // The shell rejected the platform's close and asks instead.
    void handleShellCloseRequest();

private:
    bool closedTopModal() const;

    Hooks m_hooks;
    QWidget* m_dialogParent;
    bool m_quitGuardRunning = false;
};

} // namespace velorin::maingui

#pragma once

#include "core/clock.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>

class QLabel;
class QWidget;

namespace velorin::maingui {

// Guards both ways out of the program: the application's quit (also used by the updater
// to install) and the shell window's close request. A running ride turns a quit into the
// ride's own stop request; running video downloads make the rider confirm first and are
// stopped before the quit goes on; an open in-window dialog is closed and nothing more.
// A ride still being saved (or a queue's merged upload still under way) holds the quit
// back behind a small notice until the save is done, at most saveWaitLimit; then the
// quit goes on, the ride's crash-safe copy is kept and whatever was not sent is left to
// the upload retries of the next start.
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
        // Whether a ride is still being saved or a queue's merged upload still runs.
        std::function<bool()> savesRunning;
        // Leaves every upload not yet sent (those held for a queue's merged activity
        // included) to the upload retries of the next start.
        std::function<void()> handOverHeldUploads;
    };

    static constexpr std::chrono::seconds saveWaitLimit {30};

    QuitGuard(Hooks hooks, QWidget* dialogParent, QObject* parent = nullptr,
        const util::time::Clock& clock = util::time::currentClock());
    ~QuitGuard() override;

    // Examines only the quit events; every other event passes unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool confirmQuit();
    bool confirmQuitWhileDownloading();
    bool isAsking() const { return m_quitGuardRunning; }
    bool isWaitingForSaves() const { return m_saveWait != nullptr; }
    // The "Saving your ride..." notice; null before the first wait.
    const QLabel* savingNotice() const;

public slots:
    // The shell rejected the platform's close and asks instead.
    void handleShellCloseRequest();
    // The last running save has ended: a quit held back for it goes on.
    void onSavesFinished();

private:
    bool closedTopModal() const;
    // True when no save holds the quit back; otherwise the wait is (or was already) begun.
    bool savesLetQuitGo();
    void endSaveWait(bool timedOut);

    Hooks m_hooks;
    QWidget* m_dialogParent;
    const util::time::Clock& m_clock;
    bool m_quitGuardRunning = false;
    util::time::Timer* m_saveWait = nullptr;
    // The wait was begun by the shell's close, whose quit releases the ANT+ stick.
    bool m_releaseStickAfterWait = false;
    // The wait ran out once: later quits no longer wait.
    bool m_saveWaitOver = false;
    // A window of its own (or the dialog parent's child), deleted with the guard.
    QPointer<QLabel> m_savingNotice;
};

} // namespace velorin::maingui

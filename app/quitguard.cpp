/*
 * Decides whether a quit may go on, with confirmQuit() as the one decision behind both the
 * application's quit event and the shell's close request. It asks in a fixed order, active ride,
 * running downloads, running saves, and the first objection ends the attempt. A quit held back for
 * a save is not resumed but issued anew: endSaveWait() queues a fresh quit, which comes through
 * eventFilter() and is judged from the start.
 */
#include "app/quitguard.h"

#include "core/logging.h"
#include "core/messagedialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>

#include <utility>

namespace velorin::maingui {

namespace {

QLatin1String boolText(bool value)
{
    return value ? QLatin1String("true") : QLatin1String("false");
}

// An unset hook answers false, so a question nobody can answer never holds a quit back.
bool call(const std::function<bool()>& hook)
{
    return hook && hook();
}

} // namespace

QuitGuard::QuitGuard(Hooks hooks, QWidget* dialogParent, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_dialogParent(dialogParent)
    , m_clock(clock)
{ }

QuitGuard::~QuitGuard()
{
    // If the dialog parent was destroyed first it took the notice along; the QPointer is then null
    // and the delete does nothing.
    delete m_savingNotice.data();
}

const QLabel* QuitGuard::savingNotice() const
{
    return m_savingNotice.data();
}

bool QuitGuard::closedTopModal() const
{
    return call(m_hooks.closeTopModal);
}

bool QuitGuard::confirmQuit()
{
    // Both answers are fetched before either is acted on, so the log line shows both even when the
    // ride alone decides.
    const bool rideActive = call(m_hooks.rideActive);
    const bool downloads = call(m_hooks.downloadsRunning);
    qCInfo(lcGui).noquote() << QStringLiteral("MainWindow: quit guard -- rideActive=%1 anyCurrentDownloads=%2")
                                   .arg(boolText(rideActive), boolText(downloads));
    if (rideActive) {
        // The ride is never killed: the rider ends it through its own prompt.
        if (m_hooks.askStopRide)
            m_hooks.askStopRide();
        return false;
    }
    // A Yes stops the downloads at once, also when a save then holds the quit back.
    if (downloads && !confirmQuitWhileDownloading())
        return false;
    return savesLetQuitGo();
}

bool QuitGuard::savesLetQuitGo()
{
    // A further quit joins the running wait; the limit still counts from the first one.
    if (m_saveWait)
        return false;
    // A shell close that is let go quits through the filter and so comes here twice: the hand-over
    // hook must bear repeated calls.
    if (m_saveWaitOver || !call(m_hooks.savesRunning)) {
        if (m_hooks.handOverHeldUploads)
            m_hooks.handOverHeldUploads();
        return true;
    }
    qCInfo(lcGui) << "MainWindow: a ride is still being saved -- the quit waits for it";
    if (!m_savingNotice) {
        m_savingNotice = new QLabel(tr("Saving your ride..."), m_dialogParent,
            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_savingNotice->setObjectName(QStringLiteral("savingRideNotice"));
        m_savingNotice->setContentsMargins(24, 16, 24, 16);
    }
    m_savingNotice->show();
    m_saveWait = m_clock.createTimer(this);
    m_saveWait->setSingleShot(true);
    connect(m_saveWait, &util::time::Timer::timeout, this, [this] { endSaveWait(true); });
    m_saveWait->start(saveWaitLimit);
    return false;
}

void QuitGuard::onSavesFinished()
{
    // A save that ends with no quit waiting for it must not end the program.
    if (m_saveWait)
        endSaveWait(false);
}

void QuitGuard::endSaveWait(bool timedOut)
{
    // This may run inside the timer's own timeout signal, so the timer is deleted later. The
    // pointer is cleared now, because the queued quit would otherwise still find a wait and be
    // refused.
    m_saveWait->deleteLater();
    m_saveWait = nullptr;
    if (m_savingNotice)
        m_savingNotice->hide();
    if (timedOut) {
        qCWarning(lcGui).noquote()
            << QStringLiteral("MainWindow: the ride's save did not end within %1 s -- quitting; the crash-safe copy "
                              "is kept and what was not sent is retried at the next start")
                   .arg(saveWaitLimit.count());
        // Without this the queued quit would find the save still running and begin another wait.
        m_saveWaitOver = true;
    } else {
        qCInfo(lcGui) << "MainWindow: the ride is saved -- quitting";
    }
    if (std::exchange(m_releaseStickAfterWait, false) && m_hooks.releaseAntStick)
        m_hooks.releaseAntStick();
    // This quit passes the filter again and goes through: nothing is saving any more, or
    // the wait is over.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

bool QuitGuard::confirmQuitWhileDownloading()
{
    const QString names = m_hooks.downloadingRideNamesHtml ? m_hooks.downloadingRideNamesHtml() : QString();
    qCInfo(lcGui).noquote() << "MainWindow: showing quit-while-downloading confirmation for:" << names;
    const int answer = MessageDialogs::question(m_dialogParent, tr("Exit while pre-download is busy"),
        tr("You are currently downloading video(s) for:<b>%1</b><p>Do you really want to quit?</p>").arg(names),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    qCInfo(lcGui).noquote() << QStringLiteral("MainWindow: quit-while-downloading dialog returned %1 (Yes=%2)")
                                   .arg(answer)
                                   .arg(int(QMessageBox::Yes));
    // Any answer but Yes, such as a box that was merely closed, keeps the program running.
    if (answer != QMessageBox::Yes)
        return false;
    if (m_hooks.abortAllDownloads)
        m_hooks.abortAllDownloads();
    return true;
}

bool QuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit)
        return QObject::eventFilter(watched, event);
    if (closedTopModal()) {
        qCInfo(lcGui) << "MainWindow: quit closed the open in-window dialog first";
        return true;
    }
    // One question at a time: a quit arriving while it is open goes nowhere.
    if (m_quitGuardRunning)
        return true;
    m_quitGuardRunning = true;
    const bool ok = confirmQuit();
    m_quitGuardRunning = false;
    if (!ok) {
        qCInfo(lcGui) << "MainWindow: app-level quit guard cancelled the quit";
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void QuitGuard::handleShellCloseRequest()
{
    if (closedTopModal())
        return;
    if (!confirmQuit()) {
        // Also true when this close joined a wait that an application quit had begun. With no wait
        // running, the refusal came from the ride or the rider's answer, and the stick stays in
        // use.
        m_releaseStickAfterWait = isWaitingForSaves();
        return;
    }
    if (m_hooks.releaseAntStick)
        m_hooks.releaseAntStick();
    // This quit passes the filter again; the downloads are stopped by now, so it goes through.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

} // namespace velorin::maingui

#include "moc_quitguard.cpp"

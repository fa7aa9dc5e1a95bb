#include "app/quitguard.h"

#include "core/logging.h"
#include "core/messagedialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

namespace velorin::maingui {

namespace {

QLatin1String boolText(bool value)
{
    return value ? QLatin1String("true") : QLatin1String("false");
}

bool call(const std::function<bool()>& hook)
{
    return hook && hook();
}

} // namespace

QuitGuard::QuitGuard(Hooks hooks, QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_dialogParent(dialogParent)
{ }

bool QuitGuard::closedTopModal() const
{
    return call(m_hooks.closeTopModal);
}

bool QuitGuard::confirmQuit()
{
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
    return !downloads || confirmQuitWhileDownloading();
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
    if (closedTopModal() || !confirmQuit())
        return;
    if (m_hooks.releaseAntStick)
        m_hooks.releaseAntStick();
    // This quit passes the filter again; the downloads are stopped by now, so it goes through.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

} // namespace velorin::maingui

#include "moc_quitguard.cpp"

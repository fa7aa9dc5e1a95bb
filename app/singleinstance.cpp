#include "app/singleinstance.h"

#include "app/translations.h"
#include "app/uiregistrations.h"
#include "core/appidentity.h"
#include "core/applicationthemes.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace velorin::maingui {

SingleInstanceGuard::SingleInstanceGuard(const QString& folder)
    : m_path(QDir(folder).filePath(QString::fromLatin1(singleInstanceKey)))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // The first instance may run for days: the lock's age must never make it look
    // abandoned, also where the file system keeps no lock of its own on the file and the
    // age alone would decide. Only a holder that is gone does.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::tryAcquire()
{
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return true;
    return m_lock->error() != QLockFile::LockFailedError;
}

bool SingleInstanceGuard::isHeld() const
{
    return m_lock->isLocked();
}

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(folder);
    return folder;
}

namespace {

// A refused start has set nothing up yet, so its box would come in English, in the platform's
// colours and fonts: it gets the rider's language, theme and the program's fonts first. The
// settings store is the running instance's: it is read, never written.
void dressLikeTheProgram()
{
    config::nameApplication();
    const QSettings store;
    installTranslations(*QCoreApplication::instance(), storedOrSystemLanguage(store));
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ui::applyApplicationTheme(*application, VelorinSettings::storedTheme(store));
    registerFonts();
}

} // namespace

std::unique_ptr<SingleInstanceGuard> claimSingleInstance(const QString& folder)
{
    auto guard = std::make_unique<SingleInstanceGuard>(folder);
    if (guard->tryAcquire())
        return guard;
    dressLikeTheProgram();
    MessageDialogs::warning(nullptr, QCoreApplication::translate("main", "Already started"),
                            QCoreApplication::translate("main", "Another instance of Velorinox is already running!"),
                            QMessageBox::Ok, QMessageBox::NoButton);
    return nullptr;
}

} // namespace velorin::maingui

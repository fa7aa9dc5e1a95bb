/*
 * Moves the running process into a private folder tree. The constructor settles on a root, creates
 * the folders, and then points the environment variables, the locale and the Qt settings at them.
 * The path methods derive their results from that root, so they hold no state of their own.
 * Variables are changed through setVariable(), which records what was there before, and the
 * destructor replays that record.
 */
#include "tests/support/tempenvironment.h"

#include "core/appidentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <clocale>

namespace velorin::test {

TempEnvironment::TempEnvironment()
{
    const QString shared = qEnvironmentVariable(sharedRootVariable);
    if (shared.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dir->setAutoRemove(true);
        if (!m_dir->isValid())
            qFatal("TempEnvironment: cannot create a temporary folder");
        m_root = m_dir->path();
    } else {
        m_root = shared;
        if (!QDir().mkpath(m_root))
            qFatal("TempEnvironment: cannot use the shared folder %s", qPrintable(m_root));
    }

    // The path methods build on m_root, so they give usable results only from this point on.
    const QString homeDir = home();
    for (const QString& folder : {homeDir, configHome(), dataHome(), cacheHome(), runtimeDir(), documents(), desktop()})
        QDir().mkpath(folder);
    // Qt refuses a runtime folder that others may read.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // QStandardPaths reads this file for Documents and Desktop. It replaces $HOME itself, so the
    // text needs no absolute path.
    QFile userDirs(configHome() + QStringLiteral("/user-dirs.dirs"));
    if (userDirs.open(QIODevice::WriteOnly)) {
        userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
                       "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
    }

    setVariable("HOME", homeDir);
    setVariable("XDG_CONFIG_HOME", configHome());
    setVariable("XDG_DATA_HOME", dataHome());
    setVariable("XDG_CACHE_HOME", cacheHome());
    setVariable("XDG_RUNTIME_DIR", runtimeDir());
    setVariable("XDG_DOCUMENTS_DIR", documents());
    setVariable("XDG_DESKTOP_DIR", desktop());
    setVariable("LC_ALL", QStringLiteral("C"));
    // No test reaches the rider's real session bus (and with it the real keyring); a
    // test that wants a bus starts a private one.
    setVariable("DBUS_SESSION_BUS_ADDRESS", QString());
    // setVariable() can only leave an empty value, so the variable is removed here. The call above
    // is still needed, because it records the old value for the destructor.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    // LC_ALL in the environment reaches child processes and later setlocale() calls that read it;
    // this call switches the process already running.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    // QSettings takes a new path only for objects made afterwards, so create this environment
    // before any settings object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configHome());
    QCoreApplication::setOrganizationName(QString::fromLatin1(config::organisationName));
    QCoreApplication::setOrganizationDomain(config::organisationDomain());
    QCoreApplication::setApplicationName(QString::fromLatin1(config::applicationName));
}

TempEnvironment::~TempEnvironment()
{
    // A variable that was unset is removed again rather than left empty. m_dir is destroyed after
    // this body, so a temporary folder outlives the variables that point into it.
    for (auto it = m_wasSet.cbegin(); it != m_wasSet.cend(); ++it) {
        if (it.value())
            qputenv(it.key().constData(), m_savedVariables.value(it.key()));
        else
            qunsetenv(it.key().constData());
    }
}

bool TempEnvironment::isValid() const
{
    return m_dir ? m_dir->isValid() : QFileInfo(m_root).isDir();
}

QString TempEnvironment::home() const { return m_root + QStringLiteral("/home"); }
QString TempEnvironment::configHome() const { return home() + QStringLiteral("/.config"); }
QString TempEnvironment::dataHome() const { return home() + QStringLiteral("/.local/share"); }
QString TempEnvironment::cacheHome() const { return home() + QStringLiteral("/.cache"); }
QString TempEnvironment::runtimeDir() const { return m_root + QStringLiteral("/runtime"); }
QString TempEnvironment::documents() const { return home() + QStringLiteral("/Documents"); }
QString TempEnvironment::desktop() const { return home() + QStringLiteral("/Desktop"); }

// Only the parent folders are created, not the file: "a/b.txt" creates "a" below the root.
// QDir::filePath() returns an absolute argument unchanged, so the path must be relative.
QString TempEnvironment::filePath(const QString& relativePath) const
{
    const QString path = QDir(m_root).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString TempEnvironment::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = filePath(relativePath);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("TempEnvironment: cannot write %s", qPrintable(path));
    return path;
}

void TempEnvironment::setVariable(const char* name, const QString& value)
{
    const QByteArray key(name);
    // Only the first change of a variable is recorded; a second one would otherwise overwrite the
    // outside value with one of the test's own.
    if (!m_wasSet.contains(key)) {
        m_wasSet.insert(key, qEnvironmentVariableIsSet(name));
        m_savedVariables.insert(key, qgetenv(name));
    }
    qputenv(name, value.toLocal8Bit());
}

} // namespace velorin::test

/*
 * Runs a dbus-daemon and, if asked, a gnome-keyring-daemon as child processes and waits until each
 * can be used. start() writes the bus configuration, launches the bus and reads its address from
 * the daemon's output; startKeyring() hands that address to the keyring through its environment
 * and asks the bus until the secrets name is owned. m_address is the shared state: start() or
 * attach() fills it and stop() empties it. A failed start leaves its reason in m_error.
 */
#include "tests/support/privatesessionbus.h"

#include "tests/support/childprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace velorin::test {

namespace {

// The standard session bus policy without <servicedir>: nothing is started on demand.
constexpr char busConfiguration[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Each wait has this limit to itself, so start() may take twice as long: once for the launch and
// once for the address.
constexpr int startTimeoutMs = 10000;

} // namespace

PrivateSessionBus::PrivateSessionBus(QString folder)
    : m_folder(std::move(folder))
{
}

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::start()
{
    QDir().mkpath(m_folder);
    const QString configPath = QDir(m_folder).filePath(QStringLiteral("session-bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfiguration) < 0) {
        m_error = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    // Closing flushes the file, so the daemon started below reads the whole configuration.
    config.close();

    // --nofork keeps the daemon in the process QProcess knows, which stopProcess() relies on;
    // --print-address=1 sends the address to standard output.
    m_bus.setProgram(QStringLiteral("dbus-daemon"));
    m_bus.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    endsWithThisProcess(m_bus);
    m_bus.start();
    if (!m_bus.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString();
        return false;
    }
    QDeadlineTimer deadline(startTimeoutMs);
    // One read may bring only part of the line, so this goes on until a newline has come, the time
    // is up or the daemon has ended.
    while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() == QProcess::Running)
        m_bus.waitForReadyRead(int(deadline.remainingTime()));
    m_address = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon printed no address: ") + QString::fromLocal8Bit(m_bus.readAllStandardError());
        stop();
        return false;
    }
    return true;
}

bool PrivateSessionBus::startKeyring(const QString& password)
{
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("start the bus first");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_keyring.setProcessEnvironment(environment);
    m_keyring.setProgram(QStringLiteral("gnome-keyring-daemon"));
    m_keyring.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                            QStringLiteral("--components=secrets")});
    endsWithThisProcess(m_keyring);
    m_keyring.start();
    if (!m_keyring.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring.errorString();
        return false;
    }
    // --unlock reads the password up to the end of its input.
    // Nothing runs an event loop here, so the bytes are pushed out before the channel closes.
    m_keyring.write(password.toUtf8());
    m_keyring.waitForBytesWritten(startTimeoutMs);
    m_keyring.closeWriteChannel();

    const QString secretService = QStringLiteral("org.freedesktop.secrets");
    QDeadlineTimer deadline(startTimeoutMs);
    // A launched daemon need not have its name yet, so the bus is asked again after each pause of
    // 50 ms, at most about 200 times in 10000 ms. A keyring that has ended cuts the wait short.
    while (!hasOwner(secretService)) {
        if (deadline.hasExpired() || m_keyring.state() != QProcess::Running) {
            m_error = QStringLiteral("the keyring did not take its bus name (%1, exit %2): %3 %4")
                          .arg(m_keyring.state() == QProcess::Running ? QStringLiteral("running")
                                                                      : QStringLiteral("ended"))
                          .arg(m_keyring.exitCode())
                          .arg(QString::fromLocal8Bit(m_keyring.readAllStandardError()),
                               QString::fromLocal8Bit(m_keyring.readAllStandardOutput()));
            return false;
        }
        // A bounded real wait: the daemon is another process.
        QThread::msleep(50);
    }
    return true;
}

// Runs dbus-send and searches its printed reply. A query that cannot run or takes longer than
// startTimeoutMs gives false too, so false does not prove that the name is free.
bool PrivateSessionBus::hasOwner(const QString& name) const
{
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:") + name});
    if (!query.waitForFinished(startTimeoutMs))
        return false;
    return query.readAllStandardOutput().contains("boolean true");
}

// Asks the process to end and kills it if it is still there after 5 seconds. One that is not
// running is left alone, so stop() may be called repeatedly and without a keyring.
void PrivateSessionBus::stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();   // SIGTERM to its process id
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void PrivateSessionBus::stop()
{
    // The keyring first: it would otherwise see its bus vanish.
    stopProcess(m_keyring);
    stopProcess(m_bus);
    m_address.clear();
}

} // namespace velorin::test

#pragma once

#include <QProcess>
#include <QString>

namespace velorin::test {

// A session bus of the test's own (dbus-daemon), optionally with the desktop keyring
// (gnome-keyring-daemon, unlocked with a test password) on it, in the folders of the
// test's TempEnvironment. The bus starts nothing by itself (no service activation), so
// no daemon runs that the test did not start. Both daemons are stopped by their process
// ids when the object goes: a daemon left running would hold CTest's output pipe open.
//
// Programs that talk to the bus should do so in a child process (ChildProcess) with
// DBUS_SESSION_BUS_ADDRESS set to address(): a process whose bus connection dies may be
// ended by its D-Bus library. Qt D-Bus connections of the test itself are safe (Qt never
// ends the process on a lost bus): a test may connect with QDBusConnection::connectToBus and
// register fake services on the bus, disconnecting them before the bus stops.
class PrivateSessionBus {
public:
    // The folder holds the bus configuration; use one below the TempEnvironment.
    explicit PrivateSessionBus(QString folder);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Starts the bus and waits (at most a few seconds) for its address.
    bool start();
    // Takes a bus that another process started, for a keyring of this process's own there.
    void attach(const QString& address) { m_address = address; }
    // Starts the keyring's Secret Service on the bus and waits until it has taken its name.
    bool startKeyring(const QString& password);
    // Ends the Secret Service alone, as a keyring that went away while the bus stays.
    void stopKeyring() { stopProcess(m_keyring); }
    void stop();

    QString address() const { return m_address; }
    qint64 busProcessId() const { return m_bus.processId(); }
    qint64 keyringProcessId() const { return m_keyring.processId(); }
    // Whether a bus name has an owner; asked with dbus-send.
    bool hasOwner(const QString& name) const;
    // What went wrong, for a test's failure message.
    QString errorText() const { return m_error; }

private:
    static void stopProcess(QProcess& process);

    QString m_folder;
    QString m_address;
    QString m_error;
    QProcess m_bus;
    QProcess m_keyring;
};

} // namespace velorin::test

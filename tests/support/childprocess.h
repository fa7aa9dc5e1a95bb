#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace velorin::test {

// A daemon or service a test starts goes with the test when it dies (a crash, a sanitizer's
// report) instead of running on with nobody to stop it.
void endsWithThisProcess(QProcess& process);

// Runs this test program again as a child process in a named mode, for behaviour
// that ends a process (crashes, aborts) or needs a fresh one (another screen set-up).
// The child learns its mode from the environment before anything else runs:
//
//     int main(int argc, char** argv)
//     {
//         if (const QString mode = ChildProcess::currentMode(); !mode.isEmpty())
//             return runChild(mode, argc, argv);
//         ... the usual test main ...
//     }
//
// The child inherits the test's environment (a TempEnvironment's HOME included). The same
// helper runs another program of the build (setProgram), for tests of that program itself.
class ChildProcess {
public:
    static constexpr char modeVariable[] = "VELORINOX_TEST_CHILD_MODE";

    explicit ChildProcess(QString mode);
    // A child still running is killed by its process id.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void setEnvironmentVariable(const QString& name, const QString& value);
    // Runs that program instead of this test program (a program of the build); the mode
    // variable is still set, and ignored by a program that does not know it.
    void setProgram(const QString& path) { m_program = path; }
    // Leaves SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL to the program's own handlers
    // under AddressSanitizer and UndefinedBehaviorSanitizer, whose own reports would
    // otherwise end the child first.
    void leaveCrashSignalsToProgram();

    // Starts the child and waits for its end. False when it could not start or did
    // not end in time; a child that overstays is killed.
    bool run(const QStringList& arguments = {}, int timeoutMs = 60000);

    // Starts the child and returns while it runs, for a test that talks to it or ends
    // it from outside. False when it could not start.
    bool start(const QStringList& arguments = {});
    // The next whole line the running child writes to its standard output, without the
    // line end; empty once it has ended and nothing is left, or when the time runs out.
    QByteArray readLine(int timeoutMs = 60000);
    // Sends a signal to the running child by its process id and waits for its end;
    // what it wrote meanwhile stays readable with readLine(). False when it did not end.
    bool kill(int signal, int timeoutMs = 30000);
    // Waits for the running child to end by itself; false when it overstays (it is
    // killed then).
    bool waitForEnd(int timeoutMs = 60000);

    // True while a child started with start() has not ended.
    bool isRunning() const;

    // The process id the child ran under.
    qint64 processId() const { return m_processId; }
    bool crashed() const { return m_crashed; }
    // The exit code of a child that exited, the signal of one that crashed.
    int exitCode() const { return m_exitCode; }
    QByteArray standardOutput() const { return m_standardOutput; }
    QByteArray standardError() const { return m_standardError; }
    // What went wrong with the child, for a test's failure message.
    QString description() const;

    // In the child: the mode it was started in; empty in the test run itself.
    static QString currentMode();
    // In the child: no core file, so a crash on purpose leaves only what the program
    // writes.
    static void disableCoreDumps();

private:
    void collectEnd(bool ended, int timeoutMs);

    QString m_mode;
    QString m_program;
    std::unique_ptr<QProcess> m_running;
    QByteArray m_unreadOutput;
    QProcessEnvironment m_environment;
    qint64 m_processId = 0;
    bool m_crashed = false;
    int m_exitCode = -1;
    QByteArray m_standardOutput;
    QByteArray m_standardError;
    QString m_error;
};

} // namespace velorin::test

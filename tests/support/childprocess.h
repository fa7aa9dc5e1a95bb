#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velorin::test {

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
// The child inherits the test's environment (a TempEnvironment's HOME included).
class ChildProcess {
public:
    static constexpr char modeVariable[] = "VELORINOX_TEST_CHILD_MODE";

    explicit ChildProcess(QString mode);

    void setEnvironmentVariable(const QString& name, const QString& value);
    // Leaves SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL to the program's own handlers
    // under AddressSanitizer and UndefinedBehaviorSanitizer, whose own reports would
    // otherwise end the child first.
    void leaveCrashSignalsToProgram();

    // Starts the child and waits for its end. False when it could not start or did
    // not end in time; a child that overstays is killed.
    bool run(const QStringList& arguments = {}, int timeoutMs = 60000);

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
    QString m_mode;
    QProcessEnvironment m_environment;
    qint64 m_processId = 0;
    bool m_crashed = false;
    int m_exitCode = -1;
    QByteArray m_standardOutput;
    QByteArray m_standardError;
    QString m_error;
};

} // namespace velorin::test

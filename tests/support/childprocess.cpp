/*
 * Runs the test program again as a child, with an environment variable telling the new process
 * which part to play. run() starts a child, waits for its end and collects its output in one call.
 * start() leaves it running instead, to be followed with readLine() and finished with kill() or
 * waitForEnd(), which both store the outcome through collectEnd(). A child that outlasts its time
 * in run() or waitForEnd() is killed and reported as an error, and description() turns the stored
 * outcome into text for a failed test.
 */
#include "tests/support/childprocess.h"

#include <QCoreApplication>
#include <QProcess>

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

#if defined(__SANITIZE_THREAD__)
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

namespace velorin::test {

namespace {

QString appendOptions(const QString& existing, const QString& options)
{
    return existing.isEmpty() ? options : existing + QLatin1Char(':') + options;
}

} // namespace

// The environment is a snapshot taken here: variables the test sets in its own process later do
// not reach the child unless they go through setEnvironmentVariable().
ChildProcess::ChildProcess(QString mode)
    : m_mode(std::move(mode))
    , m_program(QCoreApplication::applicationFilePath())
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QString::fromLatin1(modeVariable), m_mode);
}

// A test that leaves early, say on a failed check, must not leave its child running.
ChildProcess::~ChildProcess()
{
    if (m_running && m_running->state() != QProcess::NotRunning)
        kill(SIGKILL);
}

void ChildProcess::setEnvironmentVariable(const QString& name, const QString& value)
{
    m_environment.insert(name, value);
}

// The sanitizers let a later option override an earlier one, so these are appended and win over
// the caller's: "a=1" becomes "a=1:handle_segv=0:...". With the handlers off, a crash ends the
// child by its real signal or reaches the program's own handler.
void ChildProcess::leaveCrashSignalsToProgram()
{
    const QString signalOptions =
        QStringLiteral("handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0");
    for (const QString& variable : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")})
        m_environment.insert(variable, appendOptions(m_environment.value(variable), signalOptions));
}

#if defined(__SANITIZE_THREAD__)
namespace {

// Everything a pipe still holds once the child closed it or the time ran out.
void readAvailable(int descriptor, QByteArray& into)
{
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0)
            into.append(buffer, got);
        else if (got < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}

} // namespace

// Qt starts a child with a clone that shares the test's memory until the exec. The thread
// sanitizer takes that clone for a fork, and its note that the fork happened while threads ran
// lands in the test's own memory: the test then dies at the next thread it starts. A plain fork
// keeps the note in the child, whose exec starts a sanitizer of its own that follows it.
bool ChildProcess::run(const QStringList& arguments, int timeoutMs)
{
    // All strings and pointer arrays are ready before the fork, because a child forked from a
    // threaded process must not allocate memory before its exec. The byte arrays must stay
    // unchanged afterwards, since argv and envp point into them.
    std::vector<QByteArray> argumentBytes{QFile::encodeName(m_program)};
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentBytes;
    for (const QString& variable : m_environment.toStringList())
        environmentBytes.push_back(variable.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& variable : environmentBytes)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int output[2];
    int error[2];
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("child \"%1\" did not start: no pipe").arg(m_mode);
        return false;
    }
    // The copies made by dup2 lack the close-on-exec flag, so the child keeps only its standard
    // output and error while the original ends close. The parent closes its write ends too, or it
    // would never see the end of the pipes. A failed exec shows up as exit code 127, not as a
    // failed start.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(error[1], STDERR_FILENO);
        ::execve(argv.front(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(error[1]);
    if (child < 0) {
        ::close(output[0]);
        ::close(error[0]);
        m_error = QStringLiteral("child \"%1\" did not start: fork failed").arg(m_mode);
        return false;
    }
    m_processId = child;
    m_standardOutput.clear();
    m_standardError.clear();

    const QDeadlineTimer deadline(timeoutMs);
    pollfd pipes[2] = {{output[0], POLLIN, 0}, {error[0], POLLIN, 0}};
    QByteArray* into[2] = {&m_standardOutput, &m_standardError};
    int open = 2;
    // Both pipes are read together, since a child blocked on a full error pipe would never finish
    // its output. A closed pipe gets descriptor -1, which poll skips.
    while (open > 0 && !deadline.hasExpired()) {
        if (::poll(pipes, 2, int(std::max<qint64>(1, deadline.remainingTime()))) < 0 && errno != EINTR)
            break;
        for (int which = 0; which < 2; ++which) {
            if (pipes[which].fd < 0 || pipes[which].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(pipes[which].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[which]->append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                ::close(pipes[which].fd);
                pipes[which].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    bool ended = false;
    // Closed pipes do not prove that the child has ended, and an expired deadline may leave it
    // running, so its end is checked every millisecond and forced once time is up.
    while (!ended) {
        const pid_t waited = ::waitpid(child, &status, WNOHANG);
        ended = waited == child;
        if (ended || (waited < 0 && errno != EINTR))
            break;
        if (deadline.hasExpired()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        ::usleep(1000);
    }
    // A pipe can still be open here, for instance when a grandchild holds its write end.
    // Non-blocking reads take what is there and stop instead of waiting for more.
    for (int which = 0; which < 2; ++which) {
        if (pipes[which].fd >= 0) {
            ::fcntl(pipes[which].fd, F_SETFL, O_NONBLOCK);
            readAvailable(pipes[which].fd, *into[which]);
            ::close(pipes[which].fd);
        }
    }
    m_crashed = WIFSIGNALED(status);
    m_exitCode = m_crashed ? WTERMSIG(status) : WEXITSTATUS(status);
    if (!ended)
        m_error = QStringLiteral("child \"%1\" did not end within %2 ms").arg(m_mode).arg(timeoutMs);
    return ended;
}
#else
bool ChildProcess::run(const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(m_program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("child \"%1\" did not start: %2").arg(m_mode, process.errorString());
        return false;
    }
    m_processId = process.processId();
    // QProcess goes on buffering both streams while it waits, so a talkative child does not block
    // on a full pipe.
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    m_standardOutput = process.readAllStandardOutput();
    m_standardError = process.readAllStandardError();
    m_crashed = process.exitStatus() == QProcess::CrashExit;
    m_exitCode = process.exitCode();
    if (!ended)
        m_error = QStringLiteral("child \"%1\" did not end within %2 ms").arg(m_mode).arg(timeoutMs);
    return ended;
}
#endif

bool ChildProcess::start(const QStringList& arguments)
{
    m_running = std::make_unique<QProcess>();
    m_running->setProcessEnvironment(m_environment);
    m_running->start(m_program, arguments);
    if (!m_running->waitForStarted(30000)) {
        m_error = QStringLiteral("child \"%1\" did not start: %2").arg(m_mode, m_running->errorString());
        m_running.reset();
        return false;
    }
    m_processId = m_running->processId();
    m_unreadOutput.clear();
    m_error.clear();
    return true;
}

// Returns the next line without its newline and keeps the rest: from "ready\nhal" it gives "ready"
// and holds "hal" for the next call. A blank line and a timeout both come back empty. Output is
// fetched before the running state is checked, so lines left by an ended child can still be read.
QByteArray ChildProcess::readLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (m_running)
            m_unreadOutput += m_running->readAllStandardOutput();
        const qsizetype end = m_unreadOutput.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = m_unreadOutput.left(end);
            m_unreadOutput.remove(0, end + 1);
            return line;
        }
        if (!m_running || m_running->state() == QProcess::NotRunning || deadline.hasExpired())
            return {};
        m_running->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

bool ChildProcess::kill(int signal, int timeoutMs)
{
    if (!m_running)
        return false;
    // An ended child has been reaped and its process id may belong to another process by now, so
    // the signal is sent only while QProcess still counts it as running.
    if (m_running->state() != QProcess::NotRunning)
        ::kill(pid_t(m_processId), signal);
    collectEnd(m_running->waitForFinished(timeoutMs), timeoutMs);
    return m_error.isEmpty();
}

bool ChildProcess::waitForEnd(int timeoutMs)
{
    if (!m_running)
        return false;
    // The state is checked first because waitForFinished() returns false for a process that has
    // already finished.
    const bool ended = m_running->state() == QProcess::NotRunning || m_running->waitForFinished(timeoutMs);
    if (!ended) {
        ::kill(pid_t(m_processId), SIGKILL);
        m_running->waitForFinished(5000);
    }
    collectEnd(ended, timeoutMs);
    return ended;
}

bool ChildProcess::isRunning() const
{
    return m_running && m_running->state() != QProcess::NotRunning;
}

void ChildProcess::collectEnd(bool ended, int timeoutMs)
{
    // Lines already handed out by readLine() are gone from m_unreadOutput, so the standard output
    // stored here holds only what nobody has read.
    m_unreadOutput += m_running->readAllStandardOutput();
    m_standardOutput += m_unreadOutput;
    m_standardError += m_running->readAllStandardError();
    m_crashed = m_running->exitStatus() == QProcess::CrashExit;
    m_exitCode = m_running->exitCode();
    if (!ended)
        m_error = QStringLiteral("child \"%1\" did not end within %2 ms").arg(m_mode).arg(timeoutMs);
}

// A stored error takes the place of the exit status. Otherwise m_exitCode is read as a signal
// number after a crash, as in "crashed with signal 11". Only the last 4000 bytes of standard error
// are shown.
QString ChildProcess::description() const
{
    QString text = m_error;
    if (text.isEmpty()) {
        const QString ending = m_crashed ? QStringLiteral("crashed with signal") : QStringLiteral("exited with code");
        text = QStringLiteral("child \"%1\" %2 %3").arg(m_mode, ending, QString::number(m_exitCode));
    }
    return text + QStringLiteral("; its standard error:\n") + QString::fromLocal8Bit(m_standardError.right(4000));
}

QString ChildProcess::currentMode()
{
    return qEnvironmentVariable(modeVariable);
}

void ChildProcess::disableCoreDumps()
{
    // The hard limit drops to zero as well, so an unprivileged process cannot raise it again, and
    // its own children inherit it.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

// Must be called before the process starts, as the modifier runs in the child just before the
// exec. Linux ties this signal to the thread that started the child, so that thread has to live as
// long as the child is needed.
void endsWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace velorin::test

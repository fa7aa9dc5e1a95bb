#include "tests/support/childprocess.h"

#include <QCoreApplication>
#include <QProcess>

#include <QDeadlineTimer>

#include <csignal>
#include <sys/resource.h>

namespace velorin::test {

namespace {

QString appendOptions(const QString& existing, const QString& options)
{
    return existing.isEmpty() ? options : existing + QLatin1Char(':') + options;
}

} // namespace

ChildProcess::ChildProcess(QString mode)
    : m_mode(std::move(mode))
    , m_program(QCoreApplication::applicationFilePath())
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QString::fromLatin1(modeVariable), m_mode);
}

ChildProcess::~ChildProcess()
{
    if (m_running && m_running->state() != QProcess::NotRunning)
        kill(SIGKILL);
}

void ChildProcess::setEnvironmentVariable(const QString& name, const QString& value)
{
    m_environment.insert(name, value);
}

void ChildProcess::leaveCrashSignalsToProgram()
{
    const QString signalOptions =
        QStringLiteral("handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0");
    for (const QString& variable : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS")})
        m_environment.insert(variable, appendOptions(m_environment.value(variable), signalOptions));
}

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
    if (m_running->state() != QProcess::NotRunning)
        ::kill(pid_t(m_processId), signal);
    collectEnd(m_running->waitForFinished(timeoutMs), timeoutMs);
    return m_error.isEmpty();
}

bool ChildProcess::waitForEnd(int timeoutMs)
{
    if (!m_running)
        return false;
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
    m_unreadOutput += m_running->readAllStandardOutput();
    m_standardOutput += m_unreadOutput;
    m_standardError += m_running->readAllStandardError();
    m_crashed = m_running->exitStatus() == QProcess::CrashExit;
    m_exitCode = m_running->exitCode();
    if (!ended)
        m_error = QStringLiteral("child \"%1\" did not end within %2 ms").arg(m_mode).arg(timeoutMs);
}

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
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

} // namespace velorin::test

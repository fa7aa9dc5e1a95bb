#include "tests/support/childprocess.h"

#include <QCoreApplication>
#include <QProcess>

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
    , m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QString::fromLatin1(modeVariable), m_mode);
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
    process.start(QCoreApplication::applicationFilePath(), arguments);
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

#include "core/appidentity.h"
#include "tests/app/runlog.h"
#include "tests/app/signedinrider.h"
#include "tests/support/childprocess.h"
#include "tests/support/tempenvironment.h"
#include "tools/demo-service/demoservice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

#include <csignal>

using velorin::demo::DemoService;
using velorin::test::ChildProcess;
using velorin::test::TempEnvironment;

namespace {

// The line the main window writes as it puts up the shell.
const QString launchLine = QStringLiteral("[shell] Launching the QML ApplicationWindow shell as the app window");
const QString shellFailedLine = QStringLiteral("QML shell FAILED TO LOAD");
// The application state's first task after the start-up, queued before the main window opens.
const QString firstTaskLine = QStringLiteral("Checking for updates");
const QString crashLine = QStringLiteral("CRASHED -- unhandled exception");
// Start-up of the sanitized build on a loaded machine takes seconds, never this long.
constexpr int runBoundMs = 180000;

QString logText(const TempEnvironment& environment)
{
    return QString::fromUtf8(velorin::test::readFile(velorin::test::logFolder(environment) + QStringLiteral("/velorinox.log")));
}

} // namespace

// The built program itself, as a rider starts it, in a private home.
class ProgramRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void reachesTheShellAgainstTheDemoService();
    void crashOnPurposeLeavesTheDumpAndTheCrashLine();
};

void ProgramRunTest::initTestCase()
{
    // The settings this test stores for the program are found under the program's names.
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    // Inherited by the children: a crash on purpose leaves only what the program writes.
    ChildProcess::disableCoreDumps();
}

void ProgramRunTest::reachesTheShellAgainstTheDemoService()
{
    TempEnvironment environment;
    QVERIFY(environment.isValid());
    velorin::test::rememberSignedInRider(QString::fromLatin1(DemoService::riderEmail),
                                         QString::fromLatin1(DemoService::riderSubject));

    ChildProcess demo(QStringLiteral("demo service"));
    demo.setProgram(QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM));
    QVERIFY2(demo.start({QStringLiteral("--port"), QStringLiteral("0")}),
             qPrintable(demo.description()));
    QString apiUrl;
    for (QByteArray line = demo.readLine(30000); !line.isEmpty() && apiUrl.isEmpty(); line = demo.readLine(30000)) {
        if (line.startsWith("VELORINOX_API_URL="))
            apiUrl = QString::fromUtf8(line.mid(int(qstrlen("VELORINOX_API_URL="))));
    }
    QVERIFY2(!apiUrl.isEmpty(), qPrintable(demo.description()));

    ChildProcess program(QStringLiteral("velorinox"));
    program.setProgram(QStringLiteral(VELORINOX_PROGRAM));
    program.setEnvironmentVariable(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setEnvironmentVariable(QStringLiteral("VELORINOX_API_URL"), apiUrl);
    QVERIFY2(program.start({QStringLiteral("--windowed")}), qPrintable(program.description()));

    // The program runs until it is stopped: watch its log, within the bound. The state's first
    // start-up task runs from the loop once the main window's constructor, shell load included,
    // has returned; a shell that failed to load would still hold it in its error box.
    const QDeadlineTimer deadline(runBoundMs);
    const auto shellStands = [](const QString& text) {
        const qsizetype launched = text.indexOf(launchLine);
        return launched >= 0 && text.indexOf(firstTaskLine, launched) >= 0;
    };
    QString log = logText(environment);
    while (program.isRunning() && !shellStands(log) && !deadline.hasExpired()) {
        // Serves the child's output pipes meanwhile, so its writes never block.
        QTest::qWait(100);
        log = logText(environment);
    }
    const bool stayed = program.isRunning();
    program.kill(SIGKILL);
    QVERIFY(demo.kill(SIGTERM));
    log = logText(environment);
    QVERIFY2(shellStands(log), qPrintable(QStringLiteral("the shell did not stand within %1 s; the log:\n%2\n%3")
                                             .arg(runBoundMs / 1000)
                                             .arg(log.right(6000), program.description())));
    QVERIFY2(!log.contains(crashLine) && !log.contains(shellFailedLine), qPrintable(log.right(6000)));
    QVERIFY2(stayed, qPrintable(program.description()));
    // It came by the whole start-up: the account check and the catalogue against the demo.
    QVERIFY(log.contains(QStringLiteral("Starting Velorinox")));
    const QString served = QString::fromUtf8(demo.standardOutput());
    QVERIFY2(served.contains(QStringLiteral("POST /api/user")) && served.contains(QStringLiteral("POST /api/ride/search")),
             qPrintable(served));
}

void ProgramRunTest::crashOnPurposeLeavesTheDumpAndTheCrashLine()
{
    TempEnvironment environment;
    QVERIFY(environment.isValid());
    ChildProcess program(QStringLiteral("velorinox"));
    program.setProgram(QStringLiteral(VELORINOX_PROGRAM));
    program.setEnvironmentVariable(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.leaveCrashSignalsToProgram();
    QVERIFY2(program.run({QStringLiteral("--test-crash")}, runBoundMs), qPrintable(program.description()));
    QVERIFY2(program.crashed() && program.exitCode() == SIGSEGV, qPrintable(program.description()));

    const QStringList lines = velorin::test::logLines(environment);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().contains(crashLine), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.filter(QStringLiteral("--test-crash: dereferencing a null pointer on purpose NOW")).size() == 1);
    const QStringList dumps = QDir(velorin::test::logFolder(environment))
                                  .entryList({QStringLiteral("velorinox_crash_*.dmp")}, QDir::Files);
    QCOMPARE(dumps.size(), 1);
    QVERIFY2(lines.last().contains(dumps.first()), qPrintable(lines.last()));
    QVERIFY(velorin::test::readFile(velorin::test::logFolder(environment) + QLatin1Char('/') + dumps.first())
                .startsWith("Velorinox crash dump"));
}

QTEST_GUILESS_MAIN(ProgramRunTest)
#include "tst_programrun.moc"

/*
 * Checks how the command line is read and what follows from it. Cases where parsing returns call
 * the parser directly with a list of arguments; cases where the process ends (an unknown option,
 * --version, --test-crash) start this same executable again through ChildProcess. main looks for a
 * child mode first and hands such a run to runChild, which parses its real arguments and prints a
 * line the parent can look for. The windowed result is also followed into a small QML document,
 * where it arrives as a context property.
 */
#include "app/commandline.h"
#include "app/crashhandler.h"
#include "app/logfile.h"

#include "core/appidentity.h"
#include "core/buildversion.h"
#include "tests/app/runlog.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>

using velorin::test::ChildProcess;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

namespace {

const QString gui = QStringLiteral("velorinox.gui");

// The child parses its own command line as the program does, with the program's names
// and its log set up, and prints what it read.
int runChild(int argc, char** argv)
{
    // The --test-crash run dies of a real signal, which could otherwise leave a core file behind
    // on every test run.
    ChildProcess::disableCoreDumps();
    QCoreApplication app(argc, argv);
    // The expected output of --version is made of this name and version, so both are set before
    // the command line is parsed.
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    QCoreApplication::setApplicationVersion(BuildVersion::current().toString());
    // Must come before parsing: --test-crash dies inside the parse call, and its lines are
    // expected in the log file by then.
    maingui::setUpLogging();
    const maingui::CommandLineResult result = maingui::parseCommandLine(app);
    // Reached only if parsing returns. The tests of runs that must end earlier check that
    // "windowed=" is missing from standard output.
    std::printf("windowed=%d staging=%d\n", int(result.windowed), int(result.staging));
    maingui::closeLog();
    return 0;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void windowedStartReachesTheShellDocument_data();
    void windowedStartReachesTheShellDocument();
    void unknownOptionEndsWithTheParsersError();
    void versionOptionPrintsTheVersion();
    void testCrashLeavesDumpAndCrashLine();

private:
    // One environment for the whole test object, not one per case. The crash case expects exactly
    // one dump in its log folder, so a second case leaving a dump there would break it.
    TempEnvironment m_environment;
};

void CommandLineTest::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<bool>("staging");

    QTest::newRow("none") << QStringList{} << false << false;
    QTest::newRow("-w") << QStringList{"-w"} << true << false;
    QTest::newRow("--windowed") << QStringList{"--windowed"} << true << false;
    QTest::newRow("--staging") << QStringList{"--staging"} << false << true;
    QTest::newRow("both") << QStringList{"--staging", "-w"} << true << true;
    // A word without a dash sets neither flag, and the parser still returns instead of ending with
    // an error.
    QTest::newRow("positional words are ignored") << QStringList{"ride.gpx"} << false << false;
}

void CommandLineTest::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windowed);
    QFETCH(bool, staging);

    LogCapture log;
    // The list starts with the program name, as argv does, so the words under test begin at index
    // 1.
    const maingui::CommandLineResult result =
        maingui::parseCommandLine(QStringList{QStringLiteral("velorinox")} + arguments);
    QCOMPARE(result.windowed, windowed);
    QCOMPARE(result.staging, staging);
    // The notice is logged once with --staging and not at all without it: the row "both" counts 1,
    // the row "-w" counts 0.
    QCOMPARE(log.count(QtDebugMsg, gui, QStringLiteral("Using staging API")), staging ? 1 : 0);
}

void CommandLineTest::windowedStartReachesTheShellDocument_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("-w") << "-w" << false;
    QTest::newRow("--windowed") << "--windowed" << false;
    QTest::newRow("without") << "" << true;
}

void CommandLineTest::windowedStartReachesTheShellDocument()
{
    QFETCH(QString, option);
    QFETCH(bool, maximized);

    QStringList arguments{QStringLiteral("velorinox")};
    // An empty string in the list would be an argument of its own, so the row "without" passes the
    // program name alone.
    if (!option.isEmpty())
        arguments << option;
    const maingui::CommandLineResult result = maingui::parseCommandLine(arguments);

    QQmlEngine engine;
    // The property has to be in the context before create() evaluates the binding. The document
    // reads it by the bare name shellStartWindowed, so a change of that name makes this test fail.
    // With -w it is true and maximized becomes false.
    maingui::publishShellStartWindowed(*engine.rootContext(), result.windowed);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { property bool maximized: !shellStartWindowed }", QUrl());
    const std::unique_ptr<QObject> shell(component.create());
    QVERIFY2(shell, qPrintable(component.errorString()));
    QCOMPARE(shell->property("maximized").toBool(), maximized);
}

void CommandLineTest::unknownOptionEndsWithTheParsersError()
{
    ChildProcess child(QStringLiteral("parse"));
    // --staging is valid, so the error can only come from --turbo. run() is expected to succeed
    // even though the child ends with exit code 1; the outcome is checked separately below.
    QVERIFY2(child.run({QStringLiteral("--staging"), QStringLiteral("--turbo")}), qPrintable(child.description()));
    QVERIFY(!child.crashed());
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(child.standardError().contains("Unknown option 'turbo'."), child.standardError().constData());
    QVERIFY(!child.standardOutput().contains("windowed="));
}

void CommandLineTest::versionOptionPrintsTheVersion()
{
    ChildProcess child(QStringLiteral("parse"));
    QVERIFY2(child.run({QStringLiteral("--version")}), qPrintable(child.description()));
    QCOMPARE(child.exitCode(), 0);
    // The whole output is compared, so nothing else may be printed there; trimmed() only drops the
    // line end.
    QCOMPARE(child.standardOutput().trimmed(),
             QByteArray("Velorinox ") + BuildVersion::current().toString().toUtf8());
}

void CommandLineTest::testCrashLeavesDumpAndCrashLine()
{
    ChildProcess child(QStringLiteral("parse"));
    child.leaveCrashSignalsToProgram();
    QVERIFY2(child.run({QStringLiteral("--test-crash")}), qPrintable(child.description()));
    QVERIFY2(child.crashed(), qPrintable(child.description()));
    // For a crashed child exitCode() holds the number of the signal, not an exit status.
    QCOMPARE(child.exitCode(), SIGSEGV);
    QVERIFY(!child.standardOutput().contains("windowed="));

    const QString folder = velorin::test::logFolder(m_environment);
    const QStringList dumps = maingui::listCrashDumps(folder);
    QCOMPARE(dumps.size(), 1);
    const QStringList lines = velorin::test::logLines(m_environment);
    QVERIFY(lines.size() >= 2);
    // indexOf() matches the expression against the whole line, so the leading .* has to cover what
    // the log writes before the level.
    const qsizetype critical = lines.indexOf(QRegularExpression(
        QStringLiteral(".*critical \\[velorinox\\.gui\\] .*--test-crash: dereferencing a null pointer on purpose NOW$")));
    QVERIFY2(critical >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.last().contains(QStringLiteral("CRASHED -- unhandled exception. Version %1. Minidump: %2")
                                       .arg(BuildVersion::current().toString(), QFileInfo(dumps.first()).fileName())),
             qPrintable(lines.last()));
    // The announcement has to stand above the crash line, which the check before this one found at
    // the end.
    QVERIFY(critical < lines.size() - 1);
}

int main(int argc, char** argv)
{
    // Has to be decided before QGuiApplication is made: runChild creates its own application
    // object, and a process can hold only one at a time.
    if (const QString mode = ChildProcess::currentMode(); !mode.isEmpty())
        return runChild(argc, argv);
    QGuiApplication app(argc, argv);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"

/*
 * Lets child processes die in chosen ways and checks the dump and the log lines they leave. A test
 * puts the kind of crash into an environment variable and starts this executable again; main hands
 * a child in mode "crash" to runCrashingChild, which fixes the clock, sets up logging and calls
 * one of the crashBy functions. The parent then reads the files from the log folder of its
 * TempEnvironment. Since the child's start time is fixed, the parent can work out the dump's name
 * by itself. The path limit for arming the handler and the number formatting are tested without a
 * child.
 */
#include "app/crashhandler.h"
#include "app/logfile.h"

#include "core/buildversion.h"
#include "core/clock.h"
#include "core/errorreporting.h"
#include "core/loguploader.h"
#include "tests/app/runlog.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTest>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using velorin::test::ChildProcess;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::logFolder;
using velorin::test::logLines;
using velorin::test::readFile;
namespace maingui = velorin::maingui;
namespace utime = velorin::util::time;

// The category name is part of the last log line that the crash test expects, so the two have to
// change together.
Q_LOGGING_CATEGORY(lcCrashTest, "velorinox.test")

// The child's ways to die. They stand outside any namespace with external linkage and
// are never inlined, so the dump's backtrace can name them; the sanitizers are kept out
// of them, or their own reports would end the child before the fault happens. Each has
// code after its fatal call, so its frame's return address stays inside it.

Q_NEVER_INLINE __attribute__((no_sanitize("address", "undefined"))) void crashByNullWrite(bool really)
{
    // Both the pointer and the value behind it are volatile, so the compiler cannot conclude that
    // target is null and has to emit the store.
    volatile int* volatile target = nullptr;
    if (really)
        *target = 1;
    qCInfo(lcCrashTest) << "null write survived";
}

Q_NEVER_INLINE void crashByAbort(bool really)
{
    // abort() never returns. Without the condition the compiler could drop the line below, and
    // with it the code that keeps the return address inside this function.
    if (really)
        std::abort();
    qCInfo(lcCrashTest) << "abort returned";
}

Q_NEVER_INLINE void crashByFatalMessage(bool really)
{
    // Passes its text to the message handler before it aborts, so the signal is SIGABRT as in
    // crashByAbort, but the log gains a line.
    if (really)
        qFatal("child gives up on purpose (%s)", "fatal message");
    qCInfo(lcCrashTest) << "fatal message returned";
}

// A hardware division fault: the sanitizer's own division check would turn it into an
// abort before the processor ever divides.
Q_NEVER_INLINE __attribute__((no_sanitize("undefined"))) int crashByDivisionByZero(bool really)
{
    // volatile keeps the compiler from working the division out in advance or removing it. With
    // really set the processor divides 7 by 0, which raises SIGFPE on x86; otherwise the quotient
    // is 7.
    volatile int dividend = 7;
    volatile int divisor = really ? 0 : 1;
    const int quotient = dividend / divisor;
    qCInfo(lcCrashTest) << "division survived";
    return quotient;
}

Q_NEVER_INLINE void crashByTrap(bool really)
{
    // On x86 this becomes an illegal instruction, hence the SIGILL in the test table.
    if (really)
        __builtin_trap();
    qCInfo(lcCrashTest) << "trap survived";
}

// A write to a shared mapping beyond the end of its file.
Q_NEVER_INLINE __attribute__((no_sanitize("address", "undefined"))) void crashByBusError(bool really)
{
    const QByteArray path = QFile::encodeName(QDir::homePath() + QStringLiteral("/shrunk.bin"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    // A step that fails here returns without a crash. The child then ends with 3, and the parent's
    // check for a crash fails.
    if (fd < 0 || ::ftruncate(fd, 4096) != 0)
        return;
    auto* mapped = static_cast<volatile char*>(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    // The file has 4096 bytes while it is mapped and is cut to 0 afterwards. The mapping stays
    // valid as an address range but has no file content behind it, so touching it raises SIGBUS
    // and not SIGSEGV.
    if (mapped == MAP_FAILED || ::ftruncate(fd, 0) != 0)
        return;
    if (really)
        mapped[0] = 1;
    qCInfo(lcCrashTest) << "bus error survived";
}

namespace {

// Set by the parent in crashChild and read by the child in runCrashingChild.
constexpr char crashKindVariable[] = "VELORINOX_TEST_CRASH_KIND";

utime::TimestampType childStart()
{
    return utime::fromDateTime(QDateTime(QDate(2026, 5, 17), QTime(21, 4, 9), Qt::UTC));
}

QString expectedDumpName()
{
    // The name is made from local time, so it depends on the time zone: at two hours ahead of UTC,
    // 21:04:09 becomes 23:04:09. Parent and child have to run in the same zone for the names to
    // agree.
    return maingui::crashDumpFileName(utime::toDateTime(childStart()).toLocalTime());
}

QString expectedCrashLine()
{
    return QStringLiteral("CRASHED -- unhandled exception. Version %1. Minidump: %2")
        .arg(BuildVersion::current().toString(), expectedDumpName());
}

// The child: arms the handler at a known start time, then dies the chosen way.
int runCrashingChild(int argc, char** argv)
{
    ChildProcess::disableCoreDumps();
    QCoreApplication app(argc, argv);
    ManualClock clock(childStart());
    // Has to be in place before setUpLogging, because the dump name the parent expects is derived
    // from this start time.
    const utime::ClockOverride useClock(clock);
    maingui::setUpLogging();
    qCInfo(lcCrashTest) << "child about to crash";

    const QByteArray kind = qgetenv(crashKindVariable);
    // True for each kind handled below, since none of them is empty. As it comes from the
    // environment, the compiler cannot foresee it and has to keep the code after the fatal calls.
    const bool really = !kind.isEmpty();
    if (kind == "null-write")
        crashByNullWrite(really);
    else if (kind == "abort")
        crashByAbort(really);
    else if (kind == "fatal")
        crashByFatalMessage(really);
    else if (kind == "division")
        return crashByDivisionByZero(really);
    else if (kind == "trap")
        crashByTrap(really);
    else if (kind == "bus")
        crashByBusError(really);
    // Reached when the kind is unknown or a void crash function came back. It is an ordinary exit,
    // so crashed() tells it from a death by signal.
    return 3;
}

} // namespace

class CrashHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void crashLeavesDumpAndCrashLine_data();
    void crashLeavesDumpAndCrashLine();
    void uncreatableDumpAddsTheNotWrittenLine();
    void logUploadCarriesTheDump();
    void tooLongFolderLeavesTheHandlerUnarmed_data();
    void tooLongFolderLeavesTheHandlerUnarmed();
    void decimalLine_data();
    void decimalLine();

private:
    bool crashChild(const QString& kind, ChildProcess& child);
};

// Runs after each data row as well as after each plain case, so logging and error state left in
// this process by one does not reach the next.
void CrashHandlerTest::cleanup()
{
    maingui::detail::resetLogging();
    velorin::util::detail::resetErrorPipeline();
}

// Tells whether the run itself worked, not whether the child crashed; callers ask the child for
// that afterwards. The variable and the signal setting have to be made before run(), as they
// affect how the child starts.
bool CrashHandlerTest::crashChild(const QString& kind, ChildProcess& child)
{
    child.setEnvironmentVariable(QString::fromLatin1(crashKindVariable), kind);
    child.leaveCrashSignalsToProgram();
    return child.run();
}

void CrashHandlerTest::crashLeavesDumpAndCrashLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<QString>("function");
    // The last column is searched for in the backtrace, so it has to match the name of the crashBy
    // function. "abort" and "fatal message" share SIGABRT and are told apart by function and last
    // log line.
    QTest::newRow("null write") << "null-write" << SIGSEGV << "SIGSEGV" << "crashByNullWrite";
    QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT" << "crashByAbort";
    QTest::newRow("fatal message") << "fatal" << SIGABRT << "SIGABRT" << "crashByFatalMessage";
    QTest::newRow("integer division by zero") << "division" << SIGFPE << "SIGFPE" << "crashByDivisionByZero";
    QTest::newRow("trap") << "trap" << SIGILL << "SIGILL" << "crashByTrap";
    QTest::newRow("bus error") << "bus" << SIGBUS << "SIGBUS" << "crashByBusError";
}

void CrashHandlerTest::crashLeavesDumpAndCrashLine()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(QString, signalName);
    QFETCH(QString, function);
    // Made before the child is started, so that the child writes its log and dump where the parent
    // looks for them.
    const TempEnvironment environment;
    ChildProcess child(QStringLiteral("crash"));
    QVERIFY2(crashChild(kind, child), qPrintable(child.description()));
    QVERIFY2(child.crashed() && child.exitCode() == signal, qPrintable(child.description()));

    const QByteArray dump = readFile(logFolder(environment) + QLatin1Char('/') + expectedDumpName());
    QVERIFY2(!dump.isEmpty(), qPrintable(child.description()));
    const QByteArray pid = QByteArray::number(child.processId());
    QVERIFY(dump.startsWith("Velorinox crash dump\n"));
    QVERIFY(dump.contains("\nVersion: " + BuildVersion::current().toString().toLatin1() + '\n'));
    // Seconds since 1970 do not depend on the time zone and can be matched exactly: 21:04:09 UTC
    // on 17 May 2026 is 1779051849. For the crash time and the fault address only the labels are
    // checked.
    QVERIFY(dump.contains("\nStarted: ") && dump.contains(QByteArray::number(utime::toDateTime(childStart()).toSecsSinceEpoch()) + " s since 1970\n"));
    QVERIFY(dump.contains("\nCrashed: "));
    QVERIFY(dump.contains("\nSignal: " + QByteArray::number(signal) + ' ' + signalName.toLatin1() + '\n'));
    QVERIFY(dump.contains("\nFault address: "));
    // The child crashes on its main thread, whose id is the process id.
    QVERIFY(dump.contains("\nProcess: " + pid + "\nThread: " + pid + '\n'));
    const qsizetype backtrace = dump.indexOf("\nBacktrace:\n");
    const qsizetype memoryMap = dump.indexOf("\nMemory map:\n");
    // indexOf() gives -1 for a missing heading. The two conditions rule that out for both and fix
    // their order, which the mid() calls below rely on.
    QVERIFY(backtrace > 0 && memoryMap > backtrace);
    // Only the text between the two headings is searched, so the function's name elsewhere in the
    // dump would not count.
    QVERIFY2(dump.mid(backtrace, memoryMap - backtrace).contains(function.toLatin1()),
             dump.mid(backtrace, memoryMap - backtrace).constData());
    // Linux gives this name to the main thread's stack, which is listed near the end of the map,
    // so a map cut off early would fail here.
    QVERIFY(dump.mid(memoryMap).contains("[stack]"));

    const QStringList lines = logLines(environment);
    // The check below reads the second line from the end. Nothing may be logged between the
    // child's last message and the crash line.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.last(), expectedCrashLine());
    // A fatal message is in the file before the process ends. (The framework hands a
    // line logged from inside the handler, the crash report's own, to standard error.)
    const QString lastLogged = kind == QLatin1String("fatal")
        ? QStringLiteral(">>> fatal [default] [t:%1] child gives up on purpose (fatal message)").arg(pid)
        : QStringLiteral("info [velorinox.test] [t:%1] child about to crash").arg(pid);
    QVERIFY2(lines.at(lines.size() - 2).endsWith(lastLogged), qPrintable(lines.at(lines.size() - 2)));
    if (kind == QLatin1String("fatal"))
        QVERIFY(child.standardError().contains("reportError[Crash/1] \"child gives up on purpose (fatal message)\""));
}

void CrashHandlerTest::uncreatableDumpAddsTheNotWrittenLine()
{
    const TempEnvironment environment;
    // A folder where the dump should go: creating the file fails with EISDIR.
    QVERIFY(QDir().mkpath(logFolder(environment) + QLatin1Char('/') + expectedDumpName()));
    ChildProcess child(QStringLiteral("crash"));
    QVERIFY2(crashChild(QStringLiteral("null-write"), child), qPrintable(child.description()));
    QVERIFY2(child.crashed() && child.exitCode() == SIGSEGV, qPrintable(child.description()));

    const QStringList lines = logLines(environment);
    QVERIFY(lines.size() >= 2);
    // The crash line still names the dump, but now stands second from the end, since the report of
    // the failure follows it.
    QCOMPARE(lines.at(lines.size() - 2), expectedCrashLine());
    // The number is the errno of the failed creation; EISDIR is 21 on Linux, so the line ends in
    // "GetLastError=21".
    QCOMPARE(lines.last(), QStringLiteral("CRASHED -- MINIDUMP NOT WRITTEN, the .dmp was deleted. "
                                          "MiniDumpWriteDump GetLastError=%1")
                               .arg(EISDIR));
}

void CrashHandlerTest::logUploadCarriesTheDump()
{
    const TempEnvironment environment;
    ChildProcess child(QStringLiteral("crash"));
    QVERIFY2(crashChild(QStringLiteral("null-write"), child), qPrintable(child.description()));
    QVERIFY2(child.crashed(), qPrintable(child.description()));

    // Declared before the uploader because the provider below keeps a reference to it.
    QStringList offered;
    velorin::util::LogUploader uploader;
    // Notes the file names it is offered and answers with an error, so the upload ends before any
    // file is sent. The list is read right after uploadLogs returns, so the provider has to be
    // called within that call.
    uploader.uploadLinkProvider = [&offered](const QString&, const QJsonArray& files,
                                             const velorin::util::LogUploader::UploadLinksReply& reply) {
        for (const QJsonValue& file : files)
            offered.append(file.toObject().value(QStringLiteral("name")).toString());
        reply({}, QStringLiteral("the test stops before any upload"));
    };
    uploader.uploadLogs(7, QStringLiteral("rider"), QStringLiteral("crashed on purpose"));
    QVERIFY2(offered.contains(expectedDumpName()), qPrintable(offered.join(QLatin1Char(' '))));
    QVERIFY(offered.contains(QStringLiteral("velorinox.log")));
}

void CrashHandlerTest::tooLongFolderLeavesTheHandlerUnarmed_data()
{
    QTest::addColumn<int>("dumpPathLength");
    QTest::addColumn<bool>("armed");
    // The limit lies between the first two rows, one code unit apart; the third shows that a path
    // well beyond it is refused too.
    QTest::newRow("259 code units fit") << 259 << true;
    QTest::newRow("260 code units do not") << 260 << false;
    QTest::newRow("far too long") << 600 << false;
}

void CrashHandlerTest::tooLongFolderLeavesTheHandlerUnarmed()
{
    QFETCH(int, dumpPathLength);
    QFETCH(bool, armed);
    const QString dumpName = maingui::crashDumpFileName(QDateTime::currentDateTime());
    // The prefix has 20 characters and the slash before the file name takes one more, so for 259
    // the padding is 238 minus the length of the dump name. The padding character is one UTF-16
    // code unit but two bytes in UTF-8, so a count of bytes would refuse the 259 row.
    const QString prefix = QStringLiteral("/tmp/velorinox-long/");
    // Non-ASCII on purpose: the rule counts UTF-16 code units, not bytes.
    const QString folder = prefix + QString(dumpPathLength - prefix.size() - dumpName.size() - 1, QChar(0x00e9));
    // Confirms the padding sum first; if it were off, the rows would test other lengths than they
    // state.
    QCOMPARE(QDir(folder).filePath(dumpName).size(), dumpPathLength);

    LogCapture capture;
    maingui::installCrashHandler(folder);
    // Comes before the checks because a failed QCOMPARE returns at once and would leave the
    // handler armed for a made-up folder. It also runs for rows where nothing was armed.
    maingui::detail::disarmCrashHandler();
    QCOMPARE(capture.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                              QStringLiteral("Crash handler NOT installed: dump path too long (")),
             !armed);
    QCOMPARE(capture.contains(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("Crash handler armed; a crash writes ")),
             armed);
}

void CrashHandlerTest::decimalLine_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<QByteArray>("line");
    // Zero still needs one digit; a loop that stops as soon as the number is zero would write
    // none.
    QTest::newRow("zero") << 0u << QByteArray("0\n");
    QTest::newRow("errno") << 28u << QByteArray("28\n");
    // The largest 32-bit value takes ten digits and a line end, 11 characters, which fit the
    // buffer of 16.
    QTest::newRow("largest") << 4294967295u << QByteArray("4294967295\n");
}

void CrashHandlerTest::decimalLine()
{
    QFETCH(uint, number);
    QFETCH(QByteArray, line);
    char buffer[16];
    const std::size_t size = maingui::appendDecimalLine(number, buffer);
    // Only the returned number of characters is compared, line end included, so the buffer needs
    // no terminating null.
    QCOMPARE(QByteArray(buffer, qsizetype(size)), line);
}

int main(int argc, char** argv)
{
    // Decided before the application object is made, because runCrashingChild creates its own.
    if (ChildProcess::currentMode() == QLatin1String("crash"))
        return runCrashingChild(argc, argv);
    QCoreApplication app(argc, argv);
    CrashHandlerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashhandler.moc"

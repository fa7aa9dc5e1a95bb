/*
 * Tests the log from its line layout to its files on disk. Before each test init() sets up a
 * temporary environment and a manual clock; most tests then call setUpLogging(), log through an
 * ordinary category and read the file back, with testLines() reducing it to the lines they wrote
 * themselves. What goes to standard error is checked on a child process, which is this same
 * program started in another mode. cleanup() takes the logging down before the clock and the
 * folders, so that no state passes from one test to the next.
 */
#include "app/logfile.h"

#include "core/clock.h"
#include "core/errorreporting.h"
#include "tests/app/runlog.h"
#include "tests/support/childprocess.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

#include <unistd.h>

using velorin::test::ChildProcess;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::test::linesOf;
using velorin::test::logFolder;
using velorin::test::readFile;
namespace maingui = velorin::maingui;
namespace utime = velorin::util::time;

// testLines() has this name in its pattern, so the two must change together.
Q_LOGGING_CATEGORY(lcLogTest, "velorinox.test")

namespace {

// Two warnings that the log counts instead of writing each time. The labels below are the words
// its summary lines use for them, and firstSuffix is what the first occurrence gets added.
const QString imageMiss = QStringLiteral("qrc:/Catalogue.qml:41: Failed to get image from provider: image://thumbs/17");
const QString touchWarning = QStringLiteral("point is not in activePoints: QEventPoint(id=3)");
const QString imageLabel = QStringLiteral("image provider cache misses (the picture loads in the background)");
const QString touchLabel = QStringLiteral("Qt touch \"point is not in activePoints\" warnings");
const QString firstSuffix = QStringLiteral("  [first of the session; from now on only every 100th is logged]");

utime::TimestampType utc(const QString& isoText)
{
    // The Z at the end of the texts makes the parsed time UTC, so the expected stamps do not
    // depend on the machine's time zone.
    return utime::fromDateTime(QDateTime::fromString(isoText, Qt::ISODateWithMs));
}

// The lines of this test's own category, without the stamp and the thread.
QStringList testLines(const QStringList& lines)
{
    // Captures the type, with its ">>> " mark if it has one, and the message.
    // "[2026-03-04T05:06:07.089Z] >>> warning [velorinox.test] [t:12] wet" comes back as ">>>
    // warning wet"; lines of other categories and lines without a stamp do not match and are left
    // out.
    static const QRegularExpression layout(
        QStringLiteral(R"(^\[[^\]]+\] ((?:>>> )?\w+) \[velorinox\.test\] \[t:\d+\] (.*)$)"));
    QStringList found;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = layout.match(line);
        if (match.hasMatch())
            found.append(match.captured(1) + QLatin1Char(' ') + match.captured(2));
    }
    return found;
}

// The child: logs a few lines, closes the log and logs once more.
int runLoggingChild()
{
    maingui::setUpLogging();
    qCInfo(lcLogTest) << "child line before the close";
    maingui::closeLog();
    // The parent expects this line on standard error but not in the file.
    qCInfo(lcLogTest) << "child line after the close";
    return 0;
}

} // namespace

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesStampTypeCategoryAndThread_data();
    void writesStampTypeCategoryAndThread();
    void layoutMatchesTheFrameworkPattern_data();
    void layoutMatchesTheFrameworkPattern();
    void ffmpegWarningOnlyOnce();
    void countedWarningsEveryHundredth_data();
    void countedWarningsEveryHundredth();
    void imageAndTouchWarningsCountApart();
    void debugLinesAreNeverThrottled();
    void fourThreadsNeverInterleaveALine();
    void closingLogIsTheLastLine();
    void laterLinesReachStandardErrorOnly_data();
    void laterLinesReachStandardErrorOnly();
    void startHousekeeping_data();
    void startHousekeeping();
    void unwritableFolderWarnsOnTheDefaultOutput();
    void addressesInQtsOwnLinesLoseTheirQueries_data();
    void addressesInQtsOwnLinesLoseTheirQueries();

private:
    QStringList logLines() const { return velorin::test::logLines(*m_environment); }

    // Declared in the order they are built. The override is made from *m_clock, so it has to go
    // before the clock, both in cleanup() and when the members are destroyed in reverse order.
    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<utime::ClockOverride> m_clockOverride;
};

void LogFileTest::init()
{
    // Qt Test calls init() and cleanup() around each data row as well, so rows share neither files
    // nor warning counts.
    m_environment = std::make_unique<TempEnvironment>();
    // layoutMatchesTheFrameworkPattern() has this time written out in its expected line.
    m_clock = std::make_unique<ManualClock>(utc(QStringLiteral("2026-03-04T05:06:07.089Z")));
    m_clockOverride = std::make_unique<utime::ClockOverride>(*m_clock);
}

void LogFileTest::cleanup()
{
    // The reverse of init(): the log is reset while the clock that stamps its lines and the folder
    // that holds its file still exist.
    maingui::detail::resetLogging();
    velorin::util::detail::resetErrorPipeline();
    m_clockOverride.reset();
    m_clock.reset();
    m_environment.reset();
}

void LogFileTest::writesStampTypeCategoryAndThread_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("type");
    // %1 is the place of the thread number, which is known only when the test runs.
    QTest::addColumn<QString>("expected");
    QTest::newRow("debug") << "2026-03-04T05:06:07.089Z" << int(QtDebugMsg)
                           << "[2026-03-04T05:06:07.089Z] debug [velorinox.test] [t:%1] plain text";
    QTest::newRow("info") << "2026-03-04T05:06:07.089Z" << int(QtInfoMsg)
                          << "[2026-03-04T05:06:07.089Z] info [velorinox.test] [t:%1] plain text";
    // Unmatched means that the text is none of those the log throttles, so it must be written as
    // it is.
    QTest::newRow("unmatched warning unchanged") << "2026-03-04T05:06:07.089Z" << int(QtWarningMsg)
                                                 << "[2026-03-04T05:06:07.089Z] >>> warning [velorinox.test] [t:%1] plain text";
    QTest::newRow("critical") << "2026-03-04T05:06:07.089Z" << int(QtCriticalMsg)
                              << "[2026-03-04T05:06:07.089Z] >>> critical [velorinox.test] [t:%1] plain text";
    QTest::newRow("leap day, last millisecond")
        << "2024-02-29T23:59:59.999Z" << int(QtInfoMsg)
        << "[2024-02-29T23:59:59.999Z] info [velorinox.test] [t:%1] plain text";
    // This time is -1999 ms from the epoch. Division that rounds towards zero would split it into
    // -1 s and -999 ms; the stamp needs the second below, -2 s, and 1 ms on top, which gives
    // 58.001.
    QTest::newRow("before 1970") << "1969-12-31T23:59:58.001Z" << int(QtInfoMsg)
                                 << "[1969-12-31T23:59:58.001Z] info [velorinox.test] [t:%1] plain text";
    QTest::newRow("new year") << "2100-01-01T00:00:00.000Z" << int(QtInfoMsg)
                              << "[2100-01-01T00:00:00.000Z] info [velorinox.test] [t:%1] plain text";
}

void LogFileTest::writesStampTypeCategoryAndThread()
{
    QFETCH(QString, now);
    QFETCH(int, type);
    QFETCH(QString, expected);
    maingui::setUpLogging();
    // The clock moves after the set-up, so a stamp kept from the start of the log would show up as
    // the wrong time.
    m_clock->setNow(utc(now));
    switch (QtMsgType(type)) {
    case QtDebugMsg: qCDebug(lcLogTest) << "plain text"; break;
    case QtInfoMsg: qCInfo(lcLogTest) << "plain text"; break;
    case QtWarningMsg: qCWarning(lcLogTest) << "plain text"; break;
    case QtCriticalMsg: qCCritical(lcLogTest) << "plain text"; break;
    // Logging a fatal message would end the test process, so this test has no row for it; the
    // layout of a fatal line is checked below without logging it.
    case QtFatalMsg: break;
    }
    // The message is logged on the test's own thread, so gettid() here gives the number in the
    // line. last() passes over whatever setUpLogging() wrote before it.
    QCOMPARE(logLines().last(), expected.arg(::gettid()));
}

void LogFileTest::layoutMatchesTheFrameworkPattern_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("velorinox.ride");
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("default");
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("qt.qml.binding");
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("velorinox.db");
    // Harmless here, because the test only formats the line and never hands it to the message
    // handler.
    QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("default");
    // A default QByteArray is null, and the test turns that into a null category pointer; an empty
    // but non-null array would be passed on as an empty name.
    QTest::newRow("no category") << int(QtWarningMsg) << QByteArray();
}

void LogFileTest::layoutMatchesTheFrameworkPattern()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    // Qt's own formatter, given the program's pattern, serves as the reference: after the stamp,
    // formatLogLine() must produce the same bytes.
    qSetMessagePattern(QString::fromLatin1(maingui::logMessagePattern));
    const QMessageLogContext context("file.cpp", 12, "void f()", category.isNull() ? nullptr : category.constData());
    // Letters of more than one byte check the conversion to UTF-8, and the lone percent sign would
    // show if the text were taken for a format.
    const QString text = QStringLiteral("Grüße aus \"Zürich\" – 100%");
    const QByteArray line = maingui::formatLogLine(QtMsgType(type), context, text);
    QCOMPARE(line, "[2026-03-04T05:06:07.089Z] " + qFormatLogMessage(QtMsgType(type), context, text).toUtf8());
}

void LogFileTest::ffmpegWarningOnlyOnce()
{
    maingui::setUpLogging();
    // noquote() below keeps QDebug from putting quotes round the QString and escaping what is in
    // it, so the handler sees the bare text.
    const QString ffmpeg = QStringLiteral("QFFmpeg::Demuxer received AVPacket with pts == AV_NOPTS_VALUE, stream 0");
    for (int i = 0; i < 3; ++i)
        qCWarning(lcLogTest).noquote() << ffmpeg;
    QCOMPARE(testLines(logLines()),
             QStringList{">>> warning " + ffmpeg + " (repeats for every packet of this video -- no longer logged)"});
}

void LogFileTest::countedWarningsEveryHundredth_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("label");
    QTest::newRow("image provider miss") << imageMiss << imageLabel;
    QTest::newRow("touch point") << touchWarning << touchLabel;
}

void LogFileTest::countedWarningsEveryHundredth()
{
    QFETCH(QString, warning);
    QFETCH(QString, label);
    maingui::setUpLogging();
    // 250 warnings leave three lines: the first in full, a summary at the 100th and one at the
    // 200th. The last 50 leave nothing.
    for (int i = 0; i < 250; ++i)
        qCWarning(lcLogTest).noquote() << warning;
    const QStringList expected{
        ">>> warning " + warning + firstSuffix,
        ">>> warning 100 " + label + " so far this session (only every 100th is logged)",
        ">>> warning 200 " + label + " so far this session (only every 100th is logged)",
    };
    QCOMPARE(testLines(logLines()), expected);
}

void LogFileTest::imageAndTouchWarningsCountApart()
{
    maingui::setUpLogging();
    // The two kinds alternate so that a shared count would show: it would reach 100 at turn 50 and
    // 200 at turn 100, instead of each kind reaching its own 100 in the last turn.
    for (int i = 0; i < 100; ++i) {
        qCWarning(lcLogTest).noquote() << imageMiss;
        qCWarning(lcLogTest).noquote() << touchWarning;
    }
    const QStringList expected{
        ">>> warning " + imageMiss + firstSuffix,
        ">>> warning " + touchWarning + firstSuffix,
        ">>> warning 100 " + imageLabel + " so far this session (only every 100th is logged)",
        ">>> warning 100 " + touchLabel + " so far this session (only every 100th is logged)",
    };
    QCOMPARE(testLines(logLines()), expected);
}

void LogFileTest::debugLinesAreNeverThrottled()
{
    maingui::setUpLogging();
    // More than 100 of each, so a throttle that went by the text alone and not by the type would
    // drop lines or add summaries. The total of 300 rules out the summaries.
    for (int i = 0; i < 150; ++i) {
        qCDebug(lcLogTest).noquote() << imageMiss;
        qCInfo(lcLogTest).noquote() << touchWarning;
    }
    const QStringList lines = testLines(logLines());
    QCOMPARE(lines.count("debug " + imageMiss), 150);
    QCOMPARE(lines.count("info " + touchWarning), 150);
    QCOMPARE(lines.size(), 300);
}

void LogFileTest::fourThreadsNeverInterleaveALine()
{
    maingui::setUpLogging();
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 2500;
    // The padding makes the lines long, so that one written in pieces would be likely to be cut
    // into by another thread.
    const QString padding(300, QLatin1Char('x'));
    QList<QThread*> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value because the loop changes it while the threads already run.
        threads.append(QThread::create([t, padding] {
            for (int i = 0; i < linesPerThread; ++i)
                qCInfo(lcLogTest).noquote() << QStringLiteral("thread %1 line %2 %3 end").arg(t).arg(i).arg(padding);
        }));
        threads.last()->start();
    }
    for (QThread* thread : std::as_const(threads)) {
        // A QThread must not be deleted while it runs, so a thread that does not end within a
        // minute fails the test before the delete.
        QVERIFY(thread->wait(60000));
        delete thread;
    }

    const QRegularExpression whole(QStringLiteral(R"(^info thread (\d) line (\d+) x{300} end$)"));
    // The line number expected next from each thread. The comparison in the loop uses it and then
    // moves it on, so a lost, doubled or swapped line fails at the spot.
    QList<int> nextLine(threadCount, 0);
    for (const QString& line : testLines(logLines())) {
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(200)));
        const int thread = match.captured(1).toInt();
        // Each thread's lines arrive whole and in its own order.
        QCOMPARE(match.captured(2).toInt(), nextLine[thread]++);
    }
    // Lines missing at the end of a thread's output would pass the loop unnoticed; here each
    // thread must have reached 2500.
    QCOMPARE(nextLine, QList<int>(threadCount, linesPerThread));
}

void LogFileTest::closingLogIsTheLastLine()
{
    maingui::setUpLogging();
    qCInfo(lcLogTest) << "before the close";
    maingui::closeLog();
    // Neither this line nor the second close may add to the file.
    qCInfo(lcLogTest) << "after the close";
    maingui::closeLog();
    const QStringList lines = logLines();
    // The closing line has no stamp or category, so testLines() would leave it out; it is looked
    // for among the raw lines.
    QCOMPARE(lines.last(), QStringLiteral("Closing log."));
    QCOMPARE(lines.count(QStringLiteral("Closing log.")), 1);
    QCOMPARE(testLines(lines), QStringList{QStringLiteral("info before the close")});
}

void LogFileTest::laterLinesReachStandardErrorOnly_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::newRow("log file open") << false;
    QTest::newRow("no folder for the log") << true;
}

void LogFileTest::laterLinesReachStandardErrorOnly()
{
    QFETCH(bool, folderBlocked);
    // With a plain file at the folder's path, nothing can be created beneath it: the system
    // answers ENOTDIR, which is the error 20 in the message expected below.
    if (folderBlocked)
        m_environment->writeFile(QStringLiteral("home/Documents/Velo-Rin"), "a file where the folder belongs");

    // main() sends this mode to runLoggingChild(). A process of its own lets the test read
    // standard error as a whole and see that logging after the close does not crash.
    ChildProcess child(QStringLiteral("log-lines"));
    QVERIFY2(child.run(), qPrintable(child.description()));
    QVERIFY2(!child.crashed() && child.exitCode() == 0, qPrintable(child.description()));

    const QStringList standardError = testLines(linesOf(child.standardError()));
    QCOMPARE(standardError, (QStringList{QStringLiteral("info child line before the close"),
                                         QStringLiteral("info child line after the close")}));
    if (folderBlocked) {
        QVERIFY2(child.standardError().contains("Unable to open log file for writing. Error: 20, Not a directory"),
                 child.standardError().constData());
        return;
    }
    const QStringList file = logLines();
    QCOMPARE(testLines(file), QStringList{QStringLiteral("info child line before the close")});
    QCOMPARE(file.last(), QStringLiteral("Closing log."));
}

void LogFileTest::startHousekeeping_data()
{
    QTest::addColumn<QByteArray>("rateTrace");
    QTest::addColumn<bool>("traceArchived");
    // An empty file holds nothing to archive, so it must be left in place and make no archive.
    QTest::newRow("empty trace stays") << QByteArray() << false;
    QTest::newRow("trace archived") << QByteArray("time,rate\n0,1.0\n") << true;
}

void LogFileTest::startHousekeeping()
{
    QFETCH(QByteArray, rateTrace);
    QFETCH(bool, traceArchived);
    const QString folder = logFolder(*m_environment);
    const auto write = [&](const QString& name, const QByteArray& content) {
        m_environment->writeFile(QStringLiteral("home/Documents/Velo-Rin/") + name, content);
    };
    write(QStringLiteral("velorinox.log"), "previous run\n");
    write(QStringLiteral("sensor.log"), "previous sensors\n");
    write(QStringLiteral("rate-trim.csv"), rateTrace);
    // Of the names beginning with ant, the log and its numbered or dated archives must go. The
    // text file and the folder named like an archive must stay, so a match on the beginning of the
    // name, or on the name without the kind of entry, would be too wide.
    write(QStringLiteral("ant.log"), "ant");
    write(QStringLiteral("ant_1.log.gz"), "ant archive");
    write(QStringLiteral("ant_20260101.log.gz"), "ant archive");
    write(QStringLiteral("ant_notes.txt"), "not an ANT log");
    QDir(folder).mkdir(QStringLiteral("ant_folder.log.gz"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int age = 1; age <= 7; ++age) {
        // The newest dump gets the latest day in its name: age 1 gives 20260107 and age 7 gives
        // 20260101. Names and file times therefore agree on the order.
        const QString name = QStringLiteral("velorinox_crash_2026010%1_120000.dmp").arg(8 - age);
        write(name, "dump");
        QFile dump(folder + QLatin1Char('/') + name);
        // setFileTime() needs an open file, and ReadWrite opens it without emptying it. The times
        // are set by hand because files written one right after the other would hardly differ in
        // age.
        QVERIFY(dump.open(QIODevice::ReadWrite));
        QVERIFY(dump.setFileTime(now.addSecs(-3600 * age), QFileDevice::FileModificationTime));
    }

    maingui::setUpLogging();

    const QDir dir(folder);
    QVERIFY(dir.exists(QStringLiteral("velorinox_1.log.gz")));
    // The new run logs under the same name, so the content has to tell whether the old log was
    // moved away.
    QVERIFY(!readFile(folder + QStringLiteral("/velorinox.log")).contains("previous run"));
    QVERIFY(dir.exists(QStringLiteral("sensor_1.log.gz")));
    QCOMPARE(dir.exists(QStringLiteral("rate-trim.csv")), !traceArchived);
    QCOMPARE(dir.exists(QStringLiteral("rate-trim_1.csv.gz")), traceArchived);
    if (!traceArchived)
        QCOMPARE(QFileInfo(folder + QStringLiteral("/rate-trim.csv")).size(), 0);
    // AllEntries lists folders too, which is how the folder named like an archive gets into the
    // result.
    QCOMPARE(dir.entryList({QStringLiteral("ant*")}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("ant_folder.log.gz"), QStringLiteral("ant_notes.txt")}));
    // The five newest of the seven stay, ages 1 to 5 hours; the dumps of 20260101 and 20260102, 7
    // and 6 hours old, are gone.
    QCOMPARE(dir.entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("velorinox_crash_20260103_120000.dmp"),
                          QStringLiteral("velorinox_crash_20260104_120000.dmp"),
                          QStringLiteral("velorinox_crash_20260105_120000.dmp"),
                          QStringLiteral("velorinox_crash_20260106_120000.dmp"),
                          QStringLiteral("velorinox_crash_20260107_120000.dmp")}));
}

void LogFileTest::unwritableFolderWarnsOnTheDefaultOutput()
{
    m_environment->writeFile(QStringLiteral("home/Documents/Velo-Rin"), "a file where the folder belongs");
    // Made before the set-up, so that it is already in place when setUpLogging() finds the folder
    // blocked.
    LogCapture capture;
    maingui::setUpLogging();
    // Done here and not left to cleanup(), because the capture is gone by the time that runs; what
    // was set up last is undone first.
    maingui::detail::resetLogging();
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                             QStringLiteral("Unable to open log file for writing. Error: 20, Not a directory")));
}

void LogFileTest::addressesInQtsOwnLinesLoseTheirQueries_data()
{
    // A sign-in's address as Qt's link openers write it: decoded, with blanks and quotes in its
    // query, or encoded after the launcher.
    QUrl address(QStringLiteral("https://accounts.example.org/o/oauth2/v2/auth"));
    // The query holds blanks, a quote, brackets and a second address. Cutting it at the first
    // blank or quote would leave its rest, such as "email profile&state=", in the log.
    address.setQuery(QStringLiteral("client_id=velorinox.apps&scope=openid email profile&state=St'a(te)&"
                                    "redirect_uri=http://127.0.0.1:8123/"));
    const QString bare = QStringLiteral("https://accounts.example.org/o/oauth2/v2/auth");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("no browser on the desktop")
        << QByteArray("default") << QStringLiteral("Unable to detect a web browser to launch '%1'").arg(address.toString())
        << QStringLiteral("Unable to detect a web browser to launch '%1'").arg(bare);
    QTest::newRow("platform without a link opener")
        << QByteArray("default")
        << QStringLiteral("This plugin does not support QPlatformServices::openUrl() for '%1'.").arg(address.toString())
        << QStringLiteral("This plugin does not support QPlatformServices::openUrl() for '%1'.").arg(bare);
    // The query has brackets of its own, so the end of the address cannot be taken from the first
    // closing one; only the last belongs to the message and stays.
    QTest::newRow("browser that cannot start")
        << QByteArray("default")
        << QStringLiteral("Launch failed (/usr/bin/xdg-open %1)").arg(QString::fromLatin1(address.toEncoded()))
        << QStringLiteral("Launch failed (/usr/bin/xdg-open %1)").arg(bare);
    // The part after # goes along with the query, while the server's reply behind the address is
    // kept.
    QTest::newRow("picture of a page")
        << QByteArray("qml")
        << "qrc:/Map.qml:3:5: QML Image: Error transferring https://tiles.example.org/7/1/2.png?key=K3y#top"
           " - server replied: Forbidden"
        << "qrc:/Map.qml:3:5: QML Image: Error transferring https://tiles.example.org/7/1/2.png - server replied: Forbidden";
    // Each address ends at its own closing quote, so the words between the two survive.
    QTest::newRow("two addresses in quotes")
        << QByteArray("qt.network.access") << "from \"http://a.example/x?t=1\" to 'http://b.example/?u=2'"
        << "from \"http://a.example/x\" to 'http://b.example/'";
    // A question mark outside an address must not cut anything.
    QTest::newRow("no address") << QByteArray("default") << "which? this one" << "which? this one";
}

void LogFileTest::addressesInQtsOwnLinesLoseTheirQueries()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, text);
    QFETCH(QString, written);
    maingui::setUpLogging();
    // The handler is called directly, so that category and text are those of Qt's own messages and
    // not of this test's category.
    const QMessageLogContext context("qgenericunixservices.cpp", 1, "openUrl", category.constData());
    maingui::logMessageHandler(QtWarningMsg, context, text);
    // The blank in front ties the comparison to the start of a word, so text stuck to the front of
    // the message would fail.
    QVERIFY2(logLines().last().endsWith(QLatin1Char(' ') + written), qPrintable(logLines().last()));
}

int main(int argc, char** argv)
{
    // The child leaves before qExec(), so neither the test report nor Qt Test's own message
    // handler gets mixed into the output the parent reads.
    if (ChildProcess::currentMode() == QLatin1String("log-lines")) {
        QCoreApplication app(argc, argv);
        return runLoggingChild();
    }
    QCoreApplication app(argc, argv);
    LogFileTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logfile.moc"

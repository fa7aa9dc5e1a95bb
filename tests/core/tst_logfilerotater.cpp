/*
 * Runs LogFileRotater on real files in a temporary home folder and compares the folder's names and
 * contents with what is expected. A rotation moves each numbered archive up by one and packs the
 * live log into archive 1, while the live file itself stays in place. The main test takes its
 * folders from a table of files before and after; the other two cover a missing folder and a live
 * file that is too large.
 */
#include "core/appidentity.h"
#include "core/logfilerotater.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using velorin::test::TempEnvironment;
using velorin::util::LogFileRotater;

namespace {

using Files = QMap<QString, QByteArray>;

// Expected archives are written "gz:" followed by what they must gunzip to.
QByteArray gz(const QByteArray& content)
{
    // The marker asks for a comparison by unpacked content, so the expectation does not depend on
    // the exact compressed bytes. Archives without it, such as "a1", are plain bytes that must
    // arrive unchanged under their new name, which shows that old archives are moved and not
    // packed again.
    return "gz:" + content;
}

// Uses the gzip program, so it has to be installed where the tests run. A crash or an exit code
// other than 0 gives the error text, which then shows up in the failed comparison.
QByteArray gunzip(const QString& path)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    gzip.waitForFinished(30000);
    if (gzip.exitStatus() != QProcess::NormalExit || gzip.exitCode() != 0)
        return "gzip failed: " + gzip.readAllStandardError();
    return gzip.readAllStandardOutput();
}

QStringList fileNames(const QDir& folder)
{
    QStringList names = folder.entryList(QDir::Files, QDir::NoSort);
    // The same order as the keys of a QMap, so the list can be compared with after.keys()
    // directly.
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class LogFileRotaterTest : public QObject {
    Q_OBJECT

private slots:
    void rotatesOneLog_data();
    void rotatesOneLog();
    void createsAMissingFolder();
    void removesALiveFileOverTheLimit();
};

void LogFileRotaterTest::rotatesOneLog_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Files>("before");
    QTest::addColumn<Files>("after");

    const QString v = QStringLiteral("velorinox");
    const QString log = QStringLiteral(".log");
    // Five archives are kept: a1 to a4 move up to 2 to 5, and a5 drops out.
    QTest::newRow("full set") << v << log
        << Files{{"velorinox.log", "live"}, {"velorinox_1.log.gz", "a1"}, {"velorinox_2.log.gz", "a2"},
                 {"velorinox_3.log.gz", "a3"}, {"velorinox_4.log.gz", "a4"}, {"velorinox_5.log.gz", "a5"}}
        << Files{{"velorinox.log", "live"}, {"velorinox_1.log.gz", gz("live")}, {"velorinox_2.log.gz", "a1"},
                 {"velorinox_3.log.gz", "a2"}, {"velorinox_4.log.gz", "a3"}, {"velorinox_5.log.gz", "a4"}};
    // Numbers are not closed up: 1 becomes 2 and 3 becomes 4, so the hole moves from 2 to 3.
    QTest::newRow("gap stays") << v << log
        << Files{{"velorinox.log", "live"}, {"velorinox_1.log.gz", "a1"}, {"velorinox_3.log.gz", "a3"}}
        << Files{{"velorinox.log", "live"}, {"velorinox_1.log.gz", gz("live")}, {"velorinox_2.log.gz", "a1"},
                 {"velorinox_4.log.gz", "a3"}};
    // Archives numbered 7 and 10 lie beyond the five that are kept and are deleted, not moved.
    QTest::newRow("stray higher numbers go") << v << log
        << Files{{"velorinox.log", "live"}, {"velorinox_7.log.gz", "a7"}, {"velorinox_10.log.gz", "a10"},
                 {"velorinox_1.log.gz", "a1"}}
        << Files{{"velorinox.log", "live"}, {"velorinox_1.log.gz", gz("live")}, {"velorinox_2.log.gz", "a1"}};
    QTest::newRow("only the live file") << v << log
        << Files{{"velorinox.log", "line one\nline two\n"}}
        << Files{{"velorinox.log", "line one\nline two\n"}, {"velorinox_1.log.gz", gz("line one\nline two\n")}};
    // An empty log is packed as well, into an archive that unpacks to nothing.
    QTest::newRow("empty live file") << v << log
        << Files{{"velorinox.log", ""}} << Files{{"velorinox.log", ""}, {"velorinox_1.log.gz", gz("")}};
    // The archives move up even when there is nothing to pack, which leaves number 1 free.
    QTest::newRow("no live file") << v << log
        << Files{{"velorinox_1.log.gz", "a1"}, {"velorinox_2.log.gz", "a2"}}
        << Files{{"velorinox_2.log.gz", "a1"}, {"velorinox_3.log.gz", "a2"}};
    // A look-alike of the log is left alone and does not replace archive 1.
    QTest::newRow("name matching the glob") << v << log
        << Files{{"velorinox.log", "live"}, {"velorinox-old.log", "old"}, {"velorinox_1.log.gz", "a1"},
                 {"velorinox.log.bak", "bak"}}
        << Files{{"velorinox.log", "live"}, {"velorinox-old.log", "old"}, {"velorinox_1.log.gz", gz("live")},
                 {"velorinox_2.log.gz", "a1"}, {"velorinox.log.bak", "bak"}};
    QTest::newRow("other logs untouched") << QStringLiteral("sensor") << log
        << Files{{"sensor.log", "frames"}, {"velorinox.log", "live"}, {"velorinox_1.log.gz", "a1"}}
        << Files{{"sensor.log", "frames"}, {"sensor_1.log.gz", gz("frames")}, {"velorinox.log", "live"},
                 {"velorinox_1.log.gz", "a1"}};
    // The extension goes between the number and ".gz", as in rate-trim_1.csv.gz.
    QTest::newRow("rate trace") << QStringLiteral("rate-trim") << QStringLiteral(".csv")
        << Files{{"rate-trim.csv", "t,rate\n0,1.0\n"}, {"rate-trim_1.csv.gz", "r1"}}
        << Files{{"rate-trim.csv", "t,rate\n0,1.0\n"}, {"rate-trim_1.csv.gz", gz("t,rate\n0,1.0\n")},
                 {"rate-trim_2.csv.gz", "r1"}};
}

void LogFileRotaterTest::rotatesOneLog()
{
    QFETCH(QString, prefix);
    QFETCH(QString, extension);
    QFETCH(Files, before);
    QFETCH(Files, after);
    // Has to be set up before documentsFolder() is asked, so that the answer lies inside the
    // temporary home.
    TempEnvironment environment;
    const QDir folder(velorin::config::documentsFolder());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        environment.writeFile(QStringLiteral("home/Documents/Velo-Rin/") + it.key(), it.value());
    // Makes sure the files were written to the very folder the rotater will use. It takes the
    // first key, so a row needs at least one file before the rotation.
    QVERIFY(folder.exists(before.firstKey()));

    LogFileRotater().rotateLogFile(prefix, extension);

    // Comparing the whole list catches files left over as well as files missing.
    QCOMPARE(fileNames(folder), QStringList(after.keys()));
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString path = folder.filePath(it.key());
        if (it.value().startsWith("gz:")) {
            // The gzip signature 1f 8b, then 08 for deflate and 00 for no flags, which means that
            // no file name is stored in the header.
            QCOMPARE(readFile(path).left(4), QByteArray::fromHex("1f8b0800"));
            // mid(3) cuts off the "gz:" marker.
            QCOMPARE(gunzip(path), it.value().mid(3));
        } else {
            QCOMPARE(readFile(path), it.value());
        }
    }
}

void LogFileRotaterTest::createsAMissingFolder()
{
    TempEnvironment environment;
    const QString folder = velorin::config::documentsFolder();
    QDir(environment.documents()).removeRecursively();
    LogFileRotater().rotateLogFile(QStringLiteral("velorinox"));
    // The folder is made again but stays empty: without a live log no archive is created.
    QVERIFY(QDir(folder).exists());
    QVERIFY(QDir(folder).isEmpty());
}

void LogFileRotaterTest::removesALiveFileOverTheLimit()
{
    TempEnvironment environment;
    const QDir folder(velorin::config::documentsFolder());
    environment.writeFile(QStringLiteral("home/Documents/Velo-Rin/velorinox_1.log.gz"), "a1");
    const QString live = environment.writeFile(QStringLiteral("home/Documents/Velo-Rin/velorinox.log"), "x");
    // Sparse: the size is what counts, no 200 MiB are written.
    QVERIFY(QFile::resize(live, LogFileRotater::maximumLogFileSize + 1));

    // Has to come before the call that logs the message. QTest also fails the test if the
    // announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Log file \"%1\" is too big for compression. It will be removed.")
                                        .arg(live)));
    LogFileRotater().rotateLogFile(QStringLiteral("velorinox"));
    // The old archive still moves from 1 to 2, but the live file, one byte over the limit, is
    // deleted without being packed, so there is no archive 1. The call names no extension, so this
    // also shows that ".log" is the default.
    QCOMPARE(fileNames(folder), QStringList{"velorinox_2.log.gz"});
}

QTEST_GUILESS_MAIN(LogFileRotaterTest)
#include "tst_logfilerotater.moc"

/*
 * Checks that a file is either saved whole or not put in place at all when the disk takes only
 * part of it. A FileSizeLimit of 4000 bytes plays the full disk: 3000 bytes fit, 8000 and 40000 do
 * not. The first test commits a QSaveFile through commitWhole(); the second calls saveWholeAside()
 * with and without an earlier file at the path. Both then look at what is left in a temporary
 * folder.
 */
#include "core/wholesavefile.h"

#include "tests/support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using velorin::test::FileSizeLimit;

class WholeSaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void aFileTheDiskCutsIsNotCommitted_data();
    void aFileTheDiskCutsIsNotCommitted();
    void aSaveAsideIsWholeOrLeavesTheEarlierFile_data();
    void aSaveAsideIsWholeOrLeavesTheEarlierFile();
};

void WholeSaveFileTest::aFileTheDiskCutsIsNotCommitted_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fits");
    // Qt keeps a small write in the device's buffer and writes it at the commit; a large one
    // goes to the file at once.
    QTest::newRow("small write, fits") << 3000 << true;
    // All 8000 bytes wait in the buffer, so write() reports success and only commitWhole() can
    // notice that they do not fit.
    QTest::newRow("small write, cut at the commit") << 8000 << false;
    QTest::newRow("large write, cut as it is written") << 40000 << false;
}

void WholeSaveFileTest::aFileTheDiskCutsIsNotCommitted()
{
    QFETCH(int, bytes);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ride.fit"));
    const QByteArray content(bytes, 'r');
    bool committed = false;
    {
        // Declared before the file, so the limit outlasts it; the block ends both before the
        // results are read.
        const FileSizeLimit diskFull(4000);
        QVERIFY(diskFull.isValid());
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // As the program's writers do: a short write is a failure before the commit is tried.
        committed = file.write(content) == content.size() && velorin::util::commitWhole(file);
    }
    QCOMPARE(committed, fits);
    // QSaveFile writes to a temporary file and renames it at the commit, so after a failure
    // nothing may stand at the path.
    QCOMPARE(QFile::exists(path), fits);
    if (fits) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);
    }
}

void WholeSaveFileTest::aSaveAsideIsWholeOrLeavesTheEarlierFile_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits, a new file") << 3000 << false << true;
    QTest::newRow("fits, over an earlier file") << 3000 << true << true;
    QTest::newRow("cut, a new file") << 8000 << false << false;
    QTest::newRow("cut, over an earlier file") << 8000 << true << false;
}

void WholeSaveFileTest::aSaveAsideIsWholeOrLeavesTheEarlierFile()
{
    QFETCH(int, bytes);
    QFETCH(bool, earlier);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ride.fit"));
    if (earlier) {
        QFile file(path);
        // 16 is the length of the text. The file closes with this block, so the earlier ride is on
        // disk before the save starts.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the earlier ride") == 16);
    }
    const QByteArray content(bytes, 'r');
    velorin::util::SaveOutcome outcome;
    QString error;
    {
        const FileSizeLimit diskFull(4000);
        QVERIFY(diskFull.isValid());
        outcome = velorin::util::saveWholeAside(path, content, QStringLiteral(".saving"), &error);
    }
    QCOMPARE(outcome, fits ? velorin::util::SaveOutcome::Saved : velorin::util::SaveOutcome::NotWritten);
    // The error text is set exactly when the save fails.
    QCOMPARE(error.isEmpty(), fits);
    QFile written(path);
    // Only the row "cut, a new file" ends with no file; "cut, over an earlier file" must still
    // hold the old 16 bytes.
    QCOMPARE(written.exists(), fits || earlier);
    if (written.exists()) {
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), fits ? content : QByteArray("the earlier ride"));
    }
    // Nothing is left aside.
    const QStringList left = written.exists() ? QStringList{QStringLiteral("ride.fit")} : QStringList();
    // Hidden files are listed too, so a partial file left under another name would show as an
    // extra entry.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), left);
}

QTEST_GUILESS_MAIN(WholeSaveFileTest)

#include "tst_wholesavefile.moc"

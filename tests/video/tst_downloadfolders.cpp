/*
 * Checks the functions that look after download folders: reading and adding the account ids in a
 * folder's .velorinox-owners file, spotting segment files, adding up sizes and removing whole
 * folders. The tests work on real files below the Download folder of a temporary environment. That
 * environment is made anew for each test and each data row, so the rows can reuse folder 101
 * without seeing one another's files. Removal is judged by the returned result, the log and what
 * is left on disk.
 */
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/undeletablefile.h"
#include "video/downloadfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
using namespace velorin::video;

class DownloadFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readsOwners_data();
    void readsOwners();
    void addsOwnersByAppendingOnly_data();
    void addsOwnersByAppendingOnly();
    void ownersFileMissingOrUnreadable();
    void findsSegmentFilesDirectlyInTheFolder_data();
    void findsSegmentFilesDirectlyInTheFolder();
    void sizesCountHiddenFilesAndSkipLinks();
    void cleanupReportsWhatWentAndWhatStayed();

private:
    // Only builds the path. Nothing is created, so a name that was not written to serves as a
    // missing folder.
    QString folder(const QString& name) const { return m_environment->root() + QStringLiteral("/Download/") + name; }
    void write(const QString& path, const QByteArray& content) const;

    std::unique_ptr<TempEnvironment> m_environment;
};

void DownloadFoldersTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
}

void DownloadFoldersTest::cleanup()
{
    m_environment.reset();
}

// Makes the parent folders as needed and replaces what the file held. Empty content still leaves
// an empty file behind, which is what the rows with empty bytes start from. A failed check returns
// from here only, not from the calling test.
void DownloadFoldersTest::write(const QString& path, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void DownloadFoldersTest::readsOwners_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("owners");
    QTest::newRow("one a line") << QByteArray("7\n42\n") << QList<int>{7, 42};
    // Each line is trimmed before it is read, so both lines with 42 give the same id, and lines of
    // blanks give none.
    QTest::newRow("blanks around and blank lines") << QByteArray("\n  42 \n\n\t42\n \n") << QList<int>{42};
    QTest::newRow("repeated ids collapse") << QByteArray("5\n5\n5\n") << QList<int>{5};
    // An id is a whole positive decimal number: "4 2" is not read as 4 or 42, nor 0x10 as 16.
    QTest::newRow("zero, negative, text") << QByteArray("0\n-5\nabc\n4 2\n0x10\n") << QList<int>{};
    QTest::newRow("carriage returns") << QByteArray("3\r\n9\r\n") << QList<int>{3, 9};
    QTest::newRow("last line without its end") << QByteArray("3\n9") << QList<int>{3, 9};
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits. It is dropped, and
    // reading goes on with the next line.
    QTest::newRow("beyond a 32-bit id") << QByteArray("4294967296\n8\n") << QList<int>{8};
    QTest::newRow("empty") << QByteArray() << QList<int>{};
}

void DownloadFoldersTest::readsOwners()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, owners);
    write(folder("101/.velorinox-owners"), content);
    const QSet<int> expected(owners.cbegin(), owners.cend());
    QCOMPARE(readFolderOwners(folder("101")), expected);
}

void DownloadFoldersTest::addsOwnersByAppendingOnly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("account");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("first owner") << QByteArray() << 42 << QByteArray("42\n");
    QTest::newRow("second owner appended") << QByteArray("7\n") << 42 << QByteArray("7\n42\n");
    // The match is on the trimmed number, not on the text of the line, so nothing is appended and
    // the blanks stay as they were.
    QTest::newRow("already an owner") << QByteArray(" 42 \n") << 42 << QByteArray(" 42 \n");
    QTest::newRow("junk lines stay") << QByteArray("abc\n-1\n") << 9 << QByteArray("abc\n-1\n9\n");
    QTest::newRow("a cut-off last line is ended first") << QByteArray("7") << 42 << QByteArray("7\n42\n");
    QTest::newRow("zero is no account") << QByteArray("7\n") << 0 << QByteArray("7\n");
    QTest::newRow("negative is no account") << QByteArray("7\n") << -3 << QByteArray("7\n");
}

void DownloadFoldersTest::addsOwnersByAppendingOnly()
{
    QFETCH(QByteArray, before);
    QFETCH(int, account);
    QFETCH(QByteArray, after);
    const QString path = folder("101/.velorinox-owners");
    write(path, before);
    // True means that the account is an owner afterwards, not that something was written: the row
    // with 42 already listed expects true as well. Zero and negative ids return false and leave
    // the file alone.
    QCOMPARE(addFolderOwner(folder("101"), account), account > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are compared, not the parsed ids, to prove that older lines, junk included, are
    // neither rewritten nor reordered.
    QCOMPARE(file.readAll(), after);
}

void DownloadFoldersTest::ownersFileMissingOrUnreadable()
{
    // A missing folder reads as having no owners, just like an empty file, so callers cannot tell
    // the two apart from the set.
    QVERIFY(readFolderOwners(folder("404")).isEmpty());

    // A folder where the file should be cannot be read as one, nor appended to.
    QVERIFY(QDir().mkpath(folder("202/.velorinox-owners")));
    QVERIFY(readFolderOwners(folder("202")).isEmpty());
    QVERIFY(!addFolderOwner(folder("202"), 42));

    // The folder of a download about to start is made with its owners file.
    QVERIFY(addFolderOwner(folder("nested/303"), 42));
    QCOMPARE(readFolderOwners(folder("nested/303")), QSet<int>{42});
}

void DownloadFoldersTest::findsSegmentFilesDirectlyInTheFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("found");
    QTest::newRow("a segment") << QStringList{"ride_0.dat"} << true;
    QTest::newRow("owners file only") << QStringList{".velorinox-owners"} << false;
    // The search does not go down into subfolders.
    QTest::newRow("segment only in a subfolder") << QStringList{"old/ride_0.dat"} << false;
    // The first name contains .dat but does not end in it, so a copy still in progress is not
    // taken for a segment.
    QTest::newRow("other files") << QStringList{"ride_0.dat.velorinox-copying", "notes.txt"} << false;
    // With no file to write, folder 101 is not even created; a missing folder must answer false.
    QTest::newRow("no folder") << QStringList{} << false;
}

void DownloadFoldersTest::findsSegmentFilesDirectlyInTheFolder()
{
    QFETCH(QStringList, files);
    QFETCH(bool, found);
    for (const QString& file : files)
        write(folder("101/") + file, "x");
    QCOMPARE(hasSegmentFiles(folder("101")), found);
}

void DownloadFoldersTest::sizesCountHiddenFilesAndSkipLinks()
{
    write(folder("101/a_0.dat"), QByteArray(1000, 'a'));
    write(folder("101/.velorinox-owners"), "42\n");
    write(folder("101/sub/.hidden/deep.bin"), QByteArray(500, 'b'));
    write(folder("elsewhere/big.bin"), QByteArray(100000, 'c'));
    // Following this link, or the one to the folder below, would add 100000 bytes, so a mistake
    // shows clearly in the sum.
    QVERIFY(QFile::link(folder("elsewhere/big.bin"), folder("101/link.bin")));
    QVERIFY(QFile::link(folder("elsewhere"), folder("101/linkdir")));
    // Hidden files and those in hidden subfolders count: 1000 for the segment, 3 for the owners
    // file "42\n" and 500 for the deep one.
    QCOMPARE(folderSize(folder("101")), qint64(1000 + 3 + 500));
    QCOMPARE(folderSize(folder("missing")), qint64(0));
}

void DownloadFoldersTest::cleanupReportsWhatWentAndWhatStayed()
{
    write(folder("101/a_0.dat"), QByteArray(1000, 'a'));
    write(folder("101/.velorinox-owners"), "42\n");
    write(folder("102/a_0.dat"), QByteArray(2000, 'a'));
    write(folder("102/locked/b_1.dat"), QByteArray(300, 'b'));
    write(folder("103/.hidden"), QByteArray(7, 'h'));
    // Created after the file it is to hold in place. As a local it is destroyed when the test
    // returns, before cleanup() drops the environment.
    velorin::test::UndeletableFile locked(folder("102/locked/b_1.dat"));
    if (!locked.isValid())
        QSKIP("this file system cannot keep a file from being removed");

    LogCapture logs;
    const DownloadCleanupResult result =
        removeDownloadFolders({folder("101"), folder("102"), folder("103"), folder("gone")});

    QCOMPARE(result.removedFolders, (QStringList{folder("101"), folder("103")}));
    // Both lists keep the order in which the folders were passed. A folder that does not exist is
    // reported as failed, not as removed.
    QCOMPARE(result.failedFolders, (QStringList{folder("102"), folder("gone")}));
    // Only folders that went completely count: 1000 + 3 for 101 and 7 for 103. Nothing is added
    // for 102, whose locked file stayed.
    QCOMPARE(result.bytesFreed, qint64(1003 + 7));
    QVERIFY(!QFileInfo::exists(folder("101")));
    QVERIFY(QFileInfo::exists(folder("102/locked/b_1.dat")));
    QVERIFY(logs.contains(QtInfoMsg, "velorinox.util", "Download cleanup: removed \"" + folder("101") + "\" 1003 bytes"));
    QVERIFY(logs.contains(QtWarningMsg, "velorinox.util", "Download cleanup: could not remove \"" + folder("102") + "\""));
}

QTEST_GUILESS_MAIN(DownloadFoldersTest)
#include "tst_downloadfolders.moc"

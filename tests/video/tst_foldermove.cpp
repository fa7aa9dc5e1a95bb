/*
 * Moves downloaded ride folders from one root to another and checks what is left on disk, whether
 * the move succeeds, is refused, fails or is cut off halfway. Rides with known bytes are written
 * below a temporary root in which chosen paths are declared to be volumes, so both renames and
 * copies can be provoked. moveDownloadFolders does the work and leaves a journal on success;
 * storing the new root in the settings commits the move, and recoverFolderMove then settles the
 * journal. That order matters, because recovery decides between the two roots by the one the
 * settings hold.
 */
#include "core/velorinsettings.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "video/foldermove.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTest>

#include <memory>

using velorin::test::FakeVolumes;
using velorin::test::TempEnvironment;
using namespace velorin::video;

namespace {

// Compared word for word with what moveDownloadFolders returns, so a change of wording there has
// to be made here too. An empty string is the result that means success.
const QString notEnoughSpace = QStringLiteral("Not enough free space in the new folder (%1 GB needed, %2 GB free).");
const QString cannotCreate = QStringLiteral("The new folder can't be created or written to.");
const QString copyFailed =
    QStringLiteral("Copying the downloaded rides failed, so nothing was changed. Check the new folder and try again.");

// The files of a downloaded ride: two segments and the owners file, different per ride.
QMap<QString, QByteArray> rideFiles(int videoFileId)
{
    // The id goes into the segment bytes, so a ride that lands under the wrong number is noticed.
    // For 101, v_0.dat holds "101" 700 times, 2100 bytes, and v_1.dat holds "101-1" 300 times,
    // 1500 bytes.
    const QByteArray seed = QByteArray::number(videoFileId);
    return {
        {QStringLiteral("v_0.dat"), seed.repeated(700)},
        {QStringLiteral("v_1.dat"), (seed + "-1").repeated(300)},
        {QStringLiteral(".velorinox-owners"), "42\n"},
    };
}

// Creates missing parent folders and replaces an existing file. The checks inside return from this
// helper alone when they fail: the test is marked as failed, but its remaining lines still run.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty. The files from rideFiles all have content, so a
    // missing one still counts as a difference in rideIsWhole.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeRide(const QString& root, int videoFileId)
{
    const QMap<QString, QByteArray> files = rideFiles(videoFileId);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(root + "/" + QString::number(videoFileId) + "/" + it.key(), it.value());
}

// Looks at the files from rideFiles and nothing else. Additional files in the folder don't matter,
// which lets a merged destination with files of its own count as whole.
bool rideIsWhole(const QString& root, int videoFileId)
{
    const QMap<QString, QByteArray> files = rideFiles(videoFileId);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (readFile(root + "/" + QString::number(videoFileId) + "/" + it.key()) != it.value())
            return false;
    }
    return true;
}

// Every file below the folder with its content, by relative path.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden is needed for names with a leading dot, such as the owners file. Folders themselves
    // are not listed, so an empty folder left behind does not show when two trees are compared.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

} // namespace

class FolderMoveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void renamesOnOneVolume();
    void copiesAcrossVolumesAndRemovesOldCopiesOnlyOnceCommitted();
    void mergesIntoAnExistingDestination();
    void checksFreeSpaceForCopiesOnly_data();
    void checksFreeSpaceForCopiesOnly();
    void refusesAnUncreatableNewRoot();
    void failingCopyPutsEverythingBack();
    void neverCopiesAFolderIntoItself();
    void everyInterruptionRecoversToOneRoot();
    void refusesDamagedOrForeignJournals_data();
    void refusesDamagedOrForeignJournals();
    void journalLivesBesideTheSettings();

private:
    QString path(const QString& relative) const { return m_environment->root() + "/" + relative; }
    QList<FolderMove> movesFor(const QString& oldRoot, const QString& newRoot, const QList<int>& ids) const;
    // The fake volumes go in by address, so the free space a test sets beforehand is what the move
    // sees. Without a hook the move runs through with no interruption.
    FolderMoveSetup setup(const FolderMoveStepHook& hook = {}) const
    {
        return {m_journal, &m_volumes, hook};
    }

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<PreDownloadSettings> m_settings;
    FakeVolumes m_volumes;
    QString m_journal;
};

// Runs before each test function and each data row, so no files carry over. diskA and diskB are
// sibling folders in one temporary root and are different volumes just because they are registered
// as such. m_journal is merely a path here; the file appears when a move or a test writes it.
void FolderMoveTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_settings = std::make_unique<PreDownloadSettings>();
    m_volumes = FakeVolumes();
    m_volumes.addVolume(path("diskA"));
    m_volumes.addVolume(path("diskB"));
    m_journal = path("config/download-folder-move.json");
}

void FolderMoveTest::cleanup()
{
    m_settings.reset();
    m_environment.reset();
}

// Pairs oldRoot/101 with newRoot/101 and so on, without touching the disk. Folders whose ids are
// not passed in belong to no move and must survive untouched.
QList<FolderMove> FolderMoveTest::movesFor(const QString& oldRoot, const QString& newRoot,
                                           const QList<int>& ids) const
{
    QList<FolderMove> moves;
    for (int id : ids)
        moves.append({oldRoot + "/" + QString::number(id), newRoot + "/" + QString::number(id)});
    return moves;
}

void FolderMoveTest::renamesOnOneVolume()
{
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskA/Elsewhere/Rides");
    writeRide(oldRoot, 101);
    writeRide(oldRoot, 102);
    writeRide(oldRoot, 999); // no record names it: it stays
    // A rename needs no room, so a full volume does not stop it.
    m_volumes.setBytesAvailable(path("diskA"), 0);

    // Nothing here has created diskA/Elsewhere, so the move also has to make the parents of the
    // new root.
    QCOMPARE(moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101, 102}), newRoot, setup()), QString());
    QVERIFY(rideIsWhole(newRoot, 101) && rideIsWhole(newRoot, 102));
    // A renamed folder is gone from the old root as soon as the move returns, unlike a copied one,
    // which stays until recovery runs.
    QVERIFY(!QFileInfo::exists(oldRoot + "/101"));
    QVERIFY(rideIsWhole(oldRoot, 999));

    // Storing the new root is the commit. It has to come before recovery, which then finds the new
    // root in use, reports Completed and removes the journal.
    m_settings->setDownloadFolder(newRoot);
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::Completed);
    QVERIFY(!QFileInfo::exists(m_journal));
    QVERIFY(rideIsWhole(newRoot, 101) && rideIsWhole(newRoot, 102) && rideIsWhole(oldRoot, 999));
}

void FolderMoveTest::copiesAcrossVolumesAndRemovesOldCopiesOnlyOnceCommitted()
{
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskB/Rides");
    writeRide(oldRoot, 101);
    writeRide(oldRoot, 102);
    // A hidden file one level down shows that the copy descends into subfolders and does not skip
    // dot names.
    writeFile(oldRoot + "/102/sub/.hidden", "deep");

    QCOMPARE(moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101, 102}), newRoot, setup()), QString());
    QVERIFY(rideIsWhole(newRoot, 101) && rideIsWhole(newRoot, 102));
    QCOMPARE(readFile(newRoot + "/102/sub/.hidden"), QByteArray("deep"));
    // Until the new root is stored the old root stays complete and in use.
    QVERIFY(rideIsWhole(oldRoot, 101) && rideIsWhole(oldRoot, 102));
    // No path under the new root may still contain this marker once the move has reported success.
    QCOMPARE(tree(newRoot).keys().filter(".velorinox-copying"), QStringList());

    m_settings->setDownloadFolder(newRoot);
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::Completed);
    QVERIFY(!QFileInfo::exists(oldRoot + "/101") && !QFileInfo::exists(oldRoot + "/102"));
    QVERIFY(rideIsWhole(newRoot, 101) && rideIsWhole(newRoot, 102));
    // The first recovery removed the journal, so a second one has nothing to act on.
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::NothingToDo);
}

void FolderMoveTest::mergesIntoAnExistingDestination()
{
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskB/Rides");
    writeRide(oldRoot, 101);
    const QMap<QString, QByteArray> files = rideFiles(101);
    // Same size and content: kept as it is. Same size, other content, and another
    // size: both replaced. A file of the destination's own: kept.
    writeFile(newRoot + "/101/v_0.dat", files["v_0.dat"]);
    QByteArray sameSizeOther = files["v_1.dat"];
    // Position 10 is the "1" that starts the third "101-1", so the content changes while the
    // length stays 1500 bytes. A comparison by size alone would keep this wrong file.
    sameSizeOther[10] = 'X';
    writeFile(newRoot + "/101/v_1.dat", sameSizeOther);
    writeFile(newRoot + "/101/.velorinox-owners", "42\n7\n");
    writeFile(newRoot + "/101/v_2.dat", "kept");
    // A moment far in the past: if v_0.dat were written again it would get a current time, so
    // finding this value afterwards proves the file was left alone.
    const QDateTime untouched = QDateTime::fromSecsSinceEpoch(1000000000);
    {
        // The time can be set only on an open file, and the inner scope closes it again before the
        // move starts.
        QFile same(newRoot + "/101/v_0.dat");
        QVERIFY(same.open(QIODevice::ReadWrite));
        QVERIFY(same.setFileTime(untouched, QFileDevice::FileModificationTime));
    }

    QCOMPARE(moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101}), newRoot, setup()), QString());
    // Whole means that the altered v_1.dat and the longer owners file now hold the bytes of the
    // old root.
    QVERIFY(rideIsWhole(newRoot, 101));
    QCOMPARE(QFileInfo(newRoot + "/101/v_0.dat").lastModified(), untouched);
    QCOMPARE(readFile(newRoot + "/101/v_2.dat"), QByteArray("kept"));

    m_settings->setDownloadFolder(newRoot);
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::Completed);
    QVERIFY(!QFileInfo::exists(oldRoot + "/101"));
}

void FolderMoveTest::checksFreeSpaceForCopiesOnly_data()
{
    QTest::addColumn<qint64>("toCopy");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("result");
    // Room that must remain beyond the bytes to copy. For 3000 bytes the limit is 3000 + 209715200
    // = 209718200: exactly that much passes, 209718199 is refused. The message gives the size
    // without the margin, in units of 1000000000 bytes with one decimal, so 3000 shows as 0.0 and
    // 209718199 as 0.2.
    const qint64 margin = 209715200;
    QTest::newRow("exactly the size and the margin") << qint64(3000) << 3000 + margin << QString();
    QTest::newRow("one byte short") << qint64(3000) << 2999 + margin << notEnoughSpace.arg("0.0", "0.2");
    QTest::newRow("five gigabytes, one byte short")
        << qint64(5000000000) << qint64(5209715199) << notEnoughSpace.arg("5.0", "5.2");
}

void FolderMoveTest::checksFreeSpaceForCopiesOnly()
{
    QFETCH(qint64, toCopy);
    QFETCH(qint64, available);
    QFETCH(QString, result);
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskB/Rides");
    // A sparse file stands for gigabytes without taking them.
    QDir().mkpath(oldRoot + "/101");
    QFile big(oldRoot + "/101/v_0.dat");
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Only the row with exactly enough room gets as far as copying, and it copies 3000 bytes. The
    // five gigabyte row is turned down first, so its file is not read through.
    QVERIFY(big.resize(toCopy));
    big.close();
    m_volumes.setBytesAvailable(path("diskB"), available);

    const QList<FolderMove> moves = movesFor(oldRoot, newRoot, {101});
    QCOMPARE(moveDownloadFolders(oldRoot, moves, newRoot, setup()), result);
    // Success leaves both the copy and a journal waiting to be settled; a refusal leaves neither.
    // The old file keeps its size in both cases, since nothing has been committed yet.
    QCOMPARE(QFileInfo::exists(newRoot + "/101/v_0.dat"), result.isEmpty());
    QCOMPARE(QFileInfo::exists(m_journal), result.isEmpty());
    QCOMPARE(QFileInfo(oldRoot + "/101/v_0.dat").size(), toCopy);
}

void FolderMoveTest::refusesAnUncreatableNewRoot()
{
    const QString oldRoot = path("diskA/Download");
    writeRide(oldRoot, 101);
    // An ordinary file stands where a parent folder is needed, so creating the new root fails
    // whatever the permissions are.
    writeFile(path("diskB/plain-file"), "x");
    const QString newRoot = path("diskB/plain-file/Rides");

    QCOMPARE(moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101}), newRoot, setup()), cannotCreate);
    QVERIFY(rideIsWhole(oldRoot, 101));
    QVERIFY(!QFileInfo::exists(m_journal));
}

void FolderMoveTest::failingCopyPutsEverythingBack()
{
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskA/Rides");
    for (int id : {101, 102, 103})
        writeRide(oldRoot, id);
    // 101 is renamed, 102 copied to a new destination, 103 merged into one that holds a
    // folder where a segment must go, so its copy fails.
    m_volumes.addVolume(oldRoot + "/102");
    writeFile(newRoot + "/103/v_2.dat", "merged earlier");
    // The destination's v_1.dat is a folder with another folder in it, so a file of that name
    // can't be put in its place, nor can it be removed as an empty folder.
    QVERIFY(QDir().mkpath(newRoot + "/103/v_1.dat/blocker"));
    const auto oldTree = tree(oldRoot);

    velorin::test::LogCapture logs;
    QCOMPARE(moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101, 102, 103}), newRoot, setup()),
             copyFailed);
    // Comparing the whole old tree covers the three kinds of move at once: 101 has to be back, and
    // 102 and 103 must not have lost or gained a file.
    QCOMPARE(tree(oldRoot), oldTree);
    QVERIFY(!QFileInfo::exists(newRoot + "/101"));
    QVERIFY(!QFileInfo::exists(newRoot + "/102"));
    QCOMPARE(readFile(newRoot + "/103/v_2.dat"), QByteArray("merged earlier"));
    // The undo is finished within the failing call itself, so no journal is left for a later
    // start.
    QVERIFY(!QFileInfo::exists(m_journal));
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::NothingToDo);
}

// The destination lies below the source, where a recursive copy would meet its own output. The
// refusal has to come before the first folder is created, hence the check that inner does not
// exist.
void FolderMoveTest::neverCopiesAFolderIntoItself()
{
    const QString oldRoot = path("diskA/Download");
    writeRide(oldRoot, 101);
    QVERIFY(!copyFolderRecursively(oldRoot + "/101", oldRoot + "/101/inner/101"));
    QVERIFY(!QFileInfo::exists(oldRoot + "/101/inner"));
    QVERIFY(rideIsWhole(oldRoot, 101));
}

// Repeats the same move and stops it one step later in each round, until a round gets through to
// the end. After each round a recovery without a hook plays the next program start, and the result
// must be one complete root, whichever of the two it is.
void FolderMoveTest::everyInterruptionRecoversToOneRoot()
{
    // One move of every kind: 101 renamed, 102 copied to a new destination, 103 merged
    // into an existing one. Folders 999 and 555 belong to no move.
    const int lastStop = 200;
    // Ends the loop once a round has completed. lastStop is just a ceiling, so a move that keeps
    // being stopped can't loop forever.
    bool ranThrough = false;
    for (int stopAt = 1; stopAt <= lastStop && !ranThrough; ++stopAt) {
        // Each round gets its own folder, such as run1 or run2, so what one stop leaves behind
        // can't influence the next.
        const QString base = path(QStringLiteral("run%1").arg(stopAt));
        const QString oldRoot = base + "/Download";
        const QString newRoot = base + "/Rides";
        m_volumes.addVolume(base);
        // Making 102 a volume of its own forces a copy for it, while 101 stays on the volume of
        // base and can be renamed.
        m_volumes.addVolume(oldRoot + "/102");
        for (int id : {101, 102, 103, 999})
            writeRide(oldRoot, id);
        writeFile(newRoot + "/103/v_0.dat", rideFiles(103)["v_0.dat"]);
        writeFile(newRoot + "/103/own.bin", "the destination's own");
        writeFile(newRoot + "/555/v_0.dat", "unrelated");
        m_settings->setDownloadFolder(oldRoot);

        // The worker, then what the manager does on success: store the root and settle.
        int steps = 0;
        // Answers true for the first stopAt - 1 calls and false from then on. With stopAt 1 the
        // very first step is refused; with 3, two steps pass and the third is refused.
        const FolderMoveStepHook hook = [&steps, stopAt] { return ++steps < stopAt; };
        const QString result =
            moveDownloadFolders(oldRoot, movesFor(oldRoot, newRoot, {101, 102, 103}), newRoot, setup(hook));
        // The hook is asked here as well, so the gaps before and after storing the new root are
        // interruption points too. A stop at the first leaves the old root in the settings, a stop
        // at the second the new one.
        if (result.isEmpty() && hook()) {
            m_settings->setDownloadFolder(newRoot);
            if (hook())
                ranThrough = recoverFolderMove(m_journal, *m_settings, hook) == FolderMoveRecovery::Completed;
        }

        // The program starts again.
        const FolderMoveRecovery recovered = recoverFolderMove(m_journal, *m_settings);
        QVERIFY2(recovered != FolderMoveRecovery::Refused && recovered != FolderMoveRecovery::Unfinished,
                 qPrintable(QStringLiteral("stopped after step %1").arg(stopAt)));
        // cleanPath removes redundant separators, so the stored folder can be compared with the
        // roots as plain text.
        const QString root = QDir::cleanPath(m_settings->downloadFolder());
        const QString other = root == oldRoot ? newRoot : oldRoot;
        QVERIFY2(root == oldRoot || root == newRoot, qPrintable(root));
        // Ride 103 is exempt when the old root wins, because its destination already held v_0.dat
        // and own.bin before the move and has to remain.
        for (int id : {101, 102, 103}) {
            QVERIFY2(rideIsWhole(root, id), qPrintable(QStringLiteral("ride %1 after step %2").arg(id).arg(stopAt)));
            // The other root keeps only what was there before.
            if (id != 103 || root == newRoot)
                QVERIFY(!QFileInfo::exists(other + "/" + QString::number(id)));
        }
        QCOMPARE(tree(newRoot).keys().filter(".velorinox-copying"), QStringList());
        QVERIFY(rideIsWhole(oldRoot, 999));
        QCOMPARE(readFile(newRoot + "/555/v_0.dat"), QByteArray("unrelated"));
        QCOMPARE(readFile(newRoot + "/103/own.bin"), QByteArray("the destination's own"));
        QVERIFY(!QFileInfo::exists(m_journal));

        // Recovering again must change nothing: it reports that there is nothing to do, and the
        // files stay the same byte for byte.
        const auto settled = tree(base);
        QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::NothingToDo);
        QCOMPARE(tree(base), settled);
    }
    // Without this check the test would also pass if the later steps of the move had never been
    // reached.
    QVERIFY2(ranThrough, "the move never ran to its end");
}

void FolderMoveTest::refusesDamagedOrForeignJournals_data()
{
    QTest::addColumn<QByteArray>("journal");
    // Well formed, but neither root matches the folder in the settings, so it can't be tied to
    // this installation. In the other rows @OLD@ and @NEW@ stand for the temporary paths, which
    // are known only when the test runs.
    const QByteArray foreign = R"({"oldRoot":"/nowhere/a","newRoot":"/nowhere/b","stage":"moving","entries":[]})";
    QTest::newRow("not JSON") << QByteArray("{\"oldRoot\":");
    QTest::newRow("neither root in use") << foreign;
    QTest::newRow("folder leaving the root")
        << QByteArray(R"({"oldRoot":"@OLD@","newRoot":"@NEW@","stage":"moving","entries":[)"
                      R"({"folder":"..","way":"copy","destinationExisted":false,"done":false}]})");
    // From diskB/Rides this name leads to diskB/x, where the test puts a file, so following it
    // would show up in the tree.
    QTest::newRow("folder with a separator")
        << QByteArray(R"({"oldRoot":"@OLD@","newRoot":"@NEW@","stage":"moved","entries":[)"
                      R"({"folder":"1/../../x","way":"copy","destinationExisted":false,"done":true}]})");
    QTest::newRow("relative root")
        << QByteArray(R"({"oldRoot":"@OLD@","newRoot":"Rides","stage":"moving","entries":[]})");
    QTest::newRow("unknown stage")
        << QByteArray(R"({"oldRoot":"@OLD@","newRoot":"@NEW@","stage":"half","entries":[]})");
}

void FolderMoveTest::refusesDamagedOrForeignJournals()
{
    QFETCH(QByteArray, journal);
    const QString oldRoot = path("diskA/Download");
    const QString newRoot = path("diskB/Rides");
    // The ride exists under both roots, so a deletion on either side would be seen.
    writeRide(oldRoot, 101);
    writeRide(newRoot, 101);
    writeFile(path("diskB/x/keep"), "keep");
    m_settings->setDownloadFolder(oldRoot);
    journal.replace("@OLD@", oldRoot.toUtf8()).replace("@NEW@", newRoot.toUtf8());
    writeFile(m_journal, journal);
    // Taken after the journal is written and over the whole temporary root, so the refused journal
    // itself must also stay as it was.
    const auto before = tree(path("."));

    velorin::test::LogCapture logs;
    QCOMPARE(recoverFolderMove(m_journal, *m_settings), FolderMoveRecovery::Refused);
    QCOMPARE(tree(path(".")), before);
    QCOMPARE(m_settings->downloadFolder(), oldRoot);
    QVERIFY(logs.contains(QtWarningMsg, "velorinox.util", "left alone"));
}

void FolderMoveTest::journalLivesBesideTheSettings()
{
    QCOMPARE(QFileInfo(folderMoveJournalPath()).absolutePath(), QFileInfo(QSettings().fileName()).absolutePath());
    FolderMoveJournal journal;
    journal.oldRoot = "/data/a";
    journal.newRoot = "/data/b";
    journal.stage = FolderMoveJournal::Stage::Moved;
    // The two entries differ in their way and in both flags, and the flags within an entry differ
    // too, so a value lost or swapped on the way through JSON breaks the comparison.
    journal.entries = {{"101", FolderMoveJournal::Way::Rename, false, true},
                       {"102", FolderMoveJournal::Way::Copy, true, false}};
    QCOMPARE(FolderMoveJournal::fromJson(journal.toJson()), std::optional<FolderMoveJournal>(journal));
}

// Runs on a core application, without a GUI. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FolderMoveTest)
#include "tst_foldermove.moc"

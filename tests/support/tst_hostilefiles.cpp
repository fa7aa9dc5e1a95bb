#include "tests/support/hostilefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

using WriteFiles = std::function<QStringList(const QString&, quint32)>;
Q_DECLARE_METATYPE(WriteFiles)

namespace {

// Each file's path below the folder with the hash of its bytes, and the bytes of all.
struct Listing {
    std::map<QString, QByteArray> hashes;
    qint64 bytes = 0;
};

Listing listingOf(const QString& folder, const QStringList& files)
{
    Listing listing;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        listing.hashes[QDir(folder).relativeFilePath(path)] = hash.result();
        listing.bytes += file.size();
    }
    return listing;
}

} // namespace

// The hostile route and workout files: what a seed writes it writes again, and the set stays
// within what a test run may put on the disk.
class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void aSeedWritesTheSameFilesAgain_data();
    void aSeedWritesTheSameFilesAgain();
};

void HostileFilesTest::aSeedWritesTheSameFilesAgain_data()
{
    QTest::addColumn<WriteFiles>("write");
    QTest::addColumn<qint64>("largestSize");
    QTest::newRow("routes") << WriteFiles(&velorin::test::hostile::writeRouteFiles) << qint64(100) * 1024 * 1024;
    QTest::newRow("workouts") << WriteFiles(&velorin::test::hostile::writeWorkoutFiles) << qint64(20) * 1024 * 1024;
}

void HostileFilesTest::aSeedWritesTheSameFilesAgain()
{
    QFETCH(WriteFiles, write);
    QFETCH(qint64, largestSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("files/below"));

    const QStringList first = write(folder, 7);
    QVERIFY(!first.isEmpty());
    for (const QString& path : first)
        QVERIFY2(QFileInfo(path).absolutePath().startsWith(QFileInfo(folder).absoluteFilePath()), qPrintable(path));
    const Listing seven = listingOf(folder, first);
    QCOMPARE(qsizetype(seven.hashes.size()), first.size());
    QVERIFY2(seven.bytes <= largestSize, qPrintable(QString::number(seven.bytes)));

    // Written over the first set: the same names, the same bytes.
    const Listing again = listingOf(folder, write(folder, 7));
    QCOMPARE(again.hashes, seven.hashes);

    // Another seed: the same names, other values (the videos and some route files have none
    // a seed picks).
    const Listing eight = listingOf(folder, write(folder, 8));
    QCOMPARE(eight.hashes.size(), seven.hashes.size());
    QStringList changed;
    for (const auto& [name, hash] : seven.hashes) {
        QVERIFY2(eight.hashes.count(name) == 1, qPrintable(name));
        if (eight.hashes.at(name) != hash)
            changed.append(name);
    }
    QVERIFY(!changed.isEmpty());
}

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"

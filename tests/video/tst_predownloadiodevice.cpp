/*
 * Writes segment files of a generated video with CryptFileIODevice into a temporary folder, then
 * reads them back through PreDownloadIODevice and compares the bytes with the source. Each test
 * starts from an empty folder, writes its segments first and opens the device afterwards, since
 * open itself checks for certain files. Damage is done between these two steps by deleting or
 * overwriting one segment file. Failures while reading are observed through the readFailed signal,
 * failures to open through errorString.
 */
#include "video/cryptfileiodevice.h"
#include "video/predownloadiodevice.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velorin::video::PreDownloadIODevice;

namespace {

// Segment n holds the bytes from n * 1048576 up to, but not including, (n + 1) * 1048576. The rows
// below place their positions relative to these borders, so byte 1048575 is the last of segment 0
// and byte 1048576 the first of segment 1.
constexpr qint64 segmentSize = 1048576;
const QByteArray videoKey = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9");
const QString videoName = QStringLiteral("ride 1080.mp4");

// The generator is seeded with the size, so equal sizes give equal bytes on every call. isReadOnly
// relies on this when it calls the function a second time for the expected content. The
// uninitialized array is filled completely by the loop.
QByteArray sourceVideo(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator{quint32(size)};
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

class PreDownloadIODeviceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsEqualTheSourceInAnyChunking_data();
    void readsEqualTheSourceInAnyChunking();
    void randomAccessAcrossSegmentBorders_data();
    void randomAccessAcrossSegmentBorders();
    void sizeIsTheFilesOwnNotTheGivenOne_data();
    void sizeIsTheFilesOwnNotTheGivenOne();
    void openRefusesWhatItCannotPlay_data();
    void openRefusesWhatItCannotPlay();
    void missingMiddleSegmentFailsOnceWhenReached();
    void corruptSegmentFailsOnce_data();
    void corruptSegmentFailsOnce();
    void isReadOnly();

private:
    // Writes the video's segment files as the pre-downloader does.
    void writeSegments(const QByteArray& video);
    // Segment 1 gives "ride 1080.mp4_1.dat" inside the temporary folder. The second arg call works
    // on the result of the first, so videoName must not contain a percent sign followed by a
    // digit.
    QString segmentFile(int segment) const
    {
        return m_dir->filePath(QStringLiteral("%1_%2.dat").arg(videoName).arg(segment));
    }

    // Replaced before every test row; letting go of the previous object deletes its folder, so no
    // segment file is carried into the next row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void PreDownloadIODeviceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Cuts the video at multiples of segmentSize and encrypts each piece into a file of its own. A
// video of 3 * 1048576 + 12345 bytes gives files 0 to 3, the last one with 12345 bytes, because
// mid returns what is left. An exact multiple gives no empty file at the end.
void PreDownloadIODeviceTest::writeSegments(const QByteArray& video)
{
    for (qint64 offset = 0, segment = 0; offset < video.size(); offset += segmentSize, ++segment) {
        CryptFileIODevice file(segmentFile(int(segment)), videoKey);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(video.mid(offset, segmentSize));
        file.close();
        QVERIFY(file.lastWriteSucceeded());
    }
}

// The chunk sizes decide where reads fall. Reads of 100003 bytes do not divide a segment: the
// eleventh starts at 1000030 and has to continue in segment 1 from byte 1048576. A chunk of
// segmentSize + 7 makes a single read need more than one file.
void PreDownloadIODeviceTest::readsEqualTheSourceInAnyChunking_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("chunk");
    QTest::newRow("one whole segment, media-sized reads") << segmentSize << qint64(32768);
    QTest::newRow("one byte into a second segment") << segmentSize + 1 << qint64(32768);
    QTest::newRow("short last segment, odd reads") << 3 * segmentSize + 12345 << qint64(100003);
    QTest::newRow("reads larger than a segment") << 3 * segmentSize + 12345 << segmentSize + 7;
    QTest::newRow("tiny file") << qint64(1000) << qint64(4096);
}

void PreDownloadIODeviceTest::readsEqualTheSourceInAnyChunking()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, chunk);
    const QByteArray video = sourceVideo(fileSize);
    writeSegments(video);
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, fileSize);
    QSignalSpy failures(&device, &PreDownloadIODevice::readFailed);
    QVERIFY2(device.open(QIODevice::ReadOnly), qPrintable(device.errorString()));
    QCOMPARE(device.size(), fileSize);

    QByteArray read;
    while (!device.atEnd()) {
        const QByteArray piece = device.read(chunk);
        // A device that is not at its end but returns nothing would keep this loop running
        // forever, so an empty piece ends the test.
        QVERIFY(!piece.isEmpty());
        read += piece;
    }
    QCOMPARE(read.size(), video.size());
    QVERIFY(read == video);
    QCOMPARE(device.read(10), QByteArray());
    QCOMPARE(failures.count(), 0);
}

// Expected is what the device should return, which is less than length near the end. In the row
// across two borders the read starts at the last byte of segment 0, takes the 1048576 bytes of
// segment 1 and ends with the first byte of segment 2, together 1048578.
void PreDownloadIODeviceTest::randomAccessAcrossSegmentBorders_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("expected");
    const qint64 fileSize = 3 * segmentSize + 500;
    QTest::newRow("50 bytes either side of the first border") << segmentSize - 50 << qint64(100) << qint64(100);
    QTest::newRow("across two borders") << segmentSize - 1 << segmentSize + 2 << segmentSize + 2;
    QTest::newRow("start of the last segment") << 3 * segmentSize << qint64(10) << qint64(10);
    QTest::newRow("more than remains") << fileSize - 20 << qint64(100) << qint64(20);
    QTest::newRow("at the end") << fileSize << qint64(100) << qint64(0);
    // Seeking past the end has to succeed, and the read after it returns nothing. The expected
    // bytes are then empty as well, since mid beyond the end gives an empty array.
    QTest::newRow("past the end") << fileSize + 5000 << qint64(100) << qint64(0);
    QTest::newRow("back to the start") << qint64(0) << qint64(7) << qint64(7);
}

void PreDownloadIODeviceTest::randomAccessAcrossSegmentBorders()
{
    QFETCH(qint64, position);
    QFETCH(qint64, length);
    QFETCH(qint64, expected);
    const qint64 fileSize = 3 * segmentSize + 500;
    const QByteArray video = sourceVideo(fileSize);
    writeSegments(video);
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, fileSize);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // A player reads a little at the start before it jumps.
    QCOMPARE(device.read(64), video.left(64));
    QVERIFY(device.seek(position));
    const QByteArray read = device.read(length);
    QCOMPARE(read.size(), expected);
    QVERIFY(read == video.mid(position, expected));
}

void PreDownloadIODeviceTest::sizeIsTheFilesOwnNotTheGivenOne_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("givenSize");
    // The catalogue gives sizes in whole kilobytes, rounded down.
    QTest::newRow("rounded down inside the last segment") << 2 * segmentSize + 123456 << qint64(2220000);
    // The file has 2097452 bytes and so a segment 2 with 300 bytes, while the given 2097000 would
    // end inside segment 1. The device has to find the further segment on the disk to report the
    // right size.
    QTest::newRow("rounded down across a segment border") << 2 * segmentSize + 300 << qint64(2097000);
    QTest::newRow("given a little too large") << 2 * segmentSize + 500 << 2 * segmentSize + 501;
    QTest::newRow("given exactly") << 2 * segmentSize + 500 << 2 * segmentSize + 500;
}

// The file's last bytes can hold the index a player needs before it shows anything.
void PreDownloadIODeviceTest::sizeIsTheFilesOwnNotTheGivenOne()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, givenSize);
    const QByteArray video = sourceVideo(fileSize);
    writeSegments(video);
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, givenSize);
    QSignalSpy failures(&device, &PreDownloadIODevice::readFailed);
    QVERIFY2(device.open(QIODevice::ReadOnly), qPrintable(device.errorString()));
    QCOMPARE(device.size(), fileSize);
    // With 2097452 bytes this position lies in segment 1: the read takes 700 bytes there and 300
    // from segment 2. It asks for 5000 and must get just the 1000 that remain.
    QVERIFY(device.seek(fileSize - 1000));
    QVERIFY(device.read(5000) == video.right(1000));
    QVERIFY(device.seek(0));
    QVERIFY(device.readAll() == video);
    QCOMPARE(failures.count(), 0);
}

// An empty error means that open has to succeed. A removedSegment of -1 leaves the files alone,
// and %1 in an error is replaced by the folder's path in the test.
void PreDownloadIODeviceTest::openRefusesWhatItCannotPlay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("removedSegment");
    QTest::addColumn<QString>("error");
    const int readOnly = QIODevice::ReadOnly;
    QTest::newRow("write-only") << int(QIODevice::WriteOnly) << 2 * segmentSize << -1
                                << "PreDownloadIODevice is read-only";
    QTest::newRow("size unknown") << readOnly << qint64(0) << -1
                                  << "Video file size unknown; cannot open pre-download device";
    QTest::newRow("first segment missing") << readOnly << 2 * segmentSize << 0 << "Pre-download segment 0 missing in %1";
    QTest::newRow("last segment missing") << readOnly << 2 * segmentSize + 1 << 2
                                          << "Pre-download segment 2 (last) missing in %1";
    // For a size of exactly one segment the last segment is number 0, so open must not ask for
    // file 1. One byte more than two segments, as in the next row, makes number 2 the last one.
    QTest::newRow("exactly one segment needs no second file") << readOnly << segmentSize << 1 << "";
    QTest::newRow("middle segments are not looked at") << readOnly << 2 * segmentSize + 1 << 1 << "";
}

void PreDownloadIODeviceTest::openRefusesWhatItCannotPlay()
{
    QFETCH(int, mode);
    QFETCH(qint64, fileSize);
    QFETCH(int, removedSegment);
    QFETCH(QString, error);
    // Three whole segments are on the disk in every row; the size handed to the device decides
    // which of them open treats as the last.
    writeSegments(sourceVideo(3 * segmentSize));
    if (removedSegment >= 0)
        QVERIFY(QFile::remove(segmentFile(removedSegment)));
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, fileSize);
    const bool opened = device.open(QIODevice::OpenMode(mode));
    QCOMPARE(opened, error.isEmpty());
    QCOMPARE(device.isOpen(), error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(device.errorString(), error.arg(m_dir->path()));
}

void PreDownloadIODeviceTest::missingMiddleSegmentFailsOnceWhenReached()
{
    const qint64 fileSize = 3 * segmentSize + 100;
    const QByteArray video = sourceVideo(fileSize);
    writeSegments(video);
    QVERIFY(QFile::remove(segmentFile(1)));
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, fileSize);
    QSignalSpy failures(&device, &PreDownloadIODevice::readFailed);
    QVERIFY(device.open(QIODevice::ReadOnly));

    // A read reaching into the hole returns what lay before it.
    QVERIFY(device.seek(segmentSize - 30));
    // 30 of the 100 bytes come from the end of segment 0 and the other 70 would lie in segment 1.
    // The short result and the one signal belong to the same read call.
    const QByteArray read = device.read(100);
    QVERIFY(read == video.mid(segmentSize - 30, 30));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toInt(), 1);
    QCOMPARE(failures.at(0).at(1).toString(), QStringLiteral("segment 1 could not be opened"));

    // The hole itself reads nothing, and the player is not told twice.
    QVERIFY(device.seek(segmentSize + 10));
    QCOMPARE(device.read(100), QByteArray());
    QCOMPARE(failures.count(), 1);
    // Intact segments around it still read.
    QVERIFY(device.seek(2 * segmentSize));
    QVERIFY(device.read(100) == video.mid(2 * segmentSize, 100));
}

// The reason tells which step failed. A position inside the segment needs a seek first, so
// segmentSize + 5000 reports offset 5000, while reaching the segment at its first byte fails at
// the read.
void PreDownloadIODeviceTest::corruptSegmentFailsOnce_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("expectedBytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("reached at its start") << segmentSize << qint64(0)
                                          << "segment 1 read returned no data (corrupt/undecryptable cache)";
    QTest::newRow("read running into it") << segmentSize - 10 << qint64(10)
                                          << "segment 1 read returned no data (corrupt/undecryptable cache)";
    QTest::newRow("jump into its middle") << segmentSize + 5000 << qint64(0)
                                          << "segment 1 seek to offset 5000 failed (corrupt/undecryptable cache)";
}

void PreDownloadIODeviceTest::corruptSegmentFailsOnce()
{
    QFETCH(qint64, position);
    QFETCH(qint64, expectedBytes);
    QFETCH(QString, reason);
    const qint64 fileSize = 3 * segmentSize;
    const QByteArray video = sourceVideo(fileSize);
    writeSegments(video);
    {
        QFile file(segmentFile(1));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Two bytes of the encrypted file are overwritten at offset 5000, yet the rows expect
        // nothing from the segment's first byte either: damage anywhere in the file costs the
        // whole segment. The inner scope closes the file, and so writes the change out, before the
        // device opens.
        file.seek(5000);
        file.write("\x55\xAA");
    }
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, fileSize);
    QSignalSpy failures(&device, &PreDownloadIODevice::readFailed);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(device.seek(position));
    const QByteArray read = device.read(4096);
    QCOMPARE(read.size(), expectedBytes);
    QVERIFY(read == video.mid(position, expectedBytes));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toInt(), 1);
    QCOMPARE(failures.at(0).at(1).toString(), reason);

    // A second visit to the damaged segment, at another offset, still reads nothing and adds no
    // signal.
    QVERIFY(device.seek(segmentSize + 100));
    QCOMPARE(device.read(4096), QByteArray());
    QCOMPARE(failures.count(), 1);
}

// Opening with ReadWrite succeeds, unlike WriteOnly, but write returns -1. The raw file is
// compared before and after, so even a rewrite of the same video under encryption would show if it
// changed a byte. The same device must open again after close.
void PreDownloadIODeviceTest::isReadOnly()
{
    writeSegments(sourceVideo(1000));
    const auto content = [this] {
        QFile file(segmentFile(0));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = content();
    PreDownloadIODevice device(m_dir->path(), videoName, videoKey, 1000);
    QVERIFY(device.open(QIODevice::ReadWrite));
    QCOMPARE(device.write("x"), qint64(-1));
    device.close();
    QCOMPARE(content(), before);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.read(1000), sourceVideo(1000));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(PreDownloadIODeviceTest)
#include "tst_predownloadiodevice.moc"

/*
 * Checks the compression helpers against fixed values, against themselves and against the gzip and
 * unzip programs, which must be installed. Data goes from sampleBytes through gzipCompress,
 * deflateRaw or ZipWriter, and comes back through inflateRaw or an external process. Other tests
 * cover CRC-32, the DOS time format of zip entries, and a writer whose target cannot be opened.
 */
#include "core/compression.h"
#include "core/zipformat.h"
#include "core/zipwriter.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace util = velorin::util;

namespace {

// The seed is fixed, so the same size gives the same bytes on every call. inflateRejectsBadStreams
// depends on this: it builds its expected data anew instead of carrying it in the rows.
QByteArray sampleBytes(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    // Half random, half repetitive: both kinds of deflate block show up.
    for (qsizetype i = 0; i < size; ++i)
        data[i] = i % 2048 < 1024 ? char(generator.generate() & 0xFF) : char('a' + i % 7);
    return data;
}

// Returns what the program wrote to standard output. The optional exit code is -1 when the process
// crashed, so a crash cannot be mistaken for a normal result.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // gzip reads standard input up to its end; with the channel left open it would wait until the
    // 30 seconds are over.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

} // namespace

class CompressionTest : public QObject {
    Q_OBJECT

private slots:
    void crcOfTheCheckString();
    void gzipMembersGunzipToTheOriginal_data();
    void gzipMembersGunzipToTheOriginal();
    void inflateRejectsBadStreams_data();
    void inflateRejectsBadStreams();
    void dosTimes_data();
    void dosTimes();
    void zipArchivesPassUnzip();
    void zipWriterReportsAFileItCannotOpen();
};

void CompressionTest::crcOfTheCheckString()
{
    // 0xCBF43926 is the published check value of CRC-32 for the digits 1 to 9.
    QCOMPARE(util::crc32("123456789"), 0xCBF43926u);
    QCOMPARE(util::crc32(""), 0u);
    // Continuing a CRC over pieces gives the CRC of the whole.
    QCOMPARE(util::crc32("6789", util::crc32("12345")), 0xCBF43926u);
}

void CompressionTest::gzipMembersGunzipToTheOriginal_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line") << QByteArray("[2026-01-01T00:00:00.000Z] info [velorinox.util] App started\n");
    QTest::newRow("a megabyte") << sampleBytes(1 << 20);
}

void CompressionTest::gzipMembersGunzipToTheOriginal()
{
    QFETCH(QByteArray, data);
    const QByteArray member = util::gzipCompress(data);
    // The header is the same for any input, and its four timestamp bytes are zero, so compressing
    // equal data twice gives equal members. The zip test below relies on that.
    QCOMPARE(member.left(10), QByteArray::fromHex("1f8b08000000000000" "0b"));
    // A gzip member ends in eight bytes, both numbers little-endian: the CRC of the original data,
    // then its length.
    QCOMPARE(qFromLittleEndian<quint32>(member.constData() + member.size() - 8), util::crc32(data));
    QCOMPARE(qFromLittleEndian<quint32>(member.constData() + member.size() - 4), quint32(data.size()));

    int exitCode = -1;
    QCOMPARE(run(QStringLiteral("gzip"), {QStringLiteral("-dc")}, member, &exitCode), data);
    QCOMPARE(exitCode, 0);

    // 10 header bytes and 8 trailer bytes make the 18 taken off, which leaves the raw deflate
    // stream. The limit is exactly the original size, 0 for the empty row.
    const auto inflated = util::inflateRaw(QByteArrayView(member).sliced(10, member.size() - 18), data.size());
    QVERIFY(inflated.has_value());
    QCOMPARE(*inflated, data);
}

void CompressionTest::inflateRejectsBadStreams_data()
{
    const QByteArray text = sampleBytes(10000);
    const QByteArray stream = util::deflateRaw(text);
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<qsizetype>("maximumSize");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole, exact limit") << stream << qsizetype(text.size()) << true;
    // A deflate stream marks its own last block, so the reader knows where to stop and the extra
    // bytes do not count as an error.
    QTest::newRow("trailing bytes ignored") << stream + "junk" << qsizetype(text.size()) << true;
    QTest::newRow("one byte over the limit") << stream << qsizetype(text.size() - 1) << false;
    QTest::newRow("truncated") << stream.left(stream.size() / 2) << qsizetype(1 << 20) << false;
    QTest::newRow("garbage") << QByteArray("\xff\xff\xff\xff garbage", 12) << qsizetype(1 << 20) << false;
    QTest::newRow("empty input") << QByteArray() << qsizetype(1 << 20) << false;
    // A small stream that would grow to 64 MiB: the limit stops it early.
    QTest::newRow("bomb") << util::deflateRaw(QByteArray(64 << 20, '\0')) << qsizetype(1 << 20) << false;
}

void CompressionTest::inflateRejectsBadStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(qsizetype, maximumSize);
    QFETCH(bool, accepted);
    const auto result = util::inflateRaw(stream, maximumSize);
    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(*result, sampleBytes(10000));
}

void CompressionTest::dosTimes_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDateTime>("roundTrip");
    const QDateTime afternoon(QDate(2026, 12, 16), QTime(14, 35, 59), Qt::LocalTime);
    // DOS times count seconds in steps of two: 59 is stored as 29 steps and comes back as 58.
    QTest::newRow("odd seconds go down") << afternoon << QDateTime(QDate(2026, 12, 16), QTime(14, 35, 58), Qt::LocalTime);
    // A DOS date counts years from 1980, so an earlier time is raised to the first moment it can
    // hold.
    QTest::newRow("before 1980") << QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime)
                                 << QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::LocalTime);
}

void CompressionTest::dosTimes()
{
    QFETCH(QDateTime, time);
    QFETCH(QDateTime, roundTrip);
    QCOMPARE(util::zip::fromDosDateTime(util::zip::toDosDateTime(time)), roundTrip);
}

void CompressionTest::zipArchivesPassUnzip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bundle.zip");
    const QByteArray big = sampleBytes(300000);
    {
        // The block ends the writer's life before unzip opens the archive. The status is read once
        // after opening and again after close(), so an error in between shows as well.
        util::ZipWriter zip(path);
        QCOMPARE(zip.status(), util::ZipWriter::Status::NoError);
        zip.addFile("description.txt", "Velorinox log bundle\n");
        zip.addFile("velorinox_1.log.gz", util::gzipCompress(big));
        zip.addFile("empty.log", QByteArray());
        zip.addFile(QString::fromUtf8("Ålesund ride.log"), big);
        zip.close();
        QCOMPARE(zip.status(), util::ZipWriter::Status::NoError);
    }
    int exitCode = -1;
    // With -t unzip unpacks the entries in memory and checks their CRCs; its output becomes the
    // failure message.
    const QByteArray test = run("unzip", {"-t", path}, {}, &exitCode);
    QVERIFY2(exitCode == 0, test.constData());
    // -Z1 prints one name per line in archive order, so this checks the order of the addFile calls
    // and the UTF-8 name too.
    QCOMPARE(run("unzip", {"-Z1", path}), QString::fromUtf8("description.txt\nvelorinox_1.log.gz\nempty.log\nÅlesund ride.log\n").toUtf8());
    QCOMPARE(run("unzip", {"-p", path, "description.txt"}), QByteArray("Velorinox log bundle\n"));
    QCOMPARE(run("unzip", {"-p", path, "velorinox_1.log.gz"}), util::gzipCompress(big));
}

void CompressionTest::zipWriterReportsAFileItCannotOpen()
{
    QTemporaryDir dir;
    util::ZipWriter zip(dir.filePath("missing/folder/bundle.zip"));
    QCOMPARE(zip.status(), util::ZipWriter::Status::FileOpenError);
    // Calls after a failed open must neither change the status nor create the file.
    zip.addFile("a.txt", "a");
    zip.close();
    QCOMPARE(zip.status(), util::ZipWriter::Status::FileOpenError);
    QVERIFY(!QFile::exists(dir.filePath("missing/folder/bundle.zip")));
}

QTEST_GUILESS_MAIN(CompressionTest)
#include "tst_compression.moc"

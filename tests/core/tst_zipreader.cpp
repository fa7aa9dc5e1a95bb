/*
 * Drives ZipReader over archives held in memory and compares what it lists, returns and logs with
 * the expected values. One test round-trips files through ZipWriter; the others take archives from
 * makeZipArchive, whose entries can be given odd or wrong header fields, or cut and patch the
 * bytes of a good archive. Problems with the archive as a whole show in status() once the reader
 * is constructed, problems with a single entry only when read() is called on it. LogCapture is
 * therefore created before the reader in the first case and after it in the second.
 */
#include "core/zipreader.h"
#include "core/zipwriter.h"

#include "tests/support/logcapture.h"
#include "tests/support/zipfixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

using velorin::test::LogCapture;
using velorin::test::makeZipArchive;
using velorin::test::ZipFixtureEntry;
using velorin::util::ZipReader;
using velorin::util::ZipWriter;

namespace {

const QString util = QStringLiteral("velorinox.util");

// The fixed seed gives the same bytes in each run. Random bytes hardly shrink, so this is the
// input on which deflate gains nothing.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QStringList paths(const ZipReader& reader)
{
    QStringList result;
    for (const auto& entry : reader.entries())
        result.append(entry.path);
    return result;
}

} // namespace

class ZipReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheWriterWrote();
    void readsUnusualButSoundEntries_data();
    void readsUnusualButSoundEntries();
    void refusesEntriesItCannotExtract_data();
    void refusesEntriesItCannotExtract();
    void refusesWhatIsNoArchive_data();
    void refusesWhatIsNoArchive();
};

void ZipReaderTest::readsWhatTheWriterWrote()
{
    // The names are not in alphabetical order, so the comparison by index below also shows that
    // entries keep the order they were written in. The sizes cover an empty file, data that hardly
    // compresses and 2 MiB that compress to very little.
    const QList<std::pair<QString, QByteArray>> files{
        {QStringLiteral("b.txt"), QByteArray("second written, listed second")},
        {QStringLiteral("a/nested/Col du Télégraphe.vlrt"), randomBytes(300 * 1024)},
        {QStringLiteral("empty.json"), QByteArray()},
        {QStringLiteral("zeros.bin"), QByteArray(2 * 1024 * 1024, '\0')},
    };
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        ZipWriter writer(&buffer);
        for (const auto& [name, data] : files)
            writer.addFile(name, data);
        // The status is read after close(), so an error while finishing the archive counts too.
        writer.close();
        QCOMPARE(writer.status(), ZipWriter::Status::NoError);
    }

    const ZipReader reader(archive);
    QCOMPARE(reader.status(), ZipReader::Status::NoError);
    QCOMPARE(reader.entries().size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const ZipReader::Entry& entry = reader.entries()[i];
        QCOMPARE(entry.path, files[i].first);
        QCOMPARE(entry.size, quint64(files[i].second.size()));
        const auto bytes = reader.read(entry);
        // QVERIFY leaves the test on an empty optional, so the next line can dereference it.
        QVERIFY(bytes);
        QCOMPARE(*bytes, files[i].second);
    }
}

void ZipReaderTest::readsUnusualButSoundEntries_data()
{
    QTest::addColumn<ZipFixtureEntry>("entry");
    // A comment moves the end record away from the end of the file, so it has to be searched for.
    // The row with a signature in its comment puts 4 + 18 = 22 bytes there, the length of a
    // complete end record, followed by 11 more bytes that such a record would not account for.
    QTest::addColumn<QByteArray>("comment");
    const QByteArray data("route data route data route data");
    // The values after the data are the compression method (0 stored, 8 deflate), the flag bits
    // and the zip version needed, times ten: 10 is version 1.0.
    QTest::newRow("stored") << ZipFixtureEntry{"s.vlrt", data, 0} << QByteArray();
    QTest::newRow("stored, empty") << ZipFixtureEntry{"e.vlrt", {}, 0} << QByteArray();
    QTest::newRow("version 1.0") << ZipFixtureEntry{"v.vlrt", data, 0, 0, 10} << QByteArray();
    // A folder has no data, yet reading it must give an empty array and not std::nullopt, which
    // stands for a refusal.
    QTest::newRow("folder") << ZipFixtureEntry{"dir/", {}, 0} << QByteArray();
    ZipFixtureEntry descriptor{"d.vlrt", data};
    descriptor.dataDescriptor = true;
    QTest::newRow("sizes in a data descriptor") << descriptor << QByteArray();
    ZipFixtureEntry extra{"x.vlrt", data};
    // The length is given because the field holds zero bytes, at the first of which a plain C
    // string would end. It is 4 bytes of header plus the 5 bytes announced by \x05\x00. As the
    // directory has no such field, the start of the data can only be worked out from the local
    // header.
    extra.localExtra = QByteArray("UT\x05\x00\x01\x00\x00\x00\x00", 9);
    QTest::newRow("extra field in the local header only") << extra << QByteArray();
    QTest::newRow("archive comment") << ZipFixtureEntry{"c.vlrt", data} << QByteArray("made by hand");
    // A comment that itself looks like the start of an end record must not fool the search.
    QTest::newRow("comment holding a signature")
        << ZipFixtureEntry{"c.vlrt", data} << QByteArray("PK\x05\x06").append(18, '\0').append("not the end");
    QTest::newRow("UTF-8 flag") << ZipFixtureEntry{"Col de l’Iseran.vlrt", data, 8, 0x0800} << QByteArray();
}

void ZipReaderTest::readsUnusualButSoundEntries()
{
    QFETCH(ZipFixtureEntry, entry);
    QFETCH(QByteArray, comment);
    // The second entry shows whether the reader still finds its place behind the unusual one.
    const ZipReader reader(makeZipArchive({entry, {"after", "the entry after it"}}, comment));
    QCOMPARE(reader.status(), ZipReader::Status::NoError);
    QCOMPARE(paths(reader), (QStringList{QString::fromUtf8(entry.name), QStringLiteral("after")}));
    LogCapture log;
    QCOMPARE(reader.read(reader.entries()[0]), std::optional<QByteArray>(entry.data));
    QCOMPARE(reader.read(reader.entries()[1]), std::optional<QByteArray>("the entry after it"));
    QCOMPARE(log.entries().size(), 0);
}

void ZipReaderTest::refusesEntriesItCannotExtract_data()
{
    QTest::addColumn<ZipFixtureEntry>("entry");
    QTest::addColumn<QString>("reason");
    // 19 bytes repeated 20 times make the 380 bytes named in the reasons below.
    const QByteArray data = QByteArray("control file bytes ").repeated(20);
    QTest::newRow("encrypted") << ZipFixtureEntry{"a.vlrt", data, 8, 0x0001} << "it is encrypted";
    QTest::newRow("bzip2") << ZipFixtureEntry{"a.vlrt", data, 12} << "compression method 12 is not supported";
    QTest::newRow("zip version 4.5") << ZipFixtureEntry{"a.vlrt", data, 8, 0, 45} << "it needs zip version 4.5";
    ZipFixtureEntry corrupt{"a.vlrt", data};
    corrupt.corruptData = true;
    QTest::newRow("corrupt deflate data") << corrupt << "its deflate data is corrupt";
    ZipFixtureEntry wrongCrc{"a.vlrt", data};
    wrongCrc.crc = 0x12345678;
    QTest::newRow("CRC mismatch, deflated") << wrongCrc << "its CRC-32 does not match";
    ZipFixtureEntry storedCrc{"a.vlrt", data, 0};
    // Zero is a checksum like any other here: the row expects a mismatch, not a skipped check.
    storedCrc.crc = 0;
    QTest::newRow("CRC mismatch, stored") << storedCrc << "its CRC-32 does not match";
    ZipFixtureEntry shortDeclared{"a.vlrt", data};
    // 380 bytes come out where 10 were declared, so inflating has to stop at the declared size.
    shortDeclared.declaredSize = 10;
    QTest::newRow("inflates beyond its declared size")
        << shortDeclared << "its deflate data is corrupt or longer than declared";
    ZipFixtureEntry longDeclared{"a.vlrt", data};
    longDeclared.declaredSize = quint32(data.size() + 1);
    QTest::newRow("inflates short of its declared size") << longDeclared << "it inflates to 380 bytes but was declared as 381";
    ZipFixtureEntry bomb{"a.vlrt", data};
    // The real data is still only 380 bytes. The expected reason names the declared size, so that
    // must be checked before the inflated length is compared.
    bomb.declaredSize = 0x7FFFFFFF;
    QTest::newRow("declares more than the limit") << bomb << "it declares 2147483647 bytes";
    ZipFixtureEntry storedSize{"a.vlrt", data, 0};
    storedSize.declaredSize = 5;
    QTest::newRow("stored sizes disagree") << storedSize << "stored with 380 bytes but declared as 5";
}

void ZipReaderTest::refusesEntriesItCannotExtract()
{
    QFETCH(ZipFixtureEntry, entry);
    QFETCH(QString, reason);
    const ZipReader reader(makeZipArchive({{"before.vlrt", "fine"}, entry, {"after.vlrt", "fine too"}}));
    // The bad entry is listed like the others; only read() refuses it.
    QCOMPARE(reader.entries().size(), 3);
    LogCapture log;
    QCOMPARE(reader.read(reader.entries()[1]), std::nullopt);
    QCOMPARE(log.count(QtWarningMsg, util, QStringLiteral("zip: cannot extract \"a.vlrt\": ") + reason), 1);
    // One bad entry spoils nothing else.
    QCOMPARE(reader.read(reader.entries()[0]), std::optional<QByteArray>("fine"));
    QCOMPARE(reader.read(reader.entries()[2]), std::optional<QByteArray>("fine too"));
}

void ZipReaderTest::refusesWhatIsNoArchive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ZipReader::Status>("status");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("message");
    const QByteArray good = makeZipArchive({{"a.vlrt", "first"}, {"b.vlrt", "second"}});
    const QString notZip = QStringLiteral("zip: not a zip archive");
    QTest::newRow("nothing") << QByteArray() << ZipReader::Status::NotZipArchive << 0 << notZip;
    QTest::newRow("HTML error page")
        << QByteArray("<!DOCTYPE html><html><body><h1>503 Service Unavailable</h1></body></html>")
        << ZipReader::Status::NotZipArchive << 0 << notZip;
    // The end record is 22 bytes long, so 12 of them remain, signature included: a signature alone
    // does not make an archive.
    QTest::newRow("cut before its end record") << good.chopped(10) << ZipReader::Status::NotZipArchive << 0 << notZip;
    QTest::newRow("end record alone") << good.right(22) << ZipReader::Status::CorruptDirectory << 0
                                      << "zip: the central directory lies outside the archive";
    QByteArray damaged = good;
    // The last such signature belongs to the second directory record. Changing its fourth byte
    // leaves the first record whole, so one entry is still expected.
    const qsizetype second = damaged.lastIndexOf(QByteArray("PK\x01\x02"));
    damaged[second + 3] = '\x09';
    QTest::newRow("second directory record damaged") << damaged << ZipReader::Status::CorruptDirectory << 1
                                                     << "zip: central directory record 2 of 2 is damaged";
    QByteArray zip64 = good;
    // 4 + 16 = 20 bytes form a zip64 locator, which stands directly before the 22-byte end record.
    zip64.insert(zip64.size() - 22, QByteArray("PK\x06\x07").append(16, '\0'));
    QTest::newRow("zip64") << zip64 << ZipReader::Status::UnsupportedArchive << 0
                           << "zip: zip64 archives are not supported";
}

void ZipReaderTest::refusesWhatIsNoArchive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ZipReader::Status, status);
    QFETCH(int, entries);
    QFETCH(QString, message);
    // The capture must exist before the reader, whose constructor logs the warning.
    LogCapture log;
    const ZipReader reader(bytes);
    QCOMPARE(reader.status(), status);
    QCOMPARE(reader.entries().size(), entries);
    QCOMPARE(log.count(QtWarningMsg, util, message), 1);
    // An entry listed before the damage can still be read.
    if (entries > 0)
        QCOMPARE(reader.read(reader.entries()[0]), std::optional<QByteArray>("first"));
}

QTEST_GUILESS_MAIN(ZipReaderTest)
#include "tst_zipreader.moc"
